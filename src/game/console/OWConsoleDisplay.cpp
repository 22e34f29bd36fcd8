// The console's display switches: each inverts one debug display of the level or of the soldiers' minds
// and says what it has become.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/console/OWConsole.h"
#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

// Inverts the flag and prints the line for its new state, rich or plain.
void Switch(ZEDrawManager* screen, bool& flag, const char* on, const char* off, bool rich = true)
{
    // Inverted before the screen is tested, so the switch also works when there is nothing to
    // print on.
    flag = !flag;
    // Chosen after the inversion, so the line tells the new state: a flag that was false prints
    // the text for on.
    const char* text = flag ? on : off;
    if (screen == nullptr || text == nullptr)
        return;
    if (rich)
        screen->PrintConsoleEx("%s", text);
    else
        screen->PrintConsole("%s", text);
}

// Passing the text as an argument of "%s" keeps percent signs in it from being read as formats.
void Plain(ZEDrawManager* screen, const char* text)
{
    if (screen != nullptr)
        screen->PrintConsole("%s", text);
}

void Rich(ZEDrawManager* screen, const char* text)
{
    if (screen != nullptr)
        screen->PrintConsoleEx("%s", text);
}

}   // namespace

// The flag is a static member of the AI class, so the command needs no engine and the setting does
// not belong to one level.
void OWConsole::CheatAttributeDisplay(uint32_t, char**)
{
    Switch(Screen(), OWArtificialIntelligence::mbAttributeDisplay, "Attributes displayed",
           "Attributes hidden");
}

// The flag lives in the engine: without one there is nothing to invert, and no line is printed
// either.
void OWConsole::CheatCompanyNrDisplay(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayCompanyNumbers, "Company number displayed",
               "Company number hidden");
}

void OWConsole::CheatQuillock(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayObstacles, "3D-obstacles displayed.", "3D-obstacles hidden.");
}

void OWConsole::CheatElevation(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayElevation, "Elevation display enabled.",
               "Elevation display disabled.");
}

void OWConsole::CheatBridgecount(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayPathFindGraph, "The seven bridges of Koenigsberg.",
               "Graph hidden.");
}

// Inverts two flags with one command, but the line reports mbDisplayLines alone. Each is inverted
// by itself, so if they differ beforehand they still differ afterwards: doors on and lines off
// become doors off and lines on. CheatOrsk brings them together by setting both.
void OWConsole::CheatMotion(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    mpEngine->mbDisplayDoors = !mpEngine->mbDisplayDoors;
    Switch(Screen(), mpEngine->mbDisplayLines, "Motion obstacles displayed.", "Motion obstacles hidden.");
}

void OWConsole::CheatProjection(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayProjectionAreas, "Projection areas displayed.",
               "Projection areas hidden.");
}

void OWConsole::CheatRailroad(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayRails, "Railroads displayed.", "Railroads hidden.");
}

// The last argument chooses the plain print; without it Switch prints rich.
void OWConsole::CheatShadow(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDebugShadowMode, "Free shadow polygon enabled",
               "Free shadow polygon disabled", false);
}

// The engine draws the sphere of the free view field, and of any view cone shown, by this flag.
void OWConsole::CheatSphere(uint32_t, char**)
{
    if (mpEngine != nullptr)
        mpEngine->mbDisplayFreeShadow = !mpEngine->mbDisplayFreeShadow;
}

// Prints nothing in either direction; the change shows in the level alone.
void OWConsole::CheatAnimations(uint32_t, char**)
{
    if (mpEngine != nullptr)
        mpEngine->mbDisplayAnimationLines = !mpEngine->mbDisplayAnimationLines;
}

void OWConsole::CheatLight(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // The same heading appears whether the zones go on or off, so it does not tell the new state.
    Rich(Screen(), "Light zones\n");
    mpEngine->mbDisplayLightZones = !mpEngine->mbDisplayLightZones;
}

void OWConsole::CheatPCSight(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayPCSight, "PCs can see\n", "PCs can't see\n");
}

// Does not use Switch, because turning the display on prints a legend of the circles as well,
// while turning it off prints one line.
void OWConsole::CheatNoise(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    ZEDrawManager* screen = Screen();
    Plain(screen, "noise");
    mpEngine->mbDisplayNoises = !mpEngine->mbDisplayNoises;
    // Tests the flag after its inversion, so this branch is the one for a display just turned off.
    if (!mpEngine->mbDisplayNoises) {
        Plain(screen, "Noise display disabled.");
        return;
    }
    Plain(screen, "Noise display enabled.");
    Plain(screen, "  White circles: Noises");
    Plain(screen, "  Black circles: Deafness because of covering noises, explosions etc...");
    Plain(screen,
          "  A NPC can hear a nois when he resp. his black circle is entirely within a white circle.");
}

void OWConsole::CheatZone(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // The heading comes first and Switch then adds the line with the new state. Both are printed
    // plain.
    Plain(Screen(), "Zone");
    Switch(Screen(), mpEngine->mbDisplayScriptZones, "Script zone display enabled.",
           "Script zone display disabled.", false);
}

void OWConsole::CheatSeekAndDestroy(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbSeekAndDestroy, "Seek points displayed", "Seek points hidden", false);
}

void OWConsole::CheatBigBrother(uint32_t count, char** words)
{
    // The count must be tested before words[1] is read. A wrong or missing second word ends the
    // command silently. The string is built so that the text is compared and not the pointer.
    if (mpEngine == nullptr || count < 2 || std::string(words[1]) != "BROTHER")
        return;
    Switch(Screen(), mpEngine->mbDisplayActorInfo, "Actor infos displayed !", "Actors infos hidden !");
}

// Static like the attribute flag, so no engine is asked for; the same holds for CheatGoldeneye,
// CheatFreeze and CheatStupidSoldiers.
void OWConsole::CheatBabylon(uint32_t, char**)
{
    Switch(Screen(), OWArtificialIntelligence::mbSpeechDisplay,
           "Patati Patata Bla Bla Laber Rhabarber Patatitata...", "Shht !");
}

void OWConsole::CheatGoldeneye(uint32_t, char**)
{
    Switch(Screen(), OWArtificialIntelligence::mbGoldenEyeMode, "Invisibility On.", "Invisibility Off.");
}

void OWConsole::CheatFreeze(uint32_t, char**)
{
    Plain(Screen(), "freeze");
    Switch(Screen(), OWArtificialIntelligence::mbFreeze, "Enemies frozen.", "Enemies defrosted.", false);
}

void OWConsole::CheatStupidSoldiers(uint32_t, char**)
{
    Plain(Screen(), "Silkmoon");
    Switch(Screen(), OWArtificialIntelligence::mbStupidSoldiersCheat, "Soldiers are stupid !",
           "Soldiers are smart !", false);
}

// The engine makes the change itself and answers with a bool that picks the line, so Switch, which
// needs a reference to a flag, is not used.
void OWConsole::CheatDiesIrae(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    Plain(Screen(), "Dies irae");
    // The call stands in the argument and is evaluated before Rich looks at the screen, so the
    // change takes place even when nothing can be printed.
    Rich(Screen(),
         mpEngine->OhLordChangeYourMind() ? "Mine is the vengeance, says the Lord !" : "The Lord pardons...");
}

void OWConsole::CheatHelp(uint32_t, char**)
{
    DisplayHelp();
}

// Prints the text and nothing more: no assertion is raised, and the game goes on.
void OWConsole::CheatAssertFalse(uint32_t, char**)
{
    Rich(Screen(), "assert( false );");
}

void OWConsole::DoCheckMemory(uint32_t, char**) {}

void OWConsole::CheatCheckAlloc(uint32_t, char**) {}

void OWConsole::CheatEnergyDisplay(uint32_t, char**)
{
    if (mpEngine != nullptr)
        Switch(Screen(), mpEngine->mbDisplayEnergy, "Combat energy display enabled !",
               "Combat energy display disabled !", false);
}

void OWConsole::CheatProbability(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // The heading is plain and the state that follows is rich, as Switch gets no last argument
    // here.
    Plain(Screen(), "alea iacta est");
    Switch(Screen(), mpEngine->mbDisplayProbability, "Hit probability display is on.",
           "Hit probability display is off.");
}

// Turns on a whole set of displays without printing a line. Six engine flags are set and two
// others inverted: starting with all off, the first call turns all eight on, and the second leaves
// the six on and turns noises and attributes off again.
void OWConsole::CheatOrsk(uint32_t, char**)
{
    if (mpEngine == nullptr)
        return;
    // These six are set, not inverted, so repeating the command does not clear them. Each goes off
    // again by its own command; CheatMotion handles lines and doors together.
    mpEngine->mbDisplayLines = true;
    mpEngine->mbDisplayDoors = true;
    mpEngine->mbDisplayPathFindGraph = true;
    mpEngine->mbDisplayObstacles = true;
    mpEngine->mbDisplayProjectionAreas = true;
    mpEngine->mbDisplayElevation = true;
    // From here on the flags are inverted, so the result depends on what CheatNoise and
    // CheatAttributeDisplay left behind. The noise legend is not printed.
    mpEngine->mbDisplayNoises = !mpEngine->mbDisplayNoises;
    OWArtificialIntelligence::mbAttributeDisplay = !OWArtificialIntelligence::mbAttributeDisplay;
}

// The option is word 2, the third one typed, so the command name takes up words 0 and 1.
void OWConsole::CheatLevelText(uint32_t count, char** words)
{
    ZEDrawManager* screen = Screen();
    // Comes before the engine test, so the list of options can be read without a level.
    if (count < 3) {
        Rich(screen, "Displayes all texts of the current level. Possible options are:");
        Rich(screen, " DG for dialogues");
        Rich(screen, " DB for debriefings");
        Rich(screen, " PT for popup texts");
        Rich(screen, " SB for short berinfings");
        return;
    }
    if (mpEngine == nullptr)
        return;
    // Compared in upper case, as the words arrive. A kind that matches none of the four sets no
    // flag and prints nothing.
    const std::string kind = words[2];
    if (kind == "DG") {
        Rich(screen, "Displaying all dialogues...");
        // This flag and its three counterparts below are raised, not inverted: the command asks
        // the engine for the texts and has no way to take the request back.
        mpEngine->mbShowDialogueTexts = true;
    } else if (kind == "DB") {
        Rich(screen, "Displaying all debriefings...");
        mpEngine->mbShowDebriefingTexts = true;
    } else if (kind == "PT") {
        Rich(screen, "Displaying all popup texts...");
        mpEngine->mbShowPopupScrollTexts = true;
    } else if (kind == "SB") {
        Rich(screen, "Displaying all short briefings...");
        // Short briefings go by the flag for the ingame texts; there is no flag of their own name
        // here.
        mpEngine->mbShowIngameTexts = true;
    }
}
