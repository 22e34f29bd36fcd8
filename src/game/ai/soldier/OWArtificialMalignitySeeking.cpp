// A soldier searching an area: the seek points it picks around a place and the order it walks them
// in, the bodies it goes to first, the children it chases, and what it does when a walk fails.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSector.h"
#include "game/map/OWSeekPoint.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sight/OWDetectable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Sub = OWsubstate;
using OWBrainToolbox::IsSoldier;

// The search flags kept in muwPendingJobs.
constexpr uint16_t kSeekEndAtCentre = 0x0001;
// This and the flags below are single bits. Callers in the searches pass them as plain numbers, so
// a changed value has to be changed there as well.
constexpr uint16_t kSeekStartAtCentre = 0x0002;
constexpr uint16_t kSeekWalk = 0x0004;
constexpr uint16_t kSeekThenReport = OWArtificialMalignity::kJobAlertOfficer;
constexpr uint16_t kSeekThenBackToOfficer = OWArtificialMalignity::kJobGoBack;
constexpr uint16_t kSeekKeepCharly = 0x0040;
constexpr uint16_t kSeekBehindDoor = 0x0100;

constexpr uint16_t kSeekPriority = 5;
constexpr float kFarthestSeekPoint = 1000000.0f;   // within 1000
// Starting value for the best point ahead or aside. Costs are squared distances, so on the
// centre's layer a point 255 away (65025) can still win and one 256 away (65536) cannot.
constexpr float kNoCandidateCost = 65432.0f;
constexpr uint8_t kCuriousInterest = 89;
constexpr float kCrowdRadiusSquared = 250000.0f;   // within 500
constexpr double kCrowdFactor = 1.2;
constexpr double kLowBudgetShare = 0.1;
constexpr float kLayerCost = 100.0f;
constexpr float kLayerDetour = 200.0f;
constexpr uint8_t kVisitInterest = 50;
constexpr uint16_t kBeggarDistance = 50;
constexpr uint16_t kDoorSearchDistance = 300;
constexpr uint16_t kBodyDistance = 30;
constexpr uint32_t kBodyFrames = 10;
constexpr uint16_t kChildDistance = 5;
constexpr uint16_t kChildChaseFlags = 0x401;
constexpr uint32_t kChildChaseFrames = 10;
constexpr uint16_t kNoChild = 65432;
constexpr uint32_t kWatchFrames = 3;
constexpr uint32_t kSwordfightFrames = 20;
constexpr uint16_t kLostWalkRadius = 300;
constexpr uint16_t kNoCampSearches = 0;
constexpr uint16_t kCompanyThatNeverSearches = 100;
using OWMalignityToolbox::kRun;
constexpr OWremark kRemarkChildren = static_cast<OWremark>(38);
constexpr OWremark kRemarkBackToPost = static_cast<OWremark>(45);

// The subtraction is done in int, so layers 2 and 5 differ by 3 in either order.
float LayerDifference(uint16_t a, uint16_t b)
{
    return static_cast<float>(std::abs(static_cast<int>(a) - static_cast<int>(b)));
}

float Length(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return ZEGeoVector2D(a, b).Norm();
}

// A seek point with the cost of reaching it from the search centre.
struct CostedSeekPoint
{
    // Not owned: the points come from the shared list and outlive this table.
    OWSeekPoint* mpSeekPoint;
    float mfCost;
};

}   // namespace

// Builds a new route in mlistSeekPoints and sets out on it: points are rated by their cost from
// the centre, picked by chance until a budget is spent, put into walking order, and the centre is
// added at the start or end if asked for. It may leave early for duty or for a body, and then the
// old route and flags remain.
void OWArtificialMalignity::SeekArea(OWposition centre, uint16_t radius, uint16_t flags, uint16_t direction)
{
    StopAll();
    mpSoldier->Focus(static_cast<OWElement*>(nullptr));
    if (mpSoldier->GetCamp() == kNoCampSearches || muwCompanyNumber == kCompanyThatNeverSearches) {
        ReturnToDuty(0);
        return;
    }
    if ((flags & kSeekKeepCharly) == 0)
        SetCheckpointCharly(nullptr);
    muwCurrentTaskPriority = kSeekPriority;
    // Bodies he has seen go before the search; the run is already ordered when this returns true.
    if (ExamineOtherBodies())
        return;

    OWEngine* engine = OWEngine::mpEngine;
    if (GetIQ() >= 30 && !mbCombatTrainer) {
        // The detectables are owned through this list, so they are deleted before it is emptied.
        // It is then filled anew from the level's humans: civilians are asked whether they beg,
        // the others are judged by their posture.
        auto& beggars = mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Beggar)];
        for (OWDetectable* detectable : beggars)
            delete detectable;
        beggars.Destroy();
        mpSoughtHuman = nullptr;
        if (engine != nullptr) {
            for (unsigned i = 0; i < engine->marrayElements.Size(); ++i) {
                OWElement* element = engine->marrayElements.Get(i);
                if (element == nullptr || !IsHuman(element->GetKind()))
                    continue;
                const bool beggar = IsCivilian(element->GetKind())
                                        ? static_cast<OWElementActorCivilian*>(element)->IsTrueOrFalseBeggar()
                                        : element->mSprite.mPosture == OWposture::Begging;
                if (beggar)
                    mpSoldier->AddDetectable(element, OWdetectableType::Beggar);
            }
        }
    }

    // This copy may lose its report bit below, while the tests for the centre points read the
    // untouched flags.
    muwPendingJobs = flags;
    mpositionSearchCentre = centre;
    mlistSeekPoints.Destroy();

    // With radius 0, or for a combat trainer, no shared point is gathered and the route consists
    // of the centre alone.
    if (radius != 0 && !mbCombatTrainer) {
        const auto& shared = marraySeekPoints;
        const ZEGeoPoint2D centrePoint = centre.GetPoint();
        const float radiusSquared = static_cast<float>(radius) * static_cast<float>(radius);
        std::vector<CostedSeekPoint> costed;
        // Starts at 1, so the budget is not zero when no point lies within the radius.
        unsigned count = 1;
        OWSeekPoint* ahead = nullptr;
        OWSeekPoint* side = nullptr;
        float bestAhead = kNoCandidateCost;
        float bestSide = kNoCandidateCost;
        for (unsigned i = 0; i < shared.Size(); ++i) {
            OWSeekPoint* seekPoint = shared.Get(i);
            const ZEGeoVector2D offset(centrePoint, seekPoint->mPosition.GetPoint());
            // A point 30 away and two layers up costs 900 + 200 = 1100.
            const float cost = offset.SquareNorm() +
                               kLayerCost * LayerDifference(seekPoint->mPosition.muwLayer, centre.muwLayer);
            // Points beyond the radius are kept as well. The radius only sets how many are counted
            // for the budget; if near points are passed over, farther ones up to 1000 can be
            // picked.
            costed.push_back({seekPoint, cost});
            if (cost < radiusSquared)
                ++count;
            if (direction == kNoDirection || seekPoint->mPosition.muwLayer != centre.muwLayer)
                continue;
            // Sectors counted from the wanted direction: 15, 0 and 1 are ahead, 2 and 14 aside.
            // With direction 14, a point in sector 0 gives (0 + 16 - 14) % 16 = 2 and counts as
            // aside.
            const uint16_t relative =
                static_cast<uint16_t>((OWBrainToolbox::ViewSector(offset) + 16u - direction % 16u) % 16u);
            if (relative == 0 || relative == 1 || relative == 15) {
                if (cost < bestAhead) {
                    bestAhead = cost;
                    ahead = seekPoint;
                }
            } else if (relative == 2 || relative == 14) {
                if (cost < bestSide) {
                    bestSide = cost;
                    side = seekPoint;
                }
            }
        }
        // A point ahead wins over one aside even when it is farther off.
        OWSeekPoint* first = ahead != nullptr ? ahead : side;

        std::vector<CostedSeekPoint> nearby;
        for (const CostedSeekPoint& entry : costed)
            if (entry.mfCost < kFarthestSeekPoint)
                nearby.push_back(entry);
        std::stable_sort(
            nearby.begin(), nearby.end(),
            [](const CostedSeekPoint& a, const CostedSeekPoint& b) { return a.mfCost < b.mfCost; });
        // Each visit lowers a point's interest, so a low value at the nearest point takes the
        // later report out of this search.
        if (!nearby.empty() && nearby.front().mpSeekPoint->CalculateInterest() <= kCuriousInterest)
            muwPendingJobs &= static_cast<uint16_t>(~kSeekThenReport);

        // Every other soldier within 500 whose alert is not green enlarges the budget by a fifth:
        // two of them make 10 counted points into 14.
        double crowd = 1.0;
        if (engine != nullptr) {
            const OWposition here = Position(mpSoldier, false);
            for (unsigned i = 0; i < engine->marrayNPCs.Size(); ++i) {
                OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
                if (npc == mpSoldier || !IsSoldier(npc))
                    continue;
                auto* other = static_cast<OWElementActorSoldier*>(npc);
                const OWArtificialMalignity& brain = other->GetMalignity();
                if (other->mViewParameters.mAlert == OWalert::Green ||
                    (Position(other, false) - here).SquareNorm() >= kCrowdRadiusSquared)
                    continue;
                crowd *= kCrowdFactor;
                // If one of them is already on such a search with a report to make, this soldier
                // drops his own. The test relies on the order of the substates, so a new seek
                // point substate must stand between these two.
                if (brain.mSubstate >= Sub::SeekingSeekpoint &&
                    brain.mSubstate <= Sub::SeekingSeekpointIdentifyingBeggar2 &&
                    (brain.muwPendingJobs & kSeekThenReport) != 0)
                    muwPendingJobs &= static_cast<uint16_t>(~kSeekThenReport);
            }
        }
        int budget = static_cast<int>(static_cast<double>(count) * crowd);
        // A soldier who has to report afterwards may search less: a budget of 14 becomes a random
        // number from 1 to 14.
        if ((muwPendingJobs & kSeekThenReport) != 0)
            budget = RandomValue(OWprobabilitydistribution::Uniform,
                                 static_cast<int16_t>(static_cast<double>(budget) * kLowBudgetShare),
                                 static_cast<int16_t>(budget));

        double spent = 0.0;
        unsigned chosen = 0;
        ZEList<OWSeekPoint*> picked;
        // Goes from the cheapest point outwards. Interest is both the chance in 100 of being
        // picked and the price: a point of interest 80 is taken four times in five and spends 0.8
        // of the budget.
        for (size_t next = 0; spent < budget && next < nearby.size(); ++next) {
            OWSeekPoint* seekPoint = nearby[next].mpSeekPoint;
            const uint8_t interest = seekPoint->CalculateInterest();
            if (static_cast<unsigned>(std::rand() % 100) >= interest)
                continue;
            ++chosen;
            // The picked points are shuffled, because the route depends on the order in which
            // AddToSeekPointList receives them; without this it would grow outwards from the
            // centre each time.
            const unsigned at = static_cast<unsigned>(std::rand()) % chosen;
            picked.Insert(seekPoint, at);
            spent += interest * 0.01;
        }
        for (unsigned i = 0; i < picked.Size(); ++i)
            AddToSeekPointList(picked.Get(i));
        // Put in front after the route is ordered, so no later insertion can come before it and he
        // sets out in the wanted direction.
        if (first != nullptr)
            mlistSeekPoints.InsertFirst(first);
    }

    if ((flags & kSeekStartAtCentre) != 0) {
        delete mpPrivateSeekPoint1;
        mpPrivateSeekPoint1 = nullptr;
        // Must come before the private points are made: it may move the search centre to the far
        // side of a door, and both points are built from it.
        if ((flags & kSeekBehindDoor) != 0)
            FindDoorEnemyCouldBeBehind(mpositionSearchCentre, direction);
        if (direction == kNoDirection) {
            mpPrivateSeekPoint1 = new OWSeekPoint(&mpositionSearchCentre);
        } else {
            OWSeekPointDirection looking;
            looking.mPosition = mpositionSearchCentre;
            looking.muwDirection = direction;
            mpPrivateSeekPoint1 = new OWSeekPoint(&looking);
        }
        mpPrivateSeekPoint1->muwIndex = kPrivateSeekPoint1Id;
        mlistSeekPoints.InsertFirst(mpPrivateSeekPoint1);
    }
    if ((flags & kSeekEndAtCentre) != 0 || mlistSeekPoints.Size() == 0) {
        // The route was emptied above, so it no longer names the old point.
        delete mpPrivateSeekPoint2;
        mpPrivateSeekPoint2 = new OWSeekPoint(&mpositionSearchCentre);
        mpPrivateSeekPoint2->muwIndex = kPrivateSeekPoint2Id;
        mlistSeekPoints.InsertLast(mpPrivateSeekPoint2);
    }

    // The old pointer may name a private point deleted just above, and SeekNextPoint writes
    // through it if it is not null.
    mpCurrentSeekPoint = nullptr;
    const OWSector* area = mpSoldier->mSprite.mpSector;
    // Inside a building he does not set out at once: the empty list and the short timer lead
    // through the sideways watching to the first seek point.
    if (area != nullptr && area->HasKind(OWsectorType::Building)) {
        mlistDirectionsToWatch.Destroy();
        SetState(OWaIState::Seeking, Sub::SeekingSeekpointWatchingSidewards);
        LaunchTimer(kWatchFrames);
        return;
    }
    SeekNextPoint();
}

// Takes the next goal: sought humans first, then the route, and duty when both are used up. A seek
// point that is refused costs one turn of the loop, so several can be dropped in one call.
void OWArtificialMalignity::SeekNextPoint()
{
    for (;;) {
        if (mpCurrentSeekPoint != nullptr)
            mpCurrentSeekPoint->mbTaken = false;
        muwCurrentTaskPriority = kSeekPriority;
        while (mlistSeekPoints.Size() != 0 && mlistSeekPoints.Get(0) == nullptr)
            mlistSeekPoints.DeleteFirst();
        // The two lists are read from the end in step, so a human and his position must be added
        // together. If the positions have run out, the present alert position is used.
        if (mlistSoughtHumans.Size() != 0) {
            const unsigned last = mlistSoughtHumans.Size() - 1;
            mpSoughtHuman = mlistSoughtHumans.Get(last);
            mlistSoughtHumans.DeleteLast();
            if (mlistSoughtPositions.Size() != 0) {
                mposAlert = mlistSoughtPositions.Get(mlistSoughtPositions.Size() - 1);
                mlistSoughtPositions.DeleteLast();
            }
            SetState(OWaIState::Seeking, Sub::SeekingSeekpointApproachingBeggar);
            GoNear(mposAlert, kBeggarDistance, kRun);
            return;
        }
        if (mlistSeekPoints.Size() == 0)
            break;
        OWSeekPoint* seekPoint = mlistSeekPoints.Get(0);
        mlistSeekPoints.DeleteFirst();
        mpCurrentSeekPoint = seekPoint;
        // A point taken by somebody else is passed over. Otherwise its interest is the chance in
        // 100 that he goes there: at 30 he skips it seven times in ten.
        if (seekPoint->mbTaken || static_cast<unsigned>(std::rand() % 100) >= seekPoint->CalculateInterest())
            continue;
        // Lowered when he sets out, not when he arrives, so others planning a search meanwhile
        // already find the point less interesting.
        seekPoint->SubtractInterest(kVisitInterest);
        seekPoint->mbTaken = true;
        SetState(OWaIState::Seeking, Sub::SeekingSeekpoint);
        SetEmoticon(OWemoticonType::Suspicious);
        GoTo(seekPoint->mPosition, (muwPendingJobs & kSeekWalk) != 0 ? 0 : kRun, 1.0f);
        return;
    }
    ReturnToDuty(0);
    // The remark is for a search without result: nothing above a noise to report, and neither a
    // report nor a return to the officer pending.
    if (mreport.mReportType <= OWreportType::Noise &&
        (muwPendingJobs & (kSeekThenReport | kSeekThenBackToOfficer)) == 0)
        Say(kRemarkBackToPost, 0);
}

// Puts the point where it lengthens the route least. The route is taken to start at
// mpositionSearchCentre, which must be set before the first call.
void OWArtificialMalignity::AddToSeekPointList(OWSeekPoint* seekPoint)
{
    const unsigned size = mlistSeekPoints.Size();
    if (size == 0) {
        mlistSeekPoints.InsertLast(seekPoint);
        return;
    }
    const OWposition& here = seekPoint->mPosition;
    const OWposition& last = mlistSeekPoints.Get(size - 1)->mPosition;
    // The first value to beat is the cost of going on to this point after the last one, so it goes
    // to the end unless a place before some other point is cheaper.
    float best =
        Length(here.GetPoint(), last.GetPoint()) + kLayerCost * LayerDifference(here.muwLayer, last.muwLayer);
    unsigned place = size;
    OWposition previous = mpositionSearchCentre;
    for (unsigned i = 0; i < size; ++i) {
        const OWposition& next = mlistSeekPoints.Get(i)->mPosition;
        // The extra way through this point. From (0,0) to (40,0) by way of (0,30) it is 30 + 50 -
        // 40 = 40. Each of the two legs that changes the layer adds 200 more.
        float detour = Length(previous.GetPoint(), here.GetPoint()) +
                       Length(here.GetPoint(), next.GetPoint()) -
                       Length(previous.GetPoint(), next.GetPoint());
        if (previous.muwLayer != here.muwLayer)
            detour += kLayerDetour;
        if (here.muwLayer != next.muwLayer)
            detour += kLayerDetour;
        if (detour < best) {
            best = detour;
            place = i;
        }
        previous = next;
    }
    mlistSeekPoints.Insert(seekPoint, place);
}

// Moves position to the far side of the nearest fitting building door, less than 300 away and
// within one sector of the direction. If there is none, position stays as it is.
void OWArtificialMalignity::FindDoorEnemyCouldBeBehind(OWposition& position, uint16_t direction)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return;
    // Kept only if he stands in a building; doors leading into that same building are then passed
    // over.
    const OWSector* inside = mpSoldier->mSprite.mpSector;
    if (inside != nullptr && !inside->HasKind(OWsectorType::Building))
        inside = nullptr;
    OWDoor* best = nullptr;
    uint16_t bestDistance = kDoorSearchDistance;
    for (unsigned i = 0; i < grid->marrayGates.Size(); ++i) {
        OWGate* gate = grid->marrayGates.Get(i);
        if (gate == nullptr || gate->mKind != OWgateKind::Door)
            continue;
        auto* door = static_cast<OWDoor*>(gate);
        // The door must start from the sector position lies in and let this soldier through, since
        // he is to walk there himself.
        if (door->mDoorType != OWdoorType::Building || inside == door->mpAreaB ||
            !door->IsActorAutorized(true, mpSoldier, false, false, false) ||
            door->mpAreaA != position.mpSector)
            continue;
        const ZEGeoVector2D offset(position.GetPoint(), door->mPointA);
        const unsigned relative = (OWBrainToolbox::ViewSector(offset) + 16u - direction % 16u) % 16u;
        if (relative != 0 && relative != 1 && relative != 15)
            continue;
        const uint16_t distance = OWBrainToolbox::TruncatedWord(offset.MaxNorm());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = door;
        }
    }
    if (best == nullptr)
        return;
    // Sector and layer change along with the point, as the far side belongs to another area.
    position.x = best->mPointB.x;
    position.y = best->mPointB.y;
    position.mpSector = best->mpAreaB;
    position.muwLayer = best->muwLayerB;
}

// Entries are removed as they are read, so each is tried once, and those no longer out of order
// are dropped. After true the run is already ordered and the caller must leave the state alone.
bool OWArtificialMalignity::ExamineOtherBodies()
{
    while (mlistSeenBodies.Size() != 0) {
        OWElementActorHuman* body = mlistSeenBodies.Get(0);
        mlistSeenBodies.DeleteFirst();
        if (body == nullptr || !body->IsOutOfOrder())
            continue;
        mpBody = body;
        RunToExamineBody(body);
        return true;
    }
    return false;
}

// Somebody under a net is freed first. OnTakingNet calls this again once the nets are gone, if he
// is still down.
void OWArtificialMalignity::RunToExamineBody(OWElementActorHuman* body)
{
    if (body->muwNetCount != 0) {
        RunToFreeNetVictim(body);
        return;
    }
    mpBody = body;
    mposAlert = Position(body, false);
    SetEmoticon(OWemoticonType::Alarmed);
    SetState(OWaIState::Seeking, Sub::SeekingBody);
    mpSoldier->Focus(static_cast<OWElement*>(body));
    // He stops 30 away, well inside the 60 that ReachBody allows. The timer below starts the
    // checks OnBody makes on the way.
    GoNear(mposAlert, kBodyDistance, kRun);
    LaunchTimer(kBodyFrames);
}

// All living, idle children he detects are told, and the nearest one is chased. Without any he
// returns false, and mpCounterpart is null.
bool OWArtificialMalignity::ChaseChilds()
{
    mpCounterpart = nullptr;
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return false;
    ZEList<OWElementActorCivilian*> children;
    uint16_t best = kNoChild;
    for (unsigned i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        if (!OWBrainToolbox::IsCivilian(npc))
            continue;
        auto* child = static_cast<OWElementActorCivilian*>(npc);
        if (!child->IsChild() || child->IsDead() || child->muwConcussion != 0 ||
            child->GetBrain().mState != OWaIState::Default || !mpSoldier->IsDetecting(child))
            continue;
        children.InsertLast(child);
        const uint16_t distance = OWBrainToolbox::TruncatedWord(MaxNormDistance(child));
        // Ties stay with the child found first. A child at 65432 or farther is told but not
        // chosen, which is why mpCounterpart is tested before the run.
        if (distance < best) {
            best = distance;
            mpCounterpart = child;
        }
    }
    if (children.Size() == 0)
        return false;
    // Needs a second pass, because the nearest child is known only when all have been measured: he
    // gets one event and the rest another.
    for (unsigned i = 0; i < children.Size(); ++i) {
        OWElementActorCivilian* child = children.Get(i);
        OWStimulus stimulus;
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.mType =
            child == mpCounterpart ? OWstimulusType::CallYouJustWait : OWstimulusType::EventAppleChaseNear;
        stimulus.minfo.mpElement = mpSoldier;
        child->GetBrain().Think(stimulus);
    }
    const OWSoldierProfile* profile = mpSoldier->GetProfile();
    // Half the profile's chase value, rounded down: 7 gives 3. Without a profile it is 0.
    mubPanicRunsLeft = static_cast<uint8_t>(profile != nullptr ? profile->chaseValue >> 1 : 0);
    SetEmoticon(OWemoticonType::Angry);
    Say(kRemarkChildren, static_cast<uint16_t>(OWsayFlag::ThinkMyTalk1));
    SetState(OWaIState::Wondering, Sub::WonderingAppleChasingChild);
    if (mpCounterpart != nullptr)
        GoNear(Position(mpCounterpart, false), kChildDistance, kChildChaseFlags);
    LaunchTimer(kChildChaseFrames);
    return true;
}

// Gives a soldier whose walk has failed something new to do, depending on his state, so he does
// not wait for an arrival that will not come.
void OWArtificialMalignity::CouldntReachpointEmergencyRoutine()
{
    // A very busy soldier is not given a new order here: his AI is locked first, and then the
    // failure goes to Think as an event.
    if (mpSoldier->IsVeryVeryBusy()) {
        NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Busy));
        mbWasVeryBusy = true;
        Think(OWstimulusType::EventCouldntReachpoint);
        return;
    }
    switch (mState) {
    // The search starts over from where he is stuck, with radius 300 and no flags, so the jobs of
    // the old one are dropped unless he goes to a body or back to duty instead.
    case OWaIState::Seeking: SeekArea(Position(mpSoldier, false), kLostWalkRadius, 0, kNoDirection); break;
    case OWaIState::Attacking:
        // With opponents at hand he fights on where he stands; without any he takes a new overview
        // of the battle.
        if (mpSoldier->mlistOpponents.Size() != 0) {
            SetState(OWaIState::Attacking, Sub::AttackingSwordfight);
            LaunchTimer(kSwordfightFrames);
        } else {
            GetBattleOverview(0);
        }
        break;
    case OWaIState::Default:
    case OWaIState::Sleeping:
    case OWaIState::Wondering:
    case OWaIState::Menacing:
    case OWaIState::Fleeing: ReturnToDuty(2); break;
    default: break;
    }
}
