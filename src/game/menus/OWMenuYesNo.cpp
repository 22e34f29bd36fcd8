/*
 * Asks a question in a modal popup and keeps the answer as a Choice. The static functions build
 * the popup on the stack, call Create, then Show, and read GetChoice once Show returns. Meanwhile
 * a click travels from HandleEvent through RouteEvent to OnYes or OnNo, which store the choice and
 * close the window. A popup that closes without a choice counts as a no.
 */
#include "game/menus/OWMenuYesNo.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "zelibng/base/ToolboxText.h"

namespace {

constexpr float kWidth = 400;
constexpr float kHeight = 200;
// In the popup's own coordinates: 25 is left free on either side of the 400, and the text ends at
// 120, 10 above the button row.
const ZEGeoBoundingBox2D kQuestionBox(25, 50, 375, 120);
const ZEGeoPoint2D kButtonRow(0, 130);
constexpr unsigned kButtonGap = 18;
// The question to the player is cut to this many characters.
constexpr size_t kQuestionLength = 2047;
constexpr unsigned short kFileNotFoundFill = 255;

}   // namespace

OWMenuYesNo::OWMenuYesNo(OWMenuScreen* screen, const std::wstring& question)
    : OWMenuWindowFocus(nullptr, screen, OWFrontMenuPicture::kSmallPopup,
                        OWFocusManager::GroupOrientation::Horizontal, true)
{
    mpTextFont = screen->GetFont(OWFrontMenuFont::kPopupScroll);
    OWCreateMenuLabel(mQuestion, question, kQuestionBox, mpTextFont);
}

OWMenuYesNo::~OWMenuYesNo()
{
    // The widgets are members, destroyed before the base window's destructor runs, so they are
    // taken out here while they still exist.
    DeleteWidget(&mYesButton);
    DeleteWidget(&mNoButton);
    DeleteWidget(&mQuestion);
}

bool OWMenuYesNo::Create()
{
    if (!OWMenuWindow::Create(L"", ZEGeoBoundingBox2D(0, 0, kWidth, kHeight), 0))
        return false;

    mYesButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kYesButton);
    mYesButton.mwsTooltip = Toolbox::GetMenuText(OWFrontMenuText::kYesTooltip);
    mYesButton.mbTooltip = true;
    mNoButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kNoButton);
    mNoButton.mwsTooltip = Toolbox::GetMenuText(OWFrontMenuText::kNoTooltip);
    mNoButton.mbTooltip = true;
    // Only Yes is placed by hand; No gets its place from the centring of the list.
    mYesButton.SetPosition(kButtonRow);
    CenterHorizontally(OWWidgetList({&mYesButton, &mNoButton}), kButtonGap);

    AddWidget(&mYesButton);
    AddWidget(&mNoButton);
    AddWidget(&mQuestion);

    mFocusManager.AddGroupable(&mYesButton, false);
    mFocusManager.AddGroupable(&mNoButton, false);
    // The order matters: swapped, Escape would answer yes.
    OWAddAnswerKeys(mFocusManager, &mYesButton, &mNoButton);
    return true;
}

void OWMenuYesNo::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuYesNo::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    if (event->mpWidget == &mYesButton)
        return OnYes(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mNoButton)
        return OnNo(event->mKind, event->mpWidget, nullptr) != 0;
    return false;
}

int OWMenuYesNo::OnYes(ZEUIMsg, ZEWidget*, void*)
{
    // Set before Close, because closing ends the modal Show and the caller reads the choice right
    // after it.
    mChoice = Choice::Yes;
    Close();
    return 1;
}

int OWMenuYesNo::OnNo(ZEUIMsg, ZEWidget*, void*)
{
    mChoice = Choice::No;
    Close();
    return 1;
}

bool OWMenuYesNo::AskForConfirmation(OWMenuScreen* screen, const std::wstring& question)
{
    OWMenuYesNo popup(screen, question);
    popup.Create();
    popup.Show(true, true);
    // The screen's background is clean again before the caller redraws.
    popup.Dispose();
    return popup.GetChoice() == Choice::Yes;
}

bool OWMenuYesNo::FileNotFound(const std::string& path)
{
    // Declared before the popup and so destroyed after it: the popup points to this screen and
    // uses its font.
    OWMenuScreen screen(0, OWFrontMenuPicture::kFileNotFoundBackdrop, kFileNotFoundFill, nullptr);
    std::wstring question = Toolbox::FormatWide(
        L"Unable to find the file '%S' ! Would you like to try to load the file again ?", {path});
    // The cut falls at the end: of 3000 characters the first 2047 stay, so a very long path costs
    // the closing words.
    if (question.size() > kQuestionLength)
        question.resize(kQuestionLength);
    OWMenuYesNo popup(&screen, question);
    popup.Create();
    popup.Show(true, true);
    return popup.GetChoice() == Choice::Yes;
}
