// A seek walks a route of its own to its goal, through the gates between, and only then starts the
// sequence it keeps; the seek point farthest away; and the noise a walker's steps make.
#include "ActorLevel.h"

#include "game/ai/OWArtificialIntelligence.h"
#include "game/map/OWSeekPoint.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

TEST_F(ActorLevel, ASeekWalksItsRouteThenStartsWhatItKeeps)
{
    OWElementActorHuman* walker = Walker({200, 250});
    auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, walker, OWanimation::Walk, {400, 250},
                                               Yard(), Yard()->GetLayer(), 0.0f, {});
    auto after = std::make_unique<OWSequence>();
    auto* pause = new OWSequenceElementGeneric(1, OWcommand::TimedWait, walker);
    pause->SetProperty(OWfield::Ticks, 3);
    after->Append(pause);
    seek->mpPostSeekSequence = std::move(after);
    Launch(seek);

    Tick();
    EXPECT_EQ(walker->mpWaitingElement, seek) << "the seek waits aside while its route walks";
    ASSERT_NE(walker->mpSeekRoute, nullptr);
    EXPECT_EQ(seek->mState, OWsequenceState::Running);
    ASSERT_TRUE(RunUntil([&] { return pause->mState == OWsequenceState::Done; }));
    EXPECT_EQ(seek->mState, OWsequenceState::Done);
    EXPECT_EQ(walker->mpWaitingElement, nullptr);
    EXPECT_EQ(walker->mpSeekRoute, nullptr);
    EXPECT_LE((walker->mSprite.mpointMapPosition - ZEGeoPoint2D(400, 250)).Norm(),
              OWElementActor::kSeekArrivalTolerance + 1.0f);
}

TEST_F(ActorLevel, AStoppedSeekNeverStartsWhatItKeeps)
{
    OWElementActorHuman* walker = Walker({200, 250});
    auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, walker, OWanimation::Walk, {400, 250},
                                               Yard(), Yard()->GetLayer(), 0.0f, {});
    auto after = std::make_unique<OWSequence>();
    auto* pause = new OWSequenceElementGeneric(1, OWcommand::TimedWait, walker);
    after->Append(pause);
    seek->mpPostSeekSequence = std::move(after);
    Launch(seek);
    for (int tick = 0; tick < 20; ++tick)
        Tick();
    ASSERT_EQ(seek->mState, OWsequenceState::Running);
    walker->Stop(OWpriority::Normal);
    ASSERT_TRUE(RunUntil([&] { return seek->mState != OWsequenceState::Running; }));
    EXPECT_EQ(seek->mState, OWsequenceState::Stopped);
    for (int tick = 0; tick < 20; ++tick)
        Tick();
    EXPECT_EQ(pause->mState, OWsequenceState::New) << "what a stopped seek keeps is never launched";
    EXPECT_EQ(walker->GetCommand(), OWcommand::Wait);
}

TEST_F(ActorLevel, StepsAreHeardByTheGroundAndThePace)
{
    OWElementActorHuman* walker = Walker({100, 250});
    const struct
    {
        const char* what;
        OWactionState state;
        OWposture posture;
        OWmaterial material;
        uint16_t volume;
    } cases[] = {
        {"standing", OWactionState::Idle, OWposture::Upright, OWmaterial::Grass, 0},
        {"walking on grass", OWactionState::Walking, OWposture::Upright, OWmaterial::Grass, 15},
        {"running on grass", OWactionState::Running, OWposture::Upright, OWmaterial::Grass, 100},
        {"walking on leaves", OWactionState::Walking, OWposture::Upright, OWmaterial::Leaves, 50},
        {"running through water", OWactionState::Running, OWposture::Upright, OWmaterial::Water, 200},
        {"creeping", OWactionState::Walking, OWposture::Crouched, OWmaterial::Leaves, 0},
        {"on a ladder", OWactionState::Walking, OWposture::OnLadder, OWmaterial::Wood, 0},
    };
    for (const auto& c : cases) {
        walker->mActionState = c.state;
        walker->mSprite.mPosture = c.posture;
        walker->mSprite.mMaterial = c.material;
        walker->RefreshProducedNoise();
        EXPECT_EQ(walker->mNoise.muwVolume, c.volume) << c.what;
        EXPECT_EQ(walker->mNoise.meType, OWnoiseType::Steps) << c.what;
        EXPECT_EQ(walker->mboxNoise.GetMin(), ZEGeoPoint2D(100 - 250, 250 - 250))
            << c.what << ": also in silence";
    }
}

TEST_F(ActorLevel, TheFarthestSeekPointIsTakenWithinTheDistanceAndTheArea)
{
    OWElementActorHuman* walker = Walker({100, 250});
    const struct
    {
        ZEGeoPoint2D at;
        bool inYard{};
    } places[] = {{{120, 250}, true}, {{200, 250}, true}, {{400, 250}, true}, {{210, 250}, false}};
    std::vector<std::unique_ptr<OWSeekPoint>> points;
    for (const auto& place : places) {
        auto point = std::make_unique<OWSeekPoint>();
        point->mPosition.SetPoint(place.at);
        point->mPosition.mpSector = place.inYard ? Yard() : RockTop();
        OWArtificialIntelligence::marraySeekPoints.InsertLast(point.get());
        points.push_back(std::move(point));
    }
    EXPECT_EQ(walker->GetFarestSeekPoint({100, 250}, 150.0f), points[1].get())
        << "the far one beyond the distance and the one of another area do not count";
    EXPECT_EQ(walker->GetFarestSeekPoint({100, 250}, 400.0f), points[2].get());
    EXPECT_EQ(walker->GetFarestSeekPoint({100, 250}, 10.0f), nullptr);
    OWArtificialIntelligence::marraySeekPoints.Destroy();
}
