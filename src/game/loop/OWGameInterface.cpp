// The interface around the view that the game keeps up to date: the start and quit buttons, the
// portraits, the shortcut keys and the information bars.
#include "game/loop/OWGame.h"

#include <algorithm>

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetBlazonBar.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEWidget.h"

namespace {

// The bars across the top of the screen: the blazons, and under them what the next mission requires.
constexpr float kBlazonBarHeight = 150.0f;
// Left free on both sides: on a screen 1024 wide the window runs from 100 to 924.
constexpr float kRequirementsSide = 100.0f;
constexpr float kRequirementsHeight = 50.0f;
// The offset of the requirements from the top when the blazon bar is there; without the bar they
// start at 0.
constexpr float kRequirementsBelowBlazons = 50.0f;

float ScreenWidth()
{
    return ZEDrawManager::mpDrawManager != nullptr ? ZEDrawManager::mpDrawManager->GetScreenWidth() : 0.0f;
}

uint32_t BlazonsHeld()
{
    // The value is signed; without the floor at 0, a count of -1 would turn into 4294967295
    // blazons.
    return OWCampaign::mpCampaign != nullptr
               ? static_cast<uint32_t>(
                     std::max(0, OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons)))
               : 0;
}

// The mission whose team is being chosen in the hideout, when it is one that the team plays.
OWMission* MissionToRequire(bool hideout)
{
    // Outside the hideout there is nothing to require, whatever mission comes next. The rebuilding
    // of the bars and the start button both ask here, so they agree on when requirements apply.
    OWMission* next =
        hideout && OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetNextMission() : nullptr;
    if (next == nullptr || next->mpProfile == nullptr || next->mpProfile->type == OWmissionType::Pseudo)
        return nullptr;
    return next;
}

}   // namespace

void OWGame::ApplyUserInterfaceShortcuts()
{
    // The minimap keeps its own copy of the key, so this must run again after the translator has
    // reloaded its configuration or after a new minimap is made.
    if (mpMinimap != nullptr && mpTranslator != nullptr)
        mpMinimap->muwToggleKey = mpTranslator->mauwKeys[static_cast<size_t>(OWkeyCommand::Minimap)];
}

void OWGame::EnableWidgetStartMission(bool enable)
{
    // The wish is stored apart from the temporary block, and stored even without a button.
    // Enabling during a block leaves the button off, and it comes on when the block is lifted.
    mbStartButtonEnabled = enable;
    if (mpStartMissionButton != nullptr)
        mpStartMissionButton->mbEnabled = mbStartButtonEnabled && !mbStartButtonTempDisabled;
}

void OWGame::EnableWidgetQuitMission(bool enable)
{
    mbQuitButtonEnabled = enable;
    if (mpQuitMissionButton != nullptr)
        mpQuitMissionButton->mbEnabled = mbQuitButtonEnabled && !mbQuitButtonTempDisabled;
}

void OWGame::DisableWidgetStartMissionTemp(bool disable)
{
    mbStartButtonTempDisabled = disable;
    // Passes the stored wish back in, which changes nothing but the button itself.
    EnableWidgetStartMission(mbStartButtonEnabled);
}

void OWGame::DisableWidgetQuitMissionTemp(bool disable)
{
    mbQuitButtonTempDisabled = disable;
    EnableWidgetQuitMission(mbQuitButtonEnabled);
}

void OWGame::AddPortrait(OWWidgetPortrait* portrait)
{
    if (mpPortraitBar != nullptr)
        mpPortraitBar->AddPortrait(portrait);
}

void OWGame::RemovePortrait(OWWidgetPortrait* portrait)
{
    if (mpPortraitBar != nullptr)
        mpPortraitBar->RemovePortrait(portrait);
}

void OWGame::ResetPortraits()
{
    if (mpPortraitBar != nullptr)
        mpPortraitBar->Reset();
    // The popup may still describe someone whose portrait has just gone, so it is emptied as well.
    if (mpInformationPopup != nullptr)
        mpInformationPopup->Update(nullptr);
}

void OWGame::UpdatePortraitsDelayed()
{
    if (mpPortraitBar != nullptr)
        mpPortraitBar->Update();
    UpdatePortraitScrolling();
}

void OWGame::UpdateInformationBars()
{
    // Only leaves a request; several made before it is served cost a single rebuild. Callers must
    // not expect the new bars on return.
    mbRebuildBarsRequested = true;
}

void OWGame::UpdateMissionTeam()
{
    if (mbHideout && OWCampaign::mpCampaign != nullptr) {
        const OWCampaign& campaign = *OWCampaign::mpCampaign;
        const OWMission* next = campaign.GetNextMission();
        // Off unless proved otherwise: no next mission, a pseudo mission outside conversion mode,
        // or a requirements window that could not be created all leave the button disabled.
        mbStartButtonEnabled = false;
        if (next != nullptr && next->mpProfile != nullptr) {
            if (mbMenToBlazon)
                mbStartButtonEnabled = campaign.GetNumberOfPeasantsToConvertToBlazons() > 0;
            else if (mpRequirementsWindow != nullptr && MissionToRequire(mbHideout) != nullptr)
                mbStartButtonEnabled = mpRequirementsWindow->RefreshRequirements(campaign.GetMissionTeam());
        }
    }
    // Outside the hideout the stored wishes are simply applied again, and a temporary block still
    // counts.
    EnableWidgetStartMission(mbStartButtonEnabled);
    EnableWidgetQuitMission(mbQuitButtonEnabled);
}

void OWGame::RebuildInformationBars()
{
    if (mpBlazonBar != nullptr) {
        // The interface was given a plain pointer while this class owns the window, so it must be
        // taken out there before it is destroyed.
        mpUI->RemoveWindow(mpBlazonBar.get());
        mpBlazonBar.reset();
    }
    if (mpRequirementsWindow != nullptr) {
        mpUI->RemoveWindow(mpRequirementsWindow.get());
        mpRequirementsWindow.reset();
    }
    const OWMission* current =
        OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetCurrentMission() : nullptr;
    // The bar shows while peasants are being converted, or when the current mission produces
    // blazons.
    if ((mbHideout && mbMenToBlazon) || (current != nullptr && current->ProduceBlazons())) {
        auto bar = std::make_unique<OWWidgetBlazonBar>();
        if (bar->Create(ZEGeoBoundingBox2D(0.0f, 0.0f, ScreenWidth(), kBlazonBarHeight))) {
            mpUI->AddWindow(bar.get());
            // Taken as already shown, so that FollowBlazonCount does not treat the stock at
            // creation as a change.
            mulBlazonsShown = BlazonsHeld();
            bar->UpdateBlazonStatus(0);
            mpBlazonBar = std::move(bar);
        }
    }
    if (OWMission* next = MissionToRequire(mbHideout)) {
        auto window = std::make_unique<OWWidgetRequirements>();
        if (window->Create(next)) {
            mpUI->AddWindow(window.get());
            // Moving the owner leaves the window at the same address, so the pointer just added
            // stays valid.
            mpRequirementsWindow = std::move(window);
        }
    }
    // Waits until both windows are settled, since the height of one depends on the presence of the
    // other.
    PlaceInformationBars();
    if (mpRequirementsWindow != nullptr && mpEngine != nullptr)
        mpRequirementsWindow->RefreshSelectedTeam(mpEngine->mlistSelectedPCs);
    // Comes last because the start button's state is asked of the new requirements window.
    UpdateMissionTeam();
}

void OWGame::PlaceInformationBars()
{
    const float width = ScreenWidth();
    if (mpMinimap != nullptr) {
        // The box has no extent: both of its corners are the same point.
        const ZEGeoPoint2D corner(width - kMinimapFromRight, kMinimapTop);
        mpMinimap->SetPosition(ZEGeoBoundingBox2D(corner, corner));
    }
    if (mpBlazonBar != nullptr)
        mpBlazonBar->SetPosition(ZEGeoBoundingBox2D(0.0f, 0.0f, width, kBlazonBarHeight));
    if (mpRequirementsWindow != nullptr) {
        const float top = mpBlazonBar != nullptr ? kRequirementsBelowBlazons : 0.0f;
        mpRequirementsWindow->SetPosition(
            ZEGeoBoundingBox2D(kRequirementsSide, top, width - kRequirementsSide, top + kRequirementsHeight));
    }
}

void OWGame::FollowBlazonCount()
{
    const uint32_t held = BlazonsHeld();
    if (held == mulBlazonsShown)
        return;
    if (mpBlazonBar != nullptr) {
        // Only a loss blinks: from 12 to 9, 3 blazons do. The test also keeps the unsigned
        // subtraction from wrapping.
        if (held < mulBlazonsShown)
            mpBlazonBar->SetBlinkingBlazons(mulBlazonsShown - held);
        mpBlazonBar->UpdateBlazonStatus(0);
    }
    mulBlazonsShown = held;
}
