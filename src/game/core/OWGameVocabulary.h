// Words of the whole game: the length of a frame, what the heroes say, the jingles, the groups of
// exclamations, the states of the level engine, the operations a mission hands back and the difficulty.
#pragma once

#include <cstdint>

// A frame of play: the game loop runs one every so many milliseconds.
inline constexpr uint32_t kFramePeriodMs = 40;

// The kinds of speech of a player character. The other numbers below 26 occur only in the level's
// table of speeches, which is read by number.
enum class OWheroSpeech : uint16_t
{
    DrawSword = 0,
    Taunt = 1,
    Strike = 3,
    HeavyStrike = 4,
    CannotAttackVip = 6,
    Wounded = 8,
    Death = 10,
    Selected = 11,
    Acknowledge = 12,
    Arrived = 13,
    Refuse = 14,
    BlipSeen = 15,
    Pay = 16,
    Revived = 19,
    RansomFound = 20,
    Stolen = 21,
    Healed = 22,
    OutOfAmmo = 24,
};

constexpr uint32_t kHeroSpeechTypeCount = 26;

enum class OWjingle
{
    Reinforcement = 0,
    MissionWon = 1,
    MissionLost = 2,
    Money = 3,
    QuickActionStarted = 4,
    NoQuickAction = 5,
    Trap = 6,
    Coma = 7,
};

enum class OWexclamationGroup
{
    PC = 0,
    NPC = 2,
    Vip = 3,
};

// Modes of the level engine's mouse handling.
enum class OWstate
{
    MinimapClick = 6,
    ZoomingIn = 11,
    ZoomingOut = 12,
    Reserved14 = 14,
    ShadowColour = 15,
    Reserved17 = 17,
};

enum class OWGameOperationType : int32_t
{
    None = 0,
    MissionLost = 1,
    MissionEnded = 2,
    MissionEndedAlternate = 3,
    NextMission = 4,
    Restart = 5,
    QuitToMenu = 6,
    Load = 7,
    Save = 8,
};

enum class OWdifficulty : uint32_t
{
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

// What the main menu answers start-up.
enum class OWmainMenuOperation : int32_t
{
    None = 0,
    Quit = 1,
    Play = 2,
    Load = 3,
    ShowAgain = 4,   // the screen size changed
};
