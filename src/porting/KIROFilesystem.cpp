/*
 * Wraps Boost.Filesystem for testing and creating folders, and moves the working folder through
 * the one object that instance() hands out.
 */
#include "porting/KIROFilesystem.h"

#include <boost/filesystem.hpp>

#include <dirent.h>
#include <unistd.h>

namespace KIRO {

namespace {

const std::size_t kLongestExecutablePath = 4999;

}   // namespace

Filesystem& Filesystem::instance()
{
    static FilesystemLinux filesystem;
    return filesystem;
}

bool Filesystem::isDirectory(const std::string& path)
{
    // The overload with an error code does not throw, so a path that is missing or cannot be
    // examined simply counts as no folder.
    boost::system::error_code ignored;
    return boost::filesystem::is_directory(path, ignored);
}

bool Filesystem::createDirectories(const std::string& path)
{
    return boost::filesystem::create_directories(path);
}

bool FilesystemLinux::switchToDataDirectory(const std::string& folder)
{
    if (!folder.empty()) {
        if (DIR* directory = opendir(folder.c_str())) {
            closedir(directory);
            return true;
        }
    }
    char path[kLongestExecutablePath + 1] = {};
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, kLongestExecutablePath);
    if (length <= 0)
        return false;
    std::string executable(path, static_cast<std::size_t>(length));
    const std::size_t slash = executable.rfind('/');
    if (slash == std::string::npos)
        return false;
    executable.resize(slash);
    return chdir(executable.c_str()) == 0;
}

}   // namespace KIRO
