// The music of a mission: the three mood loops that follow the guards (quiet, alert, fight), each made
// so that its end runs seamlessly into its start, and the eight jingles of mission events, all in
// D minor so that a jingle never clashes with the loop beneath it.
#pragma once

#include "sampledata/sound/SDMenuMusic.h"

enum class SDMood
{
    Quiet,
    Alert,
    Fight,
};

// The jingles in the game's numbering: jingle n is the file "jingle_0<n + 1>.ogg".
enum class SDJingle
{
    Reinforcement,
    MissionWon,
    MissionLost,
    Money,
    QuickActionStarted,
    NoQuickAction,
    Trap,
    Coma,
};

inline constexpr int kSDJingleCount = 8;

SDStereo SDMoodLoop(SDMood mood);
SDStereo SDJingleSound(SDJingle jingle);
