// The game's side of the bottom interface window: it builds and places the window, keeps its buttons in
// step with the zoom, the stature of the selection and the portrait row, and does what a click on one
// of them asks.
#include "game/loop/OWGame.h"

#include "game/core/OWMessage.h"
#include "game/hud/OWHudIds.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIEvent.h"

namespace {

using Simple = OWsubTypeSimpleMessage;
using PC = OWsubTypePCMessage;

// The zoom buttons' messages come from a click: the zoom keeps the view centre.
constexpr uint32_t kZoomFromButton = 1;
constexpr uint32_t kStandUp = 0;
constexpr uint32_t kCrouch = 1;
constexpr uint32_t kFirstSlot = 0;
// Which zoom buttons the end of a zoom enables, in its parameter.
constexpr uint32_t kZoomInPossibleBit = 1u << 16;
constexpr uint32_t kZoomOutPossibleBit = 1u << 0;
// The question of the start button in a mission: leave the accomplished mission now.
constexpr uint32_t kLeaveMissionQuestion = 235;

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

float ScreenWidth()
{
    return ZEDrawManager::mpDrawManager != nullptr ? ZEDrawManager::mpDrawManager->GetScreenWidth() : 0.0f;
}

float ScreenHeight()
{
    return ZEDrawManager::mpDrawManager != nullptr ? ZEDrawManager::mpDrawManager->GetScreenHeight() : 0.0f;
}

}   // namespace

void OWGame::CreateHUD()
{
    auto hud = std::make_unique<OWWindowHUD>();
    if (!hud->Create(ScreenWidth(), ScreenHeight()))
        return;
    mpUI->AddWindow(hud.get());
    mpHUD = std::move(hud);
    mpStartMissionButton = mpHUD->GetStartMissionButton();
    mpQuitMissionButton = mpHUD->GetQuitMissionButton();
    mpHUD->SetMissionTooltips(mbHideout, mbMenToBlazon);
}

void OWGame::PlaceHUD()
{
    if (mpHUD != nullptr)
        mpHUD->Place(ScreenWidth(), ScreenHeight());
}

void OWGame::EnableZoomButtons(bool zoomIn, bool zoomOut)
{
    if (mpHUD == nullptr)
        return;
    mpHUD->mZoomIn.SetEnable(zoomIn);
    mpHUD->mZoomOut.SetEnable(zoomOut);
}

void OWGame::EnableZoomButtonsAfterZoom(uint32_t possible)
{
    EnableZoomButtons((possible & kZoomInPossibleBit) != 0, (possible & kZoomOutPossibleBit) != 0);
}

void OWGame::ResetZoomButtons()
{
    mbZoomingIn = false;
    mbZoomingOut = false;
    if (mpEngine != nullptr)
        EnableZoomButtons(mpEngine->IsZoomUpPossible(), mpEngine->IsZoomDownPossible());
}

void OWGame::UpdateStature()
{
    if (mpHUD != nullptr && mpEngine != nullptr)
        mpHUD->SetStature(static_cast<OWWindowHUD::Stature>(mpEngine->RetrieveStature(nullptr)));
}

void OWGame::UpdatePortraitScrolling()
{
    if (mpHUD != nullptr && mpPortraitBar != nullptr)
        mpHUD->EnablePortraitScrolling(mpPortraitBar->GetPortraitNumber() > OWPortraitBar::kPlaceCount);
}

void OWGame::SetHUDTooltips()
{
    if (mpHUD != nullptr)
        mpHUD->SetMissionTooltips(mbHideout, mbMenToBlazon);
}

bool OWGame::IsCrouchArrowAtRest() const
{
    return mpHUD == nullptr || mpHUD->IsCrouchArrowAtRest();
}

void OWGame::ActOnHUD(const ZEUIEvent& event)
{
    if (mpHUD == nullptr)
        return;
    const OWhudButton button = mpHUD->GetButton(event.mpWidget);
    if (button == OWhudButton::None)
        return;
    const bool click = event.mKind == ZEUIMsg::Selected || event.mKind == ZEUIMsg::DoubleSelected ||
                       event.mKind == ZEUIMsg::Reselected;
    if (click)
        return ClickHUDButton(button);
    if (event.mKind == ZEUIMsg::Unselected && button == OWhudButton::StartQuickActions)
        Forward(OWMessagePC(PC::MSG_DELETE_ALL_MACROS, nullptr));
}

void OWGame::ClickHUDButton(OWhudButton button)
{
    switch (button) {
    case OWhudButton::ZoomIn: return Forward(OWMessageSimple(Simple::MSG_ZOOM_UP, kZoomFromButton));
    case OWhudButton::ZoomOut: return Forward(OWMessageSimple(Simple::MSG_ZOOM_DOWN, kZoomFromButton));
    case OWhudButton::StandUp: return ClickStatureArrow(kStandUp);
    case OWhudButton::Crouch: return ClickStatureArrow(kCrouch);
    case OWhudButton::PortraitsLeft:
        if (mpPortraitBar != nullptr)
            mpPortraitBar->ShiftPortraitsToLeft();
        return;
    case OWhudButton::PortraitsRight:
        if (mpPortraitBar != nullptr)
            mpPortraitBar->ShiftPortraitsToRight();
        return;
    case OWhudButton::ViewCone:
        return Forward(OWMessageSimple(mpMessenger->IsViewConeMode() ? Simple::MSG_VIEW_CONE_MODE_OFF
                                                                     : Simple::MSG_VIEW_CONE_MODE_ON));
    case OWhudButton::Record: return Forward(OWMessagePC(PC::MSG_START_RECORDING_MACRO, nullptr));
    case OWhudButton::StartQuickActions:
        return Forward(OWMessagePC(PC::MSG_START_MACRO, nullptr, kFirstSlot));
    case OWhudButton::StartMission: return ClickStartMission();
    case OWhudButton::QuitMission: return ClickQuitMission();
    case OWhudButton::None: return;
    }
}

void OWGame::ClickStatureArrow(uint32_t stature)
{
    Forward(OWMessagePC(PC::MSG_SWITCH_STATURE, nullptr, stature));
    // The click turned the arrow over; it shows what the selection does, which a recording or a
    // selection already in that stature leaves as it was, until the change ends.
    UpdateStature();
}

void OWGame::ClickStartMission()
{
    if (mbHideout)
        DisplayMissionState(OWHudText::kAskStart, Simple::MSG_START_MISSION, true);
    else
        DisplayMissionState(kLeaveMissionQuestion, Simple::MSG_QUIT_MISSION, true);
}

void OWGame::ClickQuitMission()
{
    if (mbHideout)
        DisplayMissionState(OWHudText::kAskMap, Simple::MSG_CAMPAIGN_MAP, false);
    else
        DisplayMissionState(OWHudText::kAskGiveUp, Simple::MSG_QUIT_MISSION, false);
}
