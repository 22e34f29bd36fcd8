/*
 * Lets the player pick one of three screen sizes and flip four display toggles, all held in
 * mConfig until the window is left. Display puts the menu on its own screen, and Create builds the
 * widgets and ends with SynchronizeWidgets, which copies mConfig into the buttons. From then on
 * the data flows the other way: RouteEvent matches an event's widget to OnScreen or OnOption,
 * which change mConfig and raise mbChanged. OnOK copies mConfig into the active profile, while
 * OnCancel just closes. Button positions double as indexes into the size table and the Option
 * values, so those orders have to stay in step.
 */
#include "game/menus/OWMenuGraphics.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ZEError.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kTitleBox(0, 0, 490, 480);
const ZEGeoBoundingBox2D kScreenSizeHeadingBox(0, 80, 490, 480);
const ZEGeoBoundingBox2D kOptionsHeadingBox(0, 230, 490, 480);
// Each corner lies 20 rows below the top of its heading's box (80 to 100, 230 to 250), so a
// heading and its column have to be moved together.
const ZEGeoPoint2D kFirstScreenSizeCorner(30, 100);
const ZEGeoPoint2D kFirstOptionCorner(30, 250);
constexpr unsigned kGap = 2;

// The index is shared with mScreenSizes and with the texts counted up from kFirstScreenSize.
// GetScreenSizeChoice looks sizes up by width alone, so no two entries may have the same width.
constexpr ZEGeoVector2D kScreenSizes[OWMenuGraphics::kScreenSizeCount] = {
    {640, 480}, {800, 600}, {1024, 768}};

// The toggles in the order they stand on the screen.
enum class Option
{
    // The values are indexes into mOptions and offsets from kFirstDisplayOption. A new toggle also
    // needs kOptionCount, its text and a case in both GetOption and SetOption.
    PlainViewFields = 0,
    AlphaBlending = 1,
    Titbits = 2,
    MapAnimations = 3,
};

}   // namespace

bool OWMenuGraphics::Display(ZEUI* previous)
{
    OWMenuScreen screen(0, OWFrontMenuPicture::kSettingsBackdrop, 0, previous);
    OWMenuGraphics menu(&screen);
    menu.Create();
    menu.Show(true, true);
    return menu.HasOptionsChanged();
}

OWMenuGraphics::OWMenuGraphics(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false)
{
    // mConfig is a copy, so edits leave the profile alone until OnOK. Without an active profile it
    // keeps its default values and OnOK has nowhere to store them.
    if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
        mConfig = profile->GetGraphicConfig();
}

OWMenuGraphics::~OWMenuGraphics()
{
    DeleteWidget(nullptr);
}

bool OWMenuGraphics::Create()
{
    OWMenuWindow::Create(L"", kWindowBox, 0);
    ZEFont* titleFont = GetFont(OWFrontMenuFont::kMissionTitle);
    ZEFont* textFont = GetFont(OWFrontMenuFont::kDefault);
    ZEFont* choiceFont = GetFont(OWFrontMenuFont::kEditField);

    OWCreateMenuLabel(mTitle, Toolbox::GetMenuText(OWFrontMenuText::kGraphicsTitle), kTitleBox, titleFont);
    OWCreateMenuLabel(mScreenSizeHeading, Toolbox::GetMenuText(OWFrontMenuText::kScreenSizeHeading),
                      kScreenSizeHeadingBox, textFont);
    OWCreateMenuLabel(mOptionsHeading, Toolbox::GetMenuText(OWFrontMenuText::kDisplayHeading),
                      kOptionsHeadingBox, textFont);
    AddWidget(&mTitle);
    AddWidget(&mScreenSizeHeading);
    AddWidget(&mOptionsHeading);

    CreateAnswerRow({{mOKButton, OWFrontMenuText::kOK}, {mCancelButton, OWFrontMenuText::kCancel}}, kGap);

    ZEList<ZEWidget*> column;
    for (int i = 0; i < kScreenSizeCount; ++i) {
        OWWidgetMenuRadioButton& choice = mScreenSizes[static_cast<size_t>(i)];
        // All three buttons start on the same corner; the AlignOnFirstWidget call after the loop
        // is what spreads them into a column.
        choice.Create(mpMenuScreen,
                      Toolbox::GetMenuText(OWFrontMenuText::kFirstScreenSize + static_cast<unsigned>(i)),
                      kFirstScreenSizeCorner, OWFrontMenuPicture::kChoice);
        // Links the choices in a closed ring: for i = 0, 1, 2 the next index is 1, 2, 0.
        choice.SetNextWidget(&mScreenSizes[static_cast<size_t>((i + 1) % kScreenSizeCount)]);
        choice.GetRenderer().mpEnabledFont = choiceFont;
        AddWidget(&choice);
        column.InsertLast(&choice);
    }
    AlignOnFirstWidget(column, kGap);

    // Starts an empty list so that the second alignment does not take in the screen size buttons
    // as well.
    column = ZEList<ZEWidget*>();
    for (int j = 0; j < kOptionCount; ++j) {
        OWWidgetMenuToggleButton& toggle = mOptions[static_cast<size_t>(j)];
        toggle.Create(mpMenuScreen,
                      Toolbox::GetMenuText(OWFrontMenuText::kFirstDisplayOption + static_cast<unsigned>(j)),
                      kFirstOptionCorner, OWFrontMenuPicture::kChoice);
        toggle.GetRenderer().mpEnabledFont = choiceFont;
        AddWidget(&toggle);
        column.InsertLast(&toggle);
    }
    AlignOnFirstWidget(column, kGap);

    // Has to come last, because it sets the selection of buttons created in the loops above.
    SynchronizeWidgets();
    return true;
}

int OWMenuGraphics::GetScreenSizeChoice(int width)
{
    for (int i = 0; i < kScreenSizeCount; ++i) {
        // Height plays no part in the match: 1024 gives index 2, while 1280 is not in the table
        // and falls through to kNoScreenSize.
        if (static_cast<int>(kScreenSizes[i].x) == width)
            return i;
    }
    return kNoScreenSize;
}

bool OWMenuGraphics::GetOption(int toggle) const
{
    switch (static_cast<Option>(toggle)) {
    case Option::PlainViewFields: return !mConfig.PatternsViewFields();
    case Option::AlphaBlending: return mConfig.UsesAlphaBlending();
    case Option::Titbits: return mConfig.ShowsTitbits();
    case Option::MapAnimations: return mConfig.ShowsMapAnimations();
    }
    // Reached only for an index outside 0 to 3, which the loop in SynchronizeWidgets does not
    // pass.
    return false;
}

void OWMenuGraphics::SetOption(int toggle, bool on)
{
    switch (static_cast<Option>(toggle)) {
    // Inverted just as in GetOption, so the two agree: switching the toggle on stores false for
    // the patterns, and GetOption reads that back as on.
    case Option::PlainViewFields: return mConfig.SetPatternsViewFields(!on);
    case Option::AlphaBlending: return mConfig.SetUsesAlphaBlending(on);
    case Option::Titbits: return mConfig.SetShowsTitbits(on);
    case Option::MapAnimations: return mConfig.SetShowsMapAnimations(on);
    }
}

void OWMenuGraphics::SynchronizeWidgets()
{
    const int choice = GetScreenSizeChoice(static_cast<int>(mConfig.GetScreenSize().x));
    // kNoScreenSize is -1 and must not reach the array index below. With an unlisted width no size
    // button is selected here, and mConfig keeps that width until the player picks a size.
    if (choice == kNoScreenSize)
        ZEError(false, __FILE__, __LINE__, "Warning, unknown screen resolution.");
    else
        mScreenSizes[static_cast<size_t>(choice)].SetSelected(true);
    for (int j = 0; j < kOptionCount; ++j)
        mOptions[static_cast<size_t>(j)].SetSelected(GetOption(j));
}

template <class Widgets> int OWMenuGraphics::IndexOf(const Widgets& widgets, const ZEWidget* widget)
{
    for (size_t i = 0; i < widgets.size(); ++i) {
        // Compares addresses, which works because the buttons are stored by value in the arrays
        // and do not move. The address of mOptions[2] gives 2; null or a widget from elsewhere
        // gives -1.
        if (widget == &widgets[i])
            return static_cast<int>(i);
    }
    return -1;
}

void OWMenuGraphics::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuGraphics::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr)
        return false;
    bool matched = false;
    int result = 0;
    // Runs the handler when both the kind and the source fit. The sources do not overlap, so one
    // event reaches at most one handler.
    const auto route = [&](ZEUIMsg kind, bool fromWidget,
                           int (OWMenuGraphics::*handler)(ZEUIMsg, ZEWidget*, void*)) {
        if (event->mKind == kind && fromWidget) {
            matched = true;
            result = (this->*handler)(event->mKind, event->mpWidget, nullptr);
        }
    };
    const bool fromChoice = IndexOf(mScreenSizes, event->mpWidget) >= 0;
    const bool fromToggle = IndexOf(mOptions, event->mpWidget) >= 0;
    route(ZEUIMsg::Selected, event->mpWidget == &mCancelButton, &OWMenuGraphics::OnCancel);
    route(ZEUIMsg::Selected, event->mpWidget == &mOKButton, &OWMenuGraphics::OnOK);
    route(ZEUIMsg::Selected, fromChoice, &OWMenuGraphics::OnScreen);
    // A toggle reports being switched on as selected and being switched off as reselected.
    route(ZEUIMsg::Selected, fromToggle, &OWMenuGraphics::OnOption);
    route(ZEUIMsg::Reselected, fromToggle, &OWMenuGraphics::OnOption);
    return matched && result != 0;
}

int OWMenuGraphics::OnScreen(ZEUIMsg, ZEWidget* widget, void*)
{
    const int choice = IndexOf(mScreenSizes, widget);
    if (choice >= 0) {
        // Records the click, not a difference: picking another size and then going back to the
        // first leaves the flag set.
        mbChanged = true;
        mConfig.SetScreenSize(kScreenSizes[choice]);
    }
    return 0;
}

int OWMenuGraphics::OnOption(ZEUIMsg, ZEWidget* widget, void*)
{
    const int toggle = IndexOf(mOptions, widget);
    if (toggle >= 0) {
        mbChanged = true;
        // The new state is read from the button instead of the event kind, which lets both routes
        // share this handler. It relies on the button having switched before it reports.
        SetOption(toggle, mOptions[static_cast<size_t>(toggle)].IsSelected());
    }
    return 0;
}

int OWMenuGraphics::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // Replaces the profile's whole graphic configuration, including anything this window does not
    // show. The profile is looked up again here, not remembered from the constructor.
    if (mbChanged && profile != nullptr)
        profile->GetGraphicConfig() = mConfig;
    return 0;
}

// The edits vanish with mConfig, but mbChanged stays as it is, so Display can still return true
// after a cancel.
int OWMenuGraphics::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 0;
}
