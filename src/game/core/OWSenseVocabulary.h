// What the people of a level hear and see, and what may hold their minds: noises, the state of their
// eyes, the things they detect and the locks on their brains.
#pragma once

#include <cstdint>

enum class OWnoiseType : uint32_t
{
    Arrow = 0,
    Net = 1,
    Impact = 2,
    Steps = 3,
    Species1 = 4,
    Species5 = 5,
    Species3 = 6,
    Pain = 7,
    Shout = 8,
    Purse = 9,
    Whistle = 10,
    Script0 = 11,
    Script1 = 12,
    StepsCarrying = 13,
    None = 14,
};

enum class OWviewStatus : uint8_t
{
    EyesClosed = 0,
    Normal = 1,
    LookingLeft = 2,
    LookingRight = 3,
    Leaning = 4,
    EyesClosing = 5,
    WatchingElement = 6,
    WatchingPoint = 7,
    EyesOpening = 8,
};

enum class OWdetectableType : uint32_t
{
    Enemy = 0,
    Body = 1,
    Object = 2,
    Soldier = 3,
    Partner = 4,
    Beggar = 5,
    None = 7,
};

// Why a brain is not thinking for itself.
enum class OWaiLock : uint8_t
{
    Beggar = 0x1,
    Busy = 0x2,
    Held = 0x4,
};
