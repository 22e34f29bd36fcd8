// The force fields that bend walkers away before they touch: the points the level script places for
// chosen kinds of mover, what the carts carry, and the walls and corners made from a cart's zone.
#include "game/elements/OWElementMobile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "zelibng/base/ZEError.h"

namespace {

// The movers a static point acts on, as the level script names them.
constexpr uint32_t kMoversPCs = 0x1;
constexpr uint32_t kMoversSoldiers = 0x2;
constexpr uint32_t kMoversCivilians = 0x4;
constexpr uint32_t kMoversAnimals = 0x8;

// The force of a cart's walls and corners: no core, felt from 5 away.
constexpr float kCartStrength = 0.0f;
constexpr float kCartReach = 5.0f;

bool ActsOn(const OWRepulsivePoint& point, uint32_t moverKind)
{
    switch (static_cast<OWelementKind>(moverKind)) {
    case OWelementKind::PC: return point.mbActsOnPCs;
    case OWelementKind::Soldier: return point.mbActsOnSoldiers;
    case OWelementKind::Civilian: return point.mbActsOnCivilians;
    case OWelementKind::Animal: return point.mbActsOnAnimals;
    default: return false;
    }
}

}   // namespace

uint32_t OWFastFindGrid::AddStaticRepulsivePoint(OWPointScript* point, float strength, float reach,
                                                 uint32_t movers)
{
    OWRepulsivePoint repulsive(*point, strength, reach);
    repulsive.mbActsOnPCs = (movers & kMoversPCs) != 0;
    repulsive.mbActsOnSoldiers = (movers & kMoversSoldiers) != 0;
    repulsive.mbActsOnCivilians = (movers & kMoversCivilians) != 0;
    repulsive.mbActsOnAnimals = (movers & kMoversAnimals) != 0;
    repulsive.mulSerial = gulRepulsivePointCounter++;
    mStaticRepulsivePoints.push_back(repulsive);
    mStaticRepulsivePointLayers.push_back(point->muwLayer);
    return repulsive.mulSerial;
}

void OWFastFindGrid::DeleteStaticRepulsivePoint(uint32_t id)
{
    for (size_t i = 0; i < mStaticRepulsivePoints.size(); ++i)
        if (mStaticRepulsivePoints[i].mulSerial == id) {
            mStaticRepulsivePoints.erase(mStaticRepulsivePoints.begin() + static_cast<std::ptrdiff_t>(i));
            mStaticRepulsivePointLayers.erase(mStaticRepulsivePointLayers.begin() +
                                              static_cast<std::ptrdiff_t>(i));
            return;
        }
    ZEError(false, __FILE__, __LINE__,
            "ACHTUNG : Trying to delete inexisting static repulsive point (ID : %d)", static_cast<int>(id));
}

bool OWFastFindGrid::GetStaticRepulsivePoints(ZEList<OWRepulsivePoint*>& points, uint16_t layer,
                                              const ZEGeoBoundingBox2D& box, uint32_t moverKind) const
{
    for (size_t i = 0; i < mStaticRepulsivePoints.size(); ++i) {
        const OWRepulsivePoint& point = mStaticRepulsivePoints[i];
        if (mStaticRepulsivePointLayers[i] == layer && ActsOn(point, moverKind) && box.IsInside(point))
            // The steering only reads the points it is handed; they stay the grid's.
            points.InsertLast(const_cast<OWRepulsivePoint*>(&point));
    }
    return true;
}

bool OWFastFindGrid::GetMobileRepulsiveObjects(ZEList<OWElement*>& carts, ZEList<OWRepulsivePoint*>& points,
                                               ZEList<OWRepulsiveLine*>& lines, uint16_t layer,
                                               const ZEGeoBoundingBox2D& box) const
{
    if (!OWEngine::mpEngine)
        return false;
    bool found = false;
    for (OWElementMobile* cart : OWEngine::mpEngine->marrayMobiles) {
        if (cart->mSprite.muwLayer != layer || !cart->GetBoundingBox().IsIntersecting(box))
            continue;
        bool taken = false;
        for (OWRepulsiveLine* line : cart->marrayRepulsiveLines)
            if (line->IsIntersecting(box)) {
                lines.InsertLast(line);
                taken = true;
            }
        for (OWRepulsivePoint* point : cart->marrayRepulsivePoints)
            if (box.IsInside(*point)) {
                points.InsertLast(point);
                taken = true;
            }
        if (taken) {
            carts.InsertLast(cart);
            found = true;
        }
    }
    return found;
}

void OWFastFindGrid::CreateRepulsiveLines(ZEList<OWRepulsiveLine*>& lines, OWSector* zone) const
{
    const unsigned int count = zone->Size();
    for (unsigned int i = 0; i < count; ++i) {
        // The first line closes the outline, from the last point to the first.
        auto* line = new OWRepulsiveLine(zone->Get(i == 0 ? count - 1 : i - 1), zone->Get(i), kCartStrength,
                                         kCartReach);
        if (zone->HasKind(OWsectorType::Walkable))
            line->mKind.Set(OWlineType::Walkable);
        line->mbActive = zone->mbActive;
        line->InitializeNormal();
        lines.InsertLast(line);
    }
}

void OWFastFindGrid::CreateRepulsivePoints(ZEList<OWRepulsivePoint*>& points, OWSector* zone) const
{
    const unsigned int count = zone->Size();
    // Fewer than two points make no corner.
    if (count < 2)
        return;
    // A walkable zone turns the other way round: its outward corners are those that turn anticlockwise,
    // and its walls' normals point the other way too.
    const bool walkable = zone->HasKind(OWsectorType::Walkable);
    for (unsigned int k = 1; k <= count; ++k) {
        const unsigned int i = k % count;
        const ZEGeoPoint2D& corner = zone->Get(i);
        const ZEGeoVector2D in(zone->Get(i == 0 ? count - 1 : i - 1), corner);
        const ZEGeoVector2D out(corner, zone->Get((i + 1) % count));
        const float turn = in.Det(out);
        if (walkable ? turn >= 0.0f : turn <= 0.0f)
            continue;
        auto* point = new OWRepulsivePoint(corner, kCartStrength, kCartReach);
        point->SetActionField(in.GetNormal(walkable), out.GetNormal(walkable));
        points.InsertLast(point);
    }
}
