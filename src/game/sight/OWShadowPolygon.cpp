// The view field's own state: the frame's view and cone, the clean-ups between frames and slices, and
// the debug display of the view volume.
#include "game/sight/OWShadowPolygon.h"

#include "game/core/OWDrawManager.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sight/OWShadowPolygonGeometry.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cmath>

namespace {

// One intermediate vector of the cone for every this many map units of its rim.
constexpr float kArcPerVector = 90.0f;
// The sphere display: a section every 10 units of height, from 50 below the eye to 50 above.
constexpr int kSphereSections = 50;
constexpr float kSphereSectionStep = 10.0f;
constexpr uint16_t kEyeSectionColour = 0xFA00;
constexpr uint16_t kSectionColour = 0;
constexpr uint16_t kGroundSectionColour = 0xFFFF;

}   // namespace

OWShadowPolygon::OWShadowPolygon()
    : mpFastFindGrid(OWFastFindGrid::mpFastFindGrid), mpDrawManager(ZEDrawManager::mpDrawManager),
      mpIteratorAllocator(std::make_unique<ZEItemAllocator<OWdrawIterator>>(kPoolBlock)),
      mpEventAllocator(std::make_unique<ZEItemAllocator<OWdrawEvent>>(kPoolBlock))
{}

OWShadowPolygon::~OWShadowPolygon()
{
    CleanUp();
}

void OWShadowPolygon::InitializeDisplay(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer,
                                        const ZEGeoPoint3D& eye, const OWviewParameters& parameters)
{
    mViewBox.Set(view.GetMin(), view.GetMax() - ZEGeoVector2D(1.0f, 1.0f));
    mfZoom = zoom;
    mlViewX = ZENarrow<int32_t>(view.GetMin().x);
    mlViewY = ZENarrow<int32_t>(view.GetMin().y);
    mpViewer = viewer;
    mEye = eye;
    mEye2D = ZEGeoPoint2D(eye.x, eye.y);

    mDirection = parameters.mDirection;
    if (mDirection.x == 0.0f && mDirection.y == 0.0f)
        mDirection = ZEGeoVector2D(1.0f, 0.0f);
    else
        mDirection.Normalize();

    // A character leaning out sees by the cone's rule.
    mbConeView = parameters.mbSharpSight;
    mfRadius = static_cast<float>(parameters.muwEffectiveRadius);
    const float half = parameters.mfHalfAngle;
    const float aperture = 2.0f * half;

    const ZEGeoVector2D left = mDirection.GetRotated(-half);
    mLeftSide = Squashed(left);
    mRightSide = Squashed(mDirection.GetRotated(half));

    mFan.Delete();
    mFanBox.Reset();
    // A field of radius 0 has no rim to follow.
    const auto between =
        mfRadius > 0.0f ? ZENarrow<uint16_t>(std::floor(aperture / (kArcPerVector / mfRadius))) : uint16_t{0};
    const float step = aperture / static_cast<float>(between + 1);

    mFan.AddLast(mEye2D);
    mFan.AddLast(mLeftSide);
    float angle = 0.0f;
    for (uint16_t k = 1; k <= between; ++k) {
        angle += step;
        mFan.AddLast(Squashed(left.GetRotated(angle)));
    }
    mFan.AddLast(mRightSide);

    mFanBox.Expand(mEye2D);
    const unsigned int count = mFan.Size();
    for (unsigned int k = 1; k < count; ++k)
        mFanBox.Expand(mEye2D + ZEGeoVector2D(mFan.Get(k)) * mfRadius);
}

void OWShadowPolygon::CleanUp()
{
    mProjectionAreas.clear();
    mVisibleObstacles.clear();
    // The area being drawn went with the list: the debug displays must not read it after a clean-up.
    mpCurrentArea = nullptr;
    CleanUpSlice();
}

void OWShadowPolygon::CleanUpSlice()
{
    mpIteratorAllocator->FreeAll();
    mIterators.clear();
    mActiveIterators.clear();
    mpEventAllocator->FreeAll();
    mEvents.clear();
    // The alpha edges of the last slice went with the pool: a column that no edge of this slice
    // covers must find none.
    mpUpperAlphaEdge = nullptr;
    mpLowerAlphaEdge = nullptr;
    for (const auto& visible : mVisibleObstacles)
        visible->mBoundaryPoints.clear();
}

void OWShadowPolygon::DisplaySphere()
{
    const OWDrawManager* game = OWDrawManager::mpDrawManager;
    if (!mpDrawManager || !game)
        return;
    ZEDrawViewport screen;
    if (!mpDrawManager->GetSurfaceViewport(ZEDrawManager::kScreen, screen, 0))
        return;
    const float halfHeight = kViewVerticalHalfAxis * mfRadius;
    for (int i = -kSphereSections; i <= kSphereSections; ++i) {
        const float a = kSphereSectionStep * static_cast<float>(i);
        if (std::fabs(a) >= halfHeight)
            continue;
        const float r = std::sqrt(mfRadius * mfRadius - kInverseSquaredHalfAxis * a * a);
        const ZEGeoPoint2D centre(mEye.x, mEye.y - mEye.z - a);
        game->DrawEllipse(screen, centre, ZENarrow<uint16_t>(r), i == 0 ? kEyeSectionColour : kSectionColour);
    }
    if (std::fabs(mEye.z) < halfHeight) {
        const float r = std::sqrt(mfRadius * mfRadius - kInverseSquaredHalfAxis * mEye.z * mEye.z);
        game->DrawEllipse(screen, mEye2D, ZENarrow<uint16_t>(r), kGroundSectionColour);
    }
    mpDrawManager->ReleaseSurfaceViewport(screen);
}
