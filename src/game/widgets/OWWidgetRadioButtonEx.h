// A notch of a menu slider: a small button of a ring of notches of which one is lit. A click on it
// lights it and puts out the others; it tests only its box, not the picture's transparency.
#pragma once

#include "zelibng/ui/ZEWidgetRendered.h"

template <class R> class OWWidgetRadioButtonEx : public ZEWidgetRendered<R>
{
public:
    enum State : ZEUIState
    {
        kIdle = 0,
        kFocused = 1,
        kPushedAway = 2,   // entered only from outside: pressed with the pointer gone
        kPushed = 3,
    };

    OWWidgetRadioButtonEx() { this->mState = kIdle; }

    // The ring; the slider links its notches. Not owned.
    void SetNextButton(OWWidgetRadioButtonEx* next) { mpNext = next; }
    OWWidgetRadioButtonEx* GetNextButton() const { return mpNext; }
    bool IsSelected() const { return mbSelected; }

    // Lighting a notch puts out every other notch of the ring.
    void SetSelected(bool selected)
    {
        mbSelected = selected;
        if (selected && mpNext != nullptr)
            mpNext->SpreadSelected(this);
    }

    // From this notch on, puts out every notch up to the origin or the end of the links.
    void SpreadSelected(OWWidgetRadioButtonEx* origin)
    {
        for (OWWidgetRadioButtonEx* notch = this; notch != nullptr && notch != origin;
             notch = notch->mpNext) {
            notch->mbSelected = false;
            if (notch->mpNext == this)
                break;
        }
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled)
            return nullptr;
        const bool inside = this->mboxWidget.IsBoxed(input.mpoint);
        const bool held = input.mButtons.Has(ZEUIMouseButton::LeftDown);
        const bool click = input.mButtons.Has(ZEUIMouseButton::LeftClick);
        switch (this->mState) {
        case kIdle:
            if (!inside)
                return nullptr;
            this->mState = held ? kPushed : kFocused;
            return this->Post(ZEUIMsg::Focused);
        case kFocused:
            if (!inside)
                this->mState = kIdle;
            else if (held)
                this->mState = kPushed;
            return nullptr;
        case kPushedAway:
            if (inside)
                this->mState = kPushed;
            else if (click)
                this->mState = kIdle;
            return nullptr;
        case kPushed:
            if (!inside) {
                this->mState = kIdle;
                return nullptr;
            }
            if (!click)
                return nullptr;
            this->mState = kFocused;
            SetSelected(true);
            return this->Post(ZEUIMsg::Selected);
        default: return nullptr;
        }
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (!this->mbEnabled)
            return ZEResourceWidgetID::Disabled;
        switch (this->mState) {
        case kIdle:
            if (mbSelected)
                return kLitIdle;
            return this->mbVisible ? ZEResourceWidgetID::Idle : ZEResourceWidgetID::None;
        case kFocused:
        case kPushedAway: return mbSelected ? kLitFocused : ZEResourceWidgetID::Focused;
        case kPushed: return mbSelected ? kLitPushed : ZEResourceWidgetID::Pushed;
        default: return ZEResourceWidgetID::Disabled;
        }
    }

    // The pictures of a lit notch follow the three of an unlit one.
    static constexpr ZEResourceWidgetID kLitIdle = static_cast<ZEResourceWidgetID>(4);
    static constexpr ZEResourceWidgetID kLitFocused = static_cast<ZEResourceWidgetID>(5);
    static constexpr ZEResourceWidgetID kLitPushed = static_cast<ZEResourceWidgetID>(6);

private:
    OWWidgetRadioButtonEx* mpNext = nullptr;
    bool mbSelected = false;
};
