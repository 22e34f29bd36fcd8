// The civilian's brain as a whole: its making, its start in a level, its states, its return to duty,
// the watch over a civilian that stands still while it should move, the dispatch of its stimuli, and
// its saved form.
#include "game/ai/civilian/OWArtificialBonhomie.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

#include <cstdlib>

namespace {

using Sub = OWsubstate;
using Type = OWstimulusType;

constexpr uint32_t kFirstTimerBase = 20;
constexpr uint32_t kFirstTimerSpread = 40;
// Lets through the frames whose low six bits are zero: of a byte's 256 values, only 0, 64, 128 and
// 192.
constexpr uint8_t kEvery64thFrame = 0x3F;
constexpr uint16_t kStuckChecks = 3;
constexpr int kScriptEventBase = 100;
constexpr uint8_t kDispositionMask = 0x7F;
// Indexed by the low seven bits of the disposition byte: 0x82 & 0x7F is 2, which gives level 3.
// Level 2 is not in the table; it is what the constructor sets, and it stays when the index is 4
// or more.
constexpr std::array<uint32_t, 4> kDispositionLevels{0, 1, 3, 4};
constexpr uint32_t kInitialDisposition = 2;
constexpr int32_t kFullLife = 100;

// The substates in which a civilian standing on the Wait command is taken to be stuck. A new
// substate that walks or runs belongs here too: for an unlisted one The16thFrame clears the count
// at its check, so a halted walk would not be restarted.
bool IsWatchedWhileMoving(OWsubstate substate)
{
    switch (substate) {
    case Sub::DefaultGotopost:
    case Sub::DefaultGotoroute:
    case Sub::DefaultEnroute:
    case Sub::DefaultPatrolEnroute:
    case Sub::WonderingChildApproachingWhistling:
    case Sub::SeekingCivilianRunningToSoldier:
    case Sub::SeekingCivilianRunningToSoldierSeen:
    case Sub::FleeingRunToHide:
    case Sub::FleeingRunToDoor:
    case Sub::FleeingPanic:
    case Sub::FleeingChildChased:
    case Sub::FleeingChildChasedSupplementalRuns:
    case Sub::FleeingChildFriendChased:
    case Sub::DefaultPatrolEnrouteRunning: return true;
    default: return false;
    }
}

bool IsHuman(const OWElement& element)
{
    return (static_cast<uint32_t>(element.GetKind()) & OWelementKindBits::kHumanMask) ==
           OWelementKindBits::kHumanValue;
}

// A field of the civilian's part of a saved game could not be moved: the stream says why.
bool SerializeFailed(ZEFile& file)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", file.TranslateLastError().c_str());
    return false;
}

}   // namespace

// The state belongs to the base class, so it is set in the body and not in the initialiser list.
// It is written directly, not through SetState, so no alert is set and no script hears of it.
OWArtificialBonhomie::OWArtificialBonhomie(OWElementActorCivilian* civilian) : mpCivilian(civilian)
{
    mState = OWaIState::Default;
    mulDispositionLevel = kInitialDisposition;
}

OWArtificialBonhomie::~OWArtificialBonhomie() = default;

// The three fields are read in the order in which the file holds them; moving one would shift the
// values of those after it.
void OWArtificialBonhomie::LoadAttributesFromFile(ZEFile& file)
{
    uint8_t disposition = 0;
    ZERecord(file).Field(mulMissionAttribute).Field(disposition).Field(mubBloodAlcohol);
    const uint8_t level = disposition & kDispositionMask;
    if (level < kDispositionLevels.size())
        mulDispositionLevel = kDispositionLevels[level];
}

// Makes the civilian ready for the level, in an order that matters: first its body and what it can
// detect, then its path, then the locks, and only then its first action. That is a return to duty
// on a usable path, or a random wait at its post.
void OWArtificialBonhomie::InitOneAI()
{
    OWElementActorCivilian& civilian = *mpCivilian;
    civilian.muwLastViewDirection = civilian.mSprite.muwDirection;
    civilian.InitViewRadius();
    civilian.SetLifePoints(kFullLife, nullptr, false);

    if (OWEngine* engine = OWEngine::mpEngine) {
        const bool hostile = civilian.GetCamp() == 1;
        for (unsigned i = 0; i < engine->marrayElements.Size(); ++i) {
            OWElement* element = engine->marrayElements.Get(i);
            if (!IsHuman(*element))
                continue;
            const bool pc = element->GetKind() == OWelementKind::PC;
            const bool friendlySoldier = element->GetKind() == OWelementKind::Soldier &&
                                         static_cast<OWElementActorHuman*>(element)->GetCamp() == 0;
            // The player's characters are watched for by civilians of both sides, while soldiers
            // of camp 0 are watched for only by civilians of camp 1.
            if (pc || (hostile && friendlySoldier))
                civilian.AddDetectable(element, OWdetectableType::Enemy);
        }
    }

    // Taken before the beggar's lock below, so that lock does not count against it: a beggar with
    // nothing else in its way still gets its first timer and its post.
    const bool ready = InitState() && !mbScriptLocked && mubNonScriptLocks == 0;
    // A path the level does not have comes from a broken mission, reported as a patrol's new path is.
    const OWHikingGuide* guide = OWHikingGuide::mpInstance;
    if (muwPatrolPathIndex != OWPath::kNoPath &&
        (guide == nullptr || muwPatrolPathIndex >= guide->mPaths.size()))
        ZEError(true, __FILE__, __LINE__, "Assigned illegal path on point (%f,%f) !",
                static_cast<double>(civilian.mSprite.mpointMapPosition.x),
                static_cast<double>(civilian.mSprite.mpointMapPosition.y));
    mpathPatrol.Init(muwPatrolPathIndex);
    mbNotYetInitialised = false;
    civilian.StoreInitialPositionParameters();
    if (civilian.IsBeggar())
        NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Beggar));

    const bool hasWaypoints = mpathPatrol.HasPath() && !mpathPatrol.mpPath->mWaypoints.empty();
    // The locks are read again here, after the beggar's lock was asked for, so a locked civilian
    // is kept off its path even when it has waypoints.
    if (mubNonScriptLocks == 0 && hasWaypoints) {
        mpathPatrol.TestIfPathIsFine(&civilian);
        mbOnPath = true;
        mTimerSubstate = mSubstate;
        if (ready)
            ReturnToDuty(0);
    } else {
        mbOnPath = false;
        if (ready) {
            // Gives 20 to 59 frames: a remainder of 0 waits 20, one of 39 waits 59. Civilians
            // without a path thus need not all act on the same frame.
            LaunchTimer(static_cast<uint32_t>(std::rand()) % kFirstTimerSpread + kFirstTimerBase);
            SetState(OWaIState::Default, Sub::DefaultOnpost);
            // Copied after SetState, so that it names DefaultOnpost and not the substate the
            // civilian had when the timer was launched.
            mTimerSubstate = mSubstate;
        }
    }
    mulInitFrame = mpUniversalFrameCounter != nullptr ? *mpUniversalFrameCounter : 0;
}

// Sets the alert, lets the script hear of the change, and only then writes the new state and
// substate. A script that looks at the brain during the event therefore still finds the old ones.
void OWArtificialBonhomie::SetState(OWaIState state, OWsubstate substate)
{
    RegisterLogLine(OWlogLineType::State, static_cast<uint16_t>(substate));
    switch (state) {
    case OWaIState::Seeking:
    case OWaIState::Fleeing: SetAlertStatus(OWalert::Yellow, 0); break;
    case OWaIState::Sleeping:
    case OWaIState::Default:
    case OWaIState::Wondering: SetAlertStatus(OWalert::Green, 0); break;
    // The remaining states leave the alert as it was.
    default: break;
    }
    OWElementActorCivilian& civilian = *mpCivilian;
    if (civilian.IsBound() && gGlobalOptions.bScriptsEnabled) {
        // Rests on the order of the state enum: up to Seeking the event concerns the civilian
        // itself, beyond it the enemy, which may be null.
        OWElement* concerned = state <= OWaIState::Seeking ? static_cast<OWElement*>(&civilian) : mpEnemy;
        // The script's current object is kept and put back after the event, because this change of
        // state may itself have been started from another element's script.
        OWElement* previous = OWScript::pScriptThis;
        OWScript::pScriptThis = &civilian;
        civilian.FilterAIEvent(reinterpret_cast<intptr_t>(concerned),
                               kScriptEventBase + static_cast<int>(state));
        OWScript::pScriptThis = previous;
    }
    mState = state;
    mSubstate = substate;
}

// Starts the count of cries for help afresh, then goes back to the day's work, or puts that off
// while the civilian is very busy.
void OWArtificialBonhomie::ReturnToDuty(uint16_t flags)
{
    muwHelpCries = 0;
    if (mpCivilian->IsVeryVeryBusy()) {
        // The lock must come before the Think call: a stimulus of this type that gets through
        // Think leads back to this method, and while the civilian is still busy that would go
        // round again. The flags are not passed on, as Think calls back with 0.
        NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Busy));
        mbWasVeryBusy = true;
        Think(Type::EventReturnToDuty);
        return;
    }
    ReturnToDutyCommonStuff(flags);
}

// The field holds the opposite of the argument: true forbids going away.
void OWArtificialBonhomie::DontGoAway(bool stay)
{
    mbMayGoAway = !stay;
}

// Looks for a civilian that should be moving but stands on Wait. Idle checks are counted, 0 to 3,
// and the one that finds the count at 3 acts and sets it back to 0.
void OWArtificialBonhomie::The16thFrame(uint8_t frame)
{
    if ((frame & kEvery64thFrame) != 0)
        return;
    if (!IsWatchedWhileMoving(mSubstate)) {
        muwStuckCount = 0;
        return;
    }
    OWElementActorCivilian& civilian = *mpCivilian;
    if (civilian.GetCommand() != OWcommand::Wait)
        return;
    const OWSequenceManager* manager = OWSequenceManager::mpInstance;
    // A sequence about to start explains the waiting, so the civilian is not stuck and the count
    // begins again.
    if (manager != nullptr && manager->SequenceElementIsAboutToBeLaunched(&civilian, OWcommand::None)) {
        muwStuckCount = 0;
        return;
    }
    // The fourth idle check in a row restarts it.
    if (muwStuckCount < kStuckChecks) {
        ++muwStuckCount;
        return;
    }
    // A destination with a sector is simply walked to again, with the flags it had. Without one
    // the walk is declared failed, which sends the civilian back to duty, or on with its panic
    // when it was in one.
    if (mposDestination.mpSector != nullptr)
        GoTo(mposDestination, muwDestinationFlags, 1.0f);
    else
        Think(Type::EventCouldntReachpoint);
    muwStuckCount = 0;
}

// Returns 1 when StartThink refuses the stimulus and 0 when it was let through, since the three
// families return 0 themselves. EndThink closes both ways out, so a new early return must call it
// too.
int OWArtificialBonhomie::Think(const OWStimulus& stimulus)
{
    RegisterLogLine(OWlogLineType::Stimulus, static_cast<uint16_t>(stimulus.mType));
    if (!StartThink(stimulus)) {
        EndThink();
        return 1;
    }
    // A copy that the handlers may write to: OnAfterScriptGoOn puts queued stimuli in its place,
    // one after another, and the caller's object must not change.
    OWStimulus handled = stimulus;
    int result = 0;
    switch (stimulus.mType) {
    case Type::EventView:
    case Type::EventHear:
    case Type::EventPcShotAtMe:
    case Type::EventSeesbody:
    case Type::EventSeesobject:
    case Type::EventSeesfriendintrouble:
    case Type::EventGothit:
    case Type::EventLoseConsciousness:
    case Type::EventPanic:
    case Type::EventGetArrow:
    case Type::EventStop: result = ThinkAlertingEvent(stimulus); break;
    case Type::EventOutofview:
    case Type::EventCouldntReachpoint:
    case Type::EventSeesSoldier:
    case Type::EventFitagain:
    case Type::EventAfterScriptGoOn:
    case Type::EventNetAway:
    case Type::CallPatrolCoordinate:
    case Type::CallYouJustWait:
    case Type::EventAppleChaseNear: result = ThinkUnexpectedEvent(handled); break;
    case Type::EventReachpoint:
    case Type::EventDone:
    case Type::EventTimer:
    case Type::EventMytalk1:
    case Type::EventMytalk2:
    case Type::EventMytalk3:
    case Type::CallYourtalk1:
    case Type::CallYourtalk2:
    case Type::CallYourtalk3: result = ThinkExpectedEvent(handled); break;
    case Type::EventReturnToDuty: ReturnToDuty(0); break;
    default: break;
    }
    EndThink();
    return result;
}

// The order of the fields is the layout of the saved game, so a new one must not shift those
// already there. The element pointer stands between two records because it has its own transfer
// and its own check of failure.
bool OWArtificialBonhomie::SerializeExactlyThisAI(ZEFile& file)
{
    ZERecord record(file, "OWArtificialBonhomie");
    record.Since(34).Field(muwHelpCries).Since(30).Field(muwBeggingPause).Since(0).Field(mbNotYetInitialised);
    if (!record.Succeeded())
        return SerializeFailed(file);
    if (!ZEVitalTransfer(file, SerializePointerToElement(mpReservedElement, file)))
        return false;
    if (!ZERecord(file).Field(mbMayGoAway).Succeeded())
        return SerializeFailed(file);
    return true;
}

// Draws nothing and leaves the line number as it was.
void OWArtificialBonhomie::DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) {}
