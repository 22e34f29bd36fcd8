// What the game does in the hideout between missions: the campaign map, the start of the next mission
// (or the conversion of peasants into blazons in its place), and the blazons gathered for the campaign's
// blazon mission, on the map or in a level.
#include "game/loop/OWGame.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuBuyBlazons.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuMissionDescription.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr uint32_t kDisplaySurface = 0;
// The game keys that still act over the map: quick save, quick load (with the quit chord) and the
// screenshot; the menu's keys do not.
constexpr unsigned int kMapGameKeys = 7;
constexpr const wchar_t* kBrackfellText = L"Brackfell";
// A peasant given up for blazons stays a reservist when a draw below this is under his life points.
constexpr int kReservistDraws = 200;

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

uint16_t StillMissing(const OWMission& mission)
{
    return static_cast<uint16_t>(mission.mpProfile->blazonsRequired - mission.mpProfile->blazonsDeducted);
}

// A pseudo mission whose blazons are all gathered is won on the map: the blazons are spent and the
// campaign offers what comes after it.
void WinPseudoMission(OWCampaign& campaign, OWMission& mission)
{
    campaign.AddValue(OWCampaignValue::Blazons, -static_cast<int32_t>(mission.mpProfile->blazonsRequired));
    campaign.SetMissionDone(true, &mission);
    campaign.RemoveAccessibleMission(&mission);
    campaign.SetNextMission(nullptr);
    campaign.DetermineAccessibleMissions();
}

}   // namespace

void OWGame::SetMenToBlazonConversionMode(bool on)
{
    mbMenToBlazon = on;
    SetHUDTooltips();
    UpdateInformationBars();
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (!on || campaign == nullptr)
        return;
    Forward(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr));
    // The VIPs never become blazons.
    const std::vector<OWPCDescription*> team = campaign->GetMissionTeam();
    for (OWPCDescription* member : team)
        if (member->mpProfile != nullptr && member->mpProfile->isVIP)
            campaign->RemoveFromMissionTeam(member);
}

void OWGame::DisplayCampaignMap()
{
    if (mpSound != nullptr)
        mpSound->SetMode(OWsoundMode::Menu);
    {
        OWMenuScreen screen(kDisplaySurface, kDisplaySurface, true, true, mpUI.get());
        screen.EnableGameInputTranslator(kMapGameKeys);
        OWMenuCampaignMap map(nullptr, &screen);
        mpCampaignMap = &map;
        if (map.Create())
            map.Show(true, true);
        mpCampaignMap = nullptr;
    }
    if (mpSound != nullptr)
        mpSound->SetMode(OWsoundMode::Game);
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign != nullptr && campaign->GetARES() == 0 && mOperation.mType == OWGameOperationType::None)
        mOperation.mType = OWGameOperationType::QuitToMenu;
    UpdateInformationBars();
    // This reset stands for the one that the map's background asked for: left pending, it would be
    // served a frame later and drop the keys pressed since the map closed.
    mbResetInputRequested = false;
    Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
}

void OWGame::StartNextMission()
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr)
        return;
    if (!mbMenToBlazon) {
        // The screen still holds the question that the player has just agreed to, drawn over the camp:
        // the save's picture is the camp's view, drawn again without it.
        Refresh(false, false);
        mpEngine->PerformSnapshot();
        if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile()) {
            OWSaveGame* save = profile->GetSaveGames().CreateSaveGame(
                kBrackfellText, OWSaveGameManager::sSaveGameFileBrackfell);
            if (save != nullptr)
                SerializeGame(mpMissionProfile->id, save, true);
            OWPlayerProfileManager::mInstance.Save();
        }
        campaign->SelectNextMission(nullptr);
        campaign->SetDataToProductionSector();
        mOperation.mType = OWGameOperationType::NextMission;
        return;
    }
    // The peasants of the team become blazons for the chosen mission instead of going on it.
    const OWMission* mission = campaign->GetNextMission();
    const uint16_t perBlazon = mission != nullptr ? mission->mpProfile->peasantsPerBlazon : 0;
    const uint16_t converted = perBlazon != 0 ? campaign->GetNumberOfPeasantsToConvertToBlazons() : 0;
    const std::vector<OWPCDescription*> team = campaign->GetMissionTeam();
    for (uint16_t i = 0; i < converted && i < team.size(); ++i) {
        mpEngine->RemovePC(team[i]);
        // The fitter a peasant is, the likelier he is kept in reserve; the others leave the gang.
        if (std::rand() % kReservistDraws < team[i]->mStatus.mwLifePoints)
            campaign->MoveFromGangToReservists(team[i]);
        else
            campaign->RemoveFromGang(team[i]);
    }
    if (perBlazon != 0)
        campaign->AddValue(OWCampaignValue::Blazons, converted / perBlazon);
    campaign->ResetMissionTeam();
    SetMenToBlazonConversionMode(false);
    // The bar no longer shows the portraits of those who left, nor of a team that is no more.
    UpdateSelection();
    UpdateBlazons(nullptr, nullptr, nullptr, false);
    mbCampaignMapRequested = true;
}

void OWGame::UpdateBlazons(OWMenuCampaignMap* map, OWMenuMissionDescription* description,
                           OWMenuBuyBlazons* popup, bool flag)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    OWMission* mission = campaign != nullptr ? campaign->GetBlazonMission() : nullptr;
    if (mission == nullptr)
        return;
    const int32_t held = campaign->GetValue(OWCampaignValue::Blazons);
    const OWMissionProfile& profile = *mission->mpProfile;

    if (!mbHideout) {
        if (held < profile.blazonsRequired)
            return;
        if (flag && mission->IsPseudo())
            WinPseudoMission(*campaign, *mission);
        else if (flag && mission == campaign->GetCurrentMission())
            campaign->AddValue(OWCampaignValue::Blazons, -static_cast<int32_t>(profile.blazonsRequired));
        else if (!flag && mission == campaign->GetCurrentMission() && !mpEngine->mbWon)
            mpEngine->Win(true);
        return;
    }

    if (mission->IsPseudo() && held >= profile.blazonsRequired) {
        WinPseudoMission(*campaign, *mission);
        if (popup != nullptr)
            popup->Close();
        if (description != nullptr)
            description->Close();
        if (map != nullptr)
            map->UpdateLocations();
        return;
    }
    if (!mission->IsPseudo() && held >= StillMissing(*mission)) {
        if (popup != nullptr)
            popup->Close();
        if (description != nullptr)
            description->SetConversionButtonsEnabled(false, false, false);
        return;
    }
    if (description != nullptr)
        description->SetConversionButtonsEnabled(campaign->CanConvertMissionToBlazons(*mission),
                                                 campaign->CanConvertMoneyToBlazons(*mission),
                                                 campaign->CanConvertFellhandsToBlazons(*mission));
}
