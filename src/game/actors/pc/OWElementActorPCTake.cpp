// How a player character takes a sequence element: what it does at once, whether the element is valid
// now, its priority, the transitions that must come first, and the clean-up when it ends.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/campaign/OWCampaign.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementProjectile.h"
#include "game/elements/OWElementPurse.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <cmath>
#include <memory>

using namespace OWPCOrders;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

namespace {

// Reaches, as squared distances and box distances on the map.
constexpr float kSearchReach2 = 3600.0f;
// Squared, so 1600 is 40 units. The heal test is a strict "less than": a target exactly 40 units
// away is refused here but accepted by the tests that use kNearReach2.
constexpr float kHealReach2 = 1600.0f;
constexpr float kNearReach2 = 1600.0f;
// 45 units, squared.
constexpr float kGiveMoneyReach2 = 2025.0f;
// Not squared, unlike the reaches above: it is compared with BoxDistance.
constexpr float kShoulderReach = 40.0f;
// The highest ransom that is still too little: throwing a purse or giving money needs at least 50.
constexpr int32_t kPurseRansomLimit = 49;
constexpr int16_t kFullLife = 100;

// The trial throw of a purse.
constexpr float kPurseTrialSpeed = 15.0f;
constexpr float kPurseTrialFactor = 0.2f;

float Distance2(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The larger of the two axis offsets, so the reach is a square and not a circle. An offset of (30,
// 35) gives 35 and is within kShoulderReach, though the straight distance is about 46.
float BoxDistance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
}

// The kind is tested before the cast; an element of another kind gives null, which callers must
// expect.
const OWSequenceElementGeneric* Generic(const OWSequenceElement* element)
{
    return element->mubKind == OWsequenceElementKind::Generic
               ? static_cast<const OWSequenceElementGeneric*>(element)
               : nullptr;
}

const OWSequenceElementMovement* Movement(const OWSequenceElement* element)
{
    return element->mubKind == OWsequenceElementKind::Movement
               ? static_cast<const OWSequenceElementMovement*>(element)
               : nullptr;
}

// Without a campaign the ransom is 0, so purses and gifts of money are refused.
int32_t Ransom()
{
    return OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom) : 0;
}

// Being unconscious or dead is not enough: the posture must be a lying one as well, so a body that
// has not yet come to rest on the ground does not count.
bool IsActiveLyingBody(const OWElement* target)
{
    if (!IsHumanElement(target))
        return false;
    const auto* human = static_cast<const OWElementActorHuman*>(target);
    return human->IsActive() && (human->mbUnconscious || human->IsDead()) && IsLying(human->mSprite.mPosture);
}

bool IsActiveHotspot(const OWElement* target)
{
    return IsTargetElement(target) && target->IsActive();
}

}   // namespace

// The test shared by most commands. With allowedInBuilding false it also refuses a PC inside a
// building; several callers pass !checkDistance, so the building matters to them only when
// distances are checked too. The second parameter is ignored.
bool OWElementActorPC::CanExecuteCommands(bool allowedInBuilding, bool) const
{
    if (IsDead() || mbUnconscious || muwNetCount > 0 || mSprite.mPosture == P::Tied)
        return false;
    return allowedInBuilding || !IsInsideBuilding();
}

bool OWElementActorPC::Instruct(OWSequenceElement* element)
{
    // Done before the command is looked at, so even a refused element lifts the freeze.
    mbExecutionFrozen = false;
    const C command = element->mCommand;
    if (command == C::Move && mSprite.mPosture == P::OnShoulders && mpCarrier != nullptr &&
        element->mubKind == OWsequenceElementKind::Movement) {
        auto* move = static_cast<OWSequenceElementMovement*>(element);
        // A PC on another's shoulders cannot walk up to the jump, so the carrier becomes the owner
        // and does the walking. The flags are cleared first so that the carrier takes a plain
        // move. True is returned whatever the carrier answers.
        if (move->mulFlags.Has(OWmovementFlag::BeforeJump)) {
            move->mulFlags.Clear(OWmovementFlag::BeforeJump);
            move->mulFlags.Clear(OWmovementFlag::Seek);
            move->mpOwner = mpCarrier;
            mpCarrier->Instruct(move);
            return true;
        }
    }
    if (command == C::Crouch || command == C::StandUp) {
        // With opponents around, the stature stays as it is. The message that the change has ended
        // is sent all the same, so that a receiver waiting for it is not left hanging.
        if (mlistOpponents.Size() > 0) {
            SendSimple(OWsubTypeSimpleMessage::MSG_STATURE_CHANGE_ENDED);
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            return false;
        }
        // A movement goes on while the stature changes; other work is stopped first, with the same
        // priority that DeterminePriority gives to Crouch and StandUp.
        if (mpCurrentElement != nullptr && !mpCurrentElement->IsPartOfMovement())
            Stop(OWpriority::Preferred);
    } else if (command == C::SayArrived || command == C::SayCannotAttackVip) {
        // The element is done at once and never reaches the base class. It counts as done even if
        // HeroSpeaking stays silent, which can happen because the flags are 0 and the shared pause
        // is respected.
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        HeroSpeaking(command == C::SayArrived ? OWheroSpeech::Arrived : OWheroSpeech::CannotAttackVip, 0,
                     255);
        return true;
    }
    return OWElementActorHuman::Instruct(element);
}

// Answers for the present moment and changes nothing. With checkDistance false, the near tests are
// skipped, which suits an element whose owner has yet to walk to its target; the range tests of
// the throws still apply.
bool OWElementActorPC::CheckSequenceElementValidity(const OWSequenceElement* element,
                                                    bool checkDistance) const
{
    const OWElement* target = TargetOf(element);
    const OWSequenceElementGeneric* generic = Generic(element);
    const auto ammo = [&](OWaction action) { return GetAmmoAmount(action) != 0; };
    // A negative index means that the PC has no slot for the action. It must be tested first,
    // because the slot then indexes both arrays.
    const auto slotUsable = [&](OWaction action) {
        const int16_t slot = GetActionIndex(action);
        return slot >= 0 && !mbActionDisabled[slot] && !mbActionTempDisabled[slot];
    };
    // The limit itself is still near. A null target passes as well, so only the other tests of a
    // case can refuse one.
    const auto near2 = [&](float reach) {
        return !checkDistance || target == nullptr ||
               Distance2(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition) <= reach;
    };
    // False without a generic element, which lets a case that has passed this test use `generic`
    // without a null test of its own.
    const auto inRange = [&](OWobjectType type, OWfield key) {
        if (generic == nullptr)
            return false;
        ZEGeoPoint3D point(generic->GetPropertyAs3DPoint(key));
        return IsInRangeForProjectile(type, point, nullptr);
    };

    switch (element->mCommand) {
    // These are accepted even from a PC that is dead, unconscious or tied, since
    // CanExecuteCommands is not asked.
    case C::AssertPosition:
    case C::PassDoor:
    case C::Turn:
    case C::TurnToElement:
    case C::TurnFast:
    case C::SayArrived:
    case C::SayCannotAttackVip:
    case C::StopHelpingToClimb:
    case C::StopBegging:
    case C::TimedWait:
    case C::Wait:
    case C::WaitForLift: return true;

    case C::UnlockDoor: {
        const OWDoor* door = generic != nullptr ? generic->GetPropertyAsDoor(OWfield::Door) : nullptr;
        return CanExecuteCommands(true) && door != nullptr && door->mAccess.mbUnlockable;
    }
    case C::Move:
    case C::MoveAlongPath:
    case C::WaitForPath:
    case C::Crouch:
    case C::StandUp: return CanExecuteCommands(true);
    case C::Seek: {
        const OWSequenceElementMovement* seek = Movement(element);
        const OWElement* goal = seek != nullptr ? seek->mpTargetElement : nullptr;
        // A seek without a target element is allowed; one whose target has become inactive is not.
        return CanExecuteCommands(true) && (goal == nullptr || goal->IsActive());
    }
    case C::Jump: {
        // The jump line is not looked at for a PC on shoulders.
        if (mSprite.mPosture == P::OnShoulders)
            return true;
        const auto* line = generic != nullptr
                               ? static_cast<OWLineJump*>(generic->GetPropertyAsLine(OWfield::JumpLineEntry))
                               : nullptr;
        if (line == nullptr || line->mpJumpZone == nullptr)
            return true;
        // Refused only when the jump has a height above 0 and the line is steep; either alone is
        // allowed. A missing line or jump zone was already accepted above.
        return !(line->mpJumpZone->GetJumpHeight(const_cast<OWLineJump*>(line)) > 0.0f && line->mbSteep);
    }
    // A scripted hotspot neither lies down nor has a halted flag: searching it or pulling its lever asks
    // only that it is there and near enough, or the hotspot's search and lever events could never happen.
    case C::Search:
        return CanExecuteCommands(true) && (IsActiveHotspot(target) || IsActiveLyingBody(target)) &&
               near2(kSearchReach2);
    case C::Heal: {
        if (!CanExecuteCommands(true) || !ammo(OWaction::Heal))
            return false;
        // A target that is no human is accepted without a test of life or distance. For a human,
        // life must be from 1 to 99, so neither the dead nor the unhurt can be healed.
        if (!IsHumanElement(target))
            return true;
        const int16_t life = static_cast<const OWElementActorHuman*>(target)->GetLifePoints();
        if (life < 1 || life >= kFullLife)
            return false;
        return !checkDistance ||
               Distance2(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition) < kHealReach2;
    }
    case C::ThrowApple:
    case C::ThrowStone: {
        const bool stone = element->mCommand == C::ThrowStone;
        if (!CanExecuteCommands(false) || !ammo(stone ? OWaction::Stone : OWaction::Apple))
            return false;
        // A human target must be a visible soldier of a camp other than 0 who is still in order. A
        // VIP may be hit by an apple but not by a stone. Other targets need only be in range.
        if (IsHumanElement(target)) {
            const auto* human = static_cast<const OWElementActorHuman*>(target);
            if (human->mbBlip || !IsSoldierElement(human) || human->GetCamp() == 0 || human->IsOutOfOrder())
                return false;
            if (stone && human->IsVIP())
                return false;
        }
        ZEGeoPoint3D point;
        return target != nullptr &&
               IsInRangeForProjectile(stone ? OWobjectType::Stone : OWobjectType::Apple, point, target);
    }
    case C::ThrowPurse: {
        // The order matters: inRange is false without a generic element, so `generic` can be used
        // for the trial throw below. That trial computes a whole flight and is left to the end.
        if (!CanExecuteCommands(false) || !ammo(OWaction::Purse) || Ransom() <= kPurseRansomLimit ||
            !inRange(OWobjectType::Purse, OWfield::PurseTarget))
            return false;
        return TryPurseThrow(generic->GetPropertyAs3DPoint(OWfield::PurseTarget));
    }
    case C::ThrowWaspNest:
        return CanExecuteCommands(false) && ammo(OWaction::Wasp) &&
               inRange(OWobjectType::WaspNest, OWfield::WaspNestTarget);
    case C::ThrowNet:
        return CanExecuteCommands(false) && ammo(OWaction::Net) &&
               inRange(OWobjectType::Net, OWfield::NetTarget);
    case C::HelpToClimb: return CanExecuteCommands(false) && slotUsable(OWaction::HelpToClimb);
    case C::ClimbOntoShoulders: {
        if (!CanExecuteCommands(false) || !IsPCElement(target))
            return false;
        // The supporter must both stand in the offering posture and still have HelpToClimb as its
        // action. Within a box of 40 units, an offset of 39 passes and 40 does not.
        const auto* supporter = static_cast<const OWElementActorPC*>(target);
        if (supporter->mSprite.mPosture != P::OfferingShoulders ||
            supporter->mulCurrentAction != OWaction::HelpToClimb)
            return false;
        if (checkDistance &&
            BoxDistance(mSprite.mpointMapPosition, supporter->mSprite.mpointMapPosition) >= kShoulderReach)
            return false;
        return supporter->CanCarryOnShoulders();
    }
    case C::GetOffShoulders: return mpCarrier != nullptr && mSprite.mPosture == P::OnShoulders;
    case C::Beg: return CanExecuteCommands(false) && slotUsable(OWaction::Beggar);
    case C::Listen:
    case C::Whistle: return CanExecuteCommands(true);
    case C::TakeBody: {
        if (IsOutOfOrder() || !IsActiveLyingBody(target))
            return false;
        const auto* body = static_cast<const OWElementActorHuman*>(target);
        // A body carried by someone else is refused, but one already carried by this PC passes, so
        // the element stays valid if it is checked again after the pick-up.
        if (body->mpCarrier != nullptr && body->mpCarrier != this)
            return false;
        return !checkDistance ||
               BoxDistance(mSprite.mpointMapPosition, body->mSprite.mpointMapPosition) < kShoulderReach;
    }
    case C::PutBodyDown: return mpCarriedHuman != nullptr;
    case C::DropAmmo: return CanExecuteCommands(false);
    // With the distance check, ale cannot be put down inside a building; without it, it can.
    case C::PutAleDown: return CanExecuteCommands(!checkDistance) && ammo(OWaction::Ale);
    case C::Eat: return CanExecuteCommands(true) && ammo(OWaction::Eat) && GetLifePoints() <= kFullLife - 1;
    case C::StayBehindShield: {
        if (!CanExecuteCommands(false) || !IsPCElement(target))
            return false;
        const auto* bearer = static_cast<const OWElementActorPC*>(target);
        // A bearer takes one partner. This PC itself is accepted as that partner, so the repeated
        // command that follows a creep behind the bearer is still valid.
        return IsOneOf(bearer->mActionState, {S::ShieldHeld, S::ShieldBlocking, S::ShieldWalking}) &&
               (bearer->mpShieldProtector == nullptr || bearer->mpShieldProtector == this);
    }
    case C::PullLever: {
        if (!CanExecuteCommands(!checkDistance))
            return false;
        // A hotspot needs only to be active and near, while a cart must have halted as well.
        if (IsActiveHotspot(target))
            return near2(kNearReach2);
        return IsCartElement(target) && static_cast<const OWElementMobile*>(target)->mbHalted &&
               near2(kNearReach2);
    }
    case C::HandleTarget:
    case C::StrikeTarget:
        return CanExecuteCommands(!checkDistance) && target != nullptr && target->IsActive() &&
               near2(kNearReach2);
    case C::GiveMoney: return Ransom() > kPurseRansomLimit && near2(kGiveMoneyReach2);
    case C::TieUp: {
        if (!CanExecuteCommands(true) || !IsHumanElement(target))
            return false;
        const auto* victim = static_cast<const OWElementActorHuman*>(target);
        // Lying is asked for exactly here, where searching and lifting accept whatever posture
        // IsLying accepts.
        return victim->mbUnconscious && victim->mSprite.mPosture == P::Lying && near2(kNearReach2);
    }
    default: return OWElementActorHuman::CheckSequenceElementValidity(element, checkDistance);
    }
}

// Each element is judged by its own human owner, not by this PC, and the first refusal refuses the
// whole sequence. Elements are tested against the world as it is now, not as earlier ones will
// leave it: a walk followed by a search fails with checkDistance if the body is still more than 60
// units away. A null sequence is valid.
bool OWElementActorPC::CheckSequenceValidity(const OWSequence* sequence, bool checkDistance)
{
    if (sequence == nullptr)
        return true;
    for (const OWSequenceElement* element : sequence->mlistElements) {
        if (!IsHumanElement(element->mpOwner))
            continue;
        if (!static_cast<const OWElementActorHuman*>(element->mpOwner)
                 ->CheckSequenceElementValidity(element, checkDistance))
            return false;
    }
    return true;
}

OWpriority OWElementActorPC::DeterminePriority(const OWSequenceElement* element) const
{
    // A priority already set on the element wins over the table below.
    if (element->mPriority != OWpriority::Unset)
        return element->mPriority;
    const C c = element->mCommand;
    // Compares the numeric values of two commands, ends included. Moving or inserting a command in
    // OWcommand can therefore change priorities here without a change to this code.
    const auto in = [c](C first, C last) {
        return static_cast<uint32_t>(c) >= static_cast<uint32_t>(first) &&
               static_cast<uint32_t>(c) <= static_cast<uint32_t>(last);
    };
    if (IsOneOf(c, {C::Teleport, C::SayArrived, C::SayCannotAttackVip}))
        return OWpriority::Lowest;
    if (IsOneOf(c, {C::Crouch, C::StandUp}))
        return OWpriority::Preferred;
    // The tests run from top to bottom and the first match decides, so a command that falls in
    // more than one range takes the priority of the earlier one.
    if (IsOneOf(c, {C::Take, C::Heal}) || in(C::ThrowApple, C::ThrowNet) || in(C::TakeBody, C::Eat) ||
        in(C::StayBehindShield, C::Whistle))
        return OWpriority::Normal;
    if (IsOneOf(c, {C::FallOffShoulders, C::Jump}) || in(C::HelpToClimb, C::StopListening))
        return OWpriority::Uninterruptible;
    return OWElementActorHuman::DeterminePriority(element);
}

// A purse thrown from the hand must come down somewhere on the map.
bool OWElementActorPC::TryPurseThrow(const ZEGeoPoint3D& target) const
{
    // The direction of the throw picks one of 16 sectors, and the hand point depends on it. The
    // flight starts at the hand, so the velocity is worked out from there and not from the PC's
    // feet.
    const ZEGeoPoint2D ground = GetPositionGround();
    const ZEGeoVector2D toward(target.x - ground.x, target.y - ground.y);
    const uint16_t sector = toward.GetSector0to15(kGroundScale);
    const ZEGeoPoint3D hand = ComputeHandPoint(sector, OWanimation::ThrowPurse, P::Upright);
    // A local purse that exists only for the computation; it is gone on return, and no ammunition
    // or ransom is spent.
    OWElementPurse purse(nullptr);
    const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
        ZEGeoVector3D(target.x - hand.x, target.y - hand.y, target.z - hand.z), kPurseTrialSpeed,
        kPurseTrialFactor, 0, nullptr);
    purse.ComputeTrajectory(hand, velocity);
    // The trajectory leaves its landing place in mLanding; a landing without a layer means that
    // the purse would come down nowhere.
    return purse.mLanding.muwLayer != OWPositionInterface::kNoLayer;
}

// The words of the transitions: what must be put away (A) and what stature taken (P) first.
namespace {
constexpr uint32_t kIdle = 0x1;
constexpr uint32_t kThrownOffA = 0x103;
// Made of kOnShouldersP (0x10) and kKeepOnShoulders (0x200), without the kIdle bit: a fall demands
// that the PC is on shoulders and does not make it climb down first.
constexpr uint32_t kThrownOffP = 0x210;
constexpr uint32_t kSwordKept = 0x21;
// The bits are 0x200, 0x40 and 0x1. As 0x200 is kKeepOnShoulders, a PC can jump from its carrier's
// shoulders, while one who is begging still has to stop first.
constexpr uint32_t kJumpP = 0x241;
constexpr uint32_t kUprightKeptCrouch = 0x41;
// This word and those for getting off shoulders, begging and putting down a body leave out the
// kIdle bit. With it, MakePostureTransition would see a begging PC and put StopBegging in front of
// the StopBegging that it is preparing.
constexpr uint32_t kSupportingP = 0x8;
constexpr uint32_t kOnShouldersP = 0x10;
constexpr uint32_t kBeggingP = 0x8000;
// Same bit as kKeepSupporting, but this one belongs to the action word and that one to the posture
// word. The two words must not be mixed up.
constexpr uint32_t kListeningA = 0x2000;
constexpr uint32_t kCarryingP = 0x20;
constexpr uint32_t kWaitA = 0x8001;
constexpr uint32_t kWaitP = 0x2;

// Which states a posture keeps when the flags allow them.
constexpr uint32_t kKeepCarrying = 0x1000;
constexpr uint32_t kKeepOffering = 0x400;
constexpr uint32_t kKeepSupporting = 0x2000;
constexpr uint32_t kKeepOnShoulders = 0x200;
constexpr uint32_t kKeepBegging = 0x10000;
constexpr uint32_t kKeepHiddenArcher = 0x40000;
}   // namespace

// Gives the words that MakeActionTransition and MakePostureTransition later work from. The cases
// handled here leave `final` untouched; only the base class receives it, so the caller must have
// given it a value.
void OWElementActorPC::GetTransitionFlags(const OWSequenceElement* element, uint32_t& action,
                                          uint32_t& posture, uint32_t& final) const
{
    const C c = element->mCommand;
    const auto set = [&](uint32_t a, uint32_t p) {
        action = a;
        posture = p;
    };
    switch (c) {
    case C::UnlockDoor:
    case C::Heal:
    case C::ThrowApple:
    case C::ThrowStone:
    case C::ThrowPurse:
    case C::ThrowWaspNest:
    case C::ThrowNet:
    case C::HelpToClimb:
    case C::ClimbOntoShoulders:
    case C::Beg:
    case C::Listen:
    case C::TakeBody:
    case C::Eat:
    case C::PullLever:
    case C::HandleTarget:
    case C::StrikeTarget:
    case C::GiveMoney:
    case C::TieUp:
    case C::Strangle:
    case C::TakeFromTarget:
    case C::Whistle: return set(kIdle, kIdle);
    case C::FallOffShoulders: return set(kThrownOffA, kThrownOffP);
    case C::EnterSwordfight: return set(kSwordKept, kIdle);
    case C::Jump: return set(kSwordKept, kJumpP);
    case C::Take: {
        const OWElement* target = TargetOf(element);
        // The kind is tested before the cast to an object. A net is taken with the plain kIdle
        // word, other things with 0x41, which adds the 0x40 bit.
        const bool net = target != nullptr && IsObject(target->GetKind()) &&
                         static_cast<const OWElementObject*>(target)->GetObjectType() == OWobjectType::Net;
        return set(kIdle, net ? kIdle : kUprightKeptCrouch);
    }
    case C::StopHelpingToClimb: return set(kIdle, kSupportingP);
    case C::GetOffShoulders: return set(kIdle, kOnShouldersP);
    case C::StopBegging: return set(kIdle, kBeggingP);
    case C::StopListening: return set(kListeningA, kIdle);
    case C::PutBodyDown: return set(kIdle, kCarryingP);
    case C::DropAmmo:
    case C::PutAleDown:
    case C::StayBehindShield: return set(kIdle, kUprightKeptCrouch);
    case C::TimedWait:
    case C::Wait: {
        const auto* area = static_cast<const OWSectorMotionArea*>(mSprite.mpSector);
        // The pointer is cast before its kind is known, so IsMotionArea() has to come before
        // mbRestricted is read.
        if (area != nullptr && area->IsMotionArea() && area->mbRestricted)
            return set(kWaitA, kWaitP);
        return OWElementActorHuman::GetTransitionFlags(element, action, posture, final);
    }
    default: return OWElementActorHuman::GetTransitionFlags(element, action, posture, final);
    }
}

bool OWElementActorPC::MakeActionTransition(OWSequenceElement* element, uint32_t flags)
{
    // StopListening is refused unless the element records the listening state. Other words go
    // straight to the base class.
    if ((flags & kListeningA) != 0 && element->mActionState != S::Listening)
        return false;
    return OWElementActorHuman::MakeActionTransition(element, flags);
}

// Works on the posture recorded on the element, not on the sprite. Each way out appends its orders
// and then records Upright, so later steps of the plan see the stature that the PC will have, not
// the one it has now.
bool OWElementActorPC::MakePostureTransition(OWSequenceElement* element, uint32_t flags)
{
    // Putting a body down needs the carrying posture and no preparation, so the answer is final
    // and nothing is appended.
    if ((flags & kCarryingP) != 0)
        return element->mPosture == P::CarryingBody;
    const P recorded = element->mPosture;
    const bool tabled =
        IsOneOf(recorded, {P::CarryingBody, P::OfferingShoulders, P::CarryingClimber, P::OnShoulders,
                           P::Begging, P::HiddenUpright, P::HiddenLow, P::HiddenArcher});
    // The table below applies only when the word has the kIdle bit and the posture is listed. For
    // the rest the base class decides, after a word that demands shoulders has been refused to a
    // PC who is not on them.
    if ((flags & kIdle) == 0 || !tabled) {
        if ((flags & kOnShouldersP) != 0 && recorded != P::OnShoulders)
            return false;
        return OWElementActorHuman::MakePostureTransition(element, flags);
    }
    // Builds the orders of a whole command in front of the wanted one, where `leave` needs just
    // one animation.
    const auto translate = [&](C command) {
        Translate(element, command);
        element->mPosture = P::Upright;
        return true;
    };
    const auto leave = [&](OWanimation animation) {
        Append(element, animation);
        element->mPosture = P::Upright;
        return true;
    };
    switch (recorded) {
    // The keep flag is tested first and then nothing is appended. Example: Heal has the word 0x1,
    // so 0x1 & 0x1000 is 0 and a PC carrying a body gets PutBodyDown before the healing.
    case P::CarryingBody: return (flags & kKeepCarrying) != 0 || translate(C::PutBodyDown);
    case P::OfferingShoulders: return (flags & kKeepOffering) != 0 || translate(C::StopHelpingToClimb);
    case P::CarryingClimber: return (flags & kKeepSupporting) != 0 || translate(C::StopHelpingToClimb);
    case P::OnShoulders: return (flags & kKeepOnShoulders) != 0 || translate(C::GetOffShoulders);
    case P::Begging: return (flags & kKeepBegging) != 0 || translate(C::StopBegging);
    // No flag keeps the two hidden postures here, so the PC leaves them for each word with the
    // kIdle bit. HiddenArcher below can be kept, and shares the animation of HiddenUpright.
    case P::HiddenUpright: return leave(OWanimation::LeaveHiddenUpright);
    case P::HiddenLow: return leave(OWanimation::LeaveHiddenLow);
    case P::HiddenArcher: return (flags & kKeepHiddenArcher) != 0 || leave(OWanimation::LeaveHiddenUpright);
    default: return OWElementActorHuman::MakePostureTransition(element, flags);
    }
}

OWanimation OWElementActorPC::DetermineMovementAnimation(const OWSequenceElement* element) const
{
    const OWSequenceElementMovement* move = Movement(element);
    if (move != nullptr && element->mPosture == P::Upright &&
        IsOneOf(element->mActionState, {S::ShieldHeld, S::ShieldBlocking, S::ShieldWalking})) {
        // Only a walk has a version with the shield up. Another movement, such as a run, keeps its
        // own animation even while the shield state is recorded.
        if (IsOneOf(move->mAnimation, {OWanimation::Walk, OWanimation::WalkWithBody}))
            return OWanimation::WalkWithShield;
        return move->mAnimation;
    }
    return OWElementActorHuman::DetermineMovementAnimation(element);
}

void OWElementActorPC::SendCondolationCard(OWSequenceElement* element)
{
    if (element->mCommand == C::TakeBody) {
        // mpCarriedHuman is already set but the body has not reached the Carried posture, so the
        // pick-up was broken off half way. The body is dropped, or the PC would stay tied to one
        // that it does not carry.
        if (mpCarriedHuman != nullptr && mpCarriedHuman->mSprite.mPosture != P::Carried)
            DropCorpse(12, true);
    } else if (element->mCommand == C::Strangle && IsNPCElement(TargetOf(element))) {
        auto* victim = static_cast<OWElementActorNPC*>(TargetOf(element));
        victim->Wait(OWpriority::Wait);
        // Clears only the Held bit and leaves the victim's other locks as they are. This happens
        // before Think is given the hit, so the brain is no longer held when it learns who
        // attacked it.
        victim->GetBrain().mubNonScriptLocks &= static_cast<uint8_t>(~static_cast<uint8_t>(OWaiLock::Held));
        OWStimulus hit;
        hit.mInfoKind = OWStimulus::InfoKind::Element;
        hit.mType = OWstimulusType::EventGothit;
        hit.minfo.mpElement = this;
        victim->GetBrain().Think(hit);
        victim->SetViewStatus(OWviewStatus::Normal);
    }
    // Runs after the special cases for whatever command has ended, so the base class clean-up is
    // never skipped.
    OWElementActorHuman::SendCondolationCard(element);
}

// Speaking takes no time in the sequence: no order is made and the element is done at once, even
// if HeroSpeaking decides to say nothing. A Speak element that is not generic has no properties to
// read and goes to the base class.
bool OWElementActorPC::ExecuteImmediately(OWSequenceElement* element)
{
    if (element->mCommand == C::Speak && element->mubKind == OWsequenceElementKind::Generic) {
        const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
        HeroSpeaking(
            static_cast<OWheroSpeech>(static_cast<uint16_t>(generic->GetPropertyAsInteger(OWfield::Speech))),
            4, static_cast<uint16_t>(generic->GetPropertyAsInteger(OWfield::SpeechVariant)));
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        return true;
    }
    return OWElementActorHuman::ExecuteImmediately(element);
}

void OWElementActorPC::TransferPostSeekSequence(OWElementActor* actor)
{
    // The sequence is moved, so it has one owner at a time. With a null actor nobody takes it, and
    // the reset below destroys it; this PC ends up without a post-seek sequence either way.
    if (actor != nullptr)
        actor->SetPostSeekSequence(std::move(mpPostSeekSequence));
    mpPostSeekSequence.reset();
}
