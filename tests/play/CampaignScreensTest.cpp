// The campaign map and its mission windows taken apart over the hideout: what each shows for the
// campaign's missions and ARES state, where the short description goes, and what the purchase refuses.
// The windows are built and read without their modal loops.
#include "play/Scenario.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuBuyBlazons.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuMissionDescription.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWMissionProfile.h"
#include "resdescr/CResDescrManager.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Gives the first mission of that type in the campaign's own order, or null when there is none.
// The const is cast away because the list is walked as const, while the tests change a mission's
// age.
OWMission* MissionOfType(OWmissionType type)
{
    for (const OWMission& mission : OWCampaign::mpCampaign->GetMissions())
        if (mission.mpProfile->type == type)
            return const_cast<OWMission*>(&mission);
    return nullptr;
}

// Runs the hideout, then builds a menu screen and a campaign map by hand, so each test calls the
// map's steps itself and reads the result. The campaign is global and nothing here saves it, so a
// test that changes a value or a mission in it puts the old one back.
class CampaignScreens : public Scenario
{
protected:
    void SetUp() override
    {
        {
            // The Return has to be lined up before Play, since the hideout's script opens the
            // gang's report and waits for the player. The block ends this input before any window
            // is built.
            MenuInput report(Input());
            report.Tap(SDLK_RETURN).Play();
            ASSERT_EQ(Play("Hideout"), 0);
        }
        mpPseudo = MissionOfType(OWmissionType::Pseudo);
        mpAttack = MissionOfType(OWmissionType::Attack);
        mpTactical = MissionOfType(OWmissionType::Tactical);
        mpRescue = MissionOfType(OWmissionType::Rescue);
        // The tests use these four without checking them again. A fatal failure in SetUp keeps the
        // test body from running.
        ASSERT_TRUE(mpPseudo && mpAttack && mpTactical && mpRescue);
        mpScreen = std::make_unique<OWMenuScreen>(0, OWFrontMenuPicture::kMainBackdrop, 0, nullptr);
        // The map gets a bare pointer to the screen, so the screen is made first and, in TearDown,
        // released last.
        mpMap = std::make_unique<OWMenuCampaignMap>(nullptr, mpScreen.get());
        ASSERT_TRUE(mpMap->Create());
    }
    void TearDown() override
    {
        // Both windows go before the base class takes down the scenario they were built over.
        // After a SetUp that failed early the pointers are still null, and reset does nothing.
        mpMap.reset();
        mpScreen.reset();
        Scenario::TearDown();
    }

    OWMission* mpPseudo = nullptr;   // at Caldwick, 5
    OWMission* mpAttack = nullptr;   // at Greymarch, 7
    OWMission* mpTactical = nullptr;
    OWMission* mpRescue = nullptr;
    std::unique_ptr<OWMenuScreen> mpScreen;
    std::unique_ptr<OWMenuCampaignMap> mpMap;
};

}   // namespace

TEST_F(CampaignScreens, TheAresStateShowsFlagsAndAnArrowOnlyTowardsAnAttack)
{
    OWMenuCampaignMap& map = *mpMap;
    map.InitLocationsAndAttackArrows();
    map.AssignMissionsToLocations({mpPseudo});
    struct Case
    {
        int8_t ares;
        std::vector<size_t> flags;   // the locations flagged
        int arrow;                   // the arrow shown, -1 for none
    };
    // Flags add up as the state rises: 5 from state 1, then 6, 4 and 9, and 7 at state 9. States
    // below 1 and state 10 show none. Only state 1 has an arrow here; state 2 keeps the flag at 5
    // and loses the arrow.
    const Case cases[] = {
        {-1, {}, -1},    {0, {}, -1},        {1, {5}, 1},           {2, {5}, -1},
        {4, {5, 6}, -1}, {6, {5, 6, 4}, -1}, {8, {5, 6, 4, 9}, -1}, {9, {5, 6, 4, 9, 7}, -1},
        {10, {}, -1}};
    for (const Case& c : cases) {
        // Each row sets the places up afresh, because the rows share one map: the row for 10
        // expects no flag straight after the row for 9 expected all five.
        map.InitLocationsAndAttackArrows();
        map.AssignMissionsToLocations({mpPseudo});
        map.AssignARESToAttackArrows(c.ares);
        map.AssignARESToFlags(c.ares);
        for (size_t location : {4u, 5u, 6u, 7u, 9u}) {
            const bool flagged = std::find(c.flags.begin(), c.flags.end(), location) != c.flags.end();
            EXPECT_EQ(map.IsShown(map.GetLocation(location).mFlag), flagged)
                << int(c.ares) << " " << location;
        }
        // An expected arrow of -1 equals no index from 0 to 9, so such a row requires all ten to
        // be hidden.
        for (int arrow = 0; arrow < 10; ++arrow)
            EXPECT_EQ(map.IsShown(map.GetArrow(arrow)), arrow == c.arrow)
                << int(c.ares) << " arrow " << arrow;
    }
    // The conversion names the town whose flag comes next, not one already flagged: state 8 gives
    // 7, which the table above flags only at 9. At 9 no town is left and the answer is 0.
    EXPECT_EQ(OWMenuCampaignMap::ConvertARESStateToLocation(3), 6u);
    EXPECT_EQ(OWMenuCampaignMap::ConvertARESStateToLocation(8), 7u);
    EXPECT_EQ(OWMenuCampaignMap::ConvertARESStateToLocation(9), 0u);
}

TEST_F(CampaignScreens, MissionsTakeTheirPlacesWithMarkersAndBlinkOnTheirLastTurn)
{
    OWMenuCampaignMap& map = *mpMap;
    // A mission of no place (as an unknown keyword gives), or of the hideout, finds none.
    OWMissionProfile nowhere = *mpTactical->mpProfile;
    // Only the copies get a new place, so the campaign's own tactical profile stays as it is. The
    // missions are built on pointers to these copies, which therefore have to be declared before
    // them.
    nowhere.location = OWmissionLocation::None;
    OWMissionProfile hideout = *mpTactical->mpProfile;
    hideout.location = OWmissionLocation::Brackfell;
    OWMission lost(&nowhere);
    OWMission home(&hideout);
    map.InitLocationsAndAttackArrows();
    map.AssignMissionsToLocations({&lost, &home, mpTactical, mpPseudo});
    for (size_t i = 0; i < OWMenuCampaignMap::kLocationCount; ++i) {
        EXPECT_NE(map.GetLocation(i).mpMission, &lost);
        EXPECT_NE(map.GetLocation(i).mpMission, &home);
    }
    // The location's enum value serves directly as the index of its place on the map.
    const auto tacticalPlace = static_cast<size_t>(mpTactical->mpProfile->location);
    OWMenuCampaignMap::Location& tactical = map.GetLocation(tacticalPlace);
    EXPECT_EQ(tactical.mpMission, mpTactical);
    EXPECT_TRUE(map.IsShown(tactical.mBlazon)) << "a tactical mission earns blazons";
    EXPECT_TRUE(tactical.mButton.mbEnabled);
    OWMenuCampaignMap::Location& pseudo = map.GetLocation(5);
    EXPECT_FALSE(map.IsShown(pseudo.mBlazon)) << "a pseudo mission only asks for them";
    EXPECT_FALSE(map.GetLocation(9).mButton.mbEnabled) << "an empty place takes no clicks";

    const uint16_t age = mpPseudo->muwAge;
    // One turn short of maxAge is the last turn: with a maxAge of 3 that is age 2. The blinking is
    // checked only after the missions are assigned again, as that is the step that looks at the
    // age.
    mpPseudo->muwAge = static_cast<uint16_t>(mpPseudo->mpProfile->maxAge - 1);
    map.AssignMissionsToLocations({mpPseudo});
    EXPECT_TRUE(pseudo.mButton.IsBlinking());
    EXPECT_EQ(pseudo.mButton.GetBlinkPeriod(), 1000u);
    mpPseudo->muwAge = 0;
    map.AssignMissionsToLocations({mpPseudo});
    EXPECT_FALSE(pseudo.mButton.IsBlinking());
    mpPseudo->muwAge = age;
}

TEST_F(CampaignScreens, TheStatusLineGivesTheWarCrimeRatio)
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    const int32_t alive = campaign.GetValue(OWCampaignValue::EnemiesLeftAlive);
    const int32_t dead = campaign.GetValue(OWCampaignValue::EnemiesDead);
    // The ratio is the share of enemies left alive among all enemies met: 1 alive and 2 dead give
    // 1/3, shown as 33%, and 3 alive and 9 dead give 3/12, or 25%. With no enemies at all the line
    // must say 0% rather than divide by zero. The leading space in each ending keeps " 0%" from
    // matching a line that ends in 10%.
    const struct
    {
        int32_t alive, dead;
        const wchar_t* ending;
    } cases[] = {{0, 0, L" 0%"}, {1, 2, L" 33%"}, {3, 9, L" 25%"}};
    for (const auto& c : cases) {
        campaign.SetValue(OWCampaignValue::EnemiesLeftAlive, c.alive);
        campaign.SetValue(OWCampaignValue::EnemiesDead, c.dead);
        mpMap->UpdateWarCrime();
        const std::wstring& line = mpMap->GetStatusLine();
        const std::wstring ending = c.ending;
        // A line shorter than the ending would make the unsigned subtraction below wrap round and
        // substr throw.
        ASSERT_GE(line.size(), ending.size());
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending);
    }
    campaign.SetValue(OWCampaignValue::EnemiesLeftAlive, alive);
    campaign.SetValue(OWCampaignValue::EnemiesDead, dead);
}

TEST_F(CampaignScreens, TheShortDescriptionCountsTurnsAndStaysOnTheScreen)
{
    OWMenuShortMissionDescription& box = mpMap->GetShortDescription();
    OWMissionProfile profile = *mpPseudo->mpProfile;
    profile.maxAge = 3;
    OWMission mission(&profile);
    // With maxAge at 3, age 0 leaves three turns and shows picture 2, and age 2 leaves one turn
    // and shows picture 0. The picture is thus the turns left less one, except that no turns left,
    // at age 3, has picture 4 of its own.
    const struct
    {
        uint16_t age;
        uint32_t picture;
    } turns[] = {{0, 2}, {2, 0}, {3, 4}};
    for (const auto& t : turns) {
        mission.muwAge = t.age;
        box.SetMission(mpTactical);   // another mission first, so that the next one is new
        box.SetMission(&mission);
        EXPECT_EQ(box.GetTurnsLeftPicture(), t.picture) << t.age;
    }
    EXPECT_NE(box.GetBlazonSet(), nullptr) << "a pseudo mission shows the blazons it asks for";
    // This also takes the box off the local mission, which is gone by the time TearDown releases
    // the map.
    box.SetMission(mpTactical);
    EXPECT_EQ(box.GetBlazonSet(), nullptr);
    EXPECT_FALSE(box.GetText().empty());

    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    const float width = screen.GetScreenWidth();
    const float height = screen.GetScreenHeight();
    const ZEGeoPoint2D kept = ZEThreadedInput::mpointPosition;
    // The position is set directly, with no mouse event, and TrackMousePosition places the box
    // from it. With room to spare the box's corner stands 25 pixels right of and below the
    // pointer: 100 becomes 125.
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(100, 100);
    box.TrackMousePosition();
    EXPECT_EQ(box.GetPosition().GetMin().x, 125);
    EXPECT_EQ(box.GetPosition().GetMin().y, 125);
    // Here the same offset would start the box at width - 15 and height - 55, running off the
    // screen. It is pushed back until its far edges meet the screen's, which puts its left edge at
    // width - 220, the box being 220 wide.
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(width - 40, height - 80);
    box.TrackMousePosition();
    EXPECT_EQ(box.GetPosition().GetMax().x, width);
    EXPECT_EQ(box.GetPosition().GetMax().y, height);
    EXPECT_EQ(box.GetPosition().GetMin().x, width - 220);
    ZEThreadedInput::mpointPosition = kept;
}

TEST_F(CampaignScreens, APurchaseBeyondTheRansomIsRefusedBeforeThePopupShows)
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    const int32_t ransom = campaign.GetValue(OWCampaignValue::Ransom);
    OWMenuMissionDescription description(mpMap.get(), mpScreen.get(), mpPseudo);
    ASSERT_TRUE(description.Create());
    // Counted once the description is up, so that a refused popup can be shown to add no layer of
    // its own.
    const size_t layers = mpScreen->GetLayerCount();
    {
        campaign.SetValue(OWCampaignValue::Ransom, mpPseudo->muwBlazonPrice - 1);
        OWMenuBuyBlazons popup(&description, mpScreen.get());
        ASSERT_TRUE(popup.Create(mpPseudo, description.GetBlazonSet()));
        EXPECT_TRUE(popup.IsRefused());
        EXPECT_EQ(mpScreen->GetLayerCount(), layers) << "closing the refused popup closes nothing else";
    }
    {
        // A ransom of exactly the price is enough; one coin less, as above, is refused.
        campaign.SetValue(OWCampaignValue::Ransom, mpPseudo->muwBlazonPrice);
        OWMenuBuyBlazons popup(&description, mpScreen.get());
        ASSERT_TRUE(popup.Create(mpPseudo, description.GetBlazonSet()));
        EXPECT_FALSE(popup.IsRefused());
        EXPECT_NE(popup.GetText().find(std::to_wstring(mpPseudo->muwBlazonPrice)), std::wstring::npos);
    }
    campaign.SetValue(OWCampaignValue::Ransom, ransom);
}

TEST_F(CampaignScreens, TheDescriptionOffersWhatTheMissionAllows)
{
    {
        // A rescue: start and cancel, the text around the picture.
        OWMenuMissionDescription rescue(mpMap.get(), mpScreen.get(), mpRescue);
        ASSERT_TRUE(rescue.Create());
        EXPECT_TRUE(rescue.mStartButton.mbCreated);
        EXPECT_FALSE(rescue.mMoneyButton.mbCreated);
        EXPECT_GT(rescue.GetDescription().GetRenderer().GetInsetHeight(), 0.0f);
        // No modal loop has run, so no choice can have been made yet.
        EXPECT_EQ(rescue.GetUserChoice(), OWMenuMissionDescription::kNothing);
    }
    {
        // An attack: the three ways to blazons and start, in one row at 384.
        OWMenuMissionDescription attack(mpMap.get(), mpScreen.get(), mpAttack);
        ASSERT_TRUE(attack.Create());
        for (OWWidgetMenuButton* button :
             {&attack.mPeasantsButton, &attack.mMoneyButton, &attack.mMissionButton, &attack.mStartButton,
              &attack.mCancelButton}) {
            EXPECT_TRUE(button->mbCreated);
            // Measured from the window's own top, so the check holds for any screen size.
            EXPECT_EQ(button->GetBox().GetMin().y - attack.GetPosition().GetMin().y, 384);
        }
        EXPECT_LT(attack.mPeasantsButton.GetBox().GetMin().x, attack.mStartButton.GetBox().GetMin().x);
    }
    {
        // A pseudo mission that takes no peasants: no start, and neither peasants nor the other mission.
        auto* profile = const_cast<OWMissionProfile*>(mpPseudo->mpProfile);
        const uint16_t perBlazon = profile->peasantsPerBlazon;
        profile->peasantsPerBlazon = 0;
        OWMenuMissionDescription pseudo(mpMap.get(), mpScreen.get(), mpPseudo);
        ASSERT_TRUE(pseudo.Create());
        // The profile is shared with the campaign, so its value returns as soon as Create has
        // settled the buttons; the checks below read only the window.
        profile->peasantsPerBlazon = perBlazon;
        EXPECT_FALSE(pseudo.mStartButton.mbCreated);
        EXPECT_FALSE(pseudo.mPeasantsButton.mbEnabled);
        EXPECT_FALSE(pseudo.mMissionButton.mbEnabled);
    }
    {
        // A picture no higher than the text's top leaves no corner free.
        CResDescrManager::SResDescLevel* level = Engine().GetDynResources(mpRescue->mpProfile->id);
        ASSERT_NE(level, nullptr);
        const uint32_t picture = level->mission.ulPictureId;
        // The picture id is swapped only while the window is created. The same rescue with its own
        // picture has an inset above zero in the first block, so the zero below comes from the low
        // picture alone.
        level->mission.ulPictureId = 225;   // the map's flag, 24 pixels high
        OWMenuMissionDescription rescue(mpMap.get(), mpScreen.get(), mpRescue);
        ASSERT_TRUE(rescue.Create());
        level->mission.ulPictureId = picture;
        EXPECT_EQ(rescue.GetDescription().GetRenderer().GetInsetHeight(), 0.0f);
    }
}

TEST_F(CampaignScreens, WithoutMissionsTheMapOnlyCloses)
{
    // The hideout before the first mission is played offers nothing yet.
    ASSERT_TRUE(OWCampaign::mpCampaign->GetAccessibleMissions().empty());
    // Unlike the tests that win the rescue first, this one needs the campaign untouched. Scenarios
    // play on in one global campaign, so a test that settled a mission and left it so would break
    // the condition above.
    EXPECT_TRUE(mpMap->HasOKButton());
    for (size_t i = 0; i < OWMenuCampaignMap::kLocationCount; ++i)
        EXPECT_FALSE(mpMap->GetLocation(i).mButton.mbEnabled);
}
