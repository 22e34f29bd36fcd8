// The toolkit's window: a box on the screen holding widgets. The UI root hands each input pass to its
// windows and asks them before each frame what must be redrawn; a window forwards both to its widgets,
// adds its own record telling that the pointer lies in its box, moves its widgets when it moves, and can
// exclude widgets from input and drawing without removing them. Every window of the game derives from it.
//
// A window does not own its widgets; the derived windows that create them delete them.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/ui/ZEUIEvent.h"
#include "zelibng/ui/ZEUIRefresh.h"

#include <cstdint>
#include <string>

class ZEDrawManager;
class ZEResourceManager;
class ZEWidget;
struct ZEUIInput;

class ZEFrameWnd
{
public:
    ZEFrameWnd();
    virtual ~ZEFrameWnd() = default;
    ZEFrameWnd(const ZEFrameWnd&) = delete;
    ZEFrameWnd& operator=(const ZEFrameWnd&) = delete;

    virtual bool Create(const std::wstring& name, const ZEGeoBoundingBox2D& box, std::uint32_t identifier);
    virtual void AttachToDisplay(std::uint32_t surface);
    virtual ZEUIEvent* ProcessInput(const ZEUIInput& input);
    virtual ZEUIRefresh* ProbeRefresh(std::uint32_t frame);
    virtual void Refresh();
    virtual void Restore();
    // Redraws the widgets that the box touches.
    virtual void Restore(const ZEGeoBoundingBox2D& box);
    virtual const ZEGeoBoundingBox2D& GetOrigin() const;
    virtual ZEGeoBoundingBox2D& GetPosition();
    // Moves every widget, excluded ones too, by the move of the minimum corner; the size may change.
    virtual void SetPosition(const ZEGeoBoundingBox2D& box);
    virtual void SetPosition(const ZEGeoPoint2D& point);
    // Widgets given with a box relative to the window land in screen coordinates.
    virtual bool AddWidget(ZEWidget* widget);
    // Null removes every widget. The last widget takes the removed one's slot.
    virtual bool DeleteWidget(ZEWidget* widget);
    virtual bool ExcludeWidget(ZEWidget* widget);
    virtual bool IncludeWidget(ZEWidget* widget);
    virtual bool IsExcluded(ZEWidget* widget);
    virtual bool IsEnabled() const;
    virtual void SetEnable(bool enabled);
    virtual bool HasTooltip() const;

    const ZEArray<ZEWidget*>& GetWidgets() const { return mWidgets; }
    const std::wstring& GetName() const { return mwsName; }
    std::uint32_t GetIdentifier() const { return mulIdentifier; }
    bool IsAttached() const { return mpDrawManager != nullptr; }
    std::uint32_t GetTargetSurface() const { return mulTargetSurface; }

    bool mbInputActive = true;   // menu screens clear it to take a window out of the input
    bool mbTooltip = false;
    std::wstring mwsTooltip;

protected:
    // A widget held twice is asked once per pass. Asked again, it would run its state machine twice on
    // one input (a toggle turned over and back by one click) and refill its one record, which cuts the
    // chain behind its first answer: the reports of the widgets between its two entries would be lost.
    bool IsHeldEarlier(unsigned int index) const;

    ZEArray<ZEWidget*> mWidgets;
    std::wstring mwsName;
    std::uint32_t mulIdentifier = 0;
    ZEList<ZEWidget*> mlistExcluded;
    bool mbEnabled = true;   // a disabled window takes no input and draws nothing
    ZEGeoBoundingBox2D mboxWindow;
    ZEDrawManager* mpDrawManager = nullptr;
    std::uint32_t mulTargetSurface = 0;
    ZEResourceManager* mpResourceManager = nullptr;
    ZEUIEvent mEvent;
};
