// Words of the sequences: the life of an element, the kinds of element, the properties a generic
// element carries, how an order ends and how a sprite is moved along.
#pragma once

#include <cstdint>

enum class OWsequenceState : uint32_t
{
    Done = 0,
    Running = 2,
    New = 3,
    Postponed = 4,
    Refused = 5,
    Stopped = 6,
};

// Bits of a state change: whether it starts with the next step, and whether it reaches the elements
// that follow.
enum class OWstateFlag : uint16_t
{
    FromNextStep = 0x1,
    AllFollowing = 0x2,
};

enum class OWsequenceElementKind : uint8_t
{
    Plain = 0,
    Damage = 1,
    Generic = 2,
    Interaction = 3,
    Movement = 4,
};

// What happens to a running element when another one arrives.
enum class OWpriorityDecision
{
    Drop = 0,
    Postpone = 1,
    Interrupt = 2,
    Replace = 3,
};

// The result of a step of an order, and of a step of a sprite's animation.
enum class OWorderResult
{
    ActionFrame = 0,
    Started = 1,
    Running = 2,
    Finished = 3,
    Failed = 4,
};

enum class OWmotionMethod
{
    Walk = 1,
    Run = 2,
    DoubleTick = 3,
    Transition = 5,
    FastTurn = 6,
    NoCollision = 7,
    NoCollisionAlternate = 8,
};

enum class OWflightstyle
{
    ByAnimation = 0,
    ByHeight = 1,
};

// Which of the positions of a sprite are current.
enum class OWpositionFlag : uint32_t
{
    Position3D = 0x1,
    Map = 0x2,
    Sprite = 0x4,
};

// What a quick action holds.
enum class OWquickitos : uint32_t
{
    Sequences = 0,
    Crouch = 1,
    StandUp = 2,
    Click = 3,
};

// The properties of a generic element. For HoldAnimation, Ticks holds a frame progression.
enum class OWfield : uint32_t
{
    Direction = 0,
    AnimalAlert = 1,
    Ticks = 2,
    Message = 3,
    MessageArgument1 = 4,
    MessageArgument2 = 5,
    Reserved6 = 6,   // saved as an element
    MapPoint = 8,
    Zoom = 9,
    CameraSteps = 10,
    Action = 11,   // a slot for SetActionAvailable, an action for DropAmmo
    ActionAvailable = 12,
    CharacterAvailable = 13,
    Speech = 15,
    SpeechFlags = 16,
    SpeechVariant = 17,
    Dialogue = 18,
    DialogueArgument = 19,
    PopupText = 20,
    Animation = 21,
    ShowMap = 22,
    JumpLineEntry = 23,
    JumpLineExit = 24,
    Quantity = 25,
    DangerPoint = 26,
    DangerLayer = 27,
    ShieldPartner = 28,
    Reserved29 = 29,
    PurseTarget = 30,
    NetTarget = 31,
    WaspNestTarget = 32,
    Opponent = 33,
    SwordfightFlag = 34,
    Reserved35 = 35,   // saved as a gate
    Door = 36,
    ReplacedAnimation = 37,
    ReplacingAnimation = 38,
    Freeze = 39,
    Scroll = 40,
    ScrollTaker = 41,
    ScrollHolder = 42,
};

// How a movement element goes. Straight asks no path and, with ScreenDistance, tests the goal on the
// screen; ScreenDistance alone touches only the end transition.
enum class OWmovementFlag : uint32_t
{
    Straight = 0x1,
    OffMap = 0x2,
    Seek = 0x4,
    Backward = 0x10,
    NoEndTransition = 0x40,
    ToLine = 0x80,
    WithSword = 0x200,
    SeekPoint = 0x400,
    BeforeJump = 0x800,
    Charge = 0x1000,
    Gallop = 0x4000,
    Fast = 0x8000,
    ScreenDistance = 0x10000,
    SeekShield = 0x20000,
    SeekToAttack = 0x40000,
    SeekToTend = 0x80000,
};

// Transitions an element needs before it starts. A Must bit asks for a state; a May bit lets a state
// stay that MustBeIdle or MustBeUpright would end.
enum class OWactionTransition : uint32_t
{
    MustBeIdle = 0x1,
    MayBeBored = 0x2,
    MayAimBow = 0x8,
    MayHoldSword = 0x20,
    MayParry = 0x40,
    MayBeInStance = 0x80,
    MayHoldShield = 0x100,
    MayMenace = 0x800,
    MustListen = 0x2000,
    MayListen = 0x8000,
    MayAimDown = 0x10000,
};

enum class OWpostureTransition : uint32_t
{
    MustBeUpright = 0x1,
    MustCrouch = 0x2,
    MustOfferShoulders = 0x8,
    MustBeOnShoulders = 0x10,
    MustCarryBody = 0x20,
    MayCrouch = 0x40,
    MayClimb = 0x100,   // may stay on a ladder or wall
    MayBeOnShoulders = 0x200,
    MayOfferShoulders = 0x400,
    MayCarryBody = 0x1000,
    MayCarryClimber = 0x2000,
    MayLeanOut = 0x4000,
    MustBeg = 0x8000,
    MayBeg = 0x10000,
    MayHoldSpecialPose = 0x20000,
    MayBeHiddenArcher = 0x40000,
};

enum class OWfinalTransition : uint32_t
{
    IdleOrStance = 0x4,
    Stance = 0x80,
    AimDown = 0x200,
};
