/*
 * Writes new contents under a temporary name and moves them into place at the end. The constructor
 * opens the temporary file, the caller fills it through GetFile, and either Commit or the
 * destructor settles what becomes of it. The committed flag means settled, not successful: a
 * failed rename sets it too, so that the destructor then does nothing.
 */
#include "zelibng/files/ZEFileReplacement.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const kTemporarySuffix = ".new";

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/save.dat" the part before the slash would be empty, so the root is named outright.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The rename is only lasting once the folder that holds the name is on the disk too.
bool SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor == -1)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}   // namespace

ZEFileReplacement::ZEFileReplacement(const std::string& path)
    : mstrPath(path), mstrTemporaryPath(path + kTemporarySuffix)
{
    std::string temporary = mstrTemporaryPath;
    mFile.Open(temporary, ZEfileMode::Write);
}

ZEFileReplacement::~ZEFileReplacement()
{
    if (mbCommitted)
        return;
    const bool created = mFile.IsOpen();
    mFile.Close();
    if (created)
        std::remove(mstrTemporaryPath.c_str());
}

bool ZEFileReplacement::Commit()
{
    if (mbCommitted || !mFile.IsOpen())
        return false;
    // The data must be on the disk before the name moves, or a power loss could leave the final
    // name on incomplete contents.
    const bool synced = mFile.Sync();
    mFile.Close();
    if (!synced || std::rename(mstrTemporaryPath.c_str(), mstrPath.c_str()) != 0) {
        std::remove(mstrTemporaryPath.c_str());
        mbCommitted = true;
        return false;
    }
    mbCommitted = true;
    SyncFolder(FolderOf(mstrPath));
    return true;
}
