/*
 * Signs stream sections with the digest of their name and checks them on reading. ValidateStream
 * gets the expected digest from a cache, then writes it or compares it with the stored bytes.
 * NonFatalSignatures only sets a thread-local pointer, which ValidateStream compares with its file
 * to decide whether a mismatch ends the program.
 */
#include "zelibng/files/ToolboxSignatures.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace Toolbox {

MD5 MD5_string(const unsigned char* text)
{
    MD5 digest;
    digest.update(text, static_cast<unsigned>(std::strlen(reinterpret_cast<const char*>(text))));
    digest.finalize();
    return digest;
}

namespace {

// Saves sign every record with one of a few dozen names; each digest is computed once per thread.
const MD5::Digest& DigestOf(const char* name)
{
    thread_local std::unordered_map<std::string, MD5::Digest> digests;
    auto found = digests.find(name);
    if (found == digests.end())
        found =
            digests.emplace(name, MD5_string(reinterpret_cast<const unsigned char*>(name)).GetDigest()).first;
    // The reference stays good as the map grows: a rehash does not move its elements.
    return found->second;
}

// The file whose signatures are read under NonFatalSignatures, if any.
thread_local const ZEFile* tNonFatalFile = nullptr;

}   // namespace

NonFatalSignatures::NonFatalSignatures(const ZEFile& file) : mpPrevious(tNonFatalFile)
{
    // Guards nest: an inner one for another file replaces the outer one until it ends, so they
    // must end in reverse order.
    tNonFatalFile = &file;
}

NonFatalSignatures::~NonFatalSignatures()
{
    tNonFatalFile = mpPrevious;
}

int ValidateStream(ZEFile& file, const char* name)
{
    MD5::Digest digest = DigestOf(name);
    if (!file.IsReading())
        return file.Serialize(digest.data(), MD5::kDigestSize);

    MD5::Digest stored = {};
    const int result = file.Serialize(stored.data(), MD5::kDigestSize);
    if (result == ZEFile::kNoError && stored == digest)
        return ZEFile::kNoError;
    const bool fatal = &file != tNonFatalFile;
    ZEError(fatal, __FILE__, __LINE__, "Digital signature of readed stream is not valid (%s)", name);
    // Bytes that were read in full but differ leave no file error to pass on, so they count as a
    // read error.
    return result != ZEFile::kNoError ? result : ZEFile::kReadError;
}

}   // namespace Toolbox
