// The gang ordered about as a player does it: a character chosen with its portrait's key, an action
// with the action key of its slot, then a click on the map, on a comrade or anywhere for an action on
// oneself; each action then shows in the world. A click on a raised place makes the character climb or
// jump there.
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/elements/OWElementObject.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "sampledata/level/SDLevel.h"
#include "sampledata/level/SDMissionFile.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The keys of the sample key preset.
constexpr SDLKey kSlotKeys[] = {SDLK_g, SDLK_h, SDLK_j};

// How many objects of the kind lie in the level now.
size_t CountObjects(OWEngine& engine, std::initializer_list<OWobjectType> types)
{
    size_t count = 0;
    for (OWElement* element : engine.marrayElements) {
        if (element == nullptr || !element->IsActive() || !IsObject(element->GetKind()))
            continue;
        for (const OWobjectType type : types)
            count += static_cast<const OWElementObject*>(element)->GetObjectType() == type ? 1 : 0;
    }
    return count;
}

}   // namespace

// The hero and the comrades that join him for the mission.
class Gang : public Scenario
{
protected:
};

class GangInTheYard : public Gang
{
protected:
    void SetUp() override
    {
        Join({"Dunmolt", "Quellin", "Ysmere", "Bramlet"});
        mKeptRansom = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom);
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Ransom, 500);
    }

    void TearDown() override
    {
        Gang::TearDown();
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Ransom, mKeptRansom);
    }

    int32_t mKeptRansom = 0;
};

TEST_F(GangInTheYard, EveryActionIsOrderedWithItsKeyAndAClickAndShowsInTheWorld)
{
    ASSERT_EQ(Play(kYardMission), 0);
    ASSERT_EQ(Engine().marrayPCs.Size(), 5u) << "the hero and four comrades on the yard's five slots";
    OWElementActorPC* hero = Member("TarlenKestrow");
    OWElementActorPC* dunmolt = Member("Dunmolt");
    OWElementActorPC* quellin = Member("Quellin");
    OWElementActorPC* ysmere = Member("Ysmere");
    OWElementActorPC* bramlet = Member("Bramlet");
    ASSERT_TRUE(hero && dunmolt && quellin && ysmere && bramlet);
    // The pointer comes onto the map, where the game's own cursor is.
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(400ms);

    // What each has in hand.
    hero->SetAmmoAmount(OWaction::Purse, 3);
    dunmolt->SetAmmoAmount(OWaction::Ale, 3);
    dunmolt->SetAmmoAmount(OWaction::Wasp, 3);
    dunmolt->SetAmmoAmount(OWaction::Guzzle, 3);
    quellin->SetAmmoAmount(OWaction::Net, 3);
    ysmere->SetAmmoAmount(OWaction::Heal, 3);
    dunmolt->SetLifePoints(40, nullptr, true);
    hero->SetLifePoints(30, nullptr, true);

    const auto aside = [](OWElementActorPC* pc, float dx, float dy) {
        const ZEGeoPoint2D at = pc->mSprite.mpointMapPosition;
        return ZEGeoPoint2D(at.x + dx, at.y + dy);
    };
    const auto onBody = [](OWElementActorPC* pc) { return pc->GetBoundingBox().GetCenter(); };
    bool seen = false;
    const auto sawWhile = [&](const std::function<bool()>& sign) {
        return [&seen, sign] {
            seen = seen || sign();
            return seen;
        };
    };

    const struct
    {
        const char* what;
        OWElementActorPC* actor;
        uint16_t slot;
        std::function<ZEGeoPoint2D()> where;
        std::function<bool()> done;
    } cases[] = {
        {"a purse thrown onto the yard", hero, 2, [&] { return aside(hero, 90, 40); },
         [&] {
             return hero->GetAmmoAmount(OWaction::Purse) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Purse}) == 1;
         }},
        {"ale set down where clicked", dunmolt, 0, [&] { return aside(dunmolt, -120, 40); },
         [&] {
             return dunmolt->GetAmmoAmount(OWaction::Ale) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Ale}) == 1;
         }},
        {"a wasp nest thrown", dunmolt, 1, [&] { return aside(dunmolt, -120, 80); },
         [&] {
             return dunmolt->GetAmmoAmount(OWaction::Wasp) == 2 &&
                    CountObjects(Engine(), {OWobjectType::WaspNest, OWobjectType::Wasp}) > 0;
         }},
        {"a meal that heals", dunmolt, 2, [&] { return aside(dunmolt, 0, 50); },
         [&] { return dunmolt->GetLifePoints() == 100 && dunmolt->GetAmmoAmount(OWaction::Guzzle) == 2; }},
        {"a net thrown", quellin, 1, [&] { return aside(quellin, 110, -40); },
         [&] {
             return quellin->GetAmmoAmount(OWaction::Net) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Net}) == 1;
         }},
        {"begging", quellin, 2, [&] { return aside(quellin, 0, 50); },
         [&] { return quellin->mSprite.mPosture == OWposture::Begging; }},
        {"a wounded comrade healed", ysmere, 1, [&] { return onBody(hero); },
         [&] { return hero->GetLifePoints() > 30 && ysmere->GetAmmoAmount(OWaction::Heal) == 2; }},
        {"listening a while", ysmere, 2, [&] { return aside(ysmere, 0, 50); },
         sawWhile([&] { return ysmere->mActionState == OWactionState::Listening; })},
        {"a whistle", bramlet, 1, [&] { return aside(bramlet, 0, 50); },
         sawWhile([&] { return bramlet->GetAnimation() == OWanimation::Whistle; })},
        {"shoulders offered", bramlet, 2, [&] { return aside(bramlet, 0, 50); },
         [&] { return bramlet->mSprite.mPosture == OWposture::OfferingShoulders; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen = false;
        Choose(c.actor);
        ASSERT_TRUE(Engine().IsSelected(c.actor));
        ASSERT_TRUE(c.actor->IsActionSlotEnabled(c.slot));
        Tap(kSlotKeys[c.slot]);
        Run(200ms);
        ClickOnMap(c.where());
        EXPECT_TRUE(RunUntil(c.done, 8s));
        Pause();
    }
}

TEST_F(GangInTheYard, AComradeInAComaIsCarriedAwayByAClickOnHim)
{
    ASSERT_EQ(Play(kYardMission), 0);
    OWElementActorPC* dunmolt = Member("Dunmolt");
    OWElementActorPC* quellin = Member("Quellin");
    ASSERT_TRUE(dunmolt && quellin);
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    // The gang's amulets and Quellin's wounds outlive the mission: they are given back afterwards.
    struct Restore
    {
        OWCampaign& campaign;
        OWPCStatus& status;
        int32_t amulets;
        ~Restore()
        {
            campaign.SetValue(OWCampaignValue::Amulets, amulets);
            status.mbInComa = false;
            status.mwLifePoints = OWPCStatus::kFullLife;
        }
    } restore{campaign, *quellin->mpStatus, campaign.GetValue(OWCampaignValue::Amulets)};
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(400ms);

    // A leader struck down while the gang holds an amulet lies in a coma; a comrade who can carry him
    // walks up to him and lifts him.
    campaign.SetValue(OWCampaignValue::Amulets, 1);
    quellin->GetWounded(500, nullptr);
    ASSERT_TRUE(quellin->IsInComa());
    Run(400ms);
    Choose(dunmolt);
    ClickOnMap(quellin->GetBoundingBox().GetCenter());
    EXPECT_TRUE(RunUntil([&] { return dunmolt->mpCarriedHuman == quellin; }, 8s));
    EXPECT_TRUE(RunUntil([&] { return dunmolt->mSprite.mPosture == OWposture::CarryingBody; }, 4s));
}

// A yard with a rock whose top is reached by a pair of jump lines up its front: a standing character
// must climb its height, one on a comrade's shoulders jumps it.
class GangAtTheRock : public Gang
{
public:
    static constexpr const char* kRockYard = "RockYard";
    static constexpr uint32_t kLevelId = 0x524B;
    static constexpr int16_t kWidth = 640;
    static constexpr int16_t kHeight = 512;
    static constexpr int16_t kRockHeight = 60;

    static void SetUpTestSuite()
    {
        Scenario::SetUpTestSuite();
        SDLevel level(kRockYard, kLevelId, kWidth, kHeight);
        SDBlock rock{SDOutline::Box(420, 100, 580, 180), kRockHeight, SDBlockLook::Rock, SDMaterial::Stone};
        rock.mbWalkableTop = true;
        level.AddBlock(rock);
        level.Derive();
        level.AddJumpUp(0, 0, 440, 560);
        ASSERT_TRUE(level.Write("Data/Levels", "rockyard"));
        SDMissionFile mission;
        mission.mulLevelId = kLevelId;
        mission.mstrBackground = "rockyard";
        for (const int16_t x : {450, 500, 550}) {
            SDStartSlot& slot = mission.mSlots.emplace_back();
            slot.mPlace.x = x;
            slot.mPlace.y = 230;
            slot.mPlace.muwArea = level.GroundSerial();
        }
        ASSERT_TRUE(mission.Write(std::string("Data/Levels/") + kRockYard + ".owm", level.mMap));
        smuwTopSerial = level.TopSerial(0);
        OWCampaign::mpCampaign->ForceNextMission(kRockYard, kRockYard, true);
    }

protected:
    void SetUp() override { Join({"Bramlet", "Quellin"}); }

    OWSector* RockTop() { return Engine().mpFastFindGrid->marraySectors.Get(smuwTopSerial); }
    // Arrived there and, the jump or climb over, standing up again.
    bool StandsOn(const OWElementActorPC* pc, const OWSector* area)
    {
        return pc->mSprite.mpSector == area && pc->mSprite.mPosture == OWposture::Upright &&
               pc->GetCommand() != OWcommand::Jump;
    }

    static uint16_t smuwTopSerial;
};

uint16_t GangAtTheRock::smuwTopSerial = 0;

TEST_F(GangAtTheRock, AClimbAndAJumpFromAComradesShouldersEndOnTheRocksTop)
{
    ASSERT_EQ(Play(kRockYard), 0);
    OWElementActorPC* hero = Member("TarlenTown");   // the hero's outfit away from the woods
    OWElementActorPC* bramlet = Member("Bramlet");
    OWElementActorPC* quellin = Member("Quellin");
    ASSERT_TRUE(hero && bramlet && quellin);
    OWSector* top = RockTop();
    ASSERT_TRUE(top != nullptr && top != hero->mSprite.mpSector);
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(400ms);

    // Alone, the hero must climb the rock's height.
    bool climbed = false;
    Choose(hero);
    ClickOnMap(ZEGeoPoint2D(460, 110));   // the top's edge, where it is jumped or climbed onto
    ASSERT_TRUE(RunUntil(
        [&] {
            climbed = climbed || hero->GetAnimation() == OWanimation::ClimbUp;
            return StandsOn(hero, top);
        },
        20s));
    EXPECT_TRUE(climbed);
    EXPECT_EQ(hero->mSprite.muwLayer, top->GetLayer());
    EXPECT_NEAR(hero->mSprite.mpoint3DPosition.z, kRockHeight, 1.0f);
    Pause();

    // Bramlet offers his shoulders, Quellin is clicked onto them, then onto the rock's edge: he jumps.
    Choose(bramlet);
    Tap(SDLK_j);
    Run(200ms);
    ClickOnMap(ZEGeoPoint2D(bramlet->mSprite.mpointMapPosition.x, bramlet->mSprite.mpointMapPosition.y + 40));
    ASSERT_TRUE(RunUntil([&] { return bramlet->mSprite.mPosture == OWposture::OfferingShoulders; }, 8s));
    Pause();
    Choose(quellin);
    ClickOnMap(bramlet->GetBoundingBox().GetCenter());
    ASSERT_TRUE(RunUntil([&] { return quellin->mSprite.mPosture == OWposture::OnShoulders; }, 20s));
    EXPECT_EQ(quellin->mpCarrier, bramlet);
    Pause();
    bool jumped = false;
    climbed = false;
    ClickOnMap(ZEGeoPoint2D(540, 110));
    ASSERT_TRUE(RunUntil(
        [&] {
            jumped = jumped || quellin->GetAnimation() == OWanimation::JumpFromShoulders;
            climbed = climbed || quellin->GetAnimation() == OWanimation::ClimbUp;
            return StandsOn(quellin, top);
        },
        20s));
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(climbed) << "from the shoulders the rock's height is within a jump";
    EXPECT_EQ(quellin->mSprite.muwLayer, top->GetLayer());
    EXPECT_EQ(quellin->mpCarrier, nullptr);
    EXPECT_TRUE(RunUntil([&] { return bramlet->mSprite.mPosture == OWposture::Upright; }, 8s))
        << "the supporter stops offering his shoulders";
}

// A peasant of the gang called in as a reinforcement walks in through the door from beyond the map's
// border and on to a free place near the door's inner side.
TEST_F(Gang, AReinforcementComesThroughItsDoorOntoTheMap)
{
    ASSERT_EQ(Play(kYardMission), 0);
    // Joined once the mission has begun: nobody but the reinforcement can bring the peasant in.
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWPCDescription* peasant = campaign.AddNewPeasantToGang();
    ASSERT_NE(peasant, nullptr);
    mJoined.push_back(peasant);
    OWEngine& engine = Engine();
    OWFastFindGrid& grid = *engine.mpFastFindGrid;
    const float y = engine.mMapSize.y / 2.0f;
    auto* door = new OWDoor;
    door->mDoorType = OWdoorType::Reinforcement;
    door->mActions.fill(OWanimation::Walk);
    door->mpAreaA = grid.mpDefaultMotionArea;
    door->muwLayerA = grid.muwLayerCount;
    door->mPointA = ZEGeoPoint2D(-30.0f, y);
    door->mDoorPoint = ZEGeoPoint2D(0.0f, y);
    door->mpAreaB = grid.mpDefaultMotionArea;
    door->mPointB = ZEGeoPoint2D(60.0f, y);
    grid.AddReinforcementDoor(door);

    // The alarm of a script calls one without a PC: a peasant of any profile comes.
    const unsigned int count = engine.marrayPCs.Size();
    engine.CreateReinforcement(nullptr);
    ASSERT_EQ(engine.marrayPCs.Size(), count + 1);
    OWElementActorPC* newcomer = engine.marrayPCs.Get(count);
    EXPECT_EQ(newcomer->mpDescription, peasant);
    EXPECT_TRUE(peasant->mbInLevel);
    EXPECT_EQ(peasant->mStatus.mwBeamMeIndex, OWPCStatus::kNoStartSlot);
    EXPECT_EQ(newcomer->muwBeamMeIndex, 0xFFFF);   // of no start slot of the mission

    const OWSequence* sequence =
        engine.mpSequenceManager->mlistSequences.Get(engine.mpSequenceManager->mlistSequences.Size() - 1);
    ASSERT_EQ(sequence->mlistElements.Size(), 2u);   // open ground: a place is found at the first try
    const auto* passage = dynamic_cast<const OWSequenceElementMovement*>(sequence->mlistElements.Get(0));
    ASSERT_NE(passage, nullptr);
    EXPECT_EQ(passage->mCommand, OWcommand::PassDoor);
    EXPECT_EQ(passage->mpGate, door);
    EXPECT_EQ(passage->muwDirection, 2);   // the door's side, until the newcomer sets out
    EXPECT_FALSE(passage->mulFlags.Has(OWmovementFlag::ToLine));
    const auto* walk = dynamic_cast<const OWSequenceElementMovement*>(sequence->mlistElements.Get(1));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->mCommand, OWcommand::Move);
    const ZEGeoPoint2D goal = walk->mTargetPoint;
    EXPECT_LE(std::abs(goal.x - 60.0f), 50.0f);
    EXPECT_LE(std::abs(goal.y - y), 50.0f);

    EXPECT_TRUE(RunUntil(
        [&] {
            const ZEGeoPoint2D& at = newcomer->mSprite.mpointMapPosition;
            return newcomer->mSprite.muwLayer == 0 && std::abs(at.x - goal.x) < 3.0f &&
                   std::abs(at.y - goal.y) < 3.0f;
        },
        15s))
        << newcomer->mSprite.mpointMapPosition.x << ", " << newcomer->mSprite.mpointMapPosition.y;
    Stop();
    peasant->mbInLevel = false;
}
