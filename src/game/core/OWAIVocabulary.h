// The brains' vocabulary: their states and alert levels, the stimuli they think about, the substates
// of their states and a soldier's battle decisions. Saved games, scripts and the console use these
// numbers.
#pragma once

#include <cstdint>

enum class OWaIState : uint32_t
{
    Sleeping = 0,
    Default = 1,
    Wondering = 2,
    Seeking = 3,
    Attacking = 4,
    Menacing = 5,
    Fleeing = 6,
};

enum class OWalert : uint32_t
{
    Green = 0,
    Yellow = 1,
    Red = 2,
};

// What reaches a brain: a perception or event of its own (Event...), or a call from another NPC
// (Call...). None opens a thought without a stimulus and is the initial value of a stored type.
enum class OWstimulusType : uint32_t
{
    EventView = 0,
    EventOutofview = 1,
    EventHear = 2,
    EventReachpoint = 3,
    EventCouldntReachpoint = 4,
    EventDone = 5,
    EventImpossible = 6,
    EventTimer = 7,
    EventPcShotAtMe = 8,
    EventSeesbody = 9,
    EventSeesobject = 10,
    EventSeesSoldier = 11,
    EventSeesfriendintrouble = 12,
    EventFitagain = 13,
    EventGothit = 14,
    EventLoseConsciousness = 15,
    EventMissesCharly = 16,
    EventObjectAway = 17,
    EventSeesCharly = 18,
    EventSyncCharly = 19,
    EventAfterScriptGoOn = 20,
    EventReturnToDuty = 21,
    EventPanic = 22,
    EventEnterSwordfight = 23,
    EventQuitSwordfight = 24,
    EventSwordstrike = 25,
    EventWasp = 26,
    EventWaspAway = 27,
    EventApple = 28,
    EventNet = 29,
    EventNetAway = 30,
    EventSeesBeggar = 31,
    EventGetArrow = 32,
    EventSeesBrawl = 33,
    CallAlert = 34,
    CallCombatAlert = 35,
    CallHey = 36,
    CallHint = 37,
    CallInstruction = 38,
    CallLookthere = 39,
    CallCoordinate = 40,
    CallReport = 41,
    CallGoToOfficer = 42,
    CallMrOfficerIAmBack = 43,
    CallCharlyIsBack = 44,
    CallPatrolCoordinate = 45,
    CallTowerGuardAlert = 46,
    CallTowerGuardCallsMe = 47,
    CallFinishBrawl = 48,
    CallYouJustWait = 49,
    EventAppleChaseNear = 50,
    EventDoorCombat = 51,
    EventGaloppLoopEnd = 52,
    EventSeesShadow = 53,
    EventArrowLaunched = 54,
    EventStone = 55,
    EventAdversaryWeak = 56,
    EventAfterCombatInjury = 57,
    CallCleanUpAfterBrawl = 58,
    EventMytalk1 = 59,
    EventMytalk2 = 60,
    EventMytalk3 = 61,
    CallYourtalk1 = 62,
    CallYourtalk2 = 63,
    CallYourtalk3 = 64,
    EventGoodStrike = 65,
    EventLethalStrike = 66,
    EventEnemyNear = 67,
    EventMytalk0 = 68,
    CallYourtalk0 = 69,
    EventStop = 70,
    None = 71,
};

// The step of a state a brain is in; the first word names the state. 250 and 251 are unnamed but used
// while attacking.
enum class OWsubstate : uint32_t
{
    SleepingForever = 1,
    SleepingUnconscious = 2,
    SleepingNapping = 3,
    SleepingAwakening = 4,
    DefaultGotopost = 7,
    DefaultGotopostTurn = 8,
    DefaultGotoroute = 9,
    DefaultGotorouteTurn = 10,
    DefaultOnpost = 11,
    DefaultOnpostLookingSidewards = 12,
    DefaultEnroute = 13,
    DefaultScriptDriven = 14,
    DefaultInmacro = 15,
    DefaultInmacroWaitingForDone = 16,
    DefaultHomeSweetHome = 17,
    DefaultLookingOfficerForAdvice = 18,
    DefaultLookingForCharly = 19,
    DefaultLookingSidewardsForCharly = 20,
    DefaultDetectedCharly = 21,
    DefaultSynchronizing = 22,
    DefaultPatrolEnroute = 23,
    DefaultPatrolEnrouteWaiting = 24,
    DefaultLookingShadow = 25,
    DefaultChildApproachedWhistling = 26,
    WonderingWatching = 29,
    WonderingLooking1 = 30,
    WonderingLooking1Sidewards = 31,
    WonderingLooking2 = 32,
    WonderingLooking2Sidewards = 33,
    WonderingLooking3 = 34,
    WonderingLooking3Sidewards = 35,
    WonderingWaspInArmour = 36,
    WonderingAppleReactiontime = 37,
    WonderingAppleChasingChild = 38,
    WonderingAppleChasingChildWaiting = 39,
    WonderingAppleChasingChildEnd = 40,
    WonderingMoneyReactiontime = 41,
    WonderingApproachingMoney = 42,
    WonderingRunningForMoney = 43,
    WonderingTakingMoney = 44,
    WonderingBrawlReactiontime = 45,
    WonderingBrawlApproaching = 46,
    WonderingBrawlHitting = 47,
    WonderingBrawlGothit = 48,
    WonderingBrawlRecovering = 49,
    WonderingWatchingForMoreMoney = 50,
    WonderingApproachingToLoot = 51,
    WonderingLooting = 52,
    WonderingAleReactiontime = 53,
    WonderingApproachingAle = 54,
    WonderingDrinkingAle = 55,
    WonderingAleAway = 56,
    WonderingWatchingTowerGuard = 57,
    WonderingUnderNet = 58,
    WonderingCivilianAdmiringHero = 59,
    WonderingCivilianEnemyReactiontime = 60,
    WonderingCivilianBodyReactiontime = 61,
    WonderingOfficerSeeingBrawl = 62,
    WonderingOfficerApproachingBrawl = 63,
    WonderingOfficerFinishingBrawl = 64,
    WonderingSoldierLookingOfficerWhoFinishedBrawl = 65,
    WonderingHeardWhistling = 66,
    WonderingWatchingWhistling = 67,
    WonderingChildApproachingWhistling = 68,
    SeekingHeardstepsReactiontime = 71,
    SeekingHeardsteps = 72,
    SeekingSeekpoint = 73,
    SeekingSeekpointWatching = 74,
    SeekingSeekpointWatchingSidewards = 75,
    SeekingSeekpointPassedAmbushPointLeft = 76,
    SeekingSeekpointPassedAmbushPointRight = 77,
    SeekingSeekpointCheckingAmbushPoint = 78,
    SeekingSeekpointApproachingBeggar = 79,
    SeekingSeekpointIdentifyingBeggar1 = 80,
    SeekingSeekpointIdentifyingBeggar2 = 81,
    SeekingJustWatching = 82,
    SeekingJustWatchingSidewards = 83,
    SeekingKnightWatchingTowerGuard = 84,
    SeekingOfficerCallSoldier = 85,
    SeekingOfficerWaitForSoldier = 86,
    SeekingOfficerInstructSoldier = 87,
    SeekingOfficerWaitForInstructedSoldier = 88,
    SeekingOfficerGetReportFromSoldier = 89,
    SeekingOfficerGetAlertingReportFromSoldier = 90,
    SeekingSoldierCalledByOfficer = 91,
    SeekingSoldierGoToOfficer = 92,
    SeekingSoldierGetInstructedByOfficer = 93,
    SeekingSoldierReturnToOfficer = 94,
    SeekingSoldierGiveReportToOfficer = 95,
    SeekingSoldierGiveAlertingReportToOfficerStart = 96,
    SeekingSoldierGiveAlertingReportToOfficerPoint = 97,
    SeekingSoldierGiveAlertingReportToOfficerEnd = 98,
    SeekingOfficerCallGroup = 99,
    SeekingOfficerWaitForGroup = 100,
    SeekingOfficerWaitInsideHouseToInstructGroup = 101,
    SeekingOfficerLeavingHouseToInstructGroup = 102,
    SeekingOfficerInstructGroup = 103,
    SeekingOfficerInstructGroupPointing = 104,
    SeekingOfficerWaitForInstructedGroup = 105,
    SeekingGroupCalledByOfficer = 106,
    SeekingGroupGoToOfficer = 107,
    SeekingGroupGetInstructedByOfficer = 108,
    SeekingBodyReactiontime = 109,
    SeekingBody = 110,
    SeekingNet = 111,
    SeekingTakingNet = 112,
    SeekingBodyLookingDeadBody = 113,
    SeekingBodyAwakeningSleeper = 114,
    SeekingOfficerLookingForSoldiers1 = 115,
    SeekingOfficerLookingForSoldiers1Sidewards = 116,
    SeekingOfficerLookingForSoldiers2 = 117,
    SeekingOfficerLookingForSoldiers2Sidewards = 118,
    SeekingOfficerLookingForSoldiers3 = 119,
    SeekingOfficerLookingForSoldiers3Sidewards = 120,
    SeekingRunningToOfficer = 121,
    SeekingRunningToOfficerSeen = 122,
    SeekingOfficerWaitForAlertingSoldier = 123,
    SeekingArrowReactiontime = 124,
    SeekingArrow = 125,
    SeekingArrowJustWatching = 126,
    SeekingArrowJustWatchingSidewards = 127,
    SeekingCharly = 128,
    SeekingCharlyWatching = 129,
    SeekingDetectedCharly = 130,
    SeekingSendCharlyToOfficer = 131,
    SeekingLookingResurrectedCharly = 132,
    SeekingCharlySentToOfficer = 133,
    SeekingCharlyGoToOfficer = 134,
    SeekingCharlyGoToOfficerSeen = 135,
    SeekingCharlyGetLectureByOfficer = 136,
    SeekingOfficerWaitForCharly = 137,
    SeekingOfficerLectureCharly = 138,
    SeekingOfficerLectureCharlyPointing = 139,
    SeekingCombatAlertReactiontime = 140,
    SeekingCombatAlert = 141,
    SeekingCivilianRunningToSoldier = 142,
    SeekingCivilianRunningToSoldierSeen = 143,
    SeekingCivilianGiveAlertingReportToSoldierStart = 144,
    SeekingCivilianGiveAlertingReportToSoldierPoint = 145,
    SeekingCivilianGiveAlertingReportToSoldierEnd = 146,
    SeekingWaitForAlertingCivilian = 147,
    SeekingGetReportFromCivilian = 148,
    SeekingGetAlertingReportFromCivilian = 149,
    AttackingReactiontimeTurning = 152,
    AttackingReactiontime = 153,
    AttackingReactiontimeRunning = 154,
    AttackingRunningToEnemy = 155,
    AttackingWalkingToEnemy = 156,
    AttackingChargingEnemy = 157,
    AttackingOverviewLookLeft = 158,
    AttackingOverviewLookRight = 159,
    AttackingSwordfight = 160,
    AttackingSwordfightSpecialStrike = 161,
    AttackingSwordfightParade = 162,
    AttackingQuittingSwordfight = 163,
    AttackingReserve = 164,
    AttackingReserveOverview = 165,
    AttackingApproachToObserve = 166,
    AttackingObserve = 167,
    AttackingObserveAndMove = 168,
    AttackingGotHit = 169,
    AttackingGotHitStandingUp = 170,
    AttackingHitting = 171,
    AttackingApproachingNewEnemy = 172,
    AttackingMovingAroundOldEnemy = 173,
    AttackingApproachingSleepingEnemy = 174,
    AttackingKillingSleepingEnemy = 175,
    AttackingBowShooting = 176,
    AttackingBowLoading = 177,
    AttackingBowAiming = 178,
    AttackingBowObserving = 179,
    AttackingBowObservingLoading = 180,
    AttackingArcherRetireFromCombat = 181,
    AttackingArcherRetireFromCombatTurn = 182,
    AttackingProtectingWithShield = 183,
    AttackingAdvancingWithShield = 184,
    AttackingBowRunningBehindShieldBearer = 185,
    AttackingBowCorrectingPosition = 186,
    AttackingPhalanx = 187,
    AttackingRunningToPhalanx = 188,
    AttackingOfficerGivingOrders = 189,
    AttackingOfficerGivingOrdersWaiting = 190,
    AttackingTooProudToAttack = 191,
    AttackingTooProudToAttackOverview = 192,
    AttackingTooProudToAttackRetire = 193,
    AttackingTooProudToAttackRetireTurn = 194,
    AttackingTooProudToAttackApproach = 195,
    AttackingTowerGuardAlert = 196,
    AttackingTowerGuardObserve = 197,
    AttackingArcherRunOnShootingPath = 198,
    AttackingArcherRunOnShootingPathFinalSprint = 199,
    AttackingArcherRunOnShootingPathTurn = 200,
    AttackingArcherWaitOnAcheryPath = 201,
    AttackingArcherWaitOnAcheryPathBending = 202,
    AttackingDoorFightDelay = 203,
    AttackingDoorFightLeaving = 204,
    AttackingDoorFightTurning = 205,
    AttackingDoorFightWaiting = 206,
    AttackingRiderChargingApproachingBlindly = 207,
    AttackingRiderChargingApproaching = 208,
    AttackingRiderChargingPassing = 209,
    AttackingRiderChargingGettingDistance = 210,
    AttackingRiderChargingReturning = 211,
    AttackingReactiontimeBending = 212,
    AttackingArcherWaitOnBendPoint = 213,
    AttackingDummyBehaviour = 214,
    MenacingPcInComa = 217,
    FleeingRunToHide = 220,
    FleeingRunToDoor = 221,
    FleeingHiding = 222,
    FleeingRunForArrowReserves = 223,
    FleeingPanic = 224,
    FleeingChildChased = 225,
    FleeingChildChasedSupplementalRuns = 226,
    FleeingChildChasedEnd = 227,
    FleeingChildFriendChased = 228,
    FleeingRunToAlertSoldiers = 229,
    FleeingRetireFromCombat = 230,
    FleeingRetireFromCombatTurn = 231,
    FleeingFellhandRunToLeaveMap = 232,
    FleeingFellhandLeaveMap = 233,
    AttackingSwordfightStepBack = 236,
    WonderingAppleSauceInTheVisor = 237,
    DefaultPatrolEnrouteRunning = 238,
    DefaultGotochief = 239,
    DefaultPatrolChiefReturnToPatrol = 240,
    WonderingApproachingBrawlVictim = 241,
    WonderingAwakenBrawlVictim = 242,
    WonderingOfficerFinishingBrawlWaiting = 243,
    AttackingReturnToOtherPcAfterMenacing = 244,
    SeekingCharlyGetLectureByOfficer2 = 245,
    AttackingRunningToLadder = 246,
    AttackingWaitingAtLadder = 247,
    SeekingHeardstepsPreReactiontime = 248,
    AttackingLastReserve = 249,
    SeekingGotStopEvent = 252,
    SeekingGetAlertingReportFromCivilianLook = 253,
    AttackingReserved250 = 250,
    AttackingReserved251 = 251,
};

// A soldier's battle decisions.
enum class OWdecision : uint32_t
{
    DecisionCassos = 3,
    DecisionFight = 4,
    DecisionObserve = 5,
    DecisionReserve = 6,
    DecisionAlertSoldiers = 7,
    DecisionRunAndAlertSoldiers = 8,
    DecisionMenace = 9,
    DecisionShoot = 10,
    DecisionArcherStepBack = 11,
    DecisionLook4Help = 12,
    DecisionLook4HelpIfNobodyElseDoes = 13,
    DecisionCoverBehindShieldBearer = 14,
    DecisionTooProudToAttack = 15,
    DecisionTowerGuardAlert = 16,
    DecisionTowerGuardObserve = 17,
    DecisionArcherObserve = 18,
    DecisionRunToArcheryPoint = 19,
    DecisionRunForNewArrows = 20,
    DecisionLastReserve = 21,
};

// What an NPC says. Remarks are known by number within their group; the group chooses the bank of
// voices they are played from.
enum class OWremark : uint32_t
{
    FirstSoldier = 0,
    FirstCivilian = 78,
    FirstVip = 106,
    LastVip = 119,
    None = 121,   // stored while the NPC is silent
};

// What a soldier has to tell his officer.
enum class OWreportType : uint32_t
{
    None = 0,
    Noise = 1,
    BodySeen = 2,
    MissingSoldier = 3,
    DeadBody = 4,
    Enemy = 5,
};

// How a brain's GoTo goes. Civilians cannot use Backward, WithSword, Charge, Gallop or Rider.
enum class OWgoToFlag : uint16_t
{
    Run = 0x0001,
    Backward = 0x0002,
    Straight = 0x0004,
    Walk = 0x0008,   // whatever Run and Rider say
    FreeLine = 0x0010,
    TakePost = 0x0020,
    Exact = 0x0040,
    Near = 0x0080,
    FindAccessible = 0x0200,
    NoStop = 0x0400,
    WithSword = 0x0800,
    Charge = 0x1000,
    Gallop = 0x4000,
    Rider = 0x8000,
};

// The commands of a waypoint's macro; 17 and above end it.
enum class OWmacroOpcode : uint8_t
{
    Reverse = 0,
    Advance = 1,
    GoToWaypoint = 2,
    Face = 3,
    Wait = 4,
    CheckFor = 5,
    CheckForSync = 6,
    LeavePath = 7,
    AssignPath = 8,
    Run = 9,
    Walk = 10,
    LookLeft = 11,
    LookRight = 12,
    Bend = 13,
    PatrolStop = 14,
    PatrolDirection = 15,
    PatrolStart = 16,
    End = 17,
};

// How a remark is asked for.
enum class OWsayFlag : uint16_t
{
    InsideBuilding = 0x0001,
    Interrupt = 0x0002,
    FromScript = 0x0004,
    IgnoreTimedForbids = 0x0008,
    ThinkMyTalk1 = 0x0100,
    ThinkMyTalk2 = 0x0200,
    ThinkMyTalk3 = 0x0400,
    NextVariant = 0x0800,
    ThinkMyTalk0 = 0x1000,
};

// Which way a soldier looks around: one side, one side then the other, or bending to look low.
enum class OWlookDirection : uint16_t
{
    Left = 0,
    Right = 1,
    LeftThenRight = 2,
    RightThenLeft = 3,
    Bend = 4,
};

// What a brain may be asked about the soldier it drives before it acts. The names of those answered
// from the soldier table follow its columns: courage, greed, panic, drink and curiosity.
enum class OWquestion : uint32_t
{
    InCompany = 0,
    Stationary = 1,   // a tower guard, a lone guard or a soldier of no company
    JoinsCombat = 2,
    FollowsAlert = 3,
    FollowsOfficer = 4,
    Fit = 5,
    Drinks = 6,
    WantsMoney = 7,
    Panicky = 8,
    Loots = 9,
    Brave = 10,
    FightsAlone = 11,
    CallsForHelp = 12,
    Curious = 13,
    CuriousInCompany = 14,
    TakesNewStimulus = 15,
};

// What a line of a brain's debug log records.
enum class OWlogLineType : uint32_t
{
    Stimulus = 0,   // the type of a stimulus about to be thought about
    Refused = 1,    // why it was not
    State = 2,      // the new substate
    Decision = 3,   // a soldier's battle decision
    Said = 4,       // a remark said
    NotSaid = 5,    // why a remark was not said
    SpeakFinished = 6,
    Timer = 7,   // the frames of an AI timer
};

// Why a brain did not think about a stimulus, as its log records it.
enum class OWrefusal : uint16_t
{
    ScriptFilter = 0,
    ScriptLocked = 2,
    Locked = 3,
    StungByWasps = 4,
    UnderNet = 5,
    LeavingMap = 6,
    FitAgainLyingDown = 7,
    Concussed = 8,
    StaleTimer = 9,
    Dead = 10,
    Unconscious = 11,
    FitAgainAwake = 12,
    KnockedOut = 13,
    Wasps = 14,
    Net = 15,
};

// How SetAlertStatus goes about the music and the NPC's colour.
enum class OWalertFlag : uint16_t
{
    ForceQuiet = 0x1,    // a fall to green forces the quiet music
    KeepDisplay = 0x2,   // the NPC's shown alert level stays
};

// How a random value is spread between its bounds.
enum class OWprobabilitydistribution : uint32_t
{
    Uniform = 0,
    NarrowBell = 1,
    WideBell = 2,
    Fixed = 3,   // where the considerations put it
};

// Whom a timed forbid of a remark concerns.
enum class OWforbidScope : uint16_t
{
    SameVoice = 0x1,
    EveryCivilian = 0x2,
    EverySoldier = 0x4,
    SameActor = 0x8,
    SameKind = 0x1000,   // every civilian or every soldier, as the speaker is
};

// The names the debug display gives these numbers; a number without a name gives "...-???".
const char* StimulusToString(OWstimulusType type);
const char* SubstateToString(OWsubstate substate);
const char* DecisionToString(OWdecision decision);
