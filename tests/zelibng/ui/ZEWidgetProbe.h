// A widget for watching the windows and the UI root: it answers each input pass in the plainest way
// (focus while hovered, a selection on a click or its shortcut key, a double selection on a double
// click, scrolling on the wheel, and a drag under the UI root's capture) and counts what it is asked.
#pragma once

#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidget.h"

class ZEWidgetProbe : public ZEWidget
{
public:
    explicit ZEWidgetProbe(const ZEGeoBoundingBox2D& box, bool draggable = false) : mbDraggable(draggable)
    {
        Create(L"probe", box, 0);
    }

    void AttachToDisplay(std::uint32_t surface) override
    {
        mulSurface = surface;
        mbAttached = true;
    }
    void DismissResource() override {}
    bool Refresh() override
    {
        ++mulRefreshes;
        return true;
    }
    void Restore() override { ++mulRestores; }
    ZEUIRefresh* ProbeRefresh(std::uint32_t frame) override
    {
        mulLastFrame = frame;
        mRefresh.mCode = mNextCode;
        mRefresh.mbox = mboxWidget;
        mRefresh.mpWidget = this;
        mRefresh.mpNext = nullptr;
        return &mRefresh;
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        ++mulInputs;
        if (mbDragging)
            return Drag(input);
        if (muwShortcutKey != 0) {
            const ZEKeyState key = input.mpKeyboard->GetStateOfKey(muwShortcutKey);
            if (key == ZEKeyState::Released)
                return Post(ZEUIMsg::Selected);
            if (key == ZEKeyState::DoublePress)
                return Post(ZEUIMsg::DoubleSelected);
        }
        if (!mboxWidget.IsInside(input.mpoint))
            return nullptr;
        if (!mbEnabled)
            return Post(ZEUIMsg::DisabledHovered);
        if (input.mswWheel != 0)
            return Post(input.mswWheel < 0 ? ZEUIMsg::ScrolledUp : ZEUIMsg::ScrolledDown);
        if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick))
            return Post(ZEUIMsg::DoubleSelected);
        if (input.mButtons.Has(ZEUIMouseButton::LeftClick))
            return Post(ZEUIMsg::Selected);
        if (mbDraggable && input.mpUI != nullptr && input.mButtons.Has(ZEUIMouseButton::LeftDown)) {
            mbDragging = true;
            input.mpUI->SetCapture(this);
            return Drag(input);
        }
        return Post(ZEUIMsg::Focused);
    }

    ZEUIRefreshCode mNextCode = ZEUIRefreshCode::Nothing;
    std::uint32_t mulInputs = 0;
    std::uint32_t mulRefreshes = 0;
    std::uint32_t mulRestores = 0;
    std::uint32_t mulLastFrame = 0;
    std::uint32_t mulSurface = 0;
    bool mbAttached = false;
    bool mbDraggable;
    bool mbDragging = false;

private:
    // While held, the drag reports the pointer's x; the release ends it and lets the capture go.
    ZEUIEvent* Drag(const ZEUIInput& input)
    {
        if (input.mButtons.Has(ZEUIMouseButton::LeftDown))
            return Post(ZEUIMsg::NotchChanged, static_cast<std::uint32_t>(input.mpoint.x));
        mbDragging = false;
        if (input.mpUI != nullptr)
            input.mpUI->ReleaseCapture();
        return Post(ZEUIMsg::Selected, static_cast<std::uint32_t>(input.mpoint.x));
    }
};
