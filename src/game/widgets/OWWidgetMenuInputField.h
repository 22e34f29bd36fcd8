// The one-line text field of the menus (player and saved-game names): the field picture of the
// interface, the menu screen's "EditField" font, the menu sounds of the fields, and the focus manager's
// keyboard, whose navigation and shortcuts stay off while the player is typing.
#pragma once

#include "game/widgets/OWWidgetFocusable.h"
#include "game/widgets/OWWidgetNoisy.h"
#include "zelibng/ui/ZEUIRendererInputField.h"
#include "zelibng/ui/ZEWidgetInputField.h"

class OWMenuScreen;

class OWWidgetMenuInputField : public ZEWidgetInputField<ZEUIRendererInputField>,
                               public OWWidgetNoisy,
                               public OWWidgetFocusable
{
    using Field = ZEWidgetInputField<ZEUIRendererInputField>;

public:
    static constexpr int32_t kFieldResource = 191;
    static constexpr const char* kFontName = "EditField";

    OWWidgetMenuInputField();
    ~OWWidgetMenuInputField() override;

    using Field::Create;
    // The field takes its picture's size with its top-left corner at the point.
    bool Create(const ZEGeoPoint2D& corner, OWMenuScreen* screen);

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;

    ZEWidget* GetWidget() override { return this; }
    // Given the keyboard, the field starts editing; taking the keyboard away changes nothing.
    ZEUIEvent* SetFocusableActive(bool hasKeyboard) override;
};
