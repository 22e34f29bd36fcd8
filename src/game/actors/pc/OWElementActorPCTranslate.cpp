// How a player character turns the elements it has taken into orders: its own commands, the jump over a
// jump line, and what a hit does to it while it carries a body or stands in a climbing pair.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"

#include <algorithm>
#include <cmath>

using namespace OWPCOrders;
using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;

namespace {

// Used for the first listening and again each time TranslateWait prolongs it.
constexpr uint32_t kListenTicks = 25;
constexpr uint32_t kWhistleTicks = 25;
// A jump starts this far off the line, on the PC's side; a climb ends this far beyond it.
constexpr float kJumpOffset = 15.0f;
// Above these heights a PC must climb instead of jumping; higher from a supporter's shoulders.
constexpr float kJumpHeightLimit = 60.0f;
constexpr float kJumpHeightLimitOnShoulders = 100.0f;
// How far below its top the climber's hands grip.
constexpr float kClimbGrip = 60.0f;
// How near the PC comes to its shield partner when no danger point is set.
constexpr float kShieldSeekDistance = 50.0f;

const OWSequenceElementGeneric* Generic(const OWSequenceElement* element)
{
    // Null for an element of another kind, which then has no properties to read; the callers fall
    // back to a default or give up.
    return element->mubKind == OWsequenceElementKind::Generic
               ? static_cast<const OWSequenceElementGeneric*>(element)
               : nullptr;
}

bool IsRestricted(const OWSectorMotionArea* area)
{
    // A line without a motion area counts as unrestricted, so the PC may stand after crossing it.
    return area != nullptr && area->mbRestricted;
}

OWOrder* AppendWith(OWSequenceElement* element, OWanimation animation, OWElement* target)
{
    // The target may be null; the order is appended all the same and simply carries no element.
    OWOrder* order = Append(element, animation);
    order->mpElement = target;
    return order;
}

}   // namespace

bool OWElementActorPC::Translate(OWSequenceElement* element, OWcommand command)
{
    // An explicit command overrides the one stored in the element. The untouched command is what
    // goes on to TranslateWait and the human's translation, so that they can still tell the two
    // cases apart.
    const bool explicitCommand = command != C::None;
    const C c = explicitCommand ? command : element->mCommand;
    OWElement* target = TargetOf(element);
    const OWSequenceElementGeneric* generic = Generic(element);
    // The posture noted in the element, which can differ from the sprite's present one. Cases that
    // choose between standing and crouching animations go by this one.
    const P recorded = element->mPosture;
    const bool low = recorded == P::Crouched;
    // The animations are appended in the order listed, which is the order they are played in.
    const auto play = [&](std::initializer_list<A> animations) {
        for (A animation : animations)
            Append(element, animation);
        return true;
    };
    const auto playAt = [&](A animation) {
        AppendWith(element, animation, target);
        return true;
    };
    // Ends the element without an order. The new state counts from the next step, not in the
    // middle of this translation.
    const auto done = [&](OWsequenceState state) {
        element->SetState(state, OWstateFlag::FromNextStep);
        return true;
    };

    switch (c) {
    case C::UnlockDoor: {
        // Only the stairs of a building have a trapdoor; without a door to look at, the ordinary
        // animation is used.
        const OWDoor* door = generic != nullptr ? generic->GetPropertyAsDoor(OWfield::Door) : nullptr;
        return play({door != nullptr && door->mDoorType == OWdoorType::BuildingStairs ? A::UnlockTrapdoor
                                                                                      : A::UnlockDoor});
    }
    // Serves both members of a climbing pair: the sprite's present posture tells whether this PC
    // is the one above, who falls from the shoulders, or the one below, who falls backward.
    case C::FallOffShoulders:
        if (mSprite.mPosture == P::OnShoulders) {
            OWOrder* fall = Append(element, A::FallOffShoulders);
            // The carrier's position has to be copied into the order before the link is cleared,
            // as the fall can no longer look it up afterwards.
            if (mpCarrier != nullptr)
                fall->mVector = ZEGeoVector3D(mpCarrier->mSprite.mpoint3DPosition);
            mpCarrier = nullptr;
        } else {
            Append(element, A::FallBackward);
            mpCarriedHuman = nullptr;
        }
        return true;
    case C::Crouch: return play({A::CrouchDown});
    case C::StandUp: return play({A::StandUp});
    case C::Jump: TranslateJump(element); return true;
    case C::Take: {
        const bool net = target != nullptr && IsObject(target->GetKind()) &&
                         static_cast<const OWElementObject*>(target)->GetObjectType() == OWobjectType::Net;
        // The net is tested first, so a crouching PC takes a net with the same animation as a
        // standing one.
        return playAt(net ? A::TakeNet : (low ? A::TakeCrouched : A::Take));
    }
    case C::Heal: return playAt(A::Heal);
    case C::ThrowApple: return playAt(A::ThrowApple);
    case C::ThrowStone: return playAt(A::ThrowStone);
    case C::ThrowPurse: return play({A::ThrowPurse});
    case C::ThrowWaspNest:
    case C::ThrowNet: {
        // Both throws carry their target point in the order, but each reads it from its own
        // property.
        const bool wasps = c == C::ThrowWaspNest;
        OWOrder* order = Append(element, wasps ? A::ThrowWaspNest : A::ThrowNet);
        if (generic != nullptr)
            order->mVector =
                generic->GetPropertyAs3DPoint(wasps ? OWfield::WaspNestTarget : OWfield::NetTarget);
        return true;
    }
    case C::HelpToClimb: return play({A::OfferShoulders});
    case C::StopHelpingToClimb: {
        // With an explicit command the posture noted in the element decides, otherwise the
        // sprite's present one.
        const P posture = explicitCommand ? recorded : mSprite.mPosture;
        if (posture != P::CarryingClimber)
            return play({A::StopOffering});
        // With a climber still up, the climber is set down before the shoulders are withdrawn. A
        // supporter whose climber is already gone just stops supporting.
        if (mpCarriedHuman != nullptr)
            return play({A::SetClimberDown, A::StopOffering});
        return play({A::StopSupporting});
    }
    case C::ClimbOntoShoulders:
        if (IsPCElement(target) && static_cast<OWElementActorPC*>(target)->CanCarryOnShoulders())
            return playAt(A::ClimbOntoShoulders);
        // The refused climb also tells the target to stop helping, or it would go on offering its
        // shoulders to nobody. This covers a PC without headroom as well as a target that is not a
        // PC.
        if (target != nullptr)
            Launch(new OWSequenceElement(1, C::StopHelpingToClimb, target));
        return done(OWsequenceState::Refused);
    case C::GetOffShoulders: return play({A::GetOffShoulders});
    case C::Beg:
        // Whatever of priority 8 or more still waits behind or beside the begging gives way.
        Stop(OWpriority::Normal);
        return play({A::StartBegging});
    case C::StopBegging: return play({A::StopBegging});
    case C::Listen:
        // Set along with the orders, because the listening in the middle is the part that lasts.
        mulWaitCounter = kListenTicks;
        return play({A::StartListening, A::Listen, A::StopListening});
    case C::StopListening: return play({A::StopListening});
    case C::TakeBody: return playAt(A::LiftBody);
    case C::PutBodyDown: return play({A::PutBodyDown});
    case C::DropAmmo: {
        const auto action =
            static_cast<OWaction>(generic != nullptr ? generic->GetPropertyAsInteger(OWfield::Action) : 0);
        ZEGeoPoint2D place;
        // Needs a counter for the action and a free place at the hand. Failing either, the element
        // is done with nothing played, so the sequence goes on.
        if (GetAmmoAmount(action) != kNoAmmoCounter && GetDropPosition(place)) {
            Append(element, low ? A::DropAmmoCrouched : A::DropAmmo, true);
            return true;
        }
        return done(OWsequenceState::Done);
    }
    case C::PutAleDown: Append(element, low ? A::PutAleDownCrouched : A::PutAleDown, true); return true;
    case C::Eat:
        // With nothing left to eat, the element counts as done rather than refused.
        if (GetAmmoAmount(OWaction::Eat) != 0)
            return play({A::Eat});
        return done(OWsequenceState::Done);
    case C::RaiseShield: return TranslateRaiseShield(element);
    case C::LowerShield: return play({A::LowerShield});
    case C::StayBehindShield: {
        const auto* bearer = IsPCElement(target) ? static_cast<const OWElementActorPC*>(target) : nullptr;
        // The bearer must have its shield up and have no shield partner yet, so that a second PC
        // cannot join an existing pair. Otherwise the element is stopped.
        if (bearer != nullptr &&
            IsOneOf(bearer->mActionState, {S::ShieldHeld, S::ShieldBlocking, S::ShieldWalking}) &&
            bearer->mpShieldProtector == nullptr) {
            // The place behind the shield is taken crouching; a PC already low skips the extra
            // animation.
            if (!low)
                Append(element, A::CrouchDown);
            return playAt(A::StayBehindShield);
        }
        return done(OWsequenceState::Stopped);
    }
    case C::PullLever: return play({A::PullLever});
    case C::HandleTarget: return playAt(A::HandleTarget);
    case C::StrikeTarget:
        // The sword is drawn and put away within the same element, so a strike leaves the PC
        // without a drawn sword.
        Append(element, A::DrawSword);
        AppendWith(element, A::StrikeTarget, target);
        return play({A::SheatheSword});
    case C::GiveMoney: return playAt(A::GiveMoney);
    case C::TieUp: return playAt(A::TieUp);
    case C::Strangle:
        AppendWith(element, A::Strangle, target);
        if (IsNPCElement(target)) {
            auto* victim = static_cast<OWElementActorNPC*>(target);
            // A victim on the move is told to stop at once, directly through its brain, or it
            // would walk out of the grip. One that stands still gets no such event.
            if (IsOneOf(victim->mActionState, {S::Walking, S::Running})) {
                OWStimulus stop;
                stop.mType = OWstimulusType::EventStop;
                victim->GetBrain().Think(stop);
            }
        }
        return true;
    case C::TakeFromTarget: return playAt(A::TakeFromTarget);
    case C::Whistle: mulWaitCounter = kWhistleTicks; return play({A::Whistle});
    case C::TimedWait:
        // The wait's length comes from the element, 0 ticks without generic properties. The orders
        // themselves are then chosen as for an ordinary wait.
        mulWaitCounter =
            static_cast<uint32_t>(generic != nullptr ? generic->GetPropertyAsInteger(OWfield::Ticks) : 0);
        [[fallthrough]];
    case C::Wait:
    case C::WaitForLift: return TranslateWait(element, command);
    default: return OWElementActorHuman::Translate(element, command);
    }
}

// The orders by which a PC waits in its special postures.
bool OWElementActorPC::TranslateWait(OWSequenceElement* element, OWcommand command)
{
    // A special posture needs its own idle animation, or the PC would drop out of it on the screen
    // while waiting. The posture and state noted in the element decide, and whatever is not listed
    // is left to the human's wait.
    switch (element->mPosture) {
    case P::Upright:
        if (element->mActionState == S::Listening) {
            // Renewed at each wait, so listening goes on in stretches of 25 ticks until another
            // command ends it.
            mulWaitCounter = kListenTicks;
            Append(element, A::Listen);
            return true;
        }
        break;
    case P::CarryingBody: Append(element, A::HoldBody); return true;
    case P::OfferingShoulders: Append(element, A::WaitForClimber); return true;
    case P::CarryingClimber: Append(element, A::HoldClimber); return true;
    case P::OnShoulders: Append(element, A::OnShoulders); return true;
    case P::Begging: Append(element, A::Beg); return true;
    case P::HiddenUpright: Append(element, A::HiddenUpright); return true;
    case P::HiddenLow: Append(element, A::HiddenLow); return true;
    case P::HiddenArcher: {
        const S state = element->mActionState;
        // An archer in hiding keeps its aim while it waits, level or upward; any other state shows
        // it idle.
        const A animation = state == S::BowAimed     ? A::HiddenAimBow
                            : state == S::BowAimedUp ? A::HiddenAimBowUp
                                                     : A::HiddenArcherIdle;
        Append(element, animation, animation == A::HiddenArcherIdle);
        return true;
    }
    default: break;
    }
    return OWElementActorHuman::Translate(element, command);
}

bool OWElementActorPC::TranslateRaiseShield(OWSequenceElement* element)
{
    const OWSequenceElementGeneric* generic = Generic(element);
    if (generic != nullptr) {
        const int layer = generic->GetPropertyAsInteger(OWfield::DangerLayer);
        const ZEGeoVector3D danger = generic->GetPropertyAs3DPoint(OWfield::DangerPoint);
        // A point of exactly (0, 0, 0) means that the element brings no danger, and an earlier
        // danger point then stays in force.
        if (danger.x != 0.0f || danger.y != 0.0f || danger.z != 0.0f) {
            mDangerPoint = danger;
            if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits) {
                OWTitbits& titbits = *OWEngine::mpEngine->mpTitbits;
                // The old marker goes before the new one is added, so this PC shows one danger
                // point at a time.
                titbits.RemoveTitbit(OWtitbitKind::DangerPoint, this);
                titbits.AddTitbit(ZEGeoPoint3D(mDangerPoint.x, mDangerPoint.y, mDangerPoint.z),
                                  static_cast<uint16_t>(layer), OWtitbitKind::DangerPoint, this, 0, this,
                                  false, OWTitbits::kNoID);
            }
        }
        // The partner is set before the shield's state is looked at, so a PC whose shield is
        // already up can still be given a new one.
        if (OWElement* protector = generic->GetPropertyAsPointerToElement(OWfield::ShieldPartner))
            SetShieldProtected(static_cast<OWElementActorPC*>(protector));
    }
    // A raised shield needs no animation. The element is done, and with a partner set the PC goes
    // to it by a movement launched separately.
    if (IsOneOf(mActionState, {S::ShieldHeld, S::ShieldWalking})) {
        element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
        if (mpShieldProtector != nullptr) {
            // Looks at the stored point, which may come from an earlier order. Without a danger
            // the PC walks to within 50 of its partner; with one it seeks with distance 0 and the
            // shield flag.
            const bool noDanger = mDangerPoint.x == 0.0f && mDangerPoint.y == 0.0f && mDangerPoint.z == 0.0f;
            Launch(new OWSequenceElementMovement(
                1, C::Seek, this, A::Walk, mpShieldProtector, noDanger ? kShieldSeekDistance : 0.0f,
                noDanger ? OWmovementFlags() : OWmovementFlags(OWmovementFlag::SeekShield)));
        }
        return true;
    }
    Append(element, A::RaiseShield);
    return true;
}

void OWElementActorPC::TranslateJump(OWSequenceElement* element)
{
    const OWSequenceElementGeneric* generic = Generic(element);
    auto* line = generic != nullptr
                     ? static_cast<OWLineJump*>(generic->GetPropertyAsLine(OWfield::JumpLineEntry))
                     : nullptr;
    auto* far = generic != nullptr
                    ? static_cast<OWLineJump*>(generic->GetPropertyAsLine(OWfield::JumpLineExit))
                    : nullptr;
    // A jump needs both its lines; without them no order is appended at all.
    if (line == nullptr || far == nullptr)
        return;
    const ZEGeoPoint2D p0 = line->p0;
    const ZEGeoPoint2D p1 = line->p1;
    const ZEGeoPoint2D x = mSprite.mpointMapPosition;
    const float length = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // A line of no length has no direction: the PC jumps straight from where it stands.
    ZEGeoVector2D d;
    float t = 0.0f;
    float r = 0.0f;
    if (length > 0.0f) {
        d = ZEGeoVector2D((p1.x - p0.x) / length, (p1.y - p0.y) / length);
        // Projects the PC onto the line and clamps to its ends. With a line from (0, 0) to (100,
        // 0) and the PC at (30, 20), t is 30 and r is 0.3. A PC standing past an end jumps from
        // that end's height.
        t = std::clamp(d.x * (x.x - p0.x) + d.y * (x.y - p0.y), 0.0f, length);
        r = t / length;
    }
    // The same distance t is laid off from the far line's p1, so the PC crosses straight over.
    // Continuing the example, a far p1 at (0, -60) gives the landing (30, -60).
    const ZEGeoPoint2D q(far->p1.x + t * d.x, far->p1.y + t * d.y);
    // The height at the take-off is interpolated between the line's ends: heights of 0 and 50 with
    // r at 0.3 give 15.
    const float hJ = line->mfHeightFirst + r * (line->mfHeightSecond - line->mfHeightFirst);
    const float hL = far->mfHeightSecond + r * (far->mfHeightSecond - far->mfHeightFirst);
    // Positive leads up and negative down. Without a jump zone it is 0, which always counts as a
    // jump.
    const float h = line->mpJumpZone != nullptr ? line->mpJumpZone->GetJumpHeight(line) : 0.0f;
    const bool onShoulders = mSprite.mPosture == P::OnShoulders;
    const float hMax = onShoulders ? kJumpHeightLimitOnShoulders : kJumpHeightLimit;
    const ZEGeoVector2D n = d.GetNormal(true, 1.0f);
    const bool crouched = mSprite.mPosture == P::Crouched;
    const bool restrictedLanding = IsRestricted(far->GetMotionArea());
    // A point in space carries its height twice, added to the map's y and again as z: map y 50 at
    // height 20 becomes y 70 and z 20.
    const ZEGeoPoint3D landing(q.x, q.y + hL, hL);

    // A line with a pair is jumped whatever the height. Otherwise the limit itself already means
    // climbing: a height of 80 is climbed from the ground but jumped from a supporter's shoulders.
    if (line->mubPair != 0 || std::fabs(h) < hMax) {
        const ZEGeoPoint2D s(x.x + kJumpOffset * n.x, x.y + kJumpOffset * n.y);
        // A local projectile that is never given to the engine. It only works out the curve, whose
        // points become the flight orders below.
        OWElementProjectile flight(OWobjectType::JumpPreview, OWaction::None, nullptr);
        flight.ComputeTrajectoryJump(ZEGeoPoint3D(s.x, s.y + hJ, hJ), landing);
        // In a sword fight the jump is three orders with the landing as a single target, and the
        // computed curve is not used. Crouching, before or after, plays no part here.
        if (mlistOpponents.Size() > 0) {
            Append(element, A::SwordJumpStart)->mPoint = s;
            Append(element, A::SwordJumpFlight)->mVector = ZEGeoVector3D(landing);
            Append(element, A::SwordJumpLanding);
            return;
        }
        if (crouched)
            Append(element, A::StandUp);
        Append(element, onShoulders ? A::JumpFromShoulders : A::JumpStart)->mPoint = s;
        // One order for each point of the curve, so the sprite follows the arc instead of a
        // straight line.
        for (const OWtrajectoryPoint& point : flight.GetTrajectory())
            Append(element, A::JumpFlight)->mVector = ZEGeoVector3D(point.mPoint);
        Append(element, A::JumpLanding);
        // A PC that came crouched goes back to crouching, and a restricted landing area forces it
        // on one that came standing.
        if (crouched || restrictedLanding)
            Append(element, A::CrouchDown);
        return;
    }

    // Climbing is not possible with opponents engaged, so the fight is left before the first
    // climbing order. The sword jump above keeps it going.
    if (mlistOpponents.Size() > 0)
        QuitSwordFight();
    // Both climbs end with the PC crouched, so standing up is an extra order. It is left out if
    // the PC began crouched or the landing area is restricted.
    const bool standUpAtEnd = !crouched && !restrictedLanding;
    if (h > 0.0f) {
        const ZEGeoPoint2D u(q.x - kJumpOffset * n.x, q.y - kJumpOffset * n.y);
        if (crouched)
            Append(element, A::StandUp);
        if (onShoulders) {
            if (std::fabs(h) >= hMax) {
                Append(element, A::ClimbFromShoulders);
            } else {
                Append(element, A::GetOffShoulders);
                Append(element, A::ClimbUpStart);
            }
        } else {
            Append(element, A::ClimbUpStart);
        }
        // The hands stay 60 below the top while climbing: a landing height of 120 gives a z of 60.
        // The order after it brings the PC onto the landing point itself.
        Append(element, A::ClimbUp)->mVector = ZEGeoVector3D(u.x, u.y + hL, hL - kClimbGrip);
        Append(element, A::ClimbUpEnd)->mPoint = q;
        if (standUpAtEnd)
            Append(element, A::StandUp);
        return;
    }
    // The way down starts beside the line on the PC's side and is begun crouched, so a standing PC
    // gets down first.
    const ZEGeoPoint2D v(x.x + kJumpOffset * n.x, x.y + kJumpOffset * n.y);
    if (!crouched)
        Append(element, A::CrouchDown);
    Append(element, A::ClimbDownStart)->mPoint = v;
    Append(element, A::ClimbDown)->mVector = ZEGeoVector3D(landing);
    Append(element, A::ClimbDownEnd);
    if (standUpAtEnd)
        Append(element, A::StandUp);
}

// The damage translations look at the posture the hit finds the PC in.
void OWElementActorPC::TranslateSwordDamage(OWSequenceElementDamage* damage, uint32_t flags)
{
    // The PC's own check has to run first, because it may drop a carried body and stand the PC
    // upright before the human's translation looks at it. The other kinds of damage below follow
    // the same pattern.
    if (!TranslatePCDamage(damage))
        OWElementActorHuman::TranslateSwordDamage(damage, flags);
}

void OWElementActorPC::TranslatePushDamage(OWSequenceElementDamage* damage, uint32_t value)
{
    if (!TranslatePCDamage(damage))
        OWElementActorHuman::TranslatePushDamage(damage, value);
}

void OWElementActorPC::TranslateHitDamage(OWSequenceElementDamage* damage)
{
    if (!TranslatePCDamage(damage))
        OWElementActorHuman::TranslateHitDamage(damage);
}

void OWElementActorPC::TranslateDamage(OWSequenceElementDamage* damage)
{
    if (!TranslatePCDamage(damage))
        OWElementActorHuman::TranslateDamage(damage);
}

void OWElementActorPC::TranslateArrowDamage(OWSequenceElementDamage* damage)
{
    if (!TranslatePCDamage(damage))
        OWElementActorHuman::TranslateArrowDamage(damage);
}

// Answers whether the hit is spent on the PC's own special posture; otherwise the human's translation
// of that kind of damage follows.
bool OWElementActorPC::TranslatePCDamage(OWSequenceElementDamage* damage)
{
    switch (mSprite.mPosture) {
    // The body is put down where the PC stands, turned by 12 of the 16 directions. The answer is
    // false on purpose: the PC has only lost its load and still takes the hit as a human.
    case P::CarryingBody: DropCorpse(12, true); return false;
    case P::OfferingShoulders:
    case P::CarryingClimber:
    // The three postures of a climbing pair are handled completely here, so the human's
    // translation must not append its own orders as well.
    case P::OnShoulders: TranslateShoulderDamage(damage); return true;
    default: return false;
    }
}

void OWElementActorPC::TranslateShoulderDamage(OWSequenceElementDamage* damage)
{
    // Whichever of the pair is hit, the fall is meant to reach the other too. The one hit gets its
    // orders in the damage element, the other in an element launched for it.
    if (mSprite.mPosture == P::OnShoulders) {
        OWOrder* fall = Append(damage, A::FallOffShoulders);
        // The fall from the shoulders must run to its end, or the climber could be left hanging in
        // the air by another command.
        damage->mPriority = OWpriority::Uninterruptible;
        if (OWElementActorPC* supporter = mpCarrier) {
            fall->mVector = ZEGeoVector3D(supporter->mSprite.mpoint3DPosition);
            // The supporter is still in its carrying posture, so its own translation of this
            // command makes it fall backward.
            Launch(new OWSequenceElement(1, C::FallOffShoulders, supporter));
            // Both links are cut at once, so that neither PC goes on treating the other as its
            // partner while they fall.
            supporter->mpCarriedHuman = nullptr;
        }
        mpCarrier = nullptr;
    } else {
        Append(damage, A::FallBackward);
        if (IsPCElement(mpCarriedHuman)) {
            auto* thrown = new OWSequenceElement(1, C::FallOffShoulders, mpCarriedHuman);
            // The climber's roll is put into the element before it is launched, so the orders are
            // already there when the element starts.
            mpCarriedHuman->TranslateRoll(thrown);
            Launch(thrown);
        }
    }
    // Appended after the fall in both cases, so the PC that was hit falls first and then rolls.
    TranslateRoll(damage);
}
