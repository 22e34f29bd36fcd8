/*
 * Checks how a character's quick action slots are filled, started, shifted and emptied. A test
 * stores a sequence or a kind with SetQuickActionSequence, calls StartQuickAction, then looks at
 * both ends: the sequence manager's list for what was launched, and the character's slot arrays
 * for what stayed behind. A start that succeeds empties its slot. One that is refused sends
 * MSG_FIZZLE_MACRO with the slot number and leaves the slot filled, so it can be tried again.
 * ClickedThing serves as the target of both the takes and the clicks.
 */
#include "PCFixture.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using A = OWaction;
using PCMessage = OWsubTypePCMessage;

// Something on the map that keeps the clicks it gets, and whether the first one's work had started
// when the next came.
class ClickedThing : public OWElement
{
public:
    ClickedThing() : OWElement(OWelementKind::Object, false) {}
    bool MouseClicked(const ZEGeoPoint2D&, uint32_t buttons, OWElementActorPC* pc) override
    {
        mClicks.push_back(buttons);
        // Read before this click launches anything, so it counts what earlier clicks left waiting.
        // A 0 at the second click means that the first click's element had already left the queue.
        mQueuedAtClick.push_back(OWSequenceManager::mpInstance->mlistToGo.Size());
        if (mbLaunches)
            OWSequenceManager::mpInstance->LaunchSequenceElement(
                "", 0, new OWSequenceElement(1, OWcommand::Wait, pc));
        return mbAnswer;
    }
    std::vector<uint32_t> mClicks;
    // Runs parallel to mClicks: index 1 in both lists belongs to the second click.
    std::vector<uint32_t> mQueuedAtClick;
    // The answer given to each click; false makes a click fail.
    bool mbAnswer = true;
    // When set, each click launches a Wait owned by the clicking character, which gives the next
    // click something to find in the queue if it has not been started.
    bool mbLaunches = false;
};

}   // namespace

class QuickActions : public PCTest
{
protected:
    void SetUp() override
    {
        PCTest::SetUp();
        mpPC = AddPC({A::Hit, A::None, A::None});
        mpThing = new ClickedThing;
        // The engine gets the thing and the fixture keeps a plain pointer to it, which it does not
        // delete.
        mpEngine->AddElement(mpThing, false, true);
    }

    // A walk to the thing, and what follows it: taking the thing.
    void StoreWalkAndTake(uint16_t slot)
    {
        auto* walk = new OWSequence;
        walk->Append(new OWSequenceElementMovement(1, OWcommand::Move, mpPC, OWanimation::Walk,
                                                   ZEGeoPoint2D(50, 50), nullptr, 0, 0.0f,
                                                   OWmovementFlags()));
        auto* take = new OWSequence;
        take->Append(new OWSequenceElementInteraction(1, OWcommand::Take, mpPC, mpThing));
        // The walk ends up in mpQuickActionSequence and the take in mpQuickActionPostSeekSequence.
        // The value differs by slot (slot 1 gets 41, slot 2 gets 42), so a test can tell whose
        // mark has moved where.
        mpPC->SetQuickActionSequence(walk, take, slot, 40u + slot);
    }

    // Counts sequences, not elements: a walk with a sequel hanging from it is one.
    size_t Launched() const { return OWSequenceManager::mpInstance->mlistSequences.Size(); }

    OWElementActorPC* mpPC = nullptr;
    ClickedThing* mpThing = nullptr;
};

TEST_F(QuickActions, AStoredWalkStartsAsACopyWithItsSequelAfterIt)
{
    StoreWalkAndTake(0);
    ASSERT_TRUE(mpPC->HasQuickAction(0));
    // The crouch has to be set before the start, since it is what makes the start add a Crouch
    // after the take.
    mpPC->mSprite.mPosture = OWposture::Crouched;

    ASSERT_TRUE(mpPC->StartQuickAction(0));
    ASSERT_EQ(Launched(), 1u);
    const OWSequence* launched = OWSequenceManager::mpInstance->mlistSequences[0];
    ASSERT_EQ(launched->mlistElements.Size(), 1u);
    EXPECT_TRUE(launched->mlistElements[0]->mbQuickAction);
    ASSERT_NE(mpPC->mpPostSeekSequence, nullptr);
    const auto& sequel = mpPC->mpPostSeekSequence->mlistElements;
    ASSERT_EQ(sequel.Size(), 2u) << "the take, then back to crouching";
    EXPECT_EQ(sequel[0]->mCommand, OWcommand::Take);
    EXPECT_TRUE(sequel[0]->mbQuickAction);
    EXPECT_EQ(sequel[1]->mCommand, OWcommand::Crouch);
    // The take has step 1, so the element added behind it gets step 2 and waits its turn.
    EXPECT_EQ(sequel[1]->muwStep, 2);
    EXPECT_FALSE(mpPC->HasQuickAction(0));
    EXPECT_EQ(mpPC->mpQuickActionPostSeekSequence[0], nullptr);
    EXPECT_EQ(mHeard.Count(PCMessage::MSG_FIZZLE_MACRO), 0u);
}

TEST_F(QuickActions, AnInvalidElementFizzlesAndTheSlotKeepsEverything)
{
    const struct
    {
        const char* what;
        bool fighting;
        bool thingGone;
    } cases[] = {
        {"a take while fighting", true, false},
        {"a take of what is gone", false, true},
    };
    for (const auto& c : cases) {
        StoreWalkAndTake(1);
        // Each case sets both conditions afresh. Without emptying the opponents, the second case
        // would be refused for the fight of the first and prove nothing about the missing thing.
        mpThing->SetActive(!c.thingGone);
        mpPC->mlistOpponents.Destroy();
        if (c.fighting)
            mpPC->mlistOpponents.InsertLast(OWSwordfightOpponent{mpPC, nullptr});
        // The fizzle of the case before would otherwise satisfy this one's check.
        mHeard.mMessages.clear();

        EXPECT_FALSE(mpPC->StartQuickAction(1)) << c.what;
        EXPECT_TRUE(mHeard.Heard(PCMessage::MSG_FIZZLE_MACRO, 1)) << c.what;
        EXPECT_EQ(Launched(), 0u) << c.what;
        ASSERT_NE(mpPC->mpQuickActionSequence[1], nullptr) << c.what;
        ASSERT_NE(mpPC->mpQuickActionPostSeekSequence[1], nullptr) << c.what;
        // Still the take alone: a refused start must not leave a posture recovery appended to the
        // stored sequel.
        EXPECT_EQ(mpPC->mpQuickActionPostSeekSequence[1]->mlistElements.Size(), 1u) << c.what;
    }
}

TEST_F(QuickActions, AWalkIsNotCopiedAwayBeforeALaterElementFails)
{
    auto* seek = new OWSequenceElementMovement(1, OWcommand::Seek, mpPC, OWanimation::Walk, mpThing, 10.0f,
                                               OWmovementFlags());
    // This sequel belongs to the seek element itself, not to the slot. A start that moved it into
    // a copy before looking at step 2 would leave null here once the take is refused.
    seek->mpPostSeekSequence = std::make_unique<OWSequence>();
    seek->mpPostSeekSequence->Append(new OWSequenceElement(1, OWcommand::SayArrived, mpPC));
    auto* stored = new OWSequence;
    stored->Append(seek);
    stored->Append(new OWSequenceElementInteraction(2, OWcommand::Take, mpPC, mpThing));
    mpPC->SetQuickActionSequence(stored, nullptr, 0, 7);
    mpThing->SetActive(false);

    EXPECT_FALSE(mpPC->StartQuickAction(0));
    EXPECT_TRUE(mHeard.Heard(PCMessage::MSG_FIZZLE_MACRO, 0));
    EXPECT_NE(seek->mpPostSeekSequence, nullptr) << "the stored walk keeps what follows it";

    // Nothing is stored again, so this start works with just what the refused one left in the
    // slot.
    mpThing->SetActive(true);
    EXPECT_TRUE(mpPC->StartQuickAction(0));
    ASSERT_EQ(Launched(), 1u);
    const auto& launched = OWSequenceManager::mpInstance->mlistSequences[0]->mlistElements;
    ASSERT_EQ(launched.Size(), 2u);
    EXPECT_EQ(launched[1]->muwStep, 2) << "a copy keeps its step";
    const auto* copy = static_cast<const OWSequenceElementMovement*>(launched[0]);
    ASSERT_NE(copy->mpPostSeekSequence, nullptr);
    EXPECT_EQ(copy->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::SayArrived);
}

TEST_F(QuickActions, KindsOfStatureAndClicks)
{
    // The arguments are kind, slot and value. A kind has no sequence, yet HasQuickAction must
    // count the slot as filled.
    mpPC->SetQuickActionSequence(OWquickitos::StandUp, 2, 5);
    EXPECT_TRUE(mpPC->HasQuickAction(2));
    EXPECT_TRUE(mpPC->StartQuickAction(2)) << "standing up when upright still succeeds";
    EXPECT_FALSE(mpPC->HasQuickAction(2));

    mpThing->mbLaunches = true;
    mpPC->SetQuickActionSequence(OWquickitos::Click, 0, 6, mpThing, 8);
    EXPECT_TRUE(mpPC->StartQuickAction(0));
    // One start makes two clicks: the first with 1, the second with the 8 that was stored.
    EXPECT_EQ(mpThing->mClicks, (std::vector<uint32_t>{1, 8}));
    EXPECT_EQ(mpThing->mQueuedAtClick[1], 0u) << "the first click's work started before the second";
    EXPECT_EQ(mpPC->mpQuickActionTarget[0], nullptr);

    // mQueuedAtClick is not cleared with it, so from here on the two lists no longer match by
    // index.
    mpThing->mClicks.clear();
    mpThing->mbAnswer = false;
    mpPC->SetQuickActionSequence(OWquickitos::Click, 1, 9, mpThing, 8);
    EXPECT_FALSE(mpPC->StartQuickAction(1));
    EXPECT_EQ(mpThing->mClicks, (std::vector<uint32_t>{1})) << "a failed first click ends it";
    EXPECT_TRUE(mHeard.Heard(PCMessage::MSG_FIZZLE_MACRO, 1));
    EXPECT_EQ(mpPC->mulQuickActionKind[1], OWquickitos::Click) << "left as it was";
}

TEST_F(QuickActions, TetrisMovesTheLaterSlotsDownAndAbortEmpties)
{
    StoreWalkAndTake(0);
    StoreWalkAndTake(1);
    StoreWalkAndTake(2);
    // Plain addresses taken before the shift; comparing them later shows that the sequences were
    // moved and not copied.
    OWSequence* second = mpPC->mpQuickActionSequence[1].get();
    OWSequence* third = mpPC->mpQuickActionSequence[2].get();

    // Closing slot 0 moves slot 1 with its 41 to slot 0 and slot 2 with its 42 to slot 1. Slot 2
    // is left empty, with its value at 0xFFFFFFFF.
    mpPC->DoTetris(0);
    EXPECT_EQ(mpPC->mpQuickActionSequence[0].get(), second);
    EXPECT_EQ(mpPC->mulQuickActionValue[0], 41u);
    EXPECT_EQ(mpPC->mpQuickActionSequence[1].get(), third);
    EXPECT_EQ(mpPC->mulQuickActionValue[1], 42u);
    EXPECT_FALSE(mpPC->HasQuickAction(2));
    EXPECT_EQ(mpPC->mulQuickActionValue[2], 0xFFFFFFFFu);

    mpPC->DoTetris(2);
    EXPECT_EQ(mpPC->mpQuickActionSequence[1].get(), third) << "a slot above 1 only empties the last";

    mpPC->AbortQuickAction(0);
    EXPECT_FALSE(mpPC->HasQuickAction(0));
    EXPECT_EQ(mpPC->mpQuickActionPostSeekSequence[0], nullptr);
    EXPECT_EQ(mpPC->mulQuickActionValue[0], 0xFFFFFFFFu);
}

TEST_F(QuickActions, AHurriedSlotRunsItsStoredWalk)
{
    StoreWalkAndTake(0);
    // Changes the stored element in place, so the result is read from the slot and not from the
    // manager's list.
    mpPC->MakeFastQA(0);
    const auto* walk =
        static_cast<const OWSequenceElementMovement*>(mpPC->mpQuickActionSequence[0]->mlistElements[0]);
    EXPECT_EQ(walk->mAnimation, OWanimation::Run);
}

TEST_F(QuickActions, AStatureRecordedOverAClickLeavesTheClicksTargetAndButtons)
{
    mpPC->SetQuickActionSequence(OWquickitos::Click, 1, 6, mpThing, 8);
    // This short form carries no target and no buttons. A target that is not null therefore does
    // not tell by itself that a slot holds a click; the kind does.
    mpPC->SetQuickActionSequence(OWquickitos::Crouch, 1, 7);

    EXPECT_EQ(mpPC->mulQuickActionKind[1], OWquickitos::Crouch);
    EXPECT_EQ(mpPC->mulQuickActionValue[1], 7u);
    EXPECT_EQ(mpPC->mpQuickActionTarget[1], mpThing) << "only the kind and the mark are stored";
    EXPECT_EQ(mpPC->muwQuickActionData[1], 8);
}
