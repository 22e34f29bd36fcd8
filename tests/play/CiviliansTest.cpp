// Townspeople in the real game: a townsman of the other camp who sees the hero runs to fetch a guard, or,
// with no guard to fetch, cries for help and flees; a beggar whom the hero pays tells of a hidden
// scroll, which then shows on the map; and the money that people carry is counted for the debriefing,
// whatever its sum.
#include "play/NPCScene.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMissionStat.h"
#include "game/elements/OWElementScroll.h"
#include "game/level/OWEngine.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Sub = OWsubstate;

// The townsman on the yard's north side, looking east along it, and the guard he would fetch, on his
// post far along the same side.
const ZEGeoPoint2D kTownsman{250, 150};
const ZEGeoPoint2D kGuard{850, 200};
// The beggar by the south-east corner, and the scroll hidden in that corner that he knows of.
const ZEGeoPoint2D kBeggar{700, 580};
const ZEGeoPoint2D kScroll{930, 620};

float Distance(const OWElement& a, const ZEGeoPoint2D& b)
{
    return (a.mSprite.mpointMapPosition - b).Norm();
}

}   // namespace

class Townsfolk : public NPCScene
{
protected:
    void SetUp() override { mKeptRansom = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom); }
    void TearDown() override
    {
        NPCScene::TearDown();
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Ransom, mKeptRansom);
    }

    // The town's mission: the townsman, the beggar with his one scroll, and the guard when there is one.
    void PlayTown(bool withGuard)
    {
        SDMissionFile mission = Mission();
        SDCivilian& townsman = mission.mCivilians.emplace_back();
        townsman.mPlace = At(static_cast<int16_t>(kTownsman.x), static_cast<int16_t>(kTownsman.y), kRight);
        townsman.mulProfile = kTownsmanRow;
        SDCivilian& beggar = mission.mCivilians.emplace_back();
        beggar.mPlace = At(static_cast<int16_t>(kBeggar.x), static_cast<int16_t>(kBeggar.y), kLeft);
        beggar.mulProfile = kBeggarRow;
        beggar.mbBeggar = true;
        beggar.mScrollGroups = {{0}};
        mission.mScrolls.push_back({At(static_cast<int16_t>(kScroll.x), static_cast<int16_t>(kScroll.y), kUp),
                                    true, false, false, ""});
        if (withGuard)
            AddGuard(mission, static_cast<int16_t>(kGuard.x), static_cast<int16_t>(kGuard.y), kUp);
        const std::string name = withGuard ? "NPCTownGuarded" : "NPCTown";
        WriteMission(mission, name);
        ASSERT_EQ(Play(name), 0);
        mpHero = Engine().marrayPCs.Size() != 0 ? Engine().marrayPCs.Get(0) : nullptr;
        ASSERT_NE(mpHero, nullptr);
        mpTownsman = CivilianNear(kTownsman);
        mpBeggar = CivilianNear(kBeggar);
        ASSERT_TRUE(mpTownsman != nullptr && mpBeggar != nullptr);
        Input().MoveTo(ZEGeoPoint2D(200, 200));
        Run(200ms);
    }

    OWArtificialBonhomie& Mind(OWElementActorCivilian* civilian) { return civilian->GetBonhomie(); }

    int32_t mKeptRansom = 0;
    OWElementActorPC* mpHero = nullptr;
    OWElementActorCivilian* mpTownsman = nullptr;
    OWElementActorCivilian* mpBeggar = nullptr;
};

TEST_F(Townsfolk, ATownsmanWhoSeesAStrangerRunsToFetchAGuard)
{
    PlayTown(true);
    OWElementActorSoldier* guard = SoldierNear(kGuard);
    ASSERT_NE(guard, nullptr);
    OWArtificialBonhomie& mind = Mind(mpTownsman);
    ASSERT_EQ(mind.mState, OWaIState::Default);

    Put(mpHero, {kTownsman.x + 120, kTownsman.y});
    ASSERT_TRUE(RunUntil([&] { return mind.mSubstate == Sub::WonderingCivilianEnemyReactiontime; }, 5s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(mind.mpEnemy, mpHero);
    // He stares a while, then runs off to the guard with what he saw.
    ASSERT_TRUE(RunUntil([&] { return mind.mSubstate == Sub::SeekingCivilianRunningToSoldier; }, 10s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(mind.mpCounterpart, guard);
    // The guard sees him come and waits for him; the townsman tells him, and the guard hears him out.
    const float start = Distance(*mpTownsman, kGuard);
    bool waited = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            waited = waited || guard->GetMalignity().mSubstate == Sub::SeekingWaitForAlertingCivilian;
            return mind.mSubstate == Sub::SeekingCivilianGiveAlertingReportToSoldierStart ||
                   mind.mSubstate == Sub::SeekingCivilianGiveAlertingReportToSoldierPoint;
        },
        30s))
        << "civilian in " << static_cast<int>(mind.mSubstate) << " at " << Distance(*mpTownsman, kGuard);
    EXPECT_TRUE(waited);
    EXPECT_LT(Distance(*mpTownsman, kGuard), start / 3) << "he came up to the guard to tell him";
    const OWArtificialMalignity& told = guard->GetMalignity();
    EXPECT_TRUE(RunUntil([&] { return told.mreport.mReportType == OWreportType::Enemy; }, 10s))
        << static_cast<int>(told.mSubstate);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Townsfolk, ATownsmanWithNoGuardToFetchCriesForHelpAndFlees)
{
    PlayTown(false);
    OWArtificialBonhomie& mind = Mind(mpTownsman);
    const ZEGeoPoint2D stranger{kTownsman.x + 120, kTownsman.y};
    Put(mpHero, stranger);
    ASSERT_TRUE(RunUntil([&] { return mind.mSubstate == Sub::FleeingPanic; }, 15s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(mind.mState, OWaIState::Fleeing);
    // No house of the town takes him in, so his runs go without minding where the stranger stands.
    EXPECT_FALSE(mind.mbPanicAwayFromSource);
    // He runs off from his place; where each run takes him is his panic's choice.
    float farthest = 0.0f;
    bool ran = false;
    RunUntil(
        [&] {
            farthest = std::max(farthest, Distance(*mpTownsman, kTownsman));
            ran = ran || mpTownsman->mActionState == OWactionState::Running;
            return false;
        },
        5s);
    EXPECT_TRUE(ran);
    EXPECT_GT(farthest, 80.0f) << "he leaves his place";
    EXPECT_EQ(Result(), 0);
}

TEST_F(Townsfolk, ABeggarWhomTheHeroPaysTellsOfAHiddenScroll)
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    campaign.SetValue(OWCampaignValue::Ransom, 49);
    PlayTown(false);
    ASSERT_EQ(OWElementScroll::aAllScrolls.Size(), 1u);
    OWElementScroll* scroll = OWElementScroll::aAllScrolls.Get(0);
    ASSERT_TRUE(scroll->IsRevealable()) << "hidden until the beggar tells of it";
    ASSERT_TRUE(mpBeggar->AreThereRevealableScrolls());
    const auto pointer = [&](const ZEGeoPoint2D& at) {
        bool animated = false;
        return Engine().ChooseMousePointerForNoAction(animated, at);
    };

    // Short of the alms, the pointer says so and a click on him does nothing.
    Choose(mpHero);
    const ZEGeoPoint2D onBeggar = OnFigure(mpBeggar, mpHero, OWfocus::Use);
    EXPECT_EQ(pointer(onBeggar), OWcursor::NoPay);
    const ZEGeoPoint2D heroAt = mpHero->mSprite.mpointMapPosition;
    ClickOnMap(onBeggar);
    Run(3s);
    EXPECT_EQ((mpHero->mSprite.mpointMapPosition - heroAt).MaxNorm(), 0.0f) << "he stays where he is";
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), 49);
    EXPECT_TRUE(scroll->IsRevealable());
    Pause();

    // With the alms the hero goes to pay, and the beggar tells.
    campaign.SetValue(OWCampaignValue::Ransom, 200);
    EXPECT_EQ(pointer(onBeggar), OWcursor::Pay);
    ClickOnMap(onBeggar);
    ASSERT_TRUE(RunUntil([&] { return !scroll->IsRevealable(); }, 20s))
        << "hero at " << Distance(*mpHero, kBeggar) << ", ransom "
        << campaign.GetValue(OWCampaignValue::Ransom);
    EXPECT_EQ(scroll->GetStatus(), OWElementScrollStatus::Revealed);
    EXPECT_LT(campaign.GetValue(OWCampaignValue::Ransom), 200) << "the hero paid him";
    EXPECT_EQ(mpBeggar->mulNextScrollGroup, 1u);
    EXPECT_FALSE(mpBeggar->AreThereRevealableScrolls());
    EXPECT_EQ(Result(), 0);
}

TEST_F(Townsfolk, TheMoneyOfAMissionIsCountedAsItsCountersWrapRoundAtAnySum)
{
    // Purses and bags of any sum, as a damaged mission file may give them: the counters keep their 32
    // bits and wrap round past the largest sum, and so does the debriefing's total.
    constexpr uint32_t kLargest = 0x7FFFFFFF;
    const struct
    {
        const char* what;
        std::vector<uint32_t> civilians, soldiers;
        uint16_t bag;
        int32_t carried;
        int32_t total;
    } cases[] = {
        {"two townsmen", {kLargest, 2}, {}, 0, -2147483647, -2147483647},
        {"a townsman and a guard", {kLargest}, {2}, 0, -2147483647, -2147483647},
        {"a townsman and a bag", {kLargest}, {}, 2, kLargest, -2147483647},
    };
    int number = 0;
    for (const auto& c : cases) {
        const std::string name = "NPCPurses" + std::to_string(number++);
        SDMissionFile mission = Mission();
        for (size_t i = 0; i < c.civilians.size(); ++i) {
            SDCivilian& townsman = mission.mCivilians.emplace_back();
            townsman.mPlace = At(static_cast<int16_t>(150 + 100 * i), 150, kRight);
            townsman.mulProfile = kTownswomanRow;
            townsman.mulMoney = c.civilians[i];
        }
        for (size_t i = 0; i < c.soldiers.size(); ++i)
            AddGuard(mission, static_cast<int16_t>(850 - 100 * i), 200, kUp).mulMoney = c.soldiers[i];
        if (c.bag != 0) {
            SDBonus& bag = mission.mBonuses.emplace_back();
            bag.muwKind = static_cast<uint16_t>(SDBonusKind::Gold);
            bag.muwQuantity = c.bag;
            bag.mPlace = At(700, 580, kUp);
        }
        WriteMission(mission, name);
        ASSERT_EQ(Play(name), 0) << c.what;
        const OWMissionStat& stat = Engine().GetMissionStat();
        EXPECT_EQ(stat.mlCarriedMoney, c.carried) << c.what;
        EXPECT_EQ(stat.mlBonusMoney, c.bag) << c.what;
        std::wstring text;
        stat.GetMoneyText(text);
        EXPECT_EQ(text.find(L"Coin to be had here: " + std::to_wstring(c.total) + L" crowns"), 0u)
            << c.what << ": " << std::string(text.begin(), text.end());
    }
}
