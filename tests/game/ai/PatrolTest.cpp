// A patrol: who walks with the chief and in which order, the members named by the mission, and the new
// paths and posts that scripts and macros give.
#include "DutyLevel.h"

namespace {

// Adds nothing to DutyLevel; it only gives these tests a suite of their own, with the level,
// OnDuty, AddPath and InYard inherited.
class Patrols : public DutyLevel
{};

}   // namespace

TEST_F(Patrols, MembersWalkNearestFirstInPairsAndTheBusyAreMissing)
{
    OWElementActorNPC* chief = OnDuty(OWelementKind::Civilian, {200, 100});
    // Behind the chief: one 30 down and to its left, one 40 down and to its right, one 80 down, and one
    // busy searching.
    OWElementActorNPC* left = OnDuty(OWelementKind::Civilian, {190, 130});
    OWElementActorNPC* right = OnDuty(OWelementKind::Civilian, {215, 140});
    OWElementActorNPC* last = OnDuty(OWelementKind::Civilian, {200, 180});
    OWElementActorNPC* busy = OnDuty(OWelementKind::Civilian, {200, 150});
    // Seeking is what keeps this one out of the patrol, not distance: at 50 below the chief it
    // stands nearer than the last member at 80.
    busy->GetBrain().mState = OWaIState::Seeking;
    OWArtificialIntelligence& brain = chief->GetBrain();
    // The list is filled farthest first, so members merely taken in list order would put the one
    // 80 down in front and fail the checks below.
    for (OWElementActorNPC* s : {last, busy, right, left})
        brain.mlistSubordinates.InsertLast(s);
    brain.InitializePatrol();
    ASSERT_EQ(brain.mlistPatrolMembers.Size(), 3u);
    // Nearest first, and each pair turned so that the determinant of the two offsets is not negative.
    const std::vector<OWElementActorNPC*> members = {brain.mlistPatrolMembers[0], brain.mlistPatrolMembers[1],
                                                     brain.mlistPatrolMembers[2]};
    // Swapping two offsets flips the sign of their determinant. With left (-10, 30) and right (15,
    // 40) the usual formula gives -10*40 - 30*15 = -850, and +850 the other way round, so one
    // order of the pair passes.
    const ZEGeoVector2D a = members[0]->mSprite.mpointMapPosition - chief->mSprite.mpointMapPosition;
    const ZEGeoVector2D b = members[1]->mSprite.mpointMapPosition - chief->mSprite.mpointMapPosition;
    EXPECT_GE(a.Det(b), 0.0f);
    EXPECT_TRUE((members[0] == left && members[1] == right) || (members[0] == right && members[1] == left));
    EXPECT_EQ(members[2], last) << "the odd one walks alone on the trail";
    for (OWElementActorNPC* member : members)
        EXPECT_EQ(member->GetBrain().mpPatrolChief, chief);
    // Every subordinate, present or missing, keeps its squared distance to the chief.
    for (OWElementActorNPC* s : {left, right, last, busy})
        EXPECT_FLOAT_EQ(s->mfSortKey, brain.SquareDistance(s));
    ASSERT_EQ(brain.mlistMissingPatrolMembers.Size(), 1u);
    EXPECT_EQ(brain.mlistMissingPatrolMembers[0], busy);
    // Being on the missing list does not tie a subordinate to the chief: its back pointer stays
    // null although its sort key was set.
    EXPECT_EQ(busy->GetBrain().mpPatrolChief, nullptr);

    // Clearing works on both sides: the chief's lists are emptied and the members' pointers to the
    // chief are reset.
    brain.ClearPatrol();
    EXPECT_EQ(brain.mlistSubordinates.Size(), 0u);
    EXPECT_EQ(brain.mlistPatrolMembers.Size(), 0u);
    EXPECT_EQ(left->GetBrain().mpPatrolChief, nullptr);
}

TEST_F(Patrols, OfTwoMembersAsFarFromTheChiefTheLaterSubordinateWalksFirst)
{
    OWElementActorNPC* chief = OnDuty(OWelementKind::Civilian, {200, 100});
    OWElementActorNPC* nearest = OnDuty(OWelementKind::Civilian, {200, 130});
    // These two stand mirrored about the chief; the earlier one of the list walks alone behind.
    OWElementActorNPC* earlier = OnDuty(OWelementKind::Civilian, {240, 130});
    // Offsets (40, 30) and (-40, 30) both give 1600 + 900 = 2500 in plain map units, against 900
    // for the nearest at (0, 30).
    OWElementActorNPC* later = OnDuty(OWelementKind::Civilian, {160, 130});
    OWArtificialIntelligence& brain = chief->GetBrain();
    for (OWElementActorNPC* s : {earlier, nearest, later})
        brain.mlistSubordinates.InsertLast(s);
    brain.InitializePatrol();
    ASSERT_EQ(brain.mlistPatrolMembers.Size(), 3u);
    // Compared exactly, not within a tolerance: if rounding made the keys differ, the order below
    // would no longer show how a tie is settled.
    EXPECT_EQ(earlier->mfSortKey, later->mfSortKey);
    // Only the third place is checked, because the pair in front may be turned round by the
    // determinant rule.
    EXPECT_EQ(brain.mlistPatrolMembers[2], earlier);
    brain.ClearPatrol();
}

TEST_F(Patrols, AMemberAwayFromItsPlaceIsCalledToItWithNoSender)
{
    OWElementActorNPC* chief = OnDuty(OWelementKind::Civilian, {200, 300});
    OWElementActorNPC* member = OnDuty(OWelementKind::Civilian, {400, 300});
    OWArtificialIntelligence& brain = chief->GetBrain();
    brain.AssignNewPatrolPath(AddPath({{200, 300}, {200, 100}}));
    brain.SetState(OWaIState::Default, OWsubstate::DefaultEnroute);
    // InitializePatrol is not called here, so both ends of the link are made by hand: the chief's
    // list entry and the member's pointer to the chief.
    brain.mlistPatrolMembers.InsertLast(member);
    member->GetBrain().mpPatrolChief = chief;
    // A locked member keeps the call for later, as it was sent.
    member->GetBrain().mubNonScriptLocks = 1;
    // The chief walks up the map and leaves a trail long enough for a place behind it.
    for (uint32_t frame = 1; frame <= 64; ++frame) {
        mpEngine->mulFrame = frame;
        // Two units a frame for 64 frames take the chief from y 300 to 172, still short of the
        // path's end at 100.
        chief->mSprite.mpointMapPosition = ZEGeoPoint2D(200, 300 - 2.0f * frame);
        brain.RefreshPatrol();
    }
    const ZEList<OWStimulus>& queued = member->GetBrain().mlistQueuedStimuli;
    ASSERT_GT(queued.Size(), 0u);
    EXPECT_EQ(queued[0].mType, OWstimulusType::CallPatrolCoordinate);
    EXPECT_EQ(queued[0].mInfoKind, OWStimulus::InfoKind::Position);
    EXPECT_EQ(queued[0].mpSender, nullptr);
    member->GetBrain().mubNonScriptLocks = 0;
    brain.ClearPatrol();
}

TEST_F(Patrols, TheMissionsSubordinatesMustBeNPCsOfTheLevel)
{
    OWElementActorNPC* chief = OnDuty(OWelementKind::Civilian, {200, 100});
    OWElementActorNPC* member = OnDuty(OWelementKind::Civilian, {200, 150});
    // A plain element of the level, no NPC; the level forgets it before the test ends.
    OWElement item(OWelementKind::Object, false);
    mpEngine->marrayElements.InsertLast(&item);
    // Mission IDs are indices into the level's element array, so this looks up an element's index;
    // 0xFFFF is the answer for an element that is not there.
    const auto number = [&](const OWElement* element) {
        for (unsigned int i = 0; i < mpEngine->marrayElements.Size(); ++i)
            if (mpEngine->marrayElements.Get(i) == element)
                return static_cast<uint16_t>(i);
        return uint16_t{0xFFFF};
    };
    OWArtificialIntelligence& brain = chief->GetBrain();
    brain.mlistSubordinateIDs.InsertLast(number(member));
    // The plain element was inserted last, so the last index is its own.
    brain.mlistSubordinateIDs.InsertLast(static_cast<uint16_t>(mpEngine->marrayElements.Size() - 1));
    brain.mlistSubordinateIDs.InsertLast(500);
    brain.TransformPatrolIDsToRealPatrol();
    // The element lives on this function's stack, so its pointer has to leave the array before the
    // ASSERT below, which returns at once on failure. Deleting the last entry shifts no other
    // index.
    mpEngine->marrayElements.Delete(mpEngine->marrayElements.Size() - 1);
    ASSERT_EQ(brain.mlistSubordinates.Size(), 1u);
    EXPECT_EQ(brain.mlistSubordinates[0], member);
}

TEST_F(Patrols, ANewPathOrPostSendsTheNPCBackToDuty)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {100, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    const uint16_t walk = AddPath({{100, 100}, {200, 100}});
    const uint16_t empty = AddPath({});
    npc->mSprite.muwDirection = 4;

    brain.AssignNewPatrolPath(walk);
    EXPECT_TRUE(brain.mbOnPath);
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultGotoroute) << "it thought of its return to duty";

    brain.AssignNewPatrolPath(empty);
    EXPECT_TRUE(brain.mbOnPath) << "a path of the level, even without waypoints";
    EXPECT_TRUE(brain.mpathPatrol.HasPath());

    // A number that names no path takes the NPC off its path and makes the place where it stands
    // its post, unlike the empty path above, which still counts as one.
    brain.AssignNewPatrolPath(0xFFFE);
    EXPECT_FALSE(brain.mbOnPath);
    EXPECT_FALSE(brain.mpathPatrol.HasPath());
    EXPECT_EQ(npc->mPostPosition, npc->mSprite.mpointMapPosition);
    EXPECT_TRUE(brain.mbPostPosture8) << "no path, in the post's pose";
    EXPECT_EQ(npc->mpPostSector, Yard());
    const ZEGeoVector2D facing = npc->mPostDirection;
    // The post keeps the direction the sprite had: 4 was turned into a vector, and sorting that
    // vector into 16 sectors, with the view's vertical scale, gives 4 again.
    EXPECT_EQ(facing.GetSector0to15(kZEGeoViewVerticalScale), 4);

    brain.mbScriptLocked = true;
    brain.SetState(OWaIState::Default, OWsubstate::DefaultScriptDriven);
    // The new post is stored even under a script lock; what the lock holds back is the return to
    // duty, so the substate stays as it was.
    brain.AssignNewPost(InYard(300, 400), 8);
    EXPECT_FALSE(brain.mbPostPosture8);
    EXPECT_EQ(npc->mPostPosition, ZEGeoPoint2D(300, 400));
    EXPECT_EQ(brain.mSubstate, OWsubstate::DefaultScriptDriven) << "a script's NPC waits for the script";

    // In this style the child process runs the test again from its start, so the state built above
    // exists there too. Turning off the path finder happens only in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            mpEngine->mpPathFinder->TurnOff();
            brain.AssignNewPatrolPath(40);
        },
        testing::ExitedWithCode(1), "Assigned illegal path on point");
}

TEST_F(Patrols, APathOfTheLevelIsTakenEvenWithoutWaypoints)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Civilian, {100, 250});
    OWArtificialIntelligence& brain = npc->GetBrain();
    const uint16_t empty = AddPath({});
    // The post is set away from the NPC's own place at (100, 250), so a post moved to where it
    // stands would show.
    brain.AssignNewPost(InYard(300, 400), 8);
    brain.mbStartsInHouse = true;

    brain.AssignNewPatrolPath(empty);
    EXPECT_TRUE(brain.mbOnPath);
    EXPECT_TRUE(brain.mpathPatrol.HasPath());
    EXPECT_EQ(npc->mPostPosition, ZEGeoPoint2D(300, 400)) << "the post is not moved to where it stands";
    EXPECT_TRUE(brain.mbStartsInHouse);
}
