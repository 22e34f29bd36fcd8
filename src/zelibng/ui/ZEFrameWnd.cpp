/*
 * Passes input, refresh and restore calls on to a window's widgets in slot order and joins the
 * records they return into one chain. Create sets the box first, since AddWidget turns a widget's
 * relative box into screen coordinates by it and SetPosition later shifts box and widgets
 * together. Widgets added after AttachToDisplay are attached on the spot. Disabling the window
 * stops all these passes, while mbInputActive stops the input alone.
 */
#include "zelibng/ui/ZEFrameWnd.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIChain.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEWidget.h"

ZEFrameWnd::ZEFrameWnd() : mpResourceManager(ZEResourceManager::mpResourceManager) {}

bool ZEFrameWnd::IsHeldEarlier(unsigned int index) const
{
    const ZEWidget* widget = mWidgets.Get(index);
    for (unsigned int i = 0; i < index; ++i) {
        if (mWidgets.Get(i) == widget)
            return true;
    }
    return false;
}

bool ZEFrameWnd::Create(const std::wstring& name, const ZEGeoBoundingBox2D& box, std::uint32_t identifier)
{
    mEvent = ZEUIEvent{};
    mEvent.mKind = ZEUIMsg::WindowHit;
    mEvent.mpWindow = this;
    mboxWindow = box;
    mulIdentifier = identifier;
    mwsName = name;
    mbInputActive = true;
    // Exclusions are dropped, but widgets added earlier stay, and so does the enabled flag.
    mlistExcluded.Destroy();
    return true;
}

void ZEFrameWnd::AttachToDisplay(std::uint32_t surface)
{
    mpDrawManager = ZEDrawManager::mpDrawManager;
    mulTargetSurface = surface;
    for (ZEWidget* widget : mWidgets)
        widget->AttachToDisplay(surface);
}

ZEUIEvent* ZEFrameWnd::ProcessInput(const ZEUIInput& input)
{
    if (!mbEnabled || !mbInputActive)
        return nullptr;
    ZEUIEvent* head = nullptr;
    ZEUIEvent* tail = nullptr;
    if (mboxWindow.IsInside(input.mpoint)) {
        // The record is a member used again in each pass; an old link left in it would lead into
        // the chain of an earlier pass.
        mEvent.mpNext = nullptr;
        head = tail = &mEvent;
    }
    // Widgets are asked even when the pointer lies outside the window's box, so they also get the
    // passes after it has left.
    for (unsigned int i = 0; i < mWidgets.Size(); ++i) {
        ZEWidget* widget = mWidgets.Get(i);
        if (IsExcluded(widget) || IsHeldEarlier(i))
            continue;
        ZEAppendChain(head, tail, widget->ProcessInput(input));
    }
    return head;
}

ZEUIRefresh* ZEFrameWnd::ProbeRefresh(std::uint32_t frame)
{
    if (!mbEnabled || mWidgets.Size() == 0)
        return nullptr;
    ZEUIRefresh* head = nullptr;
    ZEUIRefresh* tail = nullptr;
    for (unsigned int i = 0; i < mWidgets.Size(); ++i) {
        ZEWidget* widget = mWidgets.Get(i);
        if (IsExcluded(widget) || IsHeldEarlier(i))
            continue;
        ZEAppendChain(head, tail, widget->ProbeRefresh(frame));
    }
    return head;
}

void ZEFrameWnd::Refresh()
{
    if (!mbEnabled)
        return;
    for (ZEWidget* widget : mWidgets) {
        if (!IsExcluded(widget))
            widget->Refresh();
    }
}

void ZEFrameWnd::Restore()
{
    if (!mbEnabled)
        return;
    for (ZEWidget* widget : mWidgets) {
        if (!IsExcluded(widget))
            widget->Restore();
    }
}

void ZEFrameWnd::Restore(const ZEGeoBoundingBox2D& box)
{
    if (!mbEnabled)
        return;
    for (ZEWidget* widget : mWidgets) {
        if (IsExcluded(widget))
            continue;
        if (box.IsInside(widget->mboxWidget) || box.IsIntersecting(widget->mboxWidget)) {
            // Unlike the full Restore, which leaves Refresh to a separate call, this one does both
            // for each touched widget.
            widget->Restore();
            widget->Refresh();
        }
    }
}

const ZEGeoBoundingBox2D& ZEFrameWnd::GetOrigin() const
{
    return mboxWindow;
}

// The reference is to the window's own box: writing through it leaves the widgets where they are,
// while SetPosition moves both.
ZEGeoBoundingBox2D& ZEFrameWnd::GetPosition()
{
    return mboxWindow;
}

void ZEFrameWnd::SetPosition(const ZEGeoBoundingBox2D& box)
{
    // Must be taken before mboxWindow is overwritten. Moving the corner from (100, 50) to (130,
    // 40) gives (30, -10), so a widget at (110, 60) lands at (140, 50).
    const ZEGeoVector2D offset(box.GetMin() - mboxWindow.GetMin());
    for (ZEWidget* widget : mWidgets)
        widget->SetPosition(widget->mboxWidget + offset);
    mboxWindow = box;
}

void ZEFrameWnd::SetPosition(const ZEGeoPoint2D& point)
{
    const ZEGeoVector2D offset(point - mboxWindow.GetMin());
    SetPosition(mboxWindow + offset);
}

bool ZEFrameWnd::AddWidget(ZEWidget* widget)
{
    mWidgets.InsertLast(widget);
    if (IsAttached())
        widget->AttachToDisplay(mulTargetSurface);
    // The widget's box must still be relative here: a corner at (10, 20) in a window at (100, 50)
    // becomes (110, 70).
    widget->SetPosition(ZEGeoPoint2D(mboxWindow.GetMin() + ZEGeoVector2D(widget->mboxWidget.GetMin())));
    return true;
}

bool ZEFrameWnd::DeleteWidget(ZEWidget* widget)
{
    if (widget == nullptr) {
        mWidgets.Destroy();
        return true;
    }
    const int index = mWidgets.Find(widget, true);
    if (index < 0)
        return false;
    // Removing B from A, B, C, D leaves A, D, C, which also changes the order in which widgets are
    // asked and drawn.
    const unsigned int last = mWidgets.Size() - 1;
    mWidgets.Set(mWidgets.Get(last), static_cast<unsigned int>(index));
    mWidgets.Delete(last);
    return true;
}

bool ZEFrameWnd::ExcludeWidget(ZEWidget* widget)
{
    // Refusing a second exclusion keeps the widget in the list once, so a single IncludeWidget
    // brings it back.
    if (mWidgets.Find(widget, true) < 0 || IsExcluded(widget))
        return false;
    mlistExcluded.InsertFirst(widget);
    return true;
}

bool ZEFrameWnd::IncludeWidget(ZEWidget* widget)
{
    const int index = mlistExcluded.Find(widget, true);
    if (index < 0)
        return false;
    mlistExcluded.Delete(static_cast<unsigned int>(index));
    return true;
}

bool ZEFrameWnd::IsExcluded(ZEWidget* widget)
{
    return mlistExcluded.Find(widget, true) >= 0;
}

bool ZEFrameWnd::IsEnabled() const
{
    return mbEnabled;
}

void ZEFrameWnd::SetEnable(bool enabled)
{
    mbEnabled = enabled;
}

bool ZEFrameWnd::HasTooltip() const
{
    return mbTooltip;
}
