// Keyboard use of a menu window: the arrow keys move a highlight between its buttons (the groupables)
// and the keyboard between its input widgets (the focusables), Return presses the highlighted button and
// shortcut keys select a button at once. The manager only points to the widgets it walks.
#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class OWWidgetFocusable;
class OWWidgetGroupable;
class ZEUI;
class ZEWidget;
struct ZEUIEvent;
struct ZEUIInput;

class OWFocusManager
{
public:
    enum class GroupOrientation : uint32_t
    {
        Vertical = 0,
        Horizontal = 1,
    };

    // What the keyboard asks of the navigation.
    enum class NavigationKey : uint32_t
    {
        None = 0,
        Left = 1,
        Up = 2,
        Right = 3,
        Down = 4,
        ReturnPressed = 5,
        ReturnReleased = 6,
    };

    struct Groupable
    {
        OWWidgetGroupable* mpGroupable = nullptr;
        bool mbNavigable = true;   // the arrow keys may stop on it
    };

    explicit OWFocusManager(GroupOrientation orientation);
    ~OWFocusManager();
    OWFocusManager(const OWFocusManager&) = delete;
    OWFocusManager& operator=(const OWFocusManager&) = delete;

    // Registration, from the menus' Create.
    void AddGroupable(OWWidgetGroupable* groupable, bool navigable);
    void AddFocusable(OWWidgetFocusable* focusable);
    void AddShortcut(OWWidgetGroupable* groupable, uint16_t key);
    void AddWidgetToIgnore(const ZEWidget* widget);

    // Switches for a focusable that holds the keyboard.
    void SetNavigationEnable(bool enable);
    void SetShortcutsEnable(bool enable);
    ZEUI* GetUI() const;

    // The input pass of a focus window.
    ZEUIEvent* ProcessInput(ZEUIEvent* events, const ZEUIInput& input, ZEUI* ui);

    // Moves, each answering the events it produced.
    ZEUIEvent* MoveGroupFocusDown();
    ZEUIEvent* MoveGroupFocusUp();
    ZEUIEvent* MoveFocusableFocusNext();
    ZEUIEvent* MoveFocusableFocusPrevious();
    ZEUIEvent* FocusGroupable(OWWidgetGroupable* groupable);
    ZEUIEvent* ResetFocusedGroupableWidget();
    ZEUIEvent* ResetFocusedFocusableWidget();
    ZEUIEvent* ResetFocusedWidgets();
    void SynchronizeGroupableWithMouse(const ZEGeoPoint2D& mouse);
    void HideGroupableFocus(bool hide);

    // Queries.
    bool HasFocusedGroupable() const { return mFocusedGroupable.has_value(); }
    bool HasFocusedFocusable() const { return mFocusedFocusable.has_value(); }
    bool IsWidgetToIgnore(const ZEWidget* widget) const;
    bool HasFocusableWidget(const OWWidgetFocusable* focusable) const;
    bool HasGroupableWidget(const OWWidgetGroupable* groupable) const;
    bool HasNonSleepingGroupableWidget() const;

    // The steps of an input pass.
    ZEUIEvent* ProcessInputForNavigation(const ZEUIInput& input);
    ZEUIEvent* ProcessInputForShortcuts(const ZEUIInput& input);
    NavigationKey GetKey(const ZEUIInput& input) const;
    std::optional<size_t> FindWidget(const ZEWidget* widget) const;

    // Event chains: a widget has one record, so a chain never holds one twice. Linking a chain that is
    // already part of the first appends nothing.
    ZEUIEvent* LinkEvents(ZEUIEvent* first, ZEUIEvent* second) const;
    static ZEUIEvent* RemoveEvents(ZEUIEvent* chain, const ZEWidget* widget);

private:
    // The arrow keys stop on enabled, navigable groupables only.
    static bool Qualifies(const Groupable& groupable);
    ZEUIEvent* Unhighlight(OWWidgetGroupable* groupable) const;
    ZEUIEvent* Highlight(size_t index);
    // From start, one way round with wrapping, to the first groupable that qualifies.
    ZEUIEvent* MoveGroupFocus(size_t start, bool forward, ZEUIEvent* events);

    NavigationKey mPreviousGroupKey;
    NavigationKey mNextGroupKey;
    NavigationKey mPreviousFocusableKey;
    NavigationKey mNextFocusableKey;
    std::vector<Groupable> mvectorGroupables;
    std::vector<OWWidgetFocusable*> mvectorFocusables;
    std::vector<const ZEWidget*> mvectorWidgetsToIgnore;
    std::optional<size_t> mFocusedGroupable;
    std::optional<size_t> mFocusedFocusable;
    bool mbNavigationEnabled = true;
    bool mbShortcutsEnabled = true;
    std::map<uint16_t, OWWidgetGroupable*> mmapShortcuts;
    std::vector<uint16_t> mvectorHeldShortcutKeys;
    ZEGeoPoint2D mptLastMouse{-1.0f, -1.0f};
    ZEUI* mpUI = nullptr;   // only while ProcessInput runs
};
