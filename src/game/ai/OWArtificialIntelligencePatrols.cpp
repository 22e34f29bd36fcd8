// A patrol: a chief walks its path and its subordinates follow in pairs on its trail. Every few ticks
// the chief works out each member's place and calls those who stray; a member answers by walking,
// hurrying or running there. Scripts and macros also give an NPC a new path or a new post here.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWHikingGuide.h"
#include "zelibng/base/ZEError.h"

#include <utility>
#include <vector>

using namespace OWBrainToolbox;

namespace {

// The chief recomputes the formation every so many ticks.
constexpr uint32_t kFormationPeriod = 8;
// A member this near its place needs no call.
constexpr float kPlaceReach = 3.0f;
// A member this near its place only turns to its chief when the place lies away from it.
constexpr float kTurnOnlyReach = 30.0f;
// The hurry of a member: its distance in these lengths, plus a little; beyond the limit it runs.
constexpr float kHurryLength = 30.0f;
constexpr float kHurryBase = 0.3f;
constexpr float kHurryLimit = 2.0f;
constexpr uint16_t kFollowFlags = 0x2400;
constexpr uint16_t kRunToPlaceFlags = 0x2401;
// Both y components in the product in CoordinatePatrol need the stretch, hence the square.
constexpr float kViewStretchSquared = 1.7434468f * 1.7434468f;
// A second index that means no path, besides OWPath::kNoPath. It also sets mbPostPosture8.
constexpr uint16_t kNoPathPostPose = 0xFFFE;

OWArtificialIntelligence& BrainOf(OWElementActorNPC* npc)
{
    return npc->GetBrain();
}

// For a brain that is script-locked or outside the Default state no event is raised. The new path
// or post is then only stored.
void ThinkReturnToDutyUnlessLocked(OWArtificialIntelligence& brain)
{
    if (!brain.mbScriptLocked && brain.mState == OWaIState::Default)
        brain.Think(OWstimulusType::EventReturnToDuty);
}

// The NPC's post becomes where it stands, facing as it faces.
void PostWhereStanding(OWElementActorNPC* npc)
{
    npc->mPostPosition = npc->mSprite.mpointMapPosition;
    npc->mpPostSector = npc->mSprite.mpSector;
    npc->muwPostLayer = npc->mSprite.muwLayer;
    // The sector becomes a vector here, and GoTo turns it back with ViewSector when the NPC takes
    // its post.
    npc->mPostDirection = SectorVector(npc->mSprite.muwDirection, kZEGeoViewVerticalScale);
}

// A member in one of these substates takes a new place without being stopped first.
bool IsInCoordinatedSubstate(OWsubstate substate)
{
    switch (substate) {
    case OWsubstate::DefaultPatrolEnroute:
    case OWsubstate::DefaultPatrolEnrouteWaiting:
    case OWsubstate::DefaultPatrolEnrouteRunning: return true;
    default: return false;
    }
}

// From these substates a call pulls the member away, after StopAll. A substate in neither list
// makes CoordinatePatrol ignore the call.
bool IsInterruptedByCoordination(OWsubstate substate)
{
    switch (substate) {
    case OWsubstate::DefaultGotopost:
    case OWsubstate::DefaultGotopostTurn:
    case OWsubstate::DefaultOnpost:
    case OWsubstate::DefaultOnpostLookingSidewards:
    case OWsubstate::DefaultEnroute:
    case OWsubstate::DefaultInmacro:
    case OWsubstate::DefaultGotochief: return true;
    default: return false;
    }
}

}   // namespace

// Sorts the subordinates into members and missing ones, so mlistSubordinates must be filled
// beforehand. A living subordinate that fails a condition goes to the missing list, from which
// RefreshPatrol may take it later; a dead one goes into neither.
void OWArtificialIntelligence::InitializePatrol()
{
    mlistPatrolMembers.Destroy();
    mlistMissingPatrolMembers.Destroy();
    for (unsigned int i = 0; i < mlistSubordinates.Size(); ++i) {
        OWElementActorNPC* s = mlistSubordinates[i];
        // Each subordinate keeps how far it stood from its chief; the members are ordered by it.
        s->mfSortKey = SquareDistance(s);
        const bool fit = IsCivilian(s) || s->IsAbleToFight();
        if (mpBrainOwner->IsDetecting360Degrees(s) && BrainOf(s).mState == OWaIState::Default && fit) {
            // Insertion keeps the keys ascending. The strict comparison puts an equal key in
            // front: a new 9 in the list 4, 9 lands at index 1.
            unsigned int at = 0;
            while (at < mlistPatrolMembers.Size() && mlistPatrolMembers[at]->mfSortKey < s->mfSortKey)
                ++at;
            mlistPatrolMembers.Insert(s, at);
            BrainOf(s).mpPatrolChief = mpBrainOwner;
        } else if (!s->IsDead()) {
            mlistMissingPatrolMembers.InsertLast(s);
        }
    }
    if (mlistPatrolMembers.Size() < 2)
        return;
    const OWposition chief = Position(mpBrainOwner, true);
    // With an odd number the last member has no partner and keeps its slot: of five, the pairs are
    // 0 with 1 and 2 with 3.
    for (unsigned int k = 0; k + 1 < mlistPatrolMembers.Size(); k += 2) {
        const ZEGeoVector2D a = Position(mlistPatrolMembers[k], true) - chief;
        const ZEGeoVector2D b = Position(mlistPatrolMembers[k + 1], true) - chief;
        // The sign tells on which side of a, seen from the chief, b lies. Swapping on a negative
        // one gives the pairs the same left-right order, so that partners need not cross over.
        if (a.Det(b) < 0.0f) {
            OWElementActorNPC* first = mlistPatrolMembers[k];
            mlistPatrolMembers[k] = mlistPatrolMembers[k + 1];
            mlistPatrolMembers[k + 1] = first;
        }
    }
}

void OWArtificialIntelligence::RefreshPatrol()
{
    OWElementActorNPC* chief = mpBrainOwner;
    if (chief->IsVeryVeryBusy() ||
        (mlistPatrolMembers.Size() == 0 && mlistMissingPatrolMembers.Size() == 0) || !mpathPatrol.mpPath ||
        mState != OWaIState::Default || mSubstate == OWsubstate::DefaultPatrolChiefReturnToPatrol ||
        mbPatrolStopped)
        return;
    // The trail is recorded before the frame test. Placed after it, entries would be made only on
    // frames divisible by 8.
    mpathPatrol.AddHistoryEntry(chief);
    if (!OWEngine::mpEngine || OWEngine::mpEngine->mulFrame % kFormationPeriod != 0)
        return;

    ZEList<OWposition> places;
    ZEList<uint16_t> directions;
    // The two lists run in parallel: entry k of each belongs to member k, so the order of
    // mlistPatrolMembers decides who gets which place.
    mpathPatrol.ComputePatrolPositions(places, directions, static_cast<uint16_t>(mlistPatrolMembers.Size()),
                                       chief);
    // A call makes the member think, which may change these lists: they are read afresh each time.
    for (unsigned int k = 0; k < places.Size() && k < mlistPatrolMembers.Size(); ++k) {
        OWElementActorNPC* member = mlistPatrolMembers[k];
        // The reach holds on both axes, as MaxNorm takes the larger. A member skipped here gets no
        // new direction either.
        if ((Position(member, true) - places[k]).MaxNorm() <= kPlaceReach)
            continue;
        OWStimulus call;
        call.mType = OWstimulusType::CallPatrolCoordinate;
        call.mInfoKind = OWStimulus::InfoKind::Position;
        call.minfo.mPosition = places[k];
        BrainOf(member).Think(call);
        BrainOf(member).GetInstructedPatrolDirection(directions[k]);
    }
    // The index moves on only when nothing was deleted, because Delete brings the next entry to
    // the same index.
    for (unsigned int i = 0; i < mlistMissingPatrolMembers.Size();) {
        OWElementActorNPC* missing = mlistMissingPatrolMembers[i];
        if (chief->IsDetecting360Degrees(missing) && missing->IsAbleToHelp() &&
            BrainOf(missing).mState == OWaIState::Default) {
            mlistMissingPatrolMembers.Delete(i);
            // A returning member joins at the end, without the sorting by distance or the pairing
            // of InitializePatrol. The places above are already dealt out, so it gets its first
            // one at a later formation.
            mlistPatrolMembers.InsertLast(missing);
            BrainOf(missing).mpPatrolChief = chief;
        } else {
            ++i;
        }
    }
}

// Answers the chief's call with a turn, a walk at a fitting speed or a run. Without a chief, as
// after ClearPatrol, the call is ignored.
void OWArtificialIntelligence::CoordinatePatrol(const OWstimulusInfo& info)
{
    if (!mpPatrolChief)
        return;
    if (IsInterruptedByCoordination(mSubstate))
        StopAll();
    else if (!IsInCoordinatedSubstate(mSubstate))
        return;
    const OWposition& place = info.mPosition;
    const OWposition own = Position(mpBrainOwner, true);
    const ZEGeoVector2D v = place - own;
    const ZEGeoVector2D w = Position(mpPatrolChief, true) - own;
    const float f = v.Norm();
    // A negative product means that chief and place lie on opposite sides. With the chief at (50,
    // 0) from the member and the place at (-20, 0), it is -1000 at a distance of 20, so the member
    // turns to the chief and does not walk away from it.
    if (f <= kTurnOnlyReach && w.x * v.x + w.y * v.y * kViewStretchSquared < 0.0f) {
        FaceTo(w, false);
        return;
    }
    // The hurry doubles as the speed factor of the walk: 45 away gives 45 / 30 + 0.3 = 1.8 and a
    // faster walk. At 60 it is 2.3, above the limit, so the member runs at factor 1 and the path
    // walking flags are left out.
    const float hurry = f / kHurryLength + kHurryBase;
    if (hurry <= kHurryLimit) {
        SetState(OWaIState::Default, OWsubstate::DefaultPatrolEnroute);
        GoTo(place, static_cast<uint16_t>(muwPathWalkingFlags | kFollowFlags), hurry);
    } else {
        SetState(OWaIState::Default, OWsubstate::DefaultPatrolEnrouteRunning);
        GoTo(place, kRunToPlaceFlags, 1.0f);
    }
}

void OWArtificialIntelligence::ClearPatrol()
{
    // The return to duty of one subordinate may make others think; the list is taken as it was.
    std::vector<OWElementActorNPC*> subordinates;
    for (OWElementActorNPC* s : mlistSubordinates)
        subordinates.push_back(s);
    for (OWElementActorNPC* s : subordinates) {
        OWArtificialIntelligence& brain = BrainOf(s);
        // The chief is cleared before the return to duty, so that a patrol call reaching the brain
        // during it is already ignored. A subordinate outside the Default state only loses its
        // chief.
        brain.mpPatrolChief = nullptr;
        if (brain.mState == OWaIState::Default)
            brain.ReturnToDuty(0);
    }
    // mlistSubordinateIDs is left as it is, so TransformPatrolIDsToRealPatrol can still rebuild
    // the subordinates from it.
    mlistSubordinates.Destroy();
    mlistMissingPatrolMembers.Destroy();
    mlistPatrolMembers.Destroy();
}

// All present members get the same direction, whereas RefreshPatrol gives each its own. The
// missing ones are not told.
void OWArtificialIntelligence::InstructPatrolDirectionToPatrolMembers(uint16_t direction)
{
    for (unsigned int k = 0; k < mlistPatrolMembers.Size(); ++k)
        BrainOf(mlistPatrolMembers[k]).GetInstructedPatrolDirection(direction);
}

// Turns the stored numbers into NPC pointers. It has to run before InitializePatrol, which reads
// mlistSubordinates and refills the two member lists emptied here.
void OWArtificialIntelligence::TransformPatrolIDsToRealPatrol()
{
    mlistPatrolMembers.Destroy();
    mlistMissingPatrolMembers.Destroy();
    mlistSubordinates.Destroy();
    const OWEngine* engine = OWEngine::mpEngine;
    for (uint16_t id : mlistSubordinateIDs) {
        // The number is an index into the engine's elements. Testing it against the size first
        // keeps Get within the array.
        OWElement* element =
            engine && id < engine->marrayElements.Size() ? engine->marrayElements.Get(id) : nullptr;
        // A mission may name a number that is no NPC of the level: that subordinate is left out.
        if (!IsNPC(element)) {
            ZEError(false, __FILE__, __LINE__, "Patrol subordinate %u is no NPC of the level.",
                    static_cast<unsigned>(id));
            continue;
        }
        mlistSubordinates.InsertLast(static_cast<OWElementActorNPC*>(element));
    }
}

// Both special indices leave the NPC without a path, and the place where it stands then becomes
// its post. The result is true in either case.
bool OWArtificialIntelligence::AssignNewPatrolPath(uint16_t index)
{
    BreakMacro();
    OWElementActorNPC* npc = mpBrainOwner;
    const OWHikingGuide* guide = OWHikingGuide::mpInstance;
    if (index != OWPath::kNoPath && index != kNoPathPostPose) {
        if (!guide || index >= guide->mPaths.size())
            ZEError(true, __FILE__, __LINE__, "Assigned illegal path on point (%f,%f) !",
                    static_cast<double>(npc->mSprite.mpointMapPosition.x),
                    static_cast<double>(npc->mSprite.mpointMapPosition.y));
    }
    if (index != OWPath::kNoPath && index != kNoPathPostPose) {
        mbOnPath = true;
        mpathPatrol.Init(index);
        // A posture belongs to a post, so an NPC that is given a path loses both marks.
        mbPostPosture8 = false;
        mbPostPosture24 = false;
    } else {
        mbOnPath = false;
        mpathPatrol.Init(OWPath::kNoPath);
        PostWhereStanding(npc);
        mbPostPosture8 = index == kNoPathPostPose;
        mbPostPosture24 = false;
        mbStartsInHouse = false;
    }
    // The event comes last, so that the thought it raises finds the path, post and posture already
    // in place.
    ThinkReturnToDutyUnlessLocked(*this);
    return true;
}

// Takes the path itself instead of an index. A null path turns the NPC's present place into its
// post.
bool OWArtificialIntelligence::AssignNewPatrolPath(OWPatrolPath* path, bool postPose)
{
    BreakMacro();
    if (path) {
        mbOnPath = true;
        mpathPatrol.Init(path);
        mbPostPosture8 = false;
        ThinkReturnToDutyUnlessLocked(*this);
        return true;
    }
    mbOnPath = false;
    mpathPatrol.Init(OWPath::kNoPath);
    PostWhereStanding(mpBrainOwner);
    mbStartsInHouse = false;
    ThinkReturnToDutyUnlessLocked(*this);
    mbPostPosture8 = !path && postPose;
    mbPostPosture24 = false;
    return true;
}

bool OWArtificialIntelligence::AssignNewPost(OWposition position, uint16_t direction)
{
    // The running macro is broken off before its path and post are replaced.
    BreakMacro();
    mpathPatrol.Init(OWPath::kNoPath);
    mbOnPath = false;
    OWElementActorNPC* npc = mpBrainOwner;
    // Point, sector and layer are stored together, because GoTo compares sector and layer to tell
    // whether a goal lies in the NPC's own area.
    npc->mPostPosition = position.GetPoint();
    npc->mpPostSector = position.mpSector;
    npc->muwPostLayer = position.muwLayer;
    npc->mPostDirection = SectorVector(direction, kZEGeoViewVerticalScale);
    mbStartsInHouse = false;
    // With both marks cleared, GoTo may again count an NPC that already stands at its goal as
    // arrived.
    mbPostPosture8 = false;
    mbPostPosture24 = false;
    ThinkReturnToDutyUnlessLocked(*this);
    return true;
}
