// The interface around the view that the game keeps up to date: the start and quit buttons, the
// portraits, the shortcut keys and the information bars.
#include "game/loop/OWGame.h"

#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWPortraitBar.h"
#include "game/loop/OWGameInputTranslator.h"
#include "zelibng/ui/ZEWidget.h"

void OWGame::ApplyUserInterfaceShortcuts()
{
    if (mpMinimap != nullptr && mpTranslator != nullptr)
        mpMinimap->muwToggleKey = mpTranslator->mauwKeys[static_cast<size_t>(OWkeyCommand::Minimap)];
}

void OWGame::EnableWidgetStartMission(bool enable)
{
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
    if (mpInformationPopup != nullptr)
        mpInformationPopup->Update(nullptr);
}

void OWGame::UpdatePortraitsDelayed()
{
    if (mpPortraitBar != nullptr)
        mpPortraitBar->Update();
}

void OWGame::UpdateInformationBars()
{
    mbRebuildBarsRequested = true;
}

void OWGame::UpdateMissionTeam()
{
    EnableWidgetStartMission(mbStartButtonEnabled);
    EnableWidgetQuitMission(mbQuitButtonEnabled);
}
