// Debug drawings of the map's static features over the view: doors and their side points, lines,
// zones and sight obstacles of a kind, elevation, projection areas, light zones and the outlines of
// the map animations; and the hint of every door, patch and jump zone while the multi-select key is
// held. Features of one kind come from the grid and draw themselves.
#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWDrawManager.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLine.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoPolyLine2DList.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kDoorLineColour = 0x00FF;
constexpr uint16_t kFirstSideColour = 0x0CC0;
constexpr uint16_t kSecondSideColour = 0xFA00;
constexpr uint16_t kElevationLineColour = 0xDFF0;
constexpr uint16_t kElementFootColour = 0xF800;
constexpr uint16_t kHeightColour = 0x00FF;
constexpr uint16_t kViewedGroundColour = 0xFA00;
constexpr uint16_t kInactiveAnimationColour = 0xFA00;
constexpr uint32_t kDoorHintColour = 0x0060D0;
constexpr uint32_t kDoorHintAlpha = 96;
constexpr uint32_t kJumpHintColour = 0xA5FF50;
constexpr uint32_t kJumpHintAlpha = 64;
constexpr float kPointHalfSize = 2.0f;
constexpr float kFootHalfSize = 3.0f;
// A door zone needs a surface to fill.
constexpr unsigned int kFewestZonePoints = 3;

// The view box less its last pixel, which the grid's features are looked up and clipped in.
ZEGeoBoundingBox2D Shrunk(const ZEGeoBoundingBox2D& view)
{
    return {view.GetMin(), view.GetMax() - ZEGeoVector2D(1.0f, 1.0f)};
}

bool IsHoldingShieldUp(OWactionState state)
{
    return state == OWactionState::ShieldHeld || state == OWactionState::ShieldBlocking ||
           state == OWactionState::ShieldWalking;
}

}   // namespace

// A line of the map drawn on the screen: clipped to the view, moved to it and scaled.
void OWEngine::DrawMapLine(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoPoint2D& from,
                           const ZEGeoPoint2D& to, uint16_t colour)
{
    const ZEGeoIntersection2D clipped = view.Clip(ZEGeoSegment2D(from, to));
    if (clipped.GetType() != ZEintersectionKind::Segment)
        return;
    ZEGeoPoint2D start = clipped.GetSegment().p0 - ZEGeoVector2D(view.GetMin());
    ZEGeoPoint2D end = clipped.GetSegment().p1 - ZEGeoVector2D(view.GetMin());
    if (zoom != 1.0f) {
        start = start * zoom;
        end = end * zoom;
    }
    mpDrawManager->DrawLine(ZEDrawManager::kScreen, start, end, colour);
}

// A box of the map filled on the screen, only where it meets the view.
void OWEngine::FillMapBox(const ZEGeoBoundingBox2D& view, float zoom, const ZEGeoBoundingBox2D& box,
                          uint16_t colour)
{
    if (!view.IsIntersecting(box))
        return;
    ZEGeoBoundingBox2D shown = box.Clip(view) - ZEGeoVector2D(view.GetMin());
    if (zoom != 1.0f)
        shown *= zoom;
    mpDrawManager->Fill(ZEDrawManager::kScreen, &shown, colour, {});
}

void OWEngine::DisplayLines(uint32_t, const ZEGeoBoundingBox2D& view, float zoom, uint16_t layer,
                            OWlineType kind, uint16_t colour)
{
    if (!mpFastFindGrid)
        return;
    const ZEGeoBoundingBox2D box = Shrunk(view);
    ZEArray<OWLine*> lines;
    mpFastFindGrid->GetLines(box, layer, kind, lines);
    for (OWLine* line : lines)
        line->Display(mpDrawManager, box, zoom, colour);
}

void OWEngine::DisplaySectors(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom, uint16_t layer,
                              OWsectorType kind, uint16_t colour)
{
    if (!mpFastFindGrid)
        return;
    const ZEGeoBoundingBox2D box = Shrunk(view);
    ZEArray<OWSector*> sectors;
    mpFastFindGrid->GetSectors(box, layer, kind, sectors);
    for (const OWSector* sector : sectors)
        sector->Display(mpDrawManager, surface, box, zoom, colour);
}

// The obstacles of layer 0, with the raised shields of every human wherever they are.
void OWEngine::DisplayObstacles(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom,
                                OWsightObstacleType kind, uint16_t colour)
{
    if (!mpFastFindGrid)
        return;
    const ZEGeoBoundingBox2D box = Shrunk(view);
    ZEArray<OWSightObstacle*> obstacles;
    mpFastFindGrid->GetObstacles(box, 0, kind, obstacles);
    for (OWElementActor* actor : marrayActors) {
        if (!IsHuman(actor->GetKind()) || !IsHoldingShieldUp(actor->GetActionState()))
            continue;
        const auto* human = static_cast<const OWElementActorHuman*>(actor);
        if (!human->mpShield)
            continue;
        if (obstacles.Find(human->mpShield.get()) < 0)
            obstacles.InsertLast(human->mpShield.get());
    }
    for (const OWSightObstacle* obstacle : obstacles)
        obstacle->Display(mpDrawManager, surface, box, zoom, colour);
}

void OWEngine::DisplayAllObstacles(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    DisplayObstacles(surface, view, zoom, OWsightObstacleType::Sight, kWhite);
}

// The projection area under the viewed actor stands out from the others.
void OWEngine::DisplayProjectionAreas(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    DisplayObstacles(surface, view, zoom, OWsightObstacleType::Ground, kWhite);
    if (mpViewElement != nullptr && mpViewElement->mSprite.mpObstacle != nullptr)
        mpViewElement->mSprite.mpObstacle->Display(mpDrawManager, surface, view, zoom, kViewedGroundColour);
}

void OWEngine::DisplayLightZones(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpFastFindGrid)
        return;
    for (uint16_t layer = 0; layer < mpFastFindGrid->muwLayerCount; ++layer)
        DisplaySectors(surface, view, zoom, layer, OWsectorType::Shadow, kWhite);
}

// The elevation lines, and for every element its foot point, its 3D point and its height between them.
void OWEngine::DisplayElevation(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpFastFindGrid)
        return;
    for (uint16_t layer = 0; layer < mpFastFindGrid->muwLayerCount; ++layer)
        DisplayLines(surface, view, zoom, layer, OWlineType::Elevation, kElevationLineColour);
    for (const OWElement* element : marrayElements) {
        if (!element->IsActive())
            continue;
        const OWelementKind kind = element->GetKind();
        const bool shown = IsActor(kind) || kind == OWelementKind::Target || IsMobile(kind) ||
                           (IsObject(kind) && static_cast<const OWElementObject*>(element)->GetObjectType() !=
                                                  OWobjectType::Wasp);
        if (!shown)
            continue;
        const ZEGeoPoint3D& point = element->mSprite.mpoint3DPosition;
        const ZEGeoPoint2D& foot = element->mSprite.mpointMapPosition;
        const ZEGeoVector2D footHalf(kFootHalfSize, kFootHalfSize);
        const ZEGeoVector2D pointHalf(kPointHalfSize, kPointHalfSize);
        const ZEGeoPoint2D ground(point.x, point.y);
        FillMapBox(view, zoom, {foot - footHalf, foot + footHalf}, kElementFootColour);
        FillMapBox(view, zoom, {ground - pointHalf, ground + pointHalf}, kBlack);
        DrawMapLine(view, zoom, ground, ZEGeoPoint2D(point.x, point.y - point.z), kHeightColour);
    }
}

// Every door's side points, and its middle point for doors that have one.
void OWEngine::DisplayDoors(uint32_t, const ZEGeoBoundingBox2D& view, float zoom)
{
    if (!mpFastFindGrid)
        return;
    const ZEGeoVector2D half(kPointHalfSize, kPointHalfSize);
    for (const OWGate* gate : mpFastFindGrid->marrayGates) {
        if (gate == nullptr || gate->mKind != OWgateKind::Door)
            continue;
        const auto* door = static_cast<const OWDoor*>(gate);
        if (door->mDoorType == OWdoorType::Outside) {
            DrawMapLine(view, zoom, door->mPointA, door->mPointB, kDoorLineColour);
        } else {
            DrawMapLine(view, zoom, door->mPointA, door->mDoorPoint, kDoorLineColour);
            DrawMapLine(view, zoom, door->mDoorPoint, door->mPointB, kDoorLineColour);
        }
        FillMapBox(view, zoom, {door->mPointA - half, door->mPointA + half}, kFirstSideColour);
        if (door->mDoorType != OWdoorType::Outside)
            FillMapBox(view, zoom, {door->mDoorPoint - half, door->mDoorPoint + half}, kWhite);
        FillMapBox(view, zoom, {door->mPointB - half, door->mPointB + half}, kSecondSideColour);
    }
}

// Drawn through the game's draw manager, in the view that the element pass set for the frame.
void OWEngine::DisplayAnimationLines(uint32_t, const ZEGeoBoundingBox2D&, float)
{
    if (OWDrawManager::mpDrawManager == nullptr)
        return;
    for (const OWElementFX* animation : marrayAnimations) {
        const ZEGeoPolyLine2DList outline(animation->mOutline);
        OWDrawManager::mpDrawManager->DrawPolyLine(outline,
                                                   animation->IsActive() ? kWhite : kInactiveAnimationColour);
    }
}

void OWEngine::DisplayAllDoorsAndJumpZones(uint32_t, const ZEGeoBoundingBox2D& view, float)
{
    if (!mpFastFindGrid)
        return;
    for (const OWGate* gate : mpFastFindGrid->marrayGates) {
        if (gate == nullptr || gate->mKind != OWgateKind::Door)
            continue;
        const auto* door = static_cast<const OWDoor*>(gate);
        if (door->mDoorType == OWdoorType::LiftUp || door->mDoorType == OWdoorType::Lift ||
            door->mpZone == nullptr || door->mpZone->Size() < kFewestZonePoints)
            continue;
        door->mpZone->DisplayAlpha(kDoorHintColour, kDoorHintAlpha, false);
    }
    for (OWPatch* patch : mpFastFindGrid->marrayPatches)
        if (patch != nullptr)
            patch->mbHighlighted = true;
    for (const OWSector* sector : mpFastFindGrid->marraySectors)
        if (sector != nullptr && sector->HasKind(OWsectorType::Jump) &&
            sector->GetBoundingBox().IsIntersecting(view))
            sector->DisplayAlpha(kJumpHintColour, kJumpHintAlpha, false);
}
