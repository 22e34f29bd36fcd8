// The numbers that level scripts see. Scripts were written against these codes, not against the game's
// own enumerations, so each has its own type here together with the conversions both ways.
#pragma once

#include "game/core/OWAIVocabulary.h"
#include "game/core/OWActorState.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/core/OWSenseVocabulary.h"

#include <cstdint>
#include <optional>

// What an actor script's AI filter is told: a stimulus about to be thought about, or a change of the
// brain's state. The stimulus codes close the gaps of the stimulus kinds, which is why they differ from
// OWstimulusType. Unmapped is sent for a stimulus that has no script code (the shot at an NPC, arrows
// launched, stones and anything newer).
enum class OWscriptEvent : int32_t
{
    Unmapped = -2,
    View = 0,
    Outofview = 1,
    Hear = 2,
    Reachpoint = 3,
    CouldntReachpoint = 4,
    Done = 5,
    Impossible = 6,
    Timer = 7,
    Seesbody = 8,
    Seesobject = 9,
    SeesSoldier = 10,
    Seesfriendintrouble = 11,
    Fitagain = 12,
    Gothit = 13,
    LoseConsciousness = 14,
    MissesCharly = 15,
    ObjectAway = 16,
    SeesCharly = 17,
    SyncCharly = 18,
    AfterScriptGoOn = 19,
    ReturnToDuty = 20,
    Panic = 21,
    EnterSwordfight = 22,
    QuitSwordfight = 23,
    Swordstrike = 24,
    Wasp = 25,
    WaspAway = 26,
    Apple = 27,
    Net = 28,
    NetAway = 29,
    SeesBeggar = 30,
    GetArrow = 31,
    SeesBrawl = 32,
    CallAlert = 33,
    CallCombatAlert = 34,
    CallFinishBrawl = 35,
    CallHey = 36,
    CallTowerGuardAlert = 37,
    CallTowerGuardCallsMe = 38,
    CallHint = 39,
    CallInstruction = 40,
    CallLookthere = 41,
    CallCoordinate = 42,
    CallReport = 43,
    CallGoToOfficer = 44,
    CallMrOfficerIAmBack = 45,
    CallCharlyIsBack = 46,
    CallPatrolCoordinate = 47,
    CallYouJustWait = 48,
    AppleChaseNear = 49,
    DoorCombat = 50,
    GaloppLoopEnd = 51,
    SeesShadow = 52,
    // The brain entered a state: 100 + its OWaIState.
    StateSleeping = 100,
    StateDefault = 101,
    StateWondering = 102,
    StateSeeking = 103,
    StateAttacking = 104,
    StateMenacing = 105,
    StateFleeing = 106,
};

// The code a script filter gets for a stimulus kind.
constexpr OWscriptEvent ToScriptEvent(OWstimulusType type)
{
    const auto k = static_cast<int32_t>(type);
    if (k <= 7)
        return static_cast<OWscriptEvent>(k);
    if (k == 8)
        return OWscriptEvent::Unmapped;
    if (k <= 35)
        return static_cast<OWscriptEvent>(k - 1);
    if (k == 36)
        return OWscriptEvent::CallHey;
    if (k <= 45)
        return static_cast<OWscriptEvent>(k + 2);
    if (k == 46)
        return OWscriptEvent::CallTowerGuardAlert;
    if (k == 47)
        return OWscriptEvent::CallTowerGuardCallsMe;
    if (k == 48)
        return OWscriptEvent::CallFinishBrawl;
    if (k <= 53)
        return static_cast<OWscriptEvent>(k - 1);
    return OWscriptEvent::Unmapped;
}

constexpr OWscriptEvent ToScriptEvent(OWaIState state)
{
    return static_cast<OWscriptEvent>(static_cast<int32_t>(OWscriptEvent::StateSleeping) +
                                      static_cast<int32_t>(state));
}

// A human's posture as a script reads and sets it. Other stands for every posture without a code.
enum class OWscriptPosture : uint32_t
{
    Upright = 0,
    Lying = 2,
    OnLadder = 4,
    Napping = 5,
    Carried = 6,
    Tied = 7,
    Airborne = 8,
    OnWall = 9,
    Crouched = 10,
    CarryingBody = 11,
    Dead = 15,
    Sitting = 16,
    Unconscious = 17,
    FloatingMarker = 100,   // set only: a posture that shows a floating marker
    Other = 666,
};

// The code GetActorPosture gives for a posture kept by a human's sprite. A lying human reads as
// unconscious when he is; a carried one as dead once his life is gone.
constexpr OWscriptPosture ToScriptPosture(OWposture posture, bool unconscious, bool alive)
{
    switch (posture) {
    case OWposture::Upright: return OWscriptPosture::Upright;
    case OWposture::Lying: return unconscious ? OWscriptPosture::Unconscious : OWscriptPosture::Lying;
    case OWposture::OnLadder: return OWscriptPosture::OnLadder;
    case OWposture::OnWall: return OWscriptPosture::OnWall;
    case OWposture::Napping: return OWscriptPosture::Napping;
    case OWposture::Carried: return alive ? OWscriptPosture::Carried : OWscriptPosture::Dead;
    case OWposture::Sitting: return OWscriptPosture::Sitting;
    case OWposture::Airborne: return OWscriptPosture::Airborne;
    case OWposture::Crouched: return OWscriptPosture::Crouched;
    case OWposture::CarryingBody: return OWscriptPosture::CarryingBody;
    case OWposture::Dead: return OWscriptPosture::Dead;
    default: return OWscriptPosture::Other;
    }
}

// Scripts number the actions from 0 for the bow up to the jump, and from 23 as the game does; 22 is
// not an action. None for a code that names no action.
inline constexpr int32_t kScriptActionLastShifted = 21;
inline constexpr int32_t kScriptActionFirstSame = 23;

constexpr std::optional<OWaction> ActionFromScriptCode(int32_t code)
{
    if (code >= 0 && code <= kScriptActionLastShifted)
        return static_cast<OWaction>(code + 1);
    if (code >= kScriptActionFirstSame && code <= static_cast<int32_t>(OWaction::KillOnGround))
        return static_cast<OWaction>(code);
    return std::nullopt;
}

// Which player character a script is talking about, by his character profile.
enum class OWpcType : int32_t
{
    Unknown = -1,
    Tarlen = 0,   // both the townsman and the outlaw
    Bramlet = 1,
    Dunmolt = 2,
    Quellin = 3,
    Penwick = 4,
    Ysmere = 5,
    FellhandA = 6,
    FellhandB = 7,
    FellhandC = 8,
};

// A brain's state as scripts number it: menacing and fleeing come before attacking.
enum class OWscriptAIState : uint32_t
{
    Sleeping = 0,
    Default = 1,
    Wondering = 2,
    Seeking = 3,
    Menacing = 4,
    Fleeing = 5,
    Attacking = 6,
};

constexpr OWscriptAIState ToScriptAIState(OWaIState state)
{
    switch (state) {
    case OWaIState::Sleeping: return OWscriptAIState::Sleeping;
    case OWaIState::Default: return OWscriptAIState::Default;
    case OWaIState::Wondering: return OWscriptAIState::Wondering;
    case OWaIState::Seeking: return OWscriptAIState::Seeking;
    case OWaIState::Attacking: return OWscriptAIState::Attacking;
    case OWaIState::Menacing: return OWscriptAIState::Menacing;
    case OWaIState::Fleeing: return OWscriptAIState::Fleeing;
    }
    return OWscriptAIState::Default;
}

// A battle decision that a script forces on a soldier. Adding kScriptDecisionWithoutCompanion forces the
// same decision with the companion flag cleared; NoForcedDecision lifts the forcing.
enum class OWscriptDecision : uint32_t
{
    Cassos = 0,
    Fight = 1,
    Observe = 2,
    Reserve = 3,
    AlertSoldiers = 4,
    RunAndAlertSoldiers = 5,
    Menace = 6,
    Shoot = 7,
    ArcherStepBack = 8,
    Look4Help = 9,
    Look4HelpIfNobodyElseDoes = 10,
    CoverBehindShieldBearer = 11,
    TooProudToAttack = 12,
    TowerGuardAlert = 13,
    TowerGuardObserve = 14,
    ArcherObserve = 15,
    RunToArcheryPoint = 16,
    NoForcedDecision = 99,
};

inline constexpr uint32_t kScriptDecisionWithoutCompanion = 100;

// The decision a reduced code forces; a null decision for NoForcedDecision, nothing for a code outside
// the table.
struct OWforcedDecision
{
    bool mbValid = false;
    std::optional<OWdecision> mDecision;
};

constexpr OWforcedDecision DecisionFromScriptCode(uint32_t reducedCode)
{
    if (reducedCode == static_cast<uint32_t>(OWscriptDecision::NoForcedDecision))
        return {true, std::nullopt};
    if (reducedCode <= static_cast<uint32_t>(OWscriptDecision::RunToArcheryPoint))
        return {true,
                static_cast<OWdecision>(reducedCode + static_cast<uint32_t>(OWdecision::DecisionCassos))};
    return {false, std::nullopt};
}

// The two noises a script may make.
enum class OWscriptNoise : uint32_t
{
    Script0 = 0,
    Script1 = 1,
};

constexpr OWnoiseType ToNoiseType(OWscriptNoise noise)
{
    return noise == OWscriptNoise::Script1 ? OWnoiseType::Script1 : OWnoiseType::Script0;
}

// A script shows emoticon code + 1 for codes 1 to 7 and removes the emoticon with 0.
inline constexpr uint32_t kScriptEmoticonLast = 7;

constexpr std::optional<OWemoticonType> EmoticonFromScriptCode(uint32_t code)
{
    if (code == 0)
        return OWemoticonType::None;
    if (code <= kScriptEmoticonLast)
        return static_cast<OWemoticonType>(code + 1);
    return std::nullopt;
}
