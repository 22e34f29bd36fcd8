// The modes of the sound engine and the moods of the music.
#pragma once

#include <cstdint>

enum class OWsoundMode : uint32_t
{
    Pause = 0,
    Resume = 1,
    Menu = 2,
    Game = 3,
};

enum class OWmusicMode : uint32_t
{
    Quiet = 0,
    Alert = 1,
    Fight = 2,
};
