// A pose of the jointed figure: the angles of its limbs, the lean of its body and what its hands are
// doing. Angles are in degrees. A limb hangs straight down at pitch 0; pitch swings it forward (90 is
// level, 180 straight up), spread moves it out to its own side, and bend folds the lower half: an elbow
// forward and up, a knee backward.
#pragma once

#include <cstdint>

struct SDLimb
{
    float mfPitch = 0;
    float mfSpread = 0;
    float mfBend = 0;
};

struct SDPose
{
    SDLimb mArmLeft;
    SDLimb mArmRight;
    SDLimb mLegLeft;
    SDLimb mLegRight;
    float mfLean = 0;          // the upper body forward from the hips
    float mfTwist = 0;         // the shoulders turned toward the right, about the spine
    float mfHeadPitch = 0;     // the head bowed
    float mfLift = 0;          // the whole figure raised off the ground, in pixels of height
    float mfTilt = 0;          // the whole figure turned over backward about its hips (90: on its back)
    float mfRoll = 0;          // the whole figure leaning to its right
    float mfBladeLift = 1;     // how far the weapon points up from the line of the forearm
    bool mbAirborne = false;   // the feet need not touch the ground
    bool mbWeaponDrawn = false;
    bool mbBowInHand = false;
    bool mbStringDrawn = false;
    bool mbShieldRaised = false;
    bool mbTied = false;      // a rope round the body
    bool mbNoMount = false;   // a rider off his horse
};

// The poses the figures are drawn in. Each has a number of distinct drawings, its samples; a row of a
// sprite script shows samples of one pose.
enum class SDPoseKind : uint8_t
{
    Stand,
    Walk,
    Run,
    Crouch,
    CrouchDown,
    Creep,
    Climb,
    ClimbEdge,
    Jump,
    Sit,
    SitDown,
    Sleep,
    Fall,
    Lie,
    Tied,
    Carry,
    CarryWalk,
    BodyHeld,
    OnShoulders,
    OfferShoulders,
    Reach,
    ReachLow,
    Throw,
    Punch,
    Guard,
    GuardWalk,
    StrikeThrust,
    StrikeLeft,
    StrikeRight,
    StrikeOverhead,
    Parry,
    AimBow,
    ShootBow,
    ShieldHold,
    ShieldWalk,
    Hurt,
    Weak,
    Beg,
    Drink,
    Whistle,
    Listen,
    Strangle,
    Strangled,
    Wave,
    Lever,
    Lean,
    Weep,
    Count,
};

inline constexpr int kSDPoseKindCount = static_cast<int>(SDPoseKind::Count);

// What a person must be able to do to take the pose. Every look is drawn in the poses of its own
// groups; in the others it borrows the drawings of a look of its kind that has them, since it never
// plays them in a mission.
enum class SDPoseGroup : uint8_t
{
    Common = 1 << 0,     // standing, walking, falling, being carried and the like
    Sneaking = 1 << 1,   // what every member of the gang does
    Fighting = 1 << 2,
    Shooting = 1 << 3,
    Shielding = 1 << 4,
    Climbing = 1 << 5,
    Carrying = 1 << 6,
    Throwing = 1 << 7,
};
inline constexpr uint8_t kSDAllPoseGroups = 0xFF;

SDPoseGroup SDGroupOf(SDPoseKind kind);

// How many distinct drawings the pose has.
int SDSamplesOf(SDPoseKind kind);
// True for the cycles, whose last sample runs back into the first.
bool SDIsCycle(SDPoseKind kind);
// The pose's drawing number sample, from 0 to SDSamplesOf - 1.
SDPose SDPoseAt(SDPoseKind kind, int sample);
const char* SDNameOf(SDPoseKind kind);
