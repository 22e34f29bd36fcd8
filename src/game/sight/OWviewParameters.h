// The view cone of an NPC: where it looks, how wide and how far, and how its eyes open, close, turn and
// settle on what they watch.
#pragma once

#include "game/core/OWAIVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <cstdint>

class OWElement;

struct OWviewParameters
{
    static constexpr float kPi = 3.14159265f;

    bool mbSharpSight = false;   // leaning out: detection grows ten times faster
    OWalert mAlert = OWalert::Green;
    OWviewStatus mubViewStatus = OWviewStatus::Normal;
    bool mbViewStatusChanged = true;
    uint16_t muwCloseCountdown = 154;
    float mfMaxSweepAngle = 0.8f;
    float mfSpareSettled = 0.0f;
    float mfSpareStep = kPi / 80.0f;
    float mfSweepStep = kPi / 8.0f;
    float mfSweepAngle = 0.0f;
    float mfTargetHalfAngle = 0.5f;
    float mfHalfAngle = 0.5f;
    std::array<float, 3> mafSpare{0.87758255f, 0.5f, 0.1f};
    uint8_t mubSpare1 = 0;
    std::array<float, 2> mafSpare2{0.0f, 1.4f};
    uint8_t mubSpare2 = 0;
    float mfSpare3 = 0.15f;
    ZEGeoVector2D mDirection;
    ZEGeoVector2D mLeftEdge;
    ZEGeoVector2D mRightEdge;
    ZEGeoPoint2D mFocusPoint;
    OWElement* mpFocusElement = nullptr;
    uint16_t muwTargetRadius = 0;
    uint16_t muwRadius = 0;
    uint16_t muwSpare = 1000;
    uint16_t muwShrinkStep = 10;
    float mfRadiusFactor = 1.0f;
    uint16_t muwEffectiveRadius = 0;   // what sight, detection and the display use this tick
};
