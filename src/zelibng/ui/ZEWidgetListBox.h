// A list of text rows with a scroll bar at its right edge. The player hovers, selects and double-clicks
// rows with the mouse and scrolls one item at a time with the wheel, by clicking the bar beside the knob
// or by dragging the knob. Each item carries a value of type T and a second value whose bits choose how
// its row is drawn. It handles no keys.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEWidgetRendered.h"

#include <string>

// Input and drawing meet in three indexes: the selected, the focused and the first shown item.
// ProcessInput hands the input to one method chosen by mState; between them these methods move the
// indexes, take or give back the mouse capture and return an event or null. ProbeRefresh compares
// the indexes with a record kept for the frame's parity and answers only when something changed,
// after which Refresh draws the rows from the first shown one. Texts, values and second values sit
// in three parallel lists, so one index must address the same item in all of them.
template <class R, class T> class ZEWidgetListBox : public ZEWidgetRendered<R>
{
public:
    // Stands for "no item" in the 16-bit indexes, so the items that can be selected or focused are
    // 0 to 65534.
    static constexpr uint16_t kNone = 0xFFFF;

    enum State : ZEUIState
    {
        kDefault = 0,
        kItemsFocused = 1,
        kItemsPushed = 2,
        // Stands for a press begun on the rows whose pointer has since left them, with the capture
        // still held. Whether an item is selected is told by muwSelected alone.
        kItemsSelected = 3,
        kScrollFocused = 4,
        kScrollPushed = 5,
    };

    ZEWidgetListBox() { this->mState = kDefault; }

    bool Create(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t identifier,
                int32_t resource) override
    {
        ZEWidget::Create(text, box, identifier);
        this->mRenderer.Setup(ZEResourceManager::mpResourceManager, box, resource);
        this->mRenderer.SetIdentifier(identifier);
        this->mRenderer.SetText(text);
        if (ZEWidthOf(this->mboxWidget) == 0)
            this->mboxWidget = this->mRenderer.GetPosition();
        return true;
    }

    bool SetFont(ZEFont* normal, ZEFont* focused, ZEFont* selected, bool alternate)
    {
        return this->mRenderer.SetFont(normal, focused, selected, alternate);
    }

    // Does not ask for a redraw.
    int32_t AddItem(const std::wstring& text, const T& value, uint32_t secondValue)
    {
        mValues.InsertLast(value);
        mTexts.InsertLast(text);
        mSecondValues.InsertLast(secondValue);
        return static_cast<int32_t>(Count()) - 1;
    }

    void DeleteAllItems()
    {
        mValues.Destroy();
        mTexts.Destroy();
        mSecondValues.Destroy();
        muwSelected = kNone;
        muwFocused = kNone;
        muwFirstShown = 0;
        // If nothing was selected, focused or scrolled, the indexes above keep their values and
        // the probe's comparison would see no change, so the flags force a redraw for both
        // parities.
        mbRedraw[0] = mbRedraw[1] = true;
    }

    bool SetItemText(uint32_t index, const std::wstring& text)
    {
        if (index >= Count())
            return false;
        mTexts.Set(text, index);
        // The probe compares indexes, not texts, so only the flags can announce this change.
        mbRedraw[0] = mbRedraw[1] = true;
        return true;
    }

    const std::wstring& GetItemText(uint32_t index) const
    {
        return index < Count() ? mTexts.Get(index) : mNoText;
    }

    // Callers ask only for items that exist; any other index answers a value of its own, so that a
    // slip reads nothing that is not there.
    T& GetItem(uint32_t index) { return index < Count() ? mValues.Get(index) : mNoValue; }
    T& GetSelectedItem() { return GetItem(muwSelected); }
    uint16_t GetIndexOfSelectedItem() const { return muwSelected; }
    uint16_t GetIndexOfFocusedItem() const { return muwFocused; }
    uint16_t GetFirstShownIndex() const { return muwFirstShown; }
    uint32_t GetItemCount() const { return Count(); }

    // Items above the first shown one never match; items below the last visible row match points below
    // the list box.
    uint16_t GetItemAt(const ZEGeoPoint2D& point) const
    {
        const uint32_t count = Count();
        for (uint32_t i = 0; i < count; ++i) {
            // Rows count from the first shown item: with muwFirstShown 3, item 5 is tested as row
            // 2, while item 1 wraps round to row 65534.
            const uint16_t row = static_cast<uint16_t>(i - muwFirstShown);
            if (this->mRenderer.CalculateTextBox(row, mSecondValues.Get(i)).IsInside(point))
                return static_cast<uint16_t>(i);
        }
        return kNone;
    }

    // Rolling the wheel down scrolls towards the first item.
    ZEUIEvent* ProcessMouseWheel(const ZEUIInput& input)
    {
        if (input.mswWheel > 0 && ScrollUp())
            return this->Post(ZEUIMsg::ScrolledUp);
        if (input.mswWheel < 0 && ScrollDown())
            return this->Post(ZEUIMsg::ScrolledDown);
        return nullptr;
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        switch (this->mState) {
        case kDefault: return ProcessInputDefault(input);
        case kItemsFocused: return ProcessInputItemsFocused(input);
        case kItemsPushed: return ProcessInputItemsPushed(input);
        case kItemsSelected: return ProcessInputItemsSelected(input);
        case kScrollFocused: return ProcessInputScrollFocused(input);
        case kScrollPushed: return ProcessInputScrollPushed(input);
        default: return nullptr;
        }
    }

    bool Refresh() override
    {
        const uint32_t count = Count();
        // AddItem does not tell the renderer about the new count, so the knob is brought up to
        // date before drawing.
        UpdateKnob();
        this->mRenderer.Render(ZEResourceWidgetID::Disabled);
        this->mRenderer.StartListRefresh();
        bool fits = true;
        for (uint32_t i = muwFirstShown; i < count && fits; ++i) {
            uint32_t flags = mSecondValues.Get(i);
            // Selection wins over hover: a row that is both gets only kSelectedRow added to its
            // flags.
            if (i == muwSelected)
                flags |= R::kSelectedRow;
            else if (i == muwFocused)
                flags |= R::kFocusedRow;
            fits = this->mRenderer.RefreshItem(mTexts.Get(i), flags);
        }
        this->mRenderer.EndListRefresh();
        return true;
    }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        // Each parity keeps its own record, so one change is answered twice: scrolling before
        // frame 10 gives an answer at frame 10 and again at frame 11, then null until something
        // else changes.
        Probed& probed = mProbed[frame & 1];
        bool& redraw = mbRedraw[frame & 1];
        if (probed.muwSelected == muwSelected && probed.muwFocused == muwFocused &&
            probed.muwFirstShown == muwFirstShown && !redraw)
            return nullptr;
        redraw = false;
        this->mRefresh.mbox = this->mRenderer.GetPosition();
        this->mRefresh.mCode = ZEUIRefreshCode::RestoreAndDraw;
        this->mRefresh.mpWidget = this;
        this->mRefresh.mpNext = nullptr;
        this->mRenderer.SetFrameNumber(frame);
        // Recorded here and not in Refresh, so a caller that drops this answer is not asked again
        // for the same change.
        probed = Probed{muwSelected, muwFocused, muwFirstShown};
        return &this->mRefresh;
    }

    // With the first shown item at 4, say, both records now hold 0xFFFF there, so the next probe
    // of either parity sees a difference and asks for a redraw.
    void Restore() override { mProbed[0].muwFirstShown = mProbed[1].muwFirstShown = kNone; }

    ZEResourceWidgetID TransformStateIntoID() override { return ZEResourceWidgetID::Idle; }

protected:
    ZEUIEvent* ProcessInputDefault(const ZEUIInput& input)
    {
        UpdateKnob();
        if (IsOverRows(input.mpoint)) {
            this->mState = kItemsFocused;
            return this->Post(ZEUIMsg::Focused);
        }
        if (IsOnScrollBar(input.mpoint)) {
            this->mState = kScrollFocused;
            return this->Post(ZEUIMsg::Focused);
        }
        return nullptr;
    }

    ZEUIEvent* ProcessInputItemsFocused(const ZEUIInput& input)
    {
        UpdateKnob();
        const ZEGeoPoint2D& point = input.mpoint;
        if (IsOnScrollBar(point)) {
            // While the button is held the state stays, because kScrollFocused would take a press
            // over the knob as the start of a drag.
            if (!(input.mButtons.Has(ZEUIMouseButton::LeftDown)))
                this->mState = kScrollFocused;
            return ClearFocus();
        }
        if (!IsInsideWidget(point)) {
            this->mState = kDefault;
            return ClearFocus();
        }
        if (input.mswWheel != 0)
            return ProcessMouseWheel(input);
        if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick))
            return this->Post(ZEUIMsg::Selected);
        if (input.mButtons.Has(ZEUIMouseButton::RightClick)) {
            if (muwSelected == kNone)
                return nullptr;
            muwSelected = kNone;
            return this->Post(ZEUIMsg::SelectionChanged, kNone);
        }
        const uint16_t item = GetItemAt(point);
        if (input.mButtons.Has(ZEUIMouseButton::LeftDown)) {
            input.mpUI->SetCapture(this);
            this->mState = kItemsPushed;
        }
        // The second test keeps the focus in place while the pointer rests at mLastPoint: if wheel
        // scrolling brings item 5 under a pointer that focused item 4, item 4 stays focused until
        // the pointer moves.
        if (item != muwFocused && point != mLastPoint) {
            muwFocused = item;
            mLastPoint = point;
            return this->Post(ZEUIMsg::FocusedItemChanged, item);
        }
        return nullptr;
    }

    // The focus follows the pointer without the rest test of ProcessInputItemsFocused, so a click
    // selects the item under the pointer at that moment, not the one pressed first. Off the rows
    // the press goes on in kItemsSelected with the capture kept.
    ZEUIEvent* ProcessInputItemsPushed(const ZEUIInput& input)
    {
        UpdateKnob();
        if (input.mswWheel != 0)
            return ProcessMouseWheel(input);
        const ZEGeoPoint2D& point = input.mpoint;
        const uint16_t item = GetItemAt(point);
        bool focusChanged = false;
        if (item != muwFocused) {
            muwFocused = item;
            focusChanged = true;
        }
        if (IsOverRows(point)) {
            if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
                // Where no item lies under the pointer muwFocused is kNone, so a click there
                // clears the selection and posts kNone.
                muwSelected = muwFocused;
                input.mpUI->ReleaseCapture();
                this->mState = kItemsFocused;
                return this->Post(ZEUIMsg::SelectionChanged, muwSelected);
            }
            if (input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick)) {
                input.mpUI->ReleaseCapture();
                this->mState = kItemsFocused;
                return this->Post(ZEUIMsg::Selected);
            }
        } else {
            this->mState = kItemsSelected;
        }
        return focusChanged ? this->Post(ZEUIMsg::FocusedItemChanged, muwFocused) : nullptr;
    }

    // A click off the rows ends the press without touching the selection; when the pointer comes
    // back over the rows, the press resumes in kItemsPushed.
    ZEUIEvent* ProcessInputItemsSelected(const ZEUIInput& input)
    {
        const ZEGeoPoint2D& point = input.mpoint;
        const bool click = input.mButtons.Has(ZEUIMouseButton::LeftClick);
        if (this->mboxWidget.IsInside(point)) {
            ZEUIEvent* event = ProcessMouseWheel(input);
            if (IsOverRows(point)) {
                this->mState = kItemsPushed;
            } else if (click) {
                this->mState = kScrollFocused;
                input.mpUI->ReleaseCapture();
            }
            return event;
        }
        if (click) {
            this->mState = kDefault;
            input.mpUI->ReleaseCapture();
        }
        return nullptr;
    }

    ZEUIEvent* ProcessInputScrollFocused(const ZEUIInput& input)
    {
        UpdateKnob();
        const ZEGeoPoint2D& point = input.mpoint;
        if (IsOverRows(point)) {
            // A press carried over from the bar stays in this state while it is over the rows, so
            // it does not turn into a press on a row.
            if (!(input.mButtons.Has(ZEUIMouseButton::LeftDown)))
                this->mState = kItemsFocused;
            return nullptr;
        }
        if (!IsInsideWidget(point)) {
            this->mState = kDefault;
            return nullptr;
        }
        if (input.mswWheel != 0)
            return ProcessMouseWheel(input);
        const ZEGeoBoundingBox2D knob = this->mRenderer.GetKnobPosition();
        if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
            if (point.y < knob.GetMin().y && muwFirstShown > 0) {
                ScrollUp();
                mLastPoint = point;
                return this->Post(ZEUIMsg::ScrolledUp);
            }
            if (point.y > knob.GetMax().y && ScrollDown()) {
                mLastPoint = point;
                return this->Post(ZEUIMsg::ScrolledDown);
            }
            return nullptr;
        }
        if ((input.mButtons.Has(ZEUIMouseButton::LeftDown)) && knob.IsBoxed(point)) {
            // This point is the origin from which ProcessInputScrollPushed measures the drag.
            mLastPoint = point;
            input.mpUI->SetCapture(this);
            this->mState = kScrollPushed;
        }
        return nullptr;
    }

    ZEUIEvent* ProcessInputScrollPushed(const ZEUIInput& input)
    {
        const ZEGeoPoint2D& point = input.mpoint;
        if (!(input.mButtons.Has(ZEUIMouseButton::LeftDown))) {
            input.mpUI->ReleaseCapture();
            if (IsOverRows(point))
                this->mState = kItemsFocused;
            else if (IsOnScrollBar(point))
                this->mState = kScrollFocused;
            else
                this->mState = kDefault;
            return nullptr;
        }
        // The knob of an empty list fills the bar and has nothing to move.
        const uint16_t step = this->mRenderer.GetKnobHeightForOneItem();
        if (this->mRenderer.GetItemCount() == 0)
            return nullptr;
        // The drag must exceed the step for one item, and one input moves the list by at most one
        // item. With a step of 6 and the origin at y 100, a straight move to y 110 scrolls by one
        // and makes 110 the new origin; going on to y 115 is only 5 away and does nothing.
        if (ZEGeoVector2D(point - mLastPoint).Norm(1) <= step)
            return nullptr;
        if (point.y < mLastPoint.y) {
            if (!ScrollUp())
                return nullptr;
            mLastPoint = point;
            return this->Post(ZEUIMsg::ScrolledUp, muwFirstShown);
        }
        if (!ScrollDown())
            return nullptr;
        mLastPoint = point;
        return this->Post(ZEUIMsg::ScrolledDown, muwFirstShown);
    }

protected:
    struct Probed
    {
        uint16_t muwSelected;
        uint16_t muwFocused;
        uint16_t muwFirstShown;
    };

    uint32_t Count() const { return mTexts.Size(); }
    void UpdateKnob() { this->mRenderer.SetKnobParameters(muwFirstShown, static_cast<uint16_t>(Count())); }

    bool IsInsideWidget(const ZEGeoPoint2D& point) const { return this->mboxWidget.IsBoxed(point); }
    bool IsOnScrollBar(const ZEGeoPoint2D& point) const
    {
        return this->mRenderer.GetScrollbarPosition().IsInside(point);
    }
    // The empty space below the last item counts as rows too, so a point can pass this test while
    // GetItemAt answers kNone.
    bool IsOverRows(const ZEGeoPoint2D& point) const
    {
        return IsInsideWidget(point) && !IsOnScrollBar(point);
    }

    bool ScrollUp()
    {
        if (muwFirstShown == 0)
            return false;
        --muwFirstShown;
        UpdateKnob();
        return true;
    }

    // The last page shows exactly the last items.
    bool ScrollDown()
    {
        // With 10 items and room for 4, a first shown index of 5 gives 10 < 10, so it moves to 6;
        // there 10 < 11 stops it, with items 6 to 9 on view. A list shorter than its room does not
        // scroll down at all.
        if (Count() <
            static_cast<uint32_t>(this->mRenderer.CalculateNumberOfDisplayableItem()) + muwFirstShown + 1)
            return false;
        ++muwFirstShown;
        UpdateKnob();
        return true;
    }

    ZEUIEvent* ClearFocus()
    {
        if (muwFocused == kNone)
            return nullptr;
        muwFocused = kNone;
        return this->Post(ZEUIMsg::FocusedItemChanged, kNone);
    }

    ZEList<T> mValues;
    ZEList<std::wstring> mTexts;
    ZEList<uint32_t> mSecondValues;
    uint16_t muwSelected = kNone;
    uint16_t muwFocused = kNone;
    uint16_t muwFirstShown = 0;
    // Starting at kNone, both records differ from the first shown index 0, so a new list box is
    // drawn at its first probe of either parity without the help of mbRedraw.
    Probed mProbed[2] = {{kNone, kNone, kNone}, {kNone, kNone, kNone}};
    bool mbRedraw[2] = {false, false};
    ZEGeoPoint2D mLastPoint{-1, -1};
    // GetItem hands this out by reference for every index beyond the list, so a value written
    // through one such answer is seen in the next.
    T mNoValue{};
    std::wstring mNoText;
};
