// Which drawings of the figure play each animation of a character, and how: the frames of its rows,
// their wait, the action frame, the distance covered and the step sounds. Every character, soldier,
// civilian and blip holds every animation, so that nothing an order asks for is ever missing; many
// animations share the few poses the figure is drawn in.
#pragma once

#include "sampledata/figures/SDPose.h"

#include <cstdint>
#include <vector>

struct SDRowPlan
{
    SDPoseKind mKind = SDPoseKind::Stand;
    std::vector<uint8_t> maSamples;   // the pose's drawing shown by each frame
    uint16_t muwWait = 1;             // ticks a frame stays, less one
    uint16_t muwActionFrame = 3;
    int16_t mswDistance = 2;             // pixels covered on a frame's first tick
    std::vector<uint8_t> maStepFrames;   // frames that sound a footstep
};

inline constexpr uint16_t kSDAnimationCount = 283;   // animations 0 to 282 are rows; the rest are orders
inline constexpr uint16_t kSDStepSound = 9001;

// The plan of an animation from 0 to kSDAnimationCount - 1.
SDRowPlan SDPlanOf(uint16_t animation);
