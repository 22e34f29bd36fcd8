/*
 * Keeps one good flag through opening and writing: once it drops, later writes are skipped and
 * Finish reports false.
 */
#include "sampledata/resources/SDOutputFile.h"

#include <limits>
#include <system_error>

SDOutputFile::SDOutputFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    mbGood = !error && mFile.Open(path.string(), ZEfileMode::Write) == ZEFile::kNoError;
}

void SDOutputFile::PutBytes(const void* bytes, size_t length)
{
    // ZEFile moves an int's worth at a time; nothing written here comes near that.
    if (length > static_cast<size_t>(std::numeric_limits<int>::max()))
        mbGood = false;
    // An empty vector may give a null pointer, so a zero length never reaches the file and leaves
    // the flag as it was.
    if (mbGood && length > 0)
        mbGood = mFile.Serialize(const_cast<void*>(bytes), static_cast<int>(length)) == ZEFile::kNoError;
}

bool SDOutputFile::Finish()
{
    if (mFile.IsOpen())
        mFile.Close();
    return mbGood;
}
