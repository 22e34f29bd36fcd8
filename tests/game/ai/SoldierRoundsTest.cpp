// Soldiers living through the ticks of the yard: a guard who lost sight of the hero searches the place
// and goes back to his post; a guard whose comrade does not turn up at the checkpoint goes to look for
// him and raises the alarm; a soldier who found a body runs to his officer with the news.
#include "SoldierCallsLevel.h"

#include <gtest/gtest.h>

namespace {

using Sub = OWsubstate;
using State = OWaIState;
using Type = OWstimulusType;

constexpr int kLongWhile = 6000;

class SoldierRounds : public SoldierCallsLevel
{
protected:
    static bool Said(OWElementActorSoldier* soldier, uint16_t remark)
    {
        for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
            if (line.mLineType == OWlogLineType::Said && line.muwLineValue == remark)
                return true;
        return false;
    }
    // Every sub-state the brain went through, as its log keeps them.
    static bool WentThrough(OWElementActorSoldier* soldier, Sub substate)
    {
        for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
            if (line.mLineType == OWlogLineType::State &&
                line.muwLineValue == static_cast<uint16_t>(substate))
                return true;
        return false;
    }
};

TEST_F(SoldierRounds, AGuardWhoLostTheHeroSearchesAndGoesBackToHisPost)
{
    OWElementActorSoldier* guard = Man({100, 250});
    OWArtificialMalignity& brain = guard->GetMalignity();
    brain.InitOneAI();
    // Where the hero was last seen.
    brain.SeekArea(InYard(200, 260), 60, 0, OWArtificialMalignity::kNoDirection);
    ASSERT_EQ(brain.mState, State::Seeking);
    ASSERT_TRUE(RunUntil(
        [&] { return brain.mState == State::Default && brain.mSubstate == Sub::DefaultOnpost; }, kLongWhile))
        << static_cast<int>(brain.mState) << "/" << static_cast<int>(brain.mSubstate);
    EXPECT_TRUE(WentThrough(guard, Sub::SeekingSeekpointWatching));
    const ZEGeoVector2D fromPost = guard->mSprite.mpointMapPosition - ZEGeoPoint2D(100, 250);
    EXPECT_LT(fromPost.MaxNorm(), 10.0f);
}

TEST_F(SoldierRounds, AComradeMissingAtTheCheckpointIsLookedForAndReported)
{
    OWElementActorSoldier* guard = Man({100, 250});
    OWElementActorSoldier* charly = Man({220, 300});
    // He has left his post for somewhere out of sight.
    charly->mPostPosition = {200, 200};
    charly->SetActive(false);
    OWArtificialMalignity& brain = guard->GetMalignity();
    brain.InitOneAI();
    brain.SetCheckpointCharly(charly);
    brain.SearchCharly();
    ASSERT_EQ(brain.mSubstate, Sub::SeekingCharly);
    ASSERT_TRUE(
        RunUntil([&] { return brain.mreport.mReportType == OWreportType::MissingSoldier; }, kLongWhile))
        << static_cast<int>(brain.mState) << "/" << static_cast<int>(brain.mSubstate);
    EXPECT_TRUE(WentThrough(guard, Sub::SeekingCharlyWatching));
    EXPECT_EQ(brain.mreport.mpConcernedNPC, charly);
    // "Il n'est pas la..."
    EXPECT_TRUE(Said(guard, 22));
}

TEST_F(SoldierRounds, ASoldierWhoFoundABodyRunsToHisOfficer)
{
    OWElementActorSoldier* soldier = Man({100, 250});
    OWElementActorSoldier* officer = Officer({220, 420});
    OWElementActorSoldier* body = Man({130, 250});
    body->muwLifePoints = 0;
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.InitOneAI();
    officer->GetMalignity().InitOneAI();
    brain.mpBody = body;
    In(soldier, State::Seeking, Sub::SeekingBody);
    Send(soldier, Type::EventReachpoint);
    ASSERT_EQ(brain.mSubstate, Sub::SeekingBodyLookingDeadBody);
    ASSERT_TRUE(RunUntil([&] { return WentThrough(soldier, Sub::SeekingRunningToOfficer); }, kLongWhile))
        << static_cast<int>(brain.mState) << "/" << static_cast<int>(brain.mSubstate);
    EXPECT_TRUE(Said(soldier, 2));   // "Il est mort!"
    EXPECT_EQ(brain.mpCounterpart, officer);
    EXPECT_EQ(brain.mreport.mReportType, OWreportType::DeadBody);
    // He runs until the officer is within 70, then reports to him.
    ASSERT_TRUE(RunUntil([&] { return WentThrough(soldier, Sub::SeekingRunningToOfficerSeen); }, kLongWhile))
        << static_cast<int>(brain.mState) << "/" << static_cast<int>(brain.mSubstate);
    EXPECT_LE(brain.SquareDistance(officer), 4900.0f);
}

}   // namespace
