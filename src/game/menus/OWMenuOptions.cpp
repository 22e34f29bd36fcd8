/*
 * Runs the options menu and carries out what its submenus change. Display shows the menu in
 * rounds: a Selected event goes through RouteEvent to the handler of the button, which opens a
 * submenu over this screen and restores the screen afterwards. OnGraphics and OnSounds record a
 * reported change in mbChanged, which Display collects over the rounds. When the screen size
 * changes, OnGraphics also sets the static bReDisplay and closes the menu, and Display answers
 * with another round.
 */
#include "game/menus/OWMenuOptions.h"

#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuGraphics.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuShortcuts.h"
#include "game/menus/OWMenuSounds.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ToolboxText.h"
#include "zelibng/base/ZEHardware.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kTitleBox(0, 0, 500, 480);
const ZEGeoBoundingBox2D kHardwareBox(0, 100, 500, 480);
constexpr unsigned kButtonGap = 2;
constexpr std::uint16_t kScreenDepth = 16;

// This is the size stored in the active profile, not one asked of the draw manager. Without an
// active profile it is a default vector, so OnGraphics finds no difference and leaves the screen
// alone.
ZEGeoVector2D ActiveScreenSize()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile != nullptr ? profile->GetGraphicConfig().GetScreenSize() : ZEGeoVector2D();
}

}   // namespace

bool OWMenuOptions::bReDisplay = false;

bool OWMenuOptions::Display(ZEUI* previous)
{
    bool changed = false;
    for (;;) {
        // Each round is built at the screen size in force, which the last one may have changed.
        OWMenuScreen screen(0, OWFrontMenuPicture::kOptionsBackdrop, 0, previous);
        // Declared after the screen it points to, the menu is destroyed before it at the end of
        // each round.
        OWMenuOptions menu(&screen);
        menu.Create();
        menu.Show(true, true);
        // Each round has a new menu whose own flag starts false. If the first round changes the
        // screen size and the second only goes back, the result is still true.
        changed = changed || menu.HasChanged();
        if (!bReDisplay)
            return changed;
        // Without this reset the loop would build the menu again after every Back.
        bReDisplay = false;
    }
}

OWMenuOptions::OWMenuOptions(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false)
{}

OWMenuOptions::~OWMenuOptions()
{
    DeleteWidget(nullptr);
}

bool OWMenuOptions::Create()
{
    OWMenuWindow::Create(L"", kWindowBox, 0);
    ZEFont* titleFont = GetFont(OWFrontMenuFont::kMissionTitle);
    ZEFont* textFont = GetFont(OWFrontMenuFont::kDefault);

    mGraphicsButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kGraphics),
                           OWFrontMenuPicture::kTextButton);
    mSoundsButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kSounds),
                         OWFrontMenuPicture::kTextButton);
    mShortcutsButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kShortcuts),
                            OWFrontMenuPicture::kTextButton);
    mBackButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kBack),
                       OWFrontMenuPicture::kTextButton);
    // One list serves both for adding the buttons and for placing them, so its order is also the
    // order handed to the alignment.
    const ZEList<ZEWidget*> buttons =
        OWWidgetList({&mGraphicsButton, &mSoundsButton, &mShortcutsButton, &mBackButton});
    for (ZEWidget* button : buttons)
        AddWidget(button);
    mFocusManager.AddGroupable(&mGraphicsButton, true);
    mFocusManager.AddGroupable(&mSoundsButton, true);
    mFocusManager.AddGroupable(&mShortcutsButton, true);
    mFocusManager.AddGroupable(&mBackButton, true);
    // This menu has nothing to confirm, so only the second answer gets a button, Back.
    OWAddAnswerKeys(mFocusManager, nullptr, &mBackButton);
    AlignBottomRight(buttons, kButtonGap);

    OWCreateMenuLabel(mTitle, Toolbox::GetMenuText(OWFrontMenuText::kOptionsTitle), kTitleBox, titleFont);
    AddWidget(&mTitle);
    OWCreateMenuLabel(mHardware, GetHardwareDescription(), kHardwareBox, textFont);
    AddWidget(&mHardware);
    return true;
}

std::wstring OWMenuOptions::GetHardwareDescription()
{
    const ZEHardware& hardware = ghardwareDescription();
    return GetHardwareDescription(hardware, hardware.GetAmountOfPhysicalMemory());
}

// The caller supplies the hardware and the memory in megabytes, so the text can be made without
// querying the machine. The seven values must follow the seven placeholders in order: a processor
// at 2400 with 512 of memory gives a first line ending in 2400 and the megahertz text, and a
// second with 512 and the megabytes text.
std::wstring OWMenuOptions::GetHardwareDescription(const ZEHardware& hardware, std::uint32_t memory)
{
    using Toolbox::GetMenuText;
    namespace Text = OWFrontMenuText;
    // The memory is shown whole, however much the machine has: cut to 16 bits, a machine of 64 GB would
    // show 0 MB.
    return Toolbox::FormatWide(L"%s : %S, %u %s\n%s : %u %s",
                               {GetMenuText(Text::kProcessor), hardware.GetProcessorText(),
                                hardware.GetFrequency(), GetMenuText(Text::kMegahertz),
                                GetMenuText(Text::kMemory), memory, GetMenuText(Text::kMegabytes)});
}

void OWMenuOptions::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuOptions::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    if (event->mpWidget == &mBackButton)
        return OnBack(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mGraphicsButton)
        return OnGraphics(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mShortcutsButton)
        return OnShortcuts(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mSoundsButton)
        return OnSounds(event->mKind, event->mpWidget, nullptr) != 0;
    return false;
}

int OWMenuOptions::OnGraphics(ZEUIMsg, ZEWidget*, void*)
{
    // The size has to be read before the submenu opens, since the submenu may change the profile
    // it comes from.
    const ZEGeoVector2D before = ActiveScreenSize();
    if (OWMenuGraphics::Display(&mpMenuScreen->GetUI())) {
        const ZEGeoVector2D after = ActiveScreenSize();
        // Going from 800x600 to 1024x768 switches the screen, widens the input clipping box to
        // 1024x768, resizes a running engine and requests a new round. Any other graphics change
        // only sets mbChanged.
        if (after != before) {
            const auto width = static_cast<std::uint16_t>(after.x);
            const auto height = static_cast<std::uint16_t>(after.y);
            ZEDrawManager::mpDrawManager->SwitchScreen(width, height, kScreenDepth);
            ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, width, height));
            if (OWEngine::mpEngine != nullptr)
                OWEngine::mpEngine->Resize(width, height);
            bReDisplay = true;
            Close();
        }
        mbChanged = true;
    }
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuOptions::OnSounds(ZEUIMsg, ZEWidget*, void*)
{
    if (OWMenuSounds::Display(&mpMenuScreen->GetUI())) {
        mbChanged = true;
        // The change is reported even when there is no sound engine to apply it to.
        if (OWSound::mpSound != nullptr)
            OWSound::mpSound->ApplySoundSettings();
    }
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuOptions::OnShortcuts(ZEUIMsg, ZEWidget*, void*)
{
    // No result is used here, so HasChanged says nothing about the keyboard options.
    OWMenuShortcuts::Display(&mpMenuScreen->GetUI());
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuOptions::OnBack(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 0;
}
