// What a menacing or fleeing soldier expects: the hero in a coma he stands over, the arrows he runs
// for, the comrades he runs to alert, the turn after retiring from a fight, and the way off the map.
#include "game/ai/soldier/OWArtificialMalignity.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/level/OWEngine.h"
#include "game/map/OWGate.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;

constexpr float kMenaceReach = 100.0f;
constexpr uint32_t kMenaceFrames = 20;
constexpr uint16_t kArrowReserve = 20;
constexpr uint16_t kArrowSearchRadius = 300;
constexpr uint16_t kArrowSearchFlags = 0x02;
constexpr float kLeavingReach = 10.0f;
constexpr uint32_t kLeavingFrames = 30;
using OWMalignityToolbox::kRun;

int OnMenacingPCInComa(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    // Each timer launches the next, 20 frames on, for as long as the hero lies in a coma within
    // reach. Once a condition fails he returns to duty and the chain ends.
    if (stimulus.mType != Type::EventTimer)
        return 0;
    const auto* pc =
        OWBrainToolbox::IsPC(brain.mpEnemy) ? static_cast<OWElementActorPC*>(brain.mpEnemy) : nullptr;
    // pc comes first because later terms dereference it. An mpEnemy that is no player character
    // gives null and ends the menace.
    if (pc != nullptr && brain.MaxNormDistance(brain.mpEnemy) < kMenaceReach && pc->mbUnconscious &&
        pc->IsInComa())
        brain.LaunchTimer(kMenaceFrames);
    else
        brain.ReturnToDuty(0);
    return 0;
}

int OnRunForArrowReserves(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return 0;
    // Arriving is the refill: the amount is set to 20, not raised by 20, so arrows he still had do
    // not add to it. Then he goes back to search round mposAlert.
    brain.mpSoldier->SetAmmoAmount(OWaction::Bow, kArrowReserve);
    brain.SeekArea(brain.mposAlert, kArrowSearchRadius, kArrowSearchFlags,
                   OWArtificialMalignity::kNoDirection);
    return 0;
}

int OnRunToAlertSoldiers(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return 0;
    if (!brain.AlertSoldiers(brain.mposAlert, brain.muwPendingJobs)) {
        // With nobody alerted he turns to the door instead. He has already arrived, so the arrival
        // is fed to Think by hand. The state must change first, or the stimulus would come back to
        // this method and recurse.
        brain.SetState(OWaIState::Fleeing, Sub::FleeingRunToDoor);
        brain.Think(Type::EventReachpoint);
    }
    return 0;
}

int OnRetireFromCombat(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return 0;
    // The sub-state changes before the turn starts, so the EventDone that ends the turn is met by
    // OnRetireFromCombatTurn.
    brain.SetState(OWaIState::Fleeing, Sub::FleeingRetireFromCombatTurn);
    brain.Face(brain.mposAlert, 1, false);
    return 0;
}

int OnRetireFromCombatTurn(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventDone)
        return 0;
    // An unset mpEnemy, or one that is no human, casts to null and leads to the overview, as does
    // an enemy outside the half circle he watches.
    auto* enemy = dynamic_cast<OWElementActorHuman*>(brain.mpEnemy);
    if (enemy != nullptr && brain.mpSoldier->IsDetecting180Degrees(enemy))
        brain.BattleDecisions();
    else
        brain.GetBattleOverview(0);
    return 0;
}

int OnRunToLeaveMap(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    OWElementActorSoldier* soldier = brain.mpSoldier;
    // Two stimuli drive the run: arrivals, and a timer that watches for a run that has broken off.
    // Unless he leaves through the door, both launch the timer again, so the watch never lapses.
    if (stimulus.mType == Type::EventReachpoint) {
        const ZEGeoVector2D left(brain.Position(soldier, false).GetPoint(), brain.mposDestination.GetPoint());
        // The way out is a reinforcement door; without one there is no point to run for, and he keeps
        // making for his destination.
        const auto* door = dynamic_cast<const OWDoor*>(brain.mpGate);
        // An arrival counts only if the larger of the two offsets is below 10. At (4, 12) the norm
        // is 12, so he is sent to the same point once more.
        if (left.MaxNorm() < kLeavingReach && door != nullptr) {
            // Set before the movement is launched, so that the arrival at the door point reaches
            // OnLeaveMap and not this method.
            brain.SetState(OWaIState::Fleeing, Sub::FleeingFellhandLeaveMap);
            // Out through the door's own point, the border crossing. The float is the stopping distance;
            // the speed stays the normal one (at a speed of nothing he would never get out).
            auto* out = new OWSequenceElementMovement(1, OWcommand::Move, soldier, OWanimation::Run,
                                                      door->mDoorPoint, static_cast<OWElement*>(nullptr),
                                                      0.0f, OWmovementFlags(OWmovementFlag::OffMap));
            OWEngine* engine = OWEngine::mpEngine;
            // Without an engine or a manager nobody takes over the new element, so it is deleted
            // here.
            if (engine != nullptr && engine->mpSequenceManager)
                engine->mpSequenceManager->LaunchSequenceElement("", 0, out);
            else
                delete out;
            return 0;
        }
        brain.GoTo(brain.mposDestination, kRun, 1.0f);
        brain.LaunchTimer(kLeavingFrames);
        return 0;
    }
    if (stimulus.mType == Type::EventTimer) {
        // A run in progress is left alone. A restart needs a destination with a sector, and
        // StopAll ends whatever he is doing before the new order.
        if (soldier->GetActionState() != OWactionState::Running &&
            brain.mposDestination.mpSector != nullptr) {
            brain.StopAll();
            brain.GoTo(brain.mposDestination, kRun, 1.0f);
        }
        brain.LaunchTimer(kLeavingFrames);
    }
    return 0;
}

int OnLeaveMap(OWArtificialMalignity& brain, const OWStimulus& stimulus)
{
    if (stimulus.mType != Type::EventReachpoint)
        return 0;
    // Last step of the way out: he is locked and made inactive, and no further state or timer is
    // set.
    brain.NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Held));
    brain.mpSoldier->SetActive(false);
    return 0;
}

}   // namespace

int OWArtificialMalignity::ThinkExpectedMenacing(OWStimulus& stimulus)
{
    // Other menacing sub-states expect nothing, so their stimuli are answered with 0.
    if (mSubstate == Sub::MenacingPcInComa)
        return OnMenacingPCInComa(*this, stimulus);
    return 0;
}

int OWArtificialMalignity::ThinkExpectedFleeing(OWStimulus& stimulus)
{
    switch (mSubstate) {
    case Sub::FleeingPanic:
        // The count is cleared only on the arrival that ends the last run; with two runs left it
        // stands. The test comes first because the common handling that follows may change the
        // number of runs.
        if (stimulus.mType == Type::EventReachpoint && mubPanicRunsLeft == 0)
            muwPanicCount = 0;
        ThinkExpectedEventCommonStuff(stimulus);
        return 0;
    case Sub::FleeingRunToHide:
    case Sub::FleeingRunToDoor:
    case Sub::FleeingHiding: ThinkExpectedEventCommonStuff(stimulus); return 0;
    case Sub::FleeingRunForArrowReserves: return OnRunForArrowReserves(*this, stimulus);
    case Sub::FleeingRunToAlertSoldiers: return OnRunToAlertSoldiers(*this, stimulus);
    case Sub::FleeingRetireFromCombat: return OnRetireFromCombat(*this, stimulus);
    case Sub::FleeingRetireFromCombatTurn: return OnRetireFromCombatTurn(*this, stimulus);
    case Sub::FleeingFellhandRunToLeaveMap: return OnRunToLeaveMap(*this, stimulus);
    case Sub::FleeingFellhandLeaveMap: return OnLeaveMap(*this, stimulus);
    default: return 0;   // a child chase: nothing is expected
    }
}
