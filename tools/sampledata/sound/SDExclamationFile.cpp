/*
 * Writes a flat stream without offsets, in which every list is preceded by its count.
 */
#include "sampledata/sound/SDExclamationFile.h"

#include "sampledata/resources/SDOutputFile.h"

namespace {

constexpr char kMagic[] = {'N', 'E', 'U', 'F'};

}   // namespace

bool SDExclamationFile::Write(const std::filesystem::path& path) const
{
    SDOutputFile out(path);
    out.PutBytes(kMagic, sizeof kMagic);
    out.Put(kVersion);
    out.Put(static_cast<uint32_t>(mlNameTable));
    out.Put(static_cast<uint32_t>(mExclamations.size()));
    // An exclamation without variants still writes a count of 0, so those after it keep their
    // position.
    for (const std::vector<uint32_t>& variants : mExclamations) {
        out.Put(static_cast<uint32_t>(variants.size()));
        for (const uint32_t index : variants)
            out.Put(index);
    }
    return out.Finish();
}
