// A widget that shows one picture of its resource and reports the pointer over its visible pixels and
// clicks on them (or the release of its shortcut key).
#pragma once

#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidgetRendered.h"

template <class R> class ZEWidgetPicture : public ZEWidgetRendered<R>
{
public:
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled)
            return nullptr;
        if (this->mboxWidget.IsBoxed(input.mpoint) &&
            this->mRenderer.IsRealPoint(input.mpoint - this->mboxWidget.GetMin())) {
            if (input.mButtons.Has(ZEUIMouseButton::LeftClick))
                return ProcessSelect(input);
            return ProcessFocus(input);
        }
        if (this->muwShortcutKey != 0 &&
            input.mpKeyboard->GetStateOfKey(this->muwShortcutKey) == ZEKeyState::Released)
            return ProcessSelect(input);
        this->mState = 0;
        return nullptr;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        return this->mbEnabled ? R::kOnlyPicture : ZEResourceWidgetID::None;
    }

    // Kind 7 when the record still holds a selection from its last use, with no hover between.
    ZEUIEvent* ProcessSelect(const ZEUIInput&)
    {
        const ZEUIMsg last = this->mEvent.mKind;
        return this->Post(last == ZEUIMsg::Selected || last == ZEUIMsg::Reselected ? ZEUIMsg::Reselected
                                                                                   : ZEUIMsg::Selected);
    }

    ZEUIEvent* ProcessFocus(const ZEUIInput&) { return this->Post(ZEUIMsg::Focused); }
};
