// An actor saved in the middle of what it does goes on with it once read back: a walk, a climb up the
// ladder with the lift held, and a timed wait.
#include "ActorLevel.h"

#include "game/map/OWSectorLift.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdio>
#include <vector>

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}   // namespace

class ActorSave : public ActorLevel
{
protected:
    // Saves the sequences and the walker, and reads them back into a new manager and a new walker of the
    // same number, as a saved game is loaded.
    // The walker saved is gone afterwards.
    OWElementActorHuman* SaveAndReload(OWElementActorHuman* walker)
    {
        const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
        {
            ZEFile file(stream.get(), false);
            EXPECT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
            // The human's record: the walkers' own kind saves its brain first, which they have none of.
            EXPECT_TRUE(walker->OWElementActorHuman::Serialize(file));
        }
        std::fflush(stream.get());
        std::rewind(stream.get());

        OWElementActorHuman* read = Walker({20, 20});
        read->mulCreationNumber = walker->mulCreationNumber;
        mpEngine->marrayElements.Delete(mpEngine->marrayElements.Find(walker));
        walker->mpCurrentElement = walker->mpWaitingElement = nullptr;
        mpEngine->mpSequenceManager = std::make_unique<OWSequenceManager>();
        ZEFile file(stream.get(), true);
        EXPECT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
        EXPECT_TRUE(read->OWElementActorHuman::Serialize(file));
        EXPECT_TRUE(OWSequenceManager::mpInstance->SetAllPreSerializedPointers());
        // The profile's rows come from the sprite scripts, as a level binds them when it is read.
        read->mSprite.mpMainScript = &mRows;
        read->mSprite.mpMainConversion = &mTable;
        // The walker that was saved leaves the level, as a level is left when a game is loaded.
        std::erase_if(mActors, [walker](const auto& actor) { return actor.get() == walker; });
        return read;
    }
};

TEST_F(ActorSave, AWalkGoesOnAfterLoading)
{
    OWElementActorHuman* walker = Walker({100, 250});
    Move(*walker, {100, 80});
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    ASSERT_EQ(walker->GetCommand(), OWcommand::MoveAlongPath);
    const uint32_t element = walker->mpCurrentElement->mulID;
    const ZEGeoPoint2D at = walker->mSprite.mpointMapPosition;
    const uint32_t lastOrder = walker->mulLastOrderID;

    OWElementActorHuman* read = SaveAndReload(walker);
    ASSERT_NE(read->mpCurrentElement, nullptr);
    EXPECT_EQ(read->mpCurrentElement->mulID, element);
    EXPECT_EQ(read->mpCurrentElement->mpOwner, read);
    EXPECT_EQ(read->GetActionState(), OWactionState::Walking);
    EXPECT_EQ(read->mSprite.mpointMapPosition, at);
    EXPECT_EQ(read->mulLastOrderID, lastOrder) << "the order in hand is not started again";
    OWSequenceElement* walk = read->mpCurrentElement;
    ASSERT_TRUE(RunUntil([&] { return walk->mState == OWsequenceState::Done; }));
    EXPECT_LE((read->mSprite.mpointMapPosition - ZEGeoPoint2D(100, 80)).Norm(), 3.0f);
}

TEST_F(ActorSave, AClimbKeepsItsLiftAfterLoading)
{
    OWElementActorHuman* walker = Walker({kLadderX + 40, 260});
    LaunchWalk(*walker, {kLadderX + 30, 70}, RockTop());
    ASSERT_TRUE(RunUntil([&] { return walker->mSprite.mPosture == OWposture::OnLadder; }));
    auto* lift = static_cast<OWSectorLift*>(walker->mpOccupiedLift);
    ASSERT_NE(lift, nullptr);
    const bool upwards = walker->mbLiftUpwards;
    const OWcommand command = walker->GetCommand();

    OWElementActorHuman* read = SaveAndReload(walker);
    EXPECT_EQ(read->mpOccupiedLift, lift);
    EXPECT_EQ(read->mbLiftUpwards, upwards);
    EXPECT_EQ(read->GetCommand(), command);
    EXPECT_EQ(read->mSprite.mPosture, OWposture::OnLadder);
    ASSERT_TRUE(RunUntil(
        [&] { return read->mSprite.mpSector == RockTop() && read->GetCommand() == OWcommand::Wait; }));
    EXPECT_EQ(read->mpOccupiedLift, nullptr);
    EXPECT_EQ(lift->mswOccupants, 0) << "the mark given before the save is given back once";
}

TEST_F(ActorSave, ATimedWaitCountsOnAfterLoading)
{
    OWElementActorHuman* walker = Walker({100, 250});
    auto* wait = new OWSequenceElementGeneric(1, OWcommand::TimedWait, walker);
    wait->SetProperty(OWfield::Ticks, 20);
    Launch(wait);
    for (int tick = 0; tick < 8; ++tick)
        Tick();
    ASSERT_EQ(walker->GetCommand(), OWcommand::TimedWait);
    const uint32_t left = walker->mulWaitCounter;

    OWElementActorHuman* read = SaveAndReload(walker);
    EXPECT_EQ(read->mulWaitCounter, left);
    OWSequenceElement* reread = read->mpCurrentElement;
    ASSERT_NE(reread, nullptr);
    int ticks = 0;
    ASSERT_TRUE(RunUntil([&] { return reread->mState == OWsequenceState::Done || ++ticks > 100; }));
    EXPECT_EQ(reread->mState, OWsequenceState::Done);
    EXPECT_NEAR(ticks, static_cast<int>(left), 2);
}
