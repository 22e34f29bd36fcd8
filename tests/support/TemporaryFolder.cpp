/*
 * Makes a uniquely named folder, fills it with files or links under names relative to it, and
 * deletes it with the object. The constructor throws when it cannot create the folder, so the
 * other methods can rely on mPath.
 */
#include "support/TemporaryFolder.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <stdlib.h>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarlenkestrow-folder-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // Links are removed without their targets; the error code keeps a failed removal from
    // throwing.
    std::filesystem::remove_all(mPath, ignored);
}

namespace {

// A relative from would break the links, as their targets are resolved from the link's own folder.
void LinkEach(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.is_directory())
            LinkEach(entry.path(), to / entry.path().filename());
        else
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }
}

}   // namespace

void TemporaryFolder::LinkFolder(const std::filesystem::path& from, const std::string& name) const
{
    LinkEach(from, mPath / name);
}

void TemporaryFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = mPath / name;
    std::filesystem::create_directories(path.parent_path());
    // Opening truncates and follows links: writing to a linked name replaces the original's
    // content.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(const std::string& name) const
{
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::string bytes;
    if (std::FILE* stream = std::fopen((mPath / name).c_str(), "rb")) {
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
            bytes.append(buffer, count);
        std::fclose(stream);
    }
    return bytes;
}
