/*
 * Moves a vector through one path for both directions: the same calls write the count and the
 * numbers or read them back. When reading, the vector is resized between the two steps, so the
 * last loop visits as many elements as the count announced.
 */
#include "game/profiles/ToolboxArrays.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

namespace {

const std::int64_t kValueBytes = 4;

bool Fail(const char* reason)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", reason);
    return false;
}

}   // namespace

namespace Toolbox {

bool SerializeArray(ZEFile& file, std::vector<std::uint32_t>& values)
{
    auto count = static_cast<std::int32_t>(values.size());
    if (file.Serialize(count) != ZEFile::kNoError)
        return Fail(file.TranslateLastError().c_str());
    if (file.IsReading()) {
        const std::int64_t left = static_cast<std::int64_t>(file.GetSize()) - file.Tell();
        // Dividing the bytes left avoids an overflow from multiplying the count. With 10 bytes
        // left, 10 / 4 allows two numbers. The test must come before assign, which allocates.
        if (count < 0 || count > left / kValueBytes)
            return Fail("a count that the file cannot hold");
        values.assign(static_cast<std::size_t>(count), 0);
    }
    for (std::uint32_t& value : values)
        if (file.Serialize(value) != ZEFile::kNoError)
            return Fail(file.TranslateLastError().c_str());
    return true;
}

}   // namespace Toolbox
