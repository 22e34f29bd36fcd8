// The player's commands in the open yard: the group move, the stroke and parry of a fighting PC, the
// chosen actions and the throw and jump previews, with real PCs, sequences and messenger.
#include "LevelFixture.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using PCMessage = OWsubTypePCMessage;

// Keeps the PC messages that the commands send.
class PCMessages : public OWReceiverInterface
{
public:
    // The pointer is kept only to compare identities and owns nothing.
    struct Sent
    {
        PCMessage subType;
        OWElementActorPC* pc;
        uint32_t parameter;
    };

    void ReceiveMessage(const OWMessage& message) override
    {
        // AsPC gives null for messages of other kinds, and those are dropped.
        if (const OWMessagePC* pc = message.AsPC())
            mSent.push_back({pc->GetSubType(), pc->GetPC(), pc->GetParameter()});
    }

    // One message has to match in all three values. Neither the order of the messages nor how
    // often one was sent is checked.
    bool Has(PCMessage subType, OWElementActorPC* pc, uint32_t parameter) const
    {
        for (const Sent& sent : mSent)
            if (sent.subType == subType && sent.pc == pc && sent.parameter == parameter)
                return true;
        return false;
    }

    std::vector<Sent> mSent;
};

// Something in the level that takes one kind of focus and keeps the clicks it gets.
class Clickable : public OWElement
{
public:
    explicit Clickable(OWfocus focus) : OWElement(OWelementKind::Object, false), mFocus(focus) {}

    // The point and the PC are ignored, so a test need not place the element under the pointer.
    // The focus asked for is the only thing that decides.
    bool IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus focus) const override
    {
        return focus == mFocus;
    }
    bool MouseClicked(const ZEGeoPoint2D&, uint32_t clickKind, OWElementActorPC* pc) override
    {
        mClicks.push_back({clickKind, pc});
        // True reports the click as taken.
        return true;
    }

    // Left open to change, so that one element can answer to another focus later in the same test.
    OWfocus mFocus;
    std::vector<std::pair<uint32_t, OWElementActorPC*>> mClicks;
};

// A character that a recording may take as its target.
class Recordable : public OWElementActorPC
{
public:
    using OWElementActorPC::OWElementActorPC;
    // Any focus other than Record is refused, so an ordinary click does not find this character.
    bool IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus focus) const override
    {
        return focus == OWfocus::Record;
    }
};

// Tests call the engine's commands directly and then read what was launched, what was stored in a
// PC's quick action slots, or which messages went out. SetUp supplies the pointer state that the
// commands read, PC() supplies the selection, and the messenger is shared by the whole process.
class Commands : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        WriteDayPictures();
        WriteProto();
        WriteMission(1);
        OWEngine& engine = Load();
        mpArea = OWFastFindGrid::mpFastFindGrid->mpDefaultMotionArea;
        ASSERT_NE(mpArea, nullptr);
        // Pointer state is set by hand because no mouse movement is sent here. A test that points
        // mpMouseSector at a local zone puts mpArea back before that zone goes out of scope.
        engine.mpMouseSector = mpArea;
        engine.muwMouseLayer = 0;
        engine.mbMouseOverDestination = true;
        // The messenger is a singleton, so a recording could be left over from an earlier test. It
        // is stopped before mMessages subscribes, which keeps this message out of the ones the
        // tests look at.
        Messenger().ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));
        Messenger().Subscribe(&mMessages);
    }

    void TearDown() override
    {
        Messenger().ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));
        // The messenger outlives the fixture, so it must let go of mMessages before that member is
        // destroyed.
        Messenger().Unsubscribe(&mMessages);
        mpEngine->TurnPathFinderOff();
        LevelTest::TearDown();
    }

    static OWMessenger& Messenger() { return *OWMessenger::GetInstance(); }

    // Makes a PC with a profile and description of its own and adds it to the engine. Selected PCs
    // join the selection in the order of the calls, and several tests rely on that order.
    OWElementActorPC* PC(float x, float y, bool selected = true)
    {
        // The PC and its description hold raw pointers, so the fixture keeps both objects alive.
        // Each sits behind its own unique_ptr, so growing the vectors does not move them.
        mProfiles.push_back(std::make_unique<OWCharacterProfile>());
        mDescriptions.push_back(
            std::make_unique<OWPCDescription>(mProfiles.back().get(), false, OWdifficulty::Easy));
        auto* pc = new OWElementActorPC(mDescriptions.back().get());
        pc->mpProfile = mProfiles.back().get();
        // This box is relative to the sprite: 5 to each side, so a PC at (300, 300) covers 295 to
        // 305 both ways.
        pc->mSprite.mboxMove = ZEGeoBoundingBox2D(-5.0f, -5.0f, 5.0f, 5.0f);
        pc->mSprite.SetPositionMap(ZEGeoPoint2D(x, y));
        pc->mSprite.mpSector = mpArea;
        pc->mSprite.muwLayer = 0;
        mpEngine->AddElement(pc, false, true);
        if (selected)
            mpEngine->mlistSelectedPCs.InsertLast(pc);
        return pc;
    }

    // The slot is the index at which the recorded action later appears in the PC's quick action
    // arrays. The assertion leaves only this helper, so a caller still runs on after a failure.
    void StartRecording(uint16_t slot)
    {
        Messenger().ForwardMessage(OWMessagePC(PCMessage::MSG_START_RECORDING_MACRO_AT, nullptr, slot));
        ASSERT_TRUE(Messenger().IsRecording());
    }

    // The pointer has rested long enough for a preview.
    static void RestPointer()
    {
        // A move followed by two frames counts as rest. After a single frame the preview is still
        // refused, as the preview test below shows.
        Messenger().ForwardMessage(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_MOVED, 0, {10, 10}));
        Messenger().BeginFrame();
        Messenger().BeginFrame();
    }

    // Returns a copy of the list, so a count taken earlier can be compared after another command
    // has launched more.
    std::vector<OWSequence*> Launched() const
    {
        const auto& sequences = mpEngine->mpSequenceManager->mlistSequences;
        return {sequences.begin(), sequences.end()};
    }

    // The first element of each launched sequence that belongs to the owner, in launch order.
    std::vector<OWSequenceElement*> LaunchedFor(const OWElement* owner) const
    {
        // Each element with that owner is kept, so one command can give several entries: a single
        // click gives a walk and then the SayArrived behind it.
        std::vector<OWSequenceElement*> found;
        for (OWSequence* sequence : Launched())
            for (OWSequenceElement* element : sequence->mlistElements)
                if (element->mpOwner == owner)
                    found.push_back(element);
        return found;
    }

    // Where the launched walk of a PC goes.
    ZEGeoPoint2D Destination(const OWElement* pc) const
    {
        // The first walk found counts, so a PC that was sent twice still reports the older
        // destination. The cast rests on Move being carried by a movement element.
        for (OWSequenceElement* element : LaunchedFor(pc))
            if (element->mCommand == OWcommand::Move)
                return static_cast<OWSequenceElementMovement*>(element)->mTargetPoint;
        // The failure is recorded and an empty point returned, so the test goes on and its other
        // checks still run.
        ADD_FAILURE() << "no walk launched";
        return {};
    }

    // Borrowed from the grid. It is the sector on which PC() places its actors and the usual one
    // under the pointer.
    OWSector* mpArea = nullptr;
    PCMessages mMessages;
    std::vector<std::unique_ptr<OWCharacterProfile>> mProfiles;
    std::vector<std::unique_ptr<OWPCDescription>> mDescriptions;
};

// A sword stroke as a hand draws it on the screen: points along a curve, each shaken a little.
std::vector<ZEGeoPoint2D> Stroke(const std::function<ZEGeoPoint2D(double)>& curve)
{
    // Dividing by kPoints - 1 lets the last point reach the end of the curve: i = 59 gives exactly
    // 1.
    constexpr int kPoints = 60;
    std::vector<ZEGeoPoint2D> trail;
    for (int i = 0; i < kPoints; ++i) {
        const ZEGeoPoint2D p = curve(static_cast<double>(i) / (kPoints - 1));
        // The shake is a fixed function of the index, so each run draws the same trail. It stays
        // within 1.5 across and 1.05 down; at i = 1 it is about 0.64 and 0.45.
        const double shake = 1.5 * std::sin(i * 2.7);
        trail.push_back({static_cast<float>(p.x + shake), static_cast<float>(p.y - shake * 0.7)});
    }
    return trail;
}

// Destinations come out of float sums, so they are compared to within a thousandth and not bit for
// bit.
void ExpectNear(const ZEGeoPoint2D& actual, const ZEGeoPoint2D& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}   // namespace

TEST_F(Commands, AClickSendsOnePCToThePointAndAFormationKeepsItsShape)
{
    OWElementActorPC* alone = PC(300, 300);
    mpEngine->LeftClickNoAction({400, 320}, false);
    ExpectNear(Destination(alone), {400, 320}, "one PC goes where the click is");
    const std::vector<OWSequenceElement*> steps = LaunchedFor(alone);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1]->mCommand, OWcommand::SayArrived);
    EXPECT_EQ(steps[1]->muwStep, 2);

    // Empties the selection only. The first PC stays in the level but takes no part in the group
    // move.
    mpEngine->mlistSelectedPCs.Destroy();
    OWElementActorPC* a = PC(100, 100);
    OWElementActorPC* b = PC(140, 100);
    OWElementActorPC* c = PC(120, 134.641f);
    mpEngine->PerformGroupMove({500, 400}, false, OWanimation::Walk, true);
    // The mean of the three places: (100 + 140 + 120) / 3 is 120 and (100 + 100 + 134.641) / 3 is
    // 111.547. Each PC keeps its offset from it, so the first, at (-20, -11.547), goes to (480,
    // 388.453).
    const ZEGeoPoint2D centre(120, 111.547f);
    ExpectNear(Destination(a), ZEGeoPoint2D(500, 400) + (ZEGeoPoint2D(100, 100) - centre), "a");
    ExpectNear(Destination(b), ZEGeoPoint2D(500, 400) + (ZEGeoPoint2D(140, 100) - centre), "b");
    ExpectNear(Destination(c), ZEGeoPoint2D(500, 400) + (ZEGeoPoint2D(120, 134.641f) - centre), "c");
}

TEST_F(Commands, ASpreadEndsWhenEveryClaimantStandsOnItsPlace)
{
    // Both stand on the first place of the spread round the click.
    OWElementActorPC* first = PC(500, 477);
    OWElementActorPC* second = PC(500, 477);
    // With both PCs on one point, the places lie 23 above and 23 below the click. Both PCs are
    // equally far from each place, so distance alone cannot part them, and the sharing out still
    // has to end.
    EXPECT_TRUE(mpEngine->PerformGroupMove({500, 500}, false, OWanimation::Walk, true));
    ExpectNear(Destination(first), {500, 477}, "the first claimant takes the place it stands on");
    ExpectNear(Destination(second), {500, 523}, "the other takes what is left");
}

TEST_F(Commands, ALockedPatchIsRefusedAndADoubleClickOnlyMakesTheWalkersRun)
{
    OWElementActorPC* pc = PC(300, 300);
    OWPatch patch;
    patch.mbLocked = true;
    // The patch's point differs from the click at (610, 310), so the destination shows which of
    // the two was used.
    patch.mPoint = ZEGeoPoint2D(600, 300);
    mpEngine->mpMousePatch = &patch;
    mpEngine->LeftClickNoAction({610, 310}, false);
    EXPECT_TRUE(Launched().empty()) << "nobody goes through a locked patch";

    patch.mbLocked = false;
    mpEngine->LeftClickNoAction({610, 310}, false);
    ExpectNear(Destination(pc), {600, 300}, "an open patch sends the PC to its own point");
    // The patch is a local, so the engine must not keep its address. Without it, the double click
    // below also falls on open ground.
    mpEngine->mpMousePatch = nullptr;

    // The open patch has already launched a walk, so the check compares counts and does not expect
    // an empty list.
    const size_t launched = Launched().size();
    mpEngine->LeftDoubleClickNoAction({610, 310}, false);
    EXPECT_EQ(Launched().size(), launched) << "the second click starts no second walk";
}

TEST_F(Commands, ARecordedMoveIsStoredAndMovesNobody)
{
    OWElementActorPC* pc = PC(300, 300);
    StartRecording(1);
    mpEngine->LeftDoubleClickNoAction({400, 300}, true);
    EXPECT_TRUE(Launched().empty());
    EXPECT_FALSE(Messenger().IsRecording()) << "the move ends the recording";
    // Index 1 is the slot named when the recording began.
    ASSERT_NE(pc->mpQuickActionSequence[1], nullptr);
    auto* walk = static_cast<OWSequenceElementMovement*>(pc->mpQuickActionSequence[1]->mlistElements[0]);
    EXPECT_EQ(walk->mCommand, OWcommand::Seek);
    EXPECT_EQ(walk->mAnimation, OWanimation::Run) << "a double click records a run";
    // The arrival is kept in a sequence of its own, apart from the walk it follows.
    ASSERT_NE(pc->mpQuickActionPostSeekSequence[1], nullptr);
    EXPECT_EQ(pc->mpQuickActionPostSeekSequence[1]->mlistElements[0]->mCommand, OWcommand::SayArrived);
}

TEST_F(Commands, AMoveRecordedOverAJumpZoneIsMarkedOnlyWhenItsDestinationIsNoZone)
{
    OWSectorJump zone;
    // Without a motion area the zone would give the walk nothing to be sent to, so the first two
    // cases depend on this link.
    zone.mpMotionArea = static_cast<OWSectorMotionArea*>(mpArea);
    const struct
    {
        const char* what;
        OWSector* underMouse;
        OWSector* destination;
        bool marked;
    } cases[] = {
        {"a zone under the pointer sends the walk to its motion area, which is marked", &zone, mpArea, true},
        {"the same with the zone also given as the destination", &zone, &zone, true},
        {"a destination that is itself a zone keeps no mark's id", mpArea, &zone, false},
    };
    for (const auto& each : cases) {
        // A new PC for each case, so the checks on slot 0 cannot be met by what an earlier case
        // stored.
        OWElementActorPC* pc = PC(300, 300, false);
        mpEngine->mpMouseSector = each.underMouse;
        // Some value that is not the empty id, so the last case passes only if the move really
        // overwrites it.
        pc->mulQuickActionValue[0] = 7;
        // Marks pile up in the engine over the cases, so each case counts from its own start.
        const size_t titbits = mpEngine->mpTitbits->mlistTitbits.Size();
        StartRecording(0);
        EXPECT_FALSE(mpEngine->PerformMove(pc, OWanimation::Walk, {300, 300}, mpArea, 0, {320, 300},
                                           each.destination, 0, true))
            << each.what;
        ASSERT_NE(pc->mpQuickActionSequence[0], nullptr) << each.what;
        auto* walk = static_cast<OWSequenceElementMovement*>(pc->mpQuickActionSequence[0]->mlistElements[0]);
        // Only the last case keeps the zone as its sector. In the second the zone is also under
        // the pointer, and the walk goes to the motion area instead.
        EXPECT_EQ(walk->mpSector, each.destination == &zone && each.underMouse != &zone ? &zone : mpArea)
            << each.what;
        EXPECT_EQ(mpEngine->mpTitbits->mlistTitbits.Size(), titbits + (each.marked ? 1 : 0)) << each.what;
        if (each.marked) {
            EXPECT_NE(pc->mulQuickActionValue[0], OWTitbits::kNoID) << each.what;
        } else
            EXPECT_EQ(pc->mulQuickActionValue[0], OWTitbits::kNoID) << each.what;
        EXPECT_TRUE(Launched().empty()) << each.what;
        // Stopped after each case, so that the next StartRecording begins from a clean state.
        Messenger().ForwardMessage(OWMessagePC(PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 1));
    }
    // The zone is a local, so the pointer's sector is put back before it disappears.
    mpEngine->mpMouseSector = mpArea;
}

TEST_F(Commands, ARightClickStopsEachPCByWhatItHolds)
{
    const struct
    {
        const char* what;
        OWposture posture;
        OWactionState state;
        bool launches;
        OWcommand command;
    } cases[] = {
        {"behind a shield", OWposture::Upright, OWactionState::ShieldHeld, true, OWcommand::LowerShield},
        {"bow drawn", OWposture::Upright, OWactionState::BowAimed, false, OWcommand::None},
        {"carrying a body, standing", OWposture::CarryingBody, OWactionState::Idle, true,
         OWcommand::PutBodyDown},
        {"on a comrade's shoulders", OWposture::OnShoulders, OWactionState::Idle, true,
         OWcommand::GetOffShoulders},
        {"offering shoulders, still", OWposture::OfferingShoulders, OWactionState::Idle, false,
         OWcommand::None},
    };
    for (const auto& c : cases) {
        // A new PC for each case, because sequences launched earlier stay in the manager.
        // LaunchedFor then sees just this case's answer.
        OWElementActorPC* pc = PC(200, 200, false);
        mpEngine->mlistSelectedPCs.Destroy();
        mpEngine->mlistSelectedPCs.InsertLast(pc);
        pc->mSprite.mPosture = c.posture;
        pc->SetActionState(c.state);
        mpEngine->RightClickNoAction({0, 0}, false);
        const std::vector<OWSequenceElement*> launched = LaunchedFor(pc);
        // A drawn bow and shoulders offered while still launch no sequence, so an empty result is
        // the expected answer there.
        ASSERT_EQ(launched.size(), c.launches ? 1u : 0u) << c.what;
        if (c.launches) {
            EXPECT_EQ(launched[0]->mCommand, c.command) << c.what;
        }
    }
}

TEST_F(Commands, OnlyFightingPCsParryAndStrokesBecomeTheirCommands)
{
    OWElementActorPC* fighter = PC(300, 300);
    OWElementActorPC* idle = PC(340, 300);
    EXPECT_FALSE(mpEngine->IsSelectedPCSwordfighting());
    EXPECT_FALSE(mpEngine->PerformSwordfight({320, 300}, 1)) << "nobody fights: the click goes on";

    // Only the fighter's list gets an entry. The other PC is selected and named as opponent but
    // has no opponents itself, so it does not count as fighting and does not parry.
    fighter->mlistOpponents.InsertLast({idle, nullptr});
    EXPECT_TRUE(mpEngine->IsSelectedPCSwordfighting());
    mpEngine->PerformParry();
    ASSERT_EQ(LaunchedFor(fighter).size(), 1u);
    EXPECT_EQ(LaunchedFor(fighter)[0]->mCommand, OWcommand::Parry);
    EXPECT_TRUE(LaunchedFor(idle).empty());

    // Click and Unrecognised give the same command as pattern A but the Default strike. The
    // command alone cannot tell them apart, so both conversions are checked for each pattern.
    const struct
    {
        OWmouseWayPattern pattern;
        OWcommand command;
        OWswordStrike strike;
    } strokes[] = {
        {OWmouseWayPattern::Click, OWcommand::StrikeA, OWswordStrike::Default},
        {OWmouseWayPattern::Unrecognised, OWcommand::StrikeA, OWswordStrike::Default},
        {OWmouseWayPattern::A, OWcommand::StrikeA, OWswordStrike::A},
        {OWmouseWayPattern::E, OWcommand::StrikeE, OWswordStrike::E},
        {OWmouseWayPattern::F, OWcommand::StrikeF, OWswordStrike::F},
        {OWmouseWayPattern::I, OWcommand::StrikeI, OWswordStrike::I},
    };
    for (const auto& s : strokes) {
        EXPECT_EQ(OWEngine::ConvertMousePatternToCommand(s.pattern), s.command)
            << static_cast<int>(s.pattern);
        EXPECT_EQ(OWEngine::ConvertMousePatternToStrike(s.pattern), s.strike) << static_cast<int>(s.pattern);
    }
}

TEST_F(Commands, WithNobodySelectedNothingIsReadOfAFirstPC)
{
    OWEngine& engine = *mpEngine;
    // In the level but not selected, so a command that took the first PC of the level instead of
    // the selection would be noticed.
    PC(300, 300, false);
    // Set beforehand, so the check below shows that the refusal also takes the old preview off the
    // screen.
    engine.mbTrajectoryShown = true;
    engine.mpTrialProjectile->SetObjectType(OWobjectType::Apple);
    RestPointer();
    EXPECT_FALSE(engine.IsValidTrajectory({320, 300}, {320, 300, 0}, nullptr));
    EXPECT_FALSE(engine.mbTrajectoryShown);
    StartRecording(0);
    EXPECT_FALSE(engine.IsValidTrajectory({320, 300}, {320, 300, 0}, nullptr)) << "not even while recording";

    // An empty selection still reports the move as handled.
    EXPECT_TRUE(engine.PerformGroupMove({400, 400}, false, OWanimation::Walk, true));
    engine.LeftClickNoAction({400, 400}, false);
    engine.ManageInputActionAle({400, 400}, false, false);
    engine.ManageInputActionWhistle({400, 400}, false);
    engine.ManageInputActionBow({400, 400}, false);
    engine.ManageInputPreActionBow(false);
    EXPECT_TRUE(engine.ManageInputProcessTeleport({400, 400}));
    EXPECT_TRUE(Launched().empty());

    OWSectorJump zone;
    EXPECT_EQ(engine.IsJumpable(&zone, {0, 0}), nullptr);
    // This one is true for an empty selection, as nobody is in it who could not climb. The
    // questions after it ask for somebody who does something, and are false.
    EXPECT_TRUE(engine.CanClimbWalls(nullptr));
    EXPECT_FALSE(engine.IsClimbing());
    EXPECT_FALSE(engine.IsClimbingOrInBuilding());
    EXPECT_FALSE(engine.IsLockpickSelected());
    EXPECT_FALSE(engine.CanReload());
}

TEST_F(Commands, APreviewWaitsForThePointerToRestAndIsComputedOnce)
{
    OWEngine& engine = *mpEngine;
    PC(300, 300);
    // A null PC stands for the whole selection.
    engine.SelectAction(nullptr, OWaction::Apple);
    EXPECT_EQ(engine.mpTrialProjectile->GetObjectType(), OWobjectType::Apple);

    Messenger().ForwardMessage(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_MOVED, 0, {10, 10}));
    // One frame after the move is still too soon. The second BeginFrame below makes the pointer
    // count as resting.
    Messenger().BeginFrame();
    EXPECT_FALSE(engine.IsValidTrajectory({380, 300}, {380, 300, 0}, nullptr))
        << "the pointer has just moved";
    Messenger().BeginFrame();
    EXPECT_TRUE(engine.IsValidTrajectory({380, 300}, {380, 300, 0}, nullptr));
    EXPECT_FALSE(engine.mpTrialProjectile->GetTrajectory().empty());
    // Clearing the trajectory by hand exposes a second computation: the same call still answers
    // true, yet the list stays empty.
    engine.mpTrialProjectile->mTrajectory.clear();
    EXPECT_TRUE(engine.IsValidTrajectory({380, 300}, {380, 300, 0}, nullptr));
    EXPECT_TRUE(engine.mpTrialProjectile->GetTrajectory().empty()) << "the preview is not computed again";

    // A purse that ends on no floor cannot be thrown; the same place is good for an apple.
    engine.SelectAction(nullptr, OWaction::Purse);
    EXPECT_FALSE(engine.IsValidTrajectory({5000, 5000}, {5000, 5000, 0}, nullptr));
    engine.SelectAction(nullptr, OWaction::Apple);
    EXPECT_TRUE(engine.IsValidTrajectory({5000, 5000}, {5000, 5000, 0}, nullptr));

    engine.SelectAction(nullptr, OWaction::Purse);
    StartRecording(2);
    // Emptied first, so an empty list afterwards shows that recording accepts the place without
    // computing a throw.
    engine.mpTrialProjectile->mTrajectory.clear();
    EXPECT_TRUE(engine.IsValidTrajectory({5000, 5000}, {5000, 5000, 0}, nullptr))
        << "anything may be recorded";
    EXPECT_TRUE(engine.mpTrialProjectile->GetTrajectory().empty());
}

TEST_F(Commands, AJumpPreviewWithoutALineIsNoJump)
{
    OWEngine& engine = *mpEngine;
    PC(300, 300);
    OWSectorJump zone;
    engine.mpMouseSector = &zone;
    // The type is set directly because no action is chosen here. The null passed as the last
    // argument below is the missing line.
    engine.mpTrialProjectile->SetObjectType(OWobjectType::JumpPreview);
    RestPointer();
    EXPECT_FALSE(engine.IsValidTrajectory({320, 300}, {}, nullptr));
    EXPECT_FALSE(engine.mbTrajectoryShown);
    EXPECT_TRUE(engine.mpTrialProjectile->GetTrajectory().empty());
    engine.mpMouseSector = mpArea;
}

TEST_F(Commands, ChoosingAnActionSetsThePCsAndThePreviewUp)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* selected = PC(300, 300);
    OWElementActorPC* other = PC(400, 300, false);
    // One empty entry serves as an existing preview, so the checks below can tell which choice
    // clears it.
    engine.mpTrialProjectile->mTrajectory.push_back({});

    engine.SelectAction(other, OWaction::Stone);
    EXPECT_EQ(other->GetCurrentAction(), OWaction::Stone);
    EXPECT_EQ(selected->GetCurrentAction(), OWaction::None);
    EXPECT_FALSE(engine.mpTrialProjectile->GetTrajectory().empty()) << "a PC not selected changes alone";

    // Leftovers of earlier input: a drawn selection box and a shield partner. Choosing the shield
    // for the selection has to clear both.
    engine.mbMultiBoxDrawn = true;
    engine.mpShieldPC = other;
    engine.SelectAction(nullptr, OWaction::Shield);
    EXPECT_EQ(selected->GetCurrentAction(), OWaction::Shield);
    EXPECT_TRUE(engine.mbShieldActionReady);
    EXPECT_EQ(engine.mpShieldPC, nullptr);
    EXPECT_FALSE(engine.mbMultiBoxDrawn);
    EXPECT_TRUE(engine.mpTrialProjectile->GetTrajectory().empty());

    // A drawn bow is put away when the action is dropped, a listener stops listening.
    selected->mulCurrentAction = OWaction::Bow;
    // Action and state are written straight into the PC, which avoids launching anything while the
    // scene is set. UnSelectAction then finds a bow that is really drawn.
    selected->SetActionState(OWactionState::BowAimed);
    engine.UnSelectAction(selected);
    selected->mulCurrentAction = OWaction::Listen;
    selected->SetActionState(OWactionState::Listening);
    engine.UnSelectAction(selected);
    const std::vector<OWSequenceElement*> launched = LaunchedFor(selected);
    // One sequence for each dropped action, in the order of the two calls.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0]->mCommand, OWcommand::PutBowAway);
    EXPECT_EQ(launched[1]->mCommand, OWcommand::StopListening);
    EXPECT_EQ(selected->GetCurrentAction(), OWaction::None);
}

TEST_F(Commands, AleIsPutDownOnlyWhereAPCCanWalk)
{
    OWEngine& engine = *mpEngine;
    OWElementActorPC* pc = PC(300, 300);
    OWSectorDoor door;
    OWSectorLift ladder;
    ladder.mLiftKind = OWliftKind::Ladder;
    OWSectorJump bareZone;
    // A door, a ladder and a jump zone with no motion area behind it. The zone accepted further
    // down differs from the last one only in having that area.
    for (OWSector* refused : {static_cast<OWSector*>(&door), static_cast<OWSector*>(&ladder),
                              static_cast<OWSector*>(&bareZone)}) {
        engine.mpMouseSector = refused;
        engine.ManageInputActionAle({350, 300}, false, false);
    }
    EXPECT_TRUE(Launched().empty());

    OWSectorJump zone;
    zone.mpMotionArea = static_cast<OWSectorMotionArea*>(mpArea);
    engine.mpMouseSector = &zone;
    engine.ManageInputActionAle({350, 300}, false, false);
    const std::vector<OWSequenceElement*> launched = LaunchedFor(pc);
    ASSERT_EQ(launched.size(), 1u);
    auto* walk = static_cast<OWSequenceElementMovement*>(launched[0]);
    EXPECT_EQ(walk->mCommand, OWcommand::Seek);
    EXPECT_EQ(walk->mpSector, mpArea) << "a jump zone stands for its motion area";
    ExpectNear(walk->mTargetPoint, {350, 300}, "the ale goes where the click is");
    // Putting the ale down waits in the post-seek sequence, so it follows the walk and is not
    // launched beside it.
    ASSERT_NE(walk->mpPostSeekSequence, nullptr);
    EXPECT_EQ(walk->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::PutAleDown);
    // A null PC with parameter 0 is how the commands announce that the chosen action is dropped.
    EXPECT_TRUE(mMessages.Has(PCMessage::MSG_SELECT_ACTION, nullptr, 0)) << "ale is used once";
    engine.mpMouseSector = mpArea;
}

TEST_F(Commands, ARecordedWhistleIsStoredAndEndsTheRecording)
{
    OWElementActorPC* pc = PC(300, 300);
    StartRecording(2);
    mpEngine->ManageInputActionWhistle({0, 0}, true);
    EXPECT_TRUE(Launched().empty());
    EXPECT_FALSE(Messenger().IsRecording());
    ASSERT_NE(pc->mpQuickActionSequence[2], nullptr);
    EXPECT_EQ(pc->mpQuickActionSequence[2]->mlistElements[0]->mCommand, OWcommand::Whistle);
    EXPECT_TRUE(mpEngine->HasQuickAction(pc, 2));
    EXPECT_FALSE(mpEngine->HasQuickAction(pc, 0));
    // Slot 0 has no sequence, so this kind is the only thing that can make the answer change.
    pc->mulQuickActionKind[0] = OWquickitos::Crouch;
    EXPECT_TRUE(mpEngine->HasQuickAction(pc, 0)) << "a stature alone is a quick action";

    // Not recorded this time, so the whistle is launched at once and the action is dropped
    // afterwards.
    mpEngine->ManageInputActionWhistle({0, 0}, false);
    ASSERT_EQ(LaunchedFor(pc).size(), 1u);
    EXPECT_TRUE(mMessages.Has(PCMessage::MSG_SELECT_ACTION, nullptr, 0));
}

TEST_F(Commands, ATeleportKeepsTheSelectionsShape)
{
    OWElementActorPC* first = PC(100, 100);
    OWElementActorPC* second = PC(130, 90);
    // The first selected PC lands on the click and the others keep their offset from it. The
    // second stands at (30, -10) from the first, so it lands on (530, 490).
    EXPECT_TRUE(mpEngine->ManageInputProcessTeleport({500, 500}));
    ExpectNear(static_cast<OWSequenceElementMovement*>(LaunchedFor(first)[0])->mTargetPoint, {500, 500},
               "first");
    ExpectNear(static_cast<OWSequenceElementMovement*>(LaunchedFor(second)[0])->mTargetPoint, {530, 490},
               "second");
    EXPECT_EQ(LaunchedFor(second)[0]->mCommand, OWcommand::Teleport);
}

TEST_F(Commands, AStrokeStrikesThePrincipalOpponentAndOnlyTheFirstStrokesCloseIn)
{
    constexpr double kPi = 3.14159265358979323846;
    OWElementActorPC* fighter = PC(300, 300);
    OWElementActorPC* opponent = PC(330, 300, false);
    fighter->mpSword = std::make_unique<OWSword>(nullptr);
    fighter->mlistOpponents.InsertLast({opponent, nullptr});
    // The strike is read only for cases that launch something. Only the thrust is expected to
    // approach, and there the strike comes after the run.
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> trail;
        bool launches;
        bool approaches;
        OWcommand strike;
    } cases[] = {
        {"a thrust forward closes in first",
         Stroke([](double t) { return ZEGeoPoint2D(300, static_cast<float>(200 - 120 * t)); }), true, true,
         OWcommand::StrikeA},
        {"a circle strikes from where the fighter stands", Stroke([=](double t) {
             // 0.95 of a full turn, 342 degrees, with radius 60 round (300, 200): like a circle
             // drawn by hand, it does not quite close.
             const double angle = 2 * kPi * 0.95 * t;
             return ZEGeoPoint2D(static_cast<float>(300 + 60 * std::cos(angle)),
                                 static_cast<float>(200 + 60 * std::sin(angle)));
         }),
         true, false, OWcommand::StrikeH},
        {"a scribble is swallowed", Stroke([=](double t) {
             // Three full waves, 40 up and down, over a width of 60. This matches no stroke.
             return ZEGeoPoint2D(static_cast<float>(300 + 60 * t),
                                 static_cast<float>(200 + 40 * std::sin(t * 6 * kPi)));
         }),
         false, false, OWcommand::None},
    };
    for (const auto& c : cases) {
        // The trail reaches the messenger as left drags, and PerformSwordfight is given only the
        // place of the click. The shape of the stroke must therefore come from those messages.
        for (const ZEGeoPoint2D& point : c.trail)
            Messenger().ForwardMessage(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS,
                                                      static_cast<uint32_t>(OWmouseButton::LeftDrag), point));
        // The same fighter is used for all cases and its sequences pile up, so each case compares
        // with the count before it.
        const size_t before = LaunchedFor(fighter).size();
        // True for the scribble as well: the click is used up by the fight even though no strike
        // follows.
        EXPECT_TRUE(mpEngine->PerformSwordfight({330, 300}, 1)) << c.what;
        const std::vector<OWSequenceElement*> launched = LaunchedFor(fighter);
        ASSERT_EQ(launched.size(), before + (c.launches ? 1 : 0)) << c.what;
        if (c.launches) {
            OWSequenceElement* first = launched.back();
            if (c.approaches) {
                ASSERT_EQ(first->mCommand, OWcommand::Seek) << c.what;
                auto* approach = static_cast<OWSequenceElementMovement*>(first);
                EXPECT_EQ(approach->mAnimation, OWanimation::RunWithSword) << c.what;
                EXPECT_EQ(approach->mpTargetElement, opponent) << c.what;
                ASSERT_NE(approach->mpPostSeekSequence, nullptr) << c.what;
                // From here on both kinds of stroke are checked alike, because the strike is
                // either the launched element itself or the first one after the approach.
                first = approach->mpPostSeekSequence->mlistElements[0];
            }
            EXPECT_EQ(first->mCommand, c.strike) << c.what;
            EXPECT_EQ(static_cast<OWSequenceElementInteraction*>(first)->mpTarget, opponent) << c.what;
        }
        // A plain click parts this drag from the next, so the points of two cases are not read as
        // one stroke.
        Messenger().ForwardMessage(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS,
                                                  static_cast<uint32_t>(OWmouseButton::LeftClick), {0, 0}));
    }
}

TEST_F(Commands, AClickUsesWhatIsUnderThePointerInsteadOfWalking)
{
    OWElementActorPC* pc = PC(300, 300);
    auto* lever = new Clickable(OWfocus::Use);
    mpEngine->AddElement(lever, false, true);
    // Put into the display list by hand before the click, in addition to being added to the
    // engine.
    mpEngine->marrayDisplayElements.InsertLast(lever);
    mpEngine->LeftClickNoAction({320, 300}, false);
    EXPECT_EQ(mpEngine->mpFocusElement, lever);
    ASSERT_EQ(lever->mClicks.size(), 1u);
    // Kind 1 is the single click; the double click further down arrives as kind 8.
    EXPECT_EQ(lever->mClicks[0], std::make_pair(1u, pc));
    EXPECT_TRUE(Launched().empty()) << "nobody walks";
    mpEngine->LeftDoubleClickNoAction({320, 300}, false);
    ASSERT_EQ(lever->mClicks.size(), 2u);
    EXPECT_EQ(lever->mClicks[1], std::make_pair(8u, pc)) << "the double click goes to what the click found";

    // Several PCs: each of them uses what is there, and the walk over the elements goes on.
    lever->mFocus = OWfocus::Sword;
    // Cleared so that the indices below count only the clicks of the two selected PCs, which come
    // in the order of selection.
    lever->mClicks.clear();
    OWElementActorPC* other = PC(340, 300);
    mpEngine->LeftClickNoAction({320, 300}, false);
    ASSERT_EQ(lever->mClicks.size(), 2u);
    EXPECT_EQ(lever->mClicks[0].second, pc);
    EXPECT_EQ(lever->mClicks[1].second, other);
    EXPECT_TRUE(Launched().empty());
}

TEST_F(Commands, ARecordedClickOnACharacterIsStoredWithItsKind)
{
    OWElementActorPC* pc = PC(300, 300);
    mProfiles.push_back(std::make_unique<OWCharacterProfile>());
    mDescriptions.push_back(
        std::make_unique<OWPCDescription>(mProfiles.back().get(), false, OWdifficulty::Easy));
    // Built by hand because PC() makes the plain class. The description is the one just added, and
    // the character stays out of the selection.
    auto* target = new Recordable(mDescriptions.back().get());
    mpEngine->AddElement(target, false, true);
    mpEngine->marrayDisplayElements.InsertLast(target);
    StartRecording(1);
    mpEngine->LeftClickNoAction({320, 300}, true);
    EXPECT_FALSE(Messenger().IsRecording());
    EXPECT_EQ(pc->mulQuickActionKind[1], OWquickitos::Click);
    EXPECT_EQ(pc->mpQuickActionTarget[1], target);
    // The stored number is the kind of click, the same 1 that a live single click hands to
    // MouseClicked.
    EXPECT_EQ(pc->muwQuickActionData[1], 1);
    EXPECT_EQ(mpEngine->mpFocusElement, target);
    EXPECT_TRUE(Launched().empty());
}

// While the player points out whose view cone to see, a click sends nobody anywhere: over a soldier
// it would have the selection walk up to him and draw swords.
TEST_F(Commands, AClickThatChoosesAViewConeSendsNobody)
{
    PC(300, 300);
    // The cone can be asked for by holding or by a mode that is switched, so both ways are turned
    // on and off again in turn.
    const struct
    {
        OWsubTypeSimpleMessage on, off;
    } ways[] = {
        {OWsubTypeSimpleMessage::MSG_VIEW_CONE_PRESSED, OWsubTypeSimpleMessage::MSG_VIEW_CONE_RELEASED},
        {OWsubTypeSimpleMessage::MSG_VIEW_CONE_MODE_ON, OWsubTypeSimpleMessage::MSG_VIEW_CONE_MODE_OFF},
    };
    for (const auto& way : ways) {
        Messenger().ForwardMessage(OWMessageSimple(way.on));
        mpEngine->DispatchLeftClick({400, 320}, false);
        Messenger().ForwardMessage(OWMessageSimple(way.off));
        EXPECT_TRUE(Launched().empty());
    }
    // The same click with both ways off does send the PC. This shows that the empty lists above
    // come from the view cone and not from a click that does nothing anyway.
    mpEngine->DispatchLeftClick({400, 320}, false);
    EXPECT_FALSE(Launched().empty());
}
