// The push button of the menus: a shadowed state picture with its text centred on it, the menu sounds
// of the buttons, and a keyboard highlight that the focus manager moves with the arrow keys. It reports
// its focus on every pass that the pointer rests on it and a selection when it is clicked.
#pragma once

#include "game/widgets/OWWidgetGroupable.h"
#include "game/widgets/OWWidgetNoisy.h"
#include "game/widgets/renderers/OWUIRendererMenuTextButton.h"
#include "zelibng/ui/ZEWidgetRendered.h"

#include <string>

class OWMenuScreen;

class OWWidgetMenuButton : public ZEWidgetRendered<OWUIRendererMenuTextButton>,
                           public OWWidgetNoisy,
                           public OWWidgetGroupable
{
public:
    enum State : ZEUIState
    {
        kIdle = 0,
        kFocused = 1,
        kPushedAway = 2,   // pushed, the pointer gone off it
        kPushed = 3,
    };

    // The keyboard's look of the button, compared with its state when drawing.
    enum class GroupState : ZEUIState
    {
        None = 0,
        Highlighted = 1,
        Pressed = 3,   // Return held on it
    };

    OWWidgetMenuButton();
    ~OWWidgetMenuButton() override;

    using ZEWidgetRendered<OWUIRendererMenuTextButton>::Create;
    // A text button the size of its picture, in the screen's button fonts.
    bool Create(OWMenuScreen* screen, const std::wstring& text, int32_t resource);
    // A picture button without text.
    bool Create(const ZEGeoBoundingBox2D& box, int32_t resource);

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    ZEResourceWidgetID TransformStateIntoID() override;

    // The keyboard.
    ZEUIEvent* Activate() override;
    ZEWidget* GetWidget() override { return this; }
    void HideFocus(bool hide) override { mbHideFocus = hide; }
    bool IsMouseInside(const ZEGeoPoint2D& point) const override;
    bool IsSleeping() const override { return mState == kIdle; }
    ZEUIEvent* SetGroupFocused(bool focused) override;
    ZEUIEvent* SetGroupSelected(bool selected) override;

    GroupState GetGroupState() const { return mGroupState; }
    bool IsFocusHidden() const { return mbHideFocus; }

private:
    ZEUIEvent* ProcessPointer(const ZEUIInput& input);

    GroupState mGroupState = GroupState::None;
    bool mbHideFocus = false;   // the mouse's highlight drawn with the idle picture
};
