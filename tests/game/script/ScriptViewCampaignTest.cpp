// The camera, the screen and the interface as the level script moves and switches them, and the
// campaign as the script reads and changes it.
#include "CampaignFixture.h"
#include "ScriptYard.h"

#include "game/campaign/OWMission.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementBonus.h"
#include "game/loop/OWMessenger.h"
#include "game/script/OWScriptOperations.h"
#include "support/TestScreen.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <vector>

using Ops = OWScriptOperations;

namespace {

// Counts the outline toggles sent through the messenger while the object lives. The constructor
// subscribes it and the destructor takes it off again, so a test needs just a local variable and
// leaves no listener behind.
class Outlines : public OWReceiverInterface
{
public:
    Outlines() { OWMessenger::GetInstance()->Subscribe(this); }
    ~Outlines() override { OWMessenger::GetInstance()->Unsubscribe(this); }
    // A copy would not run the subscribing constructor, yet its destructor would still unsubscribe
    // it, so copying is ruled out.
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;

    void ReceiveMessage(const OWMessage& message) override
    {
        if (const OWMessageSimple* simple = message.AsSimple())
            if (simple->GetSubType() == OWsubTypeSimpleMessage::MSG_TOGGLE_OUTLINES)
                ++mnToggles;
    }
    int mnToggles = 0;
};

// Samples every fifth pixel of every seventh row, so that two pictures can be compared as vectors.
// A 640 by 480 viewport gives 128 columns in 69 rows, 8832 values.
std::vector<uint16_t> ScreenPixels()
{
    ZEDrawManager& screen = TestScreen();
    ZEDrawViewport view;
    // A failure is only noted here: the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(screen.GetSurfaceViewport(ZEDrawManager::kScreen, view, 0));
    std::vector<uint16_t> pixels;
    for (uint16_t y = 0; y < view.muwHeight; y += 7)
        for (uint16_t x = 0; x < view.muwWidth; x += 5)
            pixels.push_back(view.GetPixel(x, y));
    screen.ReleaseSurfaceViewport(ZEDrawManager::kScreen);
    return pixels;
}

}   // namespace

// The origin is the point less half the visible size, held to the map and made even. In the
// middle, (1000, 700) less (320, 240) gives (680, 460). At the far corner x stops at 2000 - 640 =
// 1360, while y may go to 1100, which is 80 beyond 1500 - 480. At zoom 0.5 the view spans 1280 by
// 960, so 1001 - 640 = 361 becomes 360 and 1001 - 480 = 521 becomes 520.
TEST_F(ScriptYard, TheCameraIsCentredOnTheMapAndASmallMapIsShownFromItsCorner)
{
    mpEngine->mViewSize = ZEGeoVector2D(640, 480);
    const struct
    {
        const char* what{};
        float mapWidth{}, mapHeight{}, zoom{};
        ZEGeoPoint2D point, origin;
        float zoomAfter{};
    } cases[] = {
        {"middle", 2000, 1500, 1.0f, {1000, 700}, {680, 460}, 1.0f},
        {"far corner", 2000, 1500, 1.0f, {2000, 1500}, {1360, 1100}, 1.0f},
        {"half zoom keeps it even", 3000, 2000, 0.5f, {1001, 1001}, {360, 520}, 0.5f},
        {"a map narrower than the view", 400, 1500, 1.0f, {200, 700}, {0, 0}, 1.0f},
        {"narrower, seen from its right half", 600, 1500, 1.0f, {580, 700}, {0, 0}, 1.0f},
        {"narrower at zoom 2 goes back to 1", 300, 1500, 2.0f, {150, 1000}, {0, 0}, 1.0f},
    };
    // On a map narrower than the view both coordinates go to 0, even a y that alone would be 700 -
    // 240 = 460. At zoom 2 the view spans only 320, still more than a map of 300, and there the
    // zoom falls back to 1 as well.
    for (const auto& c : cases) {
        mpEngine->mMapSize = ZEGeoVector2D(c.mapWidth, c.mapHeight);
        mpEngine->mfZoom = c.zoom;
        // The factor was set by hand, so the level index has to follow before the operation runs;
        // the last check compares the two.
        mpEngine->SyncZoomLevelToFactor();
        EXPECT_EQ(Ops::CheckLocationIsValidForCamera(c.point), c.origin) << c.what;
        EXPECT_EQ(mpEngine->mfZoom, c.zoomAfter) << c.what;
        EXPECT_EQ(mpEngine->mafZoomLevels[mpEngine->muwZoomLevel], c.zoomAfter) << c.what;
    }
}

TEST_F(ScriptYard, TheCameraGoesOnlyToPoints)
{
    mpEngine->mViewSize = ZEGeoVector2D(640, 480);
    mpEngine->mMapSize = ZEGeoVector2D(2000, 1500);
    // A jump would change this origin and clear the flag below, so a refused call that still did
    // part of its work would show.
    mpEngine->mViewOrigin = ZEGeoPoint2D(5, 5);
    mpEngine->mbBackgroundUnchanged = true;
    for (OWscriptHandle other : {OWscriptHandle{0}, ZoneOver(900, 600, 1100, 800)}) {
        EXPECT_FALSE(Ops::JumpCameraTo(other));
        EXPECT_FALSE(Ops::ScrollCameraTo(other));
    }
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(5, 5));
    EXPECT_TRUE(mpEngine->mbBackgroundUnchanged);
    const OWscriptHandle point = PointAt({1000, 700});
    EXPECT_TRUE(Ops::JumpCameraTo(point));
    EXPECT_EQ(mpEngine->mViewOrigin, ZEGeoPoint2D(680, 460));
    EXPECT_FALSE(mpEngine->mbBackgroundUnchanged) << "the next frame builds the background again";
    EXPECT_TRUE(Ops::ScrollCameraSlowlyTo(point, 0.5f));
    // The start holds the middle of the view, the target a top left corner: with the view at (680,
    // 460), half of 640 by 480 added gives (1000, 700).
    EXPECT_EQ(mpEngine->mCameraStart, ZEGeoPoint2D(1000, 700));
    EXPECT_EQ(mpEngine->mCameraTarget, ZEGeoPoint2D(680, 460));
    EXPECT_EQ(mpEngine->mfCameraSpeed, 0.5f);
    EXPECT_TRUE(Ops::ScrollCameraTo(point));
    EXPECT_EQ(mpEngine->mfCameraSpeed, 2.0f);

    mpEngine->mfTargetZoom = 1.0f;
    EXPECT_FALSE(Ops::SetZoomLevel(1.5f));
    EXPECT_EQ(mpEngine->mfTargetZoom, 1.0f);
    EXPECT_TRUE(Ops::SetZoomLevel(0.5f));
    EXPECT_EQ(mpEngine->mfTargetZoom, 0.5f);
}

// The picture is sampled once and each fade is compared with that sample, so a pixel lost in one
// fade also shows after the later ones. Step counts of 0 and -2 must leave the picture whole too.
TEST_F(ScriptYard, AFadeEndsOnThePictureItBeganWith)
{
    ZEDrawManager& screen = TestScreen();
    const uint16_t colours[] = {screen.CreateColor(255, 255, 255), screen.CreateColor(10, 200, 90),
                                screen.CreateColor(255, 0, 0), screen.CreateColor(0, 3, 255)};
    for (int band = 0; band < 4; ++band) {
        const ZEGeoBoundingBox2D box(band * 160.0f, 0.0f, band * 160.0f + 160.0f, 480.0f);
        screen.Fill(ZEDrawManager::kScreen, &box, colours[band], ZEBlitFlags());
    }
    const std::vector<uint16_t> before = ScreenPixels();
    for (int32_t steps : {1, 3, 0, -2}) {
        Ops::FadeToBlack(steps);
        EXPECT_EQ(ScreenPixels(), before) << steps;
    }
}

// The message says toggle, not on or off, so one sent without a change would turn a listener the
// wrong way round. Setting the present value must send nothing, and a real change exactly one.
TEST_F(ScriptYard, TheOutlinesAreToggledOnlyWhenTheyChange)
{
    Outlines heard;
    const bool shown = Ops::GetOutlineDisplay();
    Ops::SetOutlineDisplay(shown);
    EXPECT_EQ(heard.mnToggles, 0);
    Ops::SetOutlineDisplay(!shown);
    EXPECT_EQ(heard.mnToggles, 1);
    EXPECT_EQ(Ops::GetOutlineDisplay(), !shown);
    Ops::SetOutlineDisplay(shown);
    EXPECT_EQ(Ops::GetOutlineDisplay(), shown);
}

TEST_F(ScriptYard, TheCourseOfTheMission)
{
    Ops::ForceCheckVictory();
    EXPECT_TRUE(mpEngine->mbForceCheckVictory);
    Ops::ChooseVictoryDefeatText(3);
    EXPECT_EQ(mpEngine->muiVictoryDefeatText, 3u);
    Ops::FreezeAll(true);
    EXPECT_TRUE(mpEngine->mbFrozen);
    Ops::FreezeAll(false);
    EXPECT_FALSE(mpEngine->mbFrozen);
}

// Each query answers with a neutral value: -1 for the ransom, which keeps it apart from a ransom
// of 0, and 0 or false for the rest. The setters only have to return.
TEST_F(ScriptYard, WithoutACampaignTheCampaignAnswersNothing)
{
    ASSERT_EQ(OWCampaign::mpCampaign, nullptr);
    EXPECT_EQ(Ops::GetRansomMoney(), -1);
    Ops::SetRansomMoney(5);
    EXPECT_EQ(Ops::GetCustomCampaignValue(0), 0);
    EXPECT_FALSE(Ops::AreAllBlazonsWon());
    EXPECT_EQ(Ops::GetNumberOfBeamMes(), 0);
    EXPECT_EQ(Ops::GetNumberOfObligatoryPCsInMissionTeam(), 0);
    EXPECT_EQ(Ops::GetObligatoryPCFromMissionTeam(0), 0);
    // The hero is a real element with a script id, so the false comes from the absent campaign and
    // not from a bad handle.
    EXPECT_FALSE(Ops::IsPCObligatoryInMissionTeam(Known(Hero({100, 250}))));
    EXPECT_EQ(Ops::GetPCFromMissionTeam(0), 0);
    Ops::AddFarmerToGang(1, 2, 3);
    Ops::AddProductionPoint(0, PointAt({1, 1}));
}

// The script's values are numbered 0 to 19. The indices 20 and -1 lie one step outside: writing
// there does nothing, reading gives 0, and the values at both ends of the range stay as they were.
TEST_F(ScriptYard, TheScriptsCampaignValuesAndTheRansom)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    Ops::SetCustomCampaignValue(0, 11);
    Ops::SetCustomCampaignValue(19, 12);
    EXPECT_EQ(Ops::GetCustomCampaignValue(0), 11);
    EXPECT_EQ(Ops::GetCustomCampaignValue(19), 12);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::ScriptValue19), 12);
    for (int32_t index : {20, -1}) {
        Ops::SetCustomCampaignValue(index, 99);
        EXPECT_EQ(Ops::GetCustomCampaignValue(index), 0) << index;
    }
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::ScriptValue19), 12);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::ScriptValue0), 11);

    // Only the guard's purse counts: 100 + 30 = 130, while the hero and the point add nothing. The
    // guard is left with 0, so the money moves and cannot be taken twice.
    Ops::SetRansomMoney(100);
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    guard->mulMoney = 30;
    OWElementActorPC* hero = Hero({150, 250});
    Ops::ConfiscateMoney(Known(guard));
    Ops::ConfiscateMoney(Known(hero));
    Ops::ConfiscateMoney(PointAt({1, 1}));
    EXPECT_EQ(Ops::GetRansomMoney(), 130);
    EXPECT_EQ(guard->mulMoney, 0u);
}

TEST_F(ScriptYard, TheBlazonsAreWonOnlyForAMission)
{
    CampaignFixture fixture(StandardCharacters(), {Hub(), Hub()});
    OWCampaign& campaign = fixture.Campaign();
    // A campaign that names no mission owes no blazon: none are won, however few are required.
    ASSERT_EQ(campaign.GetCurrentMission(), nullptr);
    ASSERT_EQ(campaign.GetBlazonMission(), nullptr);
    EXPECT_FALSE(Ops::AreAllBlazonsWon());
    EXPECT_EQ(campaign.GetMaxNumberOfBlazons(), 0);

    // GetMissions gives a const list, while the mission is passed on here as one that may be
    // changed, hence the cast. The reference is to the campaign's own deque, so missions[1] is the
    // mission itself.
    auto& missions = const_cast<std::deque<OWMission>&>(campaign.GetMissions());
    campaign.ForceNextMission(&missions[1]);
    campaign.DetermineNextMission();
    const uint16_t required = missions[1].mpProfile->blazonsRequired;
    EXPECT_EQ(campaign.GetMaxNumberOfBlazons(), required);
    campaign.SetValue(OWCampaignValue::Blazons, required);
    EXPECT_TRUE(Ops::AreAllBlazonsWon());
}

// Follows the start slots through a change of mission: 5 in the hub with nothing chosen, the
// raid's own slotCount as soon as it is forced, and 0 after the next DetermineNextMission, when
// the hub has become the last mission played.
TEST_F(ScriptYard, TheHideoutsStartSlotsAndTheNextMissionsCharacters)
{
    MissionRow raid;
    raid.id = "RD";
    raid.level = "Ostmere";
    raid.viaHideout = true;
    CampaignFixture fixture(StandardCharacters(), {Hub(), raid});
    OWCampaign& campaign = fixture.Campaign();
    ASSERT_EQ(campaign.DetermineNextMission(), campaign.GetHub());
    EXPECT_EQ(Ops::GetNumberOfBeamMes(), 5);
    EXPECT_EQ(Ops::GetNextPlayedMission(), 0);
    EXPECT_EQ(Ops::GetNumberOfObligatoryPCsInMissionTeam(), 0);
    EXPECT_EQ(Ops::GetObligatoryPCFromMissionTeam(0), 0);

    OWMission* next = fixture.Mission("RD");
    campaign.ForceNextMission(next);
    EXPECT_EQ(Ops::GetNumberOfBeamMes(), next->mpProfile->slotCount);
    EXPECT_EQ(Ops::GetNextPlayedMission(), static_cast<int32_t>(CampaignFixture::IdOf("RD")));
    campaign.DetermineNextMission();
    EXPECT_EQ(Ops::GetNumberOfBeamMes(), 0);
    EXPECT_EQ(Ops::GetLastPlayedMission(), static_cast<int32_t>(CampaignFixture::IdOf("HB")));
}

// Cut to 16 bits, 65536 would become 0, the first hero's slot, and -1 would become 65535, so the
// key has to be judged at its full width. Key 1 belongs to neither hero, and the last refused row
// pairs the right key with a zone.
TEST_F(ScriptYard, AStartSlotsCharacterIsMovedOnlyByItsOwnKeyAndOnlyToAPoint)
{
    OWElementActorPC* first = Hero({100, 250});
    OWElementActorPC* rescued = Hero({150, 250});
    first->muwBeamMeIndex = 0;
    ASSERT_EQ(rescued->muwBeamMeIndex, OWElementActorPC::kNoBeamMe);
    const OWscriptHandle point = PointAt({200, 260});
    // Keys that only wrap onto a slot name none, and a zone is no place to stand.
    const struct
    {
        int32_t key;
        OWscriptHandle where;
    } refused[] = {{-1, point}, {65535 + 1, point}, {1, point}, {0, ZoneOver(0, 0, 10, 10)}};
    for (const auto& c : refused) {
        Ops::MoveBeamMe(c.key, c.where);
        EXPECT_EQ(first->mSprite.mpointMapPosition, ZEGeoPoint2D(100, 250)) << c.key;
        EXPECT_EQ(rescued->mSprite.mpointMapPosition, ZEGeoPoint2D(150, 250)) << c.key;
    }
    Ops::MoveBeamMe(0, point);
    EXPECT_EQ(first->mSprite.mpointMapPosition, ZEGeoPoint2D(200, 260));
    EXPECT_EQ(first->mSprite.mpSector, Yard());
    EXPECT_EQ(rescued->mSprite.mpointMapPosition, ZEGeoPoint2D(150, 250));
}

// The capacities 35 and 45 differ so that a swap would show. The size is taken beforehand because
// the gang may have members already; the newcomer is the last one.
TEST_F(ScriptYard, AFarmerJoinsTheGangWithTheCapacitiesGiven)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    const size_t before = campaign.GetGang().size();
    Ops::AddFarmerToGang(1, 35, 45);
    ASSERT_EQ(campaign.GetGang().size(), before + 1);
    const OWPCDescription* farmer = campaign.GetGang().back();
    EXPECT_EQ(farmer->mStatus.GetCapacity(OWSkillName::Fighting), 35u);
    EXPECT_EQ(farmer->mStatus.GetCapacity(OWSkillName::Shooting), 45u);

    // Production sectors are numbered 0 to 12.
    const OWscriptHandle point = PointAt({1, 1});
    const OWscriptHandle zone = ZoneOver(0, 0, 10, 10);
    // 13 is the first number past the end, -1 the one before the start, and 0x7FFFFFFF the largest
    // signed 32-bit value. The zone must still have no production after all three.
    for (int32_t sector : {13, -1, 0x7FFFFFFF}) {
        Ops::AddProductionPoint(sector, point);
        Ops::RegisterAsProductionSector(sector, zone, 1);
    }
    EXPECT_EQ(ZoneOf(zone).mulProductionType, OWSectorScript::kNoProduction);
}

// The blazon is worth its quantity, 2. Losing it before it is won must leave the count at 0 and
// not -2, and winning it twice adds 2 once, since the second call finds it won already.
TEST_F(ScriptYard, ABlazonIsWonOnceAndLostOnlyWhenWon)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    OWElementBonus blazon(OWobjectType::BonusBlazon, false, 2);
    OWElementBonus amulet(OWobjectType::BonusAmulet, false, 5);
    const OWscriptHandle handle = Unknown(&blazon);
    EXPECT_FALSE(Ops::IsBlazonWon(handle));
    Ops::LoseBlazon(handle);
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);
    Ops::WinBlazon(handle);
    Ops::WinBlazon(handle);
    EXPECT_TRUE(Ops::IsBlazonWon(handle));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 2);
    // A soldier holds no worth and a point is no element: neither is won.
    for (OWscriptHandle other : {Known(Soldier(mGuard, {100, 250})), PointAt({1, 1})}) {
        Ops::WinBlazon(other);
        EXPECT_FALSE(Ops::IsBlazonWon(other));
    }
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 2);
    Ops::LoseBlazon(handle);
    EXPECT_FALSE(Ops::IsBlazonWon(handle));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);
    // The bonus is a local object, so the handle table has to let go of it before the test ends.
    OWScriptHandles::Forget(&blazon);
}

TEST_F(ScriptYard, TheBlazonOperationsTakeTheObjectTheScriptNamesAsItStands)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    // Any object is worth its quantity; whether it is won is its active flag.
    OWElementBonus amulet(OWobjectType::BonusAmulet, false, 5);
    const OWscriptHandle handle = Unknown(&amulet);
    EXPECT_FALSE(Ops::IsBlazonWon(handle));
    Ops::WinBlazon(handle);
    EXPECT_FALSE(amulet.IsActive());
    EXPECT_TRUE(Ops::IsBlazonWon(handle));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 5);
    Ops::LoseBlazon(handle);
    EXPECT_TRUE(amulet.IsActive());
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);

    // The question reads the active flag of whatever element it is given.
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle soldier = Known(guard);
    EXPECT_FALSE(Ops::IsBlazonWon(soldier));
    // Deactivated by hand, the guard reads as won though nothing was counted. LoseBlazon then
    // finds no worth in him, so both the flag and the count stay.
    guard->SetActive(false);
    EXPECT_TRUE(Ops::IsBlazonWon(soldier));
    Ops::LoseBlazon(soldier);
    EXPECT_FALSE(guard->IsActive()) << "a soldier holds no worth to give back";
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);
    OWScriptHandles::Forget(&amulet);
}
