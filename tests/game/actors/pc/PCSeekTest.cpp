/*
 * Checks how an action is put behind the walk it needs. AddInteractionWithSeek and
 * AddSequenceWithSeek launch the action directly when the target is within reach, and otherwise
 * launch a Seek that carries the action in its mpPostSeekSequence. During a recording the result
 * goes to a quick action slot instead of the manager's list. AppendPostureRecovery then covers the
 * end of an action, where the character goes back to the posture or state he was in. The tests
 * place the characters, make one call and read the newest launched sequence.
 */
#include "PCFixture.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/map/OWSector.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using A = OWaction;
using PCMessage = OWsubTypePCMessage;

}   // namespace

class Seeking : public PCTest
{
protected:
    void SetUp() override
    {
        PCTest::SetUp();
        mpPC = AddPC({A::Hit, A::None, A::None});
        Put(*mpPC, 100, 100);
        mpVictim = AddPC({A::None, A::None, A::None});
    }
    void TearDown() override
    {
        // The recording state sits behind OWMessenger::GetInstance, outside this fixture. A test
        // that fails halfway through a recording would otherwise leave it on for the next one.
        Forward(PCMessage::MSG_STOP_RECORDING_MACRO, 0);
        PCTest::TearDown();
    }
    void Forward(PCMessage subType, uint32_t parameter)
    {
        OWMessenger::GetInstance()->ForwardMessage(OWMessagePC(subType, nullptr, parameter));
    }

    // Makes a new element at each call, because the element goes into a sequence that is launched
    // or stored; the same one must not be handed over twice.
    OWSequenceElementInteraction* Strike()
    {
        return new OWSequenceElementInteraction(1, OWcommand::StrikeTarget, mpPC, mpVictim);
    }
    // New sequences are found at the end of the manager's list. The result is null while the list
    // is empty, so a test that is not sure of a launch must check it first.
    const OWSequence* LastLaunched() const
    {
        const auto& sequences = OWSequenceManager::mpInstance->mlistSequences;
        return sequences.Size() ? sequences[sequences.Size() - 1] : nullptr;
    }

    OWElementActorPC* mpPC = nullptr;
    OWElementActorPC* mpVictim = nullptr;
    // Used just for its address, as an area other than the character's own.
    OWSector mOtherRoom;
};

TEST_F(Seeking, AWalkIsBuiltWhenTheTargetIsFarOrInAnotherArea)
{
    // The character stands at x = 100 and the reach is 40. A victim at 130 is 30 away and can be
    // struck at once, one at 150 is 50 away and needs a walk, and another sector calls for a walk
    // even at 30.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D victim;
        bool otherArea{};
        bool walk{};
    } cases[] = {
        {"within reach", {130, 100}, false, false},
        {"beyond reach", {150, 100}, false, true},
        {"within reach behind a wall", {130, 100}, true, true},
    };
    for (const auto& c : cases) {
        Put(*mpVictim, c.victim.x, c.victim.y);
        mpVictim->mSprite.mpSector = c.otherArea ? &mOtherRoom : nullptr;
        // The 40 comes back as the seek's mfDistance, and 0x40040 must reach the seek's flags
        // unchanged.
        ASSERT_TRUE(mpPC->AddInteractionWithSeek(Strike(), false, 40, 12, false, false, 0x40040));
        const OWSequence* launched = LastLaunched();
        ASSERT_NE(launched, nullptr) << c.what;
        ASSERT_EQ(launched->mlistElements.Size(), 1u) << c.what;
        const OWSequenceElement* first = launched->mlistElements[0];
        if (!c.walk) {
            EXPECT_EQ(first->mCommand, OWcommand::StrikeTarget) << c.what;
            continue;
        }
        ASSERT_EQ(first->mCommand, OWcommand::Seek) << c.what;
        // The cast is unchecked, so the command is asserted to be Seek before it.
        const auto* seek = static_cast<const OWSequenceElementMovement*>(first);
        EXPECT_EQ(seek->mAnimation, OWanimation::Walk) << c.what;
        EXPECT_FLOAT_EQ(seek->mfDistance, 40.0f) << c.what;
        EXPECT_EQ(seek->mulFlags.GetBits(), 0x40040u) << c.what;
        EXPECT_EQ(seek->mpTargetElement, mpVictim) << c.what;
        ASSERT_NE(seek->mpPostSeekSequence, nullptr) << c.what;
        EXPECT_EQ(seek->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::StrikeTarget) << c.what;
    }
}

TEST_F(Seeking, ADoubleClickHurriesUnlessRecording)
{
    Put(*mpVictim, 400, 100);
    // A crouched character creeps to the target instead of walking.
    mpPC->mSprite.mPosture = OWposture::Crouched;
    ASSERT_TRUE(mpPC->AddInteractionWithSeek(Strike(), false, 40, 12, true, false, 0));
    const auto* walk = static_cast<const OWSequenceElementMovement*>(LastLaunched()->mlistElements[0]);
    EXPECT_EQ(walk->mAnimation, OWanimation::Creep);
    // The caller passed 0 as flags, so the 0x400 comes from the true argument of the call.
    EXPECT_EQ(walk->mulFlags.GetBits(), 0x400u);

    const uint32_t before = OWSequenceManager::mpInstance->mlistSequences.Size();
    // With 8 as its second argument the call still returns true but adds no sequence, so the count
    // taken just before must hold.
    ASSERT_TRUE(mpPC->AddInteractionWithSeek(Strike(), static_cast<uint16_t>(8), 40, 12, false, false, 0));
    EXPECT_EQ(OWSequenceManager::mpInstance->mlistSequences.Size(), before) << "nothing new starts";

    // The 2 is the slot: the recorded walk turns up in mpQuickActionSequence[2].
    Forward(PCMessage::MSG_START_RECORDING_MACRO_AT, 2);
    ASSERT_TRUE(OWMessenger::GetInstance()->IsRecording());
    ASSERT_TRUE(mpPC->AddInteractionWithSeek(Strike(), true, 40, 12, false, false, 0));
    EXPECT_EQ(OWSequenceManager::mpInstance->mlistSequences.Size(), before) << "kept in the slot";
    ASSERT_NE(mpPC->mpQuickActionSequence[2], nullptr);
    const auto* stored =
        static_cast<const OWSequenceElementMovement*>(mpPC->mpQuickActionSequence[2]->mlistElements[0]);
    // The character was put in a crouch above, yet the recorded walk is a Run and not a Creep.
    EXPECT_EQ(stored->mAnimation, OWanimation::Run);
    EXPECT_FALSE(OWMessenger::GetInstance()->IsRecording()) << "one action is recorded per recording";
}

TEST_F(Seeking, AWholeSequenceIsLaunchedItselfWithinReach)
{
    // Builds a new sequence for each call, since the call launches the very object it is given or
    // hangs it behind a walk.
    auto npcSequence = [this] {
        auto* sequence = new OWSequence;
        sequence->Append(new OWSequenceElement(1, OWcommand::GiveMoney, mpPC));
        return sequence;
    };
    auto* npc = new OWElementActorSoldier(false, nullptr);
    mpEngine->AddElement(npc, false, true);
    Put(*npc, 120, 100);
    // Another sector would force a walk for an interaction; for a whole sequence it must not. The
    // soldier is 20 away with a reach of 30.
    npc->mSprite.mpSector = &mOtherRoom;
    OWSequence* given = npcSequence();
    ASSERT_TRUE(mpPC->AddSequenceWithSeek(given, false, 30, 50, npc, true));
    EXPECT_EQ(LastLaunched(), given) << "only the distance counts";

    // Now 100 away, so the given sequence becomes the sequel of a Seek.
    Put(*npc, 200, 100);
    ASSERT_TRUE(mpPC->AddSequenceWithSeek(npcSequence(), false, 30, 50, npc, true));
    const auto* seek = static_cast<const OWSequenceElementMovement*>(LastLaunched()->mlistElements[0]);
    EXPECT_EQ(seek->mCommand, OWcommand::Seek);
    EXPECT_EQ(seek->mulFlags.GetBits(), 0x400u);
    EXPECT_EQ(seek->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::GiveMoney);
}

TEST_F(Seeking, ThePostureRecoveryFollowsTheAction)
{
    // A last command of None stands for an empty sequence, an appended one of None for no
    // recovery. A crouched character whose action ends in StandUp is not sent back down, and an
    // aimed bow is readied again although the posture is upright.
    const struct
    {
        OWposture posture;
        OWactionState state;
        OWcommand last;
        OWcommand appended;
    } cases[] = {
        {OWposture::OfferingShoulders, OWactionState::Idle, OWcommand::None, OWcommand::HelpToClimb},
        {OWposture::Begging, OWactionState::Idle, OWcommand::Take, OWcommand::Beg},
        {OWposture::Crouched, OWactionState::Idle, OWcommand::Take, OWcommand::Crouch},
        {OWposture::Crouched, OWactionState::Idle, OWcommand::StandUp, OWcommand::None},
        {OWposture::Upright, OWactionState::BowAimed, OWcommand::Take, OWcommand::ReadyBow},
        {OWposture::Upright, OWactionState::Idle, OWcommand::Take, OWcommand::None},
        {OWposture::Lying, OWactionState::Idle, OWcommand::Take, OWcommand::None},
    };
    for (const auto& c : cases) {
        mpPC->mSprite.mPosture = c.posture;
        mpPC->SetActionState(c.state);
        OWSequence sequence;
        if (c.last != OWcommand::None)
            sequence.Append(new OWSequenceElement(3, c.last, mpPC));
        mpPC->AppendPostureRecovery(&sequence);
        // Each comparison adds 0 or 1: a Take followed by Beg gives 2, a lone HelpToClimb gives 1.
        const uint32_t expected = (c.last != OWcommand::None) + (c.appended != OWcommand::None);
        ASSERT_EQ(sequence.mlistElements.Size(), expected) << static_cast<int>(c.posture);
        if (c.appended == OWcommand::None)
            continue;
        const OWSequenceElement* added = sequence.mlistElements[expected - 1];
        EXPECT_EQ(added->mCommand, c.appended);
        // The recovery comes one step after the last element, 3 + 1 = 4, or starts at step 1 in an
        // empty sequence.
        EXPECT_EQ(added->muwStep, c.last != OWcommand::None ? 4 : 1);
        EXPECT_EQ(added->mpOwner, mpPC);
    }
}

TEST_F(Seeking, TheRecoveryOfAWalkGoesAfterItsSequelAndAShotIsMadeOnce)
{
    mpPC->mSprite.mPosture = OWposture::Crouched;
    OWSequence walk;
    walk.Append(new OWSequenceElementMovement(1, OWcommand::Seek, mpPC, OWanimation::Walk, mpVictim, 10.0f,
                                              OWmovementFlags()));
    // The walk's own list must stay at one element: a Crouch placed there would not come behind
    // whatever the seek's sequel does.
    mpPC->AppendPostureRecovery(&walk);
    ASSERT_EQ(walk.mlistElements.Size(), 1u);
    const auto* seek = static_cast<const OWSequenceElementMovement*>(walk.mlistElements[0]);
    ASSERT_NE(seek->mpPostSeekSequence, nullptr) << "an empty sequel is made for it";
    ASSERT_EQ(seek->mpPostSeekSequence->mlistElements.Size(), 1u);
    EXPECT_EQ(seek->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::Crouch);

    OWSequence shot;
    shot.Append(new OWSequenceElement(1, OWcommand::ShootBow, mpPC));
    // The ShootBow is turned into ShootBowOnce without a new element. The character is still
    // crouched from above, yet no Crouch follows the shot.
    mpPC->AppendPostureRecovery(&shot);
    ASSERT_EQ(shot.mlistElements.Size(), 1u);
    EXPECT_EQ(shot.mlistElements[0]->mCommand, OWcommand::ShootBowOnce);
}
