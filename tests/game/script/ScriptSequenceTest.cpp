// Sequences recorded by scripts: the steps, the movements that follow each other, the elements each
// recording builds and what is refused.
#include "ScriptLevel.h"

#include "game/loop/OWMessenger.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <functional>

namespace {

using Ops = OWScriptOperations;

class ScriptSequence : public ScriptLevel
{
protected:
    void TearDown() override
    {
        delete OWScript::mpSequence;
        OWScript::mpSequence = nullptr;
        OWScript::muwSequenceLevel = 0;
        ScriptLevel::TearDown();
    }

    static OWSequence& Recorded() { return *OWScript::mpSequence; }
    static OWSequenceElement* Last() { return Recorded().mlistElements[Recorded().mlistElements.Size() - 1]; }
    static unsigned int Count()
    {
        return OWScript::mpSequence ? OWScript::mpSequence->mlistElements.Size() : 0;
    }
};

TEST_F(ScriptSequence, StepsAdvanceOnlyPastRecordedElements)
{
    EXPECT_EQ(Ops::Then(), 0);
    EXPECT_FALSE(Ops::Thanx());
    ASSERT_TRUE(Ops::Start());
    EXPECT_FALSE(Ops::Start());
    EXPECT_EQ(Ops::Then(), 1);
    EXPECT_EQ(Ops::Then(), 1);
    ASSERT_TRUE(Ops::RecordTimer(25));
    ASSERT_TRUE(Ops::RecordLockUser());
    EXPECT_EQ(Ops::Then(), 2);
    EXPECT_EQ(Ops::Then(), 2);
    ASSERT_TRUE(Ops::RecordUnLockUser());
    ASSERT_EQ(Count(), 3u);
    EXPECT_EQ(Recorded().mlistElements[0]->muwStep, 1);
    EXPECT_EQ(Recorded().mlistElements[1]->muwStep, 1);
    EXPECT_EQ(Last()->muwStep, 2);
    EXPECT_EQ(Last()->mCommand, OWcommand::UnlockUser);

    OWSequenceManager& manager = *mpEngine->mpSequenceManager;
    const unsigned int launched = manager.mlistSequences.Size();
    EXPECT_TRUE(Ops::Thanx());
    EXPECT_EQ(OWScript::mpSequence, nullptr);
    EXPECT_EQ(OWScript::muwSequenceLevel, 0);
    EXPECT_EQ(manager.mlistSequences.Size(), launched + 1);
    // An empty recording is dropped, and still answers true.
    ASSERT_TRUE(Ops::Start());
    EXPECT_TRUE(Ops::Thanx());
    EXPECT_EQ(manager.mlistSequences.Size(), launched + 1);
}

TEST_F(ScriptSequence, ASecondMovementStartsWhereTheFirstEnds)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    const OWscriptHandle actor = HandleOf(pc);
    const OWscriptHandle first = PointAt(400.0f, 300.0f);
    const OWscriptHandle second = PointAt(400.0f, 500.0f);
    ASSERT_TRUE(Ops::Start());
    ASSERT_TRUE(Ops::RecordMove(actor, first, 2));
    const unsigned int afterFirst = Count();
    ASSERT_GT(afterFirst, 0u);
    for (unsigned int i = 0; i < afterFirst; ++i)
        EXPECT_EQ(Recorded().mlistElements[i]->mPriority, OWpriority::Script);
    EXPECT_EQ(Ops::Then(), 2);
    ASSERT_TRUE(Ops::RecordMoveNear(actor, second, 3, 12));
    ASSERT_GT(Count(), afterFirst);
    EXPECT_EQ(Last()->mPriority, OWpriority::Preferred);
    EXPECT_EQ(Last()->muwStep, 2);
    // The actor has not moved; his motion target is the second goal.
    EXPECT_EQ(pc->mSprite.mpointMapPosition, ZEGeoPoint2D(200.0f, 300.0f));
    ASSERT_EQ(OWScript::mlistMovingActors.Size(), 1u);
    EXPECT_EQ(OWScript::mlistMotionTargets[0].GetPoint(), ZEGeoPoint2D(400.0f, 500.0f));

    // An illegal style still keeps the target; refusals add nothing.
    const unsigned int before = Count();
    EXPECT_FALSE(Ops::RecordMove(actor, first, 4));
    EXPECT_EQ(OWScript::mlistMotionTargets[0].GetPoint(), ZEGeoPoint2D(400.0f, 300.0f));
    OWObjectScript zone(OWscriptObjectKind::Zone);
    const OWscriptHandle zoneHandle = OWScriptHandles::Get(OWhandleKind::Location, &zone);
    EXPECT_FALSE(Ops::RecordMove(actor, zoneHandle, 0));
    EXPECT_FALSE(Ops::RecordMove(actor, 0, 0));
    EXPECT_FALSE(Ops::RecordMove(first, first, 0));
    EXPECT_FALSE(Ops::RecordMoveNear(zoneHandle, second, 0, 5));
    EXPECT_FALSE(Ops::RecordMoveIntoBuilding(actor, second, 0));   // the yard has no door
    EXPECT_EQ(Count(), before);
}

TEST_F(ScriptSequence, RecordingsBuildTheirElements)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    auto* soldier = AddNPC<OWElementActorSoldier>(ZEGeoPoint2D(300.0f, 300.0f));
    const OWscriptHandle actor = HandleOf(pc);
    const OWscriptHandle guard = HandleOf(soldier);
    const int guardId = OWScript::GetActorIndex(guard);
    ASSERT_TRUE(Ops::Start());

    ASSERT_TRUE(Ops::RecordSeekActor(actor, guard, 0, 30.0f));
    EXPECT_EQ(static_cast<OWSequenceElementMovement*>(Last())->mAnimation, OWanimation::Run);
    ASSERT_TRUE(Ops::RecordSeekActorMessage(actor, guard, 0, 30.0f, 0, 7));
    auto* seek = static_cast<OWSequenceElementMovement*>(Last());
    EXPECT_EQ(seek->mAnimation, OWanimation::Walk);
    EXPECT_EQ(seek->mpTargetElement, soldier);
    ASSERT_NE(seek->mpPostSeekSequence, nullptr);
    ASSERT_EQ(seek->mpPostSeekSequence->mlistElements.Size(), 1u);
    auto* message = static_cast<OWSequenceElementGeneric*>(seek->mpPostSeekSequence->mlistElements[0]);
    EXPECT_EQ(message->mCommand, OWcommand::ScriptMessage);
    EXPECT_EQ(message->GetPropertyAsInteger(OWfield::Message), 7);
    EXPECT_FALSE(Ops::RecordSeekActorMessageWithArguments(actor, guard, 0, 30.0f, 0, 999, 1, 2));
    EXPECT_FALSE(Ops::RecordSeekActor(0, guard, 0, 30.0f)) << "nobody to carry the seek out";

    ASSERT_TRUE(Ops::RecordSpeak(guard, 119));
    EXPECT_EQ(static_cast<OWSequenceElementGeneric*>(Last())->GetPropertyAsInteger(OWfield::SpeechFlags), 12);
    const unsigned int count = Count();
    EXPECT_FALSE(Ops::RecordSpeak(guard, 120));
    EXPECT_FALSE(Ops::RecordSpeakPC(guard, 3, 0));
    EXPECT_EQ(Count(), count);

    struct TurnCase
    {
        int32_t argument, field;
    };
    for (const TurnCase c : {TurnCase{18, 2}, TurnCase{-3, -3}}) {
        ASSERT_TRUE(Ops::RecordAction(actor, 1, c.argument));
        EXPECT_EQ(static_cast<OWSequenceElementGeneric*>(Last())->GetPropertyAsInteger(OWfield::Direction),
                  c.field);
    }
    ASSERT_TRUE(Ops::RecordAction(actor, 4, guardId));
    EXPECT_TRUE(Last()->mbQuickAction);
    EXPECT_EQ(static_cast<OWSequenceElementInteraction*>(Last())->mpTarget, soldier);
    ASSERT_TRUE(Ops::RecordAction(actor, 16, guardId));
    EXPECT_EQ(Last()->mCommand, OWcommand::StrikeI);
    // The antagonist must be a place of the table, filled or not.
    OWScript::AddElement(nullptr);
    const int empty = OWScript::GetNumberOfActorsInEngine() - 1;
    const unsigned int before = Count();
    EXPECT_FALSE(Ops::RecordAction(actor, 4, empty + 1));
    EXPECT_FALSE(Ops::RecordAction(actor, 8, -1));
    EXPECT_FALSE(Ops::RecordAction(actor, 5, empty + 1));
    EXPECT_FALSE(Ops::RecordAction(actor, 17, 0));   // a PC does not look sidewards
    EXPECT_FALSE(Ops::RecordAction(actor, 21, 0));
    EXPECT_EQ(Count(), before);
    EXPECT_TRUE(Ops::RecordAction(actor, 5, empty));
    EXPECT_TRUE(Ops::RecordAction(guard, 17, 0));

    // Ownership tests: an action slot or a character's availability belongs to a character.
    EXPECT_FALSE(Ops::RecordActionAvailable(0, 1, true));
    EXPECT_FALSE(Ops::RecordCharacterAvailable(0, false));
    EXPECT_TRUE(Ops::RecordActionAvailable(actor, 7, true));
    EXPECT_FALSE(Ops::RecordLockCameraOn(0));
    EXPECT_FALSE(Ops::RecordSetZoom(1.5f));
    EXPECT_TRUE(Ops::RecordSetZoom(2.0f));
}

TEST_F(ScriptSequence, RecordingsAskOnlyForWhatTheirElementNeeds)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    auto* soldier = AddNPC<OWElementActorSoldier>(ZEGeoPoint2D(300.0f, 300.0f));
    const OWscriptHandle actor = HandleOf(pc);
    const OWscriptHandle guard = HandleOf(soldier);
    OWScript::AddElement(nullptr);
    const int empty = OWScript::GetNumberOfActorsInEngine() - 1;
    ASSERT_TRUE(Ops::Start());
    const struct
    {
        const char* what;
        std::function<bool()> record;
    } cases[] = {
        {"availability owned by a character that is no PC",
         [&] { return Ops::RecordCharacterAvailable(guard, false); }},
        {"action slot owned by a character that is no PC",
         [&] { return Ops::RecordActionAvailable(guard, 1, true); }},
        {"seek without a target", [&] { return Ops::RecordSeekActor(actor, 0, 1, 30.0f); }},
        {"seek with a message and no target",
         [&] { return Ops::RecordSeekActorMessage(actor, 0, 0, 30.0f, 0, 7); }},
        {"shot at an empty place of the table", [&] { return Ops::RecordAction(actor, 4, empty); }},
        {"thrust at an empty place of the table", [&] { return Ops::RecordAction(actor, 8, empty); }},
    };
    for (const auto& c : cases) {
        const unsigned int before = Count();
        EXPECT_TRUE(c.record()) << c.what;
        EXPECT_EQ(Count(), before + 1) << c.what;
    }
}

TEST_F(ScriptSequence, EnteringTheGameIsRecordedAndPlacesTheActorOnce)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    const OWscriptHandle actor = HandleOf(pc);
    const OWscriptHandle gate = PointAt(500.0f, 350.0f);
    // Without a recording the actor is still placed, and the element is dropped.
    EXPECT_FALSE(Ops::RecordEnterGame(actor, gate, 4, 0));
    EXPECT_NE(pc->mSprite.mpointMapPosition, ZEGeoPoint2D(200.0f, 300.0f));
    OWScript::mlistMovingActors.Destroy();
    OWScript::mlistMotionTargets.Destroy();

    ASSERT_TRUE(Ops::Start());
    pc->mSprite.mpointMapPosition = ZEGeoPoint2D(200.0f, 300.0f);
    EXPECT_FALSE(Ops::RecordEnterGame(actor, gate, 4, 1));
    const ZEGeoPoint2D placed = pc->mSprite.mpointMapPosition;
    EXPECT_NE(placed, ZEGeoPoint2D(200.0f, 300.0f));
    ASSERT_EQ(Count(), 1u);
    auto* move = static_cast<OWSequenceElementMovement*>(Last());
    EXPECT_EQ(move->mCommand, OWcommand::Move);
    EXPECT_TRUE(move->mulFlags.Has(OWmovementFlag::OffMap));
    EXPECT_EQ(move->mAnimation, OWanimation::Run);
    EXPECT_FALSE(Ops::RecordEnterGame(actor, PointAt(600.0f, 350.0f), 4, 0));
    EXPECT_EQ(pc->mSprite.mpointMapPosition, placed);
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(OWScript::mlistMotionTargets[0].GetPoint(), ZEGeoPoint2D(600.0f, 350.0f));
    EXPECT_FALSE(Ops::RecordEnterGame(actor, gate, 4, 2));
    EXPECT_TRUE(Ops::RecordLeaveGame(actor, gate, -1, 0));
    EXPECT_TRUE(static_cast<OWSequenceElementMovement*>(Last())->mulFlags.Has(OWmovementFlag::OffMap));
}

TEST_F(ScriptSequence, MessagesAndPainNeedNoRecording)
{
    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    OWSequenceManager& manager = *mpEngine->mpSequenceManager;
    const unsigned int launched = manager.mlistSequences.Size();
    Ops::InflictPain(HandleOf(pc), 10, true);
    Ops::SendMessageWithArguments(0, 1001, 1, 2);
    Ops::SendMessage(PointAt(1.0f, 1.0f), 1001);   // not a character: refused
    Ops::InflictPain(0, 10, true);
    EXPECT_EQ(manager.mlistSequences.Size(), launched + 2);
    EXPECT_EQ(OWScript::mpSequence, nullptr);
}

}   // namespace

namespace {

// A cut scene as a mission script stages it: the user locked, a walk, a line spoken, the user back.
TEST_F(ScriptSequence, AScriptStagesACutScene)
{
    SDScriptAssembler script;
    SDScriptClass& scene = script.AddClass("CutScene");
    SDScriptFunction& stage = scene.AddFunction("Stage", 2);
    const SDValue actor = stage.Argument(0);
    const SDValue point = stage.Argument(1);
    stage.Native("Start");
    stage.Native("RecordLockUser");
    stage.Native("RecordMove", {actor, point, stage.Constant(0)});
    stage.Native("Then");
    stage.Native("RecordSpeakPC", {actor, stage.Constant(5), stage.Constant(0)});
    stage.Native("Then");
    stage.Native("RecordUnLockUser");
    stage.ReturnVal(stage.Native("Thanx"));
    VMCoreCustom& machine = Machine(script, "CutScene");

    OWElementActorPC* pc = AddPC(ZEGeoPoint2D(200.0f, 300.0f));
    const auto actorWord = static_cast<int32_t>(HandleOf(pc));
    const auto pointWord = static_cast<int32_t>(PointAt(260.0f, 300.0f));
    OWSequenceManager& manager = *mpEngine->mpSequenceManager;
    const unsigned int launched = manager.mlistSequences.Size();
    machine.PushParameter(&actorWord, sizeof actorWord);
    machine.PushParameter(&pointWord, sizeof pointWord);
    machine.Call("Stage");
    int32_t answer = 0;
    machine.GetReturnValue(answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(OWScript::mpSequence, nullptr);
    ASSERT_EQ(manager.mlistSequences.Size(), launched + 1);

    const OWSequence& sequence = *manager.mlistSequences[launched];
    ASSERT_GE(sequence.mlistElements.Size(), 4u);
    EXPECT_EQ(sequence.mlistElements[0]->mCommand, OWcommand::LockUser);
    EXPECT_EQ(sequence.mlistElements[0]->muwStep, 1);
    EXPECT_EQ(sequence.mlistElements[1]->mpOwner, pc);
    EXPECT_EQ(sequence.mlistElements[1]->muwStep, 1);
    const OWSequenceElement* speak = sequence.mlistElements[sequence.mlistElements.Size() - 2];
    EXPECT_EQ(speak->mCommand, OWcommand::Speak);
    EXPECT_EQ(speak->muwStep, 2);
    const OWSequenceElement* unlock = sequence.mlistElements[sequence.mlistElements.Size() - 1];
    EXPECT_EQ(unlock->mCommand, OWcommand::UnlockUser);
    EXPECT_EQ(unlock->muwStep, 3);

    // The level carries out the first step: the user is locked out.
    for (int tick = 0; tick < 3; ++tick)
        mpEngine->PerformHourglass();
    EXPECT_TRUE(mpEngine->GetMessenger().IsUserLocked());
}

}   // namespace
