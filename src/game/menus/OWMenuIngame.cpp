/*
 * Shows six stacked buttons beside the short briefings and turns a click into an operation for the
 * caller to read once the window has closed. Create builds the buttons and the briefing widgets,
 * and RouteEvent finds the handler of the button that was selected. Continue, restart and a
 * confirmed quit set the type of mOperation and close; load and save take over the answer of their
 * own menu. A handler whose submenu was left without a matching answer restores the screen and
 * keeps this menu open. The options handler reports through two flags instead of mOperation.
 */
#include "game/menus/OWMenuIngame.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWShortBriefings.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuLoadSave.h"
#include "game/menus/OWMenuOptions.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/ui/ZEUI.h"

#include <SDL/SDL_keysym.h>

namespace {

constexpr unsigned kContinueText = 9;
constexpr unsigned kLoadText = 10;
constexpr unsigned kSaveText = 11;
constexpr unsigned kOptionsText = 12;
constexpr unsigned kRestartText = 13;
constexpr unsigned kQuitText = 14;
constexpr unsigned kAskQuitText = 31;
constexpr unsigned kButtonGap = 2;
const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kBriefingsBox(2, 2, 440, 480);

ZEUI* GameUI()
{
    return OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpUI.get() : nullptr;
}

bool IsInHideout()
{
    // Walks from campaign to mission to profile. A missing link counts as not being in the
    // hideout, so the restart button then stays enabled.
    const OWMission* mission = OWCampaign::mpCampaign ? OWCampaign::mpCampaign->GetCurrentMission() : nullptr;
    return mission != nullptr && mission->mpProfile != nullptr &&
           mission->mpProfile->location == OWmissionLocation::Brackfell;
}

ZEGeoVector2D ActiveScreenSize()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile != nullptr ? profile->GetGraphicConfig().GetScreenSize() : ZEGeoVector2D();
}

}   // namespace

OWMenuIngame::OWMenuIngame(OWMenuScreen* screen, bool ownBriefings)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false),
      mbOwnsBriefings(ownBriefings)
{
    if (mbOwnsBriefings)
        mpOwnBriefings = std::make_unique<OWShortBriefings>(true);
    // mpShortBriefings is the pointer the rest of the class uses and owns nothing: it points at
    // the menu's own list or at the engine's. It is null when the menu has no list of its own and
    // no engine exists, so each use checks it.
    mpShortBriefings =
        mpOwnBriefings ? mpOwnBriefings.get()
                       : (OWEngine::mpEngine != nullptr ? &OWEngine::mpEngine->GetShortBriefings() : nullptr);
}

OWMenuIngame::~OWMenuIngame()
{
    // The buttons are members and are destroyed only after this body, so they are still valid
    // while they are being removed.
    for (ZEWidget* button :
         {&mContinueButton, &mLoadButton, &mSaveButton, &mOptionsButton, &mRestartButton, &mQuitButton})
        DeleteWidget(button);
    // The engine's list outlives this menu, yet its widgets were created with this menu as parent,
    // so they have to go before the menu does.
    if (mpShortBriefings != nullptr)
        mpShortBriefings->DestroyWidgets();
}

bool OWMenuIngame::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;

    // The table order is used for creating the buttons and for adding them to the focus group.
    // AlignBottomRight below gets a separate list, which has to name the buttons in the same order
    // to keep the focus in line with the screen.
    const struct
    {
        OWWidgetMenuButton* button;
        unsigned text;
    } buttons[] = {{&mContinueButton, kContinueText}, {&mLoadButton, kLoadText},
                   {&mSaveButton, kSaveText},         {&mOptionsButton, kOptionsText},
                   {&mRestartButton, kRestartText},   {&mQuitButton, kQuitText}};
    for (const auto& b : buttons) {
        b.button->Create(mpMenuScreen, Toolbox::GetMenuText(b.text), OWFrontMenuPicture::kTextButton);
        AddWidget(b.button);
    }
    mFocusManager.AddShortcut(&mContinueButton, SDLK_ESCAPE);
    for (const auto& b : buttons)
        mFocusManager.AddGroupable(b.button, true);
    AlignBottomRight(OWWidgetList({&mContinueButton, &mLoadButton, &mSaveButton, &mOptionsButton,
                                   &mRestartButton, &mQuitButton}),
                     kButtonGap);
    if (mpShortBriefings != nullptr)
        mpShortBriefings->CreateWidgets(this, kBriefingsBox);
    // Restarting the hideout would start the turn over.
    if (IsInHideout())
        mRestartButton.mbEnabled = false;
    return true;
}

void OWMenuIngame::HandleEvent(ZEUIEvent* event)
{
    // The base class sees only events that no button here has claimed.
    if (!RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuIngame::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    using Handler = int (OWMenuIngame::*)(ZEUIMsg, ZEWidget*, void*);
    const struct
    {
        ZEWidget* widget;
        Handler handler;
    } map[] = {{&mContinueButton, &OWMenuIngame::OnContinue}, {&mLoadButton, &OWMenuIngame::OnLoad},
               {&mOptionsButton, &OWMenuIngame::OnOptions},   {&mRestartButton, &OWMenuIngame::OnRestart},
               {&mSaveButton, &OWMenuIngame::OnSave},         {&mQuitButton, &OWMenuIngame::OnQuitGame}};
    for (const auto& entry : map)
        if (event->mKind == ZEUIMsg::Selected && event->mpWidget == entry.widget) {
            (this->*entry.handler)(event->mKind, event->mpWidget, nullptr);
            // The handler's own return value is ignored: once a button matches, the event counts
            // as handled, even if the player backed out of the submenu.
            return true;
        }
    return false;
}

int OWMenuIngame::OnContinue(ZEUIMsg, ZEWidget*, void*)
{
    // Needed because an earlier visit to the load or save menu has overwritten mOperation with
    // whatever that menu returned.
    mOperation.mType = OWGameOperationType::None;
    Close();
    return 1;
}

int OWMenuIngame::OnRestart(ZEUIMsg, ZEWidget*, void*)
{
    mOperation.mType = OWGameOperationType::Restart;
    Close();
    return 1;
}

int OWMenuIngame::OnSave(ZEUIMsg, ZEWidget*, void*)
{
    return OnLoadSave(false, OWGameOperationType::Save);
}

int OWMenuIngame::OnLoad(ZEUIMsg, ZEWidget*, void*)
{
    return OnLoadSave(true, OWGameOperationType::Load);
}

int OWMenuIngame::OnLoadSave(bool load, OWGameOperationType wanted)
{
    // Takes the whole answer, not just its type, since the chosen saved game travels with it. If
    // load was wanted and the answer has another type, the menu stays open and the screen is
    // restored.
    mOperation = OWMenuLoadSave::Display(&mpMenuScreen->GetUI(), load);
    if (mOperation.mType == wanted)
        Close();
    else
        mpMenuScreen->Restore();
    return 1;
}

int OWMenuIngame::OnOptions(ZEUIMsg, ZEWidget*, void*)
{
    const ZEGeoVector2D before = ActiveScreenSize();
    if (OWMenuOptions::Display(&mpMenuScreen->GetUI())) {
        const ZEGeoVector2D after = ActiveScreenSize();
        // Going from 800 to 1024 wide closes the menu and asks for a new one, whereas a change
        // that leaves the size alone only sets mbOptionsChanged. Neither flag is cleared again, so
        // a change survives later visits to the options.
        if (after.x != before.x || after.y != before.y) {
            mbReDisplay = true;
            Close();
        }
        mbOptionsChanged = true;
    }
    mpMenuScreen->Restore();
    return 1;
}

int OWMenuIngame::OnQuitGame(ZEUIMsg, ZEWidget*, void*)
{
    OWMenuYesNo popup(mpMenuScreen, Toolbox::GetMenuText(kAskQuitText));
    popup.Create();
    popup.Show(true, true);
    popup.Dispose();
    // The choice is read after Dispose, so the popup object has to live until here. Whatever is
    // not Yes counts as a refusal.
    if (popup.GetChoice() == OWMenuYesNo::Choice::Yes) {
        mOperation.mType = OWGameOperationType::QuitToMenu;
        Close();
    } else {
        mpMenuScreen->Restore();
    }
    return 1;
}

void OWMenuIngame::DisplayAll()
{
    // The screen is declared before the menu so that it is destroyed after it. The chosen
    // operation is not read, so restart or quit does no more here than close the window.
    OWMenuScreen screen(0, 0, true, true, GameUI());
    OWMenuIngame menu(&screen, true);
    menu.Create();
    menu.Show(true, true);
}
