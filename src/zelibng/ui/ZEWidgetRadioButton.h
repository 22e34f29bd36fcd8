// A toggle button that belongs to a group: the owner links the group's buttons into a ring, and selecting
// one of them unselects the others.
#pragma once

#include "zelibng/ui/ZEWidgetToggleButton.h"

// The button's own selection lives in mbSelected and mState, while mpNext ties it into the ring
// that keeps the selection single. ProcessInput turns a click, double click, right click or
// released shortcut into a change of these fields and then calls the matching Process method,
// which posts the event. The selecting paths end in UpdateGroup, which starts SetActive at the
// next button and clears the others until the walk is back here. TransformStateIntoID picks the
// picture from the same fields.
template <class R> class ZEWidgetRadioButton : public ZEWidgetToggleButton<R>
{
    using Toggle = ZEWidgetToggleButton<R>;

public:
    void SetNextButton(ZEWidgetRadioButton* next) { mpNext = next; }
    ZEWidgetRadioButton* GetNextButton() const { return mpNext; }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled) {
            if (this->IsInsideButton(input.mpoint) &&
                this->mRenderer.GetWillBeRendered(ZEResourceWidgetID::Disabled) != 0)
                return this->Post(ZEUIMsg::DisabledHovered);
            return nullptr;
        }
        // Tested before the pointer, so the key works wherever the pointer is; a key of 0 stands
        // for no shortcut.
        if (this->muwShortcutKey != 0 &&
            input.mpKeyboard->GetStateOfKey(this->muwShortcutKey) == ZEKeyState::Released)
            return Choose(input);
        if (this->IsInsideButton(input.mpoint)) {
            if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
                if (this->mbSelected)
                    return ProcessReSelect(input);
                // Both fields are set first, because ProcessSelect only posts the event and
                // updates the ring.
                this->mbSelected = true;
                this->mState = Toggle::kIdleOn;
                return this->ProcessSelect(input);
            }
            if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick))
                return Choose(input);
            if (input.mButtons.HasAny({ZEUIMouseButton::RightClick, ZEUIMouseButton::RightDoubleClick})) {
                if (!this->mbSelected)
                    return ProcessAlreadyUnSelected(input);
                // Nothing here selects another button in its place, so a right click can leave the
                // whole group unselected.
                this->mbSelected = false;
                this->mState = Toggle::kIdleOff;
                return this->ProcessUnSelect(input);
            }
            if (this->mbFocusable) {
                this->mState = this->mbSelected ? Toggle::kFocusedOn : Toggle::kFocusedOff;
                return this->ProcessFocus(input);
            }
            if (this->mRenderer.GetWillBeRendered(ZEResourceWidgetID::Disabled) != 0)
                return this->Post(ZEUIMsg::DisabledHovered);
            return nullptr;
        }
        this->Rest();
        return nullptr;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (!this->mbEnabled)
            return ZEResourceWidgetID::Disabled;
        ZEResourceWidgetID id = ZEResourceWidgetID::Disabled;
        switch (this->mState) {
        case Toggle::kFocusedOff:
        case Toggle::kFocusedOn:
            // The picture follows mbSelected, not which of the two focused states is set:
            // kFocusedOn with mbSelected false still gives Focused. The idle and pushed states go
            // by mState alone.
            if (this->mbFocusable)
                id = this->mbSelected ? ZEResourceWidgetID::SelectedFocused : ZEResourceWidgetID::Focused;
            else
                id = this->mbSelected ? ZEResourceWidgetID::Pushed : ZEResourceWidgetID::Idle;
            break;
        case Toggle::kIdleOff:
        case Toggle::kPushedOff: id = ZEResourceWidgetID::Idle; break;
        case Toggle::kIdleOn:
        case Toggle::kPushedOn: id = ZEResourceWidgetID::Pushed; break;
        default: break;
        }
        return this->HideWhenInvisible(id);
    }

    ZEUIEvent* ProcessSelect(const ZEUIInput&) override
    {
        ZEUIEvent* event = this->Post(ZEUIMsg::Selected);
        UpdateGroup();
        return event;
    }

    virtual ZEUIEvent* ProcessReSelect(const ZEUIInput&)
    {
        ZEUIEvent* event = this->Post(ZEUIMsg::Reselected);
        UpdateGroup();
        return event;
    }

    virtual ZEUIEvent* ProcessAlreadyUnSelected(const ZEUIInput&)
    {
        return this->Post(ZEUIMsg::AlreadyUnselected);
    }

    virtual ZEUIEvent* ProcessReAlreadyUnSelected(const ZEUIInput&)
    {
        return this->Post(ZEUIMsg::AlreadyUnselectedAgain);
    }

    void SetSelected(bool select)
    {
        Toggle::SetSelected(select);
        // Unselecting leaves the rest of the ring as it is, so no button may be selected
        // afterwards.
        if (select)
            UpdateGroup();
    }

    // Unselects every selected button of the ring from this one on, up to the active one. The walk ends
    // at a button without a link or when it comes back round, so a broken group is never overrun.
    void SetActive(ZEWidgetRadioButton* activeButton)
    {
        // In a ring A, B, C with B newly selected, the walk starts at C, goes on to A and stops at
        // B.
        for (ZEWidgetRadioButton* button = this; button != nullptr && button != activeButton;) {
            if (button->mbSelected) {
                button->mbSelected = false;
                button->Unselect();
            }
            button = button->mpNext;
            // Ends the walk after one full turn when the active button is not in the ring.
            if (button == this)
                break;
        }
    }

private:
    // A released shortcut or a double click selects the button, or reselects it when already selected.
    ZEUIEvent* Choose(const ZEUIInput& input)
    {
        this->mbSelected = true;
        // The old state is read before it is overwritten: kIdleOn leads to ProcessReSelect,
        // another state to ProcessSelect.
        if (this->mState == Toggle::kIdleOn)
            return ProcessReSelect(input);
        this->mState = Toggle::kIdleOn;
        return this->ProcessSelect(input);
    }

    void UpdateGroup()
    {
        if (mpNext != nullptr)
            mpNext->SetActive(this);
    }

    // Not owned; a linked button must stay at its address for as long as the ring is used.
    ZEWidgetRadioButton* mpNext = nullptr;
};
