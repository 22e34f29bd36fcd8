/*
 * Shows the campaign map and lets the player pick a mission from it. Missions are laid onto fixed
 * locations, each with a button, a blazon marker and in some cases a flag, while the campaign's
 * ARES state picks the attack arrow and the flags. InitLocationsAndAttackArrows clears the map,
 * AssignMissionsToLocations fills it, and the arrows come after that because they look at the
 * missions just placed. Focus on a location shows the short description and a click opens the full
 * one. Two timers run beside this, one ending an announcement in the status line and one delaying
 * the debriefing of a pseudo mission.
 */
#include "game/menus/OWMenuCampaignMap.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWFormatWithNumber.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuMissionDescription.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/base/ZEError.h"

#include <iterator>
#include <string>
#include <vector>

// Being static, this is shared by all map windows. Whoever uses IsMissionForLocation has to set it
// first.
int32_t OWMenuCampaignMap::mSearchedLocation = 0;

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 629, 480);
const ZEGeoBoundingBox2D kOKBox(574, 5, 595, 26);
const ZEGeoBoundingBox2D kStatusBox(100, 460, 540, 480);
// The money text and the status line are each formatted into 256 wide characters, the terminator
// among them.
constexpr size_t kStatusLength = 255;
// This is also a valid index: location 0 has no widgets and never gets a mission, so looking it up
// finds a null mission instead of running outside the array.
constexpr uint32_t kNoLocation = 0;

// A location of the map: its button picture and place, its blazon marker and place, its flag's place.
struct LocationLayout
{
    // Zero means that the location has no widgets at all; HasWidgets and LocationOf both test this
    // field.
    int button = 0;
    ZEGeoPoint2D buttonAt;
    int marker = 0;
    ZEGeoPoint2D markerAt;
    bool flag = false;
    ZEGeoPoint2D flagAt;
};

// Locations 0 and 8 (the hideout) have no widgets.
const LocationLayout kLayouts[OWMenuCampaignMap::kLocationCount] = {
    {0, {}, 0, {}, false, {}},
    {130, {214, 145}, OWCampaignMenuPicture::kCrossingBlazonMarker, {220, 178}, false, {}},
    {131, {240, 298}, OWCampaignMenuPicture::kCrossingBlazonMarker, {246, 331}, false, {}},
    {132, {349, 137}, OWCampaignMenuPicture::kCrossingBlazonMarker, {355, 170}, false, {}},
    {128, {70, 198}, OWCampaignMenuPicture::kTownBlazonMarker, {102, 260}, true, {109, 176}},
    {129, {413, 339}, OWCampaignMenuPicture::kTownBlazonMarker, {443, 369}, true, {452, 316}},
    {126, {427, 57}, OWCampaignMenuPicture::kTownBlazonMarker, {474, 106}, true, {486, 33}},
    {127, {307, 238}, OWCampaignMenuPicture::kTownBlazonMarker, {349, 299}, true, {319, 217}},
    {0, {}, 0, {}, false, {}},
    {125, {126, 48}, OWCampaignMenuPicture::kTownBlazonMarker, {171, 89}, true, {173, 33}},
};

struct ArrowLayout
{
    int picture = 0;
    ZEGeoPoint2D at;
};

// The index is the ARES state. The first and last entries stay hidden, because
// ConvertARESStateToLocation has no location for states 0 and 9.
const ArrowLayout kArrows[OWMenuCampaignMap::kArrowCount] = {
    {235, {0, 0}},    {227, {144, 173}}, {228, {493, 159}}, {229, {255, 26}},  {230, {141, 322}},
    {231, {65, 106}}, {232, {77, 24}},   {233, {250, 123}}, {234, {179, 115}}, {236, {0, 0}},
};

// The towns that the ARES state flags, in the order it reaches them.
constexpr uint32_t kFlagOrder[] = {5, 6, 4, 9, 7};

// Both corners are the same point, so the box gives a place but no size.
ZEGeoBoundingBox2D At(const ZEGeoPoint2D& corner)
{
    return ZEGeoBoundingBox2D(corner, corner);
}

// The place of a mission on the map; none for the hideout, the crossings without widgets and the
// locations that the map does not have.
uint32_t LocationOf(const OWMission* mission)
{
    if (mission == nullptr || mission->mpProfile == nullptr)
        return kNoLocation;
    // A negative location turns into a huge unsigned number, -1 into 4294967295, and fails the
    // range test below. That test has to stand before the table lookup.
    const auto location = static_cast<uint32_t>(mission->mpProfile->location);
    return location < OWMenuCampaignMap::kLocationCount && kLayouts[location].button != 0 ? location
                                                                                          : kNoLocation;
}

}   // namespace

OWMenuCampaignMap::Location::~Location() = default;

// Builds the widgets with their pictures and places, but adds none to the window; Create does
// that. The short description is created once here and reused for whichever location has the
// focus.
OWMenuCampaignMap::OWMenuCampaignMap(OWMenuWindow* parent, OWMenuScreen* screen)
    : OWMenuWindow(parent, screen, OWCampaignMenuPicture::kMap, false), mShortDescription(screen)
{
    mpFont = screen->GetFont(OWFrontMenuFont::kDefault);
    mShortDescription.Create();
    for (size_t i = 0; i < kLocationCount; ++i) {
        if (!HasWidgets(i))
            continue;
        mLocations[i].mButton.Create(L"", At(kLayouts[i].buttonAt), 0, kLayouts[i].button);
        // The marker itself is created only in the next loop, so the button is given the address
        // of a widget that has no picture yet.
        mLocations[i].mButton.SetAttachedWidget(&mLocations[i].mBlazon);
    }
    for (size_t i = 0; i < kLocationCount; ++i)
        if (HasWidgets(i))
            mLocations[i].mBlazon.Create(L"", At(kLayouts[i].markerAt), 0, kLayouts[i].marker);
    for (size_t i = 0; i < kLocationCount; ++i)
        if (HasWidgets(i) && kLayouts[i].flag)
            mLocations[i].mFlag.Create(L"", At(kLayouts[i].flagAt), 0, OWCampaignMenuPicture::kFlag);
    for (size_t i = 0; i < kArrowCount; ++i)
        mAttackArrows[i].Create(L"", At(kArrows[i].at), 0, kArrows[i].picture);
    OWCreateMenuLabel(mStatusLabel, L"MoneyScoreWarCrimes", kStatusBox, mpFont);
    mStatusLabel.GetRenderer().SetForceRedraw(true);
}

// The widgets are members and go before the base class destructor runs, so the window has to give
// them up first. The OK button is on the list even though Create may not have made it.
OWMenuCampaignMap::~OWMenuCampaignMap()
{
    for (Location& location : mLocations) {
        DeleteWidget(&location.mButton);
        DeleteWidget(&location.mFlag);
        DeleteWidget(&location.mBlazon);
    }
    for (auto& arrow : mAttackArrows)
        DeleteWidget(&arrow);
    DeleteWidget(&mOKButton);
    DeleteWidget(&mStatusLabel);
}

// The range is tested before the table is read, so a location past the end simply has no widgets.
bool OWMenuCampaignMap::HasWidgets(size_t location)
{
    return location < kLocationCount && kLayouts[location].button != 0;
}

bool OWMenuCampaignMap::Create()
{
    if (!OWMenuWindow::Create(L"Campaign Map", kWindowBox, 0))
        return false;
    for (auto& arrow : mAttackArrows)
        AddWidget(&arrow);
    for (size_t i = 0; i < kLocationCount; ++i) {
        if (!HasWidgets(i))
            continue;
        Location& location = mLocations[i];
        AddWidget(&location.mButton);
        AddWidget(&location.mBlazon);
        if (kLayouts[i].flag)
            AddWidget(&location.mFlag);
        // The marker starts hidden and disabled; AssignMissionsToLocations brings it back for a
        // mission that produces blazons.
        ExcludeWidget(&location.mBlazon);
        location.mBlazon.mbEnabled = false;
    }

    OWCampaign* campaign = OWCampaign::mpCampaign;
    // Clearing comes first, since the assignments below touch only the places of the missions they
    // are given. The arrows must follow the missions, because an arrow shows only if its town
    // holds a fitting one.
    InitLocationsAndAttackArrows();
    if (campaign != nullptr) {
        AssignMissionsToLocations(campaign->GetAccessibleMissions());
        AssignARESToAttackArrows(campaign->GetARES());
        AssignARESToFlags(campaign->GetARES());
    }
    // With no accessible mission no location button is enabled, so the map gets an OK button to
    // close it. Otherwise that button is never created, which is why RouteEvent tests mbCreated.
    if (campaign == nullptr || campaign->GetAccessibleMissions().empty()) {
        mOKButton.Create(L"OK", kOKBox, 0, OWCampaignMenuPicture::kCloseMap);
        AddWidget(&mOKButton);
        ZEError(false, __FILE__, __LINE__, "Campaign map : warning no missions are accessible.");
    }
    AddWidget(&mStatusLabel);
    // Replaces the placeholder text that the constructor gave the status label.
    UpdateWarCrime();
    DisplayPseudoMissionDebriefing();
    return true;
}

void OWMenuCampaignMap::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindow::HandleEvent(event);
}

// Runs the handlers that fit the event and returns true when the base class should see it too. The
// location and OK handlers return 1 and let it pass; the timer handlers return 0 and keep it. An
// event that fits no handler also stops here.
bool OWMenuCampaignMap::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr)
        return false;
    // Timer events are left out, so the widget lookup is made only for events that can concern a
    // location button.
    const bool location = event->mKind != ZEUIMsg::Timer && event->mpWidget != nullptr &&
                          FindLocation(event->mpWidget) != nullptr;
    bool matched = false;
    int result = 0;
    // If several handlers ran for one event, the result of the last would decide.
    auto run = [&](int value) {
        matched = true;
        result = value;
    };
    if (event->mKind == ZEUIMsg::Selected && event->mpWidget == &mOKButton && mOKButton.mbCreated)
        run(OnOK(event->mKind, event->mpWidget, nullptr));
    if (event->mKind == ZEUIMsg::Selected && location)
        run(OnLocationClick(event->mKind, event->mpWidget, nullptr));
    if (event->mKind == ZEUIMsg::Focused && location)
        run(OnLocationSetFocus(event->mKind, event->mpWidget, nullptr));
    if (event->mKind == ZEUIMsg::Idle && location)
        run(OnLocationKillFocus(event->mKind, event->mpWidget, nullptr));
    // An idle timer holds kNoTimer, so that value is ruled out before the numbers are compared.
    if (event->mKind == ZEUIMsg::Timer && mAnnouncementTimer != kNoTimer &&
        event->mulTimer == mAnnouncementTimer)
        run(OnAnnouncementTimer(event->mKind, nullptr, nullptr));
    if (event->mKind == ZEUIMsg::Timer && mDebriefingTimer != kNoTimer && event->mulTimer == mDebriefingTimer)
        run(OnDebriefingTimer(event->mKind, nullptr, nullptr));
    return matched && result != 0;
}

// Moves the short description along with the mouse on each refresh while it is displayed.
void OWMenuCampaignMap::HandlePreRefresh()
{
    if (mpMenuScreen->IsWindowDisplayed(&mShortDescription))
        mShortDescription.TrackMousePosition();
}

int OWMenuCampaignMap::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 1;
}

int OWMenuCampaignMap::OnLocationSetFocus(ZEUIMsg, ZEWidget* widget, void*)
{
    Location* location = FindLocation(widget);
    if (location == nullptr || location->mpMission == nullptr)
        return 1;
    // The mission is set before the window shows, so it never opens with the previous text. If it
    // is already displayed, only its mission changes.
    mShortDescription.SetMission(location->mpMission);
    if (!mpMenuScreen->IsWindowDisplayed(&mShortDescription))
        mShortDescription.Show(false, false);
    return 1;
}

int OWMenuCampaignMap::OnLocationKillFocus(ZEUIMsg, ZEWidget*, void*)
{
    if (mpMenuScreen->IsWindowDisplayed(&mShortDescription)) {
        // The box is read while the window is still open; afterwards only that part of the screen
        // is redrawn, not the whole map.
        const ZEGeoBoundingBox2D box = mShortDescription.GetPosition();
        mShortDescription.Close();
        mpMenuScreen->Restore(box);
    }
    return 1;
}

// Opens the full description and acts on what the player chose there. The choice is read right
// after Show, so this relies on Show returning only once the description is finished. Start closes
// the map, exchange puts the pending missions on it, and other choices leave the missions as they
// are.
int OWMenuCampaignMap::OnLocationClick(ZEUIMsg, ZEWidget* widget, void*)
{
    Location* location = FindLocation(widget);
    if (location == nullptr || location->mpMission == nullptr)
        return 1;
    OWMenuMissionDescription description(this, mpMenuScreen, location->mpMission);
    if (mpMenuScreen->IsWindowDisplayed(&mShortDescription))
        mShortDescription.Close();
    // The input translator is switched off while the description is open, and its earlier flags,
    // whatever they were, are put back afterwards.
    const unsigned int translation = mpMenuScreen->GetGameInputTranslatorFlags();
    mpMenuScreen->EnableGameInputTranslator(0);
    description.Create();
    description.Show(true, true);
    mpMenuScreen->EnableGameInputTranslator(translation);

    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (description.GetUserChoice() == OWMenuMissionDescription::kStart) {
        Close();
    } else if (description.GetUserChoice() == OWMenuMissionDescription::kExchange && campaign != nullptr) {
        // This is a copy of the list, so the swap below cannot change it.
        const std::vector<OWMission*> pending = campaign->GetPendingMissions();
        AssignMissionsToLocations(pending);
        campaign->SwapPendingToAccessibleMissions();
    }
    // The description can lead to buying a blazon, which spends ransom, so the status line is
    // worked out again.
    UpdateWarCrime();
    DisplayPseudoMissionDebriefing();
    description.Dispose();
    mpMenuScreen->Restore();
    return 1;
}

int OWMenuCampaignMap::OnAnnouncementTimer(ZEUIMsg, ZEWidget*, void*)
{
    // The timer is deleted and its number cleared before the usual status line returns, so a later
    // announcement does not try to delete it a second time.
    mpMenuScreen->DeleteTimer(mAnnouncementTimer);
    mAnnouncementTimer = kNoTimer;
    UpdateWarCrime();
    return 0;
}

// The timer is still set at this point, which is how DisplayPseudoMissionDebriefing knows that the
// delay is over.
int OWMenuCampaignMap::OnDebriefingTimer(ZEUIMsg, ZEWidget*, void*)
{
    DisplayPseudoMissionDebriefing();
    return 0;
}

// Puts the map into its empty state: buttons disabled, markers, flags and arrows hidden, missions
// forgotten. UpdateLocations relies on this to drop missions that are no longer accessible.
void OWMenuCampaignMap::InitLocationsAndAttackArrows()
{
    for (Location& location : mLocations) {
        location.mButton.SetEnable(false);
        ExcludeWidget(&location.mFlag);
        ExcludeWidget(&location.mBlazon);
        location.mBlazon.mbEnabled = false;
        location.mpMission = nullptr;
    }
    for (auto& arrow : mAttackArrows)
        ExcludeWidget(&arrow);
}

// Only the places of the given missions change; other locations keep what they had. If two
// missions share a place, the later one in the list wins.
void OWMenuCampaignMap::AssignMissionsToLocations(const std::vector<OWMission*>& missions)
{
    for (OWMission* mission : missions) {
        // A mission without a place on the map is not shown on it.
        const uint32_t place = LocationOf(mission);
        if (place == kNoLocation)
            continue;
        Location& location = mLocations[place];
        location.mButton.SetEnable(true);
        // True in the last turn before the mission reaches its maximal age: with a maxAge of 3 the
        // button blinks at age 2, not at 1. The sum is made in 32 bits, so age 65535 gives 65536
        // and not 0.
        const bool lastTurn = uint32_t{mission->muwAge} + 1 == uint32_t{mission->mpProfile->maxAge};
        location.mButton.SetBlinking(lastTurn, kBlinkPeriodMs);
        if (mission->ProduceBlazons()) {
            IncludeWidget(&location.mBlazon);
            location.mBlazon.mbEnabled = true;
        } else {
            ExcludeWidget(&location.mBlazon);
            location.mBlazon.mbEnabled = false;
        }
        location.mpMission = mission;
    }
}

// Shows at most one arrow, the one whose index equals the state, and only if the town it points at
// holds an attack or pseudo mission. State 3, for example, leads to location 6. A state of -1
// returns early and leaves the arrows as they were.
void OWMenuCampaignMap::AssignARESToAttackArrows(int8_t ares)
{
    if (ares == -1)
        return;
    for (size_t i = 0; i < kArrowCount; ++i) {
        if (static_cast<int>(i) != ares) {
            ExcludeWidget(&mAttackArrows[i]);
            continue;
        }
        const OWMission* mission = mLocations[ConvertARESStateToLocation(static_cast<uint32_t>(i))].mpMission;
        if (mission != nullptr && (mission->mpProfile->type == OWmissionType::Attack ||
                                   mission->mpProfile->type == OWmissionType::Pseudo))
            IncludeWidget(&mAttackArrows[i]);
    }
}

void OWMenuCampaignMap::AssignARESToFlags(int8_t ares)
{
    const auto state = static_cast<uint8_t>(ares);
    // One more town is flagged at every odd state: state 1 shows one flag, 2 still one, 3 two and
    // 9 all five. A state of -1 becomes 255 and shows none.
    const size_t shown = state <= 9 ? (state + 1) / 2 : 0;
    for (size_t i = 0; i < std::size(kFlagOrder); ++i) {
        ZEWidget* flag = &mLocations[kFlagOrder[i]].mFlag;
        if (i < shown)
            IncludeWidget(flag);
        else
            ExcludeWidget(flag);
    }
}

// States 1 to 8 index the table from zero, so state 4 reads entry 3 and gives location 4. States 0
// and 9 and above have no town under attack.
uint32_t OWMenuCampaignMap::ConvertARESStateToLocation(uint32_t ares)
{
    static constexpr uint32_t kLocations[] = {5, 6, 6, 4, 4, 9, 9, 7};
    return ares >= 1 && ares <= 8 ? kLocations[ares - 1] : kNoLocation;
}

// Only the button identifies a location; a marker or flag passed in gives null, as does a widget
// from elsewhere.
OWMenuCampaignMap::Location* OWMenuCampaignMap::FindLocation(const ZEWidget* widget)
{
    for (Location& location : mLocations)
        if (&location.mButton == widget)
            return &location;
    return nullptr;
}

bool OWMenuCampaignMap::IsMissionForLocation(const OWMission* mission)
{
    return mission != nullptr && mission->mpProfile != nullptr &&
           static_cast<int32_t>(mission->mpProfile->location) == mSearchedLocation;
}

bool OWMenuCampaignMap::IsShown(ZEWidget& widget)
{
    return !IsExcluded(&widget);
}

// Repeats the filling done by Create on the widgets already in the window, in the same order and
// for the same reason, then redraws. It does not add or remove the OK button.
void OWMenuCampaignMap::UpdateLocations()
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    InitLocationsAndAttackArrows();
    if (campaign != nullptr) {
        AssignMissionsToLocations(campaign->GetAccessibleMissions());
        AssignARESToAttackArrows(campaign->GetARES());
        AssignARESToFlags(campaign->GetARES());
    }
    mpMenuScreen->Restore();
}

void OWMenuCampaignMap::UpdateWarCrime()
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr)
        return;
    const auto crimes = static_cast<uint32_t>(campaign->GetValue(OWCampaignValue::EnemiesLeftAlive));
    const auto spared = static_cast<uint32_t>(campaign->GetValue(OWCampaignValue::EnemiesDead));
    const int32_t ransom = campaign->GetValue(OWCampaignValue::Ransom);
    const int32_t score = campaign->GetValue(OWCampaignValue::Score);
    // A whole percentage, rounded down: 1 and 3 give 100 / 4 = 25, while 2 and 1 give 200 / 3 =
    // 66. The zero case is taken out first because it would divide by zero.
    const uint32_t ratio = crimes + spared == 0 ? 0 : crimes * 100u / (crimes + spared);

    std::wstring money = OWFormatWithNumber(Toolbox::GetMenuText(OWCampaignMenuText::kRansom), ransom);
    if (money.size() > kStatusLength)
        money.resize(kStatusLength);
    std::wstring line = money + L" -  " + Toolbox::GetMenuText(OWCampaignMenuText::kScore) + L" : " +
                        std::to_wstring(score) + L"  -  " +
                        Toolbox::GetMenuText(OWCampaignMenuText::kWarCrimes) + L" : " +
                        std::to_wstring(ratio) + L"%";
    // The whole line is cut again after joining, so a very long money text pushes the score and
    // the percentage off the end.
    if (line.size() > kStatusLength)
        line.resize(kStatusLength);
    mStatusLabel.SetText(line);
}

// Shows a text in place of the money and score for kAnnouncementMs. A running timer is replaced,
// so a second announcement gets its full time and is not ended early by the first one's timer.
void OWMenuCampaignMap::SetAnnouncement(const std::wstring& text)
{
    mStatusLabel.SetText(text);
    if (mAnnouncementTimer != kNoTimer)
        mpMenuScreen->DeleteTimer(mAnnouncementTimer);
    mAnnouncementTimer = mpMenuScreen->CreateTimer(kAnnouncementMs);
}

// Works in two calls. The first finds no timer, blocks input and starts the delay; the next,
// normally from OnDebriefingTimer, finds the timer set and shows the debriefing. Nothing happens
// while no pseudo mission result is waiting.
void OWMenuCampaignMap::DisplayPseudoMissionDebriefing()
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr || campaign->GetLastPseudoMissionStatus() == 0)
        return;
    if (mDebriefingTimer == kNoTimer) {
        // The map takes no input until the debriefing shows.
        mbInputActive = false;
        mDebriefingTimer = mpMenuScreen->CreateTimer(kDebriefingDelayMs);
        return;
    }
    // Input comes back and the timer is cleared before the debriefing opens, so the map is in its
    // normal state when control returns to it.
    mbInputActive = true;
    mpMenuScreen->DeleteTimer(mDebriefingTimer);
    mDebriefingTimer = kNoTimer;
    // A status of 1 means won; other values that get this far count as lost.
    const bool won = campaign->GetLastPseudoMissionStatus() == 1;

    OWMenuDebriefing::DisplaySingle(mpMenuScreen, OWMenuDebriefing::GetLastPseudoMissionText(won), won,
                                    false);
    mpMenuScreen->Restore();
    // The status is reset only after the debriefing has used it. Without the reset, the next call
    // would start the delay again and show the same debriefing.
    campaign->ResetLastPseudoMissionStatus();
    // State 0 is tested only here, after the player has seen the debriefing, and leaves the menu.
    if (campaign->GetARES() == 0)
        mpMenuScreen->EmergencyExit();
}
