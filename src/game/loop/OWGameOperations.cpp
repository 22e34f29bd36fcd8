// The operations that end or change a mission (lost, ended, next, restart, quit, load, save), the
// requests a frame serves, and the saved games that the game writes and reads itself.
#include "game/loop/OWGame.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/menus/OWWindowMissionState.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "zelibng/base/ToolboxText.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <cstdio>

namespace {

using Type = OWGameOperationType;

// The texts of the saves the game makes by itself, and of its notices.
constexpr unsigned kTextContinue = 246;
constexpr unsigned kTextRestart = 247;
constexpr unsigned kTextQuickSave = 248;
constexpr unsigned kTextExQuickSave = 249;
constexpr unsigned kTextNotSaved = 255;
constexpr unsigned kTextSaved = 256;
constexpr unsigned kTextLoaded = 257;

// The game's record is read back from this version on with its post-initialisation flag.
constexpr uint32_t kPostInitializedSince = 3;

OWPlayerProfile* ActiveProfile()
{
    return OWPlayerProfileManager::mInstance.GetActiveProfile();
}

int Result(Type type)
{
    return static_cast<int>(type);
}

}   // namespace

bool OWGame::IsRestartOfThisMission() const
{
    if (mOperation.mType != Type::Load || mOperation.mpSaveGame == nullptr)
        return false;
    if (!mOperation.mpSaveGame->IsRestart() && !mOperation.mpSaveGame->IsContinue())
        return false;
    OWPlayerProfile* profile = ActiveProfile();
    const OWSaveGame* restart =
        profile != nullptr ? profile->GetSaveGames().GetSaveGame(OWSaveGameManager::sSaveGameFileRestart)
                           : nullptr;
    return restart != nullptr && restart->GetMissionID() == static_cast<int32_t>(mpMissionProfile->id);
}

void OWGame::ServeRequests()
{
    // The map comes before the start: the map that peasants given up for blazons ask for opens a frame
    // later, over a view that no longer shows them.
    if (mbCampaignMapRequested && mOperation.mType == OWGameOperationType::None) {
        mbCampaignMapRequested = false;
        DisplayCampaignMap();
    }
    if (mbStartMissionRequested) {
        mbStartMissionRequested = false;
        StartNextMission();
    }
    if (mbMenuRequested && mOperation.mType == OWGameOperationType::None) {
        mbMenuRequested = false;
        DisplayMenu();
    }
}

int OWGame::ServeOperation()
{
    switch (mOperation.mType) {
    case Type::None: return 0;
    case Type::MissionLost: {
        mbEnding = true;
        mpEngine->mbLost = false;
        mOperation.mType = mpEngine->PerformHourglass();
        return 0;
    }
    case Type::MissionEnded:
    case Type::MissionEndedAlternate: return ServeMissionEnd(mOperation.mType);
    case Type::NextMission: SynchronizeProfile(); return Result(Type::NextMission);
    case Type::Restart:
        if (!mpEngine->IsZoomPossible())
            return 0;
        mOperation = OWGameOperation();
        // A restart that could not be read has left the level as unfit to go on as any refused load.
        if (!SerializeForRestart(false) && mbLoadRefused)
            return Result(Type::QuitToMenu);
        return 0;
    case Type::QuitToMenu:
        if (!mpEngine->IsZoomPossible())
            return 0;
        SynchronizeProfile();
        if (OWCampaign::mpCampaign == nullptr || OWCampaign::mpCampaign->GetARES() != 0)
            WriteSpecialSave(OWSaveGameManager::sSaveGameFileContinue, kTextContinue);
        OWPlayerProfileManager::mInstance.Save();
        return Result(Type::QuitToMenu);
    case Type::Load: {
        if (!mpEngine->IsZoomPossible())
            return 0;
        OWSaveGame* save = mOperation.mpSaveGame;
        if (save == nullptr) {
            mOperation = OWGameOperation();
            return 0;
        }
        save->SynchronizeWithFile();
        // A listed save whose file never reached the disk is not loaded, and play goes on.
        if (!ZEFile::Exists(save->GetFileName())) {
            ZEError(false, __FILE__, __LINE__, "Unable to access to the file '%s' for serialization.",
                    save->GetFileName().c_str());
            mOperation = OWGameOperation();
            return 0;
        }
        // A save of another mission is built by the outer loop first. The profile takes the seconds
        // played here before this game goes, as when a mission is left for the menu.
        if (save->GetMissionID() != static_cast<int32_t>(mpMissionProfile->id)) {
            SynchronizeProfile();
            OWPlayerProfileManager::mInstance.Save();
            return Result(Type::Load);
        }
        mOperation = OWGameOperation();
        return LoadSave(*save);
    }
    case Type::Save: {
        if (!mpEngine->IsZoomPossible())
            return 0;
        OWSaveGame* save = mOperation.mpSaveGame;
        mOperation = OWGameOperation();
        // The profiles are stored after a failure too: the menu has stored a new save that is not there.
        if (save != nullptr) {
            SerializeGame(mpMissionProfile->id, save, true);
            OWPlayerProfileManager::mInstance.Save();
        }
        return 0;
    }
    }
    return 0;
}

int OWGame::ServeMissionEnd(Type ended)
{
    mbEnding = true;
    mOperation.mType = Type::None;
    if (mpSound != nullptr)
        mpSound->PlayJingle(ended == Type::MissionEnded ? OWjingle::MissionWon : OWjingle::MissionLost);
    OWMenuDebriefing::Display(mpEngine->muiVictoryDefeatText, ended == Type::MissionEnded, true);
    if (OWMenuDebriefing::IsLoadingRequested()) {
        // The debriefing's own choice, else what a key of the game asked for meanwhile (a quick load).
        if (OWMenuDebriefing::GetGameOperation().mType == Type::Load)
            mOperation = OWMenuDebriefing::GetGameOperation();
        if (mOperation.mType != Type::None)
            return ServeOperation();
    }
    SynchronizeProfile();
    OWPlayerProfileManager::mInstance.Save();
    return Result(ended);
}

int OWGame::LoadSave(OWSaveGame& save)
{
    if (SerializeGame(mpMissionProfile->id, &save, false))
        return 0;
    // Whatever was read before the failure has left the level unfit to go on.
    return Result(Type::QuitToMenu);
}

void OWGame::SynchronizeProfile()
{
    OWPlayerProfile* profile = ActiveProfile();
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (profile == nullptr || campaign == nullptr)
        return;
    // The profile adds the seconds played; those it already has are taken out for the call.
    const int32_t seconds = campaign->GetValue(OWCampaignValue::PlayingTime);
    campaign->SetValue(OWCampaignValue::PlayingTime, static_cast<int32_t>(SecondsNotCounted()));
    profile->SynchronizeWithCampaign();
    campaign->SetValue(OWCampaignValue::PlayingTime, seconds);
    mulSecondsCounted = static_cast<uint32_t>(seconds);
}

uint32_t OWGame::SecondsNotCounted() const
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    const int32_t seconds = campaign != nullptr ? campaign->GetValue(OWCampaignValue::PlayingTime) : 0;
    // Unsigned, so that a load that took the mission's time back below the seconds counted wraps and
    // still answers what was played.
    return static_cast<uint32_t>(seconds) - mulSecondsCounted;
}

bool OWGame::WriteSpecialSave(const char* fileName, unsigned text)
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return false;
    OWSaveGame* save = profile->GetSaveGames().CreateSaveGame(Toolbox::GetMenuText(text), fileName);
    return save != nullptr && SerializeGame(mpMissionProfile->id, save, true);
}

bool OWGame::WriteContinueSave()
{
    const bool written = WriteSpecialSave(OWSaveGameManager::sSaveGameFileContinue, kTextContinue);
    OWPlayerProfileManager::mInstance.Save();
    return written;
}

bool OWGame::SerializeForRestart(bool writing)
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return false;
    OWSaveGameManager& saves = profile->GetSaveGames();
    if (writing) {
        const bool written = WriteSpecialSave(OWSaveGameManager::sSaveGameFileRestart, kTextRestart);
        OWPlayerProfileManager::mInstance.Save();
        return written;
    }
    OWSaveGame* restart = saves.GetSaveGame(OWSaveGameManager::sSaveGameFileRestart);
    if (restart == nullptr)
        return false;
    restart->SynchronizeWithFile();
    if (restart->GetMissionID() != static_cast<int32_t>(mpMissionProfile->id))
        return false;
    return SerializeGame(mpMissionProfile->id, restart, false);
}

bool OWGame::SerializeGame(uint32_t missionId, OWSaveGame* save, bool writing)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (save == nullptr || campaign == nullptr)
        return false;
    // Saving and loading both cancel a zoom under way without its end message.
    mbZoomingIn = false;
    mbZoomingOut = false;
    bool done = false;
    if (writing) {
        done = save->WriteFile(missionId, *campaign, mpEngine.get());
        if (done) {
            // The picture is never left half written; one that cannot be written whole takes the older
            // picture away with it, for that shows another moment. The save itself stands.
            ZEFileReplacement thumb(save->GetThumbFileName());
            if (!thumb.IsOpen())
                ZEError(false, __FILE__, __LINE__, "Unable to access to the file '%s' for serialization.",
                        save->GetFileName().c_str());
            if (!thumb.IsOpen() || !mpEngine->mpSnapshot->SaveToStream(thumb.GetFile()) || !thumb.Commit())
                std::remove(save->GetThumbFileName().c_str());
            save->SynchronizeWithFile();
        }
    } else {
        // The save puts back the mission's time as it stood then, but the seconds played since the
        // profile last took the time are played all the same: they stay owed to it, and the seconds the
        // save brings back, which were counted when they were played, are not counted again.
        const uint32_t owed = SecondsNotCounted();
        mbLoading = true;
        done = save->ReadFile(*campaign, mpEngine.get());
        mbLoading = false;
        mulSecondsCounted = static_cast<uint32_t>(campaign->GetValue(OWCampaignValue::PlayingTime)) - owed;
        if (!done) {
            // The level holds part of the save and part of what it was: not a frame, a button or a
            // message more reads it before the mission is left.
            mbLoadRefused = true;
            ZEError(false, __FILE__, __LINE__, "Unable to load the saved game '%s'.",
                    save->GetFileName().c_str());
            return false;
        }
        AfterLoading(*save);
    }
    ResetZoomButtons();
    if (!done) {
        if (writing)
            ReportUnsaved(save);
        return false;
    }
    MakeContinueSaveGame(*save);
    if (!save->IsRestart() && !save->IsBrackfell())
        ShowGameMessage(Toolbox::Convert(Toolbox::GetMenuText(writing ? kTextSaved : kTextLoaded)));
    // Over the campaign map the status line tells of a save.
    if (writing && mpCampaignMap != nullptr)
        mpCampaignMap->SetAnnouncement(Toolbox::GetMenuText(kTextSaved));
    return true;
}

void OWGame::ReportUnsaved(OWSaveGame* save)
{
    // The player hears of a save that failed where a saved one is announced: unsaid, he would go on
    // believing his game kept and lose what he played since.
    if (!save->IsRestart() && !save->IsBrackfell())
        ShowGameMessage(Toolbox::Convert(Toolbox::GetMenuText(kTextNotSaved)));
    if (mpCampaignMap != nullptr)
        mpCampaignMap->SetAnnouncement(Toolbox::GetMenuText(kTextNotSaved));
    // A save that never reached the disk leaves the list rather than be offered for loading.
    OWPlayerProfile* profile = ActiveProfile();
    if (profile != nullptr && !ZEFile::Exists(save->GetFileName()))
        profile->GetSaveGames().RemoveSaveGame(save->GetFileName());
}

void OWGame::AfterLoading(const OWSaveGame& save)
{
    mbEnding = false;
    mbMenuRequested = false;
    mbCampaignMapRequested = false;
    mbStartMissionRequested = false;
    mbRebuildBarsRequested = false;
    msGameMessage.clear();
    muwGameMessageFrames = 0;
    if (mpMissionStateWindow != nullptr)
        mpMissionStateWindow->Hide();
    OWMenuPopupScroll::Initialize();
    for (OWElementActorPC* pc : mpEngine->marrayPCs) {
        OWWidgetPortrait* portrait = pc != nullptr ? pc->GetPortrait() : nullptr;
        if (portrait == nullptr)
            continue;
        portrait->ResetQuickActionResources();
        for (uint16_t slot = 0; slot < OWWidgetPortrait::kSlotCount; ++slot)
            portrait->EnableQAWidget(slot, mpEngine->HasQuickAction(pc, slot));
    }
    // The saved game may have been made while peasants were being turned into blazons.
    SetHUDTooltips();
    UpdateInformationBars();
    UpdateSelection();
    OWMessenger::GetInstance()->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_RESET_INPUT));
    if (save.IsContinue())
        mbMenuRequested = true;
}

void OWGame::MakeContinueSaveGame(const OWSaveGame& save)
{
    if (save.IsContinue() || save.IsRestart())
        return;
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return;
    OWSaveGameManager& saves = profile->GetSaveGames();
    const std::wstring text = Toolbox::GetMenuText(kTextContinue);
    OWSaveGame* next = saves.CreateSaveGame(text, OWSaveGameManager::sSaveGameFileContinue);
    if (next == nullptr)
        return;
    saves.CreateCopy(save, *next, text);
    OWPlayerProfileManager::mInstance.Save();
}

void OWGame::QuickSave()
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return;
    OWSaveGameManager& saves = profile->GetSaveGames();
    if (OWSaveGame* previous = saves.GetSaveGame(OWSaveGameManager::sSaveGameFileQuick)) {
        const std::wstring text = Toolbox::GetMenuText(kTextExQuickSave);
        OWSaveGame* kept = saves.CreateSaveGame(text, OWSaveGameManager::sSaveGameFileExQuick);
        saves.CreateCopy(*previous, *kept, text);
        // A copy that never reached the disk is not offered for loading.
        if (!ZEFile::Exists(kept->GetFileName()))
            saves.RemoveSaveGame(kept->GetFileName());
    }
    OWSaveGame* quick = saves.GetSaveGame(OWSaveGameManager::sSaveGameFileQuick);
    if (quick == nullptr)
        quick =
            saves.CreateSaveGame(Toolbox::GetMenuText(kTextQuickSave), OWSaveGameManager::sSaveGameFileQuick);
    mpEngine->PerformSnapshot();
    // A save that succeeds has stored the profiles with its "Continue" copy; else they are stored here.
    if (quick == nullptr || !SerializeGame(mpMissionProfile->id, quick, true))
        OWPlayerProfileManager::mInstance.Save();
}

void OWGame::QuickLoad()
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return;
    const char* name = mpMessenger->IsMultiSelectKeyHeld() ? OWSaveGameManager::sSaveGameFileExQuick
                                                           : OWSaveGameManager::sSaveGameFileQuick;
    OWSaveGame* save = profile->GetSaveGames().GetSaveGame(name);
    if (save == nullptr)
        return;
    mOperation.mType = Type::Load;
    mOperation.mpSaveGame = save;
}

bool OWGame::Serialize(ZEFile& file)
{
    // Older saves lack the post-initialisation flag: their level had run it already.
    return ZERecord(file, "OWGame")
        .With([this](ZEFile& f) {
            if (f.GetVersion() < kPostInitializedSince) {
                mbPostInitialized = true;
                return true;
            }
            return f.Serialize(mbPostInitialized) == ZEFile::kNoError;
        })
        .Field(mbMenToBlazon)
        .Field(mbStartButtonEnabled)
        .Field(mbQuitButtonEnabled)
        .With([this](ZEFile& f) {
            // What the profile had counted when the game was saved: it has gone on counting since, so
            // a load keeps the figure of the running game (SerializeGame).
            uint32_t counted = mulSecondsCounted;
            return f.Serialize(counted) == ZEFile::kNoError;
        })
        .Succeeded();
}
