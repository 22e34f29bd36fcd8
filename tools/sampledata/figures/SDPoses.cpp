/*
 * Turns a pose kind and a sample number into the joint angles of one drawing. A table holds each
 * kind's name, sample count, cycle flag and group, and the four small query functions read their
 * answers from it. SDPoseAt reads the sample count from the same table, turns the sample into a
 * fraction and builds the pose in a switch. Most cases start from a base pose such as Stand,
 * Crouch or Guard and overwrite the limbs that differ, so a change to a base pose shows in every
 * pose built on it. Nothing is kept between calls.
 */
#include "sampledata/figures/SDPose.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// One row of the table below. SDPoseAt divides by miSamples, so it must be at least 1, and cases
// that index a local array by sample need exactly as many entries there as miSamples says.
struct KindInfo
{
    const char* mpName;
    int miSamples;
    bool mbCycle;
    SDPoseGroup mGroup;
};

using G = SDPoseGroup;
// Indexed by the enum's value, so the rows must stand in the order of SDPoseKind. The array's size
// catches a row too many, but a row too few still compiles and leaves the last kind with a null
// name and no samples. A new kind needs its row at the same place as its enumerator.
constexpr std::array<KindInfo, kSDPoseKindCount> kKinds = {{
    {"stand", 1, false, G::Common},
    {"walk", 8, true, G::Common},
    {"run", 8, true, G::Common},
    {"crouch", 1, false, G::Common},
    {"crouch down", 3, false, G::Common},
    {"creep", 4, true, G::Sneaking},
    {"climb", 4, true, G::Climbing},
    {"climb an edge", 3, false, G::Climbing},
    {"jump", 3, false, G::Climbing},
    {"sit", 1, false, G::Common},
    {"sit down", 2, false, G::Common},
    {"sleep", 1, false, G::Common},
    {"fall", 3, false, G::Common},
    {"lie", 1, false, G::Common},
    {"tied", 1, false, G::Common},
    {"carry", 1, false, G::Carrying},
    {"walk carrying", 4, true, G::Carrying},
    {"carried", 1, false, G::Common},
    {"on shoulders", 3, false, G::Climbing},
    {"offer shoulders", 1, false, G::Carrying},
    {"reach", 2, false, G::Common},
    {"reach low", 2, false, G::Common},
    {"throw", 3, false, G::Throwing},
    {"punch", 2, false, G::Sneaking},
    {"sword guard", 1, false, G::Fighting},
    {"walk on guard", 4, true, G::Fighting},
    {"thrust", 4, false, G::Fighting},
    {"strike to the left", 4, false, G::Fighting},
    {"strike to the right", 4, false, G::Fighting},
    {"overhead strike", 4, false, G::Fighting},
    {"parry", 1, false, G::Fighting},
    {"aim", 2, false, G::Shooting},
    {"shoot", 2, false, G::Shooting},
    {"shield", 1, false, G::Shielding},
    {"walk behind shield", 4, true, G::Shielding},
    {"hurt", 1, false, G::Common},
    {"weak", 1, false, G::Common},
    {"beg", 1, false, G::Common},
    {"drink", 2, false, G::Common},
    {"whistle", 1, false, G::Sneaking},
    {"listen", 1, false, G::Sneaking},
    {"strangle", 1, false, G::Sneaking},
    {"strangled", 1, false, G::Common},
    {"wave", 2, false, G::Common},
    {"lever", 2, false, G::Common},
    {"lean out", 1, false, G::Sneaking},
    {"weep", 1, false, G::Common},
}};

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

SDLimb Lerp(const SDLimb& a, const SDLimb& b, float t)
{
    return {Lerp(a.mfPitch, b.mfPitch, t), Lerp(a.mfSpread, b.mfSpread, t), Lerp(a.mfBend, b.mfBend, t)};
}

// Mixes two poses joint by joint, with t = 0 giving a and t = 1 giving b. An angle or offset added
// to SDPose has to be added here too, or it will jump at the halfway point instead of moving.
SDPose Blend(const SDPose& a, const SDPose& b, float t)
{
    // The flags cannot be mixed, so the whole pose is first copied from the nearer end, with b
    // winning at exactly 0.5, and the numbers are then overwritten. In a fall mbAirborne therefore
    // switches on at the second of the three samples, where t is 0.5.
    SDPose pose = t < 0.5f ? a : b;
    pose.mArmLeft = Lerp(a.mArmLeft, b.mArmLeft, t);
    pose.mArmRight = Lerp(a.mArmRight, b.mArmRight, t);
    pose.mLegLeft = Lerp(a.mLegLeft, b.mLegLeft, t);
    pose.mLegRight = Lerp(a.mLegRight, b.mLegRight, t);
    pose.mfLean = Lerp(a.mfLean, b.mfLean, t);
    pose.mfTwist = Lerp(a.mfTwist, b.mfTwist, t);
    pose.mfHeadPitch = Lerp(a.mfHeadPitch, b.mfHeadPitch, t);
    pose.mfLift = Lerp(a.mfLift, b.mfLift, t);
    pose.mfTilt = Lerp(a.mfTilt, b.mfTilt, t);
    pose.mfRoll = Lerp(a.mfRoll, b.mfRoll, t);
    pose.mfBladeLift = Lerp(a.mfBladeLift, b.mfBladeLift, t);
    return pose;
}

// The neutral pose that the other builders start from. Limbs a pose does not set keep this slight
// spread and elbow bend, and fields not named here keep the defaults of SDPose.
SDPose Stand()
{
    SDPose pose;
    pose.mArmLeft = {4, 8, 10};
    pose.mArmRight = {4, 8, 10};
    pose.mLegLeft = {0, 4, 0};
    pose.mLegRight = {0, 4, 0};
    return pose;
}

// Legs and arms swinging in opposition; the leg that swings forward bends its knee.
SDPose Stride(float phase, float swing, float kneeLift, float kneeBase, float armSwing, float elbow)
{
    // The sine gives the position of a limb in its swing, and the cosine tells which leg is
    // travelling forward. At phase 0 both legs pass the vertical with the left one moving forward;
    // at 0.25 the left leg is at its foremost.
    const float s = std::sin(kTwoPi * phase);
    const float c = std::cos(kTwoPi * phase);
    SDPose pose = Stand();
    // Clamping the cosine at zero bends a knee only while its own leg swings forward, and the
    // other knee stays at kneeBase. In sample 0 of the walk the left knee bends 4 + 30 = 34
    // degrees and the right one 4; in sample 4 they change places.
    pose.mLegLeft = {swing * s, 3, kneeBase + kneeLift * std::max(0.0f, c)};
    pose.mLegRight = {-swing * s, 3, kneeBase + kneeLift * std::max(0.0f, -c)};
    pose.mArmLeft = {-armSwing * s, 8, elbow};
    pose.mArmRight = {armSwing * s, 8, elbow};
    return pose;
}

SDPose Crouch()
{
    SDPose pose = Stand();
    pose.mLegLeft = {75, 10, 130};
    pose.mLegRight = {70, 10, 125};
    pose.mfLean = 30;
    pose.mArmLeft = {35, 12, 40};
    pose.mArmRight = {35, 12, 40};
    return pose;
}

SDPose Sit()
{
    SDPose pose = Stand();
    pose.mLegLeft = {80, 18, 140};
    pose.mLegRight = {80, 18, 140};
    pose.mfLean = 10;
    pose.mArmLeft = {40, 14, 30};
    pose.mArmRight = {40, 14, 30};
    return pose;
}

// On the back: the tilt of 90 turns the whole figure about its hips. The airborne flag is needed
// because the feet no longer carry the body.
SDPose Lie()
{
    SDPose pose = Stand();
    pose.mfTilt = 90;
    pose.mArmLeft = {10, 25, 10};
    pose.mArmRight = {10, 25, 10};
    pose.mLegLeft = {0, 8, 5};
    pose.mLegRight = {0, 8, 5};
    pose.mbAirborne = true;
    return pose;
}

// The base of every strike, the parry, the punch and the shield poses. It sets mbWeaponDrawn, so a
// pose built on it without a weapon must clear the flag again.
SDPose Guard()
{
    SDPose pose = Stand();
    pose.mLegLeft = {18, 6, 12};
    pose.mLegRight = {-14, 6, 8};
    pose.mArmRight = {55, 12, 45};
    pose.mArmLeft = {25, 20, 35};
    pose.mbWeaponDrawn = true;
    pose.mfBladeLift = 1.1f;
    return pose;
}

SDPose Carry()
{
    SDPose pose = Stand();
    pose.mArmLeft = {150, 28, 70};
    pose.mArmRight = {150, 28, 70};
    pose.mfLean = 8;
    return pose;
}

// The shoulders turn 40 degrees and the left arm holds the bow out straight and level. A negative
// spread brings the right arm inward across the body to the string; when drawn, its elbow folds
// from 80 to 140 degrees.
SDPose Aim(bool drawn)
{
    SDPose pose = Stand();
    pose.mLegLeft = {14, 8, 4};
    pose.mLegRight = {-10, 8, 4};
    pose.mfTwist = 40;
    pose.mArmLeft = {90, 40, 0};
    pose.mArmRight = drawn ? SDLimb{90, -30, 140} : SDLimb{80, -20, 80};
    pose.mbBowInHand = true;
    pose.mbStringDrawn = drawn;
    return pose;
}

SDPose ShieldHold()
{
    SDPose pose = Guard();
    pose.mArmLeft = {75, -15, 60};
    pose.mbShieldRaised = true;
    return pose;
}

// A strike: the guard, the weapon drawn back, the blow, the follow-through.
SDPose Strike(SDLimb back, float backTwist, SDLimb blow, float blowLift, SDLimb follow, float followTwist,
              int sample)
{
    // Sample 0 is the plain guard, so a strike starts without a jump from the guard pose. The
    // later samples change only what they name: the blow keeps the guard's twist of 0, between the
    // turn of the backswing and that of the follow-through.
    SDPose pose = Guard();
    switch (sample) {
    case 0: return pose;
    case 1:
        pose.mArmRight = back;
        pose.mfTwist = backTwist;
        pose.mfBladeLift = 0.4f;
        pose.mfLean = -4;
        return pose;
    case 2:
        pose.mArmRight = blow;
        pose.mfBladeLift = blowLift;
        pose.mfLean = 14;
        pose.mLegLeft = {30, 6, 25};
        return pose;
    // Stands for sample 3, the last of the four that the table gives each strike. The blade keeps
    // the lift it had in the blow while the arm carries on.
    default:
        pose.mArmRight = follow;
        pose.mfTwist = followTwist;
        pose.mfBladeLift = blowLift;
        pose.mfLean = 8;
        pose.mLegLeft = {26, 6, 20};
        return pose;
    }
}

// Puts the upper body of one pose on walking legs. The legs of the pose passed in are dropped, and
// of the rest only the fields copied below survive. A twist, a bowed head or a bow in hand would
// be lost, so a walking pose that needs one must have it added to this list.
SDPose WalkingWith(SDPose arms, float phase, float swing)
{
    // Arm swing and elbow are passed as 0 because both arms are overwritten in the next lines.
    SDPose pose = Stride(phase, swing, 25, 4, 0, 0);
    pose.mArmLeft = arms.mArmLeft;
    pose.mArmRight = arms.mArmRight;
    pose.mfLean = arms.mfLean;
    pose.mbWeaponDrawn = arms.mbWeaponDrawn;
    pose.mbShieldRaised = arms.mbShieldRaised;
    pose.mfBladeLift = arms.mfBladeLift;
    return pose;
}

}   // namespace

// This and the three lookups below index the table unchecked, so kind must be a real pose and not
// Count.
SDPoseGroup SDGroupOf(SDPoseKind kind)
{
    return kKinds[static_cast<size_t>(kind)].mGroup;
}

int SDSamplesOf(SDPoseKind kind)
{
    return kKinds[static_cast<size_t>(kind)].miSamples;
}

bool SDIsCycle(SDPoseKind kind)
{
    return kKinds[static_cast<size_t>(kind)].mbCycle;
}

const char* SDNameOf(SDPoseKind kind)
{
    return kKinds[static_cast<size_t>(kind)].mpName;
}

// Sample must lie between 0 and SDSamplesOf(kind) - 1; several cases use it directly as an array
// index without a check.
SDPose SDPoseAt(SDPoseKind kind, int sample)
{
    const int samples = SDSamplesOf(kind);
    // Runs from 0 at the first sample to 1 at the last, both ends included. A pose with a single
    // sample gets 1, which also avoids dividing by zero.
    const float t = samples > 1 ? static_cast<float>(sample) / static_cast<float>(samples - 1) : 1.0f;
    // Divides by the full count, so a cycle never reaches 1: eight samples run from 0 to 0.875,
    // and the next step is sample 0 again. Reaching 1 would show the first drawing twice in a row.
    const float cycle = static_cast<float>(sample) / static_cast<float>(samples);
    switch (kind) {
    case SDPoseKind::Stand: return Stand();
    case SDPoseKind::Walk: return Stride(cycle, 26, 30, 4, 22, 15);
    case SDPoseKind::Run: {
        SDPose pose = Stride(cycle, 40, 70, 12, 38, 85);
        pose.mfLean = 14;
        return pose;
    }
    case SDPoseKind::Crouch: return Crouch();
    case SDPoseKind::CrouchDown:
        // Starts one step in and ends exactly on the crouch: the three samples lie at 1/3, 2/3 and
        // 1.
        return Blend(Stand(), Crouch(), static_cast<float>(sample + 1) / static_cast<float>(samples));
    case SDPoseKind::Creep: {
        // The four samples give s the values 0, 1, 0 and -1. At 1 the left leg is at pitch 73 with
        // its knee at 90, the right one at 37 with its knee at 120, and the right arm is ahead of
        // the left.
        const float s = std::sin(kTwoPi * cycle);
        SDPose pose = Crouch();
        pose.mfLean = 45;
        pose.mLegLeft = {55 + 18 * s, 8, 105 - 15 * s};
        pose.mLegRight = {55 - 18 * s, 8, 105 + 15 * s};
        pose.mArmLeft = {40 - 12 * s, 12, 50};
        pose.mArmRight = {40 + 12 * s, 12, 50};
        return pose;
    }
    case SDPoseKind::Climb: {
        // Opposite limbs work together: at s = 1 the left arm reaches up to 178 degrees and nearly
        // straightens, while the right leg is drawn up to 60 with its knee bent to 95.
        const float s = std::sin(kTwoPi * cycle);
        SDPose pose = Stand();
        pose.mArmLeft = {160 + 18 * s, 14, 30 - 20 * s};
        pose.mArmRight = {160 - 18 * s, 14, 30 + 20 * s};
        pose.mLegLeft = {35 - 25 * s, 8, 70 - 25 * s};
        pose.mLegRight = {35 + 25 * s, 8, 70 + 25 * s};
        pose.mfLift = 6;
        pose.mbAirborne = true;
        return pose;
    }
    case SDPoseKind::ClimbEdge: {
        SDPose hang = Stand();
        hang.mArmLeft = {172, 10, 5};
        hang.mArmRight = {172, 10, 5};
        hang.mfLift = 4;
        hang.mbAirborne = true;
        // Copied from the hang, so it stays airborne and the right leg still dangles while the
        // left knee comes over the edge. The last pose is a plain crouch, back on the ground.
        SDPose pull = hang;
        pull.mArmLeft = {120, 20, 70};
        pull.mArmRight = {120, 20, 70};
        pull.mLegLeft = {95, 6, 100};
        pull.mfLift = 14;
        pull.mfLean = 20;
        const SDPose poses[] = {hang, pull, Crouch()};
        return poses[sample];
    }
    case SDPoseKind::Jump: {
        // Take-off and landing are both crouches and differ only in the arms, thrown back before
        // the jump and forward after it. Only the middle pose is lifted and airborne.
        SDPose ready = Crouch();
        ready.mArmLeft = ready.mArmRight = {-40, 10, 10};
        SDPose air = Stand();
        air.mLegLeft = {70, 6, 90};
        air.mLegRight = {40, 6, 70};
        air.mArmLeft = air.mArmRight = {110, 15, 20};
        air.mfLift = 16;
        air.mbAirborne = true;
        SDPose landing = Crouch();
        landing.mArmLeft = landing.mArmRight = {70, 25, 10};
        const SDPose poses[] = {ready, air, landing};
        return poses[sample];
    }
    case SDPoseKind::Sit: return Sit();
    case SDPoseKind::SitDown:
        // Dividing by one more than the count leaves out both ends. The two samples lie at 1/3 and
        // 2/3, and the finished seat is the pose Sit.
        return Blend(Stand(), Sit(), static_cast<float>(sample + 1) / static_cast<float>(samples + 1));
    case SDPoseKind::Sleep: {
        SDPose pose = Sit();
        pose.mfLean = 30;
        pose.mfHeadPitch = 40;
        pose.mArmLeft = pose.mArmRight = {20, 10, 20};
        return pose;
    }
    case SDPoseKind::Fall:
        // Leaves out both ends as SitDown does: samples at 1/4, 1/2 and 3/4 tilt the body by 22.5,
        // 45 and 67.5 degrees. Standing and lying have kinds of their own.
        return Blend(Stand(), Lie(), static_cast<float>(sample + 1) / static_cast<float>(samples + 1));
    case SDPoseKind::Lie: return Lie();
    case SDPoseKind::Tied: {
        SDPose pose = Sit();
        // Negative pitch takes the arms behind the body, and negative spread brings the hands
        // together there.
        pose.mArmLeft = pose.mArmRight = {-35, -12, 0};
        pose.mbTied = true;
        return pose;
    }
    case SDPoseKind::Carry: return Carry();
    case SDPoseKind::CarryWalk: return WalkingWith(Carry(), cycle, 20);
    case SDPoseKind::BodyHeld: {
        // Keeps the tilt and the airborne flag of Lie and raises the body to the height at which
        // it is carried, with arms and legs hanging back.
        SDPose pose = Lie();
        pose.mfLift = 38;
        pose.mArmLeft = pose.mArmRight = {-40, 10, 20};
        pose.mLegLeft = pose.mLegRight = {-30, 4, 40};
        pose.mbNoMount = true;
        return pose;
    }
    case SDPoseKind::OnShoulders: {
        SDPose pose = Stand();
        pose.mLegLeft = pose.mLegRight = {0, 10, 0};
        // Rises in equal steps that end at the full height: about 13, 27 and 40 pixels for the
        // three samples.
        pose.mfLift = 40 * static_cast<float>(sample + 1) / static_cast<float>(samples);
        pose.mbAirborne = true;
        return pose;
    }
    case SDPoseKind::OfferShoulders: {
        SDPose pose = Crouch();
        pose.mArmLeft = pose.mArmRight = {45, -18, 20};
        return pose;
    }
    case SDPoseKind::Reach: {
        SDPose pose = Stand();
        // With two samples t is just 0 and 1: the lean goes from 10 to 18 degrees and the arm from
        // 50 to 80 while the elbow opens from 20 to 10.
        pose.mfLean = 10 + 8 * t;
        pose.mArmRight = {50 + 30 * t, 6, 20 - 10 * t};
        return pose;
    }
    case SDPoseKind::ReachLow: {
        SDPose pose = Stand();
        pose.mLegLeft = {50, 6, 80};
        pose.mLegRight = {20, 6, 60};
        pose.mfLean = 45 + 15 * t;
        pose.mArmRight = {20 + 15 * t, 8, 10};
        pose.mArmLeft = {30, 14, 30};
        return pose;
    }
    case SDPoseKind::Throw: {
        SDPose pose = Stand();
        pose.mLegLeft = {20, 6, 10};
        pose.mLegRight = {-15, 6, 6};
        // One entry per sample in each of the three arrays: wind-up with the arm behind the head,
        // release, and follow-through. Changing the number of samples in the table means changing
        // all three.
        const SDLimb arms[] = {{200, 10, 50}, {135, 8, 20}, {70, 4, 10}};
        const float twists[] = {30, 0, -20};
        const float leans[] = {-10, 5, 18};
        pose.mArmRight = arms[sample];
        pose.mfTwist = twists[sample];
        pose.mfLean = leans[sample];
        pose.mArmLeft = {60, 20, 20};
        return pose;
    }
    case SDPoseKind::Punch: {
        SDPose pose = Guard();
        // Takes the stance of the guard but not its weapon, since the blow is struck with the
        // fist.
        pose.mbWeaponDrawn = false;
        pose.mArmRight = sample == 0 ? SDLimb{70, 4, 110} : SDLimb{90, -4, 0};
        pose.mfTwist = sample == 0 ? 20 : -20;
        pose.mfLean = sample == 0 ? 0 : 12;
        pose.mArmLeft = {60, 10, 110};
        return pose;
    }
    case SDPoseKind::Guard: return Guard();
    case SDPoseKind::GuardWalk: return WalkingWith(Guard(), cycle, 20);
    case SDPoseKind::StrikeThrust:
        return Strike({45, 6, 115}, 25, {90, 0, 0}, 0.05f, {80, -6, 15}, -10, sample);
    case SDPoseKind::StrikeLeft:
        return Strike({95, 75, 20}, 35, {90, 0, 0}, 0.15f, {90, -55, 30}, -35, sample);
    case SDPoseKind::StrikeRight:
        return Strike({95, -45, 60}, -35, {90, 5, 0}, 0.15f, {85, 65, 10}, 30, sample);
    case SDPoseKind::StrikeOverhead:
        return Strike({190, 10, 30}, 10, {100, 4, 0}, -0.25f, {50, 4, 10}, -5, sample);
    case SDPoseKind::Parry: {
        SDPose pose = Guard();
        pose.mArmRight = {115, -10, 60};
        pose.mfBladeLift = 0.1f;
        return pose;
    }
    case SDPoseKind::AimBow: return Aim(sample == 1);
    case SDPoseKind::ShootBow: {
        // The first sample is the drawn bow, the same pose as the last sample of AimBow, so the
        // shot follows the aim without a jump. The second is the slack bow with the string arm
        // flung out to the side.
        SDPose pose = Aim(sample == 0);
        if (sample == 1)
            pose.mArmRight = {70, 50, 30};
        return pose;
    }
    case SDPoseKind::ShieldHold: return ShieldHold();
    case SDPoseKind::ShieldWalk: return WalkingWith(ShieldHold(), cycle, 18);
    case SDPoseKind::Hurt: {
        SDPose pose = Stand();
        pose.mfLean = -18;
        pose.mfTilt = 10;
        pose.mfHeadPitch = -20;
        pose.mArmLeft = pose.mArmRight = {45, 45, 20};
        pose.mLegLeft = {-10, 6, 10};
        return pose;
    }
    case SDPoseKind::Weak: {
        SDPose pose = Stand();
        pose.mfLean = 35;
        pose.mfHeadPitch = 30;
        pose.mLegLeft = pose.mLegRight = {30, 6, 45};
        pose.mArmLeft = pose.mArmRight = {15, 6, 10};
        return pose;
    }
    case SDPoseKind::Beg: {
        SDPose pose = Stand();
        pose.mLegLeft = {90, 8, 90};
        pose.mLegRight = {-5, 8, 100};
        pose.mArmRight = {70, 0, 30};
        pose.mfHeadPitch = -10;
        return pose;
    }
    case SDPoseKind::Drink: {
        SDPose pose = Stand();
        pose.mArmRight = sample == 0 ? SDLimb{70, -12, 115} : SDLimb{115, -12, 115};
        pose.mfHeadPitch = sample == 0 ? -10 : -35;
        pose.mfLean = sample == 0 ? 0 : -8;
        return pose;
    }
    case SDPoseKind::Whistle: {
        SDPose pose = Stand();
        pose.mArmRight = {60, -14, 140};
        pose.mfHeadPitch = -10;
        return pose;
    }
    case SDPoseKind::Listen: {
        SDPose pose = Stand();
        pose.mLegLeft = pose.mLegRight = {40, 6, 70};
        pose.mfLean = 20;
        pose.mArmRight = {90, 60, 150};
        return pose;
    }
    case SDPoseKind::Strangle: {
        SDPose pose = Stand();
        pose.mArmLeft = pose.mArmRight = {90, -20, 30};
        pose.mfLean = 18;
        pose.mLegLeft = {20, 6, 15};
        return pose;
    }
    case SDPoseKind::Strangled: {
        SDPose pose = Stand();
        pose.mArmLeft = pose.mArmRight = {60, -20, 120};
        pose.mfHeadPitch = -30;
        pose.mfLean = -15;
        pose.mfTilt = 8;
        return pose;
    }
    case SDPoseKind::Wave: {
        SDPose pose = Stand();
        pose.mArmRight = sample == 0 ? SDLimb{170, 20, 10} : SDLimb{145, 45, 45};
        return pose;
    }
    case SDPoseKind::Lever: {
        SDPose pose = Stand();
        pose.mArmLeft = pose.mArmRight = sample == 0 ? SDLimb{115, 6, 20} : SDLimb{55, 6, 30};
        pose.mfLean = sample == 0 ? 5 : 25;
        pose.mLegLeft = {20, 6, 20};
        return pose;
    }
    case SDPoseKind::Lean: {
        SDPose pose = Stand();
        pose.mfRoll = 22;
        pose.mArmRight = {30, 30, 20};
        return pose;
    }
    case SDPoseKind::Weep: {
        SDPose pose = Stand();
        pose.mArmLeft = pose.mArmRight = {60, -25, 140};
        pose.mfHeadPitch = 30;
        pose.mfLean = 15;
        return pose;
    }
    // Count is no pose; naming it makes the switch list every enumerator, so a compiler that warns
    // of missing cases can point out a new kind that has none.
    case SDPoseKind::Count: break;
    }
    return Stand();
}
