// The pointer as widgets see it: a position integrated from the relative motion of each input pass,
// and the button bits of that pass: clicks (a release), double clicks (a second release within 15
// passes of the first) and held buttons.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/ui/ZEUIMouseButtons.h"
#include "zelibng/ui/ZEUIMouseCursor.h"

#include <cstdint>

class ZEDrawManager;

inline constexpr std::uint16_t kDoubleClickPasses = 15;

class ZEUIMouse
{
public:
    ZEUIMouse() = default;
    virtual ~ZEUIMouse() = default;

    bool Create(const ZEGeoPoint2D& position, const ZEGeoVector2D& hotSpot);
    void AttachToDisplay(std::uint32_t surface);
    bool InputLoop(const ZEInputMouseState& state);
    void CalculatePosition();
    void Reset();

    void AddNormalCursor(const ZEArray<std::uint32_t>& frames, std::uint32_t duration);
    void AddNormalCursor(const ZEArray<std::uint32_t>& frames, const ZEArray<std::uint32_t>& durations);
    void AddShadowCursor(const ZEArray<std::uint32_t>& frames, std::uint32_t duration,
                         std::uint16_t shadowKey, std::uint16_t shadowLevel);
    void AddShadowCursor(const ZEArray<std::uint32_t>& frames, const ZEArray<std::uint32_t>& durations,
                         std::uint16_t shadowKey, std::uint16_t shadowLevel);
    // Draws the current cursor description; the UI root leaves the pointer to the software cursor.
    bool Refresh();
    void CalculateFrame();

    const ZEGeoPoint2D& GetPosition() const { return mpointPosition; }
    void SetPosition(const ZEGeoPoint2D& position) { mpointPosition = position; }
    const ZEGeoVector2D& GetHotSpot() const { return mvectorHotSpot; }
    void SetHotSpot(const ZEGeoVector2D& hotSpot) { mvectorHotSpot = hotSpot; }
    ZEUIMouseButtons GetButtons() const { return mButtons; }

private:
    // One button's double-click countdown; the left button's restarts after a double click.
    struct ButtonClock
    {
        std::uint16_t muwCountdown = 0;
        std::uint16_t muwWindow = kDoubleClickPasses;
    };

    void AddCursor(ZEUIMouseCursorKind kind, const ZEArray<std::uint32_t>& frames,
                   const ZEArray<std::uint32_t>& durations, std::uint16_t shadowKey,
                   std::uint16_t shadowLevel);

    std::uint16_t muwCurrentCursor = 0;
    std::uint16_t muwCurrentFrame = 0;
    std::uint16_t muwFramePasses = 0;
    ZEArray<ZEUIMouseCursor> mCursors;
    ZEGeoPoint2D mpointPosition;
    ZEGeoVector2D mvectorHotSpot;
    ZEGeoBoundingBox2D mboxClipping;
    ZEUIMouseButtons mButtons;
    ZEDrawManager* mpDrawManager = nullptr;
    std::uint32_t mulTargetSurface = 0;
    ZEInputMouseState mPrevious;
    ButtonClock mLeft;
    ButtonClock mRight;
    ButtonClock mMiddle;
};
