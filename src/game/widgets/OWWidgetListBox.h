// The game's list box: the toolkit's list with the menu sounds of the lists (each change of the hovered
// row sounds) and keyboard control once the focus manager hands it the keyboard: Up and Down move the
// selection, with auto-repeat, and Return reports the selected item as chosen.
#pragma once

#include "game/widgets/OWWidgetFocusable.h"
#include "game/widgets/OWWidgetNoisy.h"
#include "zelibng/ui/ZEUIKeyboard.h"
#include "zelibng/ui/ZEWidgetListBox.h"

#include <SDL/SDL_keysym.h>

template <class R, class T>
class OWWidgetListBox : public ZEWidgetListBox<R, T>, public OWWidgetNoisy, public OWWidgetFocusable
{
    using List = ZEWidgetListBox<R, T>;

public:
    OWWidgetListBox() : OWWidgetNoisy(OWWidgetNoisyID::ListBox)
    {
        AddNoise(ZEUIMsg::FocusedItemChanged, OWWidgetNoisyEvent::Focus);
        AddNoise(ZEUIMsg::SelectionChanged, OWWidgetNoisyEvent::Focus);
        AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
    }

    ~OWWidgetListBox() override { ClearNoises(); }

    // Down in this pass, or at a step of its auto-repeat.
    bool IsKeyPressed(const ZEUIInput& input, uint16_t key) const
    {
        const ZEUIKeyboard& keyboard = *input.mpKeyboard;
        if (keyboard.GetStateOfKey(key) != ZEKeyState::Pressed)
            return false;
        const ZEKeyRepeat repeat = keyboard.GetRepeatStateOfKey(key);
        return repeat == ZEKeyRepeat::Pressed || repeat == ZEKeyRepeat::Fires;
    }

    void MoveSelectionUp()
    {
        if (this->muwSelected == List::kNone) {
            SelectHoveredOrFirstShown();
        } else if (this->muwSelected > 0) {
            --this->muwSelected;
            if (this->muwSelected < this->muwFirstShown)
                --this->muwFirstShown;
        }
        this->muwFocused = List::kNone;
    }

    void MoveSelectionDown()
    {
        if (this->muwSelected == List::kNone) {
            SelectHoveredOrFirstShown();
        } else if (this->muwSelected + 1u < this->GetItemCount()) {
            ++this->muwSelected;
            if (this->muwSelected >= this->muwFirstShown + this->mRenderer.CalculateNumberOfDisplayableItem())
                ++this->muwFirstShown;
        }
        this->muwFocused = List::kNone;
    }

    ZEWidget* GetWidget() override { return this; }

    ZEUIEvent* SetFocusableActive(bool hasKeyboard) override
    {
        ZEUIEvent* event = nullptr;
        if (hasKeyboard && this->muwSelected == List::kNone && this->GetItemCount() > 0) {
            SelectHoveredOrFirstShown();
            event = this->Post(ZEUIMsg::SelectionChanged, this->muwSelected);
        }
        mbKeyboardActive = hasKeyboard;
        ProcessEvents2MakeNoise(event, this->mState, false);
        return event;
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        if (this->GetItemCount() > 0 && mbKeyboardActive && mbKeyNavigation) {
            ZEUIEvent* key = nullptr;
            if (IsKeyPressed(input, SDLK_DOWN)) {
                MoveSelectionDown();
                key = mKeyEvent.Post(ZEUIMsg::SelectionChanged, this, this->muwSelected);
            } else if (IsKeyPressed(input, SDLK_UP)) {
                MoveSelectionUp();
                key = mKeyEvent.Post(ZEUIMsg::SelectionChanged, this, this->muwSelected);
            } else if (IsKeyPressed(input, SDLK_RETURN)) {
                key = mKeyEvent.Post(ZEUIMsg::Selected, this);
            }
            if (key != nullptr) {
                // The mouse still has its pass; what it reports hangs behind the key's event.
                key->mpNext = List::ProcessInput(input);
                ProcessEvents2MakeNoise(key, this->mState, true);
                return key;
            }
        }
        ZEUIEvent* events = List::ProcessInput(input);
        ProcessEvents2MakeNoise(events, this->mState, events != nullptr);
        return events;
    }

    bool IsKeyboardActive() const { return mbKeyboardActive; }
    void SetKeyNavigation(bool enable) { mbKeyNavigation = enable; }
    bool HasKeyNavigation() const { return mbKeyNavigation; }

private:
    void SelectHoveredOrFirstShown()
    {
        this->muwSelected = this->muwFocused != List::kNone ? this->muwFocused : this->muwFirstShown;
    }

    bool mbKeyboardActive = false;
    bool mbKeyNavigation = true;
    ZEUIEvent mKeyEvent;   // the keys' report, ahead of the mouse's in the same pass
};
