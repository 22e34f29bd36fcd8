// The frame every thought runs in: StartThink decides whether the brain part hears of a stimulus at all,
// EndThink sends what the thought's movements already know of their end. Thoughts nest: a stimulus sent
// to another brain is thought about inside the sender's thought, and one depth counts them all.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWCommand.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"

#include <cstdint>

namespace {

// Beyond this depth a follow-up becomes a return to duty, and beyond the second nothing at all: chains of
// commands that end at once must stop somewhere.
constexpr uint8_t kMaxFollowUpDepth = 99;
constexpr uint8_t kMaxReturnToDutyDepth = 110;

// Null for an NPC that is not a soldier, and for a soldier whose mpMalignity is not set, so
// callers test the result before use.
OWArtificialMalignity* SoldierBrain(OWElementActorNPC& npc)
{
    auto* soldier = dynamic_cast<OWElementActorSoldier*>(&npc);
    return soldier ? soldier->mpMalignity : nullptr;
}

bool IsMoneyBrawlOrLooting(OWsubstate substate)
{
    // Compares enum values, both ends included: a substate inserted between the two bounds counts
    // as brawl or looting too.
    const auto value = static_cast<uint32_t>(substate);
    return value >= static_cast<uint32_t>(OWsubstate::WonderingMoneyReactiontime) &&
           value <= static_cast<uint32_t>(OWsubstate::WonderingLooting);
}

}   // namespace

int OWArtificialIntelligence::Think(OWstimulusType type)
{
    // The info kind stays None, so StartThink leaves mpLastStimulusElement as it was.
    OWStimulus stimulus;
    stimulus.mType = type;
    return Think(stimulus);
}

int OWArtificialIntelligence::Think(OWstimulusType type, OWElementActorHuman* human)
{
    OWStimulus stimulus;
    stimulus.mType = type;
    // The kind is Element even for a null human, and StartThink then overwrites
    // mpLastStimulusElement with null.
    stimulus.mInfoKind = OWStimulus::InfoKind::Element;
    stimulus.minfo.mpElement = human;
    return Think(stimulus);
}

// Returns true only when the brain part is to think about the stimulus. False also covers stimuli
// dealt with completely in here, such as a knockout. The tests run from the outermost lock inward,
// and the first that applies decides.
bool OWArtificialIntelligence::StartThink(OWStimulus stimulus)
{
    OWElementActorNPC& npc = *mpBrainOwner;
    const auto refuse = [this](OWrefusal code) {
        RegisterLogLine(OWlogLineType::Refused, static_cast<uint16_t>(code));
        return false;
    };

    mbPendingCouldntReachPoint = mbPendingReachPoint = mbPendingDone = false;
    mPreviousState = mState;
    // Counted before any refusal can return, so EndThink has to follow a refused thought as well
    // or the depth never comes down again.
    ++mubThinkMethodRecursionDepth;

    const int32_t event = stimulus.ScriptEventNumber();
    OWElement* element =
        stimulus.mInfoKind == OWStimulus::InfoKind::Element ? stimulus.minfo.mpElement : nullptr;
    if (stimulus.mInfoKind == OWStimulus::InfoKind::Element)
        mpLastStimulusElement = stimulus.minfo.mpElement;
    const OWstimulusType type = stimulus.mType;
    // Done ahead of the script filter and the locks: the alert falls to green even when one of
    // them then refuses the event.
    if (type == OWstimulusType::EventLoseConsciousness)
        SetAlertStatus(OWalert::Green, static_cast<uint16_t>(OWalertFlag::ForceQuiet));

    // The script is asked before the locks are looked at, so it also hears of stimuli that are
    // afterwards queued or refused. A stimulus without an event number reaches it as -2.
    if (gGlobalOptions.bScriptsEnabled && npc.IsBound()) {
        // Thoughts nest, so another NPC's script may be in the middle of a call here; its
        // this-pointer has to be back in place when the filter returns.
        OWElement* const previous = OWScript::pScriptThis;
        OWScript::pScriptThis = &npc;
        const int answer = npc.IActorScript::FilterAIEvent(reinterpret_cast<intptr_t>(element), event);
        OWScript::pScriptThis = previous;
        if (answer == 0)
            return refuse(OWrefusal::ScriptFilter);
    }

    // Cleared a second time because the script has run in between: a mark set during its call
    // would otherwise be sent by EndThink as if this thought's own movement had ended.
    mbPendingCouldntReachPoint = mbPendingReachPoint = mbPendingDone = false;
    if (mbFreeze)
        return false;

    if (mbScriptLocked) {
        // The end of a movement is dropped under a script lock, even with queuing on. The
        // non-script locks below queue every type.
        if (mbQueueWhileScriptLocked && type != OWstimulusType::EventReachpoint &&
            type != OWstimulusType::EventDone)
            mlistQueuedStimuli.InsertLast(stimulus);
        return refuse(OWrefusal::ScriptLocked);
    }
    if (mubNonScriptLocks != 0) {
        mlistQueuedStimuli.InsertLast(stimulus);
        return refuse(OWrefusal::Locked);
    }

    // From here on a substate can shut the brain: only the listed types get through, and the rest
    // are refused without being queued.
    if (mSubstate == OWsubstate::WonderingWaspInArmour && type != OWstimulusType::EventLoseConsciousness &&
        type != OWstimulusType::EventWaspAway)
        return refuse(OWrefusal::StungByWasps);
    if (mSubstate == OWsubstate::WonderingUnderNet && type != OWstimulusType::EventLoseConsciousness &&
        type != OWstimulusType::EventNetAway)
        return refuse(OWrefusal::UnderNet);
    if (mSubstate == OWsubstate::FleeingFellhandLeaveMap && type != OWstimulusType::EventReachpoint)
        return refuse(OWrefusal::LeavingMap);

    if (npc.mbUnconscious) {
        if (type == OWstimulusType::EventFitagain) {
            // Someone being carried cannot come to yet; the event is refused and not kept.
            if (npc.mSprite.mPosture == OWposture::Carried)
                return refuse(OWrefusal::FitAgainLyingDown);
        } else if (type != OWstimulusType::EventLoseConsciousness) {
            return refuse(OWrefusal::Concussed);
        }
    }

    muwStimulusReserved = 0;

    // A timer belongs to the substate recorded in mTimerSubstate. Once the brain has moved on, a
    // running one is killed, and a timer event that comes in with none running is refused as
    // stale.
    if (mbTimerRunning && mSubstate != mTimerSubstate)
        npc.KillTimer(false);
    if (!mbTimerRunning && type == OWstimulusType::EventTimer && mSubstate != mTimerSubstate)
        return refuse(OWrefusal::StaleTimer);

    if (npc.IsDead())
        return refuse(OWrefusal::Dead);
    // Stops a second EventLoseConsciousness too, which the mbUnconscious test above lets through,
    // so the knockout below is not repeated on someone already out.
    if (mSubstate == OWsubstate::SleepingUnconscious && type != OWstimulusType::EventFitagain)
        return refuse(OWrefusal::Unconscious);

    switch (type) {
    case OWstimulusType::EventFitagain:
        if (mSubstate == OWsubstate::SleepingUnconscious || mSubstate == OWsubstate::SleepingNapping)
            return true;
        return refuse(OWrefusal::FitAgainAwake);
    // The knockout is carried out whole right here, whatever the brain was doing, and the refusal
    // keeps the brain part from reacting on top of it.
    case OWstimulusType::EventLoseConsciousness:
        BreakMacro();
        SetEmoticon(OWemoticonType::None);
        // Has to come before SetState, which replaces the substate this test reads.
        if (OWArtificialMalignity* soldier = SoldierBrain(npc); soldier && IsMoneyBrawlOrLooting(mSubstate))
            soldier->ForgetAllNearbyCoins();
        SetState(OWaIState::Sleeping, OWsubstate::SleepingUnconscious);
        npc.SetViewStatus(OWviewStatus::EyesClosing);
        SetAlertStatus(OWalert::Green, static_cast<uint16_t>(OWalertFlag::ForceQuiet));
        ForgetCharlyAndAttention();
        return refuse(OWrefusal::KnockedOut);
    case OWstimulusType::EventWasp:
        BreakMacro();
        SetEmoticon(OWemoticonType::Angry);
        // This substate makes the test further up refuse everything except EventWaspAway and
        // EventLoseConsciousness. WonderingUnderNet does the same for the net.
        SetState(OWaIState::Wondering, OWsubstate::WonderingWaspInArmour);
        npc.SetViewStatus(OWviewStatus::EyesClosed);
        ForgetCharlyAndAttention();
        return refuse(OWrefusal::Wasps);
    case OWstimulusType::EventNet:
        BreakMacro();
        SetState(OWaIState::Wondering, OWsubstate::WonderingUnderNet);
        npc.SetViewStatus(OWviewStatus::EyesClosed);
        ForgetCharlyAndAttention();
        return refuse(OWrefusal::Net);
    default: return true;
    }
}

void OWArtificialIntelligence::ForgetCharlyAndAttention()
{
    // The detection level is reset for every NPC; the attention flags exist only in a soldier's
    // brain.
    muwCharlyDetectionLevel = 0;
    if (OWArtificialMalignity* soldier = SoldierBrain(*mpBrainOwner)) {
        soldier->mbAttentiveMode = false;
        soldier->mbAttentivePosture = false;
    }
}

void OWArtificialIntelligence::EndThink()
{
    // The table's order is the order of sending. A follow-up thought begins with StartThink, which
    // clears all three marks, so with both EventCouldntReachpoint and EventDone pending the first
    // is sent and the second is lost unless it is set anew.
    const struct
    {
        bool OWArtificialIntelligence::*mpFlag;
        OWstimulusType mType;
    } followUps[] = {
        {&OWArtificialIntelligence::mbPendingCouldntReachPoint, OWstimulusType::EventCouldntReachpoint},
        {&OWArtificialIntelligence::mbPendingReachPoint, OWstimulusType::EventReachpoint},
        {&OWArtificialIntelligence::mbPendingDone, OWstimulusType::EventDone},
    };
    for (const auto& followUp : followUps) {
        if (!(this->*followUp.mpFlag))
            continue;
        // Cleared before sending, so that a mark found afterwards comes from the follow-up
        // thought.
        this->*followUp.mpFlag = false;
        // At depth 99 the event is still thought about, from 100 to 110 the NPC returns to duty
        // instead, and from 111 on the mark is simply dropped.
        if (mubThinkMethodRecursionDepth <= kMaxFollowUpDepth)
            Think(followUp.mType);
        else if (mubThinkMethodRecursionDepth <= kMaxReturnToDutyDepth)
            ReturnToDuty(0);
    }
    // Comes last so that follow-ups run one level deeper. Lowered earlier, a chain of commands
    // that end at once would never reach the limits.
    --mubThinkMethodRecursionDepth;
}

void OWArtificialIntelligence::ScriptLockAI(bool queue)
{
    // Set before Stop and BreakMacro, so a thought started by either already meets the lock.
    mbScriptLocked = true;
    mbQueueWhileScriptLocked = queue;
    if (mpBrainOwner->GetCommand() != OWcommand::LockAI)
        mpBrainOwner->Stop(OWpriority::Normal);
    BreakMacro();
}

bool OWArtificialIntelligence::ScriptUnlockAI()
{
    OWElementActorNPC& npc = *mpBrainOwner;
    npc.BlinkEnemy(nullptr);
    bool goOn = false;
    // The queue is only searched, not emptied. A waiting EventAfterScriptGoOn means the NPC
    // carries on after the script, so no return to duty is thought and the caller gets true.
    for (const OWStimulus& queued : mlistQueuedStimuli)
        if (queued.mType == OWstimulusType::EventAfterScriptGoOn) {
            goOn = true;
            break;
        }
    // Released before Think, or StartThink would refuse the return to duty as script-locked.
    mbScriptLocked = false;
    if (mState != OWaIState::Sleeping && !goOn && !npc.mbUnconscious)
        Think(OWstimulusType::EventReturnToDuty);
    return goOn;
}

void OWArtificialIntelligence::RetrogradeAmnesia()
{
    mlistQueuedStimuli.Destroy();
}

void OWArtificialIntelligence::LaunchTimer(uint32_t frames)
{
    // Logs the requested count cut to 16 bits: 70000 frames appear as 4464, and a request for 0
    // appears as 0 though the timer runs for 1.
    RegisterLogLine(OWlogLineType::Timer, static_cast<uint16_t>(frames));
    if (frames == 0)
        frames = 1;
    mpBrainOwner->LaunchTimer(frames, false);
}

void OWArtificialIntelligence::BreakMacro()
{
    mbMacroRunning = false;
    mpBrainOwner->KillTimer(true);
    SetCheckpointCharly(nullptr);
}

void OWArtificialIntelligence::StopAll()
{
    // Taken before Halt, so both decisions below rest on the same answer even if halting changes
    // the substate.
    const bool lookingForCharly = mSubstate == OWsubstate::DefaultLookingForCharly ||
                                  mSubstate == OWsubstate::DefaultLookingSidewardsForCharly;
    if (lookingForCharly)
        SetCheckpointCharly(nullptr);
    mpBrainOwner->Halt();
    // While looking for Charly only the checkpoint is cleared and the macro goes on; an NPC being
    // instructed by an officer keeps both.
    if (!lookingForCharly && mSubstate != OWsubstate::SeekingGroupGetInstructedByOfficer)
        BreakMacro();
}

void OWArtificialIntelligence::RegisterLogLine(OWlogLineType type, uint16_t value)
{
    const uint32_t frame = mpUniversalFrameCounter ? *mpUniversalFrameCounter : 0;
    // The log holds at most kMaxLogLines: each line beyond that pushes out the oldest. Without a
    // frame counter the frame is logged as 0.
    mlistLog.InsertLast({type, value, frame});
    if (mlistLog.Size() > kMaxLogLines)
        mlistLog.DeleteFirst();
}
