// The set pieces of the ambush at the first crossing, played in the real game: the tithe cart rolls along
// the road to the ford, where its waypoint stops it and says so; the barrel under the pit's cover, shot
// away by the hero's arrow, drops the cover and the guards who stand on it; the blazon by the rock is won
// by walking up to it, and a scroll says so; the lookout rock beside it is climbed by its ladder. The gang,
// its slots and the escort are what the mission file says. A peasant of the gang cut down leaves the fight
// going on; a leader cut down loses it, and the debriefing says what happened.
#include "play/CampaignKept.h"
#include "play/PopupCloser.h"
#include "play/Scenario.h"
#include "play/ScenePicture.h"
#include "play/ShownTexts.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWGameVocabulary.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFXMasked.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementTarget.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/navigation/OWPath.h"
#include "game/profiles/OWCharacterProfile.h"
#include "sampledata/level/SDLevel.h"
#include "sampledata/script/SDSampleScripts.h"
#include "support/MenuInput.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Where the cart stops: the waypoint at the ford, the fourth of its way.
const ZEGeoPoint2D kFord(1380, 735);
// The pit by the road, the barrel that holds up its cover, and the blazon by the rock.
const ZEGeoPoint2D kPit(1250, 690);
const ZEGeoPoint2D kBarrel(1180, 655);
const ZEGeoPoint2D kBlazon(500, 480);
// The top of the lookout rock beside the blazon, and a rung halfway up its ladder.
const ZEGeoPoint2D kRockTop(380, 270);
const ZEGeoPoint2D kRung(380, 380);
// Where the hero shoots from: within a bow's aimed range of the barrel, beyond the escort's sight in the fog.
const ZEGeoPoint2D kShootFrom(1000, 610);
constexpr int kShots = 8;
// How near the pit's middle a guard stands on its cover.
constexpr float kOnTheCover = 20.0f;
// How near the pit the escort stands that must hear its cover come down.
constexpr float kHearsTheCrash = 200.0f;
// The keys of the sample key preset for the first action slot, the hero's bow, and for the whole gang.
constexpr SDLKey kFirstSlot = SDLK_g;
constexpr SDLKey kWholeGang = SDLK_q;
// A sword fight is click after click on the enemy; a man not down after this many has the better of the gang.
constexpr int kMostSwordClicks = 80;
// More than anyone's life.
constexpr uint32_t kDeadlyBlow = 1000;
// The tithe cart, first of the missions played on this map.
constexpr uint32_t kTitheCart = 'A' | '1' << 8;
// The debriefing of a lost ambush at the first crossing, however it was lost.
const std::wstring kLostAmbush =
    L"One of the gang's leaders has fallen or the whole gang was taken, and the cart rolled on to Greymarch.";

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}   // namespace

class Ambush : public Scenario
{
protected:
    void SetUp() override { mKeptBlazons = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons); }
    void TearDown() override
    {
        Scenario::TearDown();
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Blazons, mKeptBlazons);
    }

    template <class Element> Element* Find(bool (*is)(const OWElement*))
    {
        for (OWElement* element : Engine().marrayElements)
            if (element != nullptr && is(element))
                return static_cast<Element*>(element);
        return nullptr;
    }

    // The hero comes within range, takes his bow and shoots at the barrel; an arrow may miss at this range,
    // and he shoots again, as a player would, until the pit's cover is down.
    void SpringThePit(OWElementActorPC* hero, const OWPatch& pit)
    {
        Choose(hero);
        ASSERT_TRUE(Engine().IsSelected(hero));
        ClickOnMap(kShootFrom);
        ASSERT_TRUE(RunUntil([&] { return Distance(hero->mSprite.mpointMapPosition, kShootFrom) < 2; }, 20s));
        for (int shot = 0; shot < kShots && !pit.mbApplied; ++shot) {
            Tap(kFirstSlot);
            Run(200ms);
            ClickOnMap(ZEGeoPoint2D(kBarrel.x, kBarrel.y - 12));
            RunUntil([&] { return pit.mbApplied; }, 4s);
        }
        ASSERT_TRUE(pit.mbApplied);
    }

    int32_t mKeptBlazons = 0;
};

TEST_F(Ambush, TheCartRollsAlongTheRoadToTheFordWhereItsWaypointStopsIt)
{
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Ambush"), 0);
    ASSERT_EQ(Engine().marrayMobiles.Size(), 1u);
    OWElementMobile& cart = *Engine().marrayMobiles.Get(0);
    // The wagon and its horse, each filed once among the engine's elements.
    ASSERT_EQ(cart.marrayParts.Size(), 2u);
    for (OWElementFXMasked* part : cart.marrayParts)
        EXPECT_EQ(std::count(Engine().marrayElements.begin(), Engine().marrayElements.end(), part), 1);
    EXPECT_FALSE(cart.mbHalted);
    const ZEGeoPoint2D start = cart.mSprite.mpointMapPosition;

    float nearestToFord = Distance(start, kFord);
    bool moved = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            moved = moved || cart.IsMoving();
            nearestToFord = std::min(nearestToFord, Distance(cart.mSprite.mpointMapPosition, kFord));
            return cart.mbHalted;
        },
        60s));
    EXPECT_TRUE(moved);
    // Halted by the script at the ford's waypoint, which it reached, and which told the level.
    EXPECT_EQ(cart.mSprite.mpointMapPosition, kFord);
    EXPECT_EQ(Engine().GetScriptGlobal(SDSampleScripts::kCartStoppedGlobal), 1);
    // It stays there.
    Engine().CenterOn(kFord);
    Run(2s);
    EXPECT_EQ(cart.mSprite.mpointMapPosition, kFord);
    EXPECT_FALSE(cart.IsMoving());
    KeepScenePicture("ambush-cart-at-the-ford");
}

TEST_F(Ambush, AnArrowIntoTheBarrelDropsThePitsCoverAndTheGuardsOnIt)
{
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Ambush"), 0);
    OWElementActorPC* hero = Member("TarlenKestrow");
    ASSERT_NE(hero, nullptr);
    auto* barrel = Find<OWElementTarget>(OWPCOrders::IsTargetElement);
    ASSERT_NE(barrel, nullptr);
    // The barrel stands where the mission puts it, beside the pit: the game puts a picture's foot at its
    // sprite's foot offset from the position that the record holds.
    EXPECT_EQ(ZEGeoPoint2D(barrel->mSprite.mpoint3DPosition.x, barrel->mSprite.mpoint3DPosition.y), kBarrel);
    ASSERT_EQ(OWFastFindGrid::mpFastFindGrid->marrayPatches.Size(), 1u) << "the pit is the mission's patch";
    const OWPatch& pit = *OWFastFindGrid::mpFastFindGrid->marrayPatches.Get(0);
    EXPECT_FALSE(pit.mbApplied);
    // The guards who stand on the pit's cover, and those who stand on the bank.
    std::vector<OWElementActorSoldier*> onTheCover;
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        if (Distance(soldier->mSprite.mpointMapPosition, kPit) < kOnTheCover)
            onTheCover.push_back(soldier);
    ASSERT_EQ(onTheCover.size(), 2u) << "two guards keep watch on the pit's cover";

    Engine().CenterOn(kPit);
    Run(200ms);
    KeepScenePicture("ambush-pit-and-barrel");

    const auto arrows = hero->GetAmmoAmount(OWaction::Bow);
    SpringThePit(hero, pit);
    EXPECT_LT(hero->GetAmmoAmount(OWaction::Bow), arrows) << "knocked away by an arrow";
    for (OWElementActorSoldier* watch : onTheCover)
        EXPECT_TRUE(RunUntil([&] { return watch->IsDead(); }, 5s))
            << "the guard on the cover falls into the pit, out of the fight";
    // The crash of the cover is heard: their comrade on the bank turns from his watch to it.
    size_t hearers = 0;
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers) {
        if (std::find(onTheCover.begin(), onTheCover.end(), soldier) == onTheCover.end() &&
            Distance(soldier->mSprite.mpointMapPosition, kPit) < kHearsTheCrash) {
            ++hearers;
            EXPECT_TRUE(RunUntil([&] { return soldier->GetBrain().mState != OWaIState::Default; }, 3s))
                << "the guard at " << soldier->mSprite.mpointMapPosition.x << ", "
                << soldier->mSprite.mpointMapPosition.y << " never turns to the pit";
        }
    }
    EXPECT_EQ(hearers, 1u) << "one guard, alone, is drawn to the pit";
    // He comes to look for them where they lie.
    EXPECT_TRUE(RunUntil(
        [&] {
            for (OWElementActorSoldier* soldier : Engine().marraySoldiers) {
                if (std::find(onTheCover.begin(), onTheCover.end(), soldier) == onTheCover.end() &&
                    soldier->GetBrain().mState == OWaIState::Seeking)
                    return true;
            }
            return false;
        },
        3s))
        << "nobody comes to look for the fallen guards";
    EXPECT_EQ(barrel->mSprite.manimCurrent, static_cast<OWanimation>(SDSampleScripts::kBarrelKnockedOver));
    Engine().CenterOn(kPit);
    Run(1s);
    KeepScenePicture("ambush-pit-sprung");
}

TEST_F(Ambush, TheBlazonIsWonByTheFirstOfTheGangWhoComesToIt)
{
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Ambush"), 0);
    OWElementActorPC* hero = Member("TarlenKestrow");
    ASSERT_NE(hero, nullptr);
    OWElementBonus* blazon = nullptr;
    for (OWElement* element : Engine().marrayElements)
        if (element != nullptr && IsObject(element->GetKind()) &&
            static_cast<OWElementObject*>(element)->GetObjectType() == OWobjectType::BonusBlazon)
            blazon = static_cast<OWElementBonus*>(element);
    ASSERT_NE(blazon, nullptr);
    ASSERT_TRUE(blazon->IsBlazon());
    EXPECT_TRUE(blazon->IsActive());
    EXPECT_EQ(blazon->muwQuantity, 1u);
    const int32_t before = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons);
    Engine().CenterOn(kBlazon);
    Run(200ms);
    KeepScenePicture("ambush-blazon");

    const uint32_t lastPopup = OWMenuPopupScroll::ulLastFrame;
    Choose(hero);
    ClickOnMap(ZEGeoPoint2D(kBlazon.x, kBlazon.y + 10));
    EXPECT_TRUE(RunUntil([&] { return !blazon->IsActive(); }, 20s));
    EXPECT_LT(Distance(hero->mSprite.mpointMapPosition, kBlazon), 60.0f) << "won where it hangs";
    EXPECT_EQ(OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons), before + 1);
    // A scroll tells the gang of it, in words of its own; the cart has not yet come to the ford to show
    // its popup.
    Run(1500ms);
    EXPECT_NE(OWMenuPopupScroll::ulLastFrame, lastPopup) << "the blazon is won without a word";
    EXPECT_EQ(Engine().GetScriptGlobal(SDSampleScripts::kCartStoppedGlobal), 0);
    EXPECT_NE(OWMenuPopupScroll::GetText(SDSampleScripts::kBlazonWonPopup).find(L"blazon"),
              std::wstring::npos);
    // Won once: walking out and in again adds nothing.
    ClickOnMap(ZEGeoPoint2D(kBlazon.x, kBlazon.y + 120));
    Run(3s);
    ClickOnMap(ZEGeoPoint2D(kBlazon.x, kBlazon.y + 10));
    Run(3s);
    EXPECT_EQ(OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons), before + 1);
}

// The ambush as a new player wins it with the gang of the first mission: the hero springs the pit from the
// road's bend, and its two watchers fall; then the whole gang, chosen with its key, goes for each of the
// others in turn, the guard who comes running to the crash first, with click after click on him, until the
// escort is out of action, down or fled, and the mission is won.
TEST_F(Ambush, TheGangWinsItWithThePitAndItsSwords)
{
    Join({"Bramlet", "Dunmolt", "Quellin", "Penwick"});
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Ambush"), 0);
    OWElementActorPC* hero = Member("TarlenKestrow");
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(Engine().marrayPCs.Size(), 5u);
    // The gang's hero came to it in his town clothes; in the woods he changes them, not his name.
    EXPECT_EQ(hero->mpStatus->mName, L"Tarlen of the Town");
    // The cart comes to the ford first, and its popup is read.
    ASSERT_TRUE(
        RunUntil([&] { return Engine().GetScriptGlobal(SDSampleScripts::kCartStoppedGlobal) == 1; }, 60s));
    SpringThePit(hero, *OWFastFindGrid::mpFastFindGrid->marrayPatches.Get(0));

    const auto able = [](const OWElementActorSoldier* soldier) {
        return !soldier->IsDead() && !soldier->mbUnconscious;
    };
    std::vector<OWElementActorSoldier*> escort;
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        if (able(soldier))
            escort.push_back(soldier);
    ASSERT_EQ(escort.size(), 3u) << "the pit takes its two watchers";
    // The one who comes running to the crash first, then the officer beyond the ford and the far bank.
    std::sort(escort.begin(), escort.end(),
              [](const OWElementActorSoldier* a, const OWElementActorSoldier* b) {
                  return Distance(a->mSprite.mpointMapPosition, kPit) <
                         Distance(b->mSprite.mpointMapPosition, kPit);
              });
    for (OWElementActorSoldier* soldier : escort) {
        if (Result() != 0)
            break;
        Tap(kWholeGang);
        Run(200ms);
        for (int click = 0; click < kMostSwordClicks && able(soldier) && Result() == 0; ++click) {
            // On the middle of his figure; a man knocked off his feet takes no sword until he is up again.
            if (!soldier->IsOutOfOrder())
                ClickOnMap(soldier->GetBoundingBox().GetCenter());
            Run(300ms);
        }
        // A man who flees the fight is out of it too: the mission may be won before he is down.
        EXPECT_TRUE(!able(soldier) || Result() != 0)
            << "the gang never brought down the man at " << soldier->mSprite.mpointMapPosition.x << ", "
            << soldier->mSprite.mpointMapPosition.y;
    }
    // The question whether to leave is answered with Return, and the mission ends won.
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 20s));
    EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::MissionEnded));
    EXPECT_TRUE(Engine().mbEndedWon);
    for (OWElementActorPC* pc : Engine().marrayPCs)
        EXPECT_FALSE(pc->IsDead()) << pc->mpProfile->key << " fell";
}

TEST_F(Ambush, APeasantCutDownLeavesItGoingOnAndALeaderCutDownLosesItAsItsDebriefingSays)
{
    // The gang that came back from the stocks: the hero, a freed friend and a peasant who joined there.
    const struct
    {
        const char* key;
        bool losesIt;
    } cases[] = {{"FellhandA", false}, {"Bramlet", true}, {"TarlenKestrow", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const CampaignKept kept;
        Join({"Bramlet", "FellhandA"});
        {
            const PopupCloser closer(Input());
            ASSERT_EQ(Play("Ambush", kTitheCart), 0);
        }
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Amulets, 0);
        OWElementActorPC* fallen = Member(c.key);
        ASSERT_NE(fallen, nullptr);
        EXPECT_EQ(fallen->IsVIP(), c.losesIt);

        if (!c.losesIt) {
            fallen->GetWounded(kDeadlyBlow, nullptr);
            const PopupCloser closer(Input());
            EXPECT_FALSE(RunUntil([&] { return Result() != 0; }, 3s)) << "the mission ended";
            EXPECT_TRUE(fallen->IsDead());
            Stop();
            continue;
        }
        std::vector<std::wstring> read;
        MenuInput debriefing(Input());
        debriefing.Then([&] { read = ShownTexts(); });
        debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
        fallen->GetWounded(kDeadlyBlow, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 5s)) << "the mission goes on";
        EXPECT_EQ(OWCampaign::mpCampaign->GetCurrentMission()->mlStatus, OWmissionStatus::Lost);
        EXPECT_TRUE(Reads(read, OWMenuDebriefing::GetTitle(false)))
            << "the page is no lost mission's debriefing";
        EXPECT_TRUE(Reads(read, kLostAmbush)) << "the debriefing does not say what happened";
        Stop();
    }
}

// The lookout rock's ladder is climbed: sent onto the rock's top, the hero goes up it hand over hand and
// stands up on the top. Sent back to a rung, he holds on to the ladder there, and sent up again he
// climbs on to the top.
TEST_F(Ambush, TheHeroClimbsTheLookoutRocksLadderHandOverHand)
{
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Ambush"), 0);
    OWElementActorPC* hero = Member("TarlenKestrow");
    ASSERT_NE(hero, nullptr);
    const auto onTheLadder = [&] {
        const OWSector* area = hero->mSprite.mpSector;
        return area != nullptr && area->HasKind(OWsectorType::Lift);
    };
    const auto standing = [&] { return hero->GetCommand() == OWcommand::Wait; };
    const auto onTheTop = [&] { return hero->mSprite.muwLayer == SDLevel::kRaisedFloor && standing(); };
    bool climbed = false;
    const auto climbing = [&] {
        climbed = climbed || (onTheLadder() && hero->mSprite.mPosture == OWposture::OnLadder &&
                              hero->GetAnimation() == OWanimation::LadderUp);
    };

    Choose(hero);
    ClickOnMap(kRockTop);
    EXPECT_TRUE(RunUntil(
        [&] {
            climbing();
            return onTheTop();
        },
        30s))
        << "the hero never came onto the rock's top";
    EXPECT_TRUE(climbed) << "the hero went up the ladder without climbing it";
    EXPECT_EQ(hero->mSprite.mPosture, OWposture::Upright);

    ClickOnMap(kRung);
    EXPECT_TRUE(RunUntil([&] { return onTheLadder() && standing(); }, 15s))
        << "the hero never came to the rung";
    EXPECT_EQ(hero->mSprite.mPosture, OWposture::OnLadder) << "the hero does not hold on to the ladder";

    climbed = false;
    ClickOnMap(kRockTop);
    EXPECT_TRUE(RunUntil(
        [&] {
            climbing();
            return onTheTop();
        },
        15s))
        << "the hero stayed on the ladder";
    EXPECT_TRUE(climbed);
    EXPECT_EQ(hero->mSprite.mPosture, OWposture::Upright);
}
