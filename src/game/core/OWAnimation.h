// Animations of the sprites, which are also the actions of orders, and the ways a row of frames is
// played. 0 to 282 are rows of a sprite; numbers from 283 on occur in orders only and play another row.
#pragma once

#include <cstdint>

enum class OWanimation : uint32_t
{
    Bored = 0,
    BoredFidget = 1,
    BoredToIdle = 2,
    Idle = 3,
    IdleToBored = 4,

    StartWalk = 5,
    Walk = 6,
    WalkStairs = 7,
    StopWalk = 8,
    WalkToRun = 9,
    Run = 10,   // also a rider's gallop
    RunToWalk = 11,
    StopRun = 12,
    StartRun = 51,
    CrouchDown = 13,
    Crouched = 14,
    StartCreep = 15,
    Creep = 16,
    StopCreep = 17,
    StandUp = 18,
    WalkToCreep = 81,
    CreepToWalk = 82,
    RunToCreep = 83,
    CreepToRun = 84,

    WallUp = 20,
    WallDown = 21,
    ClimbUpStart = 25,
    ClimbUp = 26,
    ClimbUpEnd = 27,
    ClimbDownStart = 28,
    ClimbDown = 29,
    ClimbDownEnd = 30,
    JumpStart = 31,
    JumpFlight = 32,
    JumpLanding = 33,
    LadderUp = 35,
    LadderLeaveTop = 36,
    LadderEnterTop = 37,
    LadderDown = 38,

    Hurt = 40,
    FallBackward = 44,
    DeadOnBack = 45,
    Dead = 47,
    Lying = 48,
    GetUp = 49,
    Turn = 50,

    DrawSword = 52,
    SheatheSword = 53,
    SwordIdle = 54,
    StrikeA = 59,
    StrikeB = 60,
    StrikeC = 75,
    StrikeD = 63,
    StrikeE = 64,
    StrikeF = 71,
    StrikeG = 72,
    StrikeH = 73,
    StrikeI = 74,
    StartParry = 65,
    Parry = 66,
    StopParry = 67,

    TakeBow = 85,
    PutBowAway = 86,
    AimBow = 89,
    AimBowUp = 92,
    ShootBow = 93,
    ShootBowUp = 94,
    Provoke = 96,
    SwordJumpStart = 97,
    SwordJumpLanding = 98,
    SwordJumpFlight = 99,
    Weak = 101,
    Reserved102 = 102,
    Stunned = 103,
    HurtArmed = 104,
    Reserved105 = 105,
    Reserved106 = 106,
    Reserved107 = 107,
    Reserved108 = 108,
    Reserved109 = 109,
    RecoverArmed = 110,
    HurtWithBow = 111,
    FinishOff = 115,
    WakeHuman = 116,

    // A carried body plays these; the first three when Bramlet carries it.
    BodyLiftedByBramlet = 118,
    BodyHeldByBramlet = 119,
    BodyPutDownByBramlet = 178,
    BodyLifted = 120,
    BodyHeld = 121,
    BodyPutDown = 179,

    Search = 122,
    SearchCrouched = 282,
    Hit = 123,
    ThrowPurse = 124,
    GiveMoney = 125,
    Take = 126,
    TakeCrouched = 248,
    ShowFaceFallback = 127,   // for a sprite without ShowFace

    // The climber's side of a climbing pair.
    ClimbOntoShoulders = 128,
    GetOffShoulders = 129,
    OnShoulders = 130,
    ClimbFromShoulders = 131,
    JumpFromShoulders = 132,
    Angry = 133,

    HiddenUpright = 134,
    LeaveHiddenUpright = 135,
    HiddenLow = 136,
    LeaveHiddenLow = 137,
    HandleTarget = 138,
    StrikeTarget = 139,

    // A soldier's stance, and the same rows of a patch sprite under their second names.
    StanceIdle = 140,
    EnterStance = 141,
    LeaveStance = 142,
    LeaveStanceAlternate = 233,
    StanceWalk = 143,
    StanceStartWalk = 144,
    StanceStartRun = 145,
    StanceStopWalk = 146,
    StanceRunToWalk = 147,
    StanceStopRun = 148,
    StanceWalkToRun = 149,
    StanceTurn = 150,
    StanceWalkStairs = 151,
    PatchFirstState = 148,
    PatchTransition = 149,
    PatchSecondState = 150,
    Menace = 152,
    StartMenacing = 153,
    StopMenacing = 154,
    Charge = 156,
    SitDown = 158,
    Sit = 159,
    GetUpFromSeat = 160,
    Nap = 162,
    WakeFromNap = 163,
    BeStrangled = 164,
    Strangle = 244,
    DrinkAle = 165,
    StungByWasp = 166,
    ThrowNet = 168,
    TakeNet = 169,

    RaiseShield = 170,
    HoldShield = 171,
    LowerShield = 173,
    ShieldWalkForward = 174,
    ShieldWalkBackward = 175,
    ShieldWalkSideA = 176,
    ShieldWalkSideB = 177,

    // The bearer's side of a climbing pair, and carrying a body.
    OfferShoulders = 180,
    StopOffering = 181,
    WaitForClimber = 182,
    StopSupporting = 249,
    TakeClimber = 183,
    HoldClimber = 199,
    SetClimberDown = 200,
    WalkWithClimber = 201,
    PullLever = 184,
    LiftBody = 185,
    HoldBody = 186,
    WalkWithBody = 187,
    PutBodyDown = 188,

    LookRight = 202,
    LookLeft = 203,
    StanceLookRight = 204,
    StanceLookLeft = 205,
    PointToDirection = 206,
    LeanOut = 207,
    LeanBack = 208,
    Leaning = 209,
    CallSoldiers = 216,
    Heal = 217,
    Eat = 238,   // also heals the eater
    ThrowApple = 218,
    ThrowStone = 220,
    ThrowWaspNest = 243,
    Tied = 219,
    TieUp = 240,
    StanceLadderUp = 228,
    StanceLadderDown = 231,
    LeanOutWithBow = 234,
    LeanBackWithBow = 235,
    LeaningAimBow = 236,
    LeaningShootBow = 237,
    UnlockDoor = 239,
    UnlockTrapdoor = 271,
    PutAleDown = 241,
    PutAleDownCrouched = 323,
    StartBegging = 246,
    Beg = 242,
    StopBegging = 247,
    Weep = 250,
    StartListening = 251,
    Listen = 252,
    StopListening = 253,
    Whistle = 254,
    RevealStart = 264,
    Reveal = 265,
    RevealEnd = 266,
    ShowFace = 267,
    StartSpecialAction = 268,
    SpecialAction = 270,
    HiddenTakeBow = 272,
    HiddenPutBowAway = 273,
    HiddenAimBow = 276,
    HiddenAimBowUp = 279,

    // Orders only: these have no row of their own.
    LeavePose = 269,
    Scripted = 330,
    None = 283,   // also "no order"
    RiderCharge = 290,
    Empty = 291,
    WaitForPath = 292,
    RunStairs = 294,
    LadderUpFast = 296,
    LadderDownFast = 297,
    WallUpFast = 298,
    WallDownFast = 299,
    FallOffShoulders = 301,
    WalkWithSword = 303,
    RunWithSword = 304,
    WalkWithShield = 305,
    Highlight = 306,
    StayBehindShield = 319,
    DropAmmo = 321,
    DropAmmoCrouched = 322,
    HiddenArcherIdle = 326,   // plays HiddenUpright
    TakeFromTarget = 327,     // plays Take

    // Second names for the rows of items.
    ItemAtRest = 0,
    ItemFlying = 1,
    NetSpread = 2,
};

// The number of rows a sprite may have; order-only actions lie beyond.
constexpr uint32_t kSpriteAnimationCount = 283;

// How the frames of a row follow one another.
enum class OWframeProgression : uint32_t
{
    PROGRESSION_LOOP = 0,                  // loops with the wait times; reports the end of each cycle
    PROGRESSION_LOOP_SILENT = 1,           // loops; never reports an end
    PROGRESSION_FRAME_PER_TICK = 2,        // one frame per tick, wait times ignored; loops and reports
    PROGRESSION_EVEN_FRAMES = 3,           // every other frame with their wait times; loops and reports
    PROGRESSION_LOOP_RARE_START = 4,       // as LOOP unreported, each cycle starting 1 in 250 per tick
    PROGRESSION_LOOP_RANDOM_START = 5,     // the same at 1 in 100 per tick
    PROGRESSION_FROM_ACTION = 6,           // as LOOP, a new animation starting at its action frame
    PROGRESSION_SPIN_AT_ACTION = 7,        // as LOOP, turning a full circle on the action frame
    PROGRESSION_ONCE = 8,                  // once, holding the last frame
    PROGRESSION_ONCE_TO_PENULTIMATE = 9,   // once, holding the last but one frame
    PROGRESSION_STILL = 10,
    PROGRESSION_FIRST_FRAME = 11,
    PROGRESSION_LAST_FRAME = 12,
    PROGRESSION_BACKWARD = 13,           // backwards, looping; reports when frame 0 ends
    PROGRESSION_ONCE_EVEN_FRAMES = 14,   // every other frame once, holding the last but one
};
