/*
 * Turns an animation number into the plan of its row: a pose, the drawings of that pose frame by
 * frame, and the timing. The pose comes from tables, the timing from separate groups of animation
 * numbers, so a new animation may need an entry in both. Strikes, the start of a parry and the
 * armed hurt have plans of their own and return early. The others have their pose's samples spread
 * over six or eight frames, and a held animation then has these replaced by a single drawing.
 */
#include "sampledata/figures/SDAnimationRows.h"

#include <algorithm>

namespace {

// What an animation gets when no group in SDPlanOf claims it.
constexpr uint8_t kDefaultFrames = 6;
constexpr uint16_t kDefaultWait = 1;
constexpr uint16_t kDefaultAction = 3;
constexpr int16_t kDefaultDistance = 2;

constexpr uint8_t kCycleFrames = 8;
// A wait of 0 lets each frame stay a single tick, so a cycle of eight frames lasts eight ticks.
constexpr uint16_t kCycleWait = 0;
constexpr uint16_t kCycleAction = 3;
constexpr int16_t kWalkDistance = 2;
constexpr int16_t kRunDistance = 5;
constexpr int16_t kCreepDistance = 1;   // also up and down walls and ladders
// Pulling oneself onto an edge lifts the feet from 60 below the grip to the top and 15 beyond the
// edge: 75 units, covered within the six frames of the row.
constexpr int16_t kOntoEdgeDistance = 13;
constexpr uint8_t kFirstStep = 2;   // the two frames of a stride on which a foot comes down
constexpr uint8_t kSecondStep = 6;

// Strikes, parries and the armed hurt run to the fighting's timing.
constexpr uint16_t kStrikeWait = 1;
// The action frames belong to the sample lists in SDPlanOf: frame 5 of the short strike and frame
// 7 of the long one are where sample 2 first shows. Change a list and its action frame must move
// with it.
constexpr uint16_t kShortStrikeAction = 5;
constexpr uint16_t kLongStrikeAction = 7;
constexpr uint16_t kParryAction = 1;
// Counted from 0, so it is the third of the four frames that the armed hurt gets.
constexpr uint16_t kRecoilAction = 2;

// The animations, by name.
enum Anim : uint16_t
{
    Walk = 6,
    WalkStairs = 7,
    Run = 10,
    Creep = 16,
    WallUp = 20,
    WallDown = 21,
    ClimbOntoEdge = 27,
    LadderUp = 35,
    LadderDown = 38,
    StrikeA = 59,
    StrikeB = 60,
    StrikeD = 63,
    StrikeE = 64,
    StartParry = 65,
    StrikeF = 71,
    StrikeG = 72,
    StrikeH = 73,
    StrikeI = 74,
    StrikeC = 75,
    HurtArmed = 104,
    RecoverArmed = 110,
    StanceWalk = 143,
    StanceWalkStairs = 151,
    Charge = 156,
    ShieldWalkForward = 174,
    ShieldWalkSideB = 177,
    WalkWithBody = 187,
    WalkWithClimber = 201,
    StanceLadderUp = 228,
    StanceLadderDown = 231,
};

// The pose of each animation; what is not named stands.
struct Range
{
    // Both ends belong to the range; a single animation has the same number twice.
    uint16_t muwFirst;
    uint16_t muwLast;
    SDPoseKind mKind;
};

// The ranges ascend and do not overlap, so their order does not affect the result. Numbers in the
// gaps, such as 19 or 34, fall through to Stand.
constexpr Range kPoses[] = {
    {5, 8, SDPoseKind::Walk},
    {9, 12, SDPoseKind::Run},
    {13, 13, SDPoseKind::CrouchDown},
    {14, 14, SDPoseKind::Crouch},
    {15, 17, SDPoseKind::Creep},
    {18, 18, SDPoseKind::CrouchDown},
    {20, 21, SDPoseKind::Climb},
    {25, 30, SDPoseKind::ClimbEdge},
    {31, 33, SDPoseKind::Jump},
    {35, 35, SDPoseKind::Climb},
    {36, 37, SDPoseKind::ClimbEdge},
    {38, 38, SDPoseKind::Climb},
    {40, 40, SDPoseKind::Hurt},
    {44, 44, SDPoseKind::Fall},
    {45, 48, SDPoseKind::Lie},
    {49, 49, SDPoseKind::Fall},
    {51, 51, SDPoseKind::Run},
    {52, 54, SDPoseKind::Guard},
    {59, 60, SDPoseKind::StrikeThrust},
    {63, 63, SDPoseKind::StrikeLeft},
    {64, 64, SDPoseKind::StrikeRight},
    {65, 67, SDPoseKind::Parry},
    {71, 71, SDPoseKind::StrikeLeft},
    {72, 72, SDPoseKind::StrikeRight},
    {73, 73, SDPoseKind::StrikeLeft},
    {74, 74, SDPoseKind::StrikeRight},
    {75, 75, SDPoseKind::StrikeOverhead},
    {81, 84, SDPoseKind::Creep},
    {85, 86, SDPoseKind::AimBow},
    {89, 92, SDPoseKind::AimBow},
    {93, 94, SDPoseKind::ShootBow},
    {96, 96, SDPoseKind::Wave},
    {97, 99, SDPoseKind::Jump},
    {101, 101, SDPoseKind::Weak},
    {103, 103, SDPoseKind::Weak},
    {104, 104, SDPoseKind::Hurt},
    {110, 110, SDPoseKind::Guard},
    {111, 111, SDPoseKind::Hurt},
    {115, 115, SDPoseKind::StrikeOverhead},
    {116, 116, SDPoseKind::ReachLow},
    {118, 121, SDPoseKind::BodyHeld},
    {122, 122, SDPoseKind::Reach},
    {123, 123, SDPoseKind::Punch},
    {124, 124, SDPoseKind::Throw},
    {125, 126, SDPoseKind::Reach},
    {128, 130, SDPoseKind::OnShoulders},
    {131, 131, SDPoseKind::ClimbEdge},
    {132, 132, SDPoseKind::Jump},
    {133, 133, SDPoseKind::Wave},
    {136, 137, SDPoseKind::Crouch},
    {138, 138, SDPoseKind::Lever},
    {139, 139, SDPoseKind::StrikeOverhead},
    {140, 142, SDPoseKind::Guard},
    {143, 149, SDPoseKind::GuardWalk},
    {150, 150, SDPoseKind::Guard},
    {151, 151, SDPoseKind::GuardWalk},
    {152, 154, SDPoseKind::Guard},
    {156, 156, SDPoseKind::Run},
    {158, 158, SDPoseKind::SitDown},
    {159, 159, SDPoseKind::Sit},
    {160, 160, SDPoseKind::SitDown},
    {162, 162, SDPoseKind::Sleep},
    {163, 163, SDPoseKind::Sit},
    {164, 164, SDPoseKind::Strangled},
    {165, 165, SDPoseKind::Drink},
    {166, 166, SDPoseKind::Hurt},
    {168, 168, SDPoseKind::Throw},
    {169, 169, SDPoseKind::Reach},
    {170, 173, SDPoseKind::ShieldHold},
    {174, 177, SDPoseKind::ShieldWalk},
    {178, 179, SDPoseKind::BodyHeld},
    {180, 182, SDPoseKind::OfferShoulders},
    {183, 183, SDPoseKind::Carry},
    {184, 184, SDPoseKind::Lever},
    {185, 186, SDPoseKind::Carry},
    {187, 187, SDPoseKind::CarryWalk},
    {188, 188, SDPoseKind::ReachLow},
    {199, 200, SDPoseKind::Carry},
    {201, 201, SDPoseKind::CarryWalk},
    {204, 205, SDPoseKind::Guard},
    {206, 206, SDPoseKind::Wave},
    {207, 209, SDPoseKind::Lean},
    {216, 216, SDPoseKind::Wave},
    {217, 217, SDPoseKind::ReachLow},
    {218, 220, SDPoseKind::Throw},
    {228, 231, SDPoseKind::Climb},
    {234, 237, SDPoseKind::AimBow},
    {238, 238, SDPoseKind::Drink},
    {239, 241, SDPoseKind::ReachLow},
    {242, 247, SDPoseKind::Beg},
    {248, 249, SDPoseKind::ReachLow},
    {250, 282, SDPoseKind::Stand},
};

// Exceptions inside the ranges above, kept apart so that the ranges stay simple.
struct Single
{
    uint16_t muwAnimation;
    SDPoseKind mKind;
};
// These are looked up before the ranges: 219 lies within 218 to 220, which is Throw, yet comes out
// as Tied. An entry here therefore wins over whatever range surrounds it.
constexpr Single kSingles[] = {
    {219, SDPoseKind::Tied},   {237, SDPoseKind::ShootBow}, {240, SDPoseKind::ReachLow},
    {243, SDPoseKind::Throw},  {244, SDPoseKind::Strangle}, {249, SDPoseKind::OfferShoulders},
    {250, SDPoseKind::Weep},   {251, SDPoseKind::Listen},   {252, SDPoseKind::Listen},
    {253, SDPoseKind::Listen}, {254, SDPoseKind::Whistle},  {264, SDPoseKind::Wave},
    {265, SDPoseKind::Wave},   {268, SDPoseKind::Wave},     {270, SDPoseKind::Wave},
};

// Animations that hold one drawing of their pose, as a steady state between the changes around it.
struct Held
{
    uint16_t muwAnimation;
    // Must be below the pose's sample count: the sample is later used as an offset into a list of
    // all poses' drawings, where a larger one would reach into the next pose.
    uint8_t mubSample;
};
constexpr Held kHeld[] = {
    {31, 0},                                           // ready to jump
    {32, 1},                                           // in the air
    {33, 2},                                           // landed
    {89, 1},                                           // aiming, the string drawn
    {92, 1},  {97, 0},  {98, 2},  {99, 1}, {130, 2},   // standing on another's shoulders
    {236, 1}, {276, 1}, {279, 1},
};

// The order of the two searches matters, since many of the singles also lie inside a range. Stand
// is the answer for a number found in neither, so there is no failure to handle.
SDPoseKind KindOf(uint16_t animation)
{
    for (const Single& single : kSingles)
        if (single.muwAnimation == animation)
            return single.mKind;
    for (const Range& range : kPoses)
        if (animation >= range.muwFirst && animation <= range.muwLast)
            return range.mKind;
    return SDPoseKind::Stand;
}

bool IsOneOf(uint16_t animation, std::initializer_list<uint16_t> list)
{
    return std::find(list.begin(), list.end(), animation) != list.end();
}

// Frames of a transition or a held pose: the samples spread evenly from the first to the last.
std::vector<uint8_t> Spread(SDPoseKind kind, int frames, bool backward)
{
    // Cycles and transitions divide differently. A cycle starts again after its last frame, so it
    // stops short of the end: four samples over eight frames give 0,0,1,1,2,2,3,3. A transition
    // must show both its first and its last sample, so it divides by frames - 1 and rounds to the
    // nearest: three samples over six frames give 0,0,1,1,2,2. A single frame would divide by zero
    // there and takes sample 0 instead.
    const int samples = SDSamplesOf(kind);
    std::vector<uint8_t> shown;
    for (int j = 0; j < frames; ++j) {
        int sample = SDIsCycle(kind)
                         ? j * samples / frames
                         : (frames > 1 ? (j * (samples - 1) * 2 + frames - 1) / (2 * (frames - 1)) : 0);
        // Mirrors the sample, not the frame: 0,0,1,1,2,2 becomes 2,2,1,1,0,0.
        if (backward)
            sample = samples - 1 - sample;
        shown.push_back(static_cast<uint8_t>(sample));
    }
    return shown;
}

}   // namespace

// Sets the defaults first and lets the groups below overwrite them, so a group states only what
// differs. The strikes, for example, keep the default distance.
SDRowPlan SDPlanOf(uint16_t animation)
{
    SDRowPlan plan;
    plan.mKind = KindOf(animation);
    plan.muwWait = kDefaultWait;
    plan.muwActionFrame = kDefaultAction;
    // Over the six default frames 13 makes 78, just enough for the 75 units of the climb.
    plan.mswDistance = animation == ClimbOntoEdge ? kOntoEdgeDistance : kDefaultDistance;
    // Getting up and standing up play their way down backward.
    const bool backward = IsOneOf(animation, {18, 49, 160, 129, 173, 142, 233});
    int frames = kDefaultFrames;

    // The groups go by animation number and not by pose: 144 to 149 share the pose of StanceWalk,
    // but are not listed and keep the six default frames.
    const bool walking =
        IsOneOf(animation, {Walk, WalkStairs, StanceWalk, StanceWalkStairs, ShieldWalkForward, 175, 176,
                            ShieldWalkSideB, WalkWithBody, WalkWithClimber});
    const bool running = IsOneOf(animation, {Run, Charge});
    const bool creeping = animation == Creep;
    const bool climbing =
        IsOneOf(animation, {WallUp, WallDown, LadderUp, LadderDown, StanceLadderUp, StanceLadderDown});
    // No number is in two of the groups, so the order of the choice of distance below has no
    // effect.
    if (walking || running || creeping || climbing) {
        frames = kCycleFrames;
        plan.muwWait = kCycleWait;
        plan.muwActionFrame = kCycleAction;
        plan.mswDistance = running ? kRunDistance : walking ? kWalkDistance : kCreepDistance;
        // Creeping and climbing get no step frames and thus stay silent.
        if (walking || running)
            plan.maStepFrames = {kFirstStep, kSecondStep};
    }
    // The wind-up, sample 1, is held for three frames, then sample 2 falls on action frame 5, and
    // the last frame is back at sample 0. The poses of these strikes need at least four samples,
    // as the list names 0 to 3.
    if (IsOneOf(animation, {StrikeA, StrikeB, StrikeD, StrikeE})) {
        plan.maSamples = {0, 0, 1, 1, 1, 2, 3, 0};
        plan.muwWait = kStrikeWait;
        plan.muwActionFrame = kShortStrikeAction;
        return plan;
    }
    // The longer form has twelve frames: the wind-up lasts five of them, which moves sample 2 to
    // frame 7, and the follow-through and the return take two each.
    if (IsOneOf(animation, {StrikeC, StrikeF, StrikeG, StrikeH, StrikeI})) {
        plan.maSamples = {0, 0, 1, 1, 1, 1, 1, 2, 3, 3, 0, 0};
        plan.muwWait = kStrikeWait;
        plan.muwActionFrame = kLongStrikeAction;
        return plan;
    }
    // Three ticks on the first drawing of the parry, with the action on the middle one.
    if (animation == StartParry) {
        plan.maSamples = {0, 0, 0};
        plan.muwWait = 0;
        plan.muwActionFrame = kParryAction;
        return plan;
    }
    // Four frames in place of six; the action frame has to be set as well, because the default of
    // 3 would put it on the last of them.
    if (animation == HurtArmed || animation == RecoverArmed) {
        plan.maSamples = Spread(plan.mKind, 4, false);
        plan.muwActionFrame = kRecoilAction;
        return plan;
    }
    // Runs for held animations too, because it fixes how many frames there are. The loop below
    // changes only what they show: animation 32 keeps its six frames, and all become sample 1.
    plan.maSamples = Spread(plan.mKind, frames, backward);
    for (const Held& held : kHeld)
        if (held.muwAnimation == animation)
            plan.maSamples.assign(plan.maSamples.size(), held.mubSample);
    return plan;
}
