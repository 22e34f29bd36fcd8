// Replaces a file without ever leaving it half written: the new contents go to a temporary file beside
// it, which is synced and then renamed over the old one. Until Commit succeeds the old file stays as it
// was; a replacement that is dropped without Commit removes its temporary file.
//
//     ZEFileReplacement replacement(path);
//     if (!Serialize(replacement.GetFile()) || !replacement.Commit())
//         ...the old file is still there...

#pragma once

#include "zelibng/files/ZEFile.h"

#include <string>

class ZEFileReplacement
{
public:
    explicit ZEFileReplacement(const std::string& path);
    ~ZEFileReplacement();

    ZEFileReplacement(const ZEFileReplacement&) = delete;
    ZEFileReplacement& operator=(const ZEFileReplacement&) = delete;

    // False when the temporary file could not be created; writes to the file then fail.
    bool IsOpen() const { return mFile.IsOpen(); }
    ZEFile& GetFile() { return mFile; }
    const std::string& GetTemporaryPath() const { return mstrTemporaryPath; }

    // Syncs the new contents, renames them over the file and syncs the folder. False on any failure,
    // and then the old file is unchanged.
    bool Commit();

private:
    std::string mstrPath;
    std::string mstrTemporaryPath;
    ZEFile mFile;
    bool mbCommitted = false;
};
