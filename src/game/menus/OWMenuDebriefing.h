// The end-of-mission debriefing: the title (won or lost), the level's debriefing text over as many
// pages as it needs, then a page of the mission's figures. The player may instead restart the mission
// from its restart save or load a saved game; the choice is shared by every page of one debriefing and
// read by the game once it is over.
#pragma once

#include "game/core/OWGameOperation.h"
#include "game/menus/OWFrontMenuWidgets.h"
#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "zelibng/ui/ZEUIMsg.h"

#include <cstdint>
#include <string>
#include <vector>

class OWDebriefingStat;
class OWMenuScreen;
class ZEFont;
class ZEWidget;
struct ZEUIEvent;

class OWMenuDebriefing : public OWMenuWindowFocus
{
public:
    OWMenuDebriefing(OWMenuScreen* screen, const std::wstring& text, bool won, bool offer);
    OWMenuDebriefing(OWMenuScreen* screen, const OWDebriefingStat& statistics, bool won, bool offer);
    ~OWMenuDebriefing() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;

    const std::wstring& GetTextLeft() const { return mwsTextLeft; }
    bool HasTextLeft() const { return !mwsTextLeft.empty(); }

    static std::wstring GetTitle(bool won);
    static std::wstring GetText(uint32_t id, bool won);
    // How the campaign's last pseudo mission ended: the first text of its own description for the case,
    // else the interface's.
    static std::wstring GetLastPseudoMissionText(bool won);
    // Why the campaign is lost: the first failure text of the mission that lost it, else nothing.
    static std::wstring GetLostCampaignText();
    // The first text of a mission's own description for the case; empty when it has none.
    static std::wstring GetMissionText(uint32_t id, bool won);
    static const OWGameOperation& GetGameOperation() { return gameOperation; }
    static bool IsLoadingRequested() { return bLoadingRequested; }

    // The whole debriefing of a mission over the game view: its text, then the figures.
    static void Display(uint32_t id, bool won, bool offer);
    // Several texts in a row, without the figures.
    static void Display(const std::vector<uint32_t>& ids, bool won, bool offer);
    static void DisplaySingle(OWMenuScreen* screen, const std::wstring& text, bool won, bool offer);
    static void DisplaySingle(OWMenuScreen* screen, const OWDebriefingStat& statistics, bool won, bool offer);
    // Every debriefing text of the level, for checking them.
    static void DisplayAll();

    int OnOK(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnRestart(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnLoad(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    OWWidgetMenuButton mOKButton;
    OWWidgetMenuButton mRestartButton;
    OWWidgetMenuButton mLoadButton;
    OWMenuLabel mTitleLabel;
    OWMenuLabel mTextLabel;

private:
    OWMenuDebriefing(OWMenuScreen* screen, bool won, bool offer, const char* textFont);
    bool RouteEvent(ZEUIEvent* event);
    static void Reset();

    static OWGameOperation gameOperation;
    // A saved game is to be loaded, or the screen was closed at once: no further page.
    static bool bLoadingRequested;

    ZEFont* mpTitleFont;
    ZEFont* mpTextFont;
    std::wstring mwsTitle;
    std::wstring mwsText;
    bool mbWon;
    bool mbOffer;
    std::wstring mwsTextLeft;
};
