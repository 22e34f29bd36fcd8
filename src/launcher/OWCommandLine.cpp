/*
 * Turns words of the command line into fields of the global options, one word per call, and can
 * write the table of level chunk kinds to a text file. The options take no value, so a match uses
 * up exactly one word. Where several options share a field, the last one given wins, as with the
 * full-screen pair and the three version queries.
 */
#include "launcher/OWCommandLine.h"

#include "game/core/OWGlobalOptions.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>

namespace {

struct HunkLine
{
    const char* label;
    // Each tag is four characters long, and spaces count, as in "007 " and " AZ ".
    const char* tag;
    int version;
};

// The chunk kinds of the level files and the versions that this game reads.
const HunkLine kHunkLines[] = {
    {"Mask", "FACE", 2},          {"Motion", "STAT", 2}, {"Animation", "FLIM", 2}, {"Sight", "WOAW", 3},
    {"Miscellaneous", "SPOK", 3}, {"Bond", "007 ", 2},   {"Patch", "TUPO", 3},     {"Sound", "LOUD", 2},
    {"Material", "TEXT", 2},      {"Lift", " AZ ", 2},   {"Building", "FARM", 4},  {"Light", "DARK", 2},
    {"Jump", "PPPP", 4},          {"Header", "FOOT", 4}, {"Actor", "BOYZ", 3},     {"Tactic", "HIRN", 2},
    {"Mobile", "TING", 3},        {"Path", "RAIL", 3},   {"Scroll", "SKRO", 4},    {"Bonus", "ZORG", 2},
    {"Script", "GULP", 2},        {"Tenant", "CAVE", 3},
};

bool Is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

}   // namespace

void ExtractHunk()
{
    ZEFile file(std::string("hunk.cfg"), ZEfileMode::Write);
    for (const HunkLine& line : kHunkLines) {
        // The first row comes out as "Mask[ FACE, 2 ]" on a line of its own.
        std::string text = ZEFormat("%s[ %s, %d ]\n", line.label, line.tag, line.version);
        // The size leaves out the terminating zero, so the file holds plain text only.
        file.Serialize(text.data(), static_cast<int>(text.size()));
    }
    file.Close();
}

// The count of arguments is not looked at: the caller must make sure that index names a real word,
// since strcmp cannot take null.
bool EvaluateArg(char** argv, unsigned& index, unsigned)
{
    OWglobalOptions& options = gGlobalOptions;
    const char* argument = argv[index];
    if (Is(argument, "-NOINPUTGRAB"))
        options.bInputGrab = false;
    else if (Is(argument, "-NOFULLSCREEN"))
        options.bFullScreen = false;
    else if (Is(argument, "-FULLSCREEN"))
        options.bFullScreen = true;
    else if (Is(argument, "-NOSCRIPT"))
        options.bScriptsEnabled = false;
    else if (Is(argument, "-CHECKSOUNDDATA"))
        options.bCheckSoundData = true;
    else if (Is(argument, "-GENERATESKIPDATA"))
        options.bGenerateSkipData = true;
    else if (Is(argument, "-SETREG"))
        options.bSetRegistry = true;
    else if (Is(argument, "-GETMAJORVER"))
        options.uwVersionQuery = OWglobalOptions::VersionQuery::Major;
    else if (Is(argument, "-GETMINORVER"))
        options.uwVersionQuery = OWglobalOptions::VersionQuery::Minor;
    else if (Is(argument, "-GETBUILOWER"))
        options.uwVersionQuery = OWglobalOptions::VersionQuery::Patch;
    else if (Is(argument, "-SIMULATE"))
        options.bSimulate = true;
    else if (Is(argument, "-EXTRACTHUNK")) {
        // The file is written at once, while the command line is still being read. The option then
        // sets the same flag as "-SETREG".
        ExtractHunk();
        options.bSetRegistry = true;
    } else if (Is(argument, "-GAMEPAD"))
        options.bGamepad = true;
    else
        return false;
    ++index;
    return true;
}
