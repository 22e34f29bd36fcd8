// Joins a widget to the renderer that draws it. The renderer is held by value and called through its own
// class, so a widget kind built over another renderer draws the way that renderer says. Before each frame
// the widget compares what its state would draw with what it drew last at the same frame parity and asks
// to be drawn again only when that differs.
#pragma once

#include "zelibng/resources/ZEResourceWidgetID.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEWidget.h"

#include <string>

template <class R> class ZEWidgetRendered : public ZEWidget
{
public:
    ZEWidgetRendered() = default;

    void AttachToDisplay(uint32_t surface) override { mRenderer.AttachHardware(surface); }
    void DismissResource() override { mRenderer.DismissResource(); }
    bool Refresh() override { return mRenderer.Render(TransformStateIntoID()) != 0; }
    void Restore() override { mRenderer.ForgetDrawnSurfaces(); }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        mRenderer.SetFrameNumber(frame);
        mRefresh.mbox = mRenderer.GetPosition();
        mRefresh.mCode = GenerateCode(TransformStateIntoID());
        mRefresh.mpNext = nullptr;
        mRefresh.mpWidget = this;
        return &mRefresh;
    }

    void SetPosition(const ZEGeoPoint2D& point) override
    {
        ZEWidget::SetPosition(point);
        mRenderer.SetPosition(point);
    }

    void SetPosition(const ZEGeoBoundingBox2D& box) override
    {
        mRenderer.SetPosition(box);
        mboxWidget = mRenderer.GetPosition();
    }

    virtual ZEResourceWidgetID TransformStateIntoID() { return ZEResourceWidgetID::None; }

    virtual bool SetResource(int32_t resource)
    {
        const bool result = mRenderer.SetResource(resource);
        mboxWidget = mRenderer.GetPosition();
        return result;
    }

    virtual void SetText(const std::wstring& text)
    {
        mwsText = text;
        mRenderer.SetText(text);
    }

    // A resource of 0 stands for none.
    virtual bool Create(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t identifier,
                        int32_t resource)
    {
        ZEWidget::Create(text, box, identifier);
        mRenderer.SetPosition(box);
        mRenderer.SetResource(resource == 0 ? R::kNoResource : resource);
        mRenderer.SetIdentifier(identifier);
        mRenderer.SetText(text);
        if (mboxWidget.GetMax().x == mboxWidget.GetMin().x)
            mboxWidget = mRenderer.GetPosition();
        return true;
    }

    // Nothing changed: nothing to do; nothing to show now: restore the background; else draw it over.
    virtual ZEUIRefreshCode GenerateCode(ZEResourceWidgetID state)
    {
        const uint32_t drawn = mRenderer.GetLastDrawnSurface();
        uint32_t next = 0;
        if (state != ZEResourceWidgetID::None) {
            next = mRenderer.GetWillBeRendered(state);
            if (next == R::kForgottenSurface)
                return ZEUIRefreshCode::RestoreAndDraw;
        }
        if (next == drawn)
            return ZEUIRefreshCode::Nothing;
        if (next == 0)
            return ZEUIRefreshCode::RestoreBackground;
        return ZEUIRefreshCode::Draw;
    }

    R& GetRenderer() { return mRenderer; }
    const R& GetRenderer() const { return mRenderer; }

protected:
    R mRenderer;
};
