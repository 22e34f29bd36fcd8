#include "DutyLevel.h"

#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kVersion = 48;
constexpr uint8_t kWait = 4;
constexpr uint8_t kRun = 9;
constexpr uint8_t kEnd = 17;
constexpr uint8_t kWaitFrames = 50;

class MidPlan : public DutyLevel
{};

// A walker waits at the middle waypoint, by its macro, then runs on. Saved in the middle of the wait and
// read back into a brain of a fresh NPC at the same place, the plan goes on where it stood: the same wait
// ends at the same frame and the same run follows.
TEST_F(MidPlan, ABrainSavedDuringAMacroGoesOnAfterLoading)
{
    const ZEGeoPoint2D a(100, 250), b(170, 250), c(240, 250);
    const uint16_t path = AddPath({a, b, c}, {{}, Macro({kWait, kWaitFrames, 0, kRun, kEnd}), {}});
    OWElementActorNPC* walker = OnDuty(OWelementKind::Civilian, a);
    OWArtificialIntelligence& brain = walker->GetBrain();
    ASSERT_TRUE(brain.AssignNewPatrolPath(path));
    brain.Think(OWstimulusType::EventReturnToDuty);

    ASSERT_TRUE(RunUntil([&] { return brain.mbMacroTimerRunning; }, 400))
        << SubstateToString(brain.mSubstate);
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    ASSERT_TRUE(brain.mbMacroTimerRunning);
    const OWsubstate waiting = brain.mSubstate;
    const ZEGeoPoint2D where = walker->mSprite.mpointMapPosition;
    const uint32_t savedAt = mpEngine->mulFrame;
    const std::string file = File("midplan");
    {
        ZEFile out(file, ZEfileMode::Write);
        out.SetVersion(kVersion);
        ASSERT_TRUE(brain.SerializeThisAI(out));
    }

    // As it went on without the save: when the wait ended, and that it ran to the last waypoint.
    ASSERT_TRUE(RunUntil([&] { return !brain.mbMacroTimerRunning; }, 200));
    const uint32_t waitEnded = mpEngine->mulFrame;
    ASSERT_TRUE(RunUntil([&] { return (walker->mSprite.mpointMapPosition - c).Norm() < 3.0f; }, 400));
    EXPECT_EQ(brain.muwPathWalkingFlags & 1, 1) << "it ran";

    // The walker leaves the yard; a fresh NPC stands where the save found it, and the clock goes back.
    walker->Halt();
    brain.mubNonScriptLocks = 4;
    Place(*walker, {60, 180}, Yard());
    OWElementActorNPC* loaded = OnDuty(OWelementKind::Civilian, where);
    mpEngine->mulFrame = savedAt;
    {
        ZEFile in(file, ZEfileMode::Read);
        in.SetVersion(kVersion);
        ASSERT_TRUE(loaded->GetBrain().SerializeThisAI(in));
    }
    OWArtificialIntelligence& again = loaded->GetBrain();
    EXPECT_EQ(again.mSubstate, waiting);
    EXPECT_TRUE(again.mbMacroTimerRunning);
    EXPECT_EQ(again.muwPathWalkingFlags & 1, 0) << "not running yet";
    ASSERT_TRUE(RunUntil([&] { return !again.mbMacroTimerRunning; }, 200));
    EXPECT_EQ(mpEngine->mulFrame, waitEnded) << "the same wait ends at the same frame";
    ASSERT_TRUE(RunUntil([&] { return (loaded->mSprite.mpointMapPosition - c).Norm() < 3.0f; }, 400))
        << loaded->mSprite.mpointMapPosition.x << ", " << loaded->mSprite.mpointMapPosition.y << " "
        << SubstateToString(again.mSubstate);
    EXPECT_EQ(again.muwPathWalkingFlags & 1, 1) << "and it runs on as the macro says";
}

}   // namespace
