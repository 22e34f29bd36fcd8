// What a sleeping or on-duty soldier does when something he started comes to its end: he wakes and
// looks about, looks sideways at his post, watches for a comrade at a checkpoint, waits for his patrol
// chief, or keeps an eye on a shadow until it has gone.
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/navigation/OWHikingGuide.h"
#include "zelibng/base/ZEError.h"

#include <cstdlib>

namespace {
using Type = OWstimulusType;
using Sub = OWsubstate;
using OWMalignityToolbox::Is;

constexpr uint32_t kWakingLookFrames = 30;
constexpr uint32_t kCharlyLookFrames = 10;
constexpr uint32_t kSyncWaitFrames = 20;
constexpr uint32_t kPatrolWaitFrames = 200;
constexpr uint32_t kShadowWatchFrames = 10;
constexpr unsigned kCharlyLookChance = 5000;
constexpr uint16_t kCharlyLookBase = 10;
constexpr uint16_t kCharlyAlarm = 1000;

// A random side, the other way round from the other looks: an even draw looks right first.
OWlookDirection CharlySide()
{
    return std::rand() % 2 == 0 ? OWlookDirection::RightThenLeft : OWlookDirection::LeftThenRight;
}
}   // namespace

int OWArtificialMalignity::ThinkExpectedEvent(OWStimulus& stimulus)
{
    switch (mState) {
    case OWaIState::Sleeping: return ThinkExpectedSleeping(stimulus);
    case OWaIState::Default: return ThinkExpectedDefault(stimulus);
    case OWaIState::Wondering: return ThinkExpectedWondering(stimulus);
    case OWaIState::Seeking: return ThinkExpectedSeeking(stimulus);
    case OWaIState::Attacking: return ThinkExpectedAttacking(stimulus);
    case OWaIState::Menacing: return ThinkExpectedMenacing(stimulus);
    case OWaIState::Fleeing: return ThinkExpectedFleeing(stimulus);
    default: return 0;
    }
}

int OWArtificialMalignity::ThinkExpectedSleeping(OWStimulus& stimulus)
{
    return mSubstate == Sub::SleepingAwakening ? OnAwakening(stimulus) : 0;
}

int OWArtificialMalignity::ThinkExpectedDefault(OWStimulus& stimulus)
{
    switch (mSubstate) {
    case Sub::DefaultGotopost:
    case Sub::DefaultGotopostTurn:
    case Sub::DefaultGotoroute:
    case Sub::DefaultGotorouteTurn:
    case Sub::DefaultOnpost:
    case Sub::DefaultEnroute:
    case Sub::DefaultInmacro:
    case Sub::DefaultInmacroWaitingForDone: return ThinkExpectedEventCommonStuff(stimulus);
    case Sub::DefaultOnpostLookingSidewards: return OnOnpostLookingSidewards(stimulus);
    case Sub::DefaultLookingOfficerForAdvice: return OnLookingOfficerForAdvice(stimulus);
    case Sub::DefaultLookingForCharly: return OnLookingForCharly(stimulus);
    case Sub::DefaultLookingSidewardsForCharly: return OnLookingSidewardsForCharly(stimulus);
    case Sub::DefaultDetectedCharly: return OnDetectedCharly(stimulus);
    case Sub::DefaultSynchronizing: return OnSynchronizing(stimulus);
    case Sub::DefaultPatrolEnroute:
    case Sub::DefaultPatrolEnrouteRunning: return OnPatrolEnroute(stimulus);
    case Sub::DefaultPatrolEnrouteWaiting: return OnPatrolEnrouteWaiting(stimulus);
    case Sub::DefaultGotochief: return OnGotoChief(stimulus);
    case Sub::DefaultPatrolChiefReturnToPatrol: return OnPatrolChiefReturnToPatrol(stimulus);
    case Sub::DefaultLookingShadow: return OnLookingShadow(stimulus);
    default: return 0;   // script-driven, at home, approached by a child: nothing is expected
    }
}

void OWArtificialMalignity::TakeAlertPath(bool again)
{
    if ((mbOnAlertPath && !again) || muwAlertPathIndex == OWPath::kNoPath)
        return;
    const OWHikingGuide* guide = OWHikingGuide::mpInstance;
    // An alert path index of the mission file that names no path of the level (a level without paths
    // has no guide) would start the soldier on a path that is not there. It ends the program with the
    // report of an illegal path, which says where the soldier stands.
    if (!guide || muwAlertPathIndex >= guide->mPaths.size()) {
        ZEError(true, __FILE__, __LINE__, "Assigned illegal path on point (%f,%f) !",
                static_cast<double>(mpSoldier->mSprite.mpointMapPosition.x),
                static_cast<double>(mpSoldier->mSprite.mpointMapPosition.y));
        return;
    }
    mbOnAlertPath = true;
    mpathPatrol.Init(muwAlertPathIndex);
    mbOnPath = true;
}

void OWArtificialMalignity::ResumeMacro()
{
    SetState(OWaIState::Default, Sub::DefaultInmacro);
    ExecuteNextMacroCommand(false);
}

int OWArtificialMalignity::OnAwakening(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone) && !Is(stimulus, Type::EventTimer))
        return 0;
    TakeAlertPath();
    SetEmoticon(OWemoticonType::Suspicious);
    SetState(OWaIState::Wondering, Sub::WonderingLooking1);
    LaunchTimer(kWakingLookFrames);
    return 0;
}

int OWArtificialMalignity::OnOnpostLookingSidewards(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    SetState(OWaIState::Default, Sub::DefaultOnpost);
    LaunchTimer(GetBoredTime());
    return 0;
}

int OWArtificialMalignity::OnLookingOfficerForAdvice(const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer))
        ReturnToDuty(0);
    return 0;
}

int OWArtificialMalignity::OnLookingForCharly(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    const unsigned draw = static_cast<unsigned>(std::rand()) % kCharlyLookChance;
    if (draw < static_cast<unsigned>(muwCharlyDetectionLevel) + kCharlyLookBase) {
        SetState(OWaIState::Default, Sub::DefaultLookingSidewardsForCharly);
        LookSidewards(CharlySide());
    }
    muwCharlyDetectionLevel = static_cast<uint16_t>(muwCharlyDetectionLevel + muwCharlyWorryStep);
    if (muwCharlyDetectionLevel > kCharlyAlarm) {
        muwCharlyDetectionLevel = 0;
        SearchCharly();
    }
    LaunchTimer(kCharlyLookFrames);
    return 0;
}

int OWArtificialMalignity::OnLookingSidewardsForCharly(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventDone))
        return 0;
    SetState(OWaIState::Default, Sub::DefaultLookingForCharly);
    LaunchTimer(kCharlyLookFrames);
    return 0;
}

int OWArtificialMalignity::OnDetectedCharly(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    if (mbMacroRunning)
        ResumeMacro();
    else
        ReturnToDuty(0);
    return 0;
}

int OWArtificialMalignity::OnSynchronizing(const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventTimer)) {
        const OWElementActorNPC* partner = mpCheckpointPartner;
        // The comrade may be gone: a save read back gives none for one that the level no longer holds.
        // Reading the state of nobody would end the game; without him the soldier goes back to his duty,
        // as when his comrade has left his own.
        if (partner && partner->GetBrain().mState == OWaIState::Default && !partner->IsDead())
            LaunchTimer(kSyncWaitFrames);
        else
            ReturnToDuty(0);
    } else if (Is(stimulus, Type::EventSyncCharly) && stimulus.minfo.muwValue == muwSyncWaypoint) {
        ResumeMacro();
    }
    return 0;
}

int OWArtificialMalignity::OnPatrolEnroute(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    if (mpSoldier->mSprite.muwDirection != muwInstructedPatrolDirection)
        FaceTo(muwInstructedPatrolDirection, false);
    SetState(OWaIState::Default, Sub::DefaultPatrolEnrouteWaiting);
    LaunchTimer(kPatrolWaitFrames);
    return 0;
}

int OWArtificialMalignity::OnPatrolEnrouteWaiting(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // The chief may be gone: his patrol dissolved while the member waited, or a save read back gives
    // none for him. Reading the state of nobody would end the game; without a chief the member goes back
    // to his duty, as when the chief is busy.
    const OWaIState chief = mpPatrolChief ? mpPatrolChief->GetBrain().mState : OWaIState::Sleeping;
    if (mpPatrolChief && (chief == OWaIState::Default || chief == OWaIState::Wondering))
        LaunchTimer(kPatrolWaitFrames);
    else
        ReturnToDuty(0);
    return 0;
}

int OWArtificialMalignity::OnGotoChief(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventReachpoint))
        return 0;
    if (!mpPatrolChief) {
        ReturnToDuty(0);
        return 0;
    }
    Face(mpPatrolChief, false);
    SetState(OWaIState::Default, Sub::DefaultPatrolEnrouteWaiting);
    LaunchTimer(kPatrolWaitFrames);
    return 0;
}

int OWArtificialMalignity::OnPatrolChiefReturnToPatrol(const OWStimulus& stimulus)
{
    if (Is(stimulus, Type::EventReachpoint))
        ReturnToDuty(0);
    return 0;
}

int OWArtificialMalignity::OnLookingShadow(const OWStimulus& stimulus)
{
    if (!Is(stimulus, Type::EventTimer))
        return 0;
    // What the last look caught, not the detection level, which only ebbs away long after.
    if (mpSoldier->muwMaxVisibility != 0)
        LaunchTimer(kShadowWatchFrames);
    else
        ReturnToDuty(0);
    return 0;
}
