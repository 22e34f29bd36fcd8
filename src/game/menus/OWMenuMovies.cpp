/*
 * Shows a window from which the intro and outro films can be replayed. Display creates the window
 * on its own backdrop screen, and Create lays out the buttons, leaving out the outro until the
 * active profile has completed the campaign. A press is routed to a handler, and both film
 * handlers go through PlayVideo, which changes the screen mode around the playback and then
 * restores the menu screen.
 */
#include "game/menus/OWMenuMovies.h"

#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
const ZEGeoBoundingBox2D kTitleBox(0, 0, 500, 480);
const ZEGeoPoint2D kIntroCorner(110, 80);
constexpr unsigned kButtonGap = 2;
constexpr unsigned kFilmGap = 30;
// The films are made for this screen.
constexpr std::uint16_t kFilmWidth = 640;
constexpr std::uint16_t kFilmHeight = 480;
constexpr std::uint16_t kScreenDepth = 16;

}   // namespace

void OWMenuMovies::Display(ZEUI* previous)
{
    // Must outlive the menu, which points to it; the order of declaration ensures that.
    OWMenuScreen screen(0, OWFrontMenuPicture::kOptionsBackdrop, 0, previous);
    OWMenuMovies menu(&screen);
    menu.Create();
    menu.Show(true, true);
}

OWMenuMovies::OWMenuMovies(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false)
{}

OWMenuMovies::~OWMenuMovies()
{
    DeleteWidget(nullptr);
}

bool OWMenuMovies::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;
    ZEFont* titleFont = GetFont(OWFrontMenuFont::kMissionTitle);

    mOKButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kOK),
                     OWFrontMenuPicture::kTextButton);
    AddWidget(&mOKButton);
    mFocusManager.AddGroupable(&mOKButton, true);
    // One button stands for both answers, since there is nothing to refuse.
    OWAddAnswerKeys(mFocusManager, &mOKButton, &mOKButton);
    AlignBottomRight(OWWidgetList({&mOKButton}), kButtonGap);

    mIntroButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kIntroFilm);
    mOutroButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kOutroFilm);
    AddWidget(&mIntroButton);
    AddWidget(&mOutroButton);
    // The intro button is placed first because the outro button is aligned from it.
    mIntroButton.SetPosition(kIntroCorner);
    AlignOnFirstWidget(OWWidgetList({&mIntroButton, &mOutroButton}), kFilmGap);

    OWCreateMenuLabel(mTitle, Toolbox::GetMenuText(OWFrontMenuText::kMovies), kTitleBox, titleFont);
    AddWidget(&mTitle);

    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // No active profile counts as an unfinished campaign. The button is excluded after the layout,
    // so the intro button keeps its place.
    if (profile == nullptr || profile->GetProgression() < kCampaignComplete)
        ExcludeWidget(&mOutroButton);
    return true;
}

void OWMenuMovies::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

// The handlers return 0, so a press is not passed on to the base class.
bool OWMenuMovies::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    if (event->mpWidget == &mOKButton)
        return OnOK(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mIntroButton)
        return OnIntro(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mOutroButton)
        return OnOutro(event->mKind, event->mpWidget, nullptr) != 0;
    return false;
}

int OWMenuMovies::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 0;
}

int OWMenuMovies::OnIntro(ZEUIMsg, ZEWidget*, void*)
{
    PlayVideo(kIntroFilm);
    return 0;
}

int OWMenuMovies::OnOutro(ZEUIMsg, ZEWidget*, void*)
{
    PlayVideo(kOutroFilm);
    return 0;
}

void OWMenuMovies::PlayVideo(const std::string& path)
{
    // With sound turned off no film is played, not even silently.
    if (!gGlobalOptions.bSoundEnabled)
        return;
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    // The mouse stays off through both mode changes and the film, and comes back once the mode is
    // settled.
    ZEThreadedInput::SetMouseEnabled(false);
    drawManager->SwitchScreen(kFilmWidth, kFilmHeight, kScreenDepth);
    // The code relies on this call returning when the film is over, as the mode is switched back
    // right after it.
    Toolbox::PlayBinkFile(path);
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // The player's resolution is stored in the profile, so without one there is no second switch.
    if (profile != nullptr) {
        const ZEGeoVector2D& size = profile->GetGraphicConfig().GetScreenSize();
        drawManager->SwitchScreen(static_cast<std::uint16_t>(size.x), static_cast<std::uint16_t>(size.y),
                                  kScreenDepth);
    }
    ZEThreadedInput::SetMouseEnabled(true);
    // Comes last, so that the menu is restored in the final screen mode.
    mpMenuScreen->Restore();
}
