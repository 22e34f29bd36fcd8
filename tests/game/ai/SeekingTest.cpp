// A soldier searching the yard: the route of seek points it builds around a place and walks, the
// detours it weighs, the ambush points it turns to, the net victims it runs to and what it does when a
// walk fails.
#include "DutyLevel.h"

#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementNet.h"
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"

#include <memory>
#include <vector>

namespace {

using Sub = OWsubstate;

// The seek points lie in a static array that holds bare pointers, while the fixture owns the
// points themselves. A test that frees points has to empty the array first.
class Seeking : public DutyLevel
{
protected:
    void SetUp() override
    {
        DutyLevel::SetUp();
        // Without the Camp flag SeekArea would refuse to search, as it does for a soldier of the
        // player's side.
        mEnemyProfile.flags.Set(OWsoldierFlag::Camp);
        mEnemyProfile.intelligence = 50;
    }
    void TearDown() override
    {
        // Static arrays outlive the test, so they are emptied here, before the members of the
        // fixture free the points they refer to.
        OWArtificialIntelligence::marraySeekPoints.Destroy();
        OWArtificialIntelligence::marrayAmbushPoints.Destroy();
        DutyLevel::TearDown();
    }

    OWElementActorSoldier* Searcher(const ZEGeoPoint2D& at)
    {
        OWElementActorSoldier* soldier = Guard(at, &mEnemyProfile);
        soldier->GetMalignity().mState = OWaIState::Default;
        return soldier;
    }
    // The shift puts a point on another layer at the same x and y. The pointer handed back stays
    // valid while mSeekPoints grows, because the vector moves the unique_ptrs and not the points.
    OWSeekPoint* AddSeekPoint(float x, float y, uint16_t layerShift = 0)
    {
        OWposition position = InYard(x, y);
        position.muwLayer = static_cast<uint16_t>(position.muwLayer + layerShift);
        auto point = std::make_unique<OWSeekPoint>(&position);
        // The number is taken before the point is stored, so the first one gets 0, and clearing
        // mSeekPoints starts the numbers again.
        point->muwIndex = static_cast<uint16_t>(mSeekPoints.size());
        OWArtificialIntelligence::marraySeekPoints.InsertLast(point.get());
        mSeekPoints.push_back(std::move(point));
        return mSeekPoints.back().get();
    }
    // These are the points still to come, in order. The one being walked to has left the list and
    // stands in mpCurrentSeekPoint, so a search of five points shows four here.
    static std::vector<OWSeekPoint*> Route(const OWArtificialMalignity& brain)
    {
        std::vector<OWSeekPoint*> route;
        for (unsigned i = 0; i < brain.mlistSeekPoints.Size(); ++i)
            route.push_back(brain.mlistSeekPoints.Get(i));
        return route;
    }

    OWSoldierProfile mEnemyProfile;
    std::vector<std::unique_ptr<OWSeekPoint>> mSeekPoints;
    std::vector<std::unique_ptr<OWAmbushPoint>> mAmbushPoints;
};

TEST_F(Seeking, WithoutSharedPointsTheRouteIsTheCentreRunOrWalkedTo)
{
    // The flags are bits: 2 starts the search at the centre, 1 keeps the centre for the end as
    // well, and 4 makes him walk. So 6 is start and walk, and 3 is start and end, running. With 0
    // the centre is in the route just because there is no shared point, and then it is private
    // point 2 and not 1.
    const struct
    {
        const char* what;
        uint16_t flags;
        bool firstPoint;   // the centre is private point 1, else point 2
        uint16_t goToFlags;
    } cases[] = {
        {"a plain search runs to the centre", 0, false, 1},
        {"a search that starts at the centre walks there", 6, true, 0},
        {"a search that also ends at the centre keeps it for last", 3, true, 1},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Searcher({100, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.SeekArea(InYard(200, 260), 0, c.flags, OWArtificialMalignity::kNoDirection);
        OWSeekPoint* centre = c.firstPoint ? brain.mpPrivateSeekPoint1 : brain.mpPrivateSeekPoint2;
        // This has to be an assertion, since the lines below read through the pointer.
        ASSERT_NE(centre, nullptr) << c.what;
        EXPECT_EQ(brain.mpCurrentSeekPoint, centre) << c.what;
        EXPECT_EQ(centre->muwIndex, c.firstPoint ? OWArtificialMalignity::kPrivateSeekPoint1Id
                                                 : OWArtificialMalignity::kPrivateSeekPoint2Id)
            << c.what;
        EXPECT_TRUE(centre->mbTaken) << c.what;
        // Setting out already costs the point 50 of its interest, before the soldier gets there.
        EXPECT_EQ(centre->CalculateInterest(), OWSeekPoint::kFullInterest - 50) << c.what;
        EXPECT_EQ(brain.mState, OWaIState::Seeking) << c.what;
        EXPECT_EQ(brain.mSubstate, Sub::SeekingSeekpoint) << c.what;
        EXPECT_EQ(brain.muwCurrentTaskPriority, 5) << c.what;
        EXPECT_EQ(brain.muwDestinationFlags, c.goToFlags) << c.what;
        EXPECT_FLOAT_EQ(brain.mposDestination.x, 200.0f) << c.what;
        const std::vector<OWSeekPoint*> rest = Route(brain);
        // With bit 1 the centre is visited twice, as private point 1 now and as private point 2 at
        // the end.
        if (c.flags & 0x01) {
            ASSERT_EQ(rest.size(), 1u) << c.what;
            EXPECT_EQ(rest[0], brain.mpPrivateSeekPoint2) << c.what;
        } else {
            EXPECT_TRUE(rest.empty()) << c.what;
        }
    }
}

TEST_F(Seeking, ASoldierOfThePlayersSideOrOfCompany100DoesNotSearch)
{
    OWSoldierProfile friendly;
    OWElementActorSoldier* ours = Guard({100, 250}, &friendly);
    OWElementActorSoldier* trainee = Searcher({120, 250});
    // He has the Camp flag, so it is the company number that keeps him from searching.
    trainee->GetMalignity().muwCompanyNumber = 100;
    for (OWElementActorSoldier* soldier : {ours, trainee}) {
        OWArtificialMalignity& brain = soldier->GetMalignity();
        // The old route shows that the refusal comes before anything is changed: it is neither
        // emptied nor added to.
        OWSeekPoint* old = AddSeekPoint(400, 100);
        brain.mlistSeekPoints.InsertLast(old);
        brain.SeekArea(InYard(200, 260), 0, 0, OWArtificialMalignity::kNoDirection);
        EXPECT_EQ(Route(brain), std::vector<OWSeekPoint*>{old});
        EXPECT_EQ(brain.mpPrivateSeekPoint2, nullptr);
        EXPECT_NE(brain.mState, OWaIState::Seeking);
    }
}

TEST_F(Seeking, TheFirstPointLiesAheadOnTheCentresLayerElseToTheSide)
{
    // Looking east from (200, 250); (240, 227) lies two sectors to the side as the view sees it.
    const ZEGeoPoint2D centre{200, 250};
    const uint16_t east = OWBrainToolbox::ViewSector(ZEGeoVector2D(1, 0));
    // Direction goes before distance. From the centre the point at (240, 227) is about 46 away and
    // the one at (300, 250) is 100 away, yet the farther one is put first because it lies ahead.
    // Between two points ahead the nearer wins, 40 against 100. The point at (100, 250) lies
    // straight behind and is passed over for the one at the side.
    const struct
    {
        const char* what;
        std::vector<ZEGeoPoint2D> points;
        std::vector<uint16_t> layerShifts;
        uint16_t direction;
        int first;   // the point put first; -1 for none
    } cases[] = {
        {"no direction, no first point", {{260, 250}}, {0}, OWArtificialMalignity::kNoDirection, -1},
        {"the nearer point ahead", {{300, 250}, {240, 250}}, {0, 0}, east, 1},
        {"ahead beats a nearer side point", {{300, 250}, {240, 227}}, {0, 0}, east, 0},
        {"a side point when none lies ahead", {{100, 250}, {240, 227}}, {0, 0}, east, 1},
        {"a point on another layer is never first", {{260, 250}}, {1}, east, -1},
    };
    for (const auto& c : cases) {
        // Only the shared array is emptied. The points of earlier rounds stay owned by the fixture
        // and take no further part.
        OWArtificialIntelligence::marraySeekPoints.Destroy();
        std::vector<OWSeekPoint*> points;
        for (size_t i = 0; i < c.points.size(); ++i) {
            OWSeekPoint* point = AddSeekPoint(c.points[i].x, c.points[i].y, c.layerShifts[i]);
            // Of no interest, so never drawn at random; busy, so that only the point the soldier
            // tried and skipped has its busy byte cleared.
            point->SubtractInterest(OWSeekPoint::kFullInterest);
            ASSERT_EQ(point->CalculateInterest(), 0) << c.what;
            point->mbTaken = true;
            points.push_back(point);
        }
        OWElementActorSoldier* soldier = Searcher({100, 250});
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.SeekArea(At(centre, Yard()), 500, 0, c.direction);
        // The cleared busy byte is the trace of the choice: the point put first was tried, found
        // busy and let go. With -1 no index matches, so each point must still be busy.
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(points[i]->mbTaken, static_cast<int>(i) != c.first) << c.what << ", point " << i;
        // The centre stands in the route only when nothing else does.
        if (c.first < 0) {
            EXPECT_EQ(brain.mpCurrentSeekPoint, brain.mpPrivateSeekPoint2) << c.what;
        } else {
            // The skipped point is still named as the current one, since nothing followed it in
            // the route.
            EXPECT_EQ(brain.mpCurrentSeekPoint, points[static_cast<size_t>(c.first)]) << c.what;
        }
    }
}

TEST_F(Seeking, APointGoesWhereItCostsTheLeastDetour)
{
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    // Detours are measured from the search centre. SeekArea is not called here, so the centre is
    // set by hand.
    brain.mpositionSearchCentre = InYard(0, 250);
    OWSeekPoint* far = AddSeekPoint(100, 250);
    // The cost of a place is the way it adds. A point at 50 lies between the centre at 0 and the
    // other point at 100, so 50 + 50 - 100 = 0 and it goes first. A point at 200 would add 200 +
    // 100 - 100 = 200 in front but only 100 at the end, so it goes last. On another floor 400 in
    // front loses to 150 at the end.
    const struct
    {
        const char* what{};
        ZEGeoPoint2D at;
        uint16_t layerShift{};
        size_t place{};
    } cases[] = {
        {"on the way from the centre", {50, 250}, 0, 0},
        {"beyond the last point", {200, 250}, 0, 1},
        // 0 + 400 against the appending cost of 50 + 100.
        {"on the way but on another floor", {50, 250}, 1, 1},
    };
    for (const auto& c : cases) {
        brain.mlistSeekPoints.Destroy();
        // This point enters an empty route, so each case weighs one place before it against one
        // place after it.
        brain.AddToSeekPointList(far);
        OWSeekPoint* point = AddSeekPoint(c.at.x, c.at.y, c.layerShift);
        brain.AddToSeekPointList(point);
        const std::vector<OWSeekPoint*> route = Route(brain);
        ASSERT_EQ(route.size(), 2u) << c.what;
        EXPECT_EQ(route[c.place], point) << c.what;
    }
}

TEST_F(Seeking, ThePointsOfFullInterestAroundTheCentreAllStandInTheRoute)
{
    // Five points within the radius: the budget of 6 takes every point of full interest.
    std::vector<OWSeekPoint*> points;
    for (float x : {120.0f, 140.0f, 160.0f, 180.0f, 200.0f})
        points.push_back(AddSeekPoint(x, 250));
    // It lies 1200 from the centre, outside the radius of 300 and also beyond the 1000 from which
    // farther points are drawn to fill a budget. One place of the budget of 6 therefore stays
    // empty.
    OWSeekPoint* outside = AddSeekPoint(100, 250 + 1200);
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.SeekArea(InYard(100, 250), 300, 0, OWArtificialMalignity::kNoDirection);
    // The detours order them along the line from the centre; the nearest is walked to first.
    EXPECT_EQ(brain.mpCurrentSeekPoint, points[0]);
    EXPECT_EQ(Route(brain), (std::vector<OWSeekPoint*>{points[1], points[2], points[3], points[4]}));
    EXPECT_FALSE(outside->mbTaken);
    // With shared points to visit and no flag that asks for the centre, no private point takes its
    // place in the route.
    EXPECT_EQ(brain.mpPrivateSeekPoint2, nullptr);
}

TEST_F(Seeking, EachComradeShownOnAlertNearbyWidensTheSearch)
{
    // What counts is the colour shown in mViewParameters, not the alert in the comrade's brain.
    // The budget of 5 takes the four points within the radius and one farther away; a comrade
    // shown on Yellow makes it 6, and two of the farther points are taken.
    const struct
    {
        const char* what;
        OWalert inside;   // the comrade's own alert
        OWalert shown;    // the colour he shows
        size_t chosen;
    } cases[] = {
        {"a calm comrade", OWalert::Green, OWalert::Green, 5},
        {"one calm inside but shown on alert", OWalert::Green, OWalert::Yellow, 6},
        {"one on alert inside but shown calm", OWalert::Yellow, OWalert::Green, 5},
    };
    for (const auto& c : cases) {
        // Four points within the radius make a budget of five; three more lie farther, within 1000.
        for (float x : {110.0f, 120.0f, 130.0f, 140.0f, 400.0f, 500.0f, 600.0f})
            AddSeekPoint(x, 250);
        OWElementActorSoldier* soldier = Searcher({100, 250});
        OWElementActorSoldier* comrade = Searcher({100, 300});
        comrade->GetMalignity().mAlert = c.inside;
        comrade->mViewParameters.mAlert = c.shown;
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.SeekArea(InYard(100, 250), 50, 0, OWArtificialMalignity::kNoDirection);
        ASSERT_NE(brain.mpCurrentSeekPoint, nullptr) << c.what;
        // One is added for the point he is already walking to, which is no longer in the list.
        EXPECT_EQ(Route(brain).size() + 1, c.chosen) << c.what;
        // The array goes first, then the points it refers to; the other way round it would hold
        // dangling pointers.
        OWArtificialIntelligence::marraySeekPoints.Destroy();
        mSeekPoints.clear();
        // The comrade of this round would otherwise still stand near the search in the next one.
        mpEngine->marrayNPCs.Destroy();
    }
}

TEST_F(Seeking, BusyPointsAreSkippedAndAnEmptyRouteEndsTheSearch)
{
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWSeekPoint* busy = AddSeekPoint(150, 250);
    OWSeekPoint* free = AddSeekPoint(200, 250);
    busy->mbTaken = true;
    // A null entry at the head has to be stepped over as well, before the busy point is looked at.
    brain.mlistSeekPoints.InsertLast(nullptr);
    brain.mlistSeekPoints.InsertLast(busy);
    brain.mlistSeekPoints.InsertLast(free);
    brain.SeekNextPoint();
    EXPECT_EQ(brain.mpCurrentSeekPoint, free);
    // Skipping a busy point clears its busy byte.
    EXPECT_FALSE(busy->mbTaken);
    EXPECT_TRUE(free->mbTaken);
    // Asking for the next point lets go of the current one, even when the route is empty and the
    // search ends.
    brain.SeekNextPoint();
    EXPECT_FALSE(free->mbTaken);
    EXPECT_EQ(brain.mlistSeekPoints.Size(), 0u);
}

TEST_F(Seeking, ASuspectWaitingIsApproachedBeforeTheNextPoint)
{
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWElementActorHuman* first = Walker({150, 250});
    OWElementActorHuman* last = Walker({180, 260});
    brain.mlistSeekPoints.InsertLast(AddSeekPoint(200, 250));
    // The two lists run side by side, so a man and his position must be added together. They are
    // taken from the end: the man at 180, added last, is approached first, and the one at 150
    // keeps waiting.
    brain.mlistSoughtHumans.InsertLast(first);
    brain.mlistSoughtPositions.InsertLast(InYard(150, 250));
    brain.mlistSoughtHumans.InsertLast(last);
    brain.mlistSoughtPositions.InsertLast(InYard(180, 260));
    brain.SeekNextPoint();
    EXPECT_EQ(brain.mpSoughtHuman, last);
    EXPECT_FLOAT_EQ(brain.mposAlert.x, 180.0f);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingSeekpointApproachingBeggar);
    EXPECT_EQ(brain.mlistSoughtHumans.Size(), 1u);
    // The seek point has not been used up and stays in the route for later.
    EXPECT_EQ(brain.mlistSeekPoints.Size(), 1u);
}

TEST_F(Seeking, ABodyIsRunToAndOnesBackOnTheirFeetAreSkipped)
{
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWElementActorHuman* standing = Walker({150, 250});
    brain.mlistSeenBodies.InsertLast(standing);
    // The same man is entered twice, to show that a duplicate is dropped as well and the list ends
    // up empty.
    brain.mlistSeenBodies.InsertLast(standing);
    EXPECT_FALSE(brain.ExamineOtherBodies());
    EXPECT_EQ(brain.mlistSeenBodies.Size(), 0u);
    EXPECT_EQ(brain.mpBody, nullptr);

    OWElementActorHuman* body = Walker({200, 250});
    // This man is made just like the one above, who was skipped. RunToExamineBody takes whom it is
    // given; the men back on their feet are sorted out in ExamineOtherBodies.
    brain.RunToExamineBody(body);
    EXPECT_EQ(brain.mpBody, body);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingBody);
    EXPECT_TRUE(brain.mbTimerRunning);
    EXPECT_FLOAT_EQ(brain.mposAlert.x, 200.0f);
    // He stops 30 from a body, but goes up to 15 from a man caught in a net.
    EXPECT_EQ(brain.muwGoNearDistance, 30);
}

TEST_F(Seeking, ANetVictimWithoutANetIsApproachedItself)
{
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWElementActorHuman* victim = Walker({200, 250});
    // The net count makes RunToExamineBody treat him as a net victim, with SeekingNet in place of
    // SeekingBody, although there is no net among the elements.
    victim->muwNetCount = 1;
    // The field is filled beforehand, so that the null expected below shows it was cleared.
    brain.mpSeenObject = victim;
    brain.RunToExamineBody(victim);
    EXPECT_EQ(brain.mpBody, victim);
    EXPECT_EQ(brain.mpSeenObject, nullptr);
    EXPECT_EQ(brain.mSubstate, Sub::SeekingNet);
    EXPECT_EQ(brain.muwGoNearDistance, 15);
    EXPECT_FLOAT_EQ(brain.mposDestination.x, 200.0f);
    EXPECT_TRUE(brain.mbTimerRunning);
}

TEST_F(Seeking, ANetVictimIsFreedAtTheNearestNetThatStillHoldsHim)
{
    // Two nets lie over the victim; the nearer one has been put out of play.
    OWElementActorSoldier* soldier = Searcher({100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    OWElementActorHuman* victim = Walker({200, 250});
    victim->muwNetCount = 2;
    std::vector<std::unique_ptr<OWElementNet>> nets;
    // From the soldier at 100 the net at 150 is the nearer one, so by distance alone he would
    // choose it.
    for (const float x : {150.0f, 190.0f}) {
        nets.push_back(std::make_unique<OWElementNet>());
        OWElementNet* net = nets.back().get();
        OWposition at = InYard(x, 250);
        net->mSprite.SetPosition(at);
        net->mSprite.SetPositionMap(at.GetPoint());
        net->mSprite.ComputePositionAll();
        net->mlistVictims.InsertLast(victim);
        // The engine gets a bare pointer while the local vector owns the net, so each net has to
        // be taken out again at the end.
        mpEngine->marrayElements.InsertLast(net);
    }
    nets[0]->SetActive(false);
    brain.RunToFreeNetVictim(victim);
    EXPECT_EQ(brain.mpSeenObject, nets[1].get()) << "a net out of play holds nobody";
    EXPECT_EQ(brain.mSubstate, Sub::SeekingNet);
    EXPECT_FLOAT_EQ(brain.mposDestination.x, 190.0f);

    nets[1]->SetActive(false);
    brain.RunToFreeNetVictim(victim);
    EXPECT_EQ(brain.mpSeenObject, nullptr);
    EXPECT_FLOAT_EQ(brain.mposDestination.x, 200.0f) << "with no net left he goes to the victim";
    EXPECT_EQ(brain.muwGoNearDistance, 15);
    // The nets must leave the engine's array before the vector frees them. The checks above are
    // EXPECT and not ASSERT, so the test gets here even when one of them fails.
    for (const auto& net : nets)
        mpEngine->marrayElements.Delete(mpEngine->marrayElements.Find(net.get()));
}

// With no other point to come the soldier checks at once, whichever side it is on. With another to
// come he notes the side and starts a timer. If the left is already waiting, a point on the right
// makes him check now, while a second one on the left leaves him waiting for the left with the
// timer running.
TEST_F(Seeking, AnAmbushPointIsCheckedOnItsSideOrLeftPendingForAnother)
{
    // The soldier faces east; north of him is his left.
    const struct
    {
        const char* what;
        OWsubstate before;
        float pointY;
        bool more;
        OWsubstate after;
        bool timer;
    } cases[] = {
        {"on the left, alone", Sub::SeekingSeekpoint, 200, false, Sub::SeekingSeekpointCheckingAmbushPoint,
         false},
        {"on the right, alone", Sub::SeekingSeekpoint, 300, false, Sub::SeekingSeekpointCheckingAmbushPoint,
         false},
        {"on the left, another to come", Sub::SeekingSeekpoint, 200, true,
         Sub::SeekingSeekpointPassedAmbushPointLeft, true},
        {"on the right, another to come", Sub::SeekingSeekpoint, 300, true,
         Sub::SeekingSeekpointPassedAmbushPointRight, true},
        {"on the right while the left waits", Sub::SeekingSeekpointPassedAmbushPointLeft, 300, true,
         Sub::SeekingSeekpointCheckingAmbushPoint, false},
        {"on the left while the left waits", Sub::SeekingSeekpointPassedAmbushPointLeft, 200, true,
         Sub::SeekingSeekpointPassedAmbushPointLeft, true},
    };
    for (const auto& c : cases) {
        OWElementActorSoldier* soldier = Searcher({100, 250});
        // Left and right follow from this direction. North is towards smaller y, so a point at 200
        // lies to the left of the soldier at 250 and one at 300 to his right.
        soldier->mSprite.muwDirection = OWBrainToolbox::ViewSector(ZEGeoVector2D(1, 0));
        OWArtificialMalignity& brain = soldier->GetMalignity();
        brain.mState = OWaIState::Seeking;
        brain.mSubstate = c.before;
        OWAmbushPoint point;
        point.mPosition = InYard(150, c.pointY);
        brain.CheckAmbushPoint(&point, c.more);
        EXPECT_EQ(brain.mSubstate, c.after) << c.what;
        EXPECT_EQ(brain.mbTimerRunning, c.timer) << c.what;
    }
}

// The same call has two answers: a seeker drops the body and starts a search around himself, while
// an attacker goes back to the swordfight.
TEST_F(Seeking, AWalkThatFailsIsHandledByTheState)
{
    OWElementActorSoldier* seeker = Searcher({100, 250});
    OWArtificialMalignity& seeking = seeker->GetMalignity();
    seeking.mState = OWaIState::Seeking;
    seeking.mSubstate = Sub::SeekingBody;
    seeking.CouldntReachpointEmergencyRoutine();
    // A new search around where he stands: he is at its first seek point at once, and looks round.
    EXPECT_TRUE(seeking.mSubstate == Sub::SeekingSeekpoint ||
                seeking.mSubstate == Sub::SeekingSeekpointWatching)
        << static_cast<int>(seeking.mSubstate);
    EXPECT_FLOAT_EQ(seeking.mpositionSearchCentre.x, 100.0f);

    OWElementActorSoldier* fighter = Searcher({150, 250});
    OWArtificialMalignity& fighting = fighter->GetMalignity();
    fighting.mState = OWaIState::Attacking;
    fighting.mSubstate = Sub::AttackingSwordfight;
    // He has an opponent in his list, and the failed walk puts him back into the swordfight
    // although his substate, DefaultOnpost, belongs to another state.
    fighter->mlistOpponents.InsertLast(OWSwordfightOpponent{});
    fighting.mSubstate = OWsubstate::DefaultOnpost;
    fighting.CouldntReachpointEmergencyRoutine();
    EXPECT_EQ(fighting.mSubstate, Sub::AttackingSwordfight);
    EXPECT_TRUE(fighting.mbTimerRunning);
}

}   // namespace
