// The routes from gate to gate: which doors and jumps a walker passes, and which way, to reach another
// motion area or a door. A best-first search over the gates, ordered by the distance walked plus the
// straight distance left; each gate is asked whether the walker may cross it.
#include "game/actors/OWElementActor.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorMotionArea.h"

namespace {

// A longer chain of predecessors than this comes from a loop in the search state.
constexpr int kRouteLimit = 100;

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return ZEGeoVector2D(a, b).Norm();
}

const ZEGeoPoint2D& EntryPoint(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mPointA : gate.mPointB;
}

const ZEGeoPoint2D& ExitPoint(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mPointB : gate.mPointA;
}

OWSector* ExitArea(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mpAreaB : gate.mpAreaA;
}

const ZEList<OWlinkGate*>& ExitLinks(const OWGate& gate)
{
    return gate.mSearch.mbTowardB ? gate.mlistLinksB : gate.mlistLinksA;
}

OWGate* OtherGate(const OWlinkGate& link, const OWGate* gate)
{
    return link.mpMaker == gate ? link.mpOther : link.mpMaker;
}

// Both gates of the link lie in one area on the side the gate was entered from: the link leads back.
bool SharesEntrySide(const OWlinkGate& link, const OWGate& gate)
{
    if (gate.mSearch.mbTowardB)
        return link.mpMaker->mpAreaA == link.mpOther->mpAreaA;
    return link.mpMaker->mpAreaB == link.mpOther->mpAreaB;
}

// What the two searches do differently once a gate is taken off the open list.
struct OWgateGoal
{
    const ZEGeoPoint2D& mPoint;
    OWSector* mpArea = nullptr;       // the area to reach, for a gate search
    const OWDoor* mpDoor = nullptr;   // the door to reach, for a door search

    bool IsReached(const OWGate& gate) const { return mpDoor ? &gate == mpDoor : ExitArea(gate) == mpArea; }
    // A door search counts the crossings of the gates on the way only in the ordering.
    bool CarriesCrossingCost() const { return mpDoor == nullptr; }
};

}   // namespace

void OWFastFindGrid::ResetGraphGates()
{
    mlistOpenGates.Destroy();
    for (OWGate* gate : marrayGates) {
        gate->mSearch.mbVisited = false;
        gate->mSearch.mpArrival = nullptr;
    }
}

void OWFastFindGrid::AddToListOpenGates(OWGate* gate)
{
    const float total = gate->mSearch.mfTotal;
    auto entry = mlistOpenGates.begin();
    unsigned int position = 0;
    while (entry != mlistOpenGates.end() && total > (*entry)->mSearch.mfTotal) {
        ++entry;
        ++position;
        // The gate waits further up already: the scan meets it before it would insert it again.
        if (entry != mlistOpenGates.end() && *entry == gate)
            return;
    }
    mlistOpenGates.Insert(gate, position);
}

namespace {

// The gates out of the start area that let the actor through, queued with their first costs.
void Seed(OWFastFindGrid& grid, OWElementActor* actor, const ZEGeoPoint2D& from, OWSector* fromArea,
          const ZEGeoPoint2D& goal, bool flag)
{
    grid.ResetGraphGates();
    const auto* area = dynamic_cast<const OWSectorMotionArea*>(fromArea);
    if (!area)
        return;
    auto side = area->mlistGateSides.begin();
    for (OWGate* gate : area->mlistGates) {
        const bool towardB = *side++;
        if (!gate->IsActorAutorized(towardB, actor, true, false, flag))
            continue;
        OWgateSearch& search = gate->mSearch;
        search.mbVisited = true;
        search.mpArrival = nullptr;
        search.mbTowardB = towardB;
        search.mfCostSoFar = Distance(from, EntryPoint(*gate));
        search.mfEstimate = Distance(ExitPoint(*gate), goal);
        search.mfTotal = search.mfCostSoFar + search.mfEstimate + gate->mfCost;
        grid.AddToListOpenGates(gate);
    }
}

OWGate* Expand(OWFastFindGrid& grid, OWElementActor* actor, const OWgateGoal& goal, bool flag)
{
    ZEList<OWGate*>& open = grid.mlistOpenGates;
    while (open.Size() > 0) {
        OWGate* gate = open.Get(0);
        open.DeleteFirst();
        if (goal.IsReached(*gate))
            return gate;
        OWSector* const exitArea = ExitArea(*gate);
        for (OWlinkGate* link : ExitLinks(*gate)) {
            if (link == gate->mSearch.mpArrival || SharesEntrySide(*link, *gate))
                continue;
            OWGate* next = OtherGate(*link, gate);
            float cost = gate->mSearch.mfCostSoFar + link->mfCost;
            if (goal.CarriesCrossingCost())
                cost += gate->mfCost;
            OWgateSearch& search = next->mSearch;
            if (search.mbVisited && search.mfCostSoFar <= cost)
                continue;
            search.mpArrival = link;
            search.mfCostSoFar = cost;
            search.mbTowardB = next->mpAreaB != exitArea;
            if (!search.mbVisited)
                search.mfEstimate = Distance(ExitPoint(*next), goal.mPoint);
            search.mfTotal = next->mfCost + search.mfEstimate + cost;
            search.mbVisited = true;
            if (next->IsActorAutorized(search.mbTowardB, actor, false, false, flag))
                grid.AddToListOpenGates(next);
        }
    }
    return nullptr;
}

// Puts the last gate and its predecessors in front of the route. A limited chain that still goes on
// past its limit comes from a broken search state: false, with what was put so far left in the route.
bool Unwind(ZEList<OWGate*>& route, OWGate* last, bool limited)
{
    route.InsertFirst(last);
    int predecessors = 0;
    for (OWGate* gate = last; gate->mSearch.mpArrival;) {
        gate = OtherGate(*gate->mSearch.mpArrival, gate);
        route.InsertFirst(gate);
        ++predecessors;
        if (limited && predecessors > kRouteLimit && gate->mSearch.mpArrival)
            return false;
    }
    return true;
}

}   // namespace

OWGate* OWFastFindGrid::FindPathGatesNodes(OWElementActor* actor, const ZEGeoPoint2D&, OWSector*, uint16_t,
                                           const ZEGeoPoint2D& to, OWSector* goalArea, uint16_t, bool flag)
{
    return Expand(*this, actor, OWgateGoal{to, goalArea, nullptr}, flag);
}

OWDoor* OWFastFindGrid::FindPathToDoorNodes(OWElementActor* actor, const ZEGeoPoint2D&, OWSector*, uint16_t,
                                            OWDoor* door, bool flag)
{
    return Expand(*this, actor, OWgateGoal{door->mDoorPoint, nullptr, door}, flag) ? door : nullptr;
}

bool OWFastFindGrid::FindPathGates(ZEList<OWGate*>& route, OWElementActor* actor, const ZEGeoPoint2D& from,
                                   OWSector* fromArea, uint16_t fromLayer, const ZEGeoPoint2D& to,
                                   OWSector* goalArea, uint16_t goalLayer, bool flag)
{
    Seed(*this, actor, from, fromArea, to, flag);
    OWGate* last = FindPathGatesNodes(actor, from, fromArea, fromLayer, to, goalArea, goalLayer, flag);
    return last && Unwind(route, last, true);
}

bool OWFastFindGrid::FindPathIntoDoor(ZEList<OWGate*>& route, OWElementActor* actor, const ZEGeoPoint2D& from,
                                      OWSector* fromArea, uint16_t fromLayer, OWDoor* door, bool flag)
{
    Seed(*this, actor, from, fromArea, door->mDoorPoint, flag);
    OWDoor* last = FindPathToDoorNodes(actor, from, fromArea, fromLayer, door, flag);
    return last && Unwind(route, last, false);
}

bool OWFastFindGrid::FindPathToDoor(ZEList<OWGate*>& route, ZEGeoPoint2D& approachPoint,
                                    OWSector*& approachArea, uint16_t& approachLayer, OWElementActor* actor,
                                    const ZEGeoPoint2D& from, OWSector* fromArea, uint16_t fromLayer,
                                    OWDoor* door, bool flag)
{
    if (!FindPathIntoDoor(route, actor, from, fromArea, fromLayer, door, flag))
        return false;
    route.DeleteLast();
    const bool fromA = door->mSearch.mbTowardB;
    approachPoint = fromA ? door->mPointA : door->mPointB;
    approachArea = fromA ? door->mpAreaA : door->mpAreaB;
    approachLayer = fromA ? door->muwLayerA : door->muwLayerB;
    return true;
}
