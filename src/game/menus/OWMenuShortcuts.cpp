/*
 * Runs the key binding window around three key sets: the working copy mConfig, the profile's
 * active set and the profile's user set. The list edits mConfig in place, and whenever a button
 * replaces mConfig, ReflectKeyConfig follows so that the list shows the new keys. Edits made by
 * hand reach the user set through KeepEditedKeys, before a preset overwrites them or OK stores
 * them. The active set changes on OK alone.
 */
#include "game/menus/OWMenuShortcuts.h"

#include "game/core/Toolbox.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kListBox(30, 10, 450, 460);
constexpr unsigned kButtonGap = 2;
constexpr std::uint16_t kPresetOne = 0;
constexpr std::uint16_t kPresetTwo = 1;

}   // namespace

void OWMenuShortcuts::Display(ZEUI* previous)
{
    // The screen is declared before the menu so that it is destroyed after it; the menu keeps a
    // pointer to the screen.
    OWMenuScreen screen(0, OWFrontMenuPicture::kFilesBackdrop, 0, previous);
    OWMenuShortcuts menu(&screen);
    menu.Create();
    menu.Show(true, true);
}

OWMenuShortcuts::OWMenuShortcuts(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false),
      mpProfile(OWPlayerProfileManager::mInstance.GetActiveProfile())
{
    // Without an active profile mConfig keeps its default state, and the handlers below skip their
    // reads and writes of the profile.
    if (mpProfile != nullptr)
        mConfig = mpProfile->GetKeyConfig();
}

OWMenuShortcuts::~OWMenuShortcuts()
{
    DeleteWidget(nullptr);
}

bool OWMenuShortcuts::Create()
{
    OWMenuWindow::Create(L"", kWindowBox, 0);
    ZEFont* normalFont = GetFont(OWFrontMenuFont::kListDefault);
    ZEFont* focusedFont = GetFont(OWFrontMenuFont::kListFocused);
    ZEFont* selectedFont = GetFont(OWFrontMenuFont::kListSelected);

    // The order here is both the order of the buttons from top to bottom and the order in which
    // they join the focus group.
    const struct
    {
        OWWidgetMenuButton& button;
        unsigned text;
    } buttons[] = {
        {mOKButton, OWFrontMenuText::kOK},
        {mPresetOneButton, OWFrontMenuText::kKeyPresetOne},
        {mPresetTwoButton, OWFrontMenuText::kKeyPresetTwo},
        {mUserDefinedButton, OWFrontMenuText::kOwnKeys},
        {mCancelButton, OWFrontMenuText::kCancel},
    };
    ZEList<ZEWidget*> column;
    for (const auto& b : buttons) {
        b.button.Create(mpMenuScreen, Toolbox::GetMenuText(b.text), OWFrontMenuPicture::kTextButton);
        AddWidget(&b.button);
        column.InsertLast(&b.button);
    }
    // Has to wait until the window and the buttons are created, since the column is placed from
    // the window's box and the buttons' sizes.
    AlignBottomRight(column, kButtonGap);

    mKeyList.Create(L"", kListBox, 0, OWFrontMenuPicture::kListScrollBar);
    mKeyList.SetFont(normalFont, focusedFont, selectedFont, false);
    // The list receives the address of mConfig, so mConfig must stay in place while the list is in
    // use. It is set before the first ReflectKeyConfig, which fills the list from it.
    mKeyList.SetKeyConfig(&mConfig);
    mKeyList.ReflectKeyConfig();
    AddWidget(&mKeyList);

    mFocusManager.AddFocusable(&mKeyList);
    for (const auto& b : buttons)
        mFocusManager.AddGroupable(&b.button, true);
    return true;
}

void OWMenuShortcuts::HandleEvent(ZEUIEvent* event)
{
    // The base class gets the event just when a handler returns nonzero. Other kinds of event and
    // unknown widgets give false and end here.
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuShortcuts::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    const struct
    {
        const ZEWidget* widget;
        int (OWMenuShortcuts::*handler)(ZEUIMsg, ZEWidget*, void*);
    } routes[] = {
        {&mCancelButton, &OWMenuShortcuts::OnCancel},
        {&mPresetOneButton, &OWMenuShortcuts::OnDefault1},
        {&mPresetTwoButton, &OWMenuShortcuts::OnDefault2},
        {&mOKButton, &OWMenuShortcuts::OnOK},
        {&mUserDefinedButton, &OWMenuShortcuts::OnUserDefined},
    };
    for (const auto& route : routes) {
        if (event->mpWidget == route.widget)
            return (this->*route.handler)(event->mKind, event->mpWidget, nullptr) != 0;
    }
    return false;
}

void OWMenuShortcuts::KeepEditedKeys()
{
    if (mKeyList.mbModified && mpProfile != nullptr)
        mpProfile->GetUserKeyConfig() = mConfig;
}

void OWMenuShortcuts::LoadPreset(std::uint16_t preset)
{
    // Must run before SetToPreset overwrites mConfig. A player who rebinds a key and then loads a
    // preset finds the rebound key again under the user-defined button. The profile's user set is
    // changed at once, so a later Cancel does not take it back.
    KeepEditedKeys();
    // A preset file that cannot be read leaves the keys as they are.
    mConfig.SetToPreset(preset, false);
    mKeyList.ReflectKeyConfig();
}

int OWMenuShortcuts::OnDefault1(ZEUIMsg, ZEWidget*, void*)
{
    LoadPreset(kPresetOne);
    return 0;
}

int OWMenuShortcuts::OnDefault2(ZEUIMsg, ZEWidget*, void*)
{
    LoadPreset(kPresetTwo);
    return 0;
}

// Unlike LoadPreset, this does not store edits first: keys changed since the list was last filled
// give way to the stored user set. Without a profile the list is merely filled again from mConfig.
int OWMenuShortcuts::OnUserDefined(ZEUIMsg, ZEWidget*, void*)
{
    if (mpProfile != nullptr)
        mConfig = mpProfile->GetUserKeyConfig();
    mKeyList.ReflectKeyConfig();
    return 0;
}

int OWMenuShortcuts::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    // The order matters: both sets go into the profile first, so that Save writes them and the
    // translator then picks up the new active keys.
    KeepEditedKeys();
    if (mpProfile != nullptr)
        mpProfile->GetKeyConfig() = mConfig;
    OWPlayerProfileManager::mInstance.Save();
    // The translator may be absent, and then there are no running controls to update. The
    // interface shortcuts follow it, so they are applied after the new keys are in force.
    if (OWGameInputTranslator::mpInstance != nullptr) {
        OWGameInputTranslator::mpInstance->ReflectActiveKeyConfig();
        if (OWGame::mpInstance != nullptr)
            OWGame::mpInstance->ApplyUserInterfaceShortcuts();
    }
    Close();
    return 0;
}

int OWMenuShortcuts::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    // mConfig is dropped with the window, and the profile's active set was never touched.
    Close();
    return 0;
}
