// A seek walks a route of its own to its goal, through the gates between, and only then starts the
// sequence it keeps; and the noise a walker's steps make.
#include "ActorLevel.h"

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
