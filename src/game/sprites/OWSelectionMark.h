// The pulsing mark on the ground under a selected character: two rows of nine frames from the interface
// resources, the first for the ordinary selection and the second for a character at swordfight,
// rendered into a surface of the mark's own and blended onto the view with that surface's own red or
// green channel as alpha. The level engine owns the one mark and draws it under each selected PC.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <memory>

class OWFrameHolder;
class OWSprite;
class ZEDrawManager;

class OWSelectionMark
{
public:
    static constexpr uint32_t kFirstRowCollection = 6;
    static constexpr uint32_t kSecondRowCollection = 69;
    static constexpr uint16_t kFramesPerRow = 9;
    static constexpr uint16_t kWaitTime = 2;
    // The pulse moves on once every this many world ticks.
    static constexpr uint32_t kTicksPerPulse = 3;

    OWSelectionMark();
    virtual ~OWSelectionMark();
    OWSelectionMark(const OWSelectionMark&) = delete;
    OWSelectionMark& operator=(const OWSelectionMark&) = delete;

    // Makes the two rows and the mark's surface; fewer than nine pictures in a row is fatal. Answers
    // false, as the engine's other loaders of interface pictures do.
    bool LoadFromResource();
    // Moves the pulse on and draws the mark centred on the point when it is in view. The first flag is
    // not read; the second chooses the swordfight row. Always false.
    bool DrawAt(uint32_t targetSurface, float zoom, const ZEGeoBoundingBox2D& viewBox,
                const ZEGeoPoint2D& position, uint16_t layer, bool unused, bool secondRow);

    // The pulse at a world tick: 0, 1, ..., 8, 8, 7, ..., 0, 0, 1, ..., moving at most once every
    // kTicksPerPulse ticks.
    void AdvancePulse(uint32_t worldTick);
    uint16_t GetPulse() const { return muwPulse; }
    uint32_t GetSurface() const { return mulSurface; }
    const OWSprite& GetSprite() const { return *mpSprite; }

private:
    std::unique_ptr<OWSprite> mpSprite;
    ZEDrawManager* mpDrawManager;
    OWFrameHolder* mpFrameHolder;
    uint32_t mulSurface;
    uint32_t mulLastPulseTick = 0;
    bool mbRising = true;
    uint16_t muwPulse = 0;   // 0 to 8, the frame shown
};
