/*
 * Carries out the start-up steps that main runs before it builds the launcher. EnterDataFolder
 * comes first because it may change the working folder, and AddLanguageFolder then hands relative
 * folder names to ZEFile. The two steps that answer a bool print their reason to standard error,
 * and main ends the program on false.
 */
#include "launcher/OWStartUp.h"

#include "launcher/OWCommandLine.h"
#include "porting/KIROBinReloc.h"
#include "porting/KIROFilesystem.h"
#include "porting/KIROInformation.h"
#include "porting/KIROYexception.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <dirent.h>
#include <unistd.h>

namespace {

const char* const kDataFolder = "Data";
const char* const kEnglishFolder = "1033";

// The localised folders in the order of preference; the first one present is used.
const char* const kLanguageFolders[] = {"1031", "2047", "1036", "1040", "2070", "3082", "1049", "1041",
                                        "1029", "1045", "1046", "1028", "1042", "2052", "1054"};

// An address inside the program's own code, for locating the executable.
void LocateMe() {}

}   // namespace

bool EnterDataFolder()
{
    // The folder is opened only to learn that it can be; nothing is read from it, so the handle is
    // closed at once.
    if (DIR* data = opendir(kDataFolder)) {
        closedir(data);
        return true;
    }
    std::fprintf(stderr, "Program run from a different path...\n");
    // br_locate returns malloc'd text; the thread store takes it over, so no path below has to
    // free it.
    const char* located = br_thread_local_store(br_locate(reinterpret_cast<const void*>(&LocateMe)));
    if (located == nullptr) {
        std::fprintf(stderr, "Unable to locate the executable's own folder\n");
        return false;
    }
    std::string folder = located;
    // Cuts off the file name with its slash: "/opt/game/run" becomes "/opt/game".
    folder.resize(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/'));
    std::fprintf(stderr, "Changing working directory to %s\n", folder.c_str());
    if (chdir(folder.c_str()) != 0)
        ZEError(true, __FILE__, __LINE__, "%s", std::strerror(errno));
    return true;
}

void AddLanguageFolder()
{
    ZEFile::AddAlternatePath(kEnglishFolder);
    // Returns at the first hit: with both "1031" and "1036" present, only "1031" is added after
    // "1033".
    for (const char* code : kLanguageFolders) {
        if (ZEFile::Exists(std::string(code))) {
            ZEFile::AddAlternatePath(code);
            return;
        }
    }
}

bool CreateUserDirectories()
{
    try {
        // All three paths are worked out before the loop body runs, so a missing home folder
        // throws before any folder is created.
        KIRO::Information& information = KIRO::Information::instance();
        for (const std::string& directory :
             {information.getCacheDirectory(), information.getConfigDirectory(),
              information.getDataDirectory()}) {
            if (!ZEFile::Exists(directory))
                KIRO::Filesystem::createDirectories(directory);
        }
    } catch (const KIRO::Yexception& exception) {
        std::fprintf(stderr, "%s\n", KIRO::MessageOf(exception).c_str());
        return false;
    } catch (const boost::filesystem::filesystem_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
    return true;
}

void ReadSingleDashOptions(int argc, char** argv)
{
    const auto count = static_cast<unsigned>(argc);
    unsigned index = 1;
    // The index is not advanced here: the loop ends only when EvaluateArg moves it on to count or
    // answers false.
    while (index < count) {
        if (!EvaluateArg(argv, index, count)) {
            std::printf("Invalid arguments %s on command line\n", argv[index]);
            return;
        }
    }
}
