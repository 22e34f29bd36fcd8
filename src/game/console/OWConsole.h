// The developer console: a line editor with a history and completion, and the commands it runs on the
// running level. In restricted mode, as players have it, only the cheat codes are known. The console
// owns its command tables; the level is only pointed to, and set by the game before every frame loop.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OWElementActorNPC;
class OWElementActorPC;
class OWEngine;
class OWSequenceElement;
class ZEDrawManager;

// Copies a string, terminator included, from its end, so that it can move to a higher address inside
// one buffer; answers the last byte copied.
char reverse_strcpy(char* destination, const char* source);

class OWConsole
{
public:
    static constexpr size_t kLineSize = 128;
    static constexpr size_t kHistorySize = 10;
    static constexpr size_t kHistoryLineSize = 132;

    // The keys of the line editor, as the threaded input delivers them.
    enum class Key : uint16_t
    {
        Backspace = 8,
        Complete = 9,
        Execute = 13,
        FirstPrintable = 32,
        LastPrintable = 128,
        HistoryBack = 257,
        HistoryForward = 258,
        CaretLeft = 259,
        CaretRight = 260,
        Delete = 261,
    };

    // A handler gets the number of typed words and the upper-case words; word 0 is the command's first.
    using Handler = void (OWConsole::*)(uint32_t count, char** words);

    struct OWCheat
    {
        std::vector<std::string> mvectorWords;   // the name split at blanks and upper-cased
        std::string mHelp;                       // empty for the cheat codes
        Handler mHandler = nullptr;
    };

    static OWConsole* GetInstance();
    OWConsole();
    ~OWConsole();
    OWConsole(const OWConsole&) = delete;
    OWConsole& operator=(const OWConsole&) = delete;

    // The line: false closes the console.
    bool HandleCharacter(uint16_t key);
    bool ExecuteCommand();
    void CheckForCompletion(char* line, char* snapshot, uint16_t& caret);
    // Splits the text in place; the words point into it.
    static std::vector<char*> ParseCommandLine(char* text);

    // The tables.
    void AddCheat(const char* name, Handler handler, const char* help);
    void AddFinalCheat(const char* name, Handler handler, const char* help);
    ZEArray<OWCheat*>* GetUsedArray();
    void DisplayHelp();

    const char* GetLine() const { return mLine.data(); }
    uint16_t GetCaret() const { return muwCaret; }
    bool IsRestricted() const { return mbRestricted; }
    // The digest of the unlock word: the setting TARLENKESTROW_CONSOLE_DIGEST, else the built-in one.
    static std::string GetUnlockDigest();

    // A saved game is being read: the level's elements are made anew, so the NPC on holiday is forgotten.
    static void ForgetElements();

    OWEngine* mpEngine = nullptr;

private:
    // Display switches.
    void CheatAttributeDisplay(uint32_t count, char** words);
    void CheatCompanyNrDisplay(uint32_t count, char** words);
    void CheatQuillock(uint32_t count, char** words);
    void CheatElevation(uint32_t count, char** words);
    void CheatBridgecount(uint32_t count, char** words);
    void CheatMotion(uint32_t count, char** words);
    void CheatProjection(uint32_t count, char** words);
    void CheatRailroad(uint32_t count, char** words);
    void CheatShadow(uint32_t count, char** words);
    void CheatSphere(uint32_t count, char** words);
    void CheatAnimations(uint32_t count, char** words);
    void CheatLight(uint32_t count, char** words);
    void CheatPCSight(uint32_t count, char** words);
    void CheatNoise(uint32_t count, char** words);
    void CheatZone(uint32_t count, char** words);
    void CheatSeekAndDestroy(uint32_t count, char** words);
    void CheatBigBrother(uint32_t count, char** words);
    void CheatBabylon(uint32_t count, char** words);
    void CheatGoldeneye(uint32_t count, char** words);
    void CheatFreeze(uint32_t count, char** words);
    void CheatStupidSoldiers(uint32_t count, char** words);
    void CheatDiesIrae(uint32_t count, char** words);
    void CheatFPS(uint32_t count, char** words);

    // Information and checks.
    void CheatHelp(uint32_t count, char** words);
    void CheatStatus(uint32_t count, char** words);
    void DisplayPCStatus(uint32_t count, char** words);
    void Call(uint32_t count, char** words);
    void CheatLevelText(uint32_t count, char** words);
    void CheatCampaignReport(uint32_t count, char** words);
    void CheatOptimize(uint32_t count, char** words);
    void ApplyChroma(uint32_t count, char** words);
    void CheatAssertFalse(uint32_t count, char** words);
    void DoCheckMemory(uint32_t count, char** words);
    void CheatCheckAlloc(uint32_t count, char** words);
    void CheatEnergyDisplay(uint32_t count, char** words);
    void CheatOrsk(uint32_t count, char** words);
    void CheatProbability(uint32_t count, char** words);
    void CheatID4(uint32_t count, char** words);

    // Game and campaign.
    void CheatMoney(uint32_t count, char** words);
    void CheatBlazon(uint32_t count, char** words);
    void CheatAmulets(uint32_t count, char** words);
    void AddNewPeasant(uint32_t count, char** words);
    void CheatCampaign(uint32_t count, char** words);
    void CheatWin(uint32_t count, char** words);
    void CheatWinCampaign(uint32_t count, char** words);
    void CheatLoose(uint32_t count, char** words);
    void CheatArrows(uint32_t count, char** words);
    void CheatWaspMaster(uint32_t count, char** words);
    void CheatAmmo(uint32_t count, char** words);
    void CheatHighlander(uint32_t count, char** words);
    void CheatHighlander2(uint32_t count, char** words);
    void CheatOxbrawl(uint32_t count, char** words);
    void CheatHades(uint32_t count, char** words);
    void CheatMorpheus(uint32_t count, char** words);
    void CheatHonolulu(uint32_t count, char** words);
    void CheatLastManStanding(uint32_t count, char** words);
    void CheatNuke(uint32_t count, char** words);
    void CheatMisterSandman(uint32_t count, char** words);
    void CheatGatewarden(uint32_t count, char** words);
    void CheatTomrik(uint32_t count, char** words);
    void CheatComa(uint32_t count, char** words);
    void CheatWakeup(uint32_t count, char** words);
    void CheatRoterAlarm(uint32_t count, char** words);
    void CheatReinforcement(uint32_t count, char** words);
    void CheatUbiquity(uint32_t count, char** words);

    // Helpers of the commands.
    void Redraw();
    bool Execute();   // Return: runs the line, answers whether the console stays open
    ZEDrawManager* Screen() const;
    static void AddTo(ZEArray<OWCheat*>& table, const char* name, Handler handler, const char* help);
    void DisplayConfig();
    OWElementActorPC* ConvertAsciiToActorPC(const char* text);
    void ConvertStringToPCs(ZEList<OWElementActorPC*>& pcs, const char* text);
    void AddPC(const char* profileName);
    // The reports of STATUS.
    void DisplayFrameCache();
    void DisplayShadowStatus();
    // Hands a one-step element to the sequence manager, which starts it in the next tick.
    void Launch(OWSequenceElement* element);

    std::array<char, kLineSize> mLine{};
    uint16_t muwCaret = 0;
    std::array<std::array<char, kHistoryLineSize>, kHistorySize> mHistory{};
    uint16_t muwHistoryIndex = 0;   // the slot the next executed line fills
    bool mbRestricted = true;
    ZEArray<OWCheat*> marrayDeveloper;    // owns its records
    ZEArray<OWCheat*> marrayRestricted;   // owns its records
    std::array<char, kHistoryLineSize> mCompletionSnapshot{};
    bool mbSnapshotStale = true;
    int32_t mlCompletionIndex = 0;
    bool mbCloseRequest = false;                 // a command closes the console after the current line
    OWElementActorNPC* mpHolidayNPC = nullptr;   // the NPC that HONOLULU sent away; of this mission only

    static OWConsole* mpInstance;
};
