/*
 * Lets the player choose, create, rename or delete a player profile through a fixed set of name
 * fields. Fields and profile manager share one index: field i shows profile i, so an index found
 * from a widget or from a field's state goes straight to the manager. Display runs the menu from
 * start to end; meanwhile events enter at HandleEvent, and RouteEvent picks the handler by event
 * kind and sender. Handlers that alter profiles change the manager first and then bring the
 * fields, and the buttons where the count changed, back in line with it.
 */
#include "game/menus/OWMenuSelectPlayer.h"

#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuNewPlayer.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ToolboxText.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
constexpr unsigned kButtonGap = 2;
const ZEGeoPoint2D kFirstFieldCorner(30, 72);
constexpr unsigned kFieldGap = 2;
// The limit counts the field's start position, so one character less can be typed.
constexpr uint32_t kNameLimit = 30;

using Field = OWWidgetMenuInputField;

// Leaves out kFocused, the state of a name the pointer merely rests on; callers that accept it
// test for it themselves.
bool IsChosen(const Field& field)
{
    return field.mState == Field::kSelected || field.mState == Field::kClicked ||
           field.mState == Field::kEditing;
}

}   // namespace

void OWMenuSelectPlayer::Display(ZEUI* previous)
{
    // The menu keeps a pointer to the screen, so the screen is declared first and thereby
    // destroyed last.
    OWMenuScreen screen(0, OWFrontMenuPicture::kOptionsBackdrop, 0, previous);
    OWMenuSelectPlayer menu(&screen);
    menu.Create();
    menu.Show(true, true);
}

OWMenuSelectPlayer::OWMenuSelectPlayer(OWMenuScreen* screen)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false),
      mpProfileManager(&OWPlayerProfileManager::mInstance)
{}

OWMenuSelectPlayer::~OWMenuSelectPlayer()
{
    DeleteWidget(nullptr);
}

bool OWMenuSelectPlayer::Create()
{
    OWMenuWindow::Create(L"", kWindowBox, 0);

    mSelectButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kSelect),
                         OWFrontMenuPicture::kTextButton);
    mNewButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kNew),
                      OWFrontMenuPicture::kTextButton);
    mRenameButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kRename),
                         OWFrontMenuPicture::kTextButton);
    mDeleteButton.Create(mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kDelete),
                         OWFrontMenuPicture::kTextButton);
    // The same list adds the buttons and aligns them, so a new button belongs here as well as in
    // the focus group below.
    const ZEList<ZEWidget*> buttons =
        OWWidgetList({&mSelectButton, &mNewButton, &mRenameButton, &mDeleteButton});
    for (ZEWidget* button : buttons)
        AddWidget(button);
    mFocusManager.AddGroupable(&mSelectButton, true);
    mFocusManager.AddGroupable(&mNewButton, true);
    mFocusManager.AddGroupable(&mRenameButton, true);
    mFocusManager.AddGroupable(&mDeleteButton, true);
    AlignBottomRight(buttons, kButtonGap);

    ZEList<ZEWidget*> fields;
    for (int i = 0; i < kFieldCount; ++i) {
        Field& field = mNameFields[static_cast<size_t>(i)];
        field.Create(kFirstFieldCorner, mpMenuScreen);
        field.GetInputFieldText().SetMaximumLength(kNameLimit);
        AddWidget(&field);
        // Links the fields into a ring: at i = kFieldCount - 1 the remainder is 0, so the last
        // field points to the first. The fields are members of one array, so the address of a
        // field that is created only in the next round is already valid.
        field.SetLinkedInputField(&mNameFields[static_cast<size_t>((i + 1) % kFieldCount)]);
        fields.InsertLast(&field);
    }
    AlignOnFirstWidget(fields, kFieldGap);

    // Comes after the fields are created, because it writes the names into them and selects the
    // active player's.
    InitializeProfiles();
    UpdateButtonState();
    return true;
}

void OWMenuSelectPlayer::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuSelectPlayer::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr)
        return false;
    bool matched = false;
    int result = 0;
    // Runs the handler only when both kind and sender fit. The pairs listed below are all
    // different, so an event reaches at most one handler.
    const auto route = [&](ZEUIMsg kind, bool fromWidget,
                           int (OWMenuSelectPlayer::*handler)(ZEUIMsg, ZEWidget*, void*)) {
        if (event->mKind == kind && fromWidget) {
            matched = true;
            result = (this->*handler)(event->mKind, event->mpWidget, nullptr);
        }
    };
    const bool fromField = FindField(event->mpWidget) != kNoProfile;
    route(ZEUIMsg::Selected, event->mpWidget == &mDeleteButton, &OWMenuSelectPlayer::OnDelete);
    route(ZEUIMsg::Selected, event->mpWidget == &mNewButton, &OWMenuSelectPlayer::OnNew);
    route(ZEUIMsg::Selected, event->mpWidget == &mRenameButton, &OWMenuSelectPlayer::OnRename);
    route(ZEUIMsg::Selected, event->mpWidget == &mSelectButton, &OWMenuSelectPlayer::OnSelect);
    route(ZEUIMsg::EditEnded, fromField, &OWMenuSelectPlayer::OnTextChanged);
    // A double click on a name chooses that player, as Select would.
    route(ZEUIMsg::DoubleSelected, fromField, &OWMenuSelectPlayer::OnDoubleClick);
    return matched && result != 0;
}

// Compares addresses, so a button or a null pointer gives kNoProfile. A found index serves as the
// profile index too.
std::int32_t OWMenuSelectPlayer::FindField(const ZEWidget* widget) const
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (widget == &mNameFields[static_cast<size_t>(i)])
            return i;
    }
    return kNoProfile;
}

std::int32_t OWMenuSelectPlayer::GetSelectedProfileIndex() const
{
    // A name that the player selected or is editing wins over one the pointer merely rests on, so that
    // the keyboard acts on the name the player sees chosen. By list order alone a name under the pointer
    // above the chosen one would win, and Delete pressed from the keyboard would delete a player whom
    // the player never chose.
    for (int i = 0; i < kFieldCount; ++i) {
        if (IsChosen(mNameFields[static_cast<size_t>(i)]))
            return i;
    }
    // Focus counts only when no name is chosen. With field 3 selected and the pointer over field 0
    // the answer is 3; with nothing selected it is 0.
    for (int i = 0; i < kFieldCount; ++i) {
        if (mNameFields[static_cast<size_t>(i)].mState == Field::kFocused)
            return i;
    }
    return kNoProfile;
}

// Each profile needs a field of its own, so New is disabled once the count reaches kFieldCount;
// the other three buttons need at least one profile. Call this after every change of the count, as
// OnNew and OnDelete do.
void OWMenuSelectPlayer::UpdateButtonState()
{
    const unsigned count = mpProfileManager->GetProfileCount();
    mNewButton.mbEnabled = count < static_cast<unsigned>(kFieldCount);
    mSelectButton.mbEnabled = count > 0;
    mRenameButton.mbEnabled = count > 0;
    mDeleteButton.mbEnabled = count > 0;
}

// A null profile blanks both name and information, which clears the field of a deleted player. The
// information goes in first, because SetText triggers the redraw.
void OWMenuSelectPlayer::ShowProfile(Field& field, const OWPlayerProfile* profile)
{
    field.GetRenderer().mwsInformationText = profile != nullptr ? GetProfileInfo(profile) : std::wstring();
    field.GetRenderer().mbShowInformationText = true;
    // Setting the text also makes the field draw itself again.
    field.SetText(profile != nullptr ? profile->GetName() : std::wstring());
}

// Goes through every field, not just the used ones: after a deletion, a field left without a
// profile must be blanked and disabled. A null from GetProfile marks an unused index.
void OWMenuSelectPlayer::InitializeProfiles()
{
    for (int i = 0; i < kFieldCount; ++i) {
        Field& field = mNameFields[static_cast<size_t>(i)];
        const OWPlayerProfile* profile = mpProfileManager->GetProfile(static_cast<unsigned>(i));
        ShowProfile(field, profile);
        field.mbEnabled = profile != nullptr;
        if (profile != nullptr && profile == mpProfileManager->GetActiveProfile())
            field.SetSelected();
    }
}

std::wstring OWMenuSelectPlayer::GetProfileInfo(const OWPlayerProfile* profile)
{
    return OWPlayerProfile::ConvertDifficultyLevelToWideString(profile->GetDifficultyLevel()) + L" / " +
           std::to_wstring(profile->GetProgression()) + L" %";
}

// The choice is set before Save so that the save sees it, and the menu closes last. Callers must
// already have checked that a profile exists at the index.
void OWMenuSelectPlayer::ChooseAndLeave(unsigned index)
{
    mpProfileManager->SetActiveProfile(index);
    mpProfileManager->Save();
    Close();
}

int OWMenuSelectPlayer::OnSelect(ZEUIMsg, ZEWidget*, void*)
{
    // Without a chosen name the menu stays, so that it never leaves without an active player.
    const std::int32_t index = GetSelectedProfileIndex();
    // The index comes from field states alone, so the profile behind it is checked separately.
    if (index != kNoProfile && mpProfileManager->GetProfile(static_cast<unsigned>(index)) != nullptr)
        ChooseAndLeave(static_cast<unsigned>(index));
    return 0;
}

int OWMenuSelectPlayer::OnDoubleClick(ZEUIMsg, ZEWidget* widget, void*)
{
    // Takes the field from the event's widget and not from GetSelectedProfileIndex, which could
    // answer with another name that is still chosen.
    const std::int32_t index = FindField(widget);
    if (index == kNoProfile || mpProfileManager->GetProfile(static_cast<unsigned>(index)) == nullptr)
        return 0;
    const Field& field = mNameFields[static_cast<size_t>(index)];
    if (IsChosen(field) || field.mState == Field::kFocused)
        ChooseAndLeave(static_cast<unsigned>(index));
    return 0;
}

int OWMenuSelectPlayer::OnRename(ZEUIMsg, ZEWidget*, void*)
{
    const std::int32_t index = GetSelectedProfileIndex();
    // This only starts the editing; the new name reaches the profile in OnTextChanged, once the
    // field reports EditEnded.
    if (index != kNoProfile && mpProfileManager->GetProfile(static_cast<unsigned>(index)) != nullptr)
        mNameFields[static_cast<size_t>(index)].SetEditMode(&mpMenuScreen->GetUI());
    return 0;
}

int OWMenuSelectPlayer::OnTextChanged(ZEUIMsg, ZEWidget* widget, void*)
{
    const std::int32_t index = FindField(widget);
    OWPlayerProfile* profile =
        index == kNoProfile ? nullptr : mpProfileManager->GetProfile(static_cast<unsigned>(index));
    if (profile == nullptr)
        return 0;
    Field& field = mNameFields[static_cast<size_t>(index)];
    field.mwsText = field.GetInputFieldText().GetText();
    const std::wstring name = Toolbox::TrimWideString(field.mwsText);
    // A name of nothing but spaces trims to an empty one and is replaced by the default, so an
    // edit cannot leave a player nameless.
    profile->SetName(name.empty() ? Toolbox::Convert(std::string(OWPlayerProfileManager::kDefaultName))
                                  : name);
    // Puts the stored name back into the field, since trimming or the default can make it differ
    // from what was typed.
    ShowProfile(field, profile);
    field.SetSelected();
    // Even a rename undone with Escape makes the player the active one.
    mpProfileManager->SetActiveProfile(static_cast<unsigned>(index));
    mpProfileManager->Save();
    return 0;
}

int OWMenuSelectPlayer::OnDelete(ZEUIMsg, ZEWidget*, void*)
{
    // Fixed before the question opens, so that the name chosen when Delete was pressed is the one
    // deleted, whatever happens to the field states meanwhile.
    const std::int32_t index = GetSelectedProfileIndex();
    if (index == kNoProfile || mpProfileManager->GetProfile(static_cast<unsigned>(index)) == nullptr)
        return 0;
    if (OWMenuYesNo::AskForConfirmation(mpMenuScreen,
                                        Toolbox::GetMenuText(OWFrontMenuText::kAskDeletePlayer))) {
        mpProfileManager->DeleteProfile(static_cast<unsigned>(index));
        // Done before InitializeProfiles, which selects the active player's field. When the last
        // player is gone there is no index 0 to activate, and UpdateButtonState then leaves only
        // New enabled.
        if (mpProfileManager->GetProfileCount() > 0)
            mpProfileManager->SetActiveProfile(0u);
        // A deletion can shift the indexes of other players, so all fields are refilled and not
        // just the deleted one.
        InitializeProfiles();
        UpdateButtonState();
        mpProfileManager->Save();
    }
    // Needed after a refusal too, since the question was shown over this menu.
    mpMenuScreen->Restore();
    return 0;
}

int OWMenuSelectPlayer::OnNew(ZEUIMsg, ZEWidget*, void*)
{
    OWMenuNewPlayer dialog(mpMenuScreen);
    dialog.Create();
    dialog.Show(true, true);
    if (dialog.IsOK()) {
        const OWPlayerProfile* profile =
            mpProfileManager->AddProfile(dialog.GetName(), dialog.GetDifficultyLevel());
        // The new profile is taken to be the last one: with three players before, the count is now
        // 4 and its field is number 3. A count of 0 would wrap to the largest unsigned value,
        // which the range check below turns away.
        const unsigned last = mpProfileManager->GetProfileCount() - 1;
        if (last < static_cast<unsigned>(kFieldCount)) {
            Field& field = mNameFields[last];
            ShowProfile(field, profile);
            field.mbEnabled = true;
            field.SetSelected();
        }
        UpdateButtonState();
    }
    // Comes after the dialog's answers have been read. The redraw that follows is needed whether
    // or not the dialog was accepted.
    dialog.Dispose();
    mpMenuScreen->Restore();
    return 0;
}
