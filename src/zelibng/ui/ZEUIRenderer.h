// The base of the renderers that draw the widgets: which widget resource to draw, where, on which surface,
// and which picture was drawn last at each frame parity, so that a widget is drawn again only when its
// picture changes. Widgets call these operations through their renderer's own class, so a derived
// renderer changes drawing by declaring operations of the same name.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/resources/ZEResourceWidgetID.h"

#include <cstdint>
#include <string>

class ZEDrawManager;
class ZEResourceManager;

inline float ZEWidthOf(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().x - box.GetMin().x;
}

inline float ZEHeightOf(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().y - box.GetMin().y;
}

class ZEUIRenderer
{
public:
    static constexpr int32_t kNoResource = -1;
    // A drawn surface that matches no picture, so that the next probe asks for the widget again.
    static constexpr uint32_t kForgottenSurface = 0xFFFFFFFF;
    // A picture resource holds its one picture at number 0.
    static constexpr ZEResourceWidgetID kOnlyPicture = ZEResourceWidgetID::Disabled;

    ZEUIRenderer();
    ZEUIRenderer(const ZEUIRenderer&) = delete;
    ZEUIRenderer& operator=(const ZEUIRenderer&) = delete;
    virtual ~ZEUIRenderer() = default;

    virtual void AttachHardware(uint32_t surface);
    virtual void SetPosition(const ZEGeoBoundingBox2D& box);
    virtual void SetPosition(const ZEGeoPoint2D& point);

    ZEGeoBoundingBox2D& GetPosition() { return mBox; }
    const ZEGeoBoundingBox2D& GetPosition() const { return mBox; }

    bool SetResource(int32_t resource);
    int32_t GetResource() const { return mlResource; }
    void DismissResource();

    int Render(ZEResourceWidgetID state);
    uint32_t GetWillBeRendered(ZEResourceWidgetID state) const;
    // The point is relative to the box's minimum corner.
    bool IsRealPoint(const ZEGeoPoint2D& point) const;

    void SetIdentifier(uint32_t identifier) { mulIdentifier = identifier; }
    uint32_t GetIdentifier() const { return mulIdentifier; }
    void SetText(const std::wstring& text) { mText = text; }
    const std::wstring& GetText() const { return mText; }

    ZEResourceWidgetID GetLastRenderedState() const { return mLastRenderedState; }
    uint32_t GetLastDrawnSurface() const { return mulLastDrawnSurface[mulFrameNumber & 1]; }
    void SetLastDrawnSurface(uint32_t surface) { mulLastDrawnSurface[mulFrameNumber & 1] = surface; }
    void ForgetDrawnSurfaces() { mulLastDrawnSurface[0] = mulLastDrawnSurface[1] = kForgottenSurface; }
    void SetFrameNumber(uint32_t frame) { mulFrameNumber = frame; }
    uint32_t GetFrameNumber() const { return mulFrameNumber; }

    ZEDrawManager* GetDrawManager() const { return mpDrawManager; }
    uint32_t GetTargetSurface() const { return mulTargetSurface; }
    ZEResourceManager* GetResourceManager() const { return mpResourceManager; }
    void SetResourceManager(ZEResourceManager* manager) { mpResourceManager = manager; }

protected:
    // The surface of a state's picture; false when the resource manager has none to give.
    bool GetSurface(ZEResourceWidgetID state, uint32_t& surface) const;
    // Gives a zero-width box the size of the resource; false (and the box unchanged) without a size.
    bool SizeBoxFromResource();

    ZEResourceManager* mpResourceManager;
    ZEGeoBoundingBox2D mBox;
    ZEDrawManager* mpDrawManager = nullptr;
    uint32_t mulTargetSurface = 0;
    uint32_t mulIdentifier = 0;
    std::wstring mText;
    int32_t mlResource = kNoResource;
    ZEResourceWidgetID mLastRenderedState = ZEResourceWidgetID::Disabled;
    uint32_t mulLastDrawnSurface[2] = {0, 0};
    uint32_t mulFrameNumber = 0;
};
