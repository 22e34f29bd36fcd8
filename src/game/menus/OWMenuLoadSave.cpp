/*
 * Shows a window over a backdrop screen and turns the player's choice into a game operation for
 * the caller. Display builds the window, shows it, then reads the action and the saved game out of
 * it. A flag fixed at construction selects loading or saving, and with it the widgets, the list
 * filter and the meaning of the main button. Events pass through a routing table to handlers that
 * work from the list selection, which also drives the buttons, name field and thumbnail. List
 * items hold indices into the profile's manager, so the list must be refilled whenever that
 * manager's entries change.
 */
#include "game/menus/OWMenuLoadSave.h"

#include "game/campaign/OWSaveGameManager.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWMenuYesNo.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ToolboxText.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <algorithm>

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 640, 480);
// Both corners are the same point, so this gives a position without a size; AlignTopRight places
// the picture afterwards.
const ZEGeoBoundingBox2D kThumbnailBox(460, 0, 460, 0);
const ZEGeoBoundingBox2D kLoadListBox(30, 10, 450, 460);
// Ends 30 units higher than the load list, so that the name field, whose corner is at y = 440,
// fits beneath it with a gap of 10.
const ZEGeoBoundingBox2D kSaveListBox(30, 10, 450, 430);
const ZEGeoPoint2D kNameFieldCorner(30, 440);
constexpr unsigned kGap = 2;

// False for empty text and for text made up of plain spaces. A tab counts as non-blank.
bool HasNonBlank(const std::wstring& text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c != L' '; });
}

}   // namespace

OWGameOperation OWMenuLoadSave::Display(ZEUI* previous, bool load)
{
    // Declared before the menu so that it is destroyed after it; the menu keeps a pointer to this
    // screen.
    OWMenuScreen screen(0, OWFrontMenuPicture::kFilesBackdrop, 0, previous);
    OWMenuLoadSave menu(&screen, load);
    menu.Create();
    menu.Show(true, true);
    OWGameOperation result;
    if (menu.GetAction() == Action::Load)
        result.mType = OWGameOperationType::Load;
    else if (menu.GetAction() == Action::Save)
        result.mType = OWGameOperationType::Save;
    // Null when nothing was chosen. Otherwise it points into the active profile's manager, not
    // into the menu, which is destroyed on return.
    result.mpSaveGame = menu.GetSaveGame();
    return result;
}

// Without an active profile the manager pointer stays null. The list then stays empty, so
// HasSelection is false and LoadSave returns at once.
OWMenuLoadSave::OWMenuLoadSave(OWMenuScreen* screen, bool load)
    : OWMenuWindowFocus(nullptr, screen, OWFocusManager::GroupOrientation::Vertical, false),
      mpSaveGames(nullptr), mbLoad(load), mulThumbnailSurface(ZEDrawManager::kNoSurface)
{
    if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
        mpSaveGames = &profile->GetSaveGames();
}

OWMenuLoadSave::~OWMenuLoadSave()
{
    DeleteWidget(&mLoadSaveButton);
    DeleteWidget(&mDeleteButton);
    DeleteWidget(&mCancelButton);
    DeleteWidget(&mSaveGameList);
    DeleteWidget(&mThumbnail);
    // Create adds the name field in save mode alone, so the same condition applies here.
    if (!mbLoad)
        DeleteWidget(&mNameField);
    if (mulThumbnailSurface != ZEDrawManager::kNoSurface)
        ZEDrawManager::mpDrawManager->DeleteSurface(mulThumbnailSurface);
}

bool OWMenuLoadSave::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;
    ZEFont* defaultFont = GetFont(OWFrontMenuFont::kListDefault);
    ZEFont* focusedFont = GetFont(OWFrontMenuFont::kListFocused);
    ZEFont* selectedFont = GetFont(OWFrontMenuFont::kListSelected);

    CreateAnswerRow({{mLoadSaveButton, mbLoad ? OWFrontMenuText::kLoad : OWFrontMenuText::kSave},
                     {mDeleteButton, OWFrontMenuText::kDelete},
                     {mCancelButton, OWFrontMenuText::kCancel}},
                    kGap);
    // Both start disabled. A selection enables both; in save mode a typed name is enough for the
    // first one.
    mLoadSaveButton.mbEnabled = false;
    mDeleteButton.mbEnabled = false;

    mThumbnail.Create(L"", kThumbnailBox, 0, OWFrontMenuPicture::kThumbnail);
    AddWidget(&mThumbnail);
    AlignTopRight(OWWidgetList({&mThumbnail}), kGap);

    mSaveGameList.Create(L"", mbLoad ? kLoadListBox : kSaveListBox, 0, OWFrontMenuPicture::kListScrollBar);
    mSaveGameList.SetFont(defaultFont, focusedFont, selectedFont, false);
    AddWidget(&mSaveGameList);
    mFocusManager.AddFocusable(&mSaveGameList);

    if (!mbLoad) {
        mNameField.Create(kNameFieldCorner, mpMenuScreen);
        mNameField.GetInputFieldText().SetMaximumLength(kNameLimit);
        AddWidget(&mNameField);
        // Saving starts with the field already in edit mode, so a new name can be typed straight
        // away.
        mNameField.SetEditMode(&mpMenuScreen->GetUI());
    }

    // The list comes first because the thumbnail depends on its selection.
    PopulateSaveGameList();
    UpdateThumbnail();
    return true;
}

// Rebuilds the list from the manager. Each item stores the save's index in the manager, not its
// row: if index 1 is filtered out of four saves, the rows hold 0, 2 and 3, and choosing the second
// row yields 2.
void OWMenuLoadSave::PopulateSaveGameList()
{
    mSaveGameList.DeleteAllItems();
    if (mpSaveGames == nullptr)
        return;
    // Sorting has to come before the loop, since it may change which save an index refers to.
    mpSaveGames->SortSaveGames();
    for (unsigned i = 0; i < mpSaveGames->GetSaveGameCount(); ++i) {
        const OWSaveGame* save = mpSaveGames->GetSaveGame(i);
        // The load list offers the quick saves and the hideout, never the saves that start and continue
        // a mission; the save list offers only the player's own saves.
        const bool listed = mbLoad ? !save->IsContinue() && !save->IsRestart() : !save->IsSpecial();
        if (listed)
            mSaveGameList.AddItem(save->GetText(), i, 0);
    }
}

// Besides the no-item marker this rejects an index past the end, such as 3 in a list of three. A
// true result also means that mpSaveGames is not null, because items come from nowhere else;
// callers rely on that.
bool OWMenuLoadSave::HasSelection() const
{
    const std::uint16_t selected = mSaveGameList.GetIndexOfSelectedItem();
    return selected != kNoItem && selected < mSaveGameList.GetItemCount();
}

void OWMenuLoadSave::UpdateButtonStatus()
{
    const bool selected = HasSelection();
    if (!mbLoad) {
        // The field shows the name of the save that would be written over, or nothing.
        std::wstring text;
        if (selected)
            text = mpSaveGames->GetSaveGame(mSaveGameList.GetSelectedItem())->GetText();
        mNameField.SetText(text);
    }
    // With no selection both go off, even in save mode, where the field has just been emptied;
    // OnTextChange switches the first back on once a name is typed.
    mLoadSaveButton.mbEnabled = selected;
    mDeleteButton.mbEnabled = selected;
}

void OWMenuLoadSave::FreeThumbnail()
{
    if (mulThumbnailSurface == ZEDrawManager::kNoSurface)
        return;
    ZEDrawManager::mpDrawManager->DeleteSurface(mulThumbnailSurface);
    // Resetting the handle keeps a second call, or the destructor, from deleting the same surface
    // twice.
    mulThumbnailSurface = ZEDrawManager::kNoSurface;
    mThumbnail.ResetAlternatePicture();
}

void OWMenuLoadSave::UpdateThumbnail()
{
    if (!mbLoad) {
        mThumbnail.mbEnabled = false;
        return;
    }
    // The old surface goes first, so each early return below leaves none held.
    FreeThumbnail();
    if (!HasSelection()) {
        mThumbnail.mbEnabled = false;
        return;
    }
    const OWSaveGame* save = mpSaveGames->GetSaveGame(mSaveGameList.GetSelectedItem());
    ZEPictureSixteen picture;
    if (!picture.LoadFromFile(save->GetThumbFileName()))
        return;
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    const std::uint32_t surface =
        drawManager->CreateSurface(picture.GetWidth(), picture.GetHeight(), 0, false);
    if (surface == ZEDrawManager::kNoSurface)
        return;
    picture.SaveToSurface(*drawManager, surface);
    mulThumbnailSurface = surface;
    mThumbnail.SetAlternatePicture(surface);
    mThumbnail.mbEnabled = true;
}

// A handler's non-zero result would pass the event on to the base class. The handlers of this menu
// return 0, so the events end here.
void OWMenuLoadSave::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuLoadSave::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr)
        return false;
    // Null in load mode, where the field was not created; the loop skips routes with a null
    // widget.
    const ZEWidget* field = mbLoad ? nullptr : &mNameField;
    const struct
    {
        ZEUIMsg kind;
        const ZEWidget* widget;
        int (OWMenuLoadSave::*handler)(ZEUIMsg, ZEWidget*, void*);
    } routes[] = {
        {ZEUIMsg::Selected, &mCancelButton, &OWMenuLoadSave::OnCancel},
        {ZEUIMsg::Selected, &mDeleteButton, &OWMenuLoadSave::OnDelete},
        {ZEUIMsg::Selected, &mLoadSaveButton, &OWMenuLoadSave::OnLoadSave},
        {ZEUIMsg::Focused, &mCancelButton, &OWMenuLoadSave::OnFocus},
        {ZEUIMsg::Focused, &mDeleteButton, &OWMenuLoadSave::OnFocus},
        {ZEUIMsg::Focused, &mLoadSaveButton, &OWMenuLoadSave::OnFocus},
        {ZEUIMsg::Focused, field, &OWMenuLoadSave::OnInputFocus},
        {ZEUIMsg::Selected, &mSaveGameList, &OWMenuLoadSave::OnListDbl},
        {ZEUIMsg::SelectionChanged, &mSaveGameList, &OWMenuLoadSave::OnSelChange},
        {ZEUIMsg::EditChanged, field, &OWMenuLoadSave::OnTextChange},
        {ZEUIMsg::EditEnded, field, &OWMenuLoadSave::OnTextChange},
    };
    bool matched = false;
    int result = 0;
    // The loop does not stop at a match, but each pair of message and widget appears once in the
    // table, so at most one handler runs.
    for (const auto& route : routes) {
        if (route.widget != nullptr && event->mKind == route.kind && event->mpWidget == route.widget) {
            matched = true;
            result = (this->*route.handler)(event->mKind, event->mpWidget, nullptr);
        }
    }
    return matched && result != 0;
}

int OWMenuLoadSave::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    // The action is still Nothing at this point, which Display reports as no choice.
    Close();
    return 0;
}

// Focus reaching one of the three buttons ends the editing of the name.
int OWMenuLoadSave::OnFocus(ZEUIMsg, ZEWidget*, void*)
{
    if (!mbLoad && mNameField.mState == OWWidgetMenuInputField::kEditing)
        mNameField.LeaveEditMode(true, &mpMenuScreen->GetUI());
    return 0;
}

int OWMenuLoadSave::OnInputFocus(ZEUIMsg, ZEWidget*, void*)
{
    return 0;
}

int OWMenuLoadSave::OnSelChange(ZEUIMsg, ZEWidget*, void*)
{
    // In save mode this also replaces whatever was typed with the name of the selected save.
    UpdateButtonStatus();
    UpdateThumbnail();
    return 0;
}

int OWMenuLoadSave::OnLoadSave(ZEUIMsg, ZEWidget*, void*)
{
    LoadSave();
    return 0;
}

int OWMenuLoadSave::OnListDbl(ZEUIMsg, ZEWidget*, void*)
{
    LoadSave();
    return 0;
}

int OWMenuLoadSave::OnTextChange(ZEUIMsg, ZEWidget*, void*)
{
    if (mbLoad)
        return 0;
    mNameField.mwsText = mNameField.GetInputFieldText().GetText();
    // This is how a new save becomes possible without a list selection. A name of three spaces
    // leaves the button off.
    mLoadSaveButton.mbEnabled = HasNonBlank(mNameField.mwsText);
    return 0;
}

int OWMenuLoadSave::OnDelete(ZEUIMsg, ZEWidget*, void*)
{
    if (OWMenuYesNo::AskForConfirmation(mpMenuScreen,
                                        Toolbox::GetMenuText(OWFrontMenuText::kAskDeleteSave)) &&
        HasSelection()) {
        // The profile is saved right after the removal, and the list is then refilled because its
        // stored indices may no longer match the manager.
        mpSaveGames->RemoveSaveGame(mSaveGameList.GetSelectedItem());
        OWPlayerProfileManager::mInstance.Save();
        PopulateSaveGameList();
        UpdateButtonStatus();
        UpdateThumbnail();
    }
    mpMenuScreen->Restore();
    return 0;
}

// Reached from the button and from a double click on the list. The double click does not look at
// the button's enabled state, so selection and name are checked again here.
void OWMenuLoadSave::LoadSave()
{
    if (mpSaveGames == nullptr)
        return;
    if (mbLoad) {
        if (!HasSelection())
            return;
        mpSaveGame = mpSaveGames->GetSaveGame(mSaveGameList.GetSelectedItem());
        mAction = Action::Load;
        Close();
        return;
    }

    mNameField.mwsText = mNameField.GetInputFieldText().GetText();
    const std::wstring name = Toolbox::TrimWideString(mNameField.mwsText);
    if (name.empty())
        return;
    // No selection means a new entry. CreateSaveGame returns the index under which the entry is
    // then fetched.
    if (!HasSelection()) {
        mpSaveGame = mpSaveGames->GetSaveGame(mpSaveGames->CreateSaveGame(name));
        mAction = Action::Save;
        OWPlayerProfileManager::mInstance.Save();
        Close();
        return;
    }
    // A selected save is the target even if the name was edited: choosing "Camp", typing "Bridge"
    // and confirming renames that entry to "Bridge" and adds no second one.
    const bool overwrite = OWMenuYesNo::AskForConfirmation(
        mpMenuScreen, Toolbox::GetMenuText(OWFrontMenuText::kAskOverwriteSave));
    mpMenuScreen->Restore();
    if (overwrite) {
        mpSaveGame = mpSaveGames->GetSaveGame(mSaveGameList.GetSelectedItem());
        mpSaveGame->SetText(name);
        mAction = Action::Save;
        Close();
    } else {
        // Declining leaves the menu open with no choice recorded, so a later cancel still reports
        // none.
        mpSaveGame = nullptr;
        mAction = Action::Nothing;
    }
}
