/*
 * Runs the main menu: seven buttons, and two labels filled from the active player profile. Create
 * builds the widgets and finishes with UpdatePlayerProfile, which may first ask for a new player.
 * RouteEvent passes a selected button to its handler. Start, a successful load, a confirmed exit
 * and a change of screen size set mOperation and close the window, and the caller then reads
 * GetOperation and, for a load, GetSaveGame. The other paths come back to this menu, restoring the
 * screen after whatever was shown over it.
 */
#include "game/menus/OWMenuIntro.h"

#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWFormatWithNumber.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuLoadSave.h"
#include "game/menus/OWMenuMovies.h"
#include "game/menus/OWMenuNewPlayer.h"
#include "game/menus/OWMenuOptions.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuSelectPlayer.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kNameBox(0, 100, 480, 480);
const ZEGeoBoundingBox2D kDetailsBox(0, 125, 480, 480);
constexpr unsigned kButtonGap = 2;
// The longest texts the summary is given room for.
constexpr size_t kRansomLength = 4095;
// Applies to the whole summary, so it is tighter than the ransom's limit: a ransom text of 2000
// characters passes its own cut, but the finished summary still ends at 1023.
constexpr size_t kDetailsLength = 1023;
constexpr std::uint16_t kScreenDepth = 16;

std::wstring Cut(std::wstring text, size_t length)
{
    // The check matters because resize would pad a shorter text with null characters up to the
    // limit.
    if (text.size() > length)
        text.resize(length);
    return text;
}

}   // namespace

OWMenuIntro::OWMenuIntro(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false)
{}

OWMenuIntro::~OWMenuIntro()
{
    DeleteWidget(nullptr);
}

bool OWMenuIntro::Create()
{
    if (!OWMenuWindow::Create(L"Intro", kWindowBox, 0))
        return false;
    ZEFont* textFont = GetFont(OWFrontMenuFont::kMenuText);
    ZEFont* nameFont = GetFont(OWFrontMenuFont::kEditField);

    // The order of this table is the order of the buttons on the screen and in the focus group.
    // The entries hold references, so the loops work on the member buttons themselves.
    const struct
    {
        OWWidgetMenuButton& button;
        unsigned text;
    } buttons[] = {
        {mStartButton, OWFrontMenuText::kStart},   {mLoadButton, OWFrontMenuText::kLoad},
        {mPlayerButton, OWFrontMenuText::kPlayer}, {mOptionsButton, OWFrontMenuText::kOptions},
        {mMoviesButton, OWFrontMenuText::kMovies}, {mCreditsButton, OWFrontMenuText::kCredits},
        {mExitButton, OWFrontMenuText::kExit},
    };
    for (const auto& b : buttons)
        b.button.Create(mpMenuScreen, Toolbox::GetMenuText(b.text), OWFrontMenuPicture::kTextButton);
    // Both labels start empty; UpdatePlayerProfile gives them their text at the end.
    OWCreateMenuLabel(mNameLabel, L"", kNameBox, nameFont);
    OWCreateMenuLabel(mDetailsLabel, L"", kDetailsBox, textFont);

    ZEList<ZEWidget*> column;
    for (const auto& b : buttons) {
        AddWidget(&b.button);
        column.InsertLast(&b.button);
    }
    AddWidget(&mNameLabel);
    AddWidget(&mDetailsLabel);
    // Only the buttons are in the column; the labels keep the places given by their boxes.
    AlignBottomRight(column, kButtonGap);
    for (const auto& b : buttons)
        mFocusManager.AddGroupable(&b.button, true);

    // Has to follow the creation of the labels it writes to. It can also open the new player
    // dialog, which then runs before this window is shown.
    UpdatePlayerProfile();
    return true;
}

void OWMenuIntro::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuIntro::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    const struct
    {
        const ZEWidget* widget;
        int (OWMenuIntro::*handler)(ZEUIMsg, ZEWidget*, void*);
    } routes[] = {
        {&mStartButton, &OWMenuIntro::OnStartGame},     {&mLoadButton, &OWMenuIntro::OnLoad},
        {&mPlayerButton, &OWMenuIntro::OnSelectPlayer}, {&mOptionsButton, &OWMenuIntro::OnOptions},
        {&mMoviesButton, &OWMenuIntro::OnMovies},       {&mCreditsButton, &OWMenuIntro::OnCredits},
        {&mExitButton, &OWMenuIntro::OnExit},
    };
    for (const auto& route : routes) {
        if (event->mpWidget == route.widget)
            return (this->*route.handler)(event->mKind, event->mpWidget, nullptr) != 0;
    }
    return false;
}

void OWMenuIntro::AskForFirstPlayer()
{
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    OWMenuNewPlayer dialog(mpMenuScreen);
    dialog.Create();
    dialog.Show(true, true);
    // Cleared whatever the answer, so a cancelled dialog is not opened again by the next
    // UpdatePlayerProfile and the default profile stays in use.
    profiles.ClearDefaultProfilesCreated();
    if (dialog.IsOK()) {
        // The first profile makes way for the new one. Deleting before adding means that what
        // AddProfile returns goes to SetActiveProfile with no deletion in between.
        profiles.DeleteProfile(0u);
        profiles.SetActiveProfile(profiles.AddProfile(dialog.GetName(), dialog.GetDifficultyLevel()));
        profiles.Save();
    }
}

void OWMenuIntro::UpdatePlayerProfile()
{
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    if (profiles.AreDefaultProfilesCreated())
        AskForFirstPlayer();
    // Fetched only after the dialog, which can delete one profile and activate another. Without an
    // active profile both labels are emptied.
    const OWPlayerProfile* profile = profiles.GetActiveProfile();
    mNameLabel.SetText(profile != nullptr ? profile->GetName() : std::wstring());
    mDetailsLabel.SetText(profile != nullptr ? GetProfileDetails(*profile) : std::wstring());
}

std::wstring OWMenuIntro::GetProfileDetails(const OWPlayerProfile& profile)
{
    using Toolbox::GetMenuText;
    namespace Text = OWFrontMenuText;
    const std::wstring ransom =
        Cut(OWFormatWithNumber(GetMenuText(Text::kRansom), profile.GetRansom()), kRansomLength);
    // Makes six lines. Five are a label, a colon and a value, for instance a score of 1200 after
    // the score label; the ransom line goes through OWFormatWithNumber instead.
    const std::wstring details =
        GetMenuText(Text::kDifficulty) + L" : " +
        OWPlayerProfile::ConvertDifficultyLevelToWideString(profile.GetDifficultyLevel()) + L"\n" + ransom +
        L"\n" + GetMenuText(Text::kScore) + L" : " + std::to_wstring(profile.GetScore()) + L"\n" +
        GetMenuText(Text::kSpared) + L" : " + std::to_wstring(profile.GetSparedPercentage()) + L" %\n" +
        GetMenuText(Text::kProgression) + L" : " + std::to_wstring(profile.GetProgression()) + L" %\n" +
        GetMenuText(Text::kPlayingTime) + L" : " +
        Toolbox::SecondToTime(static_cast<unsigned>(profile.GetPlayingTime()));
    return Cut(details, kDetailsLength);
}

ZEGeoVector2D OWMenuIntro::GetActiveScreenSize()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile != nullptr)
        return profile->GetGraphicConfig().GetScreenSize();
    // Without a profile the current screen stands in, which keeps the comparisons in the handlers
    // meaningful: if a player set to 800 by 600 is then chosen on a 640 by 480 screen, the sizes
    // differ and the screen is switched. This path needs an existing draw manager.
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    return ZEGeoVector2D(drawManager->GetScreenWidth(), drawManager->GetScreenHeight());
}

void OWMenuIntro::SwitchToActiveScreenSize()
{
    const ZEGeoVector2D size = GetActiveScreenSize();
    const auto width = static_cast<std::uint16_t>(size.x);
    const auto height = static_cast<std::uint16_t>(size.y);
    ZEDrawManager::mpDrawManager->SwitchScreen(width, height, kScreenDepth);
    // The input's clipping box has to follow the screen, or it would keep the old size: after a
    // switch from 800 by 600 to 1024 by 768 it would cover only part of the picture.
    ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, width, height));
}

int OWMenuIntro::OnStartGame(ZEUIMsg, ZEWidget*, void*)
{
    mOperation = Operation::Play;
    Close();
    return 0;
}

int OWMenuIntro::OnLoad(ZEUIMsg, ZEWidget*, void*)
{
    // Kept in a member because GetSaveGame is asked after the window has closed. Each visit
    // replaces the previous answer.
    mLoadResult = OWMenuLoadSave::Display(&mpMenuScreen->GetUI(), true);
    if (mLoadResult.mType == OWGameOperationType::Load) {
        mOperation = Operation::Load;
        Close();
    } else {
        mpMenuScreen->Restore();
    }
    return 0;
}

int OWMenuIntro::OnSelectPlayer(ZEUIMsg, ZEWidget*, void*)
{
    const ZEGeoVector2D before = GetActiveScreenSize();
    OWMenuSelectPlayer::Display(&mpMenuScreen->GetUI());
    // Another player can bring other sound settings, so they are applied after each visit, even if
    // the player stayed the same. The pointer is null when there is no sound object.
    if (OWSound::mpSound != nullptr)
        OWSound::mpSound->ApplySoundSettings();
    // Unlike OnOptions, this handler has to switch the screen itself. The labels are refreshed
    // only in the other branch, since a changed size closes this menu and asks for it to be shown
    // again.
    if (GetActiveScreenSize() != before) {
        SwitchToActiveScreenSize();
        Close();
        mOperation = Operation::ShowAgain;
    } else {
        UpdatePlayerProfile();
    }
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuIntro::OnOptions(ZEUIMsg, ZEWidget*, void*)
{
    // The options menu switches the screen itself; the main menu is only built again at the new size.
    const ZEGeoVector2D before = GetActiveScreenSize();
    // The size is compared only after Display has returned true, so the right-hand side already
    // sees the new settings. Changes that leave the size alone keep this menu open.
    if (OWMenuOptions::Display(&mpMenuScreen->GetUI()) && GetActiveScreenSize() != before) {
        Close();
        mOperation = Operation::ShowAgain;
    }
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuIntro::OnMovies(ZEUIMsg, ZEWidget*, void*)
{
    OWMenuMovies::Display(&mpMenuScreen->GetUI());
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuIntro::OnCredits(ZEUIMsg, ZEWidget*, void*)
{
    // With sound disabled the button does nothing, and as nothing was drawn there is nothing to
    // restore.
    if (!gGlobalOptions.bSoundEnabled)
        return 0;
    ZEThreadedInput::SetMouseEnabled(false);
    PlayCredits();
    // PlayCredits returns once its loop ends, so the mouse is enabled again before the menu comes
    // back.
    ZEThreadedInput::SetMouseEnabled(true);
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuIntro::OnExit(ZEUIMsg, ZEWidget*, void*)
{
    if (OWMenuYesNo::AskForConfirmation(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kAskExit))) {
        mOperation = Operation::Quit;
        // The profiles are written only once the exit is confirmed, and before the window closes.
        OWPlayerProfileManager::mInstance.Save();
        Close();
    } else {
        mpMenuScreen->Restore();
    }
    return 0;
}
