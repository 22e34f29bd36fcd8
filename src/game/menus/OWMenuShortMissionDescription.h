// The small box that follows the pointer over the campaign map while it rests on a location: the
// mission's short description, how many turns it stays available, and the blazons that it asks for. The
// map owns one, creates it once and shows it in its own layer; the box owns the blazon set it shows.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindow.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <memory>
#include <string>

class OWBlazonSet;
class OWMission;

class OWMenuShortMissionDescription : public OWMenuWindow
{
public:
    // The pictures of the turns left: 0 to 3, and this one for more.
    static constexpr unsigned kManyTurnsLeft = 4;

    explicit OWMenuShortMissionDescription(OWMenuScreen* screen);
    ~OWMenuShortMissionDescription() override;

    using OWMenuWindow::Create;
    bool Create();
    // Shows the mission; the same mission again only refreshes its blazons.
    void SetMission(OWMission* mission);
    std::wstring GetDescription() const;
    // Moves the box after the pointer, keeping it on the screen.
    void TrackMousePosition();
    void DeleteBlazonSet();

    const OWMission* GetMission() const { return mpMission; }
    const OWBlazonSet* GetBlazonSet() const { return mpBlazonSet.get(); }
    uint32_t GetTurnsLeftPicture() { return mTimeLeft.GetPicture(); }
    const std::wstring& GetText() const { return mText.mwsText; }

private:
    OWMenuLabel mText;
    ZEWidgetPicture<ZEUIRendererBitmap> mBackground;
    ZEWidgetMultiPicture<ZEUIRendererBitmap> mTimeLeft;
    ZEGeoBoundingBox2D mLastBox;
    std::unique_ptr<OWBlazonSet> mpBlazonSet;
    OWMission* mpMission = nullptr;
};
