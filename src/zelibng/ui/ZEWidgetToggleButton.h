// A button with a selected flag that each click turns over; it shows whether it is selected while
// resting, hovered and pushed.
#pragma once

#include "zelibng/ui/ZEWidgetButton.h"

// mbSelected holds the choice and mState the picture, which TransformStateIntoID turns into the ID
// to draw. ProcessInput takes one pass of input and ends in Rest and nullptr when no branch
// reports. Base members need this-> because the base depends on R.
template <class R> class ZEWidgetToggleButton : public ZEWidgetButton<R>
{
public:
    // Off and On name the picture shown, which differs from mbSelected while a shortcut key is
    // held.
    enum State : ZEUIState
    {
        kFocusedOff = 5,
        kIdleOff = 6,
        kPushedOff = 7,
        kFocusedOn = 8,
        kIdleOn = 9,
        kPushedOn = 10,
    };

    // Agrees with mbSelected starting as false; a state outside these six would be drawn as
    // Disabled.
    ZEWidgetToggleButton() { this->mState = kIdleOff; }

    bool IsSelected() const { return mbSelected; }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled)
            return this->ProcessDisabled(input);
        // A key of 0 means no shortcut. The key comes before the mouse, so its press or release
        // settles the pass wherever the pointer is.
        if (this->muwShortcutKey != 0) {
            switch (input.mpKeyboard->GetStateOfKey(this->muwShortcutKey)) {
            case ZEKeyState::Pressed:
                // The held key shows the picture that its release will give.
                this->mState = mbSelected ? kPushedOff : kPushedOn;
                return this->ProcessPushed(input);
            case ZEKeyState::Released:
            // The flag turns before the report, so the event carries the new value.
            case ZEKeyState::DoublePress: TurnOver(); return this->ProcessSelect(input);
            default: break;
            }
        }
        if (this->IsInsideButton(input.mpoint)) {
            if (input.mButtons.Has(ZEUIMouseButton::LeftDown)) {
                // Unlike the key, a mouse press keeps the picture of the current flag until the
                // click arrives.
                this->mState = mbSelected ? kPushedOn : kPushedOff;
                return this->ProcessPushed(input);
            }
            // A double click reports the flag without turning it; a double press of the key does
            // turn it.
            if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick))
                return ProcessReselect(input);
            if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
                TurnOver();
                return this->ProcessSelect(input);
            }
            if (input.mButtons.HasAny({ZEUIMouseButton::RightClick, ZEUIMouseButton::RightDoubleClick}))
                return this->ProcessUnSelect(input);
            if (this->mbFocusable) {
                this->mState = mbSelected ? kFocusedOn : kFocusedOff;
                return this->ProcessFocus(input);
            }
        }
        Rest();
        return nullptr;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (!this->mbEnabled)
            return ZEResourceWidgetID::Disabled;
        ZEResourceWidgetID id = ZEResourceWidgetID::Disabled;
        // Resting and pushed share a picture: Idle when off, Pushed when on. A hovered button that
        // stops being focusable falls back to the same two.
        switch (this->mState) {
        case kFocusedOff:
            id = this->mbFocusable ? ZEResourceWidgetID::Focused : ZEResourceWidgetID::Idle;
            break;
        case kIdleOff:
        case kPushedOff: id = ZEResourceWidgetID::Idle; break;
        case kFocusedOn:
            id = this->mbFocusable ? ZEResourceWidgetID::SelectedFocused : ZEResourceWidgetID::Pushed;
            break;
        case kIdleOn:
        case kPushedOn: id = ZEResourceWidgetID::Pushed; break;
        default: break;
        }
        return this->HideWhenInvisible(id);
    }

    // Kind 7 when the record still holds a selection from its last use, with no other report between.
    ZEUIEvent* ProcessSelect(const ZEUIInput&) override
    {
        // Two clicks on an unselected button with nothing reported between give Selected with 1,
        // then Reselected with 0: the value, not the kind, tells the flag.
        const ZEUIMsg last = this->mEvent.mKind;
        const ZEUIMsg kind = last == ZEUIMsg::Selected || last == ZEUIMsg::Reselected ? ZEUIMsg::Reselected
                                                                                      : ZEUIMsg::Selected;
        return this->Post(kind, mbSelected ? 1 : 0);
    }

    ZEUIEvent* ProcessReselect(const ZEUIInput&)
    {
        return this->Post(ZEUIMsg::Reselected, mbSelected ? 1 : 0);
    }

    bool SetEnable(bool enable) override
    {
        this->mbEnabled = enable;
        return true;
    }

    // Setting the value already held changes nothing, the event kind included.
    void SetSelected(bool select)
    {
        if (select && !mbSelected) {
            mbSelected = true;
            if (this->mState == kFocusedOff)
                this->mState = kFocusedOn;
            else if (this->mState == kIdleOff)
                this->mState = kIdleOn;
        } else if (!select && mbSelected) {
            mbSelected = false;
            // Replaces a Selected or Reselected left in the record, so that the next ProcessSelect
            // reports Selected.
            this->mEvent.mKind = ZEUIMsg::Focused;
            Unselect();
        }
    }

protected:
    // Without its unselected or selected picture showing, an invisible button draws nothing.
    ZEResourceWidgetID HideWhenInvisible(ZEResourceWidgetID id) const
    {
        // Focused, SelectedFocused and Disabled pass through, so an invisible button can still
        // appear under the pointer.
        if (!this->mbVisible && (id == ZEResourceWidgetID::Idle || id == ZEResourceWidgetID::Pushed))
            return ZEResourceWidgetID::None;
        return id;
    }

    void TurnOver()
    {
        mbSelected = !mbSelected;
        // Drops any pushed or focused state; a focusable button regains focus on a later pass with
        // the pointer inside.
        this->mState = mbSelected ? kIdleOn : kIdleOff;
    }

    // Back to the resting state once a pass has nothing to report.
    void Rest()
    {
        if (this->mState == kFocusedOff || this->mState == kPushedOff)
            this->mState = kIdleOff;
        else if (this->mState == kFocusedOn || this->mState == kPushedOn)
            this->mState = kIdleOn;
    }

    void Unselect()
    {
        if (this->mState == kFocusedOn)
            this->mState = kFocusedOff;
        else if (this->mState == kIdleOn)
            this->mState = kIdleOff;
    }

    bool mbSelected = false;
};
