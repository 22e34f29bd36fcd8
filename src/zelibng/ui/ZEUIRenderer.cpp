/*
 * Keeps a widget's box in step with the size of its picture, finds the surface for a state and
 * tests whether a point hits a drawn pixel. The resource manager is taken at construction and the
 * draw manager only in AttachHardware, so IsRealPoint answers false until both are present. A size
 * taken from the resource is laid out from the box's top-left corner. Render here draws nothing
 * and returns 0.
 */
#include "zelibng/ui/ZEUIRenderer.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

namespace {

// The widget hit test looks for a picture among the first four states.
constexpr uint32_t kHitTestPictures = 4;

}   // namespace

ZEUIRenderer::ZEUIRenderer() : mpResourceManager(ZEResourceManager::mpResourceManager) {}

void ZEUIRenderer::AttachHardware(uint32_t surface)
{
    mpDrawManager = ZEDrawManager::mpDrawManager;
    mulTargetSurface = surface;
}

bool ZEUIRenderer::SizeBoxFromResource()
{
    ZEGeoVector2D size;
    if (mpResourceManager == nullptr || !mpResourceManager->GetDimension(mlResource, size)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve the size of a resource");
        return false;
    }
    mBox.Set(mBox.GetMin(), mBox.GetMin() + size);
    return true;
}

// A box with a width is taken as given; one of zero width keeps its corner and takes the
// resource's size. At (10, 20) a 64 by 32 picture gives (10, 20) to (74, 52).
void ZEUIRenderer::SetPosition(const ZEGeoBoundingBox2D& box)
{
    mBox = box;
    if (ZEWidthOf(mBox) == 0 && mlResource != kNoResource)
        SizeBoxFromResource();
}

void ZEUIRenderer::SetPosition(const ZEGeoPoint2D& point)
{
    const ZEGeoVector2D shift = point - mBox.GetMin();
    mBox += shift;
    if ((!mBox.IsSomewhere() || ZEWidthOf(mBox) == 0) && mlResource != kNoResource)
        SizeBoxFromResource();
}

bool ZEUIRenderer::SetResource(int32_t resource)
{
    // The number is stored first, so a renderer without a place still remembers it although the
    // result is false; a later SetPosition can then size the box.
    mlResource = resource;
    if (!mBox.IsSomewhere())
        return false;
    if (resource == kNoResource)
        return true;
    ZEGeoVector2D size;
    if (mpResourceManager == nullptr || !mpResourceManager->GetDimension(resource, size)) {
        ZEError(false, __FILE__, __LINE__, "Unable to retrieve the size of a resource");
        return false;
    }
    // Only the width is compared: a box as wide as the picture keeps the height it was given.
    if (ZEWidthOf(mBox) == 0 || ZEWidthOf(mBox) != size.x)
        mBox.Set(mBox.GetMin(), mBox.GetMin() + size);
    return true;
}

void ZEUIRenderer::DismissResource()
{
    if (mpResourceManager != nullptr)
        mpResourceManager->DismissResource(mlResource);
}

int ZEUIRenderer::Render(ZEResourceWidgetID)
{
    return 0;
}

bool ZEUIRenderer::GetSurface(ZEResourceWidgetID state, uint32_t& surface) const
{
    return mpResourceManager != nullptr &&
           mpResourceManager->GetSurfaceForResource(mlResource, state, surface);
}

uint32_t ZEUIRenderer::GetWillBeRendered(ZEResourceWidgetID state) const
{
    uint32_t surface = 0;
    if (!GetSurface(state, surface))
        return 0;
    return surface;
}

bool ZEUIRenderer::IsRealPoint(const ZEGeoPoint2D& point) const
{
    if (mpResourceManager == nullptr || mpDrawManager == nullptr)
        return false;
    uint32_t surface = 0;
    if (static_cast<int32_t>(mLastRenderedState) > 0)
        GetSurface(mLastRenderedState, surface);
    // Without a surface for the last state, the first picture found stands in. After a state above
    // 0 the search covers 1 to 3 and leaves out picture 0.
    for (uint32_t picture = static_cast<int32_t>(mLastRenderedState) > 0 ? 1 : 0;
         surface == 0 && picture < kHitTestPictures; ++picture) {
        uint32_t candidate = 0;
        if (mpResourceManager->GetSurfaceForResource(mlResource, picture, candidate))
            surface = candidate;
    }
    if (surface == 0)
        return false;
    if (point.x < 0 || point.y < 0)
        return false;
    // The box may be larger than the picture (the largest of the resource, or given larger): points
    // beyond the picture are not on it.
    const uint16_t column = static_cast<uint16_t>(point.x);
    const uint16_t row = static_cast<uint16_t>(point.y);
    if (column >= mpDrawManager->GetWidth(surface) || row >= mpDrawManager->GetHeight(surface))
        return false;
    ZEDrawViewport viewport;
    if (!mpDrawManager->GetSurfaceViewport(surface, viewport, 0))
        return false;
    // The pixel is copied out before the viewport is released. One in the surface's key colour
    // counts as a miss.
    const uint16_t pixel = viewport.GetPixel(column, row);
    mpDrawManager->ReleaseSurfaceViewport(viewport);
    return pixel != mpDrawManager->GetColorKeyingForSurface(surface);
}
