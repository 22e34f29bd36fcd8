// A field in which the player types one line of text. A click puts it in edit mode, where it takes all
// input of its UI root and turns keys into editing; Return keeps the changes, Escape gives back the text
// as it was when editing began. Fields may be linked into a ring of which one at a time is selected.
#pragma once

#include "zelibng/input/ZEInput.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInputFieldText.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEUIRendererInputField.h"
#include "zelibng/ui/ZEWidgetRendered.h"

#include "zelibng/base/ZEError.h"

#include <SDL/SDL_keysym.h>

// A lone field goes from kDefault through kFocused (hovered) and kClicked (button down) to
// kEditing. A linked field stops at kSelected instead, and only SetEditMode takes it on to
// kEditing. The UI root's capture is taken when the button goes down and kept through editing, so
// each way out of those states has to consider releasing it.
template <class R = ZEUIRendererInputField> class ZEWidgetInputField : public ZEWidgetRendered<R>
{
public:
    enum State : ZEUIState
    {
        kDefault = 0,
        kFocused = 1,
        kSelected = 2,
        kClicked = 4,
        kEditing = 13,
    };

    ZEWidgetInputField() { this->mState = kDefault; }

    ZEUIInputFieldText& GetInputFieldText() { return mFieldText; }
    const ZEUIInputFieldText& GetInputFieldText() const { return mFieldText; }

    // The widget keeps the text as its own; the model gets it with the caret at its start.
    void SetText(const std::wstring& text) override
    {
        // ProbeRefresh compares only the caret, its visibility and the character count, so
        // replacing "abc" by "xyz" could pass unnoticed; forgetting the drawn surfaces covers that
        // case.
        this->mRenderer.ForgetDrawnSurfaces();
        this->mwsText = text;
        mFieldText.SetText(text);
    }

    bool SetTextFieldBox(const ZEGeoBoundingBox2D& box) { return this->mRenderer.SetTextFieldBox(box); }

    // The link is a plain pointer that SpreadSelected follows, so a linked field must stay alive
    // as long as others point to it.
    void SetLinkedInputField(ZEWidgetInputField* field) { mpLinked = field; }
    ZEWidgetInputField* GetLinkedInputField() const { return mpLinked; }

    // Does nothing on a field without a link. In a ring A, B, C, selecting A starts the spread at
    // B, resets B and C, and stops on reaching A.
    void SetSelected()
    {
        if (mpLinked == nullptr)
            return;
        this->mState = kSelected;
        mpLinked->SpreadSelected(this);
    }

    void SetEditMode(ZEUI* ui)
    {
        // Saving again in the middle of an edit would replace the text that Escape gives back, so
        // a field already editing is left alone.
        if (this->mState == kEditing)
            return;
        ui->SetCapture(this);
        this->mState = kEditing;
        mFieldText.SaveChanges();
        mFieldText.ShowCaret(true);
    }

    void LeaveEditMode(bool keepChanges, ZEUI* ui)
    {
        // A linked field stays the selected one of its ring after editing; a lone field has no
        // such role and returns to rest.
        this->mState = mpLinked != nullptr ? kSelected : kDefault;
        // Goes back to what SaveChanges kept when editing began, so every entry into kEditing must
        // have called it.
        if (!keepChanges)
            mFieldText.UndoChanges();
        mFieldText.ShowCaret(false);
        this->mRenderer.ForgetDrawnSurfaces();
        ui->ReleaseCapture();
    }

    // Returns every selected or editing field of the ring after this one to its default state, up to the
    // field that started it. A field left editing this way keeps its text.
    void SpreadSelected(ZEWidgetInputField* starter)
    {
        for (ZEWidgetInputField* field = this; field != nullptr && field != starter;) {
            if (field->mState == kSelected || field->mState == kEditing) {
                field->mFieldText.ShowCaret(false);
                field->mState = kDefault;
            }
            field = field->mpLinked;
            // Ends the walk when the links come back to this field without passing the starter, as
            // they do for A to B to C to B.
            if (field == this)
                break;
        }
    }

    bool IsMouseOverWidget(const ZEGeoPoint2D& point)
    {
        // Transparent pixels of the picture do not count. With the box's minimum corner at (100,
        // 50), a pointer at (110, 55) is tested against the picture's point (10, 5).
        return this->mboxWidget.IsBoxed(point) &&
               this->mRenderer.IsRealPoint(point - this->mboxWidget.GetMin());
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (!this->mbEnabled)
            return nullptr;
        switch (this->mState) {
        case kDefault: return ProcessDefault(input);
        case kFocused: return ProcessFocused(input);
        case kClicked: return ProcessClicked(input);
        case kSelected: return ProcessSelected(input);
        case kEditing: return ProcessEditing(input);
        default: return nullptr;
        }
    }

    bool Refresh() override
    {
        const ZEResourceWidgetID id = TransformStateIntoID();
        // An idle field with mbVisible off has nothing to draw, which is answered as false.
        if (id == ZEResourceWidgetID::None)
            return false;
        this->mRenderer.SetEnabled(this->mbEnabled);
        return this->mRenderer.Render(id) != 0;
    }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        this->mRenderer.SetFrameNumber(frame);
        this->mRefresh.mbox = this->mRenderer.GetPosition();
        this->mRefresh.mpWidget = this;
        this->mRefresh.mpNext = nullptr;
        // There is one memory for even frames and one for odd, so a change asks for a drawing on
        // two successive frames. If the caret moves before frame 10, frames 10 and 11 both answer
        // Draw, and frame 12 falls through to GenerateCode.
        Remembered& remembered = mRemembered[frame & 1];
        const Remembered now{mFieldText.GetCaretPosition(), mFieldText.IsCaretShown(),
                             mFieldText.GetNumberOfChar()};
        if (now.mlCaret != remembered.mlCaret || now.mbCaretShown != remembered.mbCaretShown ||
            now.mulCount != remembered.mulCount) {
            remembered = now;
            this->mRefresh.mCode = ZEUIRefreshCode::Draw;
        } else {
            this->mRefresh.mCode = this->GenerateCode(TransformStateIntoID());
        }
        return &this->mRefresh;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (!this->mbEnabled)
            return ZEResourceWidgetID::Disabled;
        switch (this->mState) {
        case kDefault: return this->mbVisible ? ZEResourceWidgetID::Idle : ZEResourceWidgetID::None;
        case kFocused: return ZEResourceWidgetID::Focused;
        case kSelected:
        case kEditing: return ZEResourceWidgetID::Pushed;
        case kClicked: return ZEResourceWidgetID::SelectedFocused;
        default: return ZEResourceWidgetID::Disabled;
        }
    }

private:
    // What the probe last saw on frames of one parity.
    struct Remembered
    {
        int32_t mlCaret;
        bool mbCaretShown;
        uint32_t mulCount;
    };

    bool LeftDown(const ZEUIInput& input) const { return input.mButtons.Has(ZEUIMouseButton::LeftDown); }

    ZEUIEvent* ProcessDefault(const ZEUIInput& input)
    {
        // A pointer that arrives with the button already held does not focus the field, so a drag
        // from elsewhere cannot turn into a press here.
        if (IsMouseOverWidget(input.mpoint) && !LeftDown(input)) {
            this->mState = kFocused;
            return this->Post(ZEUIMsg::Focused);
        }
        return nullptr;
    }

    ZEUIEvent* ProcessFocused(const ZEUIInput& input)
    {
        const bool over = IsMouseOverWidget(input.mpoint);
        if (over && LeftDown(input)) {
            this->mState = kClicked;
            input.mpUI->SetCapture(this);
        } else if (!over && !LeftDown(input)) {
            // The capture may still be held from a press that was dragged off the field, because
            // ProcessClicked keeps it until the button's click is seen or this point is reached.
            this->mState = kDefault;
            input.mpUI->ReleaseCapture();
        }
        return nullptr;
    }

    ZEUIEvent* ProcessClicked(const ZEUIInput& input)
    {
        const bool click = input.mButtons.Has(ZEUIMouseButton::LeftClick);
        if (!IsMouseOverWidget(input.mpoint)) {
            // Dragging off cancels the press but keeps the capture while no click comes; dragging
            // back with the button down returns to kClicked.
            this->mState = kFocused;
            if (click)
                input.mpUI->ReleaseCapture();
            return nullptr;
        }
        if (!click)
            return nullptr;
        // The capture taken in ProcessFocused simply stays in force here, which is why this path
        // does not call SetCapture as SetEditMode does.
        if (mpLinked == nullptr) {
            mFieldText.SaveChanges();
            mFieldText.ShowCaret(true);
            this->mState = kEditing;
            return this->Post(ZEUIMsg::EditStarted);
        }
        // A linked field is only selected by a click, so it gives the capture back and lets the
        // other fields of the ring receive input. No event is posted.
        this->mState = kSelected;
        input.mpUI->ReleaseCapture();
        mpLinked->SpreadSelected(this);
        return nullptr;
    }

    // Reports a double click but does not change state; editing starts only when SetEditMode is
    // called.
    ZEUIEvent* ProcessSelected(const ZEUIInput& input)
    {
        if (IsMouseOverWidget(input.mpoint) && (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick)))
            return this->Post(ZEUIMsg::DoubleSelected);
        return nullptr;
    }

    ZEUIEvent* ProcessEditing(const ZEUIInput& input)
    {
        // A press outside ends editing and keeps the text; the keys of this pass are then not
        // looked at.
        if (!IsMouseOverWidget(input.mpoint) && LeftDown(input)) {
            ZEUIEvent* event = this->Post(ZEUIMsg::EditEnded);
            LeaveEditMode(true, input.mpUI);
            return event;
        }
        ZEUIKeyboard& keyboard = *input.mpKeyboard;
        ZEUIEvent* event = nullptr;
        // All keys are scanned in each pass, but there is one event record: two letters typed in
        // the same pass are both inserted and give a single EditChanged.
        for (uint16_t key = 0; key < kKeyCodeCount; ++key) {
            const ZEKeyState state = keyboard.GetStateOfKey(key);
            const ZEKeyRepeat repeat = keyboard.GetRepeatStateOfKey(key);
            // A held key acts when it goes down and each time its repeat fires, not on every pass.
            if (state == ZEKeyState::Pressed &&
                (repeat == ZEKeyRepeat::Pressed || repeat == ZEKeyRepeat::Fires)) {
                if (EditWithKey(key, keyboard))
                    event = this->Post(ZEUIMsg::EditChanged);
            } else if (state == ZEKeyState::Up && keyboard.HasKeyChanged(key)) {
                // Return and Escape act when they come up, not when they go down. Return on an
                // empty text does not end editing.
                if (key == SDLK_RETURN && mFieldText.GetNumberOfChar() > 0) {
                    LeaveEditMode(true, input.mpUI);
                    event = this->Post(ZEUIMsg::EditEnded);
                    mSecondEvent = ZEUIEvent{};
                    mSecondEvent.mKind = ZEUIMsg::Selected;
                    mSecondEvent.mpWidget = this;
                    // Return answers two events, EditEnded followed by Selected. The second needs
                    // a record of its own, kept in the widget so that it outlives this call.
                    this->mEvent.mpNext = &mSecondEvent;
                } else if (key == SDLK_ESCAPE) {
                    LeaveEditMode(false, input.mpUI);
                    event = this->Post(ZEUIMsg::EditEnded);
                }
            }
        }
        return event;
    }

    // One pressed or repeating key; whether it acted.
    bool EditWithKey(uint16_t key, const ZEUIKeyboard& keyboard)
    {
        switch (key) {
        case SDLK_BACKSPACE: mFieldText.RemoveCharacter(); return true;
        case SDLK_DELETE:
            // The index is one past the caret's character position: at position 2, index 3 is
            // removed.
            mFieldText.RemoveCharacter(static_cast<uint32_t>(mFieldText.GetCaretCharacterPosition() + 1));
            return true;
        case SDLK_RIGHT: mFieldText.MoveCaret(ZEUIInputFieldText::Movement::Right); return true;
        case SDLK_LEFT: mFieldText.MoveCaret(ZEUIInputFieldText::Movement::Left); return true;
        case SDLK_HOME: mFieldText.MoveCaret(ZEUIInputFieldText::Movement::Start); return true;
        case SDLK_END: mFieldText.MoveCaret(ZEUIInputFieldText::Movement::End); return true;
        // These keys are stopped before the conversion below so that none of them can insert a
        // character; ProcessEditing handles Return and Escape itself.
        case SDLK_TAB:
        case SDLK_RETURN:
        case SDLK_ESCAPE:
        case SDLK_UP:
        case SDLK_DOWN: return false;
        default: break;
        }
        uint16_t character[2] = {0, 0};
        if (!ZEInput::Scan2Unicode(key, character, keyboard.GetRawState(), 1)) {
            ZEError(false, __FILE__, __LINE__, "No conversion for the scan code %i\n", key);
            return false;
        }
        // A key can convert successfully and still give no character; the text is then untouched
        // and no change is reported.
        if (character[0] == 0)
            return false;
        mFieldText.InsertCharacter(static_cast<wchar_t>(character[0]));
        this->mRenderer.ForgetDrawnSurfaces();
        return true;
    }

    ZEUIInputFieldText mFieldText;
    ZEWidgetInputField* mpLinked = nullptr;
    ZEUIEvent mSecondEvent{};
    Remembered mRemembered[2] = {{0, false, 0}, {0, false, 0}};
};
