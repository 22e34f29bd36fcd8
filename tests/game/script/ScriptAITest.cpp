// The brains as the level script steers them: states, alert, battle decisions, patrols, remarks and the
// level-wide alert, and handles that name no NPC.
#include "ScriptYard.h"

#include "game/core/OWScriptHandles.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"

#include <memory>

using Ops = OWScriptOperations;
using State = OWaIState;

// Steers the brains of soldiers and civilians through OWScriptOperations, then reads the fields of
// the brain directly to see what arrived. Each test places characters in the yard, obtains handles
// for them and passes those handles with plain integer codes, as a level script does. Known and
// Unknown differ in whether the character has a script id, which decides if a native finds it. Bad
// handles and codes have to be refused quietly, so a refusal is shown by a field that kept its
// former value.
TEST_F(ScriptYard, TheAIStateReadsAsTheScriptsCodes)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    const struct
    {
        State state;
        int32_t code;
    } cases[] = {{State::Default, 1},
                 {State::Seeking, 3},
                 {State::Menacing, 4},
                 {State::Fleeing, 5},
                 {State::Attacking, 6}};
    // The state is written straight into the brain, so only its translation into a script code is
    // under test, not the way a brain gets there. The codes leave a gap at 2.
    for (const auto& c : cases) {
        guard->GetBrain().mState = c.state;
        EXPECT_EQ(Ops::GetAIState(handle), c.code) << static_cast<int>(c.state);
    }
}

TEST_F(ScriptYard, OnlySomeAIStatesMayBeSetAndSeekingOnlyBySoldiers)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    OWElementActorCivilian* man = Civilian(mHostileMan, {200, 250});
    const OWscriptHandle soldier = Known(guard);
    const OWscriptHandle civilian = Known(man);
    // 4 and 6 are codes that GetAIState answers for Menacing and Attacking, yet a script may not
    // set them: reading and writing accept different sets.
    for (int32_t refused : {0, 2, 4, 6, 8, -1}) {
        // Reset in each round, so that a code wrongly taken in one round cannot distort the next.
        guard->GetBrain().mState = State::Default;
        EXPECT_FALSE(Ops::SetAIState(soldier, refused)) << refused;
        EXPECT_EQ(guard->GetBrain().mState, State::Default) << refused;
    }
    // Refused because of the kind of character, not the code: the soldier takes the same 3 just
    // below.
    EXPECT_FALSE(Ops::SetAIState(civilian, 3));
    EXPECT_EQ(man->GetBrain().mState, State::Default);
    EXPECT_TRUE(Ops::SetAIState(soldier, 3));
    EXPECT_EQ(guard->GetBrain().mState, State::Seeking);
    // 7 leads back to Default, but with a substate of its own. It comes after Seeking so that the
    // return to Default is a real change.
    EXPECT_TRUE(Ops::SetAIState(soldier, 7));
    EXPECT_EQ(guard->GetBrain().mState, State::Default);
    EXPECT_EQ(guard->GetBrain().mSubstate, OWsubstate::DefaultScriptDriven);
}

TEST_F(ScriptYard, ABattleDecisionCodeNamesADecisionAndItsCompanionFlag)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    OWArtificialMalignity& brain = guard->GetMalignity();
    // Adding 100 to a code turns the companion flag off and leaves the decision as it is: 99 and
    // 199 both give decision 0 and differ only in the flag.
    const struct
    {
        int32_t code;
        OWdecision decision;
        bool companion;
    } cases[] = {
        {0, OWdecision::DecisionCassos, true},
        {16, OWdecision::DecisionRunToArcheryPoint, true},
        {105, OWdecision::DecisionRunAndAlertSoldiers, false},
        {99, static_cast<OWdecision>(0), true},
        {199, static_cast<OWdecision>(0), false},
    };
    for (const auto& c : cases) {
        Ops::ForceBattleDecision(handle, c.code);
        EXPECT_EQ(brain.mForcedDecision, c.decision) << c.code;
        EXPECT_EQ(brain.mbForcedDecisionFlag, c.companion) << c.code;
    }
    // Unknown identifiers, a civilian and an element without script id change nothing.
    Ops::ForceBattleDecision(handle, 3);
    for (int32_t unknown : {17, 117, 98, -5})
        Ops::ForceBattleDecision(handle, unknown);
    Ops::ForceBattleDecision(Known(Civilian(mHostileMan, {200, 250})), 1);
    Ops::ForceBattleDecision(Unknown(Soldier(mGuard, {300, 450})), 1);
    EXPECT_EQ(brain.mForcedDecision, OWdecision::DecisionReserve);
    EXPECT_TRUE(brain.mbForcedDecisionFlag);
}

TEST_F(ScriptYard, TheOverallAlertIgnoresTheDeadAndTheOtherKind)
{
    OWElementActorSoldier* calm = Soldier(mGuard, {100, 250});
    OWElementActorSoldier* dead = Soldier(mGuard, {120, 250});
    OWElementActorCivilian* frightened = Civilian(mHostileMan, {200, 250});
    // The living soldier is Yellow and the dead one Red, so an answer that took in the dead would
    // be 2 and not 1.
    calm->GetBrain().mAlert = OWalert::Yellow;
    dead->GetBrain().mAlert = OWalert::Red;
    dead->muwLifePoints = 0;
    dead->SetPosture(OWposture::Dead);
    frightened->GetBrain().mAlert = OWalert::Red;
    // Death is set by hand through life points and posture. The assert makes sure that IsDead
    // agrees before the alert is read, or the result would prove nothing.
    ASSERT_TRUE(dead->IsDead());
    // The soldiers give 1 although a civilian stands at Red: each call looks at its own kind.
    EXPECT_EQ(Ops::GetOverallEnemyAlert(), 1);
    EXPECT_EQ(Ops::GetOverallCivilianAlert(), 2);
    frightened->muwLifePoints = 0;
    frightened->SetPosture(OWposture::Dead);
    // With no civilian left alive the answer falls to 0 and does not keep the last alert.
    EXPECT_EQ(Ops::GetOverallCivilianAlert(), 0);
}

TEST_F(ScriptYard, AlertAndAttitudeOfNPCsOnly)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    const OWscriptHandle hero = Known(Hero({150, 250}));
    // 3 is one past the highest code accepted here, 2. The hero is refused even with a valid code,
    // as he is no NPC.
    EXPECT_FALSE(Ops::SetAIAlertStatus(handle, 3));
    EXPECT_FALSE(Ops::SetAIAlertStatus(hero, 1));
    EXPECT_EQ(guard->GetBrain().mAlert, OWalert::Green);
    EXPECT_TRUE(Ops::SetAIAlertStatus(handle, 2));
    EXPECT_EQ(Ops::GetAIAlertStatus(handle), 2);
    // The attitude is read from the camp of the NPC; the attempt to set it on the next line is
    // refused.
    EXPECT_EQ(Ops::GetAIAttitude(handle), static_cast<int32_t>(guard->GetCamp()));
    EXPECT_FALSE(Ops::SetAIAttitude(handle, 0));
    EXPECT_TRUE(Ops::SetAILevel(handle, 1, 2));
    EXPECT_FALSE(Ops::SetAILevel(hero, 1, 2));
    EXPECT_EQ(Ops::GetAIAlertStatus(hero), 0);
}

TEST_F(ScriptYard, HandlesThatNameNoNPCReachNoBrain)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle point = PointAt({10, 10});
    // The int only lends its address. A native that skipped the check of the handle's kind would
    // treat it as a character.
    int door = 0;
    const OWscriptHandle wrongKind = OWScriptHandles::Get(OWhandleKind::Door, &door);
    const OWscriptHandle noScriptId = Unknown(guard);
    // The ways to miss an NPC: a null handle, a point, a handle of another kind, a soldier without
    // script id, and a number that no call here returned.
    for (OWscriptHandle handle : {OWscriptHandle{0}, point, wrongKind, noScriptId, OWscriptHandle{9999}}) {
        EXPECT_EQ(Ops::GetAIState(handle), 0) << handle;
        EXPECT_FALSE(Ops::SetAIState(handle, 1)) << handle;
        EXPECT_FALSE(Ops::SetAIAlertStatus(handle, 2)) << handle;
        Ops::SetNPCEmoticon(handle, 3, 10);
        Ops::SetAlwaysAttentive(handle, true);
        Ops::LockAI(handle, true);
        EXPECT_FALSE(Ops::Sees(handle, handle)) << handle;
    }
    // noScriptId leads to this very guard, so these fields would show it if one of the calls above
    // had got through.
    EXPECT_EQ(guard->GetBrain().mAlert, OWalert::Green);
    EXPECT_FALSE(guard->GetMalignity().mbForcedAttentiveMode);
    EXPECT_FALSE(guard->GetBrain().mbScriptLocked);
    // The company number needs no script id, only a live soldier.
    Ops::SetCompanyNumber(noScriptId, 7);
    // 8 and 9 come after the 7, so a call that reached the guard by mistake would overwrite it.
    Ops::SetCompanyNumber(Known(Civilian(mHostileMan, {200, 250})), 8);
    Ops::SetCompanyNumber(point, 9);
    EXPECT_EQ(guard->GetMalignity().muwCompanyNumber, 7);
}

TEST_F(ScriptYard, ALockedBrainIsUnlockedOnlyOnce)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    const OWscriptHandle hero = Known(Hero({150, 250}));
    Ops::LockAI(hero, false);
    Ops::LockAI(handle, true);
    EXPECT_TRUE(guard->GetBrain().mbScriptLocked);
    Ops::UnlockAI(handle);
    EXPECT_FALSE(guard->GetBrain().mbScriptLocked);
    // A toggle would switch the lock on again here. Unlocking has to leave it off however often it
    // is called.
    Ops::UnlockAI(handle);
    EXPECT_FALSE(guard->GetBrain().mbScriptLocked);
}

TEST_F(ScriptYard, APostNeedsAPoint)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    Ops::AssignPost(handle, ZoneOver(0, 0, 50, 50), 4);
    Ops::AssignPost(handle, 0, 4);
    // Shows that neither the zone nor the null handle set this post, so the match below is the
    // work of the third call.
    EXPECT_NE(guard->mPostPosition, ZEGeoPoint2D(60, 270));
    Ops::AssignPost(handle, PointAt({60, 270}), 4);
    EXPECT_EQ(guard->mPostPosition, ZEGeoPoint2D(60, 270));
    EXPECT_EQ(guard->mpPostSector, Yard());
}

TEST_F(ScriptYard, APathOfAllBitsSetPostsInThePostPoseAndOnlyWaysAreTaken)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    OWArtificialIntelligence& brain = guard->GetBrain();
    // -1 is the word with all bits set. The posture flag it turns on serves as witness in the loop
    // below: a path of 0 clears it, so a bad handle treated as 0 would be seen.
    Ops::AssignPath(handle, -1);
    EXPECT_FALSE(brain.mbOnPath);
    EXPECT_TRUE(brain.mbPostPosture8);
    // A handle that names no way changes nothing.
    auto gone = std::make_unique<OWPatrolPath>();
    const OWscriptHandle stale = OWScriptLookup::HandleOf(gone.get());
    // Forgotten while the object still exists, so the handle is stale but no freed memory is
    // involved.
    OWScriptHandles::Forget(gone.get());
    for (OWscriptHandle notAWay : {stale, PointAt({60, 270}), Known(Soldier(mGuard, {300, 450}))}) {
        Ops::AssignPath(handle, notAWay);
        EXPECT_TRUE(brain.mbPostPosture8) << notAWay;
    }
    // Unlike the stale and foreign handles, 0 is a valid request: no path, and the posture flag
    // goes off.
    Ops::AssignPath(handle, 0);
    EXPECT_FALSE(brain.mbOnPath);
    EXPECT_FALSE(brain.mbPostPosture8);
}

TEST_F(ScriptYard, ASubordinateJoinsOnePatrolOnce)
{
    OWElementActorSoldier* chief = Soldier(mGuard, {100, 250});
    OWElementActorSoldier* first = Soldier(mGuard, {120, 250});
    OWElementActorSoldier* second = Soldier(mGuard, {140, 250});
    const OWscriptHandle c = Known(chief), a = Known(first), b = Known(second);
    // The chief is the first argument, the subordinate the second. Nobody may follow himself.
    Ops::AddAsSubordinate(c, c);
    EXPECT_EQ(chief->GetBrain().mlistSubordinates.Size(), 0u);
    Ops::AddAsSubordinate(c, a);
    // Repeated on purpose: the list must hold the soldier once.
    Ops::AddAsSubordinate(c, a);
    EXPECT_EQ(chief->GetBrain().mlistSubordinates.Size(), 1u);
    // A chief cannot be taken on as a subordinate, nor a subordinate lead.
    Ops::AddAsSubordinate(b, c);
    EXPECT_EQ(second->GetBrain().mlistSubordinates.Size(), 0u);
    Ops::AddAsSubordinate(Unknown(second), b);
    EXPECT_EQ(second->GetBrain().mlistSubordinates.Size(), 0u);
    Ops::RemoveAllSubordinates(c);
    EXPECT_EQ(chief->GetBrain().mlistSubordinates.Size(), 0u);
}

TEST_F(ScriptYard, RemarksBelowTheBoundMayBeForbidden)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    const OWscriptHandle handle = Known(guard);
    // The bound of 120 is exclusive: 119 is accepted below, while 120 and -1 never enter the list.
    Ops::ForbidNPCRemark(handle, 120, true);
    Ops::ForbidNPCRemark(handle, -1, true);
    EXPECT_EQ(guard->GetBrain().mlistNeverSayRemarks.Size(), 0u);
    Ops::ForbidNPCRemark(handle, 119, true);
    // Find answers an index, so 0 is a hit and only a negative value means absent.
    EXPECT_TRUE(guard->GetBrain().mlistNeverSayRemarks.Find(static_cast<OWremark>(119)) >= 0);
    Ops::ForbidNPCRemark(handle, 119, false);
    EXPECT_EQ(guard->GetBrain().mlistNeverSayRemarks.Size(), 0u);
}

TEST_F(ScriptYard, ANoiseIsMadeOnlyAtAPoint)
{
    OWElementActorSoldier* guard = Soldier(mGuard, {100, 250});
    // The returned handle is not needed; the call is made for its effect on the guard.
    Known(guard);
    const OWArtificialIntelligence& brain = guard->GetBrain();
    const OWscriptHandle forgotten = PointAt({120, 250});
    OWScriptHandles::Forget(OWScriptLookup::Location(forgotten));
    // The zone lies over the guard's own place at 100, 250, so it is refused for being a zone and
    // not for being too far away.
    for (OWscriptHandle nowhere : {OWscriptHandle{0}, forgotten, ZoneOver(50, 200, 250, 300)}) {
        Ops::MakeNoise(nowhere, 0);
        EXPECT_EQ(brain.mState, State::Default) << nowhere;
        EXPECT_EQ(brain.mAlert, OWalert::Green) << nowhere;
    }
    // An unknown noise code is still a noise.
    Ops::MakeNoise(PointAt({120, 250}), 2);
    // This noise came from the coordinates of the forgotten point, 20 units from the guard, so the
    // valid handle alone makes the difference.
    EXPECT_EQ(brain.mState, State::Wondering);
    EXPECT_EQ(brain.mAlert, OWalert::Yellow);
}
