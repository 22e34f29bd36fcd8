// Guards in the real game: a patrol walks its path and does at each waypoint what the waypoint tells it,
// and goes on with it from a save; a guard notices a hero standing in the open sooner than a crouching
// one, and none behind a wall; running footsteps behind a guard's back are heard where walking ones are
// not; the gang, creeping up behind guards, strangles one and knocks out another, then searches, ties and
// carries them; only the hero may attack a lord; and a soldier across a table is fought over it.
#include "play/NPCScene.h"

#include "sampledata/level/SDLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWCampaign.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWSector.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kLongWatch = 15s;

// The waypoint's commands: face the direction, then wait so many ticks.
std::vector<uint8_t> FaceThenWait(uint16_t facing, uint16_t ticks)
{
    return {0x01,
            0x00,
            0x00,
            0x05,
            0x00,   // one branch, both ways, its table at 5
            0x01,
            0x00,
            0x64,
            0x0A,
            0x00,   // one alternative, always, its list at 10
            0x06,
            0x00,   // six bytes of commands
            0x03,
            static_cast<uint8_t>(facing),
            0x00,   // face
            0x04,
            static_cast<uint8_t>(ticks & 0xFF),
            static_cast<uint8_t>(ticks >> 8)};   // wait
}

bool Near(const OWElement& element, const ZEGeoPoint2D& point, float reach = 6.0f)
{
    return (element.mSprite.mpointMapPosition - point).MaxNorm() <= reach;
}

}   // namespace

namespace {

// A round of three corners: a second's halt at the ends, a look down the yard at the middle one.
const ZEGeoPoint2D kCorners[] = {{600, 100}, {900, 100}, {900, 300}};
constexpr uint16_t kLookingTicks = 75;

bool SaveExists(const std::string& fileName)
{
    const std::string path = Scenario::SavePath(fileName);
    return !path.empty() && std::filesystem::exists(path);
}

}   // namespace

class PatrolRound : public NPCScene
{
protected:
    void SetUp() override
    {
        SDMissionFile mission = Mission();
        std::vector<SDWaypoint>& path = mission.mPaths.emplace_back();
        const std::vector<uint8_t> commands[] = {SDWaitASecond(), FaceThenWait(kDown, kLookingTicks),
                                                 SDWaitASecond()};
        for (size_t w = 0; w < std::size(kCorners); ++w)
            path.push_back({static_cast<int16_t>(kCorners[w].x), static_cast<int16_t>(kCorners[w].y),
                            Ground(), 0, "", commands[w]});
        AddGuard(mission, static_cast<int16_t>(kCorners[0].x), static_cast<int16_t>(kCorners[0].y), kRight)
            .muwPatrolPath = 0;
        WriteMission(mission, "NPCPatrol");
        ASSERT_EQ(Play("NPCPatrol"), 0);
    }
};

TEST_F(PatrolRound, APatrolWalksItsPathAndDoesWhatEachWaypointTellsIt)
{
    const ZEGeoPoint2D* corners = kCorners;
    OWElementActorSoldier* guard = SoldierNear(corners[0]);
    ASSERT_NE(guard, nullptr);
    const OWArtificialMalignity& mind = guard->GetMalignity();

    // Along the top to the corner, where he turns to look down the yard and stands there three seconds.
    ASSERT_TRUE(RunUntil([&] { return Near(*guard, corners[1]); }, 20s))
        << guard->mSprite.mpointMapPosition.x << ", " << guard->mSprite.mpointMapPosition.y;
    const uint32_t arrived = Engine().mulFrame;
    ASSERT_TRUE(RunUntil([&] { return guard->mSprite.muwDirection == kDown; }, 3s));
    EXPECT_EQ(mind.mState, OWaIState::Default);
    uint32_t left = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (left == 0 && !Near(*guard, corners[1]))
                left = Engine().mulFrame;
            return Near(*guard, corners[2]);
        },
        20s));
    EXPECT_GE(left - arrived, kLookingTicks) << "he waits at the corner as its commands say";
    EXPECT_LE(left - arrived, kLookingTicks + 50u);
    // From the end of the path he walks it back.
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, corners[1]); }, 20s));
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, corners[0]); }, 30s));
    EXPECT_EQ(mind.mState, OWaIState::Default) << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(Result(), 0);
}

TEST_F(PatrolRound, APatrolSavedWhileHeLooksAboutGoesOnWithHisRoundWhenLoaded)
{
    OWElementActorSoldier* guard = SoldierNear(kCorners[0]);
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return Near(*guard, kCorners[1]) && guard->mSprite.muwDirection == kDown; }, 20s));
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));
    ASSERT_TRUE(RunUntil([&] { return Near(*guard, kCorners[2]); }, 20s));

    // Loaded, he stands looking down the yard again, and then walks on as before.
    Game().msGameMessage.clear();
    Tap(SDLK_F8);
    ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 2s)) << Result();
    guard = SoldierNear(kCorners[1]);
    ASSERT_NE(guard, nullptr) << "back at the corner where he was saved";
    EXPECT_EQ(guard->GetMalignity().mState, OWaIState::Default);
    EXPECT_TRUE(guard->GetMalignity().mbMacroRunning);
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, kCorners[2]); }, 20s))
        << guard->mSprite.mpointMapPosition.x << ", " << guard->mSprite.mpointMapPosition.y << " in "
        << static_cast<int>(guard->GetMalignity().mSubstate);
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, kCorners[1]); }, 20s)) << "and back along his round";
    EXPECT_EQ(Result(), 0);
}

namespace {

// Two guards on their posts at the east side, looking west across the yard: the northern one at the
// wall, the southern one past its end, where nothing stands in his way.
const ZEGeoPoint2D kWallGuard{700, 350};
const ZEGeoPoint2D kOpenGuard{700, 560};

}   // namespace

class GuardsOnTheirPosts : public NPCScene
{
protected:
    void SetUp() override
    {
        SDMissionFile mission = Mission();
        AddGuard(mission, static_cast<int16_t>(kWallGuard.x), static_cast<int16_t>(kWallGuard.y), kLeft);
        AddGuard(mission, static_cast<int16_t>(kOpenGuard.x), static_cast<int16_t>(kOpenGuard.y), kLeft);
        WriteMission(mission, "NPCPosts");
        ASSERT_EQ(Play("NPCPosts"), 0);
        mpHero = Engine().marrayPCs.Size() != 0 ? Engine().marrayPCs.Get(0) : nullptr;
        ASSERT_NE(mpHero, nullptr);
        mpWallGuard = SoldierNear(kWallGuard);
        mpOpenGuard = SoldierNear(kOpenGuard);
        ASSERT_TRUE(mpWallGuard != nullptr && mpOpenGuard != nullptr);
        Input().MoveTo(ZEGeoPoint2D(200, 200));
        Run(200ms);
    }

    static bool Alarmed(const OWElementActorSoldier* guard)
    {
        return guard->GetMalignity().mState != OWaIState::Default;
    }
    // How long, in frames, until the guard reacts to what he perceives; none within the watch.
    std::optional<uint32_t> TimeToNotice(const OWElementActorSoldier* guard)
    {
        const uint32_t start = Engine().mulFrame;
        if (!RunUntil([&] { return Alarmed(guard); }, kLongWatch))
            return std::nullopt;
        return Engine().mulFrame - start;
    }

    OWElementActorPC* mpHero = nullptr;
    OWElementActorSoldier* mpWallGuard = nullptr;
    OWElementActorSoldier* mpOpenGuard = nullptr;
};

TEST_F(GuardsOnTheirPosts, AHeroBehindTheWallIsNotSeenWhereOneInTheOpenIs)
{
    // As far west of each guard: behind the wall from the one, in the open for the other.
    Put(mpHero, {kWallGuard.x - 320, kWallGuard.y});
    EXPECT_FALSE(TimeToNotice(mpWallGuard).has_value()) << "the wall hides him";
    EXPECT_FALSE(Alarmed(mpOpenGuard));
    Put(mpHero, {kOpenGuard.x - 320, kOpenGuard.y});
    EXPECT_TRUE(TimeToNotice(mpOpenGuard).has_value());
    EXPECT_EQ(mpOpenGuard->GetMalignity().mpEnemy, mpHero);
}

TEST_F(GuardsOnTheirPosts, AStandingHeroIsNoticedSoonerThanACrouchingOne)
{
    const ZEGeoPoint2D inFront{kOpenGuard.x - 250, kOpenGuard.y};
    Put(mpHero, inFront);
    const std::optional<uint32_t> standing = TimeToNotice(mpOpenGuard);
    ASSERT_TRUE(standing.has_value());

    // Again from the start, the hero crouching out of sight before he comes to the same place.
    ASSERT_EQ(Play("NPCPosts"), 0);
    mpHero = Engine().marrayPCs.Get(0);
    mpOpenGuard = SoldierNear(kOpenGuard);
    ASSERT_NE(mpOpenGuard, nullptr);
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(200ms);
    Choose(mpHero);
    Tap(SDLK_c);
    ASSERT_TRUE(RunUntil([&] { return mpHero->mSprite.mPosture == OWposture::Crouched; }, 4s));
    Run(400ms);
    ASSERT_FALSE(Alarmed(mpOpenGuard));
    Put(mpHero, inFront);
    const std::optional<uint32_t> crouching = TimeToNotice(mpOpenGuard);
    EXPECT_TRUE(!crouching.has_value() || *crouching > *standing)
        << *standing << " frames standing, " << crouching.value_or(0) << " crouching";
}

TEST_F(GuardsOnTheirPosts, RunningBehindAGuardsBackIsHeardWhereWalkingIsNot)
{
    // Along a line that passes close behind the northern guard.
    const ZEGeoPoint2D from{kWallGuard.x + 80, 100};
    const ZEGeoPoint2D to{kWallGuard.x + 80, 470};
    Choose(mpHero);
    Put(mpHero, from);
    Run(200ms);
    ClickOnMap(to);
    ASSERT_TRUE(RunUntil([&] { return Near(*mpHero, to, 10.0f) || Alarmed(mpWallGuard); }, 20s));
    EXPECT_FALSE(Alarmed(mpWallGuard)) << "soft steps go unheard";
    EXPECT_TRUE(Near(*mpHero, to, 10.0f));

    Pause();
    Put(mpHero, from);
    Run(200ms);
    DoubleClickOnMap(to);
    bool ran = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            ran = ran || mpHero->mActionState == OWactionState::Running;
            return Alarmed(mpWallGuard);
        },
        20s));
    EXPECT_TRUE(ran);
    const OWArtificialMalignity& mind = mpWallGuard->GetMalignity();
    EXPECT_NEAR(mind.mposAlert.x, from.x, 1.0f) << "he heard where the steps were";
}

namespace {

// Two guards with their backs to the gang's start, on either side of the wall, each with money on him.
const ZEGeoPoint2D kWestGuard{300, 350};
const ZEGeoPoint2D kEastGuard{650, 350};
constexpr uint32_t kGuardsPurse = 20;
// The action keys of the sample key preset, by slot.
constexpr SDLKey kSlotKeys[] = {SDLK_g, SDLK_h, SDLK_j};

}   // namespace

class GangBehindTheGuards : public NPCScene
{
protected:
    void SetUp() override
    {
        Join({"Penwick", "Bramlet"});
        SDMissionFile mission = Mission();
        for (const ZEGeoPoint2D& at : {kWestGuard, kEastGuard})
            AddGuard(mission, static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), kUp).mulMoney =
                kGuardsPurse;
        WriteMission(mission, "NPCGuardroom");
        ASSERT_EQ(Play("NPCGuardroom"), 0);
        Input().MoveTo(ZEGeoPoint2D(200, 200));
        Run(200ms);
    }

    // The character crouches, so that he creeps up unheard.
    void Crouch(OWElementActorPC* pc)
    {
        Choose(pc);
        Tap(SDLK_c);
        ASSERT_TRUE(RunUntil([&] { return pc->mSprite.mPosture == OWposture::Crouched; }, 4s));
        Pause();
    }
    void UseAction(OWElementActorPC* pc, uint16_t slot, OWElementActorSoldier* on, OWfocus focus)
    {
        Choose(pc);
        ASSERT_TRUE(pc->IsActionSlotEnabled(slot));
        Tap(kSlotKeys[slot]);
        Run(200ms);
        ClickOnMap(OnFigure(on, pc, focus));
    }
    // A right click puts the action away, as the player does once it is done.
    void DropAction()
    {
        Input().Click(SDL_BUTTON_RIGHT);
        Run(200ms);
        ASSERT_EQ(OWMessenger::GetInstance()->GetCurrentAction(), OWaction::None);
    }
};

TEST_F(GangBehindTheGuards, StrangledKnockedOutSearchedTiedAndCarriedAway)
{
    OWElementActorPC* hero = Member("TarlenTown");   // the hero's outfit away from the woods
    OWElementActorPC* penwick = Member("Penwick");
    OWElementActorPC* bramlet = Member("Bramlet");
    ASSERT_TRUE(hero && penwick && bramlet);
    OWElementActorSoldier* west = SoldierNear(kWestGuard);
    OWElementActorSoldier* east = SoldierNear(kEastGuard);
    ASSERT_TRUE(west && east);

    // Penwick strangles the western guard from behind.
    Crouch(penwick);
    UseAction(penwick, 1, west, OWfocus::Strangle);
    ASSERT_TRUE(RunUntil([&] { return west->IsDead(); }, 30s))
        << "Penwick at " << (penwick->mSprite.mpointMapPosition - kWestGuard).Norm() << ", guard in "
        << static_cast<int>(west->GetMalignity().mState);
    // He steps back from the body, out of the way of the others' hands.
    Pause();
    const ZEGeoPoint2D aside{kWestGuard.x - 100, kWestGuard.y + 150};
    DropAction();
    ClickOnMap(aside);
    ASSERT_TRUE(RunUntil([&] { return (penwick->mSprite.mpointMapPosition - aside).MaxNorm() < 10.0f; }, 10s))
        << "Penwick " << static_cast<int>(penwick->GetCommand()) << " action "
        << static_cast<int>(OWMessenger::GetInstance()->GetCurrentAction());
    Pause();

    // The hero knocks the eastern one out.
    Crouch(hero);
    UseAction(hero, 1, east, OWfocus::Hit);
    ASSERT_TRUE(RunUntil([&] { return east->mbUnconscious; }, 30s))
        << "hero at " << (hero->mSprite.mpointMapPosition - kEastGuard).Norm() << ", guard in "
        << static_cast<int>(east->GetMalignity().mState);
    EXPECT_FALSE(east->IsDead());
    DropAction();
    Pause();

    // Bramlet goes through his pockets and ties him up, then searches the dead one and carries him off.
    const int32_t ransom = OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom);
    Choose(bramlet);
    ClickOnMap(OnFigure(east, bramlet, OWfocus::Use));
    ASSERT_TRUE(RunUntil([&] { return east->mulMoney == 0; }, 30s));
    EXPECT_GT(OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom), ransom);
    Pause();
    ClickOnMap(OnFigure(east, bramlet, OWfocus::Use));
    ASSERT_TRUE(RunUntil([&] { return east->mSprite.mPosture == OWposture::Tied; }, 20s))
        << static_cast<int>(east->mSprite.mPosture);
    Pause();
    // The dead one's purse first, then the body itself.
    ClickOnMap(OnFigure(west, bramlet, OWfocus::Use));
    ASSERT_TRUE(RunUntil([&] { return west->mulMoney == 0; }, 30s))
        << "posture " << static_cast<int>(west->mSprite.mPosture) << " money " << west->mulMoney
        << " bramlet " << static_cast<int>(bramlet->GetCommand()) << " at "
        << (bramlet->mSprite.mpointMapPosition - west->mSprite.mpointMapPosition).Norm() << " carried "
        << bramlet->mpCarriedHuman << " search " << bramlet->HasContextualAction(OWaction::Search);
    Pause();
    ClickOnMap(OnFigure(west, bramlet, OWfocus::Use));
    EXPECT_TRUE(RunUntil([&] { return bramlet->mpCarriedHuman == west; }, 30s));
    EXPECT_TRUE(RunUntil([&] { return bramlet->mSprite.mPosture == OWposture::CarryingBody; }, 5s));
    EXPECT_EQ(Result(), 0);
}

TEST_F(NPCScene, OnlyTheHeroMayRaiseHisSwordAgainstALord)
{
    Join({"Penwick"});
    const ZEGeoPoint2D lordAt{650, 350};
    SDMissionFile mission = Mission();
    AddGuard(mission, static_cast<int16_t>(lordAt.x), static_cast<int16_t>(lordAt.y), kUp).mulProfile =
        kLordRow;
    WriteMission(mission, "NPCLord");
    ASSERT_EQ(Play("NPCLord"), 0);
    OWElementActorPC* hero = Member("TarlenTown");
    OWElementActorPC* penwick = Member("Penwick");
    OWElementActorSoldier* lord = SoldierNear(lordAt);
    ASSERT_TRUE(hero && penwick && lord);
    ASSERT_TRUE(lord->IsVIP());
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(200ms);
    const auto pointer = [&](const ZEGeoPoint2D& at) {
        bool animated = false;
        return Engine().ChooseMousePointerForNoAction(animated, at);
    };

    Choose(hero);
    EXPECT_EQ(pointer(OnFigure(lord, hero, OWfocus::Sword)), OWcursor::Sword);
    Choose(penwick);
    const ZEGeoPoint2D onLord = OnFigure(lord, penwick, OWfocus::Sword);
    EXPECT_EQ(pointer(onLord), OWcursor::NoGo);
    // Penwick's click only has him say that he may not; he goes nowhere.
    const ZEGeoPoint2D penwickAt = penwick->mSprite.mpointMapPosition;
    bool refused = false;
    ClickOnMap(onLord);
    RunUntil(
        [&] {
            for (OWSequence* sequence : OWSequenceManager::mpInstance->mlistSequences)
                for (OWSequenceElement* element : sequence->mlistElements)
                    refused = refused || (element->mCommand == OWcommand::SayCannotAttackVip &&
                                          element->mpOwner == penwick);
            return false;
        },
        2s);
    EXPECT_TRUE(refused);
    EXPECT_EQ((penwick->mSprite.mpointMapPosition - penwickAt).MaxNorm(), 0.0f);
    EXPECT_EQ(lord->GetMalignity().mState, OWaIState::Default);
}

// Two yards with a long table between them, and a pair of jump lines along its two edges: whoever is
// across the table is fought over it.
class AcrossTheTable : public Scenario
{
public:
    static constexpr const char* kName = "NPCTables";
    static constexpr uint32_t kId = 0x4E54;
    static constexpr int16_t kWestEdge = 480;
    static constexpr int16_t kEastEdge = 520;
    static constexpr int16_t kTableTop = 300;
    static constexpr int16_t kTableBottom = 400;
    static constexpr int16_t kZoneDepth = 24;
    static constexpr int16_t kUnderTable = 12;

    static void SetUpTestSuite()
    {
        Scenario::SetUpTestSuite();
        SDLevel level(kName, kId, NPCScene::kWidth, NPCScene::kHeight);
        // Each yard reaches a little under the table, so that its edge can be stood on.
        level.AddGroundArea(SDOutline::Box(SDLevel::kBorder, SDLevel::kBorder, kWestEdge + kUnderTable,
                                           static_cast<int16_t>(NPCScene::kHeight - SDLevel::kBorder)));
        level.AddGroundArea(SDOutline::Box(kEastEdge - kUnderTable, SDLevel::kBorder,
                                           static_cast<int16_t>(NPCScene::kWidth - SDLevel::kBorder),
                                           static_cast<int16_t>(NPCScene::kHeight - SDLevel::kBorder)));
        level.AddBlock({SDOutline::Box(kWestEdge, kTableTop, kEastEdge, kTableBottom), 35, SDBlockLook::Table,
                        SDMaterial::Wood});
        level.Derive();
        SDLevel::JumpSide west;
        west.mFrom = {kWestEdge, kTableBottom};
        west.mTo = {kWestEdge, kTableTop};
        west.mZone = SDOutline::Box(kEastEdge, kTableTop, kEastEdge + kZoneDepth, kTableBottom);
        west.muwArea = level.GroundSerial(0);
        SDLevel::JumpSide east;
        east.mFrom = {kEastEdge, kTableTop};
        east.mTo = {kEastEdge, kTableBottom};
        east.mZone = SDOutline::Box(kWestEdge - kZoneDepth, kTableTop, kWestEdge, kTableBottom);
        east.muwArea = level.GroundSerial(1);
        level.AddJumpPair(west, east);
        ASSERT_TRUE(level.Write("Data/Levels", "npctables"));

        SDMissionFile mission;
        mission.mulLevelId = kId;
        mission.mstrBackground = "npctables";
        mission.muwMapElements = level.GetElementCount();
        SDStartSlot& slot = mission.mSlots.emplace_back();
        slot.mPlace = {300, 350, NPCScene::kRight, level.GroundSerial(0), SDLevel::kGroundFloor, kSDNone};
        SDSoldier& guard = mission.mSoldiers.emplace_back();
        guard.mPlace = {535, 350, NPCScene::kRight, level.GroundSerial(1), SDLevel::kGroundFloor, kSDNone};
        guard.mulProfile = NPCScene::kGuardRow;
        ASSERT_TRUE(mission.Write(std::string("Data/Levels/") + kName + ".owm", level.mMap));
        OWCampaign::mpCampaign->ForceNextMission(kName, kName, true);
    }
};

TEST_F(AcrossTheTable, AClickOnASoldierAcrossATableSendsTheHeroToHisSideOfItToFight)
{
    ASSERT_EQ(Play(kName), 0);
    ASSERT_EQ(Engine().marrayPCs.Size(), 1u);
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    ASSERT_EQ(Engine().marraySoldiers.Size(), 1u);
    OWElementActorSoldier* guard = Engine().marraySoldiers.Get(0);
    const OWSector* ownYard = hero->mSprite.mpSector;
    ASSERT_NE(ownYard, guard->mSprite.mpSector);
    ASSERT_NE(hero->IsTableSwordfightNeeded(guard), nullptr) << "the table's edge faces him";
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(200ms);
    Tap(SDLK_1);
    Run(200ms);

    // The point is clicked as the player does, on the guard's figure.
    Engine().CenterOn(guard->mSprite.mpointMapPosition);
    Run(120ms);
    const ZEGeoBoundingBox2D box = guard->GetBoundingBox();
    ZEGeoPoint2D onGuard = box.GetCenter();
    for (float y = box.GetMin().y; y <= box.GetMax().y; y += 2.0f)
        for (float x = box.GetMin().x; x <= box.GetMax().x; x += 2.0f)
            if (guard->IsFocusable({x, y}, hero, OWfocus::Sword))
                onGuard = {x, y};
    ZEGeoPoint2D screen;
    ASSERT_TRUE(Engine().MapToScreen(onGuard, screen));
    Input().MoveTo(ZEGeoPoint2D(screen.x + 60, screen.y + 60));
    Run(80ms);
    Input().MoveTo(screen);
    Run(200ms);
    Input().Click();
    ASSERT_TRUE(RunUntil([&] { return hero->HasAsOpponent(guard); }, 15s))
        << hero->mSprite.mpointMapPosition.x << ", " << hero->mSprite.mpointMapPosition.y;
    // He stands at the table's edge straight across from the guard, on his own side of it.
    EXPECT_LE(hero->mSprite.mpointMapPosition.x, kWestEdge);
    EXPECT_GT(hero->mSprite.mpointMapPosition.x, kWestEdge - 40);
    EXPECT_NEAR(hero->mSprite.mpointMapPosition.y, guard->mSprite.mpointMapPosition.y, 25.0f);
    EXPECT_EQ(hero->mSprite.mpSector, ownYard);
}
