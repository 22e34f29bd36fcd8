// The row of a mission's blazons: held, missing, or the castle's, which a won blazon flashes as held for
// a moment. The blazon bar of the game shows one, and so do the mission description menus. The set owns
// its pictures and adds them to a window it does not own.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"

#include <memory>

class OWFocusManager;
class OWMission;
class ZEFrameWnd;

class OWBlazonSet
{
public:
    using Picture = ZEWidgetMultiPicture<ZEUIRendererBitmap>;

    OWBlazonSet(const OWMission* mission, ZEFrameWnd* window);
    ~OWBlazonSet();
    OWBlazonSet(const OWBlazonSet&) = delete;
    OWBlazonSet& operator=(const OWBlazonSet&) = delete;

    // Placement: big pictures when they fit in one row.
    unsigned int ComputeNumberOfBlazonsPerRow(const ZEGeoBoundingBox2D& box, bool& big) const;
    bool Create(const ZEGeoBoundingBox2D& box, OWFocusManager* focusManager);

    // States: extra counts blazons as held beyond those the campaign holds.
    void UpdateBlazonStatus(unsigned int extra);
    void SetBlinkingBlazons(unsigned int count);
    void Refresh();
    static void SetBlazonToEmpty(Picture& picture);
    static void SetBlazonToNormal(Picture& picture);
    static void SetBlazonToCasttle(Picture& picture);

private:
    const OWMission* mpMission;
    ZEFrameWnd* mpWindow;   // not owned
    std::unique_ptr<Picture[]> mpPictures;
    unsigned int muiBlazonCount = 0;
    int miFlashCountdown = 0;   // refreshes left before the flashed pictures return to the castle
    bool mbFlashing = false;
    unsigned int muiFlashCount = 0;
};
