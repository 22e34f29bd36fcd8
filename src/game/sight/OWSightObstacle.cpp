/*
 * Keeps the geometry of a sight obstacle, a ring of points with a top and a bottom height each,
 * together with the planes and boxes derived from it. A shield box is created once as a unit
 * square and then rebuilt from position, direction and size, while other changes shift the
 * existing shape. Whatever moves the points must also move the planes and boxes, as they are
 * stored and not computed on demand. Screen positions come from subtracting the height from y.
 * Separately, it remembers the last view radius for one NPC and one tick, per obstacle and once
 * for the ground.
 */
#include "game/sight/OWSightObstacle.h"

#include "game/level/OWEngine.h"
#include "game/map/OWSectorKinds.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"
#include "zelibng/graphics/ZEDrawManager.h"

// Also the source of the IDs: the first obstacle gets 0, and destroying one does not lower it, so
// IDs are not handed out again.
uint32_t gulTotalNumberOfSightObstacles = 0;

// The ground's counterpart of the per-obstacle memory below. It is static, so there is one entry
// for the whole program.
OWElementActorNPC* OWSightObstacle::mpLastViewerGround = nullptr;
float OWSightObstacle::mfLastViewRadiusGround = 0.0f;
uint32_t OWSightObstacle::mulTimeViewedGround = 0;

namespace {

// The view looks down at 35 degrees, so depth on the map is drawn squashed by its sine.
constexpr float kViewSquash = 0.57357645f;
// A shield is held this far ahead of the point the character gives.
constexpr float kShieldReach = 20.0f;

// Without an engine the tick stays 0, so a radius stored then does not expire until it is replaced
// or reset.
uint32_t CurrentTick()
{
    return OWEngine::mpEngine ? OWEngine::mpEngine->mulFrame : 0;
}

}   // namespace

OWSightObstacle::OWSightObstacle() : mulID(gulTotalNumberOfSightObstacles++) {}

// Delegates to the default constructor so that this obstacle takes an ID too.
OWSightObstacle::OWSightObstacle(OWsightObstacleTypes kind) : OWSightObstacle()
{
    mType = kind;
}

OWSightObstacle::~OWSightObstacle() = default;

// Must run once before UpdateBox, which overwrites corners 0 to 3 and adds none. The points are
// appended, so a second call would leave eight.
void OWSightObstacle::InitializeBox()
{
    const ZEGeoPoint2D corners[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (const ZEGeoPoint2D& corner : corners) {
        mPoints.InsertLast({.mfX = corner.x, .mfY = corner.y, .mfTop = 0.0f, .mfBottom = 1.0f});
        mPolygon.AddLast(corner);
    }
    mbOnGround = false;
    mPolygon.UpdateSpeciesOfPolygon();
    mTopPlane.SetPoints({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}).InitializeAll();
    mBottomPlane.SetPoints({0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}).InitializeAll();
    mType = OWsightObstacleTypes{OWsightObstacleType::Projectiles, OWsightObstacleType::ShieldBox};
}

// Rebuilds the shield box around a point ahead of the given centre. size.x is the width across the
// direction, size.y the depth along it and size.z the height above centre.z.
void OWSightObstacle::UpdateBox(const ZEGeoPoint3D& centre, const ZEGeoVector2D& direction,
                                const ZEGeoVector3D& size)
{
    // The direction is normalised and turned by a right angle before the squash; done afterwards,
    // the length and the angle would be those of the drawn map. For direction (0, 1) along becomes
    // (0, 0.574) and across (-1, 0), so the middle lies about 11.5 below the centre in y.
    ZEGeoVector2D along = direction;
    along.Normalize();
    ZEGeoVector2D across(-along.y, along.x);
    along.y *= kViewSquash;
    across.y *= kViewSquash;

    const ZEGeoPoint2D middle(centre.x + kShieldReach * along.x, centre.y + kShieldReach * along.y);
    const float bottom = centre.z;
    const float top = centre.z + size.z;
    const ZEGeoVector2D halfAcross = across * (size.x / 2);
    const ZEGeoVector2D halfAlong = along * (size.y / 2);
    // The corners go round the rectangle in the order InitializeBox used, so each index keeps its
    // corner and neighbours stay neighbours.
    const ZEGeoPoint2D corners[] = {middle - halfAcross - halfAlong, middle - halfAcross + halfAlong,
                                    middle + halfAcross + halfAlong, middle + halfAcross - halfAlong};

    // The boxes are emptied first, since Expand only grows them and the previous position would
    // otherwise stay included.
    mBox3D = ZEGeoBoundingBox3D();
    mScreenBox.Reset();
    for (unsigned k = 0; k < 4; ++k) {
        const ZEGeoPoint2D& p = corners[k];
        mPoints.Set({.mfX = p.x, .mfY = p.y, .mfTop = top, .mfBottom = bottom}, k);
        mPolygon.Set(p, k);
        mBox3D.Expand({p.x, p.y, bottom});
        mBox3D.Expand({p.x, p.y, top});
        // Height lifts a point on the screen, so the top corners give the box its upper border and
        // the bottom ones its lower.
        mScreenBox.Expand(ZEGeoPoint2D(p.x, p.y - top));
        mScreenBox.Expand(ZEGeoPoint2D(p.x, p.y - bottom));
    }
    mbOnGround = false;
    mTopPlane
        .SetPoints({corners[0].x, corners[0].y, top}, {corners[1].x, corners[1].y, top},
                   {corners[2].x, corners[2].y, top})
        .InitializeAll();
    mBottomPlane
        .SetPoints({corners[0].x, corners[0].y, bottom}, {corners[1].x, corners[1].y, bottom},
                   {corners[2].x, corners[2].y, bottom})
        .InitializeAll();
    mBox2D.Reset();
    mBox2D.Expand(ZEGeoPoint2D(mBox3D.GetMin().x, mBox3D.GetMin().y));
    mBox2D.Expand(ZEGeoPoint2D(mBox3D.GetMax().x, mBox3D.GetMax().y));
}

// The base polygon stays where it was read: the queries around carts rely on it.
void OWSightObstacle::Translate(const ZEGeoVector2D& vector)
{
    for (OWObstaclePoint& point : mPoints) {
        point.mfX += vector.x;
        point.mfY += vector.y;
    }
    mTopPlane += vector;
    mBottomPlane += vector;
    mBox3D.SetTopLeftFront(mBox3D.GetMin() + ZEGeoVector3D(vector.x, vector.y, 0.0f));
    mBox3D.SetBottomRightBack(mBox3D.GetMax() + ZEGeoVector3D(vector.x, vector.y, 0.0f));
    mBox2D += vector;
    mScreenBox += vector;
}

// As above, but the heights move too, and the polygon again stays in place.
void OWSightObstacle::Translate(const ZEGeoVector3D& vector)
{
    for (OWObstaclePoint& point : mPoints) {
        point.mfX += vector.x;
        point.mfY += vector.y;
        point.mfTop += vector.z;
        point.mfBottom += vector.z;
    }
    mTopPlane += vector;
    mBottomPlane += vector;
    mBox3D.SetTopLeftFront(mBox3D.GetMin() + vector);
    mBox3D.SetBottomRightBack(mBox3D.GetMax() + vector);
    mBox2D += ZEGeoVector2D(vector.x, vector.y);
    // Rising moves the image up: a shift by (10, 5, 8) moves the screen box by (10, -3), while the
    // flat box moves by (10, 5).
    mScreenBox += ZEGeoVector2D(vector.x, vector.y - vector.z);
}

// Builds the outline of the top face in screen coordinates. The obstacle keeps no pointer to the
// new plane, so it is up to the caller to hold on to it; the plane points back to this obstacle.
OWSectorPlane* OWSightObstacle::CreateSectorPlane()
{
    auto* plane = new OWSectorPlane;
    plane->mpObstacle = this;
    plane->mboxBounds = mScreenBox;
    for (const OWObstaclePoint& point : mPoints)
        plane->AddLast({point.mfX, point.mfY - point.mfTop});
    // Needs the complete outline, so it comes after the last point.
    plane->UpdateSpeciesOfPolygon();
    return plane;
}

// Draws the obstacle as a wire frame, three lines per corner: its vertical edge and the foot and
// top edges from the corner before. A box of four corners gives twelve lines.
void OWSightObstacle::Display(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                              float zoom, uint16_t colour) const
{
    const unsigned count = mPoints.Size();
    if (count == 0)
        return;
    const ZEGeoVector2D origin(view.GetMin().x, view.GetMin().y);
    const auto draw = [&](const ZEGeoPoint2D& from, const ZEGeoPoint2D& to) {
        // Clipping is done in map coordinates, before shifting and scaling, and a line that leaves
        // no segment in the view is dropped.
        const ZEGeoIntersection2D clipped = view.Clip(ZEGeoSegment2D(from, to));
        if (clipped.GetType() != ZEintersectionKind::Segment)
            return;
        // The shift comes before the zoom: with the view starting at (100, 50) and zoom 0.5, the
        // point (140, 70) is drawn at (20, 10).
        ZEGeoPoint2D a = clipped.GetSegment().p0 - origin;
        ZEGeoPoint2D b = clipped.GetSegment().p1 - origin;
        if (zoom != 1.0f) {
            a = ZEGeoPoint2D(a.x * zoom, a.y * zoom);
            b = ZEGeoPoint2D(b.x * zoom, b.y * zoom);
        }
        drawManager->DrawLine(surface, a, b, colour);
    };
    for (unsigned k = 0; k < count; ++k) {
        const OWObstaclePoint& here = mPoints.Get(k);
        // The first corner is joined to the last, which closes the ring.
        const OWObstaclePoint& before = mPoints.Get(k == 0 ? count - 1 : k - 1);
        const ZEGeoPoint2D top(here.mfX, here.mfY - here.mfTop);
        const ZEGeoPoint2D foot(here.mfX, here.mfY - here.mfBottom);
        draw(top, foot);
        draw(ZEGeoPoint2D(before.mfX, before.mfY - before.mfBottom), foot);
        draw(ZEGeoPoint2D(before.mfX, before.mfY - before.mfTop), top);
    }
}

// A reset leaves the radius behind with no viewer and time 0: without the test of the asker, a query
// for no NPC in tick 0 would get that forgotten radius back.
float OWSightObstacle::GetLastViewedRadius(const OWElementActorNPC* npc) const
{
    return mpLastViewer == npc && mulTimeViewed == CurrentTick() && npc ? mfLastViewRadius : 0.0f;
}

// There is one entry only, so a second NPC in the same tick replaces the first. A radius of 300
// stored in tick 50 is returned to that NPC during tick 50, and from tick 51 the answer is 0.
void OWSightObstacle::SetLastViewedRadius(OWElementActorNPC* npc, float radius)
{
    mpLastViewer = npc;
    mfLastViewRadius = radius;
    mulTimeViewed = CurrentTick();
}

void OWSightObstacle::ResetLastViewed()
{
    mpLastViewer = nullptr;
    mulTimeViewed = 0;
}

// A return of 0 means nothing is remembered for this NPC in this tick; a stored radius of 0 looks
// the same.
float OWSightObstacle::GetLastViewedRadiusGround(const OWElementActorNPC* npc)
{
    return mpLastViewerGround == npc && mulTimeViewedGround == CurrentTick() && npc ? mfLastViewRadiusGround
                                                                                    : 0.0f;
}

void OWSightObstacle::SetLastViewedRadiusGround(OWElementActorNPC* npc, float radius)
{
    mpLastViewerGround = npc;
    mfLastViewRadiusGround = radius;
    mulTimeViewedGround = CurrentTick();
}

// Clearing the viewer is enough to make the getter return 0, so the old radius can stay.
void OWSightObstacle::ResetLastViewedGround()
{
    mpLastViewerGround = nullptr;
    mulTimeViewedGround = 0;
}
