// A radio button of the game view that sends a prepared message for each of its five reactions: chosen,
// chosen again, dropped by a right click, right-clicked while not chosen, and right double-clicked.
// Unlike the toolkit's radio button, a single right click leaves it hovered (state 5) and only the
// double one is told apart. The portrait's action buttons are such a ring.
#pragma once

#include "game/widgets/OWWidgetMessages.h"
#include "zelibng/ui/ZEWidgetRadioButton.h"

class OWMessage;

template <class R> class OWWidgetRadioButton : public ZEWidgetRadioButton<R>
{
    using Radio = ZEWidgetRadioButton<R>;
    using Toggle = ZEWidgetToggleButton<R>;

public:
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        const bool inside = this->IsInsideButton(input.mpoint);
        if (!this->mbEnabled)
            return inside ? DisabledHovered() : nullptr;
        if (this->muwShortcutKey != 0 &&
            input.mpKeyboard->GetStateOfKey(this->muwShortcutKey) == ZEKeyState::Released)
            return Choose(input);
        if (!inside) {
            this->Rest();
            return nullptr;
        }
        const ZEUIMouseButtons buttons = input.mButtons;
        if (buttons.Has(ZEUIMouseButton::LeftClick)) {
            if (this->mbSelected)
                return ProcessReSelect(input);
            this->mbSelected = true;
            this->mState = Toggle::kIdleOn;
            return ProcessSelect(input);
        }
        if (buttons.Has(ZEUIMouseButton::LeftDoubleClick))
            return Choose(input);
        if (buttons.Has(ZEUIMouseButton::RightClick)) {
            if (!this->mbSelected)
                return ProcessAlreadyUnSelected(input);
            this->mbSelected = false;
            this->mState = Toggle::kFocusedOff;
            return ProcessUnSelect(input);
        }
        if (buttons.Has(ZEUIMouseButton::RightDoubleClick))
            return ProcessReAlreadyUnSelected(input);
        if (this->mbFocusable) {
            this->mState = this->mbSelected ? Toggle::kFocusedOn : Toggle::kFocusedOff;
            return this->ProcessFocus(input);
        }
        return DisabledHovered();
    }

    ZEUIEvent* ProcessSelect(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpSelectMessage);
        return Radio::ProcessSelect(input);
    }

    ZEUIEvent* ProcessReSelect(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpReselectMessage);
        return Radio::ProcessReSelect(input);
    }

    ZEUIEvent* ProcessUnSelect(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpUnselectMessage);
        return Radio::ProcessUnSelect(input);
    }

    ZEUIEvent* ProcessAlreadyUnSelected(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpAlreadyUnselectedMessage);
        return Radio::ProcessAlreadyUnSelected(input);
    }

    ZEUIEvent* ProcessReAlreadyUnSelected(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpReAlreadyUnselectedMessage);
        return Radio::ProcessReAlreadyUnSelected(input);
    }

    const OWMessage* mpSelectMessage = nullptr;
    const OWMessage* mpReselectMessage = nullptr;
    const OWMessage* mpUnselectMessage = nullptr;
    const OWMessage* mpAlreadyUnselectedMessage = nullptr;
    const OWMessage* mpReAlreadyUnselectedMessage = nullptr;

private:
    // A released shortcut or a double click chooses the button, or chooses it again when it already is.
    ZEUIEvent* Choose(const ZEUIInput& input)
    {
        this->mbSelected = true;
        if (this->mState == Toggle::kIdleOn)
            return ProcessReSelect(input);
        this->mState = Toggle::kIdleOn;
        return ProcessSelect(input);
    }

    // Told only when a disabled picture is there to show it.
    ZEUIEvent* DisabledHovered()
    {
        if (this->mRenderer.GetWillBeRendered(ZEResourceWidgetID::Disabled) == 0)
            return nullptr;
        return this->Post(ZEUIMsg::DisabledHovered);
    }
};
