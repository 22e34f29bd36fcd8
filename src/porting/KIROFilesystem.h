// Folder tests and creation for the porting layer, and the switch to the folder that holds the game.

#pragma once

#include <string>

namespace KIRO {

class Filesystem
{
public:
    // The Linux implementation, created on first use.
    static Filesystem& instance();

    virtual ~Filesystem() = default;
    Filesystem(const Filesystem&) = delete;
    Filesystem& operator=(const Filesystem&) = delete;

    // When folder names a folder that opens, nothing changes and the answer is true; otherwise the
    // working folder becomes the executable's own, and the answer tells whether that worked.
    virtual bool switchToDataDirectory(const std::string& folder) = 0;

    static bool isDirectory(const std::string& path);
    // Creates the folder and every missing parent; answers whether something was created. A failure
    // throws the folder library's error (boost::filesystem::filesystem_error).
    static bool createDirectories(const std::string& path);

protected:
    Filesystem() = default;
};

class FilesystemLinux final : public Filesystem
{
public:
    FilesystemLinux() = default;
    bool switchToDataDirectory(const std::string& folder) override;
};

}   // namespace KIRO
