// The places a brain knows beyond its own duty: the level's seek points, the doors of its houses, and
// the panic that sends an NPC through them. Also the lists of what an NPC keeps an eye on.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSeekPoint.h"
#include "game/sight/OWDetectable.h"

#include <cstdlib>

using namespace OWBrainToolbox;

namespace {

// The costs below are added to a distance in map units, so a penalty of 1000 makes a place count
// as 1000 units further off. They rank the candidates and, apart from the seek point limit, do not
// exclude any.
constexpr uint16_t kOtherLayerCost = 100;
constexpr uint16_t kOtherAreaFleeCost = 1000;
constexpr uint16_t kTowardDangerCost = 5000;
constexpr uint16_t kDoorOtherAreaCost = 500;
constexpr uint16_t kDoorOtherLayerCost = 300;
constexpr uint16_t kWorstCost = 65535;
constexpr uint8_t kHousePanicRuns = 8;
// Places before a door: up to so many draws of a heading near the way out and a length.
constexpr int kPlaceTries = 10;
constexpr int kPlaceLengthBase = 30;
constexpr uint16_t kFirstDelay = 10;
constexpr uint16_t kDelayStep = 10;
constexpr uint16_t kSecondDelayExtra = 20;

bool IsBuildingDoor(const OWGate* gate)
{
    return gate && gate->mKind == OWgateKind::Door &&
           static_cast<const OWDoor*>(gate)->mDoorType == OWdoorType::Building;
}

bool IsBuilding(const OWSector* sector)
{
    return sector && sector->HasKind(OWsectorType::Building);
}

// Gathers point, sector and layer of one side of a gate. For the building doors used here, side A
// is outside and side B is inside.
OWposition SideOf(const OWGate* gate, bool second)
{
    OWposition side;
    side.SetPoint(second ? gate->mPointB : gate->mPointA);
    side.mpSector = second ? gate->mpAreaB : gate->mpAreaA;
    side.muwLayer = second ? gate->muwLayerB : gate->muwLayerA;
    return side;
}

// One PC among the occupants is enough; an empty building gives false.
bool HoldsPC(const OWSectorBuilding* building)
{
    for (const OWElementActor* tenant : building->mlistOccupants)
        if (IsPC(tenant))
            return true;
    return false;
}

OWProfileRank RankOf(const OWElementActorNPC* npc)
{
    return SoldierRank(npc);
}

// The NPC forgets every record of one kind; the records are its own.
void EmptyDetectables(OWElementActorNPC* npc, OWdetectableType type)
{
    // The records are deleted before the list is emptied, so that no pointer to a freed record
    // stays behind in it.
    auto& list = npc->marrayDetectables[static_cast<size_t>(type)];
    for (OWDetectable* record : list)
        delete record;
    list.Destroy();
}

// The remark a panicking NPC shouts.
constexpr auto kHelpRemark = static_cast<OWremark>(83);
constexpr auto kFetchHelpRemark = static_cast<OWremark>(46);

}   // namespace

// Replaces the position with a random seek point near it. The search radius grows with the owner's
// own distance: at 400 units, with factor 0.5 and extra 50, it is 250. A false result leaves the
// position as it was.
bool OWArtificialIntelligence::SetPosOnNearSeekPoint(OWposition& position, float factor, uint16_t extra)
{
    const float distance = (Position(mpBrainOwner, true) - position).MaxNorm();
    const uint16_t limit = ZENarrow<uint16_t>(distance * factor + static_cast<float>(extra));
    ZEList<OWSeekPoint*> candidates;
    for (unsigned int i = 0; i < marraySeekPoints.Size(); ++i) {
        OWSeekPoint* point = marraySeekPoints.Get(i);
        // A point on another layer must be 100 units nearer to qualify. With a limit of 250, one
        // at 180 counts as 280 there and drops out.
        uint16_t d = TruncatedWord((point->mPosition - position).MaxNorm());
        if (point->mPosition.muwLayer != position.muwLayer)
            d = static_cast<uint16_t>(d + kOtherLayerCost);
        if (d < limit)
            candidates.InsertLast(point);
    }
    if (candidates.Size() == 0)
        return false;
    // The draw is among all candidates, not for the nearest, so repeated searches spread over the
    // area. The size was checked above, since a remainder by zero is undefined.
    position = candidates[static_cast<unsigned int>(std::rand()) % candidates.Size()]->mPosition;
    return true;
}

// Offers the direction to the known points, newest first, and the first one near enough takes it
// in. Only when all decline does it found a new seek point.
void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection* direction)
{
    for (unsigned int i = marraySeekPoints.Size(); i-- > 0;)
        if (marraySeekPoints.Get(i)->AddIfNear(direction))
            return;
    auto* point = new OWSeekPoint(direction);
    // The index is taken before the insertion, so it equals the point's place in the array.
    point->muwIndex = static_cast<uint16_t>(marraySeekPoints.Size());
    marraySeekPoints.InsertLast(point);
}

// Picks the seek point of lowest cost rather than the truly nearest, and gives null when there are
// none. The penalties order the choice: a point in the owner's own area beats a nearer one
// elsewhere, unless it lies toward the danger.
OWSeekPoint* OWArtificialIntelligence::GetNearestSeekPointToFlee()
{
    OWElementActorNPC* npc = mpBrainOwner;
    const ZEGeoPoint2D own = Position(npc, true).GetPoint();
    OWSeekPoint* best = nullptr;
    uint16_t bestCost = kWorstCost;
    for (unsigned int i = 0; i < marraySeekPoints.Size(); ++i) {
        OWSeekPoint* point = marraySeekPoints.Get(i);
        const ZEGeoVector2D toPoint = point->mPosition.GetPoint() - own;
        uint16_t cost = TruncatedWord(toPoint.MaxNorm());
        if (point->mPosition.mpSector != npc->mSprite.mpSector)
            cost = static_cast<uint16_t>(cost + kOtherAreaFleeCost);
        // A positive dot product means that the point lies in the half plane toward the source.
        // With the source at (100, 0) from the owner, a point at (50, 50) costs 50 + 5000, so one
        // at (-300, 0) with cost 300 wins.
        if (mbPanicAwayFromSource && toPoint * (mpointPanicSource - own) > 0.0f)
            cost = static_cast<uint16_t>(cost + kTowardDangerCost);
        if (cost < bestCost) {
            bestCost = cost;
            best = point;
        }
    }
    return best;
}

// Finds the cheapest building door that the owner may use, or null. With awayFrom given, doors
// toward that point are excluded outright, not just made dearer; Panic relies on that null to try
// again without the point. With needsFlag set, only buildings marked mbTenants count.
OWGate* OWArtificialIntelligence::GetNearestDoor(ZEGeoPoint2D* awayFrom, bool needsFlag)
{
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (!grid)
        return nullptr;
    OWElementActorNPC* npc = mpBrainOwner;
    const OWposition own = Position(npc, true);
    OWGate* best = nullptr;
    uint16_t bestCost = kWorstCost;
    for (unsigned int i = 0; i < grid->marrayGates.Size(); ++i) {
        OWGate* gate = grid->marrayGates.Get(i);
        if (!IsBuildingDoor(gate))
            continue;
        // A door into the building the owner is already in would lead nowhere new.
        if (IsBuilding(npc->mSprite.mpSector) && npc->mSprite.mpSector == gate->mpAreaB)
            continue;
        if (!gate->IsActorAutorized(true, npc, false, false, false))
            continue;
        // Only doors strictly on the far side pass. A door exactly sideways gives 0 and is skipped
        // too.
        if (awayFrom &&
            (gate->mPointA - npc->mSprite.mpointMapPosition) * (*awayFrom - own.GetPoint()) >= 0.0f)
            continue;
        const auto* building =
            IsBuilding(gate->mpAreaB) ? static_cast<const OWSectorBuilding*>(gate->mpAreaB) : nullptr;
        if (needsFlag && !(building && building->mbTenants))
            continue;
        // A door 200 units away costs 700 if it opens onto another area, and 1000 if its layer
        // differs as well.
        uint16_t cost = TruncatedWord((gate->mPointA - own.GetPoint()).MaxNorm());
        if (gate->mpAreaA != npc->mSprite.mpSector)
            cost = static_cast<uint16_t>(cost + kDoorOtherAreaCost);
        if (gate->muwLayerA != npc->mSprite.muwLayer)
            cost = static_cast<uint16_t>(cost + kDoorOtherLayerCost);
        if (cost >= bestCost)
            continue;
        // Members of camp 1 do not run into a house that holds a PC. The test walks the occupants,
        // so it is made last, for doors that would otherwise win.
        if (npc->GetCamp() == 1 && building && HoldsPC(building))
            continue;
        best = gate;
        bestCost = cost;
    }
    return best;
}

// Sends the owner fleeing: through a building door if one can be reached, otherwise on panic runs
// in the open. A repeated call during a panic normally just tops up the runs. When awayFromSource
// is set, mpointPanicSource must already hold the danger.
void OWArtificialIntelligence::Panic(uint8_t runs, bool awayFromSource, OWalert alert)
{
    OWElementActorNPC* npc = mpBrainOwner;
    mbPanicAwayFromSource = awayFromSource;
    // Kept because runToDoor changes the substate even when it fails, and the restart test below
    // must know whether the owner was fleeing before this call.
    const OWsubstate before = mSubstate;
    OWGate* door = nullptr;
    if (awayFromSource) {
        door = GetNearestDoor(&mpointPanicSource, false);
        // With no door on the far side any door will do. The flag is then cleared, which also
        // removes the danger penalty from the seek point search.
        if (!door) {
            door = GetNearestDoor(nullptr, false);
            mbPanicAwayFromSource = false;
        }
    } else {
        door = GetNearestDoor(nullptr, false);
    }
    BreakMacro();
    SetEmoticon(OWemoticonType::Alarmed);
    // Inside, behind a door, the NPC is safe; a door that cannot be reached leaves it in the open.
    const auto runToDoor = [&](OWGate* gate) {
        if (IsCivilian(npc))
            Say(kHelpRemark, 0);
        SetState(OWaIState::Fleeing, OWsubstate::FleeingRunToDoor);
        SetAlertStatus(alert, 0);
        // A run to a door needs no further runs, so the count is cleared before GoTo.
        mubPanicRunsLeft = 0;
        GoTo(SideOf(gate, true), static_cast<uint16_t>(OWgoToFlag::Run), 1.0f);
        // GoTo reports an unreachable point through this flag before it returns. The flag is used
        // up here, so that the failure is not handled again later as a pending event.
        if (!mbPendingCouldntReachPoint)
            return true;
        mbPendingCouldntReachPoint = false;
        return false;
    };
    if (door) {
        if (runToDoor(door))
            return;
        // The flag is still set only if the failed door was chosen away from the danger. A door
        // chosen without regard to it would merely be found again.
        if (mbPanicAwayFromSource) {
            mbPanicAwayFromSource = false;
            if (OWGate* other = GetNearestDoor(nullptr, false); other && runToDoor(other))
                return;
        }
    }
    // A new panic starts afresh. One already under way restarts only if the owner is facing the
    // source, which means it is running the wrong way.
    bool restart = before != OWsubstate::FleeingPanic && before != OWsubstate::FleeingRunToDoor;
    if (!restart && awayFromSource) {
        const ZEGeoVector2D facing = SectorVector(npc->mSprite.muwDirection, kZEGeoViewVerticalScale);
        restart = facing * (mpointPanicSource - Position(npc, true).GetPoint()) > 0.0f;
    }
    if (!restart) {
        // The larger count wins: with 3 runs left, a call for 5 gives 5, and a call for 2 changes
        // nothing.
        if (mubPanicRunsLeft < runs)
            mubPanicRunsLeft = runs;
        return;
    }
    SetState(OWaIState::Fleeing, OWsubstate::FleeingPanic);
    if (IsCivilian(npc))
        Say(kHelpRemark, 0);
    else if (IsSoldier(npc))
        Say(kFetchHelpRemark, 0);
    SetAlertStatus(alert, 0);
    // One more than asked for, because the arrival event is raised at once, before any run has
    // been made. State and count must be set before Think, which acts on them.
    mubPanicRunsLeft = static_cast<uint8_t>(runs + 1);
    Think(OWstimulusType::EventReachpoint);
}

void OWArtificialIntelligence::Panic(ZEGeoPoint2D source, uint8_t runs, OWalert alert)
{
    // The source must be stored first, as the other Panic reads it while choosing a door.
    mpointPanicSource = source;
    Panic(runs, true, alert);
}

// Passes the owner's panic on to civilians nearby. The cheap box test comes first, and only those
// inside it are asked whether they detect the owner. Each one gets an event and decides in its own
// brain what to do.
void OWArtificialIntelligence::NearbyCiviliansPanic()
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    OWElementActorNPC* npc = mpBrainOwner;
    const float r = engine->muwViewRadius;
    const ZEGeoPoint3D& centre = npc->mSprite.mpoint3DPosition;
    // The view shortens y, so the box is lower than wide by the same scale.
    const ZEGeoBoundingBox2D box(centre.x - r, centre.y - r * kZEGeoViewVerticalScale, centre.x + r,
                                 centre.y + r * kZEGeoViewVerticalScale);
    // A civilian's panic may change the list; it is read afresh at every step.
    for (unsigned int i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* other = engine->marrayNPCs.Get(i);
        if (!IsCivilian(other))
            continue;
        const ZEGeoPoint3D& there = other->mSprite.mpoint3DPosition;
        if (!box.IsInside(ZEGeoPoint2D(there.x, there.y)) || !other->IsDetecting360Degrees(npc))
            continue;
        OWStimulus panic;
        panic.mType = OWstimulusType::EventPanic;
        panic.mInfoKind = OWStimulus::InfoKind::Element;
        panic.minfo.mpElement = npc;
        other->GetBrain().Think(panic);
    }
}

// Breaks up a house in which both sides meet: civilians panic, fighters are sent outside. The
// occupants are sorted into separate lists before anybody is given an order, so the building's
// list is not being walked while they react.
void OWArtificialIntelligence::EnemyInHouseAlert()
{
    OWSector* sector = mpBrainOwner->mSprite.mpSector;
    if (!IsBuilding(sector))
        return;
    const auto* building = static_cast<const OWSectorBuilding*>(sector);
    ZEList<OWElementActorHuman*> heroes;
    ZEList<OWElementActorHuman*> enemies;
    ZEList<OWElementActorNPC*> civilians;
    for (OWElementActor* tenant : building->mlistOccupants) {
        if (!IsHuman(tenant->GetKind()))
            continue;
        auto* human = static_cast<OWElementActorHuman*>(tenant);
        if (human->IsDead() || human->mbUnconscious)
            continue;
        // The heroes' side: the PCs and the soldiers of every camp but the enemy's.
        if (!IsPC(human) && IsCivilian(human))
            civilians.InsertLast(static_cast<OWElementActorNPC*>(human));
        else if (!IsPC(human) && IsSoldier(human) && human->GetCamp() == 1)
            enemies.InsertLast(human);
        else if (IsPC(human) || IsSoldier(human))
            heroes.InsertLast(human);
    }
    // A fight needs a conscious, living fighter on either side; otherwise even the civilians are
    // left alone.
    if (heroes.Size() == 0 || enemies.Size() == 0)
        return;
    for (OWElementActorNPC* civilian : civilians)
        civilian->GetBrain().Panic(kHousePanicRuns, false, OWalert::Red);
    // The smaller side must be passed first, since each of its members is paired with one from the
    // second list. On a tie the heroes go first.
    if (enemies.Size() < heroes.Size())
        InitBattleBeforeDoor(enemies, heroes);
    else
        InitBattleBeforeDoor(heroes, enemies);
}

// Sends both sides out through the nearest door that is locked for neither PCs nor villains, and
// pairs them in front of it. It expects first to be no longer than second: the loop runs over
// second, so surplus members of first would get no order.
void OWArtificialIntelligence::InitBattleBeforeDoor(ZEList<OWElementActorHuman*>& first,
                                                    ZEList<OWElementActorHuman*>& second)
{
    if (first.Size() == 0)
        return;
    OWElementActorHuman* leader = first[0];
    const OWSector* sector = leader->mSprite.mpSector;
    if (!sector || !sector->IsMotionArea())
        return;
    const OWGate* door = nullptr;
    uint16_t bestDistance = kWorstCost;
    for (OWGate* gate : static_cast<const OWSectorMotionArea*>(sector)->mlistGates) {
        if (!gate || gate->mKind != OWgateKind::Door)
            continue;
        const auto* candidate = static_cast<const OWDoor*>(gate);
        if (candidate->mAccess.mbLockedForPCs || candidate->mAccess.mbLockedForVillains)
            continue;
        const uint16_t d = TruncatedWord((gate->mPointB - leader->mSprite.mpointMapPosition).MaxNorm());
        // The first usable door is accepted whatever its distance, so the starting value of
        // bestDistance cannot rule it out.
        if (!door || d < bestDistance) {
            door = gate;
            bestDistance = d;
        }
    }
    if (!door)
        return;
    const OWposition outside = SideOf(door, false);
    const auto* doorItself = static_cast<const OWDoor*>(door);
    // The way out is the heading from the door itself to the point outside it.
    const uint16_t out = ViewSector(outside.GetPoint() - doorItself->mDoorPoint);
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    const uint16_t firstCount = static_cast<uint16_t>(first.Size());
    for (unsigned int h = 0; h < second.Size(); ++h) {
        uint16_t heading = out;
        // If no draw finds a free path, both fighters are sent to the point right outside the
        // door.
        OWposition farPlace = outside;
        OWposition nearPlace = outside;
        bool placed = false;
        for (int attempt = 0; attempt < kPlaceTries && !placed; ++attempt) {
            // Draws a heading up to three steps to either side of the way out. The mask wraps it
            // into 0 to 15: for out = 1 the draws run from -2 to 4, and -2 becomes 14.
            const uint16_t o = static_cast<uint16_t>((std::rand() % 7 + out - 3) & 15);
            // Lengths run from 30 to 93.
            const float length = static_cast<float>((std::rand() & 63) + kPlaceLengthBase);
            const ZEGeoVector2D reach = SectorVector(o, kZEGeoViewVerticalScale) * length;
            const ZEGeoBoundingBox2D& box = mpBrainOwner->mSprite.GetMoveBox(mpBrainOwner->mSprite.mPosture);
            if (grid && grid->IsStraightMovementAutorized(outside.GetPoint(), outside.GetPoint() + reach,
                                                          outside.muwLayer, box)) {
                farPlace = outside + reach;
                // The second fighter stops halfway along the same line, so the pair stands on one
                // straight path already found free.
                nearPlace = outside + reach * 0.5f;
                heading = o;
                placed = true;
            }
        }
        // The second side waits until the whole first side has had its turn. With three in first,
        // their delays are 10, 20 and 30, and the others follow at 50.
        const auto secondDelay = static_cast<uint16_t>(kDelayStep * firstCount + kSecondDelayExtra);
        if (h < firstCount) {
            // Flipping bit 3 turns a heading right round, 2 into 10 and 10 into 2, so that the
            // first fighter looks back at the one who follows.
            first[h]->SendBeforeDoorToFight(farPlace, static_cast<uint16_t>(heading ^ 8),
                                            static_cast<uint16_t>(h * kDelayStep + kFirstDelay), nullptr);
            second[h]->SendBeforeDoorToFight(nearPlace, heading, secondDelay, first[h]);
        } else {
            // Once each member of first has a partner, the rest of second get an opponent at
            // random, so several may share one.
            OWElementActorHuman* opponent = first[static_cast<unsigned int>(std::rand()) % firstCount];
            second[h]->SendBeforeDoorToFight(nearPlace, heading, secondDelay, opponent);
        }
    }
}

// Rebuilds the owner's list of soldiers to look for when it has something to report, and notes the
// place of the report. A remembered body is kept only if the report is about a body.
void OWArtificialIntelligence::CreateListOfSoldiersYouCanAlert(OWposition position, OWreportType report)
{
    OWElementActorNPC* npc = mpBrainOwner;
    EmptyDetectables(npc, OWdetectableType::Soldier);
    mposReport = position;
    if (report != OWreportType::BodySeen)
        mpBody = nullptr;
    // Indexed by the number of a rank. Civilians may alert all three, a soldier only rank number 1
    // and an officer only rank number 0. For any other owner all stay false and the list stays
    // empty.
    bool ranks[3] = {false, false, false};
    if (IsCivilian(npc)) {
        ranks[0] = ranks[1] = ranks[2] = true;
    } else if (IsSoldier(npc)) {
        const OWProfileRank rank = RankOf(npc);
        if (rank == OWProfileRank::Soldier)
            ranks[1] = true;
        else if (rank == OWProfileRank::Officer)
            ranks[0] = true;
    }
    const auto allowed = [&](const OWElementActorNPC* soldier) {
        const auto rank = static_cast<int32_t>(RankOf(soldier));
        return rank >= 0 && rank < 3 && ranks[rank];
    };
    OWElementActorNPC* member = nullptr;
    // The first patrol member goes to the head of the list, before the soldiers of the camp. It is
    // remembered so that the loop below does not add it twice.
    if (mlistPatrolMembers.Size() != 0 && IsSoldier(mlistPatrolMembers[0]) &&
        allowed(mlistPatrolMembers[0])) {
        member = mlistPatrolMembers[0];
        npc->AddDetectable(member, OWdetectableType::Soldier);
    }
    const OWEngine* engine = OWEngine::mpEngine;
    const uint32_t camp = npc->GetCamp();
    // The camp number is used as an index, so it is checked against the array first.
    if (!engine || camp >= engine->marraySoldiersByCamp.size())
        return;
    const auto& soldiers = engine->marraySoldiersByCamp[camp];
    for (unsigned int i = 0; i < soldiers.Size(); ++i) {
        OWElementActorNPC* soldier = soldiers.Get(i);
        if (soldier != member && allowed(soldier))
            npc->AddDetectable(soldier, OWdetectableType::Soldier);
    }
}

// Puts active ale and coins back on the owner's watch list. It only adds, and looks for an
// existing record first, so calling it again creates no duplicates. Coins are left out while
// mbBrawlVictim is set.
void OWArtificialIntelligence::RestoreDetectableObjects()
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return;
    OWElementActorNPC* npc = mpBrainOwner;
    for (unsigned int i = 0; i < engine->marrayElements.Size(); ++i) {
        OWElement* element = engine->marrayElements.Get(i);
        if (!element || !IsObject(element->GetKind()) || !element->IsActive())
            continue;
        const OWobjectType type = static_cast<OWElementObject*>(element)->GetObjectType();
        const bool wanted = type == OWobjectType::Ale || (type == OWobjectType::Coin && !mbBrawlVictim);
        if (wanted && !npc->FindDetectable(element, OWdetectableType::Object))
            npc->AddDetectable(element, OWdetectableType::Object);
    }
}

void OWArtificialIntelligence::SetCheckpointCharly(OWElementActorNPC* charly)
{
    OWElementActorNPC* npc = mpBrainOwner;
    // The old partner's record goes first, so there is at most one. Passing null ends the watch
    // and also resets the detection level.
    EmptyDetectables(npc, OWdetectableType::Partner);
    mpCheckpointCharly = charly;
    if (charly)
        npc->AddDetectable(charly, OWdetectableType::Partner);
    else
        muwCharlyDetectionLevel = 0;
}

// True only while an officer waits for, or listens to, a soldier bringing a report.
bool OWArtificialIntelligence::IgnoreBodies() const
{
    return mSubstate == OWsubstate::SeekingOfficerGetAlertingReportFromSoldier ||
           mSubstate == OWsubstate::SeekingOfficerWaitForAlertingSoldier;
}
