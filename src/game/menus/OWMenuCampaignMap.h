// The map of the campaign that the player opens from the hideout between missions. Its locations show
// the missions on offer, marked when they earn blazons; flags and an attack arrow show the campaign's
// ARES state; a status line gives the ransom, the score and the war-crime ratio. The pointer over a
// location shows the short description, a click opens the mission description. A pseudo mission that the
// campaign has just resolved is debriefed half a second after the map opens.
#pragma once

#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuShortMissionDescription.h"
#include "game/menus/OWMenuWindow.h"
#include "game/widgets/OWWidgetBlinkButton.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetButton.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OWMission;
class ZEFont;

class OWMenuCampaignMap : public OWMenuWindow
{
public:
    static constexpr size_t kLocationCount = 10;
    static constexpr size_t kArrowCount = 10;
    static constexpr uint32_t kNoTimer = 0xFFFFFFFF;
    static constexpr uint32_t kBlinkPeriodMs = 1000;
    static constexpr uint32_t kAnnouncementMs = 3000;
    static constexpr uint32_t kDebriefingDelayMs = 500;

    struct Location
    {
        Location() = default;
        ~Location();
        Location(const Location&) = delete;
        Location& operator=(const Location&) = delete;

        OWWidgetBlinkButton<ZEUIRendererBitmap> mButton;
        ZEWidgetPicture<ZEUIRendererBitmap> mFlag;
        ZEWidgetPicture<ZEUIRendererBitmap> mBlazon;
        OWMission* mpMission = nullptr;   // the campaign's
    };

    OWMenuCampaignMap(OWMenuWindow* parent, OWMenuScreen* screen);
    ~OWMenuCampaignMap() override;

    using OWMenuWindow::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;
    void HandlePreRefresh() override;

    // Shows the text in place of the status line for a while.
    void SetAnnouncement(const std::wstring& text);
    // Rebuilds the locations, arrows and flags from the campaign and redraws the screen.
    void UpdateLocations();
    void UpdateWarCrime();
    void DisplayPseudoMissionDebriefing();
    void InitLocationsAndAttackArrows();
    void AssignMissionsToLocations(const std::vector<OWMission*>& missions);
    void AssignARESToAttackArrows(int8_t ares);
    void AssignARESToFlags(int8_t ares);
    static uint32_t ConvertARESStateToLocation(uint32_t ares);
    Location* FindLocation(const ZEWidget* widget);
    static bool IsMissionForLocation(const OWMission* mission);

    // Read by the game and by the tests.
    Location& GetLocation(size_t index) { return mLocations[index]; }
    ZEWidgetPicture<ZEUIRendererBitmap>& GetArrow(size_t index) { return mAttackArrows[index]; }
    OWMenuShortMissionDescription& GetShortDescription() { return mShortDescription; }
    const std::wstring& GetStatusLine() const { return mStatusLabel.mwsText; }
    bool HasOKButton() const { return mOKButton.mbCreated; }
    bool IsShown(ZEWidget& widget);

    static int32_t mSearchedLocation;

private:
    bool RouteEvent(ZEUIEvent* event);
    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLocationClick(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLocationSetFocus(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLocationKillFocus(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnAnnouncementTimer(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnDebriefingTimer(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    static bool HasWidgets(size_t location);

    ZEWidgetButton<ZEUIRendererShadow> mOKButton;
    std::array<Location, kLocationCount> mLocations;
    std::array<ZEWidgetPicture<ZEUIRendererBitmap>, kArrowCount> mAttackArrows;
    OWMenuShortMissionDescription mShortDescription;
    ZEFont* mpFont = nullptr;   // the screen's
    OWMenuLabel mStatusLabel;
    uint32_t mAnnouncementTimer = kNoTimer;
    uint32_t mDebriefingTimer = kNoTimer;
};
