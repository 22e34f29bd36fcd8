// A slider made of a row of notch buttons linked as radio buttons, so that at most one is selected: the
// slider's value is the index of that notch. The slider draws nothing itself; it lays the notches out
// side by side, hands them the pointer (held inside the row while the left button drags) and reports
// which notch lies under the pointer.
#pragma once

#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEWidget.h"

#include <algorithm>
#include <memory>
#include <string>

class ZEResourceManager;

template <class B> class ZEWidgetPseudoSlider : public ZEWidget
{
public:
    static constexpr uint32_t kNoPosition = 0xFFFFFFFF;

    enum State : ZEUIState
    {
        kDefault = 0,
        kFocused = 1,
        kDragged = 2,
    };

    ZEWidgetPseudoSlider() { mState = kDefault; }

    // The resource manager is not used: the notches find their pictures themselves.
    bool Create(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t identifier,
                int32_t resource, ZEResourceManager*, uint32_t count)
    {
        if (!ZEWidget::Create(text, box, identifier))
            return false;
        mNotches = std::make_unique<B[]>(count);
        mpNotchRecords = std::make_unique<ZEUIRefresh*[]>(count);
        mulCount = count;
        const ZEGeoPoint2D corner = box.GetMin();
        float x = 0;
        for (uint32_t i = 0; i < count; ++i) {
            B& notch = mNotches[i];
            if (!notch.Create(text, ZEGeoBoundingBox2D(ZEGeoPoint2D(corner.x + x, corner.y)), identifier,
                              resource))
                return false;
            x += static_cast<float>(static_cast<int32_t>(ZEWidthOf(notch.GetBox())));
            notch.SetNextButton(&mNotches[(i + 1) % count]);
            mpNotchRecords[i] = nullptr;
        }
        mboxWidget.Set(corner, count > 0 ? mNotches[count - 1].GetBox().GetMax() : corner);
        return true;
    }

    uint32_t GetCount() const { return mulCount; }
    B& GetNotch(uint32_t index) { return mNotches[index]; }
    uint32_t GetTrackedIndex() const { return mulTracked; }

    // The index of the first selected notch, kNoPosition when none is.
    uint32_t GetPosition() const
    {
        for (uint32_t i = 0; i < mulCount; ++i) {
            if (mNotches[i].IsSelected())
                return i;
        }
        return kNoPosition;
    }

    // The index may come from stored settings: one beyond the notches is ignored.
    void SetPosition(uint16_t index)
    {
        if (index < mulCount)
            mNotches[index].SetSelected(true);
    }

    // Only the corner of the box counts: the slider keeps its size.
    void SetPosition(const ZEGeoBoundingBox2D& box) override
    {
        const ZEGeoVector2D shift = box.GetMin() - mboxWidget.GetMin();
        for (uint32_t i = 0; i < mulCount; ++i) {
            B& notch = mNotches[i];
            notch.SetPosition(ZEGeoPoint2D(notch.GetBox().GetMin() + shift));
        }
        mboxWidget += shift;
    }

    void SetPosition(const ZEGeoPoint2D& point) override
    {
        ZEGeoBoundingBox2D moved = mboxWidget;
        moved += point - mboxWidget.GetMin();
        SetPosition(moved);
    }

    void AttachToDisplay(uint32_t surface) override
    {
        for (uint32_t i = 0; i < mulCount; ++i)
            mNotches[i].AttachToDisplay(surface);
    }

    void DismissResource() override
    {
        for (uint32_t i = 0; i < mulCount; ++i)
            mNotches[i].DismissResource();
    }

    void Restore() override
    {
        for (uint32_t i = 0; i < mulCount; ++i)
            mNotches[i].Restore();
    }

    // Redraws the notches whose last probe asked for something, or gave no answer.
    bool Refresh() override
    {
        for (uint32_t i = 0; i < mulCount; ++i) {
            if (mpNotchRecords[i] == nullptr || mpNotchRecords[i]->mCode != ZEUIRefreshCode::Nothing)
                mNotches[i].Refresh();
        }
        return true;
    }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        bool answered = false;
        ZEUIRefreshCode code = ZEUIRefreshCode::Draw;
        for (uint32_t i = 0; i < mulCount; ++i) {
            mpNotchRecords[i] = mNotches[i].ProbeRefresh(frame);
            if (mpNotchRecords[i] != nullptr) {
                answered = true;
                code = std::max(code, mpNotchRecords[i]->mCode);
            }
        }
        if (!answered)
            return nullptr;
        mOwnRefresh.mCode = code;
        mOwnRefresh.mbox = ZEGeoBoundingBox2D(ZEGeoPoint2D(0, 0));
        mOwnRefresh.mbox.Reset();
        mOwnRefresh.mpWidget = this;
        mOwnRefresh.mpNext = nullptr;
        return &mOwnRefresh;
    }

    // The notch under the pointer; a notch of no width (its picture missing) gives notch 0.
    void UpdateTracking(const ZEUIInput& input)
    {
        if (mulCount == 0)
            return;
        const int32_t width = static_cast<int32_t>(ZEWidthOf(mNotches[0].GetBox()));
        if (width <= 0) {
            mulTracked = 0;
            return;
        }
        mulTracked =
            static_cast<uint32_t>(static_cast<int32_t>(input.mpoint.x - mboxWidget.GetMin().x) / width);
    }

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override
    {
        switch (mState) {
        case kDefault: return ProcessDefault(input);
        case kFocused: return ProcessFocused(input);
        case kDragged: return ProcessDragged(input);
        default: return nullptr;
        }
    }

private:
    bool LeftDown(const ZEUIInput& input) const { return input.mButtons.Has(ZEUIMouseButton::LeftDown); }

    // The notches never see the right button.
    void Forward(const ZEUIInput& input)
    {
        ZEUIInput copy = input;
        copy.mButtons.Clear(ZEUIMouseButton::RightClick).Clear(ZEUIMouseButton::RightDown);
        for (uint32_t i = 0; i < mulCount; ++i)
            mNotches[i].ProcessInput(copy);
    }

    // Forwards the input and tells whether the notch under the pointer changed.
    bool ForwardAndTrack(const ZEUIInput& input)
    {
        Forward(input);
        const uint32_t before = mulTracked;
        UpdateTracking(input);
        return mulTracked != before;
    }

    ZEUIEvent* ProcessDefault(const ZEUIInput& input)
    {
        if (!mboxWidget.IsInside(input.mpoint) || LeftDown(input))
            return nullptr;
        mState = kFocused;
        ForwardAndTrack(input);
        return Post(ZEUIMsg::Focused);
    }

    ZEUIEvent* ProcessFocused(const ZEUIInput& input)
    {
        if (!mboxWidget.IsInside(input.mpoint)) {
            mState = kDefault;
        } else if (LeftDown(input)) {
            mState = kDragged;
            input.mpUI->SetCapture(this);
        }
        return ForwardAndTrack(input) ? Post(ZEUIMsg::NotchChanged) : nullptr;
    }

    ZEUIEvent* ProcessDragged(const ZEUIInput& input)
    {
        bool released = false;
        if (input.mButtons.Has(ZEUIMouseButton::LeftClick)) {
            mState = mboxWidget.IsInside(input.mpoint) ? kFocused : kDefault;
            input.mpUI->ReleaseCapture();
            released = true;
        }
        // The pointer is held inside the row, so that a release beyond either end picks the end notch.
        ZEUIInput held = input;
        const ZEGeoPoint2D min = mboxWidget.GetMin();
        const ZEGeoPoint2D max = mboxWidget.GetMax();
        if (mulCount > 0) {
            if (held.mpoint.x >= max.x)
                held.mpoint.x = max.x - ZEWidthOf(mNotches[mulCount - 1].GetBox()) / 2;
            else if (held.mpoint.x <= min.x)
                held.mpoint.x = min.x + ZEWidthOf(mNotches[0].GetBox()) / 2;
        }
        if (held.mpoint.y >= max.y || held.mpoint.y <= min.y)
            held.mpoint.y = (min.y + max.y) / 2;
        if (ForwardAndTrack(held))
            return Post(ZEUIMsg::NotchChanged);
        return released ? Post(ZEUIMsg::Selected) : nullptr;
    }

    std::unique_ptr<B[]> mNotches;
    uint32_t mulCount = 0;
    uint32_t mulTracked = 0;
    std::unique_ptr<ZEUIRefresh*[]> mpNotchRecords;
    ZEUIRefresh mOwnRefresh{};
};
