/*
 * Shows texts in a scroll window, one window per page, and remembers the tick at which the last
 * one ended. The Display overloads create a menu screen and pass the text on through DisplaySingle
 * to DisplayPages, which builds, shows and destroys one popup after another. OnOK stores the text
 * that did not fit, and DisplayPages takes it as the next page. Texts and pictures come from the
 * level's description, with substitutes when something cannot be found. The static ulLastFrame
 * links separate calls: it decides whether the next screen recolours the background.
 */
#include "game/menus/OWMenuPopupScroll.h"

#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUI.h"

#include <memory>

namespace {

constexpr unsigned kOKTooltip = 332;
// Zero is also the initial value of mlPictureResource, so a popup built from text alone has no
// picture.
constexpr int32_t kNoPicture = 0;
const ZEGeoBoundingBox2D kWindowBox(0, 0, 496, 463);
const ZEGeoBoundingBox2D kTextBox(50, 50, 450, 375);
const ZEGeoPoint2D kButtonRow(0, 380);
// The picture hangs from the text's top right corner, with this much room around it.
constexpr float kPictureRight = 450;
constexpr float kPictureTop = 50;
constexpr float kPictureMarginX = 20;
constexpr float kPictureMarginY = 15;

// The UI stays owned by the game; the pointer is null when no game exists.
ZEUI* GameUI()
{
    return OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpUI.get() : nullptr;
}

// Null without a running engine, so each caller tests the result before using it.
CResDescrManager::SResDescLevel* LevelDescription()
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetDynResources(0) : nullptr;
}

uint32_t CurrentTick()
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mulFrame : 0;
}

}   // namespace

uint32_t OWMenuPopupScroll::ulLastFrame = OWMenuPopupScroll::kNoFrame;

// The public constructors all end up here, directly or through one another. An empty font name
// selects the popup scroll font.
OWMenuPopupScroll::OWMenuPopupScroll(OWMenuScreen* screen, const std::string& fontName,
                                     ZETextLayoutFlags alignment)
    : OWMenuWindowFocus(nullptr, screen, OWFrontMenuPicture::kScroll,
                        OWFocusManager::GroupOrientation::Vertical, false),
      mpFont(screen->GetFont(fontName.empty() ? OWFrontMenuFont::kPopupScroll : fontName)),
      mAlignment(alignment)
{}

OWMenuPopupScroll::OWMenuPopupScroll(OWMenuScreen* screen, const std::wstring& text, uint32_t pictureIndex,
                                     const std::string& fontName, ZETextLayoutFlags alignment)
    : OWMenuPopupScroll(screen, fontName, alignment)
{
    mwsText = text;
    mlPictureResource = GetPicture(pictureIndex);
}

// One number selects both the text and the picture, so the level's pictures must be listed in the
// order of its text ids.
OWMenuPopupScroll::OWMenuPopupScroll(OWMenuScreen* screen, uint32_t id, const std::string& fontName,
                                     ZETextLayoutFlags alignment)
    : OWMenuPopupScroll(screen, GetText(id), id, fontName, alignment)
{}

OWMenuPopupScroll::OWMenuPopupScroll(OWMenuScreen* screen, const std::wstring& text,
                                     const std::string& fontName, ZETextLayoutFlags alignment)
    : OWMenuPopupScroll(screen, fontName, alignment)
{
    mwsText = text;
}

OWMenuPopupScroll::~OWMenuPopupScroll()
{
    DeleteWidget(&mOKButton);
    DeleteWidget(&mTextLabel);
    // The picture was only added when there was a resource for it, so the same test guards its
    // removal.
    if (mlPictureResource != kNoPicture)
        DeleteWidget(&mPicture);
}

bool OWMenuPopupScroll::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;

    mOKButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kYesButton);
    mOKButton.mwsTooltip = Toolbox::GetMenuText(kOKTooltip);
    mOKButton.mbTooltip = true;

    mTextLabel.Create(mwsText, kTextBox, 0, ZEUIRenderer::kNoResource);
    mTextLabel.GetRenderer().SetFont(mpFont, mpFont, mpFont, mpFont);
    mTextLabel.GetRenderer().SetAlignment(mAlignment);

    AddWidget(&mOKButton);
    AddWidget(&mTextLabel);
    mFocusManager.AddGroupable(&mOKButton, false);
    OWAddAnswerKeys(mFocusManager, &mOKButton, &mOKButton);

    mOKButton.SetPosition(kButtonRow);
    CenterHorizontally(OWWidgetList({&mOKButton}), 0);

    if (mlPictureResource != kNoPicture) {
        // The box starts without any extent; the picture's size is read back from the widget after
        // it has been added.
        mPicture.Create(L"", ZEGeoBoundingBox2D(kPictureTop, kPictureTop, kPictureTop, kPictureTop), 0,
                        mlPictureResource);
        AddWidget(&mPicture);
        const float width = mPicture.GetBox().GetMax().x - mPicture.GetBox().GetMin().x;
        const float height = mPicture.GetBox().GetMax().y - mPicture.GetBox().GetMin().y;
        // Subtracting the width keeps the right edge fixed: a picture 100 wide and 80 high starts
        // 350 from the window's left edge and ends at 450. The text then leaves a corner of 120 by
        // 95 free for it, margins included.
        mPicture.SetPosition(GetPosition().GetMin() + ZEGeoVector2D(kPictureRight - width, kPictureTop));
        mTextLabel.GetRenderer().SetDroppedInitialDimensions(static_cast<uint32_t>(width + kPictureMarginX),
                                                             static_cast<uint32_t>(height + kPictureMarginY));
        mFocusManager.AddWidgetToIgnore(&mPicture);
    }
    return true;
}

void OWMenuPopupScroll::HandleEvent(ZEUIEvent* event)
{
    if (event != nullptr && event->mKind == ZEUIMsg::Selected && event->mpWidget == &mOKButton) {
        OnOK(event->mKind, event->mpWidget, nullptr);
        return;
    }
    OWMenuWindowFocus::HandleEvent(event);
}

int OWMenuPopupScroll::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    // The rest of the text is taken only here. A popup that closes any other way leaves
    // mwsTextLeft empty, which ends the paging in DisplayPages.
    mwsTextLeft = mTextLabel.GetRenderer().GetTextLeft();
    Close();
    return 1;
}

void OWMenuPopupScroll::Initialize()
{
    ulLastFrame = kNoFrame;
}

bool OWMenuPopupScroll::NeededBkgndColorization()
{
    // After a popup that ended at tick 500, another in tick 500 gets false and one in tick 501
    // gets true. After Initialize the stored value is kNoFrame, which differs from any ordinary
    // tick.
    return ulLastFrame != CurrentTick();
}

// Failures come back as a readable message rather than an empty string, because DisplayPages would
// show nothing for an empty text.
std::wstring OWMenuPopupScroll::GetText(uint32_t id)
{
    const CResDescrManager::SResDescLevel* level = LevelDescription();
    if (level == nullptr)
        return L"No popup texts for the current level !";
    const auto resource = static_cast<int32_t>(level->popups.ulTextId);
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr || !resources->HasTextResource(resource))
        return L"Unable to find the text...";
    std::wstring text;
    if (!resources->GetStringForResource(resource, id, text))
        return L"Invalid popup text ID...";
    return text;
}

int32_t OWMenuPopupScroll::GetPicture(uint32_t index)
{
    const CResDescrManager::SResDescLevel* level = LevelDescription();
    // With three pictures listed, indices 0 to 2 are valid and 3 falls through to the default
    // picture.
    if (level != nullptr && index < level->popups.aulPictures.size())
        return static_cast<int32_t>(level->popups.aulPictures[index]);
    return GetDefaultPicture();
}

int32_t OWMenuPopupScroll::GetDefaultPicture()
{
    // The thumbnail is checked first, so a missing resource means a popup without a picture
    // instead of an unknown resource number.
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    return resources != nullptr && resources->HasPictureResource(OWFrontMenuPicture::kThumbnail)
               ? OWFrontMenuPicture::kThumbnail
               : kNoPicture;
}

// A null pictureIndex means no picture; otherwise every page carries the same one. The pointer is
// only read during the call. An empty text shows no popup but still updates ulLastFrame.
void OWMenuPopupScroll::DisplayPages(OWMenuScreen* screen, const std::wstring& text,
                                     const uint32_t* pictureIndex, const std::string& fontName,
                                     ZETextLayoutFlags alignment)
{
    std::wstring current = text;
    while (!current.empty()) {
        auto popup =
            pictureIndex != nullptr
                ? std::make_unique<OWMenuPopupScroll>(screen, current, *pictureIndex, fontName, alignment)
                : std::make_unique<OWMenuPopupScroll>(screen, current, fontName, alignment);
        popup->Create();
        popup->Show(true, true);
        // This must be a copy, since GetTextLeft refers to a string inside the popup that the next
        // line destroys. The old popup is gone before the next one is built on the same screen.
        const std::wstring left = popup->GetTextLeft();
        popup.reset();
        current = left;
    }
    ulLastFrame = CurrentTick();
}

void OWMenuPopupScroll::DisplaySingle(OWMenuScreen* screen, uint32_t id, const std::string& fontName,
                                      ZETextLayoutFlags alignment)
{
    // The text id is passed on as the picture index too.
    DisplayPages(screen, GetText(id), &id, fontName, alignment);
}

void OWMenuPopupScroll::DisplaySingle(OWMenuScreen* screen, const std::wstring& text,
                                      const std::string& fontName, ZETextLayoutFlags alignment)
{
    DisplayPages(screen, text, nullptr, fontName, alignment);
}

void OWMenuPopupScroll::Display(uint32_t id)
{
    Display(std::vector<uint32_t>{id});
}

void OWMenuPopupScroll::Display(const std::vector<uint32_t>& ids)
{
    // The question is asked once, before DisplayPages overwrites ulLastFrame, and the single
    // screen then serves all the ids.
    const bool colorize = NeededBkgndColorization();
    OWMenuScreen screen(0, 0, colorize, colorize, GameUI());
    screen.EnableGameInputTranslator(0);
    for (uint32_t id : ids)
        DisplaySingle(&screen, id, "", ZETextLayout::Justified);
}

void OWMenuPopupScroll::Display(const std::wstring& text, const std::string& fontName,
                                ZETextLayoutFlags alignment)
{
    const bool colorize = NeededBkgndColorization();
    OWMenuScreen screen(0, 0, colorize, colorize, GameUI());
    screen.EnableGameInputTranslator(0);
    DisplaySingle(&screen, text, fontName, alignment);
}

void OWMenuPopupScroll::Display(OWSequenceElement* element)
{
    // A null element or one of another type gives a null pointer here and shows nothing. Any
    // element that exists is still marked done below, so a sequence does not wait for a popup that
    // never appears.
    const auto* generic = dynamic_cast<const OWSequenceElementGeneric*>(element);
    if (generic != nullptr)
        Display(static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::PopupText)));
    if (element != nullptr)
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
}

void OWMenuPopupScroll::DisplayAll()
{
    const CResDescrManager::SResDescLevel* level = LevelDescription();
    // Without a description the level has no popup texts.
    if (level == nullptr)
        return;
    std::vector<uint32_t> ids;
    // The number of pictures stands for the number of texts: three pictures give the ids 0, 1 and
    // 2, and a text beyond the picture list is not shown.
    for (uint32_t id = 0; id < level->popups.aulPictures.size(); ++id)
        ids.push_back(id);
    Display(ids);
}
