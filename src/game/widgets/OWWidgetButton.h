// A button of the game view that sends prepared game messages when it is hovered, held, clicked or
// right-clicked, before it reports the same event as a plain button. The owner writes the four message
// pointers after construction and keeps the messages alive as long as the button; null sends nothing.
#pragma once

#include "game/widgets/OWWidgetMessages.h"
#include "zelibng/ui/ZEWidgetButton.h"

class OWMessage;

template <class R> class OWWidgetButton : public ZEWidgetButton<R>
{
    using Button = ZEWidgetButton<R>;

public:
    ZEUIEvent* ProcessFocus(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpFocusMessage);
        return Button::ProcessFocus(input);
    }

    ZEUIEvent* ProcessSelect(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpSelectMessage);
        return Button::ProcessSelect(input);
    }

    ZEUIEvent* ProcessPushed(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpPushedMessage);
        return Button::ProcessPushed(input);
    }

    ZEUIEvent* ProcessUnSelect(const ZEUIInput& input) override
    {
        OWForwardWidgetMessage(mpUnselectMessage);
        return Button::ProcessUnSelect(input);
    }

    const OWMessage* mpFocusMessage = nullptr;
    const OWMessage* mpSelectMessage = nullptr;
    const OWMessage* mpPushedMessage = nullptr;
    const OWMessage* mpUnselectMessage = nullptr;
};
