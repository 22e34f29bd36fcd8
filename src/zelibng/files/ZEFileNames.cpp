// The program-wide name services of ZEFile: alternate folders, the letter-case fallback, existence,
// valid paths and the plain file operations.

#include "zelibng/files/ZEFile.h"

#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

std::vector<std::string> ZEFile::mvectorAlternatePath;
ZEFile::FileNotFoundCallback ZEFile::mFileNotFoundCallback = nullptr;
std::map<std::string, ZEFileArchiveEntry> ZEFile::mapVirtualFile;
std::map<std::string, ZEArchiveEntry> ZEFile::mapArchive;

namespace {

// How often a missing path is asked for again: the start-up's callback answers "again" every time,
// and a name that is not there must not hang the game.
const int kMaxValidPathRetries = 8;
// The process umask still takes bits away from this: with a umask of 022 the folder gets 0755.
const mode_t kNewDirectoryPermissions = 0777;

struct DirectoryCloser
{
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryListing = std::unique_ptr<DIR, DirectoryCloser>;

// Leaves all bytes outside A to Z alone and does not depend on the locale, so accented letters in
// a file name have to match exactly.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(const char* a, const std::string& b)
{
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    // Both texts must end together: "abc" against "abcd" stops at 3 with b unfinished and is no
    // match.
    return a[i] == '\0' && i == b.size();
}

void Normalise(std::string& name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
}

bool IsListableFolder(const std::string& name)
{
    return DirectoryListing(opendir(name.c_str())) != nullptr;
}

}   // namespace

// Only the last component is compared loosely; the folder part must already be spelled as on the
// disk. "Data/Maps/a.txt" lists "Data/Maps" for "a.txt", and a bare "a.txt" lists the current
// folder. If several names match, the first one that readdir delivers is taken.
ZEStdioStream ZEFile::open_caseinsensitive(const std::string& path, const char* mode)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string wanted = slash == std::string::npos ? path : path.substr(slash + 1);

    DirectoryListing listing(opendir(folder.c_str()));
    if (!listing)
        return nullptr;
    while (const dirent* entry = readdir(listing.get())) {
        // Passes over "." and ".." and also hidden files, so a wanted name that starts with a dot
        // finds nothing here.
        if (entry->d_name[0] == '.')
            continue;
        if (!EqualIgnoringAsciiCase(entry->d_name, wanted))
            continue;
        // The entry lives in memory of the listing, so the name is copied out before the listing
        // is closed.
        const std::string found = folder + "/" + entry->d_name;
        listing.reset();
        ZEError(false, __FILE__, __LINE__, "*** Openining case insensitive: %s (instead of %s)",
                found.c_str(), path.c_str());
        return ZEStdioStream(std::fopen(found.c_str(), mode));
    }
    return nullptr;
}

// Tries the name's own folder by letter case first, then the alternate folders in the order they
// were added, each with the exact spelling before the loose one. The exact spelling of the plain
// name is not tried here.
ZEStdioStream ZEFile::TryAlternatePath(const std::string& name, const char* mode)
{
    if (ZEStdioStream stream = open_caseinsensitive(name, mode))
        return stream;
    for (const std::string& folder : mvectorAlternatePath) {
        std::string joined = folder;
        joined.append("/").append(name);
        if (ZEStdioStream stream{std::fopen(joined.c_str(), mode)})
            return stream;
        if (ZEStdioStream stream = open_caseinsensitive(joined, mode))
            return stream;
    }
    return nullptr;
}

int ZEFile::VirtualOpen(const std::string&)
{
    // Archive members are never opened as files.
    return kFileNotFound;
}

bool ZEFile::Exists(const std::string& name)
{
    std::string copy = name;
    return Exists(copy);
}

bool ZEFile::Exists(std::string& name)
{
    Normalise(name);
    // Existence means that the file can be opened for reading, so one without read permission does
    // not pass this test. The temporary stream closes at once.
    if (ZEStdioStream(std::fopen(name.c_str(), "r")))
        return true;
    if (open_caseinsensitive(name, "r"))
        return true;
    return IsListableFolder(name);
}

// On success name holds the path that was found, with the alternate folder in front if it came
// from there. Its letter case is not corrected, so a later open may need the letter-case fallback
// again.
int ZEFile::GetValidPath(std::string& name, bool ask)
{
    Normalise(name);
    for (int retries = 0;; ++retries) {
        if (Exists(name))
            return kNoError;
        for (const std::string& folder : mvectorAlternatePath) {
            std::string joined = folder;
            joined.append("/").append(name);
            if (Exists(joined)) {
                // Exists has already turned backslashes from the stored folder into slashes in
                // joined, so name receives the cleaned form.
                name = joined;
                return kNoError;
            }
        }
        // With a callback that keeps answering true, the player is asked at retries 0 to 7 and the
        // search at 8 is the last: eight questions, nine searches.
        if (!ask || retries >= kMaxValidPathRetries || !AskAgain(name))
            return kFileNotFound;
    }
}

int ZEFile::AddAlternatePath(const std::string& folder)
{
    // Folders are compared as plain text, so "lang" and "lang/" count as two. The order of adding
    // is the order of searching.
    if (std::find(mvectorAlternatePath.begin(), mvectorAlternatePath.end(), folder) !=
        mvectorAlternatePath.end())
        return kPathAlreadyListed;
    mvectorAlternatePath.push_back(folder);
    return kNoError;
}

int ZEFile::RemoveAlternatePath(const std::string& folder)
{
    const auto found = std::find(mvectorAlternatePath.begin(), mvectorAlternatePath.end(), folder);
    if (found == mvectorAlternatePath.end())
        return kPathNotListed;
    mvectorAlternatePath.erase(found);
    return kNoError;
}

bool ZEFile::SetFileNotFoundCallback(FileNotFoundCallback callback)
{
    mFileNotFoundCallback = callback;
    return true;
}

bool ZEFile::Rename(const std::string& oldName, const std::string& newName)
{
    // An existing file under the new name is replaced. The call fails when the two names lie on
    // different file systems.
    return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool ZEFile::CreateNewDirectory(const std::string& path)
{
    // Makes the last component alone: a missing parent, or a folder that already exists, answers
    // false.
    return mkdir(path.c_str(), kNewDirectoryPermissions) == 0;
}

bool ZEFile::Delete(const std::string& path)
{
    // On POSIX systems this removes an empty folder as well as a file.
    return std::remove(path.c_str()) == 0;
}
