/*
 * Joins the toolkit's input field to the menu's focus manager and sounds. The manager supplies the
 * UI needed to start editing, and each input pass outside editing hands the keys back to it.
 * Without a manager the field still takes input, but SetFocusableActive does nothing.
 */
#include "game/widgets/OWWidgetMenuInputField.h"

#include "game/menus/OWFocusManager.h"
#include "game/menus/OWMenuScreen.h"

namespace {

// The text box, from the field's top-left corner, and where the caret's picture stands from the caret.
const ZEGeoBoundingBox2D kTextBox(10, 10, 403, 20);
// A caret at (30, 12) has its picture drawn at (29, 7).
const ZEGeoVector2D kCaretOffset(-1, -5);

}   // namespace

OWWidgetMenuInputField::OWWidgetMenuInputField() : OWWidgetNoisy(OWWidgetNoisyID::InputField)
{
    AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
    AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
}

OWWidgetMenuInputField::~OWWidgetMenuInputField()
{
    ClearNoises();
}

bool OWWidgetMenuInputField::Create(const ZEGeoPoint2D& corner, OWMenuScreen* screen)
{
    ZEFont* font = screen != nullptr ? screen->GetFont(kFontName) : nullptr;
    Create(std::wstring(), ZEGeoBoundingBox2D(corner), 0, kFieldResource);
    ZEUIInputFieldText& text = GetInputFieldText();
    text.SetFont(font);
    text.SetDisabledFont(font);
    mRenderer.AttachToInputFieldText(&text);
    SetTextFieldBox(kTextBox);
    mRenderer.SetCaretOffset(kCaretOffset);
    return true;
}

ZEUIEvent* OWWidgetMenuInputField::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* event = Field::ProcessInput(input);
    ProcessEvents2MakeNoise(event, mState, false);
    // Tested after the field has handled the input, so the pass that ends editing already gives
    // the keys back, however it ended.
    if (mpFocusManager != nullptr && mState != kEditing) {
        mpFocusManager->SetShortcutsEnable(true);
        mpFocusManager->SetNavigationEnable(true);
    }
    return event;
}

ZEUIEvent* OWWidgetMenuInputField::SetFocusableActive(bool hasKeyboard)
{
    if (!hasKeyboard || mpFocusManager == nullptr)
        return nullptr;
    if (ZEUI* ui = mpFocusManager->GetUI(); ui != nullptr)
        SetEditMode(ui);
    return nullptr;
}
