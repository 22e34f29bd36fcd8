/*
 * Builds a scroll dialog with a name field, a row of difficulty radio buttons and an OK and a
 * Cancel button, and keeps the answer for its caller. Create lays out the widgets and has to run
 * before the dialog is shown. A Selected event goes from HandleEvent through RouteEvent to OnOK or
 * OnCancel, which set mbOK and close the window. GetName and GetDifficultyLevel read the widgets
 * without looking at mbOK, so the caller tests IsOK first and asks while the dialog object still
 * exists.
 */
#include "game/menus/OWMenuNewPlayer.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 496, 463);
const ZEGeoBoundingBox2D kTitleBox(0, 45, 496, 100);
const ZEGeoBoundingBox2D kNamePromptBox(0, 100, 496, 300);
const ZEGeoBoundingBox2D kDifficultyPromptBox(0, 200, 496, 300);
const ZEGeoPoint2D kNameFieldCorner(35, 130);
// The limit counts the field's start position, so one character less can be typed.
constexpr uint32_t kNameLimit = 30;
const ZEGeoPoint2D kChoiceRow(0, 250);
constexpr unsigned kChoiceGap = 25;
const ZEGeoBoundingBox2D kDifficultyNameBox(0, 0, 100, 50);
constexpr unsigned kDifficultyNameGap = 5;
const ZEGeoPoint2D kButtonRow(0, 370);
constexpr unsigned kButtonGap = 20;
// The level doubles as an index into mDifficultyChoices, so Normal must lie between 0 and 2.
constexpr int kFirstChoice = static_cast<int>(OWPlayerProfile::DifficultyLevel::Normal);

}   // namespace

OWMenuNewPlayer::OWMenuNewPlayer(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFrontMenuPicture::kScroll,
                        OWFocusManager::GroupOrientation::Horizontal, false)
{}

OWMenuNewPlayer::~OWMenuNewPlayer()
{
    // This runs while the member widgets still exist; they are destroyed right after this body.
    DeleteWidget(nullptr);
}

bool OWMenuNewPlayer::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;
    ZEFont* titleFont = GetFont(OWFrontMenuFont::kMissionTitle);
    ZEFont* textFont = GetFont(OWFrontMenuFont::kPopupScroll);

    OWCreateMenuLabel(mTitle, Toolbox::GetMenuText(OWFrontMenuText::kNewPlayerTitle), kTitleBox, titleFont);
    OWCreateMenuLabel(mNamePrompt, Toolbox::GetMenuText(OWFrontMenuText::kNamePrompt), kNamePromptBox,
                      textFont);
    OWCreateMenuLabel(mDifficultyPrompt, Toolbox::GetMenuText(OWFrontMenuText::kDifficulty),
                      kDifficultyPromptBox, textFont);
    AddWidget(&mTitle);
    AddWidget(&mNamePrompt);
    AddWidget(&mDifficultyPrompt);

    mNameField.Create(kNameFieldCorner, mpMenuScreen);
    mNameField.GetInputFieldText().SetMaximumLength(kNameLimit);
    AddWidget(&mNameField);

    for (int i = 0; i < kDifficultyCount; ++i) {
        OWWidgetMenuRadioButton& choice = mDifficultyChoices[static_cast<size_t>(i)];
        choice.Create(mpMenuScreen, L"", kChoiceRow, OWFrontMenuPicture::kDifficultyChoice);
        // The buttons are linked in a ring: 0 to 1, 1 to 2 and, through the remainder, 2 back to
        // 0. Linking to a button whose Create has not run yet is possible because the array
        // already holds all three objects.
        choice.SetNextWidget(&mDifficultyChoices[static_cast<size_t>((i + 1) % kDifficultyCount)]);
        AddWidget(&choice);
        mFocusManager.AddGroupable(&choice, true);
    }
    // All three buttons were created at the same corner, and this spreads them along the row. It
    // has to come before the names are aligned on the buttons below.
    CenterHorizontally(OWWidgetList({&mDifficultyChoices[0], &mDifficultyChoices[1], &mDifficultyChoices[2]}),
                       kChoiceGap);
    mDifficultyChoices[kFirstChoice].SetSelected(true);

    for (int i = 0; i < kDifficultyCount; ++i) {
        OWMenuLabel& name = mDifficultyNames[static_cast<size_t>(i)];
        // The difficulty texts need consecutive ids in the order of the radio buttons, as text i
        // labels button i.
        OWCreateMenuLabel(name,
                          Toolbox::GetMenuText(OWFrontMenuText::kFirstDifficulty + static_cast<unsigned>(i)),
                          kDifficultyNameBox, textFont);
        name.GetRenderer().SetAlignment(ZETextLayout::Centred);
        AddWidget(&name);
        AlignOnFirstWidget(OWWidgetList({&mDifficultyChoices[static_cast<size_t>(i)], &name}),
                           kDifficultyNameGap);
    }

    mOKButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kYesButton);
    mCancelButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kNoButton);
    mOKButton.SetPosition(kButtonRow);
    AddWidget(&mCancelButton);
    AddWidget(&mOKButton);
    CenterHorizontally(OWWidgetList({&mOKButton, &mCancelButton}), kButtonGap);

    mFocusManager.AddFocusable(&mNameField);
    mFocusManager.AddGroupable(&mOKButton, false);
    mFocusManager.AddGroupable(&mCancelButton, false);
    OWAddAnswerKeys(mFocusManager, &mOKButton, &mCancelButton);

    mNameField.SetEditMode(&mpMenuScreen->GetUI());
    return true;
}

void OWMenuNewPlayer::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuNewPlayer::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    if (event->mpWidget == &mOKButton)
        return OnOK(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mCancelButton)
        return OnCancel(event->mKind, event->mpWidget, nullptr) != 0;
    return false;
}

int OWMenuNewPlayer::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    // The flag starts out false, so a dialog that closes without passing here counts as cancelled.
    mbOK = true;
    Close();
    return 1;
}

int OWMenuNewPlayer::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    mbOK = false;
    Close();
    return 1;
}

std::wstring OWMenuNewPlayer::GetName()
{
    // The typed text lives in the field's text object and is copied into the widget first, which
    // is why this method is not const.
    mNameField.mwsText = mNameField.GetInputFieldText().GetText();
    if (!mNameField.mwsText.empty())
        return mNameField.mwsText;
    return Toolbox::GetMenuText(OWFrontMenuText::kDefaultPlayerName);
}

OWPlayerProfile::DifficultyLevel OWMenuNewPlayer::GetDifficultyLevel() const
{
    // The button index is the level's value: with the third button selected, i is 2 and is cast to
    // the level numbered 2. Reordering the enum or the buttons would return the wrong level. Easy
    // is the answer only when no button is selected.
    for (int i = 0; i < kDifficultyCount; ++i) {
        if (mDifficultyChoices[static_cast<size_t>(i)].IsSelected())
            return static_cast<OWPlayerProfile::DifficultyLevel>(i);
    }
    return OWPlayerProfile::DifficultyLevel::Easy;
}
