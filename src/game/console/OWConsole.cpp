// The console object: its tables, the line editor, parsing and dispatch, completion and the help listing.
#include "game/console/OWConsole.h"

#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// Points at the console constructed last, or at nothing once that one is destroyed.
OWConsole* OWConsole::mpInstance = nullptr;

namespace {

constexpr const char* kDefaultUnlockDigest = "3c0b7e9a14d2f85e6b0a9c3d7e1f4b28";
constexpr const char* kUnlockDigestSetting = "TARLENKESTROW_CONSOLE_DIGEST";

}   // namespace

// Copies from the terminator back to the first character, so destination may overlap source if it
// lies higher in memory. With destination one above source, "AB" becomes "AAB", where a forward
// copy would overwrite the B before reading it. The destination needs room for the terminator too.
// The result is the character copied last, source[0], which is 0 for an empty string.
char reverse_strcpy(char* destination, const char* source)
{
    size_t length = std::strlen(source);
    char last = 0;
    for (size_t i = length + 1; i-- > 0;) {
        destination[i] = source[i];
        last = source[i];
    }
    return last;
}

OWConsole* OWConsole::GetInstance()
{
    // True on the first call, and again after the current console has been deleted, since the
    // destructor sets the pointer back to null.
    if (mpInstance == nullptr)
        mpInstance = new OWConsole();
    return mpInstance;
}

// Fills both tables and starts in restricted mode. A name with spaces is one cheat of several
// words: "DIES IRAE" is stored as DIES and IRAE.
OWConsole::OWConsole()
{
    // Set here as well as in GetInstance, so a console constructed directly becomes the one
    // GetInstance returns.
    mpInstance = this;
    AddCheat("AI", &OWConsole::CheatAttributeDisplay, "Display AI information.");
    AddCheat("ALARM", &OWConsole::CheatReinforcement, "Reinforcement arriving...");
    AddCheat("AMOR", &OWConsole::CheatArrows,
             "Increase the number of available arrows for all the selected PCs.");
    AddCheat("AMULETS", &OWConsole::CheatAmulets, "Add amulets to the campaign.");
    AddCheat("ASSERTFALSE", &OWConsole::CheatAssertFalse, "Ok !");
    AddCheat("BABYLON", &OWConsole::CheatBabylon, "Display all NPC remarks on screen.");
    AddCheat("BIG BROTHER", &OWConsole::CheatBigBrother, "Display some actor infos.");
    AddCheat("OXBRAWL", &OWConsole::CheatOxbrawl, "Stun all oponents.");
    AddCheat("CALL", &OWConsole::Call, "Call a PC's method");
    AddCheat("COMA", &OWConsole::CheatComa, "Put a PC in the coma");
    AddCheat("COMPANIES", &OWConsole::CheatCompanyNrDisplay, "Display the company numbers");
    AddCheat("DIES IRAE", &OWConsole::CheatDiesIrae, "Divine intervention against enemies.");
    AddCheat("QUILLOCK", &OWConsole::CheatQuillock, "Show all 3D-obstacles !");
    AddCheat("ELEVATION", &OWConsole::CheatElevation,
             "Display bonds (yellow, red when crossed), character elevation (blue) and character "
             "movement (white).");
    AddCheat("BRIDGECOUNT", &OWConsole::CheatBridgecount, "Show the graph of the pathfinder.");
    AddCheat("EZB", &OWConsole::CheatMoney, "Gives money");
    AddCheat("FPS", &OWConsole::CheatFPS, "Display the FPS rate");
    AddCheat("FORGET", &OWConsole::DoCheckMemory, "Check the current state of the memory");
    AddCheat("FREEZE", &OWConsole::CheatFreeze, "Freeze / unfrost all NPCs in the level.");
    AddCheat("FULLHOUSE", &OWConsole::CheatAmmo, "Give all PCs ammunition for all actions.");
    AddCheat("GOLDENEYE", &OWConsole::CheatGoldeneye, "Make all PCs invisible for other characters.");
    AddCheat("HADES", &OWConsole::CheatHades, "Kill selected NPC");
    AddCheat("HELP", &OWConsole::CheatHelp, "Display this help.");
    AddCheat("HIGHLANDER", &OWConsole::CheatHighlander, "All PCs become invulnerable.");
    AddCheat("HIGHLANDER2", &OWConsole::CheatHighlander2, "All adversaries become invulnerable.");
    AddCheat("HONOLULU", &OWConsole::CheatHonolulu, "Beam the selected NPC to Honolulu");
    AddCheat("KOLKOZ", &OWConsole::AddNewPeasant, "Add a new peasant to the gang.");
    AddCheat("LAST MAN STANDING", &OWConsole::CheatLastManStanding,
             "Beam all but the selected NPC to Honolulu");
    AddCheat("LEVEL TEXT", &OWConsole::CheatLevelText, "Display all texts for the current level");
    AddCheat("LOOSE", &OWConsole::CheatLoose, "Loose this mission !");
    AddCheat("MISTER SANDMAN", &OWConsole::CheatMisterSandman, "The PCs make a little nap.");
    AddCheat("MORPHEUS", &OWConsole::CheatMorpheus, "Knock out selected NPC");
    AddCheat("MOTION", &OWConsole::CheatMotion, "Show all motion obstacles & doors.");
    AddCheat("NOISE", &OWConsole::CheatNoise, "Display ranges of walk noise of the PCs.");
    AddCheat("NUKE", &OWConsole::CheatNuke, "Kill all opponent in the level.");
    AddCheat("SILKMOON", &OWConsole::CheatStupidSoldiers, "Make the soldiers stupid in close combat.");
    AddCheat("PROJECTION", &OWConsole::CheatProjection, "Show all 3D-projection areas.");
    AddCheat("RAILROAD", &OWConsole::CheatRailroad, "Display railroads.");
    AddCheat("ROTER ALARM", &OWConsole::CheatRoterAlarm, "Alert all NPCs in the level");
    AddCheat("GATEWARDEN", &OWConsole::CheatGatewarden, "Make all selected PC go to paradise.");
    AddCheat("SHADOW", &OWConsole::CheatShadow, "Display the free shadow polygon.");
    AddCheat("SPHERE", &OWConsole::CheatSphere, "Display the shadow polygon sphere.");
    AddCheat("STATUS FRAMECACHE", &OWConsole::CheatStatus,
             "Get information about the current sprite caching system.");
    AddCheat("STATUS HARDWARE", &OWConsole::CheatStatus, "Get information about the hardware used.");
    AddCheat("STATUS SHADOW", &OWConsole::CheatStatus, "Get Information about the sprite cache.");
    AddCheat("STATUS PC", &OWConsole::DisplayPCStatus, "Display the current status of all PC");
    AddCheat("UBIQUITY", &OWConsole::CheatUbiquity, "Showup all actors.");
    AddCheat("WAKEUP", &OWConsole::CheatWakeup, "When the currently selected NPC is sleeping, he wakes up.");
    AddCheat("WASP MASTER", &OWConsole::CheatWaspMaster,
             "Increases the number of available wasp nets for all the selected PCs.");
    AddCheat("WIN", &OWConsole::CheatWin, "Win this mission !");
    AddCheat("WAPPEN", &OWConsole::CheatBlazon, "Give blazons");
    AddCheat("TOMRIK", &OWConsole::CheatTomrik, "Knock out a PC.");
    AddCheat("ANIM", &OWConsole::CheatAnimations, "Show all animation polylines.");
    AddCheat("VAUDREC", &OWConsole::CheatCheckAlloc, "Securization of all memory allocation !");
    AddCheat("SEEKANDDESTROY", &OWConsole::CheatSeekAndDestroy, "Display all seek points");
    AddCheat("REPORT", &OWConsole::CheatCampaignReport, "Complete campaign state report");
    AddCheat("LIGHT", &OWConsole::CheatLight, "Display light zones");
    AddCheat("PCSIGHT", &OWConsole::CheatPCSight, "Enable PC view cone");
    AddCheat("CAMPAIGN", &OWConsole::CheatCampaign, "Load campaign values (CAMPAIGN FILENAME)");
    AddCheat("I AM THE LAURUS", &OWConsole::CheatWinCampaign, "Win the campaign !");
    AddCheat("CESTLAZONE", &OWConsole::CheatZone, "Display script zones.");
    AddCheat("OPTIMIZE", &OWConsole::CheatOptimize, "Try to optimize the custom memory manager.");
    AddCheat("CHROMA", &OWConsole::ApplyChroma, "Change the color of one PC on the fly.");

    // Each handler in this table is also in the developer table, mostly under another name, so
    // changing one handler changes a cheat in both.
    AddFinalCheat("FERNWALT", &OWConsole::CheatAmulets, "");
    AddFinalCheat("QUILLOCK", &OWConsole::CheatQuillock, "");
    AddFinalCheat("DUBS", &OWConsole::CheatMoney, "");
    AddFinalCheat("IRONSKIN", &OWConsole::CheatHighlander, "");
    AddFinalCheat("FELLHAND", &OWConsole::AddNewPeasant, "");
    AddFinalCheat("ZOK", &OWConsole::CheatStupidSoldiers, "");
    AddFinalCheat("SHOWUP", &OWConsole::CheatUbiquity, "");
    AddFinalCheat("LAURUS", &OWConsole::CheatWin, "");
    AddFinalCheat("VOXEN", &OWConsole::CheatAmmo, "");
    // GetUsedArray picks the restricted table for as long as this stays set.
    mbRestricted = true;
}

// The cheats were made with new in AddTo and belong to the console, so they are deleted one by one
// while the tables still hold their pointers.
OWConsole::~OWConsole()
{
    for (OWCheat* cheat : marrayDeveloper)
        delete cheat;
    for (OWCheat* cheat : marrayRestricted)
        delete cheat;
    marrayDeveloper.Destroy();
    marrayRestricted.Destroy();
    // An older console must not clear the pointer when a newer one has taken its place.
    if (mpInstance == this)
        mpInstance = nullptr;
}

// The environment variable takes precedence over the built-in digest, and one that is set but
// empty counts as not set. The result is a copy, so it doesn't depend on getenv's memory, which
// later calls may change.
std::string OWConsole::GetUnlockDigest()
{
    const char* setting = std::getenv(kUnlockDigestSetting);
    return setting != nullptr && *setting != 0 ? std::string(setting) : std::string(kDefaultUnlockDigest);
}

// Goes through ParseCommandLine, so the stored words are in upper case however the name was
// written. No check for duplicates is made here.
void OWConsole::AddTo(ZEArray<OWCheat*>& table, const char* name, Handler handler, const char* help)
{
    // ParseCommandLine writes into its text, which a string literal doesn't allow, so it gets this
    // copy. The pointers it returns lead into the copy and are no good once this function returns.
    std::string copy = name;
    auto* cheat = new OWCheat;
    for (char* word : ParseCommandLine(copy.data()))
        cheat->mvectorWords.emplace_back(word);
    cheat->mHelp = help;
    cheat->mHandler = handler;
    table.InsertLast(cheat);
}

void OWConsole::AddCheat(const char* name, Handler handler, const char* help)
{
    AddTo(marrayDeveloper, name, handler, help);
}

void OWConsole::AddFinalCheat(const char* name, Handler handler, const char* help)
{
    AddTo(marrayRestricted, name, handler, help);
}

// Chosen afresh on every call: a caller that keeps the pointer won't notice a later change of
// mbRestricted.
ZEArray<OWConsole::OWCheat*>* OWConsole::GetUsedArray()
{
    return mbRestricted ? &marrayRestricted : &marrayDeveloper;
}

// Null while there is no engine, so callers have to test the result, as Redraw does.
ZEDrawManager* OWConsole::Screen() const
{
    return mpEngine != nullptr ? mpEngine->mpDrawManager : nullptr;
}

void OWConsole::Redraw()
{
    if (ZEDrawManager* screen = Screen())
        screen->DisplayEditLineConsole(muwCaret, "%s", mLine.data());
}

// Cuts the text in place: each space becomes a zero and the character after it starts a new word,
// so "big brother" gives BIG and BROTHER. The pointers lead into the text, last only as long as it
// does and must not be freed. Two spaces in a row, or one at the end, give an empty word. An empty
// text gives one empty word, so the result has at least one entry.
std::vector<char*> OWConsole::ParseCommandLine(char* text)
{
    std::vector<char*> words{text};
    for (char* c = text; *c != 0; ++c) {
        // Other characters go to toupper as unsigned char, because a negative char value is
        // undefined there.
        if (*c == ' ') {
            *c = 0;
            words.push_back(c + 1);
        } else {
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
    }
    return words;
}
