// How a soldier sorts what reaches him: an alarm, the outcome of what he started himself, or something
// that befell him; and how urgent the new task is beside the one he is busy with.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/level/OWEngine.h"

namespace {
using Type = OWstimulusType;

// Upper bound for the default branch of HandlingOf: a type numerically above EventStop is ignored
// there instead of counting as unexpected, so the order of the enumerators matters.
constexpr uint32_t kLastKnownType = static_cast<uint32_t>(Type::EventStop);
constexpr uint32_t kCampPlayers = 0;
// The priorities of new tasks, from a stray noise to a fight.
constexpr uint16_t kPriorityFight = 10;
constexpr uint16_t kPriorityArrow = 9;
constexpr uint16_t kPriorityCall = 8;
constexpr uint16_t kPriorityFriendInTrouble = 7;
constexpr uint16_t kPriorityBody = 6;
constexpr uint16_t kPriorityComrade = 4;
constexpr uint16_t kPriorityLookThere = 3;
constexpr uint16_t kPriorityCuriosity = 2;
// A script's noise that a soldier must not miss.
constexpr auto kUrgentNoise = OWnoiseType::StepsCarrying;

enum class Handling
{
    Alerting,
    Expected,
    Unexpected,
    ReturnToDuty,
    Ignored,
};

// Sorts by type alone; the soldier's state plays no part here. A type missing from the cases still
// reaches ThinkUnexpectedEvent if its number is not above kLastKnownType, so one that should be
// dropped has to be listed under Ignored.
Handling HandlingOf(Type type)
{
    switch (type) {
    case Type::EventView:
    case Type::EventHear:
    case Type::EventPcShotAtMe:
    case Type::EventSeesbody:
    case Type::EventSeesobject:
    case Type::EventSeesfriendintrouble:
    case Type::EventGothit:
    case Type::EventLoseConsciousness:
    case Type::EventEnterSwordfight:
    case Type::EventApple:
    case Type::EventGetArrow:
    case Type::CallLookthere:
    case Type::CallTowerGuardAlert:
    case Type::CallTowerGuardCallsMe:
    case Type::EventDoorCombat:
    case Type::EventSeesShadow:
    case Type::EventArrowLaunched:
    case Type::EventStone:
    case Type::EventStop: return Handling::Alerting;
    case Type::EventReachpoint:
    case Type::EventDone:
    case Type::EventTimer:
    case Type::EventSyncCharly:
    case Type::CallInstruction:
    case Type::CallCoordinate:
    case Type::CallReport:
    case Type::EventGaloppLoopEnd:
    case Type::EventMytalk1:
    case Type::EventMytalk2:
    case Type::EventMytalk3:
    case Type::CallYourtalk1:
    case Type::CallYourtalk2:
    case Type::CallYourtalk3:
    case Type::EventMytalk0:
    case Type::CallYourtalk0: return Handling::Expected;
    case Type::EventReturnToDuty: return Handling::ReturnToDuty;
    case Type::EventPanic:
    case Type::EventWasp:
    case Type::EventNet:
    case Type::CallHint:
    case Type::CallYouJustWait:
    case Type::EventAppleChaseNear: return Handling::Ignored;
    default: return static_cast<uint32_t>(type) <= kLastKnownType ? Handling::Unexpected : Handling::Ignored;
    }
}

// Zero for a type that leaves the priority as it was.
uint16_t PriorityOf(const OWStimulus& stimulus)
{
    // Independent of HandlingOf: EventPanic and CallHint are ignored there and still yield 8 here,
    // while EventStone is alerting and yields 0.
    switch (stimulus.mType) {
    case Type::EventView:
    case Type::EventPcShotAtMe:
    case Type::EventGothit:
    case Type::EventEnterSwordfight:
    case Type::EventSwordstrike:
    case Type::CallCombatAlert: return kPriorityFight;
    case Type::EventGetArrow: return kPriorityArrow;
    case Type::EventHear:
        // The one priority that depends on more than the type: a StepsCarrying noise gives 9, just
        // below a fight, and any other noise gives 2.
        return stimulus.minfo.mNoiseType == kUrgentNoise ? kPriorityArrow : kPriorityCuriosity;
    case Type::EventPanic:
    case Type::CallAlert:
    case Type::CallHey:
    case Type::CallHint:
    case Type::CallInstruction:
    case Type::CallMrOfficerIAmBack: return kPriorityCall;
    case Type::EventSeesfriendintrouble: return kPriorityFriendInTrouble;
    case Type::EventSeesbody: return kPriorityBody;
    case Type::EventSeesSoldier:
    case Type::EventMissesCharly:
    case Type::EventSeesCharly: return kPriorityComrade;
    case Type::CallLookthere: return kPriorityLookThere;
    case Type::EventSeesobject: return kPriorityCuriosity;
    default: return 0;
    }
}
}   // namespace

int OWArtificialMalignity::Think(const OWStimulus& stimulus)
{
    // Logged before StartThink decides, so stimuli that are turned down show up in the log as
    // well.
    RegisterLogLine(OWlogLineType::Stimulus, static_cast<uint16_t>(stimulus.mType));
    // A refused stimulus leaves the priority untouched and answers 1. EndThink runs on this path
    // too, so each StartThink is paired with one EndThink.
    if (!StartThink(stimulus)) {
        EndThink();
        return 1;
    }
    // Has to come before the dispatch, so that the handlers already find the priority of the
    // stimulus they are working on.
    UpdateNewTaskPriority(stimulus);
    // The handlers take a non-const reference; the copy keeps their changes away from the caller's
    // stimulus.
    OWStimulus handled = stimulus;
    int result = 0;
    switch (HandlingOf(stimulus.mType)) {
    case Handling::Alerting: result = ThinkAlertingEvent(handled); break;
    case Handling::Expected: result = ThinkExpectedEvent(handled); break;
    case Handling::Unexpected: result = ThinkUnexpectedEvent(handled); break;
    // Neither this case nor Ignored touches the result, so both answer 0.
    case Handling::ReturnToDuty: ReturnToDuty(0); break;
    case Handling::Ignored: break;
    }
    EndThink();
    return result;
}

void OWArtificialMalignity::UpdateNewTaskPriority(const OWStimulus& stimulus)
{
    // Most routine events map to 0 and keep the last value: after EventView sets 10, an EventTimer
    // leaves it at 10.
    if (const uint16_t priority = PriorityOf(stimulus); priority != 0)
        muwNewTaskPriority = priority;
}

bool OWArtificialMalignity::IsFellhandForest() const
{
    if (mpSoldier->GetCamp() != kCampPlayers)
        return false;
    // The engine pointer is tested before its flag is read; without an engine the answer is no.
    if (!OWEngine::mpEngine || !OWEngine::mpEngine->mbForestLevel)
        return false;
    return !mpSoldier->IsRider();
}
