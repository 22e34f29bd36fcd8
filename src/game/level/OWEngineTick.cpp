// One world tick: how the mission stands (won, lost, ended), the level script's hooks, the defeat
// rules and the reinforcement countdowns, then the world moves on: paths, carts, every element, the
// queued sequence elements, the titbits and the engine's own timers.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWMinimap.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/menus/OWMenuDialogue.h"
#include "game/menus/OWMenuIngame.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"

// Runs the level one tick at a time and settles the mission's result. PerformHourglass drives the
// rest: it returns early when the mission has ended, is lost or the world is held still, and
// otherwise moves everything on. The outcome travels through shared flags: Win sets mbWon,
// QuitMission turns it into mbEndedWon or mbEndedUnwon, and a later tick reads those flags to run
// the script's Finalize and report the end to the caller. Defeat takes a shorter path, since
// LoseMission calls QuitMission and returns MissionLost in the same tick. The countdowns come
// last, after elements and sequences have had their turn.
uint16_t guwChorusTimer = 0;

namespace {

constexpr uint32_t kTicksPerSecond = 25;
constexpr uint32_t kVictoryCheckSeconds = 3;
// The test passes when the low eight bits of the frame counter are zero, so once in 256 ticks, a
// little over ten seconds at 25 ticks per second.
constexpr uint32_t kCleanUpMask = 0xFF;
constexpr uint32_t kMissionWonText = 235;
constexpr uint32_t kFinalizeWon = 0;
constexpr uint32_t kFinalizeUnwon = 1;
constexpr uint16_t kFightBoxColour = 0x001F;
const ZEGeoBoundingBox2D kFightBox(20.0f, 70.0f, 70.0f, 120.0f);

// The values are compared with the plain integer from CheckVictoryCondition; a result other than 1
// or 2 leaves the mission running.
enum class OWvictory
{
    Won = 1,
    Lost = 2,
};

// Without a campaign, a current mission or a profile the answer is false, so a win is then
// announced like that of an ordinary mission.
bool IsAmbushOrTactical()
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    const OWMission* mission = campaign != nullptr ? campaign->GetCurrentMission() : nullptr;
    if (mission == nullptr || mission->mpProfile == nullptr)
        return false;
    return mission->mpProfile->type == OWmissionType::Ambush ||
           mission->mpProfile->type == OWmissionType::Tactical;
}

void HideMinimap()
{
    if (OWMinimap::mpMinimap)
        OWMinimap::mpMinimap->DisplayMap(false, true);
}

bool IsSoldier(OWelementKind kind)
{
    return kind == OWelementKind::Soldier;
}

bool IsOutOfAction(const OWElementActorPC* pc)
{
    return pc->GetLifePoints() <= 0 || pc->mbUnconscious;
}

}   // namespace

bool OWEngine::IsPCGarded() const
{
    for (const OWElementActorPC* pc : marrayPCs)
        if (pc->mpGuard != nullptr)
            return true;
    return false;
}

// mbWon is set at once in both cases. With announce, the message waits in mbWonDeferred until
// PerformHourglass finds no PC under guard; without it, the start and quit widgets are switched
// here and no message follows.
void OWEngine::Win(bool announce)
{
    mbWonDeferred = announce;
    mbWon = true;
    if (!announce && OWGame::mpInstance) {
        OWGame::mpInstance->EnableWidgetStartMission(true);
        OWGame::mpInstance->EnableWidgetQuitMission(false);
    }
}

// Centres the view on the element that caused the defeat, if there is one, then lets QuitMission
// do the bookkeeping before the result goes back to the caller.
OWGameOperationType OWEngine::LoseMission(const OWElement* shown)
{
    HideMinimap();
    if (shown != nullptr)
        CenterOn(shown);
    QuitMission();
    return OWGameOperationType::MissionLost;
}

OWGameOperationType OWEngine::PerformHourglass()
{
    const bool guarded = IsPCGarded();
    if (OWGame* game = OWGame::mpInstance) {
        // Passed on every tick, whether true or false, so both widgets follow the guards as they
        // come and go.
        game->DisableWidgetStartMissionTemp(guarded);
        game->DisableWidgetQuitMissionTemp(guarded);
    }
    if (guarded && mbWon)
        for (OWElementActorPC* pc : marrayPCs)
            if (pc->mpGuard != nullptr && pc->GetPortrait() != nullptr)
                pc->GetPortrait()->BlinkGuard();

    // The test for zero keeps the unsigned counter from wrapping round to 65535.
    if (guwChorusTimer != 0)
        --guwChorusTimer;

    // While a PC is guarded the flag stays set and the message is merely put off. It is cleared
    // before the display, so one win is announced once.
    if (mbWonDeferred && !guarded) {
        mbWonDeferred = false;
        if (OWGame* game = OWGame::mpInstance) {
            game->DisplayMissionState(kMissionWonText, OWsubTypeSimpleMessage::MSG_QUIT_MISSION, true);
            game->EnableWidgetQuitMission(false);
        }
    }

    const bool scripts = gGlobalOptions.bScriptsEnabled;
    // These flags are read before anything else moves, so a mission ended by QuitMission gets no
    // further script seconds and no further element pass.
    if (mbEndedWon) {
        HideMinimap();
        if (scripts)
            IEngineScript::Finalize(kFinalizeWon);
        return OWGameOperationType::MissionEnded;
    }
    if (mbLost)
        return LoseMission(nullptr);
    if (mbEndedUnwon) {
        HideMinimap();
        if (scripts)
            IEngineScript::Finalize(kFinalizeUnwon);
        return OWGameOperationType::MissionEndedAlternate;
    }

    ShowRequestedTexts();

    // Script hooks run on whole seconds only: frame 75 gives second 3, which is also a multiple of
    // kVictoryCheckSeconds and so polls for victory. A forced check still waits for the next whole
    // second.
    if (mulFrame % kTicksPerSecond == 0 && scripts) {
        const uint32_t seconds = mulFrame / kTicksPerSecond;
        IEngineScript::Hourglass(seconds);
        if (seconds % kVictoryCheckSeconds == 0 || mbForceCheckVictory) {
            mbForceCheckVictory = false;
            const int victory = IEngineScript::CheckVictoryCondition(seconds);
            if (victory == static_cast<int>(OWvictory::Won)) {
                // The script may go on reporting the win at each poll; the test keeps Win from
                // running again and repeating the announcement.
                if (!mbWon)
                    Win(!IsAmbushOrTactical());
            } else if (victory == static_cast<int>(OWvictory::Lost)) {
                return LoseMission(nullptr);
            }
        }
    }

    // Counted before the early return, so the script's seconds keep passing during a zoom or a
    // suspended tick although the world stands still.
    ++mulFrame;
    if (mbZoomingIn || mbZoomingOut || mbTickSuspended)
        return OWGameOperationType::None;

    // Checked before the elements move, so a death during this tick's element pass is noticed on
    // the next tick that gets this far.
    if (const OWGameOperationType defeat = CheckDefeat(); defeat != OWGameOperationType::None)
        return defeat;

    OWMessenger& messenger = GetMessenger();
    // The count is read at each step: a reinforcement joins the list.
    for (uint16_t i = 0; i < static_cast<uint16_t>(marrayPCs.Size()); ++i) {
        OWElementActorPC* pc = marrayPCs.Get(i);
        if (pc->IsReinforcementTime())
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_REINFORCEMENT_ARRIVES, pc));
    }

    if ((mulFrame & kCleanUpMask) == 0 && mpSequenceManager)
        mpSequenceManager->FridayEveningCleanUp();

    ProcessPathRequests(GetVisibleMapBox());
    CheckForCollision();

    // Remembered before the element pass, because the comparison further down needs to know
    // whether a fight ended during this tick.
    const bool fighting = IsSelectedPCSwordfighting();
    if (fighting && mpDrawManager)
        mpDrawManager->Fill(0, &kFightBox, kFightBoxColour, {});

    // Elements added during the pass are ticked in the same pass.
    for (uint16_t i = 0; i < static_cast<uint16_t>(marrayElements.Size()); ++i) {
        OWElement* element = marrayElements.Get(i);
        if (!element->Hourglass())
            RemoveElement(element, false, true);
    }

    if (mpSequenceManager)
        mpSequenceManager->Hourglass();

    // The sword gesture under way has no fighter left to carry it out.
    if (fighting && !IsSelectedPCSwordfighting() && messenger.IsDragging())
        IgnoreMouseEvent(true, true, true);

    if (mpTitbits)
        mpTitbits->Update();

    UnselectPCsOutOfAction();
    CountDownTimedSequenceElements();
    return OWGameOperationType::None;
}

void OWEngine::ShowRequestedTexts()
{
    // The developer console asks for every text of a kind at once, to read them over.
    if (mbShowDialogueTexts) {
        mbShowDialogueTexts = false;
        OWMenuDialogue::DisplayAll();
    }
    if (mbShowDebriefingTexts) {
        mbShowDebriefingTexts = false;
        OWMenuDebriefing::DisplayAll();
    }
    if (mbShowPopupScrollTexts) {
        mbShowPopupScrollTexts = false;
        OWMenuPopupScroll::DisplayAll();
    }
    if (mbShowIngameTexts) {
        mbShowIngameTexts = false;
        OWMenuIngame::DisplayAll();
    }
}

// One PC that is playable and unguarded keeps the mission going, even if unconscious, as that
// state is not looked at here. The game-over element and a dead civilian are passed to LoseMission
// so the player sees the cause.
OWGameOperationType OWEngine::CheckDefeat()
{
    if (static_cast<uint16_t>(marrayPCs.Size()) == 0)
        return LoseMission(nullptr);
    bool inPlay = false;
    for (const OWElementActorPC* pc : marrayPCs)
        inPlay = inPlay || (pc->mbPlayable && pc->mpGuard == nullptr);
    if (!inPlay)
        return LoseMission(nullptr);
    if (mpGameOverElement != nullptr)
        return LoseMission(mpGameOverElement);
    // Civilians placed dead by the level do not count, or such a level would be lost on its first
    // check.
    for (OWElementActorNPC* npc : marrayNPCs)
        if (IsCivilian(npc->GetKind()) && npc->IsDead() && !npc->mbDeadFromStart)
            return LoseMission(npc);
    return OWGameOperationType::None;
}

void OWEngine::UnselectPCsOutOfAction()
{
    OWMessenger& messenger = GetMessenger();
    // Handling the message can shrink the selection, so the walk runs backwards and tests the
    // index again. If three were selected and one message removed two of them, index 1 is skipped
    // and index 0 is still handled.
    for (unsigned int i = mlistSelectedPCs.Size(); i-- > 0;) {
        if (i >= mlistSelectedPCs.Size())
            continue;
        OWElementActorPC* pc = mlistSelectedPCs.Get(i);
        if (IsOutOfAction(pc))
            messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, pc));
    }
}

// An element with 3 ticks goes to 2, then 1, and completes on the third pass.
void OWEngine::CountDownTimedSequenceElements()
{
    // A count of one or less completes: a timer given no time ends at once instead of never.
    constexpr int kLastTick = 1;
    unsigned int count = mlistTimedSequenceElements.Size();
    for (unsigned int i = 0; i < count;) {
        OWSequenceElementGeneric* element = mlistTimedSequenceElements.Get(i);
        const int ticks = element->GetPropertyAsInteger(OWfield::Ticks);
        if (ticks <= kLastTick) {
            // Taken out of the list before its state changes, so code run by SetState no longer
            // finds it there. The index stays put because another element now fills this slot.
            mlistTimedSequenceElements.Delete(i);
            --count;
            element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
            continue;
        }
        element->UpdateProperty(OWfield::Ticks, static_cast<unsigned int>(ticks - 1));
        ++i;
    }
}

// Drops the engine's own references to a sequence element, so that neither the camera nor the
// countdown uses it afterwards. Going backwards keeps the remaining indices valid after a
// deletion, and repeated entries are removed too.
void OWEngine::ForgetSequenceElement(const OWSequenceElement* element)
{
    if (mpCameraSequenceElement == element)
        mpCameraSequenceElement = nullptr;
    for (unsigned int i = mlistTimedSequenceElements.Size(); i-- > 0;)
        if (mlistTimedSequenceElements.Get(i) == element)
            mlistTimedSequenceElements.Delete(i);
}

// Closes the books for a won or unwon mission alike, with mbWon choosing the branch. Soldier
// counts, the spared statistic and the coma reset apply to both; score and new peasants only to a
// win.
void OWEngine::QuitMission()
{
    constexpr int32_t kCaughtAliveBonus = 70;
    constexpr int32_t kWinScore = 1000;
    if (OWCampaign* campaign = OWCampaign::mpCampaign) {
        campaign->SetMissionDone(mbWon, nullptr);
        // The dead leave the gang for good: with nobody left, no mission can be played again, and the
        // campaign is lost rather than every later level ending at its first tick. Without its hero the
        // campaign cannot be won either, its last mission asking for him: it is lost there and then,
        // rather than left to wait for a mission that can never start.
        if (campaign->GetGang().empty() || campaign->HasLostItsHero())
            campaign->SetARES(OWCampaign::kLostCampaign);
    }

    int32_t alive = 0;
    int32_t dead = 0;
    int32_t bonus = 0;
    for (OWElementActorNPC* npc : marrayNPCs) {
        if (!IsSoldier(npc->GetKind()) || npc->GetCamp() != static_cast<uint32_t>(OWcamp::Enemy))
            continue;
        if (npc->GetLifePoints() <= 0) {
            ++dead;
            continue;
        }
        ++alive;
        // Tied or unconscious soldiers count as alive and also earn the bonus: three of them add
        // 210 to the score.
        if (npc->mSprite.mPosture == OWposture::Tied || npc->mbUnconscious)
            bonus += kCaughtAliveBonus;
    }
    if (mpMissionStat)
        mpMissionStat->mlSoldiersSpared += alive;
    for (OWElementActorPC* pc : marrayPCs)
        if (pc->IsInComa())
            pc->ResetComa();

    if (!mbWon) {
        if (mpMissionStat)
            mpMissionStat->mlPeasantsJoined = 0;
        mbEndedUnwon = true;
        return;
    }
    OWCampaign* campaign = OWCampaign::mpCampaign;
    const OWMission* mission = campaign != nullptr ? campaign->GetCurrentMission() : nullptr;
    const OWMissionProfile* profile = mission != nullptr ? mission->mpProfile : nullptr;
    uint16_t peasants = 0;
    if (campaign != nullptr) {
        campaign->AddValue(OWCampaignValue::EnemiesLeftAlive, alive);
        campaign->AddValue(OWCampaignValue::EnemiesDead, dead);
        campaign->AddValue(OWCampaignValue::Score, bonus);
        // An ambush brings only the capture bonus; a missing profile is treated as an ordinary
        // mission and gets the full win score.
        if (profile == nullptr || profile->type != OWmissionType::Ambush)
            campaign->AddValue(OWCampaignValue::Score, kWinScore);

        const OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
        const OWdifficulty difficulty =
            player != nullptr ? player->GetDifficultyLevel() : OWdifficulty::Normal;
        peasants = PeasantsGained(profile, alive, dead, difficulty);
        campaign->mbSecretAgentsAreBack = false;
        for (uint16_t i = 0; i < peasants; ++i)
            campaign->AddNewPeasantToGang(OWCampaign::kRandomPeasant);
    }
    if (mpMissionStat)
        mpMissionStat->mlPeasantsJoined = peasants;
    if (campaign != nullptr && campaign->GetBlazonMission() != nullptr && OWGame::mpInstance)
        OWGame::mpInstance->UpdateBlazons(nullptr, nullptr, nullptr, true);
    mbEndedWon = true;
}

// Places the gain between the profile's minimum and maximum by the share of enemy soldiers left
// alive. With 6 alive, 2 dead and a range of 2 to 10, the ratio is 0.75 and the gain 8; Easy
// halves the loss to 0.875, giving 9, and Hard doubles it to 0.5, giving 6.
uint16_t OWEngine::PeasantsGained(const OWMissionProfile* profile, int32_t alive, int32_t dead,
                                  OWdifficulty difficulty)
{
    // With no enemy soldiers the ratio is 0, which also avoids dividing by zero. Normal and Hard
    // then give the minimum, while Easy gives half the spread on top.
    float ratio = alive + dead == 0 ? 0.0f : static_cast<float>(alive) / static_cast<float>(alive + dead);
    if (difficulty == OWdifficulty::Easy) {
        ratio = 1.0f - 0.5f * (1.0f - ratio);
    } else if (difficulty == OWdifficulty::Hard) {
        ratio = 1.0f - 2.0f * (1.0f - ratio);
        // On Hard the ratio turns negative once more than half are dead; without this floor the
        // gain would fall below the minimum.
        if (ratio < 0.0f)
            ratio = 0.0f;
    }
    if (profile == nullptr)
        return 0;
    const uint16_t minimum = profile->minNewPeasants;
    const uint16_t maximum = profile->maxNewPeasants;
    const auto spread = static_cast<float>(static_cast<int32_t>(maximum) - static_cast<int32_t>(minimum));
    return static_cast<uint16_t>(minimum + ZENarrow<int32_t>(spread * ratio));
}
