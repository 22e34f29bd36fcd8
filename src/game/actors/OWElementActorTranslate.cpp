// Elements into orders: the commands the actor carries out itself, the idle order of its waits, and
// what it does at once without an order.
#include "game/actors/OWElementActor.h"
#include "game/actors/pc/OWElementActorPC.h"

#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorBuilding.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

// Directions are sixteenths of a circle, 0 to 15. The mask wraps whatever comes in: 17 becomes 1,
// and -1 becomes 15.
constexpr uint16_t kDirectionMask = 0xF;

// Each kind of element keeps its target in a different place, so the kind has to be tested before
// the static cast. The result can be null, and callers must check it before they dereference it.
OWElement* TargetOf(const OWSequenceElement* element)
{
    switch (element->mubKind) {
    case OWsequenceElementKind::Interaction:
        return static_cast<const OWSequenceElementInteraction*>(element)->mpTarget;
    case OWsequenceElementKind::Movement:
        return static_cast<const OWSequenceElementMovement*>(element)->mpTargetElement;
    case OWsequenceElementKind::Generic:
        return static_cast<const OWSequenceElementGeneric*>(element)->GetPropertyAsPointerToElement(
            OWfield::NetTarget);
    default: return nullptr;
    }
}

// A null sector counts as no building, so callers may pass the sprite's sector unchecked.
bool IsBuilding(const OWSector* sector)
{
    return sector && sector->HasKind(OWsectorType::Building);
}

}   // namespace

// Reads the posture and action state stored in the element, not those the sprite has now. The
// action state matters for the upright posture alone. A posture without a case yields None, and
// the waits in Translate still append an order with it.
OWanimation OWElementActor::GetIdleAnimation(const OWSequenceElement* element) const
{
    using A = OWanimation;
    using S = OWactionState;
    switch (element->mPosture) {
    case OWposture::Upright:
        switch (element->mActionState) {
        case S::Bored: return A::Bored;
        // Aiming down shares the level animation; aiming up has one of its own.
        case S::BowAimed:
        case S::BowAimedDown: return A::AimBow;
        case S::BowAimedUp: return A::AimBowUp;
        case S::SwordIdle:
        case S::SwordWalking:
        case S::SwordRunning:
        case S::Parrying:
        case S::ParryingAlternate: return A::SwordIdle;
        case S::ShieldHeld:
        case S::ShieldBlocking:
        case S::ShieldWalking: return A::HoldShield;
        case S::Menacing: return A::Menace;
        case S::Napping: return A::Nap;
        default: return A::Idle;
        }
    case OWposture::Lying:
    case OWposture::UnderNet: return A::Lying;
    case OWposture::Dead: return A::Dead;
    case OWposture::DeadOnBack: return A::DeadOnBack;
    case OWposture::Tied: return A::Tied;
    case OWposture::Napping: return A::Nap;
    case OWposture::Sitting: return A::Sit;
    case OWposture::Crouched: return A::Crouched;
    case OWposture::SpecialPose: return A::SpecialAction;
    default: return A::None;
    }
}

void OWElementActor::AppendOrder(OWSequenceElement* element, OWanimation animation)
{
    auto* order = new OWOrder;
    order->mAnimation = animation;
    order->mbFlag2 = false;
    element->InsertOrderAsLast(order);
}

// Turns one command into orders appended to the element. An explicit command takes precedence over
// the element's own. Many commands that do not apply to this actor or element append nothing and
// still return true, so true does not prove that an order exists.
bool OWElementActor::Translate(OWSequenceElement* element, OWcommand explicitCommand)
{
    const bool explicitly = explicitCommand != OWcommand::None;
    const OWcommand command = explicitly ? explicitCommand : element->mCommand;
    const bool movement = element->mubKind == OWsequenceElementKind::Movement;
    auto* move = movement ? static_cast<OWSequenceElementMovement*>(element) : nullptr;
    auto* generic = element->mubKind == OWsequenceElementKind::Generic
                        ? static_cast<OWSequenceElementGeneric*>(element)
                        : nullptr;
    // True for a human whose masked kind bits differ from those of a player character. Crouch,
    // StandUp and Take append an order here for such actors only.
    const bool npc = IsHuman(GetKind()) && (static_cast<uint32_t>(GetKind()) & OWelementKindBits::kNPCMask) !=
                                               static_cast<uint32_t>(OWelementKind::PC);

    switch (command) {
    case OWcommand::AssertPosition: {
        // Without a movement element there is nothing to compare with, and under an explicit
        // command the element's state must stay untouched.
        if (!move || explicitly)
            return true;
        bool there = false;
        // A given sector decides alone, by identity. Otherwise the larger of the two coordinate
        // differences counts: with a distance of 10, an offset of (8, -9) is there and (8, 11) is
        // not. An actor inside a building passes whatever the distance.
        if (move->mpSector) {
            there = move->mpSector == mSprite.mpSector;
        } else {
            const ZEGeoVector2D away = move->mTargetPoint - mSprite.mpointMapPosition;
            there = away.MaxNorm() <= move->mfDistance || IsBuilding(mSprite.mpSector);
        }
        // The element is settled here without an order, so its state must be set before returning.
        element->SetState(there ? OWsequenceState::Done : OWsequenceState::Refused,
                          OWstateFlag::FromNextStep);
        return there;
    }
    // Unlike Move below, this returns false when the element is not a movement.
    case OWcommand::PassDoor: return move && TranslatePassDoor(move);
    case OWcommand::Move:
    case OWcommand::MoveAlongPath:
    case OWcommand::WaitForPath:
        if (!move)
            return true;
        // The element itself is rewritten, so MoveAlongPath and WaitForPath read as Move from here
        // on, including inside TranslateMove.
        move->mCommand = OWcommand::Move;
        return TranslateMove(move);
    case OWcommand::Seek: return move && TranslateSeek(move);
    case OWcommand::TurnAtPoint:
        if (move) {
            // The actor is put on the point at once rather than walked there. The wanted direction
            // is set equal to the new direction, so that no older turn is left pending.
            mSprite.SetPositionMap(move->mTargetPoint);
            mSprite.ComputePositionAll();
            mSprite.muwDirection = move->muwDirection & kDirectionMask;
            mSprite.muwWantedDirection = mSprite.muwDirection;
        }
        // The placing is already done, so the order carries no animation.
        AppendOrder(element, OWanimation::None);
        return true;
    case OWcommand::Turn:
    case OWcommand::TurnFast:
    case OWcommand::TurnToElement: return TranslateTurn(element);
    case OWcommand::Crouch:
        if (!npc)
            return true;
        AppendOrder(element, OWanimation::CrouchDown);
        return true;
    case OWcommand::StandUp:
        if (!npc)
            return true;
        AppendOrder(element, OWanimation::StandUp);
        return true;
    case OWcommand::Take:
        // The sprite's present posture decides: an actor that is not under a net gets no order.
        if (!npc || mSprite.mPosture != OWposture::UnderNet)
            return true;
        AppendOrder(element, OWanimation::TakeNet);
        // GetCurrentOrder is dereferenced unchecked, so the order has to be appended first.
        element->GetCurrentOrder()->mpElement = TargetOf(element);
        return true;
    case OWcommand::Search: {
        // The target is optional. Without one the actor keeps its direction and searches all the
        // same, and the order's element stays null.
        OWElement* target = TargetOf(element);
        if (target)
            Face(target->mSprite.mpointMapPosition);
        AppendOrder(element, mSprite.mPosture == OWposture::Crouched ? OWanimation::SearchCrouched
                                                                     : OWanimation::Search);
        element->GetCurrentOrder()->mpElement = target;
        return true;
    }
    case OWcommand::TakeFright: AppendOrder(element, OWanimation::None); return true;
    case OWcommand::TimedWait:
        // The counter is written for each timed wait, with 0 when the element is not generic, so
        // no count left by an earlier wait carries over.
        mulWaitCounter = generic ? static_cast<uint32_t>(generic->GetPropertyAsInteger(OWfield::Ticks)) : 0;
        AppendOrder(element, GetIdleAnimation(element));
        return true;
    case OWcommand::Wait:
    case OWcommand::WaitForLift: AppendOrder(element, GetIdleAnimation(element)); return true;
    case OWcommand::PlayAnimation:
    case OWcommand::PlayAnimationFreeze:
    case OWcommand::HoldAnimation: AppendOrder(element, OWanimation::Scripted); return true;
    case OWcommand::PlayAnimationLoop: AppendOrder(element, OWanimation::None); return true;
    default: return true;
    }
}

// Sets up the direction first and then appends the Turn order. The order is appended even if
// TurnToElement has no target.
bool OWElementActor::TranslateTurn(OWSequenceElement* element)
{
    if (element->mCommand == OWcommand::TurnToElement) {
        if (OWElement* target = TargetOf(element))
            Face(target->mSprite.mpointMapPosition);
    } else {
        ZEGeoPoint2D point;
        int direction = 0;
        // Generic and movement elements store the point and the direction differently; both are
        // brought into the same two variables.
        if (element->mubKind == OWsequenceElementKind::Generic) {
            const auto* generic = static_cast<const OWSequenceElementGeneric*>(element);
            point = generic->GetPropertyAs2DPoint(OWfield::MapPoint);
            direction = generic->GetPropertyAsInteger(OWfield::Direction);
        } else if (element->mubKind == OWsequenceElementKind::Movement) {
            const auto* move = static_cast<const OWSequenceElementMovement*>(element);
            point = move->mTargetPoint;
            direction = static_cast<int16_t>(move->muwDirection);
        }
        // The map origin stands for "no point given", so a turn towards exactly (0, 0) cannot be
        // asked for. In that case the direction is used, wrapped to 0 to 15: 18 becomes 2.
        if (!(point == ZEGeoPoint2D(0.0f, 0.0f)))
            Face(point);
        else
            mSprite.muwWantedDirection = static_cast<uint16_t>(direction & kDirectionMask);
    }
    AppendOrder(element, OWanimation::Turn);
    return true;
}

// Carries out the element without any order and marks it Done, also when the command has no case
// here or could do nothing. The one exception is a refused teleport.
bool OWElementActor::ExecuteImmediately(OWSequenceElement* element)
{
    const auto* generic = element->mubKind == OWsequenceElementKind::Generic
                              ? static_cast<const OWSequenceElementGeneric*>(element)
                              : nullptr;
    switch (element->mCommand) {
    case OWcommand::ScriptMessage:
        // An actor without a script gets an error report, and the element still ends as Done. With
        // scripts switched off the message is dropped without a report.
        if (!IsBound()) {
            ZEError(false, __FILE__, __LINE__,
                    "Can't process a send message command on a npc without a script class");
        } else if (gGlobalOptions.bScriptsEnabled) {
            // A missing property reads as 0, and so does every field of an element that is not
            // generic.
            const auto field = [generic](OWfield key) {
                return generic && generic->HasProperty(key)
                           ? static_cast<uint32_t>(generic->GetPropertyAsInteger(key))
                           : 0u;
            };
            // pScriptThis is shared by all scripts. The previous value is put back afterwards,
            // because this message may be sent while another actor's script is still running and
            // relies on it.
            OWElement* previous = OWScript::pScriptThis;
            OWScript::pScriptThis = this;
            IActorScript::ProcessMessage(field(OWfield::Message), field(OWfield::MessageArgument1),
                                         field(OWfield::MessageArgument2));
            OWScript::pScriptThis = previous;
        }
        break;
    case OWcommand::Teleport:
        // Returning here keeps the Refused state that the teleport has set; going on would
        // overwrite it with Done.
        if (!ExecuteImmediatelyTeleport(element))
            return false;
        break;
    case OWcommand::RevealBlip:
        if (mbBlip)
            RevealBlip();
        break;
    case OWcommand::ReplaceAnimation:
        if (generic)
            mSprite.ReplaceAnim(generic->GetPropertyAsAnimation(OWfield::ReplacedAnimation),
                                generic->GetPropertyAsAnimation(OWfield::ReplacingAnimation));
        break;
    case OWcommand::RestoreAnimation:
        if (generic)
            mSprite.RestoreAnim(generic->GetPropertyAsAnimation(OWfield::ReplacedAnimation));
        break;
    default: break;
    }
    element->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    return true;
}

// All the checks come before the first change, so a refused teleport leaves the actor as it was.
// On success the caller sets the element to Done.
bool OWElementActor::ExecuteImmediatelyTeleport(OWSequenceElement* element)
{
    const auto refuse = [element] {
        element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
        return false;
    };
    // What the actor is doing now may forbid the jump.
    if (mpCurrentElement && mpCurrentElement->mPriority == OWpriority::Uninterruptible)
        return refuse();
    ZEGeoPoint2D point;
    if (element->mubKind == OWsequenceElementKind::Generic)
        point =
            static_cast<const OWSequenceElementGeneric*>(element)->GetPropertyAs2DPoint(OWfield::MapPoint);
    else if (element->mubKind == OWsequenceElementKind::Movement)
        point = static_cast<const OWSequenceElementMovement*>(element)->mTargetPoint;
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWSector* zone = nullptr;
    uint16_t layer = 0;
    // The grid fills in the sector and the layer. The sector must be a motion area, which the cast
    // to OWSectorMotionArea further down depends on, and lifts are excluded.
    if (!grid || grid->GetSectorScreenAccessible(point, zone, layer) < 0 || !zone || !zone->IsMotionArea() ||
        zone->HasKind(OWsectorType::Lift))
        return refuse();

    Stop(OWpriority::Stance);
    // The building must be left while mpSector still points to it; ChangeLayerAndSector comes
    // after this.
    if (IsBuilding(mSprite.mpSector))
        static_cast<OWSectorBuilding*>(mSprite.mpSector)->Leave(this);
    // A character put elsewhere leaves behind a fading image of itself where it stood.
    if (GetKind() == OWelementKind::PC) {
        // The starting point of the glide has to be taken before SetPositionMap replaces the map
        // position.
        auto* pc = static_cast<OWElementActorPC*>(this);
        pc->mPlacementGlideFrom = mSprite.mpointMapPosition;
        pc->muwPlacementGlideLength = OWElementActorPC::kPlacementGlideLength;
        pc->muwPlacementGlideLeft = OWElementActorPC::kPlacementGlideLength;
    }
    ChangeLayerAndSector(layer, zone);
    mSprite.SetPositionMap(Snap(point));
    // The projection area is looked up at the new map position, so the position must be set first.
    mSprite.SetObstacleAndMaterial(
        static_cast<OWSectorMotionArea*>(zone)->GetProjectionArea(mSprite.mpointMapPosition));
    mSprite.ComputePositionAll();
    // With the previous position equal to the new one, the jump does not look like a movement made
    // in one step.
    mSprite.mpointMapPositionPrevious = mSprite.mpointMapPosition;
    UpdateScriptSectorsAfterFlight();
    // The ladder or wall was left behind at the old place, so these postures cannot be kept.
    if (mSprite.mPosture == OWposture::OnLadder || mSprite.mPosture == OWposture::OnWall)
        SetPosture(OWposture::Upright);
    Wait(OWpriority::Wait);
    // A jump out of nowhere may leave scripts behind: the level warns of it.
    if (OWEngine::mpEngine)
        OWEngine::mpEngine->mulCheatFlags |= OWEngine::kCheatImmediateCommand;
    return true;
}
