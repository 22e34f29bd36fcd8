// Guards in the real game: a patrol walks its path and does at each waypoint what the waypoint tells it;
// a guard notices a hero standing in the open sooner than a crouching one, and none behind a wall; and
// running footsteps behind a guard's back are heard where walking ones are not.
#include "play/NPCScene.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"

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

using NPCSenses = NPCScene;

TEST_F(NPCSenses, APatrolWalksItsPathAndDoesWhatEachWaypointTellsIt)
{
    const ZEGeoPoint2D corners[] = {{600, 100}, {900, 100}, {900, 300}};
    SDMissionFile mission = Mission();
    std::vector<SDWaypoint>& path = mission.mPaths.emplace_back();
    path.push_back({600, 100, Ground(), 0, "", SDWaitASecond()});
    path.push_back({900, 100, Ground(), 0, "", FaceThenWait(kDown, 75)});
    path.push_back({900, 300, Ground(), 0, "", SDWaitASecond()});
    AddGuard(mission, 600, 100, kRight).muwPatrolPath = 0;
    WriteMission(mission, "NPCPatrol");
    ASSERT_EQ(Play("NPCPatrol"), 0);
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
    EXPECT_GE(left - arrived, 75u) << "he waits at the corner as its commands say";
    EXPECT_LE(left - arrived, 75u + 50u);
    // From the end of the path he walks it back.
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, corners[1]); }, 20s));
    EXPECT_TRUE(RunUntil([&] { return Near(*guard, corners[0]); }, 30s));
    EXPECT_EQ(mind.mState, OWaIState::Default) << static_cast<int>(mind.mSubstate);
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
