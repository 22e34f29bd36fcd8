// A push button over a renderer R: it lights up under the pointer, shows itself pushed while the left
// button or its shortcut key is held, and reports a click, a double click or a right click.
#pragma once

#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidgetRendered.h"

template <class R> class ZEWidgetButton : public ZEWidgetRendered<R>
{
public:
    enum State : ZEUIState
    {
        kIdle = 0,
        kFocused = 1,
        kSelected = 2,
        kPushed = 3,
    };

    ZEWidgetButton() { this->mState = kIdle; }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled)
            return ProcessDisabled(input);
        if (this->muwShortcutKey != 0) {
            switch (input.mpKeyboard->GetStateOfKey(this->muwShortcutKey)) {
            case ZEKeyState::Pressed: this->mState = kPushed; return ProcessPushed(input);
            case ZEKeyState::Released:
            case ZEKeyState::DoublePress: this->mState = kSelected; return ProcessSelect(input);
            default: break;
            }
        }
        if (IsInsideButton(input.mpoint)) {
            if (input.mButtons.Has(ZEUIMouseButton::LeftDown)) {
                this->mState = kPushed;
                return ProcessPushed(input);
            }
            if (input.mButtons.HasAny({ZEUIMouseButton::LeftClick, ZEUIMouseButton::LeftDoubleClick})) {
                this->mState = kSelected;
                return ProcessSelect(input);
            }
            if (input.mButtons.HasAny({ZEUIMouseButton::RightClick, ZEUIMouseButton::RightDoubleClick})) {
                this->mState = kFocused;
                return ProcessUnSelect(input);
            }
            if (this->mbFocusable) {
                this->mState = kFocused;
                return ProcessFocus(input);
            }
            return nullptr;
        }
        if (this->mState != kIdle) {
            this->mState = kIdle;
            return ProcessDefault(input);
        }
        return nullptr;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (!this->mbEnabled)
            return ZEResourceWidgetID::Disabled;
        switch (this->mState) {
        case kIdle: return this->mbVisible ? ZEResourceWidgetID::Idle : ZEResourceWidgetID::None;
        case kFocused: return ZEResourceWidgetID::Focused;
        case kSelected:
        case kPushed: return ZEResourceWidgetID::Pushed;
        default: return ZEResourceWidgetID::Focused;
        }
    }

    // Only the renderer learns of the new resource; the widget keeps its box.
    bool SetResource(int32_t resource) override { return this->mRenderer.SetResource(resource); }

    virtual ZEUIEvent* ProcessDefault(const ZEUIInput&) { return this->Post(ZEUIMsg::Idle); }
    virtual ZEUIEvent* ProcessFocus(const ZEUIInput&) { return this->Post(ZEUIMsg::Focused); }

    virtual ZEUIEvent* ProcessSelect(const ZEUIInput& input)
    {
        ZEUIMsg kind = this->mEvent.mKind;
        const ZEKeyState key = this->muwShortcutKey != 0
                                   ? input.mpKeyboard->GetStateOfKey(this->muwShortcutKey)
                                   : ZEKeyState::Up;
        if ((input.mButtons.Has(ZEUIMouseButton::LeftClick)) || key == ZEKeyState::Released)
            kind = ZEUIMsg::Selected;
        else if ((input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick)) || key == ZEKeyState::DoublePress)
            kind = ZEUIMsg::DoubleSelected;
        return this->Post(kind);
    }

    virtual ZEUIEvent* ProcessPushed(const ZEUIInput&) { return this->Post(ZEUIMsg::Focused); }
    virtual ZEUIEvent* ProcessUnSelect(const ZEUIInput&) { return this->Post(ZEUIMsg::Unselected); }

    // On the box (its far edges out) and on a pixel of the picture that is not transparent.
    virtual bool IsInsideButton(const ZEGeoPoint2D& point)
    {
        return this->mboxWidget.IsBoxed(point) &&
               this->mRenderer.IsRealPoint(point - this->mboxWidget.GetMin());
    }

    virtual int32_t GetResource() { return this->mRenderer.GetResource(); }

    virtual bool SetEnable(bool enable)
    {
        if (enable && !this->mbEnabled)
            this->mState = kIdle;
        else if (!enable)
            this->mEvent.mKind = ZEUIMsg::Unselected;
        this->mbEnabled = enable;
        return true;
    }

protected:
    // A disabled button only tells that the pointer hovers it, for its tooltip, and only when it shows a
    // disabled picture.
    ZEUIEvent* ProcessDisabled(const ZEUIInput& input)
    {
        if (this->mbTooltip && IsInsideButton(input.mpoint) &&
            this->mRenderer.GetWillBeRendered(ZEResourceWidgetID::Disabled) != 0)
            return this->Post(ZEUIMsg::DisabledHovered);
        return nullptr;
    }
};
