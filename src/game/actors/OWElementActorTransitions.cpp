// What an actor must put away or get up from before an element starts. A plain actor needs nothing;
// a human puts its bow or sword away, gets up, or stands, as the element asks.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWPCOrderHelpers.h"

#include "game/map/OWGate.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"

namespace {

using AT = OWactionTransition;
using PT = OWpostureTransition;
using S = OWactionState;
using P = OWposture;

constexpr uint32_t Bits(std::initializer_list<uint32_t> bits)
{
    uint32_t all = 0;
    for (uint32_t bit : bits)
        all |= bit;
    return all;
}
template <class E> constexpr uint32_t B(E bit)
{
    return static_cast<uint32_t>(bit);
}

// The words of the commands, as the table of a human's transitions gives them.
constexpr uint32_t kMoveAction = Bits({B(AT::MustBeIdle), B(AT::MayBeInStance), B(AT::MayHoldShield)});
// MayHoldSword is the only difference from the unarmed word; without it MakeActionTransition would
// have the sword put away before a fighter moves.
constexpr uint32_t kArmedMoveAction = kMoveAction | B(AT::MayHoldSword);
constexpr uint32_t kMovePosture = Bits(
    {B(PT::MustBeUpright), B(PT::MayCrouch), B(PT::MayClimb), B(PT::MayCarryBody), B(PT::MayCarryClimber)});
constexpr uint32_t kStanceAction = Bits({B(AT::MustBeIdle), B(AT::MayBeInStance)});
constexpr uint32_t kUpright = B(PT::MustBeUpright);
constexpr uint32_t kTurnAction = 0x109E9;
constexpr uint32_t kTurnPosture = 0x17641;
constexpr uint32_t kStatureAction = kStanceAction;
constexpr uint32_t kStaturePosture = Bits({B(PT::MustBeUpright), B(PT::MayCrouch)});
constexpr uint32_t kBowAction = Bits({B(AT::MustBeIdle), B(AT::MayAimBow), B(AT::MayBeInStance)});
constexpr uint32_t kBowPosture = Bits({B(PT::MustBeUpright), B(PT::MayLeanOut), B(PT::MayBeHiddenArcher)});
constexpr uint32_t kShotAction = kBowAction | B(AT::MayAimDown);
constexpr uint32_t kSwordAction =
    Bits({B(AT::MustBeIdle), B(AT::MayHoldSword), B(AT::MayParry), B(AT::MayBeInStance)});
constexpr uint32_t kHandAction = kStanceAction;
constexpr uint32_t kShieldAction = kMoveAction;
// A player character waiting in a restricted area listens, on its knees.
constexpr uint32_t kRestrictedWaitAction = Bits({B(AT::MustBeIdle), B(AT::MayListen)});
constexpr uint32_t kRestrictedWaitPosture = B(PT::MustCrouch);

using OWPCOrders::IsPCElement;
using OWPCOrders::IsSoldierElement;

bool IsRestricted(const OWSector* sector)
{
    return sector && sector->IsMotionArea() && static_cast<const OWSectorMotionArea*>(sector)->mbRestricted;
}

}   // namespace

// Zero flags ask for nothing, and the three Make methods below agree without adding orders, so an
// element of a plain actor starts as it is.
void OWElementActor::GetTransitionFlags(const OWSequenceElement*, uint32_t& action, uint32_t& posture,
                                        uint32_t& final) const
{
    action = 0;
    posture = 0;
    final = 0;
}

bool OWElementActor::MakeActionTransition(OWSequenceElement*, uint32_t)
{
    return true;
}

bool OWElementActor::MakePostureTransition(OWSequenceElement*, uint32_t)
{
    return true;
}

bool OWElementActor::MakeFinalActionTransition(OWSequenceElement*, uint32_t)
{
    return true;
}

// Chooses by command the words in the form that MakeActionTransition and MakePostureTransition
// test. A command not listed leaves all three at zero, which lets the human start in the state it
// is in.
void OWElementActorHuman::GetTransitionFlags(const OWSequenceElement* element, uint32_t& action,
                                             uint32_t& posture, uint32_t& final) const
{
    action = 0;
    posture = 0;
    final = 0;
    const auto command = static_cast<uint32_t>(element->mCommand);
    switch (element->mCommand) {
    case OWcommand::PassDoor: {
        const auto* move = element->mubKind == OWsequenceElementKind::Movement
                               ? static_cast<const OWSequenceElementMovement*>(element)
                               : nullptr;
        const OWGate* gate = move ? move->mpGate : nullptr;
        const OWSector* far = nullptr;
        // The far side is the area the human is not in: from mpAreaA it is mpAreaB, and from
        // anywhere else mpAreaA.
        if (gate)
            far = mSprite.mpSector == gate->mpAreaA ? gate->mpAreaB : gate->mpAreaA;
        if (far && far->HasKind(OWsectorType::Lift)) {
            const OWliftKind kind = static_cast<const OWSectorLift*>(far)->mLiftKind;
            // Climbing starts upright and without sword or shield: kStanceAction lacks both
            // permissions, and kUpright lacks MayCrouch, so a crouching human stands up first.
            if (kind == OWliftKind::Ladder || kind == OWliftKind::Wall) {
                action = kStanceAction;
                posture = kUpright;
                return;
            }
        }
        // Any other gate is passed like a normal walk, so crouching and a held shield stay
        // allowed.
        [[fallthrough]];
    }
    case OWcommand::Move:
    case OWcommand::TurnAtPoint: {
        // Having opponents is enough to keep the sword in hand, even if the movement itself does
        // not carry the WithSword flag.
        const bool armed =
            mlistOpponents.Size() != 0 ||
            (element->mubKind == OWsequenceElementKind::Movement &&
             static_cast<const OWSequenceElementMovement*>(element)->mulFlags.Has(OWmovementFlag::WithSword));
        action = armed ? kArmedMoveAction : kMoveAction;
        posture = kMovePosture;
        return;
    }
    case OWcommand::Turn:
    case OWcommand::TurnToElement:
    case OWcommand::TurnFast:
        action = kTurnAction;
        posture = kTurnPosture;
        return;
    case OWcommand::Crouch:
    case OWcommand::StandUp:
    case OWcommand::Take:
    case OWcommand::Search:
        action = kStatureAction;
        posture = kStaturePosture;
        return;
    case OWcommand::ReadyBow:
    case OWcommand::AimBowHigh:
    case OWcommand::PutBowAway:
    case OWcommand::AimBowLevel:
        action = kBowAction;
        posture = kBowPosture;
        return;
    // Only this command sets a final word; for the rest it shares the words of the shots.
    case OWcommand::ReadyBowLeaning: final = B(OWfinalTransition::AimDown); [[fallthrough]];
    case OWcommand::ShootBow:
    case OWcommand::ShootBowOnce:
        action = kShotAction;
        posture = kBowPosture;
        return;
    case OWcommand::WakeHuman:
    case OWcommand::Hit:
    case OWcommand::WakeFromNap:
        action = kHandAction;
        posture = kUpright;
        return;
    case OWcommand::RaiseShield:
        action = kShieldAction;
        posture = kUpright;
        return;
    case OWcommand::TimedWait:
    case OWcommand::Wait:
        if (IsPCElement(this) && IsRestricted(mSprite.mpSector)) {
            action = kRestrictedWaitAction;
            posture = kRestrictedWaitPosture;
        }
        return;
    default: break;
    }
    // The strikes are tested as a range, so this relies on StrikeA to StrikeI lying side by side
    // in the enumeration with nothing else between them.
    const bool swordwork = command == static_cast<uint32_t>(OWcommand::EnterSwordfight) ||
                           command == static_cast<uint32_t>(OWcommand::Parry) ||
                           (command >= static_cast<uint32_t>(OWcommand::StrikeA) &&
                            command <= static_cast<uint32_t>(OWcommand::StrikeI)) ||
                           command == static_cast<uint32_t>(OWcommand::FinishOff) ||
                           command == static_cast<uint32_t>(OWcommand::Provoke);
    if (swordwork) {
        action = kSwordAction;
        posture = kUpright;
    }
}

// Works on the action state recorded in the element, not on the human's own, and plans orders
// until that record suits the flags. It returns true on every path, so it never holds an element
// back.
bool OWElementActorHuman::MakeActionTransition(OWSequenceElement* element, uint32_t flags)
{
    // Without MustBeIdle the permissions mean nothing and the state stays as it is.
    if ((flags & B(AT::MustBeIdle)) == 0)
        return true;
    const auto has = [flags](AT bit) { return (flags & B(bit)) != 0; };
    // What the human puts away: those orders are the command's own.
    const auto putAway = [&](OWcommand command) {
        element->mActionState = S::Idle;
        Translate(element, command);
    };
    switch (element->mActionState) {
    case S::Idle:
    case S::Walking:
    case S::Running: return true;
    case S::Bored:
        if (!has(AT::MayBeBored))
            element->mActionState = S::Idle;
        return true;
    case S::BowAimed:
    case S::BowAimedUp:
        if (!has(AT::MayAimBow))
            putAway(OWcommand::PutBowAway);
        return true;
    // Three outcomes: ShootBow carries MayAimDown and keeps the state, ReadyBow carries only
    // MayAimBow and the record becomes BowAimed without an order, and Move carries neither and
    // puts the bow away.
    case S::BowAimedDown:
        if (has(AT::MayAimDown))
            return true;
        if (has(AT::MayAimBow))
            element->mActionState = S::BowAimed;
        else
            putAway(OWcommand::PutBowAway);
        return true;
    case S::SwordIdle:
    case S::SwordWalking:
    case S::SwordRunning:
        if (!has(AT::MayHoldSword))
            putAway(OWcommand::QuitSwordfight);
        return true;
    // The same three steps for the sword: Parry keeps the state, an armed Move drops to SwordIdle
    // without an order, and an unarmed one runs QuitSwordfight.
    case S::Parrying:
    case S::ParryingAlternate:
        if (has(AT::MayParry))
            return true;
        if (has(AT::MayHoldSword))
            element->mActionState = S::SwordIdle;
        else
            putAway(OWcommand::QuitSwordfight);
        return true;
    case S::ShieldHeld:
    case S::ShieldBlocking:
    case S::ShieldWalking:
        if (!has(AT::MayHoldShield))
            putAway(OWcommand::LowerShield);
        return true;
    case S::Menacing:
        if (has(AT::MayMenace))
            return true;
        // Only a soldier gets orders for leaving this state; for others the record alone changes.
        if (IsSoldierElement(this))
            putAway(OWcommand::StopMenacing);
        else
            element->mActionState = S::Idle;
        return true;
    case S::Napping:
        element->mActionState = S::Idle;
        AppendOrder(element, IsSoldierElement(this) ? OWanimation::WakeFromNap : OWanimation::LeavePose);
        return true;
    // Either permission is enough: a player character that waits in a restricted area gets
    // MayListen and goes on listening.
    case S::Listening:
        if (has(AT::MayListen) || has(AT::MustListen))
            return true;
        if (IsPCElement(this))
            putAway(OWcommand::StopListening);
        else
            element->mActionState = S::Idle;
        return true;
    default: return true;
    }
}

// Brings the posture recorded in the element to what the flags ask, adding the orders for it.
// False means the element cannot start from the present posture.
bool OWElementActorHuman::MakePostureTransition(OWSequenceElement* element, uint32_t flags)
{
    const auto has = [flags](PT bit) { return (flags & B(bit)) != 0; };
    const OWposture recorded = element->mPosture;
    // This posture and the begging one are never taken up here; the human must already be in them.
    if (has(PT::MustOfferShoulders) && recorded != P::OfferingShoulders && recorded != P::CarryingClimber)
        return false;
    if (has(PT::MustBeg) && recorded != P::Begging)
        return false;
    // A restricted wait of an upright player character gets CrouchDown and is recorded as
    // crouched; MustBeUpright is not set there, so the method ends just after.
    if (has(PT::MustCrouch) && recorded == P::Upright) {
        AppendOrder(element, OWanimation::CrouchDown);
        element->mPosture = P::Crouched;
    }
    if (!has(PT::MustBeUpright))
        return true;
    const auto stand = [this, element](OWanimation animation) {
        AppendOrder(element, animation);
        element->mPosture = P::Upright;
        return true;
    };
    // Reads the record afresh instead of using recorded, since the crouch above may have changed
    // it.
    switch (element->mPosture) {
    case P::Upright:
    case P::Airborne: return true;
    // Move carries MayCrouch and goes on crouched; Hit does not and gets StandUp first.
    case P::Crouched: return has(PT::MayCrouch) ? true : stand(OWanimation::StandUp);
    case P::Lying:
    case P::UnderNet: {
        // Recover may add nothing; only a changed count of orders shows that the human gets up,
        // and only then is it recorded as upright.
        const unsigned int before = element->mlistOrders.Size();
        Translate(element, OWcommand::Recover);
        if (element->mlistOrders.Size() != before)
            element->mPosture = P::Upright;
        return true;
    }
    case P::OnLadder:
    // No order is added to leave a ladder or wall, so the element is either allowed to start there
    // or refused.
    case P::OnWall: return has(PT::MayClimb) || element->mCommand == OWcommand::WaspAttack;
    case P::SpecialPose: return has(PT::MayHoldSpecialPose) ? true : stand(OWanimation::LeavePose);
    case P::Carried:
    case P::Dead:
    case P::DeadOnBack:
    case P::Tied: return false;
    default: return stand(OWanimation::LeavePose);
    }
}
