// One row of a sprite profile: the frames of one animation seen from one facing direction, with how long
// each is shown, how far it moves the sprite and what it sounds like. A profile is an array of rows and
// an animation table that gives the first row of each animation. The sprite-script cache owns both for
// the mission; sprites only point to them.
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct OWSpriteScript
{
    uint16_t muwActionDone = 0;    // the frame on which the animation's action takes effect
    float mfAverageSpeed = 0.0f;   // pixels a tick over the row, a wait of 0 counting as one tick
    ZEGeoPoint2D mptPoint;         // the row's reference point
    int16_t mswTotalDistance = 0;

    // Per frame; the wait times give the row's frame count.
    std::vector<uint32_t> mvBankIDs;
    std::vector<uint16_t> mvWaitTimes;
    std::vector<uint16_t> mvDistances;   // absolute values
    std::vector<ZEGeoVector2D> mvOffsets;
    std::vector<uint16_t> mvSoundIDs;   // 0: none

    uint16_t GetFrameCount() const { return static_cast<uint16_t>(mvWaitTimes.size()); }
    // Gives the five per-frame arrays that many entries.
    void SetFrameCount(uint16_t frames);
};

// The rows of one profile, in file order.
using OWSpriteRows = std::vector<OWSpriteScript>;

// Every animation a profile may have, and the entry of one it lacks.
inline constexpr size_t kAnimationTableSize = kSpriteAnimationCount;
inline constexpr uint16_t kNoAnimationRow = 0xFFFF;

// The first row of each animation; the rows of its facing directions follow it.
using OWanimationTable = std::array<uint16_t, kAnimationTableSize>;
