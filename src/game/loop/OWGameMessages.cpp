// What the game itself does with the messages that reach it after the level engine: the zoom buttons,
// the requests that the frame serves, the quick save and load, the screenshot and the developer toggles,
// and the interface's answers to the characters' messages.
#include "game/loop/OWGame.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/console/OWConsole.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/hud/OWWidgetRequirements.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGameInputTranslator.h"
#include "game/loop/OWMessenger.h"
#include "game/sound/OWSound.h"
#include "porting/KIROInformation.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEUI.h"
#include "zelibng/ui/ZEUIMouse.h"

#include <filesystem>

namespace {

using Simple = OWsubTypeSimpleMessage;
using PC = OWsubTypePCMessage;

// Screenshots are numbered from 0 up to this, in the per-user data directory: the game's own folder
// may be one that the player cannot write.
constexpr unsigned kScreenshotCount = 1000;
// The three-digit padding fits a count of 1000: the names run from screen000.tga to screen999.tga,
// all of one length.
constexpr const char* kScreenshotName = "screen%03u.tga";
constexpr uint16_t kMedianWindow = 3;

}   // namespace

// Sorts the message by its kind: a simple one goes to ReceiveSimple, one about a PC to ReceivePC,
// and other kinds are ignored here.
void OWGame::ReceiveMessage(const OWMessage& message)
{
    if (const OWMessageSimple* simple = message.AsSimple())
        return ReceiveSimple(*simple);
    if (const OWMessagePC* pc = message.AsPC())
        return ReceivePC(*pc);
}

// The end message carries in its parameter what EnableZoomButtonsAfterZoom needs to set the
// buttons. A save or load that cancels a zoom sends no such message, which is why SerializeGame
// clears the two zoom flags itself.
void OWGame::Process_MSG_ZOOM_UP_END(uint32_t possible)
{
    mbZoomingIn = false;
    EnableZoomButtonsAfterZoom(possible);
}

void OWGame::Process_MSG_ZOOM_DOWN_END(uint32_t possible)
{
    mbZoomingOut = false;
    EnableZoomButtonsAfterZoom(possible);
}

// Most requests only raise a flag here, and ServeRequests acts on it later in the frame, outside
// the handling of the message. The quick save and the console are the exceptions: both run to
// their end before this method returns.
void OWGame::ReceiveSimple(const OWMessageSimple& message)
{
    switch (message.GetSubType()) {
    case Simple::MSG_ZOOM_UP_START: mbZoomingIn = true; return;
    case Simple::MSG_ZOOM_DOWN_START: mbZoomingOut = true; return;
    case Simple::MSG_ZOOM_UP_END: return Process_MSG_ZOOM_UP_END(message.GetParameter());
    case Simple::MSG_ZOOM_DOWN_END: return Process_MSG_ZOOM_DOWN_END(message.GetParameter());
    case Simple::MSG_STATURE_CHANGED:
    case Simple::MSG_STATURE_CHANGE_ENDED: return UpdateStature();
    // From here on the pause menu, the quick save, the console and the mission-state window are
    // refused. A load that succeeds lowers the flag again in AfterLoading.
    case Simple::MSG_QUIT_MISSION: mbEnding = true; return;
    case Simple::MSG_RESET_INPUT: return ResetInput();
    // A request that comes at the wrong moment is dropped, not kept for later.
    case Simple::MSG_DISPLAY_MENU:
        if (!mbEnding && !IsMissionStateTransitionRunning())
            mbMenuRequested = true;
        return;
    // QuickSave writes at once and so doesn't pass through ServeOperation; the IsZoomPossible test
    // made there before a save has to be made here.
    case Simple::MSG_QUICK_SAVE:
        if (!mbEnding && !IsMissionStateTransitionRunning() && mpEngine->IsZoomPossible())
            QuickSave();
        return;
    // Unlike the quick save, this is allowed while the mission is ending: ServeMissionEnd picks up
    // a quick load asked for during the debriefing. QuickLoad only stores the operation, and
    // ServeOperation reads the file.
    case Simple::MSG_QUICK_LOAD:
        if (!IsMissionStateTransitionRunning() && mpEngine->IsZoomPossible())
            QuickLoad();
        return;
    case Simple::MSG_PRINT_SCREEN: Process_MSG_PRINT_SCREEN(); return;
    case Simple::MSG_SLOW_MOTION: mbSlowMotion = !mbSlowMotion; return;
    case Simple::MSG_TOGGLE_VERSION: mbVersionShown = !mbVersionShown; return;
    case Simple::MSG_SHOW_CONSOLE: return RunConsole();
    case Simple::MSG_HIDE_CONSOLE: return HideConsole();
    case Simple::MSG_START_MISSION: mbStartMissionRequested = true; return;
    case Simple::MSG_CAMPAIGN_MAP: mbCampaignMapRequested = true; return;
    default: return;
    }
}

// Keeps the interface in step with what the engine holds. The portraits are set from the engine's
// answers, such as HasQuickAction, so the engine must have handled the message first.
void OWGame::ReceivePC(const OWMessagePC& message)
{
    // Only the quick-action messages read the parameter as a slot.
    const auto slot = static_cast<uint16_t>(message.GetParameter());
    // The portrait of the PC named, or of every PC when none is.
    const auto forEachPortrait = [&](const auto& visit) {
        // The array of PCs may have empty places, and a PC may have no portrait; both are passed
        // over.
        for (OWElementActorPC* pc : mpEngine->marrayPCs)
            if (pc != nullptr && (message.GetPC() == nullptr || message.GetPC() == pc))
                if (OWWidgetPortrait* portrait = pc->GetPortrait())
                    visit(pc, *portrait);
    };
    switch (message.GetSubType()) {
    // The slot comes from the messenger, not from the message. Recording starts on the portraits
    // of the selected PCs alone, but stops on those of every PC, so a character unselected in
    // between doesn't stay in recording state.
    case PC::MSG_STOP_RECORDING_MACRO: {
        ZEThreadedInput::mbPulseMode = false;
        const uint16_t recorded = mpMessenger->GetRecordedSlot();
        for (OWElementActorPC* pc : mpEngine->marrayPCs)
            if (OWWidgetPortrait* portrait = pc != nullptr ? pc->GetPortrait() : nullptr)
                portrait->StopRecordingQA(recorded, mpEngine->HasQuickAction(pc, recorded));
        return;
    }
    case PC::MSG_START_RECORDING_MACRO_AT:
        ZEThreadedInput::mbPulseMode = true;
        for (OWElementActorPC* pc : mpEngine->mlistSelectedPCs)
            if (OWWidgetPortrait* portrait = pc->GetPortrait())
                portrait->StartRecordingQA(slot);
        return;
    // Removes the slot's button where the engine no longer has the action, then closes the gap
    // once nobody holds that slot. If A and B both have an action in slot 1 and only A starts his,
    // B still holds it and nothing moves; when B starts his too, the later slots move down.
    case PC::MSG_START_MACRO: {
        bool held = false;
        forEachPortrait([&](OWElementActorPC* pc, OWWidgetPortrait& portrait) {
            if (!mpEngine->HasQuickAction(pc, slot))
                portrait.RemoveQA(slot);
        });
        // Asks every PC, even when the message names one, because the shift concerns the whole
        // bar.
        for (OWElementActorPC* pc : mpEngine->marrayPCs)
            held = held || (pc != nullptr && mpEngine->HasQuickAction(pc, slot));
        if (mpSound != nullptr)
            mpSound->PlayJingle(mpEngine->mbQuickActionStarted ? OWjingle::QuickActionStarted
                                                               : OWjingle::NoQuickAction);
        // The later quick actions of every PC move down into the slot that the start emptied.
        if (mpEngine->mbQuickActionStarted && !held)
            mpMessenger->ForwardMessage(OWMessagePC(PC::MSG_DO_TETRIS_ON_MACRO, nullptr, slot));
        return;
    }
    case PC::MSG_FIZZLE_MACRO:
        forEachPortrait([slot](OWElementActorPC*, OWWidgetPortrait& portrait) { portrait.BlinkQA(slot); });
        return;
    case PC::MSG_DELETE_MACRO:
        forEachPortrait([slot](OWElementActorPC*, OWWidgetPortrait& portrait) { portrait.RemoveQA(slot); });
        return;
    case PC::MSG_DELETE_ALL_MACROS:
        // The engine has deleted the quick actions of every slot: every slot's button goes.
        forEachPortrait([](OWElementActorPC*, OWWidgetPortrait& portrait) {
            for (uint16_t each = 0; each < OWElementActorPC::kQuickActionSlotCount; ++each)
                portrait.RemoveQA(each);
        });
        return;
    // Works upward from the emptied slot to the last one: for slot 2 the calls are 2, 3 and so on,
    // and slots 0 and 1 stay as they are. A slot at or beyond the count does nothing.
    case PC::MSG_DO_TETRIS_ON_MACRO:
        if (mpPortraitBar != nullptr)
            for (uint32_t shifted = slot; shifted < OWElementActorPC::kQuickActionSlotCount; ++shifted)
                mpPortraitBar->DoTetrisQA(shifted);
        return;
    // A character taken into play or out of it shows its portrait in the bar or loses it; a saved game
    // being read puts the portraits back itself.
    case PC::MSG_ENABLE_CHARACTER:
        if (!mbLoading && message.GetPC() != nullptr)
            message.GetPC()->DisplayInterface(false);
        return;
    case PC::MSG_DISABLE_CHARACTER:
        if (!mbLoading && message.GetPC() != nullptr)
            message.GetPC()->HideInterface(false);
        return;
    // The message's own PC is not used: UpdateSelection reads the whole selection again from the
    // engine, so one answer serves all five messages.
    case PC::MSG_SELECT_CHARACTER:
    case PC::MSG_SELECT_CHARACTER_WITH_ECHO:
    case PC::MSG_ADD_CHARACTER:
    case PC::MSG_ADD_CHARACTER_WITH_ECHO:
    case PC::MSG_UNSELECT_CHARACTER: UpdateSelection(); return;
    case PC::MSG_SHOW_PC_INFORMATION:
        // The popup belongs to the hideout alone. It is placed at the interface's mouse or, when
        // there is none, at the raw pointer position.
        if (mbHideout && mpInformationPopup != nullptr) {
            const ZEUIMouse* mouse = mpUI->GetMouse();
            mpInformationPopup->SetPosition(mouse != nullptr ? mouse->GetPosition()
                                                             : ZEThreadedInput::mpointPosition);
            mpInformationPopup->Update(message.GetPC());
        }
        return;
    case PC::MSG_HIDE_PC_INFORMATION:
        if (mbHideout && mpInformationPopup != nullptr)
            mpInformationPopup->Update(nullptr);
        return;
    default: return;
    }
}

// Runs the console in a loop of its own and returns only when it has closed. Both ways out send
// MSG_HIDE_CONSOLE, so the clean-up stays in HideConsole.
void OWGame::RunConsole()
{
    OWConsole* console = OWConsole::GetInstance();
    // A refused opening still closes: the messenger suspended the drawing on the way in, and a script
    // may have shown the console surface already.
    const bool refused =
        mbEnding || IsMissionStateTransitionRunning() || (console->IsRestricted() && !IsCrouchArrowAtRest());
    // Must be stored before the refusal is acted on: HideConsole restores this value on that path
    // too, and would otherwise put back the state of an earlier opening.
    mbConsoleMouseEnabled = ZEThreadedInput::mbMouseEnabled;
    if (refused)
        return OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(Simple::MSG_HIDE_CONSOLE));
    // The console is shared and holds a plain pointer, so it is given this game's engine at each
    // opening.
    console->mpEngine = mpEngine.get();
    ZEDrawManager* screen = mpEngine->mpDrawManager;
    ZEThreadedInput::SetMouseEnabled(false);
    if (screen != nullptr) {
        if (console->IsRestricted()) {
            screen->ClearConsole();
            screen->PrintConsole("Enter Code:");
        }
        screen->DisplayConsole(true);
        screen->Flip();
    }
    // The world stands still while the console reads its keys.
    while (console->HandleCharacter(ZEThreadedInput::GetChar()))
        if (screen != nullptr)
            screen->Flip();
    OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(Simple::MSG_HIDE_CONSOLE));
}

// Undoes what RunConsole set up. The inputs are emptied so that keys typed into the console don't
// act on the game.
void OWGame::HideConsole()
{
    ZEThreadedInput::SetMouseEnabled(mbConsoleMouseEnabled);
    ZEThreadedInput::CleanUpInputs();
    if (ZEDrawManager* screen = mpEngine->mpDrawManager)
        screen->DisplayConsole(false);
    // The full reset is left as a request instead of being done inside this message.
    mbResetInputRequested = true;
}

// Empties the input source first, then the copies and states built from it: the game's mouse and
// keyboard states, the translator and the interface. A key held before the reset thus leaves no
// trace in one of them.
void OWGame::ResetInput()
{
    ZEThreadedInput::CleanUpInputs();
    mMouseState = ZEInputMouseState();
    mKeyboardState = ZEInputKeyboardState();
    mpTranslator->ResetState();
    mpUI->Reset();
    // Comes after the interface's reset, so that its mouse ends at the real pointer position with
    // the current hot spot.
    if (ZEUIMouse* mouse = mpUI->GetMouse()) {
        mouse->SetPosition(ZEThreadedInput::mpointPosition);
        mouse->SetHotSpot(ZEThreadedInput::mvectorHotSpot);
    }
}

// Brings portraits, requirements window, stature and mission team in line with the engine's
// selection. It is also called after a load, when no selection message has been sent.
void OWGame::UpdateSelection()
{
    // The hideout shows the portraits of the characters selected and of the mission team alone.
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    // Goes before the loop over the bar, which reads the portraits that this pass may have shown
    // or hidden.
    if (mbHideout && campaign != nullptr)
        for (OWElementActorPC* pc : mpEngine->marrayPCs) {
            if (pc == nullptr)
                continue;
            if (mpEngine->IsSelected(pc) || campaign->IsInMissionTeam(pc->mpDescription))
                pc->DisplayInterface(true);
            else
                pc->HideInterface(true);
        }
    // A knocked-out character keeps its burnt portrait when it is selected.
    for (OWElementActorPC* pc : mpEngine->marrayPCs) {
        if (pc == nullptr || mpPortraitBar == nullptr)
            continue;
        const OWWidgetPortrait* portrait = pc->GetPortrait();
        // A PC without a portrait counts as not burnt, so the selection alone decides for it.
        const bool burnt = portrait != nullptr && portrait->mbBurnt;
        mpPortraitBar->SetPortraitOpened(pc, mpEngine->IsSelected(pc) && !burnt);
    }
    if (mpRequirementsWindow != nullptr)
        mpRequirementsWindow->RefreshSelectedTeam(mpEngine->mlistSelectedPCs);
    UpdateStature();
    UpdateMissionTeam();
}

// Writes the picture to the first free file name. It does nothing without a screen, and writes no
// file when the names are used up or the picture can't be taken.
void OWGame::Process_MSG_PRINT_SCREEN()
{
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    if (screen == nullptr)
        return;
    // The lowest number not yet on disk.
    const std::string folder = KIRO::Information::instance().getDataDirectory() + "/";
    std::string path;
    // Gaps are filled first: with screen000.tga and screen002.tga on disk, the next one is
    // screen001.tga. When all 1000 names exist the path stays empty, and no older picture is
    // overwritten.
    for (unsigned number = 0; number < kScreenshotCount; ++number) {
        const std::string candidate = folder + ZEFormat(kScreenshotName, number);
        if (!std::filesystem::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty())
        return;
    ZEPictureTarga picture;
    // While the action is suspended the engine draws a wide snapshot; otherwise the screen is
    // copied as it stands. The multi-select key adds the 3 by 3 median filter to the screen copy
    // only.
    if (mpMessenger->IsActionSuspended()) {
        if (!mpEngine->PerformWideSnapshot(picture))
            return;
    } else {
        if (!picture.LoadFromSurface(*screen, ZEDrawManager::kScreen))
            return;
        if (mpMessenger->IsMultiSelectKeyHeld())
            picture.FilterMedian(kMedianWindow, kMedianWindow);
    }
    picture.SaveToFile(path);
}
