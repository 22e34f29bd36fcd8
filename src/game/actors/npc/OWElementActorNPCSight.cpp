// What an NPC can see: points, humans, objects and animals against its view cone and the level's lines
// of sight, how visible a human is to it now, and how far its view reaches in the dark near lights.
// Ground distances stretch the map's vertical differences back to their length on the ground.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/OWElementActorAnimal.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorKinds.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/containers/ZEArray.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGroundStretch = 1.7434468f;
constexpr float kNearSight = 60.0f;
constexpr float kTouchingSight = 20.0f;
constexpr float kFeltBehind = 50.0f;
constexpr float kLightSearchReach = 400.0f;
constexpr float kLitRadius = 400.0f;
constexpr float kFullLight = 10.0f;
constexpr float kNoLight = 110.0f;
constexpr float kObjectRaise = 1.0f;
constexpr float kBigAnimalRaise = 15.0f;
constexpr float kAnimalRaise = 3.0f;
constexpr uint16_t kBigAnimal = 2;
constexpr float kBuildingVisibility = 0.5f;
constexpr float kCrouchedFactor = 0.5f;

// Eyes that are closed or closing see nothing; opening ones already do.
bool EyesShut(OWviewStatus status)
{
    return status == OWviewStatus::EyesClosed || status == OWviewStatus::EyesClosing;
}

// Night and fog count alike; with no engine it is never dark.
bool IsDark()
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (!engine)
        return false;
    return engine->muiAmbiance == static_cast<uint32_t>(OWambiance::Night) ||
           engine->muiAmbiance == static_cast<uint32_t>(OWambiance::Fog);
}

// An element without a sector counts as being outdoors.
bool IsInBuilding(const OWElement& element)
{
    return element.mSprite.mpSector && element.mSprite.mpSector->HasKind(OWsectorType::Building);
}

// With no grid there is no line of sight at all, so every test that ends here answers no.
bool InLineOfSight(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid && grid->IsReachable(from, to, OWsightObstacleType::Sight);
}

// The difference between two points with its map y stretched to the ground.
ZEGeoVector3D GroundVector(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to)
{
    return ZEGeoVector3D(to.x - from.x, (to.y - from.y) * kGroundStretch, to.z - from.z);
}

// Ranges are compared as squares throughout, which saves the root; the limit has to be squared as
// well.
float SquareLength(const ZEGeoVector3D& v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

float SquareLength2D(const ZEGeoVector3D& v)
{
    return v.x * v.x + v.y * v.y;
}

ZEGeoVector2D Flat(const ZEGeoVector3D& v)
{
    return ZEGeoVector2D(v.x, v.y);
}

// How much a lamp near the sample point lights it: fully close by, not at all from 110 on.
float LightAt(const ZEGeoPoint2D& sample, const ZEGeoPoint2D& light)
{
    const float d = (light - sample).Norm();
    if (d < kFullLight)
        return 1.0f;
    if (d > kNoLight)
        return 0.5f;
    // The line meets both limits without a jump: 10 away gives 1.0, 60 gives 0.75 and 110 gives
    // 0.5. The value 0.5 stands for no lamp light, not for half light.
    return 1.05f - 0.005f * d;
}

}   // namespace

// Gives the radius of the circle that the view sphere cuts out of the ground the target stands on;
// a null ground means the level's base plane. The result is kept per ground for this NPC, so later
// calls get the stored value until it is reset to 0.
float OWElementActorNPC::ComputeViewRadius(const ZEGeoPoint3D& eye, OWSightObstacle* ground)
{
    const float cached =
        ground ? ground->GetLastViewedRadius(this) : OWSightObstacle::GetLastViewedRadiusGround(this);
    // Zero stands for nothing stored yet, so a radius of 0 is worked out afresh each time.
    if (cached != 0.0f)
        return cached;

    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    float r = 0.0f;
    if (!ground) {
        // By Pythagoras, a reach of 500 from an eye 300 high leaves 400 on the ground. The
        // absolute value keeps the root's argument from being negative.
        r = std::sqrt(std::fabs(reach * reach - eye.z * eye.z));
    } else {
        const ZEGeoPlane3D& plane = ground->mTopPlane;
        const ZEGeoVector3D above(eye.x - plane.p0.x, eye.y - plane.p0.y, eye.z - plane.p0.z);
        // The height is measured at right angles to the top plane, so sloping ground works too. A
        // plane at least a full reach away is not touched by the sphere, and nothing on it can be
        // seen.
        const float h = above * plane.GetNormal();
        if (std::fabs(h) >= reach)
            return 0.0f;
        r = std::sqrt(std::fabs(reach * reach - h * h));
    }

    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (IsDark() && grid) {
        // The samples start from the eye's own x and y; on raised ground each is lowered to where that
        // ground is drawn, which is where the lamps' centres lie.
        const float q = r * 0.5f;
        // Lamp light is sampled halfway out along the middle and both edges of the view, not at
        // the eye.
        const ZEGeoPoint2D foot(eye.x, eye.y);
        std::array<ZEGeoPoint2D, 3> samples{foot + q * mViewParameters.mDirection,
                                            foot + q * mViewParameters.mLeftEdge,
                                            foot + q * mViewParameters.mRightEdge};
        if (ground)
            for (ZEGeoPoint2D& sample : samples)
                sample.y -= ground->mTopPlane.ComputeZ(sample.x, sample.y);
        const ZEGeoBoundingBox2D& map = grid->mboxMap;
        const ZEGeoPoint2D low(std::max(samples[0].x - kLightSearchReach, map.GetMin().x),
                               std::max(samples[0].y - kLightSearchReach, map.GetMin().y));
        const ZEGeoPoint2D high(std::min(samples[0].x + kLightSearchReach, map.GetMax().x),
                                std::min(samples[0].y + kLightSearchReach, map.GetMax().y));
        ZEArray<OWSector*> zones;
        // Clipping to the map can leave an empty box when the middle sample lies far outside it.
        // The search is then skipped and the radius stays as it was.
        if (low.x <= high.x && low.y <= high.y)
            grid->GetSectors(ZEGeoBoundingBox2D(low, high), ground ? ground->muwLayer : 0,
                             OWsectorType::Shadow, zones);
        float light = 0.5f;
        for (OWSector* zone : zones) {
            const auto* shadow = static_cast<const OWSectorShadow*>(zone);
            const ZEGeoPoint3D lamp(shadow->mCentre3D.x, shadow->mCentre3D.y, shadow->mCentre3D.z);
            // A lamp helps only if the eye has a clear line to it; one behind a wall adds nothing.
            if (!InLineOfSight(eye, lamp))
                continue;
            // The best single pairing of lamp and sample counts; several lamps do not add up.
            for (const ZEGeoPoint2D& sample : samples)
                light = std::max(light, LightAt(sample, shadow->mCentre));
        }
        light = std::clamp(light, 0.5f, 1.0f);
        // Stretches 0.5..1 to 0..1 and uses that to blend towards the lit radius. A lamp 60 away
        // gives light 0.75 and k 0.5, which turns a radius of 200 into 300. With no lamp k is 0
        // and r is unchanged.
        const float k = 2.0f * light - 1.0f;
        r = (1.0f - k) * r + k * kLitRadius;
    }

    if (ground)
        ground->SetLastViewedRadius(this, r);
    else
        OWSightObstacle::SetLastViewedRadiusGround(this, r);
    return r;
}

// Falls with distance as a share of the effective radius, in three joined slopes: 1 at the eye,
// 0.95 at 0.3, 0.25 at 0.7 and 0.15 at the full radius. With a radius of 400, a target 200 away
// has a share of 0.5 and gets 0.6. The vector must already be stretched to the ground, as
// GroundVector makes it.
float OWElementActorNPC::ComputeVisibility(const ZEGeoVector3D& v) const
{
    if (v.x * v.x + v.y * v.y <= kNearSight * kNearSight)
        return 1.0f;
    const float d = std::sqrt(SquareLength(v)) / static_cast<float>(mViewParameters.muwEffectiveRadius);
    float visibility = 0.0f;
    if (d < 0.3f)
        visibility = 1.0f - d * 0.05f / 0.3f;
    else if (d < 0.7f)
        visibility = 0.95f - (d - 0.3f) * 0.7f / 0.4f;
    else
        visibility = 0.25f - (d - 0.7f) * 0.1f / 0.3f;
    return std::max(visibility, 0.0f);
}

// The last step of most tests here: is the point in the cone and the line to it clear? The flag
// adds the checks on reach and front half; callers that have made their own pass false.
bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D& point, bool flag)
{
    if (EyesShut(mViewParameters.mubViewStatus) || IsInsideBuilding())
        return false;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D v = GroundVector(eye, point);
    const ZEGeoVector2D flat(point.x - eye.x, point.y - eye.y);
    if (SquareLength(v) > kNearSight * kNearSight) {
        if (flag) {
            const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
            if (SquareLength(v) > reach * reach || flat * mViewParameters.mDirection < 0.0f)
                return false;
        }
        // The signs of the two determinants tell whether the point lies between the edges of the
        // cone. They use the unstretched map vector, while the distance above uses the stretched
        // one.
        if (mViewParameters.mLeftEdge.Det(flat) < 0.0f || mViewParameters.mRightEdge.Det(flat) > 0.0f)
            return false;
        return InLineOfSight(eye, point);
    }
    // Within 60 the cone no longer matters, only the way the body faces. The 16 sectors are
    // compared round the circle: facing 15 with the point in sector 1 gives k = 2, which is seen,
    // while facing 2 with sector 10 gives 8, which is not. Adding 16 keeps the remainder from
    // being negative.
    const uint8_t sector = flat.GetSector0to15(kZEGeoViewVerticalScale);
    const int k = (sector - mSprite.muwDirection + 16) % 16;
    if (k <= 4 || k >= 12)
        return InLineOfSight(eye, point);
    return false;
}

// Zero means unseen. The tests that need no geometry come first, then reach and front half, then
// the ground radius, and last the cone with its line of sight. The result is not capped at 1.
float OWElementActorNPC::ComputeVisibility(OWElementActorHuman* human)
{
    if (OWArtificialIntelligence::mbGoldenEyeMode && human->GetKind() == OWelementKind::PC)
        return 0.0f;
    const OWposture posture = human->mSprite.mPosture;
    if (posture == OWposture::HiddenUpright || posture == OWposture::HiddenLow ||
        posture == OWposture::HiddenArcher)
        return 0.0f;
    if (EyesShut(mViewParameters.mubViewStatus))
        return 0.0f;
    if (IsInsideBuilding()) {
        // Indoors there is no cone: a human in the same sector who is alive, conscious and not in
        // a doorway is seen at a flat 0.5, and nobody else is.
        const bool together = human->mSprite.mpSector == mSprite.mpSector && !human->IsDead() &&
                              !human->mbUnconscious && !human->IsPassingDoor();
        return together ? kBuildingVisibility : 0.0f;
    }
    if (!human->IsActive() || IsInBuilding(*human))
        return 0.0f;
    // In a forest level an NPC of camp 0 sees all or nothing by the half-circle test, and the
    // factors for posture and action below do not apply.
    if (OWEngine::mpEngine && OWEngine::mpEngine->mbForestLevel && GetCamp() == 0)
        return IsDetecting180Degrees(human) ? 1.0f : 0.0f;

    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoPoint3D target = human->ComputeDetectionPoint();
    const ZEGeoVector3D v = GroundVector(eye, target);
    const float d = SquareLength2D(v);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    if (d > reach * reach)
        return 0.0f;
    // Someone behind but within 60 is not refused yet; IsDetecting judges him by the facing of the
    // body.
    if (Flat(v) * mViewParameters.mDirection < 0.0f && d > kNearSight * kNearSight)
        return 0.0f;
    // So close that neither cone nor line of sight is asked for.
    if (SquareLength(v) < kTouchingSight * kTouchingSight)
        return 1.0f;
    const float radius = ComputeViewRadius(eye, human->mSprite.mpObstacle);
    if (d > radius * radius)
        return 0.0f;
    if (!IsDetecting(target, false))
        return 0.0f;

    const float x = ComputeVisibility(v);
    // Crouching returns here, so the factors for the action state apply only to the other
    // postures.
    if (posture == OWposture::Crouched)
        return x * kCrouchedFactor;
    // The factors can lift the result well above 1: a visibility of 0.6 becomes 1.8 in state 2,
    // and 12 in state 3.
    switch (static_cast<uint32_t>(human->GetActionState())) {
    case 2:
    case 8:
    case 14: return x * 3.0f;
    case 3:
    case 9: return x * 20.0f;
    case 4:
    case 5:
    case 6: return x * 2.0f;
    case 7:
    case 10:
    case 11: return x * 1.5f;
    default: return x;
    }
}

bool OWElementActorNPC::IsDetecting(OWElementActorHuman* human)
{
    return ComputeVisibility(human) > 0.0f;
}

// Uses the full effective reach in the dark as well, without the ground radius. The object must
// not be null.
float OWElementActorNPC::ComputeVisibility(OWElementObject* object)
{
    if (EyesShut(mViewParameters.mubViewStatus) || IsInsideBuilding() || object->mbHiddenFromNPCs)
        return 0.0f;
    ZEGeoPoint3D target = object->mSprite.mpoint3DPosition;
    // Looks at a point just above the object's own position.
    target.z += kObjectRaise;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D v = GroundVector(eye, target);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    if (SquareLength(v) > reach * reach || Flat(v) * mViewParameters.mDirection < 0.0f)
        return 0.0f;
    return IsDetecting(target, false) ? ComputeVisibility(v) : 0.0f;
}

// Takes the front from the direction of the body, not from the sweeping view, and asks neither for
// the cone nor for open eyes.
bool OWElementActorNPC::IsDetecting180Degrees(OWElementActorHuman* human)
{
    if (IsInsideBuilding() || !human->IsActive() || !IsActive())
        return false;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoPoint3D target = human->ComputeDetectionPoint();
    const ZEGeoVector3D v = GroundVector(eye, target);
    const ZEGeoVector2D w = Flat(v);
    const float d = w.SquareNorm();
    ZEGeoVector2D facing;
    facing.SetSector0to15(static_cast<uint8_t>(mSprite.muwDirection));
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    if (d > reach * reach)
        return false;
    // Within 50, a human behind the NPC is noticed without any line of sight: his share along the
    // facing is negative, and a square is never below that.
    if (d < kFeltBehind * kFeltBehind) {
        const float a = w * facing;
        const ZEGeoVector2D side = w - a * facing;
        if (side.SquareNorm() >= a)
            return true;
    }
    if (w * facing < 0.0f)
        return false;
    const float radius = ComputeViewRadius(eye, human->mSprite.mpObstacle);
    if (d > radius * radius)
        return false;
    return InLineOfSight(eye, target);
}

// Looks all round: only the reach and a clear line count, with no test of eyes, facing or cone.
bool OWElementActorNPC::IsDetecting360Degrees(const ZEGeoPoint3D& point)
{
    if (IsInsideBuilding())
        return false;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    if (SquareLength(GroundVector(eye, point)) > reach * reach)
        return false;
    return InLineOfSight(eye, point);
}

bool OWElementActorNPC::IsDetecting360Degrees(OWElementActorHuman* human)
{
    if (!IsActive() || !human->IsActive() || IsInsideBuilding() || IsInBuilding(*human))
        return false;
    // The eye is taken at upright height whatever the NPC's posture is now.
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Upright);
    const ZEGeoPoint3D target = human->ComputeDetectionPoint();
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    if (SquareLength(GroundVector(eye, target)) > reach * reach)
        return false;
    return InLineOfSight(eye, target);
}

// For a point whose ground the caller knows; null means the base plane. Unlike the test for
// humans, it refuses a point behind the NPC even at close range.
bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D& point, OWSightObstacle* ground)
{
    if (EyesShut(mViewParameters.mubViewStatus) || !IsActive() || IsInsideBuilding())
        return false;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D v = GroundVector(eye, point);
    const float d = SquareLength2D(v);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    const ZEGeoVector2D flat(point.x - eye.x, point.y - eye.y);
    if (d > reach * reach || flat * mViewParameters.mDirection < 0.0f)
        return false;
    const float radius = ComputeViewRadius(eye, ground);
    if (d > radius * radius)
        return false;
    return IsDetecting(point, false);
}

// The level is an output that this test leaves at 0 on every path.
bool OWElementActorNPC::IsDetecting(OWElementActorAnimal* animal, uint16_t& level)
{
    level = 0;
    if (EyesShut(mViewParameters.mubViewStatus) || !animal->IsActive() || IsInBuilding(*animal) ||
        IsInsideBuilding())
        return false;
    ZEGeoPoint3D target = animal->mSprite.mpoint3DPosition;
    target.z += animal->GetAnimalSize() == kBigAnimal ? kBigAnimalRaise : kAnimalRaise;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D v = GroundVector(eye, target);
    // The radius of the animal's ground also brings in darkness and lamps, so no separate test of
    // the reach is made.
    const float radius = ComputeViewRadius(eye, animal->mSprite.mpObstacle);
    return SquareLength2D(v) <= radius * radius && Flat(v) * mViewParameters.mDirection >= 0.0f &&
           IsDetecting(target, false);
}

// Accepts a null object and answers false for it. The level is set to 0 before any return.
bool OWElementActorNPC::IsDetecting(OWElementObject* object, uint16_t& level, uint32_t&)
{
    level = 0;
    if (EyesShut(mViewParameters.mubViewStatus) || IsInsideBuilding() || !object || !object->IsActive())
        return false;
    ZEGeoPoint3D target = object->mSprite.mpoint3DPosition;
    target.z += kObjectRaise;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D plain(target.x - eye.x, target.y - eye.y, target.z - eye.z);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    // A quarter of the square is half the distance: a reach of 400 falls to 200 in the dark. Lamps
    // make no difference here.
    const float limit = IsDark() ? reach * reach * 0.25f : reach * reach;
    return SquareLength(plain) <= limit && Flat(plain) * mViewParameters.mDirection >= 0.0f &&
           IsDetecting(target, false);
}

// The type of the second argument alone picks between this test and those taking a bool or a
// ground, so pass a real uint16_t; a plain int would be ambiguous. The reach is halved in the dark
// as for objects, but measured on the stretched vector.
bool OWElementActorNPC::IsDetecting(const ZEGeoPoint3D& point, uint16_t)
{
    if (EyesShut(mViewParameters.mubViewStatus) || !IsActive() || IsInsideBuilding())
        return false;
    const ZEGeoPoint3D eye = ComputeEyesPoint(OWposture::Unspecified);
    const ZEGeoVector3D v = GroundVector(eye, point);
    const auto reach = static_cast<float>(mViewParameters.muwEffectiveRadius);
    const float limit = IsDark() ? reach * reach * 0.25f : reach * reach;
    const ZEGeoVector2D flat(point.x - eye.x, point.y - eye.y);
    return SquareLength(v) <= limit && flat * mViewParameters.mDirection >= 0.0f && IsDetecting(point, false);
}
