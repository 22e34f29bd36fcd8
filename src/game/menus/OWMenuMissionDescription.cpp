/*
 * Builds the window for one mission and records how the player leaves it. Picture and texts come
 * from the mission's level resource, found through the engine, with fallbacks when the lookup
 * fails. Create picks one of two layouts, depending on whether the mission requires blazons, and
 * collects the visible buttons in a row that is centred at the end. Button presses go through
 * RouteEvent to handlers; starting, converting peasants and giving up the mission set the choice
 * and close the window, while buying blazons opens a popup and returns here. The opener reads the
 * choice after the window has closed.
 */
#include "game/menus/OWMenuMissionDescription.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWBlazonSet.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuBuyBlazons.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"

#include <algorithm>

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 496, 463);
const ZEGeoPoint2D kPictureCorner(50, 40);
constexpr float kPictureRight = 450;
constexpr float kLeft = 50;
constexpr float kTitleTop = 50;
constexpr float kTitleBottom = 125;
constexpr float kTitleGap = 10;
constexpr float kTextBottom = 385;
constexpr float kTextRight = 450;
constexpr float kTextGap = 5;
constexpr float kBlazonsBottom = 463;
constexpr float kBlazonsGap = 20;
constexpr float kCornerWidthMargin = 10;
// Only the height matters in the end, since CenterHorizontally spreads the row sideways.
const ZEGeoPoint2D kButtonRow(0, 384);
constexpr unsigned kButtonGap = 8;
constexpr uint16_t kTitleTightening = 4;
constexpr uint16_t kTextTightening = 2;
constexpr uint32_t kTitleString = 0;
constexpr uint32_t kDescriptionString = 2;

// A box without extent, for a widget whose size is measured after its creation.
ZEGeoBoundingBox2D At(const ZEGeoPoint2D& corner)
{
    return ZEGeoBoundingBox2D(corner, corner);
}

void Tooltip(OWWidgetMenuButton& button, unsigned text)
{
    button.mwsTooltip = Toolbox::GetMenuText(text);
    button.mbTooltip = true;
}

// Null when the engine, the mission or its profile is missing. Both callers turn that into a
// fallback, so the window can still be built.
CResDescrManager::SResDescLevel* LevelOf(const OWMission* mission)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr || mission == nullptr || mission->mpProfile == nullptr)
        return nullptr;
    return engine->GetDynResources(mission->mpProfile->id);
}

}   // namespace

// The blazon set is made for every mission, but its own Create runs only in the layout that
// requires blazons.
OWMenuMissionDescription::OWMenuMissionDescription(OWMenuWindow* parent, OWMenuScreen* screen,
                                                   OWMission* mission)
    : OWMenuWindowFocus(parent, screen, OWCampaignMenuPicture::kDescription,
                        OWFocusManager::GroupOrientation::Horizontal, false),
      mpMission(mission), mpBlazonSet(std::make_unique<OWBlazonSet>(mission, this))
{}

OWMenuMissionDescription::~OWMenuMissionDescription()
{
    // Goes first, while the window it was given a pointer to still has its widgets.
    mpBlazonSet.reset();
    DeleteWidget(&mMoneyButton);
    DeleteWidget(&mPeasantsButton);
    DeleteWidget(&mMissionButton);
    DeleteWidget(&mStartButton);
    DeleteWidget(&mCancelButton);
    DeleteWidget(&mPicture);
    DeleteWidget(&mTitle);
    DeleteWidget(&mText);
}

int32_t OWMenuMissionDescription::GetMissionPicture(const OWMission* mission)
{
    const CResDescrManager::SResDescLevel* level = LevelOf(mission);
    return level != nullptr ? static_cast<int32_t>(level->mission.ulPictureId)
                            : OWCampaignMenuPicture::kNoMissionPicture;
}

// Failures come back as readable text, which then appears in the window in place of the title or
// description. The index selects one string within the mission's text resource.
std::wstring OWMenuMissionDescription::GetMissionText(const OWMission* mission, uint32_t index)
{
    const CResDescrManager::SResDescLevel* level = LevelOf(mission);
    if (level == nullptr)
        return L"Unable to find the mission resource...";
    std::wstring text;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr ||
        !resources->GetStringForResource(static_cast<int32_t>(level->mission.ulTextId), index, text))
        return L"Invalid resource ID...";
    return text;
}

// The mission must not be null, because it is asked directly whether it requires blazons.
bool OWMenuMissionDescription::Create()
{
    if (!OWMenuWindow::Create(L"", kWindowBox, 0))
        return false;
    ZEFont* titleFont = mpMenuScreen->GetFont(OWFrontMenuFont::kMissionTitle);
    ZEFont* textFont = mpMenuScreen->GetFont(OWFrontMenuFont::kPopupScroll);

    // The picture stands in the top right corner.
    mPicture.Create(L"", At(kPictureCorner), 0, GetMissionPicture(mpMission));
    // The width is known only after creation. A picture 150 wide is moved to x = 450 - 150 = 300,
    // and the title then ends at 290.
    const float width = mPicture.GetBox().GetMax().x - mPicture.GetBox().GetMin().x;
    mPicture.SetPosition(ZEGeoPoint2D(kPictureRight - width, kPictureCorner.y));
    // Read again after the move, since all the boxes below are measured from the final position.
    const ZEGeoBoundingBox2D picture = mPicture.GetBox();

    mCancelButton.Create(mpMenuScreen, L"", OWCampaignMenuPicture::kQuit);
    OWCreateMenuLabel(mTitle, GetMissionText(mpMission, kTitleString),
                      ZEGeoBoundingBox2D(kLeft, kTitleTop, picture.GetMin().x - kTitleGap, kTitleBottom),
                      titleFont);
    Tooltip(mCancelButton, OWCampaignMenuText::kCancelTooltip);
    AddWidget(&mCancelButton);
    AddWidget(&mPicture);
    AddWidget(&mTitle);

    // Takes the buttons in display order. Those of a layout go in first, cancel last.
    ZEList<ZEWidget*> row;
    const std::wstring description = GetMissionText(mpMission, kDescriptionString);
    // The blazons take the space to the left of the picture, so the description starts below it.
    // With the picture's left edge at 300, the blazon box runs from x = 50 to 280.
    if (mpMission->RequireBlazons()) {
        mText.Create(description,
                     ZEGeoBoundingBox2D(kLeft, picture.GetMax().y + kTextGap, kTextRight, kTextBottom), 0,
                     ZEUIRenderer::kNoResource);
        AddWidget(&mText);
        mpBlazonSet->Create(
            ZEGeoBoundingBox2D(kLeft, kTitleBottom, picture.GetMin().x - kBlazonsGap, kBlazonsBottom),
            &mFocusManager);

        mPeasantsButton.Create(mpMenuScreen, L"", OWCampaignMenuPicture::kPeasantsForBlazons);
        mMoneyButton.Create(mpMenuScreen, L"", OWCampaignMenuPicture::kMoneyForBlazons);
        mMissionButton.Create(mpMenuScreen, L"", OWCampaignMenuPicture::kMissionForBlazons);
        Tooltip(mPeasantsButton, OWCampaignMenuText::kPeasantsTooltip);
        Tooltip(mMoneyButton, OWCampaignMenuText::kMoneyTooltip);
        Tooltip(mMissionButton, OWCampaignMenuText::kMissionTooltip);
        // The leading button is given the row's position. In the other layout the start button
        // leads, and AddStartButton places it.
        mPeasantsButton.SetPosition(kButtonRow);
        AddWidget(&mPeasantsButton);
        AddWidget(&mMoneyButton);
        AddWidget(&mMissionButton);
        row.InsertLast(&mPeasantsButton);
        row.InsertLast(&mMoneyButton);
        row.InsertLast(&mMissionButton);

        const OWCampaign* campaign = OWCampaign::mpCampaign;
        // Without a campaign all three conversions are off.
        mPeasantsButton.mbEnabled = campaign != nullptr && campaign->CanConvertFellhandsToBlazons(*mpMission);
        mMoneyButton.mbEnabled = campaign != nullptr && campaign->CanConvertMoneyToBlazons(*mpMission);
        mMissionButton.mbEnabled = campaign != nullptr && campaign->CanConvertMissionToBlazons(*mpMission);
        mFocusManager.AddGroupable(&mPeasantsButton, true);
        mFocusManager.AddGroupable(&mMoneyButton, true);
        mFocusManager.AddGroupable(&mMissionButton, true);

        // A pseudo mission is won on the map by its blazons alone.
        if (mpMission->mpProfile->type != OWmissionType::Pseudo) {
            // A pseudo mission gets no start button, and so no Return or Enter shortcut either.
            AddStartButton(OWCampaignMenuPicture::kStartBlazonMission, row);
        } else if (mpMission->mpProfile->peasantsPerBlazon == 0) {
            // Has to follow the campaign's answers above, which would otherwise overwrite it. With
            // no rate for peasants, buying is the one conversion that can remain enabled.
            mPeasantsButton.mbEnabled = false;
            mMissionButton.mbEnabled = false;
        }
    } else {
        mText.Create(description, ZEGeoBoundingBox2D(kLeft, kTitleBottom, kTextRight, kTextBottom), 0,
                     ZEUIRenderer::kNoResource);
        AddWidget(&mText);
        // The corner of the picture is kept free; a picture that ends above the text leaves none.
        const int cornerWidth =
            static_cast<int>(picture.GetMax().x - picture.GetMin().x + kCornerWidthMargin);
        const int cornerHeight = static_cast<int>(picture.GetMax().y - kTitleBottom + kTextGap);
        // Clamped while still signed, because a negative value cast to unsigned would become a
        // huge one. A picture 150 wide ending at y = 240 frees 160 by 120; one ending at y = 100
        // gives 100 - 125 + 5 = -20, which becomes 0.
        mText.GetRenderer().SetDroppedInitialDimensions(static_cast<uint32_t>(std::max(cornerWidth, 0)),
                                                        static_cast<uint32_t>(std::max(cornerHeight, 0)));
        AddStartButton(OWCampaignMenuPicture::kStartMission, row);
    }

    // Added after the layout's own buttons, in step with its place at the end of the row.
    mFocusManager.AddGroupable(&mCancelButton, true);
    mFocusManager.AddShortcut(&mCancelButton, SDLK_ESCAPE);
    mFocusManager.AddWidgetToIgnore(&mPicture);
    row.InsertLast(&mCancelButton);
    CenterHorizontally(row, kButtonGap);

    mTitle.GetRenderer().SetFont(titleFont, titleFont, titleFont, titleFont);
    mTitle.GetRenderer().SetLineOverlap(kTitleTightening);
    mText.GetRenderer().SetFont(textFont, textFont, textFont, textFont);
    mText.GetRenderer().SetAlignment(ZETextLayout::Justified);
    mText.GetRenderer().SetLineOverlap(kTextTightening);
    return true;
}

void OWMenuMissionDescription::AddStartButton(int32_t resource, ZEList<ZEWidget*>& row)
{
    mStartButton.Create(mpMenuScreen, L"", resource);
    mStartButton.SetPosition(kButtonRow);
    Tooltip(mStartButton, OWCampaignMenuText::kStartTooltip);
    AddWidget(&mStartButton);
    mFocusManager.AddGroupable(&mStartButton, true);
    mFocusManager.AddShortcut(&mStartButton, SDLK_RETURN);
    mFocusManager.AddShortcut(&mStartButton, SDLK_KP_ENTER);
    row.InsertLast(&mStartButton);
}

// The parameters run mission, money, peasants, the reverse of the buttons' order in the row. All
// three are plain bools, so a swapped call would still compile.
void OWMenuMissionDescription::SetConversionButtonsEnabled(bool mission, bool money, bool peasants)
{
    mMissionButton.mbEnabled = mission;
    mMoneyButton.mbEnabled = money;
    mPeasantsButton.mbEnabled = peasants;
}

// The handlers return 1, so a press on one of the five buttons is first handled here and then
// passed to the base class. Other events stop here.
void OWMenuMissionDescription::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuMissionDescription::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    bool result = false;
    if (event->mpWidget == &mCancelButton)
        result = OnCancel(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mMissionButton)
        result = OnConvertMission(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mMoneyButton)
        result = OnConvertMoney(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mPeasantsButton)
        result = OnConvertPeasants(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mStartButton)
        result = OnStartMission(event->mKind, event->mpWidget, nullptr) != 0;
    return result;
}

int OWMenuMissionDescription::OnStartMission(ZEUIMsg, ZEWidget*, void*)
{
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->SetNextMission(mpMission);
    // Cleared explicitly, because OnConvertPeasants may have switched the mode on for an earlier
    // mission.
    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->SetMenToBlazonConversionMode(false);
    mUserChoice = kStart;
    Close();
    return 1;
}

// Gives the opener the same choice as a normal start; the conversion mode, set to true here, is
// what tells the two apart.
int OWMenuMissionDescription::OnConvertPeasants(ZEUIMsg, ZEWidget*, void*)
{
    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->SetMenToBlazonConversionMode(true);
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->SetNextMission(mpMission);
    mUserChoice = kStart;
    Close();
    return 1;
}

// Leaves the campaign's next mission untouched; the opener has to act on the choice.
int OWMenuMissionDescription::OnConvertMission(ZEUIMsg, ZEWidget*, void*)
{
    mUserChoice = kExchange;
    Close();
    return 1;
}

int OWMenuMissionDescription::OnCancel(ZEUIMsg, ZEWidget*, void*)
{
    // The other handlers set the choice just before closing, so it is still kNothing here.
    Close();
    return 1;
}

// Sets no choice and does not close this window, so the player can go on to start the mission or
// buy again.
int OWMenuMissionDescription::OnConvertMoney(ZEUIMsg, ZEWidget*, void*)
{
    {
        OWMenuBuyBlazons popup(this, mpMenuScreen);
        popup.Create(mpMission, mpBlazonSet.get());
        // A popup closed before it is shown would still open: with no price on it, and a Buy that would
        // take the ransom below zero. A ransom short of the price therefore keeps it from opening.
        if (!popup.IsRefused())
            popup.Show(true, true);
        popup.Dispose();
        // Refreshed whether or not a purchase was made.
        mpBlazonSet->UpdateBlazonStatus(0);
        // Asked again because a purchase may change whether another one is possible.
        mMoneyButton.mbEnabled =
            OWCampaign::mpCampaign != nullptr && OWCampaign::mpCampaign->CanConvertMoneyToBlazons(*mpMission);
        mpMenuScreen->Restore();
    }
    return 1;
}
