/*
 * Shows how a mission ended as a chain of scroll windows and records whether the player wants to
 * load a game instead of going on. Display opens one screen, clears the shared choice and lets
 * DisplaySingle build a page, show it and carry the text that did not fit over to the next page.
 * The choice sits in static fields because a page is gone by the time it is needed: the button
 * handlers write it, and Display reads it after a text to decide whether more follows. The texts
 * come either from the running level's description or from a mission's own, loaded on demand.
 */
#include "game/menus/OWMenuDebriefing.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuLoadSave.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "resdescr/CResDescrManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUI.h"

namespace {

constexpr unsigned kWonTitle = 24;
constexpr unsigned kLostTitle = 25;
constexpr unsigned kOKTooltip = 332;
constexpr unsigned kRestartTooltip = 336;
constexpr unsigned kLoadTooltip = 10;
constexpr int kRestartButton = 278;
constexpr int kLoadButton = 277;
constexpr const char* kStatisticsFont = "Debrief";
const ZEGeoBoundingBox2D kWindowBox(0, 0, 496, 463);
const ZEGeoPoint2D kButtonRow(0, 384);
const ZEGeoVector2D kRestartOffset(50, 0);
const ZEGeoVector2D kLoadOffset(100, 0);
const ZEGeoBoundingBox2D kTitleBox(50, 50, 450, 200);
const ZEGeoBoundingBox2D kTextBox(50, 90, 450, 375);

// Null when there is no game instance; the screens built here take the result as it is.
ZEUI* GameUI()
{
    return OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpUI.get() : nullptr;
}

// A level id is a mission code of characters packed into the integer, the first in the lowest byte.
std::string LevelCode(uint32_t id)
{
    std::string code;
    // Reads the bytes from the lowest up and stops at the first zero: 0x00003142 gives 0x42 'B',
    // then 0x31 '1', then ends, so "B1". A code of four characters fills all 32 bits and ends with
    // the loop.
    for (int shift = 0; shift < 32; shift += 8) {
        const char c = static_cast<char>((id >> shift) & 0xFF);
        if (c == 0)
            break;
        code += c;
    }
    return code;
}

// Null without an engine, so callers test the result before reading the debriefing fields.
CResDescrManager::SResDescLevel* LevelDescription()
{
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->GetDynResources(0) : nullptr;
}

}   // namespace

OWGameOperation OWMenuDebriefing::gameOperation;
bool OWMenuDebriefing::bLoadingRequested = false;

// Both public constructors delegate here and set mwsText in their own bodies afterwards. The text
// may come that late because it is not used before Create.
OWMenuDebriefing::OWMenuDebriefing(OWMenuScreen* screen, bool won, bool offer, const char* textFont)
    : OWMenuWindowFocus(nullptr, screen, OWFrontMenuPicture::kScroll,
                        OWFocusManager::GroupOrientation::Vertical, false),
      mpTitleFont(screen->GetFont(OWFrontMenuFont::kMissionTitle)), mpTextFont(screen->GetFont(textFont)),
      mwsTitle(GetTitle(won)), mbWon(won), mbOffer(offer)
{}

OWMenuDebriefing::OWMenuDebriefing(OWMenuScreen* screen, const std::wstring& text, bool won, bool offer)
    : OWMenuDebriefing(screen, won, offer, OWFrontMenuFont::kPopupScroll)
{
    mwsText = text;
}

OWMenuDebriefing::OWMenuDebriefing(OWMenuScreen* screen, const OWDebriefingStat& statistics, bool won,
                                   bool offer)
    : OWMenuDebriefing(screen, won, offer, kStatisticsFont)
{
    // The figures are turned into text at this moment, so a change to the statistics has to be
    // made before the page is constructed to show up on it.
    mwsText = statistics.GetText();
}

OWMenuDebriefing::~OWMenuDebriefing()
{
    // AddWidget was given the addresses of members. They are taken back while the members still
    // exist, since C++ destroys members after this body and before the base class that was told
    // about them.
    DeleteWidget(&mOKButton);
    DeleteWidget(&mTitleLabel);
    DeleteWidget(&mTextLabel);
    DeleteWidget(&mLoadButton);
    DeleteWidget(&mRestartButton);
}

bool OWMenuDebriefing::Create()
{
    if (!OWMenuWindow::Create(L"Debriefing", kWindowBox, 0))
        return false;

    mOKButton.Create(mpMenuScreen, L"", OWFrontMenuPicture::kYesButton);
    mOKButton.SetPosition(kButtonRow);
    mOKButton.mwsTooltip = Toolbox::GetMenuText(kOKTooltip);
    mOKButton.mbTooltip = true;
    AddWidget(&mOKButton);
    // Of the three buttons, this is the one that joins the focus group. The null below stands
    // where the dialogue window passes its second button, as there is no negative answer here.
    mFocusManager.AddGroupable(&mOKButton, false);
    OWAddAnswerKeys(mFocusManager, &mOKButton, nullptr);

    mRestartButton.Create(mpMenuScreen, L"", kRestartButton);
    mRestartButton.mwsTooltip = Toolbox::GetMenuText(kRestartTooltip);
    mRestartButton.mbTooltip = true;
    mLoadButton.Create(mpMenuScreen, L"", kLoadButton);
    mLoadButton.mwsTooltip = Toolbox::GetMenuText(kLoadTooltip);
    mLoadButton.mbTooltip = true;
    // Restart lands at (50, 384) and Load at (100, 384), on the same row as OK, which is centred
    // further down.
    mRestartButton.SetPosition(kButtonRow + kRestartOffset);
    mLoadButton.SetPosition(kButtonRow + kLoadOffset);
    AddWidget(&mRestartButton);
    AddWidget(&mLoadButton);
    // The two buttons are created and added in either case and then excluded when not offered, so
    // the destructor and RouteEvent need no case of their own for them.
    if (!mbOffer) {
        ExcludeWidget(&mRestartButton);
        ExcludeWidget(&mLoadButton);
    }
    CenterHorizontally(OWWidgetList({&mOKButton}), 0);

    OWCreateMenuLabel(mTitleLabel, mwsTitle, kTitleBox, mpTitleFont);
    OWCreateMenuLabel(mTextLabel, mwsText, kTextBox, mpTextFont);
    mTextLabel.GetRenderer().SetAlignment(ZETextLayout::Justified);
    AddWidget(&mTitleLabel);
    AddWidget(&mTextLabel);
    return true;
}

void OWMenuDebriefing::HandleEvent(ZEUIEvent* event)
{
    // The base class sees just the events that no button handler took; a handled click stops here.
    if (!RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

bool OWMenuDebriefing::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    if (event->mpWidget == &mLoadButton)
        return OnLoad(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mRestartButton)
        return OnRestart(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mOKButton)
        return OnOK(event->mKind, event->mpWidget, nullptr) != 0;
    return false;
}

int OWMenuDebriefing::OnOK(ZEUIMsg, ZEWidget*, void*)
{
    // The rest of the text is fetched before the window closes, and an empty rest tells
    // DisplaySingle that this was the last page. OnRestart and OnLoad leave mwsTextLeft empty, so
    // closing through them ends the text even if more of it was to come.
    mwsTextLeft = mTextLabel.GetRenderer().GetUnrenderedText();
    Close();
    return 1;
}

int OWMenuDebriefing::OnRestart(ZEUIMsg, ZEWidget*, void*)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    // Without an active profile or a restart save the pointer is null. The page then closes
    // without requesting a load, as the type and the flag are set only for a save that was found.
    gameOperation.mpSaveGame =
        profile != nullptr ? profile->GetSaveGames().GetSaveGame(OWSaveGameManager::sSaveGameFileRestart)
                           : nullptr;
    if (gameOperation.mpSaveGame != nullptr) {
        gameOperation.mType = OWGameOperationType::Load;
        bLoadingRequested = true;
    }
    Close();
    return 1;
}

int OWMenuDebriefing::OnLoad(ZEUIMsg, ZEWidget*, void*)
{
    gameOperation = OWMenuLoadSave::Display(&mpMenuScreen->GetUI(), true);
    // The load menu runs on top of this page. If the player comes back without choosing a game,
    // the page stays open, the screen is restored and no load is requested.
    if (gameOperation.mType == OWGameOperationType::Load) {
        bLoadingRequested = true;
        Close();
    } else {
        mpMenuScreen->Restore();
    }
    return 1;
}

std::wstring OWMenuDebriefing::GetTitle(bool won)
{
    return Toolbox::GetMenuText(won ? kWonTitle : kLostTitle);
}

// Each failure returns a readable message instead of an empty string, so the page shows what is
// wrong. The id is the position of the text within the level's success or failure resource.
std::wstring OWMenuDebriefing::GetText(uint32_t id, bool won)
{
    const CResDescrManager::SResDescLevel* level = LevelDescription();
    if (level == nullptr)
        return L"No dynamic resources for this level...";
    const uint32_t resource = won ? level->debriefing.ulSuccessTextId : level->debriefing.ulFailureTextId;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    if (resources == nullptr || !resources->HasTextResource(static_cast<int32_t>(resource)))
        return L"Unable to find the resource...";
    std::wstring text;
    if (!resources->GetStringForResource(static_cast<int32_t>(resource), id, text))
        return L"Invalid debriefing ID...";
    return text;
}

void OWMenuDebriefing::Reset()
{
    // Both fields are cleared together, so that a choice from an earlier debriefing is not taken
    // for an answer to this one.
    gameOperation = OWGameOperation();
    bLoadingRequested = false;
}

void OWMenuDebriefing::DisplaySingle(OWMenuScreen* screen, const std::wstring& text, bool won, bool offer)
{
    // The campaign map and the lost campaign call this directly, long after the debriefing that set the
    // flag: left set, it would end a text of several pages after its first.
    bLoadingRequested = false;
    // A text of two and a half pages takes three passes, each starting with what the one before
    // left over. The test comes after the page is shown, so even an empty text gets one page.
    std::wstring current = text;
    for (;;) {
        OWMenuDebriefing page(screen, current, won, offer);
        page.Create();
        page.Show(true, true);
        // An emergency exit ends the level (a load, a restart, a quit): a further page would open a layer
        // again on the emptied screen and hold that operation until the player had read it.
        if (!page.HasTextLeft() || bLoadingRequested || screen->HasEmergencyEnded())
            return;
        // Copied into a variable outside the loop, because the page that owns the remaining text
        // is destroyed at the end of this pass.
        current = page.GetTextLeft();
    }
}

void OWMenuDebriefing::DisplaySingle(OWMenuScreen* screen, const OWDebriefingStat& statistics, bool won,
                                     bool offer)
{
    // A single page without a loop. Unlike the text version it does not clear bLoadingRequested;
    // Display gets here only while the flag is false.
    OWMenuDebriefing page(screen, statistics, won, offer);
    page.Create();
    page.Show(true, true);
}

// The first text of a mission's own description for the case, read from the text folder (the working
// folder stays as it is); empty when the description or the text cannot be had.
std::wstring OWMenuDebriefing::GetMissionText(uint32_t id, bool won)
{
    // A manager of its own keeps this lookup apart from the running level's description. The level
    // pointer below belongs to it and must not outlive this function.
    CResDescrManager descriptions;
    // A failed load is reported and the function carries on; a missing level then leads to the
    // empty result.
    if (!descriptions.Load(id, gGlobalOptions.strTextFolder))
        ZEError(false, __FILE__, __LINE__,
                "Warning: unable to load the resource description for the mission '%s'\n",
                LevelCode(id).c_str());
    const CResDescrManager::SResDescLevel* level = descriptions.GetLevel(id);
    std::wstring text;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    const uint32_t resource =
        level == nullptr ? CResDescrManager::kNone
                         : (won ? level->debriefing.ulSuccessTextId : level->debriefing.ulFailureTextId);
    // The order matters: each test guards the next, so neither a null level nor a null resource
    // manager is used. Index 0 picks the first text.
    const bool found = level != nullptr && resources != nullptr &&
                       resources->HasTextResource(static_cast<int32_t>(resource)) &&
                       resources->GetStringForResource(static_cast<int32_t>(resource), 0, text);
    return found ? text : std::wstring();
}

std::wstring OWMenuDebriefing::GetLastPseudoMissionText(bool won)
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    // Without a campaign the id is 0. If no text is found for the id, the menu's general sentence
    // for the result takes its place.
    const uint32_t id = campaign != nullptr ? campaign->GetLastPseudoMissionID() : 0;
    std::wstring text = GetMissionText(id, won);
    if (text.empty())
        text = Toolbox::GetMenuText(won ? OWCampaignMenuText::kPseudoMissionWon
                                        : OWCampaignMenuText::kPseudoMissionLost);
    return text;
}

std::wstring OWMenuDebriefing::GetLostCampaignText()
{
    // The campaign is lost by the mission that was lost last: the one just ended, which the next
    // choice made the previous one, or the current one when no choice followed it. A pseudo mission
    // played on the map, or none at all, is no reason for it; without a lost mission no reason is given.
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr)
        return {};
    // The previous mission is asked first, so its text is used when both are lost. The search ends
    // at the first lost mission, even if that one has no text.
    for (const OWMission* mission : {campaign->GetPreviousMission(), campaign->GetCurrentMission()})
        if (mission != nullptr && mission->mlStatus == OWmissionStatus::Lost)
            return GetMissionText(mission->GetID(), false);
    return {};
}

void OWMenuDebriefing::Display(uint32_t id, bool won, bool offer)
{
    OWMenuScreen screen(0, 0, true, true, GameUI());
    Reset();
    if (offer)
        screen.EnableGameInputTranslator(1);
    DisplaySingle(&screen, GetText(id, won), won, offer);
    // An emergency exit counts as a loading request, which skips the figures and is visible
    // through IsLoadingRequested. This has to follow DisplaySingle, which clears the flag when it
    // starts.
    if (screen.HasEmergencyEnded())
        bLoadingRequested = true;
    if (!bLoadingRequested && OWEngine::mpEngine != nullptr) {
        // This is a reference to the engine's own statistics, so the clearing below changes them
        // for later readers too. It comes before the page is built because the page takes its text
        // in the constructor.
        OWMissionStat& statistics = OWEngine::mpEngine->GetMissionStat();
        // The campaign keeps nobody whom a lost mission brought to the gang: none is listed as joining.
        if (!won)
            statistics.mNewPCNames.clear();
        DisplaySingle(&screen, statistics, won, offer);
        if (screen.HasEmergencyEnded())
            bLoadingRequested = true;
    }
}

void OWMenuDebriefing::Display(const std::vector<uint32_t>& ids, bool won, bool offer)
{
    OWMenuScreen screen(0, 0, true, true, GameUI());
    Reset();
    if (offer)
        screen.EnableGameInputTranslator(1);
    for (uint32_t id : ids) {
        DisplaySingle(&screen, GetText(id, won), won, offer);
        if (bLoadingRequested)
            return;
        // The flag is known to be false here, so plain assignment loses no request. Once it is
        // true the remaining texts are dropped.
        bLoadingRequested = screen.HasEmergencyEnded();
        if (bLoadingRequested)
            return;
    }
}

void OWMenuDebriefing::DisplayAll()
{
    const CResDescrManager::SResDescLevel* level = LevelDescription();
    // Without a description the level has no debriefing texts.
    if (level == nullptr)
        return;
    // Ids run from 0 to one below the count: a count of 3 gives 0, 1 and 2. The failure texts are
    // shown first, and neither list offers Restart or Load.
    std::vector<uint32_t> lost;
    for (uint32_t id = 0; id < level->debriefing.ulFailureCount; ++id)
        lost.push_back(id);
    std::vector<uint32_t> won;
    for (uint32_t id = 0; id < level->debriefing.ulSuccessCount; ++id)
        won.push_back(id);
    Display(lost, false, false);
    Display(won, true, false);
}
