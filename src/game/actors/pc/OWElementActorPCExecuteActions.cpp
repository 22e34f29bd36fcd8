// The orders by which a player character acts on objects and people: throwing, healing, eating and
// drinking, stealing, giving money, picking up, dropping ammunition, levers, doors, tying up, strangling
// and the scripted hotspots. Each does its work on the tick its animation reaches the action frame.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWPCOrderHelpers.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/campaign/OWCampaign.h"
#include "game/elements/OWElementAle.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementScroll.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceElementGeneric.h"

#include <algorithm>

using namespace OWPCOrders;
using A = OWanimation;
using C = OWcommand;
using P = OWposture;
using S = OWactionState;
using R = OWorderResult;

namespace {

constexpr uint16_t kCoinValue = 10;
constexpr uint16_t kPurseCoinWorth = 10;
constexpr int32_t kRelicScore = 1000;
constexpr int32_t kGivenMoney = 50;
// Given to any PC patient by ExecuteHeal, whether that is the healer or somebody else.
constexpr uint16_t kSelfHeal = 75;
constexpr int16_t kFullLife = 100;
constexpr int16_t kGuzzleGain = 80;
constexpr int16_t kEatGain = 40;
// Limit for one dropped bonus when a further drop is added to it. A bonus of 3 can take 2 more,
// but not 3.
constexpr uint16_t kMaxDroppedUnits = 5;
// This and the two numbers below are cast straight to OWremark, so they depend on the numbering of
// that enumeration.
constexpr uint16_t kTiedSoldierRemark = 32;
constexpr uint16_t kStrangledCivilianRemark = 85;
constexpr uint16_t kStrangledSoldierRemark = 31;

// The amount is signed, so the same call pays in and pays out: giving money passes -50. Without a
// campaign nothing is recorded.
void AddCampaignValue(OWCampaignValue value, int32_t amount)
{
    if (OWCampaign::mpCampaign != nullptr)
        OWCampaign::mpCampaign->AddValue(value, amount);
}

// Reads the position and layer of the element, so it must be called before that element is
// removed. The const_cast is there because the titbit takes a non-const owner.
void ShowMoney(const OWElement* where, uint16_t amount)
{
    if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits)
        OWEngine::mpEngine->mpTitbits->AddTitbit(where->mSprite.mpoint3DPosition, where->mSprite.muwLayer,
                                                 OWtitbitKind::RisingNumber, const_cast<OWElement*>(where),
                                                 amount, nullptr, false);
}

// The effect on the target is not applied here but launched as a new sequence element, which names
// the target and the PC that acted on it.
void LaunchInteraction(OWcommand command, OWElement* target, OWElementActorPC* pc)
{
    Launch(new OWSequenceElementInteraction(1, command, target, pc));
}

// Checks the kind before the cast and gives null for anything else, so callers can read properties
// after a single null test.
const OWSequenceElementGeneric* GenericOf(const OWSequenceElement* element)
{
    return element != nullptr && element->mubKind == OWsequenceElementKind::Generic
               ? static_cast<const OWSequenceElementGeneric*>(element)
               : nullptr;
}

ZEGeoPoint3D PropertyPoint(const OWSequenceElement* element, OWfield key)
{
    const OWSequenceElementGeneric* generic = GenericOf(element);
    return generic != nullptr ? ZEGeoPoint3D(generic->GetPropertyAs3DPoint(key)) : ZEGeoPoint3D();
}

// An element named by the order itself takes precedence over the target of the sequence element.
// The result may be null, and it is worked out afresh on each tick.
OWElement* OrderTarget(const OWOrder* order, const OWSequenceElement* element)
{
    return order->mpElement != nullptr ? order->mpElement : TargetOf(element);
}

}   // namespace

OWorderResult OWElementActorPC::ExecuteAction(OWOrder* order, bool& handled)
{
    const A animation = order->mAnimation;
    OWElement* target = OrderTarget(order, mpCurrentElement);
    switch (animation) {
    case A::Search:
    case A::SearchCrouched: return ExecuteSteal(order, target);
    case A::ThrowPurse:
    case A::ThrowNet:
    case A::ThrowWaspNest: {
        const bool purse = animation == A::ThrowPurse;
        const OWfield key = purse                      ? OWfield::PurseTarget
                            : animation == A::ThrowNet ? OWfield::NetTarget
                                                       : OWfield::WaspNestTarget;
        // Looked up on each tick from the current element, so the point faced on the first tick
        // and the point thrown at on the action frame come from the same property and nothing has
        // to be stored between them.
        const ZEGeoPoint3D point = PropertyPoint(mpCurrentElement, key);
        if (mbFirstTick) {
            // Distance is left out of the check because the object is thrown from afar. A throw
            // that is no longer valid ends as Finished, where the orders for giving and taking
            // report Failed.
            if (!CheckCurrent(false))
                return R::Finished;
            FacePoint(GetPositionGround(), ZEGeoPoint2D(point.x, point.y), kGroundScale);
        }
        R result;
        if (animation == A::ThrowWaspNest) {
            // A wasp nest is thrown only once the PC faces its target.
            if (mSprite.Turn())
                return R::Running;
            result = Play(order, animation);
        } else {
            result = TurnAndPlay(order, animation, true);
        }
        if (result == R::ActionFrame) {
            if (purse)
                ThrowPurseAt(point);
            else if (animation == A::ThrowNet)
                ThrowNetAt(point);
            else
                ThrowWaspNestAt(point);
        }
        return result;
    }
    case A::GiveMoney: {
        if (mbFirstTick) {
            if (!CheckCurrent(true))
                return R::Failed;
            // The PC takes the opposite of the target's own direction instead of aiming at its
            // position, so the two end up face to face if the PC stands in front.
            if (target != nullptr)
                mSprite.muwWantedDirection = AddDirections(target->mSprite.muwDirection, kHalfTurn);
            Speak(OWheroSpeech::Pay);
        }
        const R result = TurnAndPlay(order, A::GiveMoney, true);
        if (result == R::ActionFrame) {
            // The animation takes time, and the target may have moved away or become invalid since
            // the first tick. Failing here comes before the payment, so no money is lost.
            if (!CheckCurrent(true))
                return R::Failed;
            // The kinds react differently: a target element gets an activation by money, and a
            // beggar is made to reveal scrolls. The civilian test guards the cast that IsBeggar
            // needs.
            if (IsTargetElement(target))
                LaunchInteraction(C::ActivateByMoney, target, this);
            else if (IsCivilianElement(target) && static_cast<OWElementActorCivilian*>(target)->IsBeggar())
                Launch(new OWSequenceElement(1, C::RevealScrolls, target));
            AddCampaignValue(OWCampaignValue::Ransom, -kGivenMoney);
        }
        return result;
    }
    case A::Take:
    case A::TakeCrouched: {
        if (mbFirstTick) {
            if (!CheckCurrent(true))
                return R::Failed;
            if (target != nullptr)
                FacePoint(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition, 1.0f);
        }
        const R result = TurnAndPlay(order, animation, true);
        if (result == R::ActionFrame) {
            // Checked a second time because the object may have been taken or moved while the PC
            // was bending down. Without this, it could be collected from where it no longer lies.
            if (!CheckCurrent(true))
                return R::Failed;
            if (target != nullptr && IsObject(target->GetKind()))
                TakeFromGround(static_cast<OWElementObject*>(target));
        } else if (result == R::Finished) {
            // The state is set when the animation ends, not at the pick-up, and the posture
            // follows the variant: a crouched PC stays crouched.
            SetStates(animation == A::Take ? P::Upright : P::Crouched, S::Idle);
        }
        return result;
    }
    // The archer's hidden idling has no picture of its own here and uses the upright one. The
    // result goes back unchanged, with no state set.
    case A::HiddenUpright:
    case A::HiddenArcherIdle:
        return Play(order, A::HiddenUpright, OWframeProgression::PROGRESSION_LOOP_SILENT);
    case A::HiddenLow: return Play(order, A::HiddenLow, OWframeProgression::PROGRESSION_LOOP_SILENT);
    case A::LeaveHiddenUpright:
    case A::LeaveHiddenLow: {
        const R result = Play(order, animation);
        if (result == R::ActionFrame) {
            // Both ways out of hiding end upright, also the one from the low hiding place. The
            // sign that marks this PC as hidden goes on the same tick.
            SetStates(P::Upright, S::Idle);
            if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits)
                OWEngine::mpEngine->mpTitbits->RemoveTitbit(OWtitbitKind::HiddenPC, this);
        }
        return result;
    }
    case A::HandleTarget:
    case A::StrikeTarget:
    case A::TakeFromTarget: {
        if (mbFirstTick && target != nullptr)
            FacePoint(mSprite.mpointMapPosition, target->mSprite.GetCurrentPointMap(), 1.0f);
        // The picture and the command are chosen apart. TakeFromTarget shows the Take animation,
        // and both it and HandleTarget activate by hand, while StrikeTarget activates by sword.
        const R result = TurnAndPlay(order, animation == A::TakeFromTarget ? A::Take : animation, true);
        if (result == R::ActionFrame && target != nullptr)
            LaunchInteraction(animation == A::StrikeTarget ? C::ActivateBySword : C::ActivateByHand, target,
                              this);
        return result;
    }
    case A::PullLever: {
        if (mbFirstTick && !CheckCurrent(true))
            return R::Finished;
        const R result = TurnAndPlay(order, A::PullLever, false);
        if (result == R::Started) {
            SetStates(P::Upright, S::Idle);
        } else if (result == R::ActionFrame) {
            // The lever is read from the sequence element, not from the order. A cart is set going
            // directly by clearing mbHalted, while a target element receives an interaction it can
            // answer itself.
            OWElement* lever = TargetOf(mpCurrentElement);
            if (IsCartElement(lever))
                static_cast<OWElementMobile*>(lever)->mbHalted = false;
            else if (IsTargetElement(lever))
                LaunchInteraction(C::ActivateByLever, lever, this);
        }
        return result;
    }
    case A::Heal: return ExecuteHeal(order, target);
    case A::ThrowApple:
    case A::ThrowStone: {
        if (mbFirstTick) {
            if (!CheckCurrent(false))
                return R::Finished;
            // Aims at the target's ground position on the first tick. The direction is not updated
            // later if the target walks on, though the target itself is what the throw receives.
            if (target != nullptr)
                FacePoint(mSprite.mpointMapPosition, target->GetPositionGround(), kGroundScale);
        }
        const R result = TurnAndPlay(order, animation, true);
        if (result == R::ActionFrame) {
            if (animation == A::ThrowApple)
                ThrowAppleAt(target);
            else
                ThrowStoneAt(target);
        }
        return result;
    }
    case A::Eat: {
        if (mbFirstTick && !CheckCurrent(false))
            return R::Finished;
        const R result = TurnAndPlay(order, A::Eat, false);
        if (result == R::ActionFrame && CheckCurrent(false)) {
            const auto left = static_cast<uint16_t>(GetAmmoAmount(OWaction::Eat) - 1);
            const bool guzzler = HasAction(OWaction::Guzzle);
            SetAmmoAmount(guzzler ? OWaction::Guzzle : OWaction::Eat, left);
            const int16_t gain = guzzler ? kGuzzleGain : kEatGain;
            // The gain is cut off at full life: with 75 points, eating gives 75 + 40 = 115, which
            // becomes 100. A PC with the Guzzle action gains 80, so 30 points give 110 and again
            // 100.
            SetLifePoints(static_cast<int16_t>(std::min<int>(GetLifePoints() + gain, kFullLife)), nullptr,
                          true);
        } else if (result == R::Finished) {
            SetStates(P::Upright, S::Idle);
        }
        return result;
    }
    case A::UnlockDoor:
    case A::UnlockTrapdoor: {
        if (mbFirstTick && !CheckCurrent(true))
            return R::Finished;
        const R result = TurnAndPlay(order, animation, false);
        if (result == R::ActionFrame) {
            const OWSequenceElementGeneric* generic = GenericOf(mpCurrentElement);
            // The door comes from a generic element, so a missing element or door leaves nothing
            // to unlock while the animation still runs its course. Unlocking replaces the door's
            // access with a default-constructed one, dropping whatever it held.
            if (OWDoor* door = generic != nullptr ? generic->GetPropertyAsDoor(OWfield::Door) : nullptr)
                door->mAccess = OWDoor::Access();
        }
        return result;
    }
    case A::TieUp: {
        if (mbFirstTick) {
            if (!CheckCurrent(true))
                return R::Failed;
            if (target != nullptr)
                FacePoint(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition, kGroundScale);
        }
        // Runs on each tick, unlike the check above, and without the distance. Tying up thus
        // breaks off as soon as the element stops being valid, not just when the knot is made.
        if (!CheckCurrent(false))
            return R::Failed;
        const R result = TurnAndPlay(order, A::TieUp, false);
        if (result == R::ActionFrame && IsHumanElement(target)) {
            auto* victim = static_cast<OWElementActorHuman*>(target);
            // The posture is set for any human, but the remark is for soldiers, whose type is
            // tested before the cast to an NPC.
            victim->SetPosture(P::Tied);
            if (IsSoldierElement(victim))
                static_cast<OWElementActorNPC*>(victim)->SayRemark(static_cast<OWremark>(kTiedSoldierRemark),
                                                                   0);
            victim->Wait(OWpriority::Wait);
        }
        return result;
    }
    case A::PutAleDown:
    case A::PutAleDownCrouched: {
        if (mbFirstTick && !CheckCurrent(true))
            return R::Finished;
        mSprite.Turn();
        // Putting ale down while crouched borrows the crouched picking-up animation. The upright
        // one has its own.
        const R result = Play(order, animation == A::PutAleDownCrouched ? A::TakeCrouched : A::PutAleDown);
        if (result == R::ActionFrame) {
            // The ale is created and given its quantity and the PC's position before the engine
            // receives it, so it does not enter the level unplaced. It is then made detectable for
            // the NPCs, and one unit leaves the PC's stock.
            auto* ale = new OWElementAle();
            ale->Create(true);
            ale->SetQuantity(1);
            ale->CopyPositionMapEtc(*this, true);
            if (OWEngine::mpEngine != nullptr)
                OWEngine::mpEngine->AddElement(ale, false, true);
            OWElementActorNPC::AddDetectableForAllNPC(ale, OWdetectableType::Object);
            DecreaseAmmoAmount(OWaction::Ale, 1, true);
        }
        return result;
    }
    case A::Strangle: return ExecuteStrangle(order, target);
    case A::DropAmmo:
    case A::DropAmmoCrouched: return ExecuteDrop(order);
    default: break;
    }
    handled = false;
    return R::Running;
}

OWorderResult OWElementActorPC::ExecuteSteal(OWOrder* order, OWElement* target)
{
    if (mbFirstTick && !CheckCurrent(true))
        return R::Finished;
    const R result = TurnAndPlay(order, order->mAnimation, false);
    if (result != R::ActionFrame)
        return result;
    // Set on the action frame, before the second check, so the PC returns to its idle state even
    // when the victim can no longer be searched.
    SetStates(order->mAnimation == A::Search ? P::Upright : P::Crouched, S::Idle);
    if (!CheckCurrent(true))
        return result;
    if (IsNPCElement(target)) {
        auto* victim = static_cast<OWElementActorNPC*>(target);
        // An NPC with empty pockets gives neither a number nor a remark. The sum is copied and
        // then cleared on the victim, so searching the same one again does not pay twice.
        if (victim->mulMoney != 0) {
            const uint32_t money = victim->mulMoney;
            AddCampaignValue(OWCampaignValue::Ransom, static_cast<int32_t>(money));
            ShowMoney(victim, static_cast<uint16_t>(money));
            victim->mulMoney = 0;
            Speak(OWheroSpeech::Stolen);
        }
    } else if (IsTargetElement(target)) {
        LaunchInteraction(C::ActivateBySearch, target, this);
    }
    return result;
}

// What a picked-up object gives, by its kind.
void OWElementActorPC::TakeFromGround(OWElementObject* object)
{
    // Marked as taken before anything else, whatever the kind. Some branches then remove the
    // object themselves, while others pass it on to TakeObject or to the scroll.
    object->mbTaken = true;
    const OWobjectType type = object->GetObjectType();
    // Called after the object's value has been read and its number shown, because the object
    // should not be relied on once the engine has been told to remove it.
    const auto remove = [&] {
        if (OWEngine::mpEngine != nullptr)
            OWEngine::mpEngine->RemoveElement(object, true, true);
    };
    if (type == OWobjectType::Purse) {
        // The bag's worth is the money it holds, apart from its quantity as an item.
        auto* bag = static_cast<OWElementPurse*>(object);
        // Ten for each coin in the bag, plus whatever HasBeenTaken returns: a bag of 5 coins is
        // worth 50 plus that figure. The same value goes to the ransom and to the number shown.
        const auto value = static_cast<uint16_t>(kPurseCoinWorth * bag->muwCoins + bag->HasBeenTaken());
        AddCampaignValue(OWCampaignValue::Ransom, value);
        ShowMoney(object, value);
        TakeObject(object, false);
    } else if (type == OWobjectType::Coin) {
        AddCampaignValue(OWCampaignValue::Ransom, kCoinValue);
        ShowMoney(object, kCoinValue);
        remove();
    } else if (type == OWobjectType::Scroll) {
        static_cast<OWElementScroll*>(object)->IsTaken(this);
    } else if (type == OWobjectType::BonusAmulet) {
        AddCampaignValue(OWCampaignValue::Amulets, object->muwQuantity);
        remove();
    } else if (type == OWobjectType::BonusRansom) {
        const uint16_t quantity = object->muwQuantity;
        AddCampaignValue(OWCampaignValue::Ransom, quantity);
        // A tenth of the ransom goes to the score as well, in whole numbers: 250 gives 25, and
        // anything under 10 gives nothing.
        AddCampaignValue(OWCampaignValue::Score, quantity * 10 / 100);
        ShowMoney(object, quantity);
        remove();
        Speak(OWheroSpeech::RansomFound);
    } else if (OWElementObject::IsRelic(type)) {
        // Added to the collection before the removal, since the collection is given the object
        // itself. The score follows even without a campaign check here, as the helper makes its
        // own.
        if (OWCampaign::mpCampaign != nullptr)
            OWCampaign::mpCampaign->AddRelicToCollection(*static_cast<OWElementBonus*>(object));
        AddCampaignValue(OWCampaignValue::Score, kRelicScore);
        remove();
    } else {
        // Any other kind is an item for the PC to carry. TakeObject gets true here and false for
        // the purse, whose worth was already credited as money.
        TakeObject(object, true);
    }
}

OWorderResult OWElementActorPC::ExecuteHeal(OWOrder* order, OWElement* target)
{
    // Healing oneself needs no facing and plays Eat instead of Heal. The rest of the path is
    // shared.
    const bool self = target == this;
    if (mbFirstTick) {
        if (!CheckCurrent(true))
            return R::Finished;
        if (!self && target != nullptr)
            FacePoint(mSprite.mpointMapPosition, target->mSprite.mpointMapPosition, kGroundScale);
    }
    mSprite.Turn();
    const R result = Play(order, self ? A::Eat : A::Heal);
    if (result != R::ActionFrame)
        return result;
    // A patient who is out of reach by now ends the order with no healing done and no unit used
    // up.
    if (!CheckCurrent(true))
        return R::Finished;
    SetStates(P::Upright, S::Idle);
    if (IsPCElement(target)) {
        auto* patient = static_cast<OWElementActorPC*>(target);
        // The cast patient may be this PC or another. Life is restored, the concussion is reset to
        // zero, and it is the patient, not the healer, who speaks.
        patient->Heal(kSelfHeal);
        patient->SetConcussionOfTheBrain(0, nullptr, false);
        patient->Speak(OWheroSpeech::Healed);
    } else if (IsTargetElement(target)) {
        LaunchInteraction(C::ActivateByHeal, target, this);
    }
    // One unit is used once the action frame has passed its check, for a healed PC and for an
    // activated target alike.
    DecreaseAmmoAmount(OWaction::Heal, 1, true);
    return result;
}

OWorderResult OWElementActorPC::ExecuteStrangle(OWOrder* order, OWElement* target)
{
    // Tested on each tick and before the casts, since the victim's sprite is used throughout. A
    // target that is null or not human fails at once.
    if (!IsHumanElement(target))
        return R::Failed;
    auto* victim = static_cast<OWElementActorHuman*>(target);
    auto* npc = IsNPCElement(victim) ? static_cast<OWElementActorNPC*>(victim) : nullptr;
    if (mbFirstTick) {
        if (!CheckCurrent(true))
            return R::Failed;
        // Holds the victim's AI from the first tick, so that it does not act on its own while
        // being grabbed. The survivor's branch at the end lifts this lock again.
        if (npc != nullptr)
            npc->NonScriptLockAI(static_cast<uint8_t>(OWaiLock::Held));
        const ZEGeoVector2D toward(victim->mSprite.mpointMapPosition.x - mSprite.mpointMapPosition.x,
                                   victim->mSprite.mpointMapPosition.y - mSprite.mpointMapPosition.y);
        // Both get the same direction, the one from the PC to the victim, so the victim is turned
        // with its back to the strangler. If the victim lies in sector 4, both end up facing 4.
        const uint16_t sector = toward.GetSector0to15(kGroundScale);
        mSprite.muwWantedDirection = sector;
        victim->mSprite.muwWantedDirection = sector;
    }
    // The second TurnFast is not called while the first still reports turning, so the PC turns
    // first and the victim after it. The animation waits until both are done.
    const bool turning = mSprite.TurnFast() || victim->mSprite.TurnFast();
    R result = R::Running;
    if (!turning) {
        result = Play(order, A::Strangle);
        if (result == R::ActionFrame) {
            victim->CopyPositionMapEtc(*this, true);
            // The victim is first brought to the PC's own place, then its move box is laid around
            // that point. The grid search shifts the box to a spot that is allowed, and its centre
            // becomes the victim's position. Without a grid or a free spot the order fails.
            ZEGeoBoundingBox2D box = victim->mSprite.GetMoveBox() +
                                     ZEGeoVector2D(mSprite.mpointMapPosition.x, mSprite.mpointMapPosition.y);
            const OWFastFindGrid* grid =
                OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mpFastFindGrid.get() : nullptr;
            if (grid == nullptr || !grid->FindAutorizedPosition(box, victim->mSprite.muwLayer))
                return R::Failed;
            victim->mSprite.SetPositionMap(box.GetCenter());
            victim->mSprite.ComputePositionAll();
            victim->mSprite.ComputeDisplayOrder(nullptr, true);
            // From here the victim no longer runs its own orders. Its animation is forced, in the
            // PC's direction, and moved on from this method, which keeps the two figures together.
            victim->FreezeExecution();
            victim->mSprite.ForceAnimation(A::BeStrangled, mSprite.muwDirection);
            if (npc != nullptr)
                npc->SayRemark(static_cast<OWremark>(IsCivilianElement(npc) ? kStrangledCivilianRemark
                                                                            : kStrangledSoldierRemark),
                               2);
        }
    }
    // From the action frame on, the victim's picture follows the strangler's.
    if (mSprite.muwCurrentFrame >= mSprite.GetActionDone(mSprite.muwCurrentRow))
        victim->mSprite.PerformVirginIncrement(OWframeProgression::PROGRESSION_LOOP);
    if (result == R::Finished) {
        victim->FindPlaceToDie();
        // Only soldiers have a profile to look up. For other victims it stays null, which counts
        // as not surviving.
        const OWSoldierProfile* profile =
            IsSoldierElement(victim) ? static_cast<OWElementActorSoldier*>(victim)->GetProfile() : nullptr;
        // A soldier lives through it when a profile exists and lacks the Strangleable flag. A
        // soldier without a profile dies like the rest.
        const bool survives = profile != nullptr && !profile->flags.Has(OWsoldierFlag::Strangleable);
        if (survives) {
            // Clears the Held bit and leaves other locks as they are, before the brain is asked to
            // think about the hit. npc is used without a test here, so each soldier must also pass
            // IsNPCElement above.
            npc->GetBrain().mubNonScriptLocks &= static_cast<uint8_t>(~static_cast<uint8_t>(OWaiLock::Held));
            OWStimulus hit;
            hit.mInfoKind = OWStimulus::InfoKind::Element;
            hit.mType = OWstimulusType::EventGothit;
            hit.minfo.mpElement = this;
            npc->GetBrain().Think(hit);
        } else {
            // Damage equal to the life that is left, so 40 points take 40. The floor of zero
            // matters because the value becomes unsigned: -5 would otherwise turn into 65531.
            Launch(new OWSequenceElementDamage(
                1, C::Damage, victim, static_cast<uint16_t>(std::max<int16_t>(victim->GetLifePoints(), 0)),
                0));
        }
    }
    return result;
}

OWorderResult OWElementActorPC::ExecuteDrop(OWOrder* order)
{
    const OWSequenceElementGeneric* generic = GenericOf(mpCurrentElement);
    // The action and quantity are read anew on each tick from the generic element, and both are 0
    // without one. The count may still be lowered below to what the PC holds.
    const auto action =
        static_cast<OWaction>(generic != nullptr ? generic->GetPropertyAsInteger(OWfield::Action) : 0);
    auto count =
        static_cast<uint16_t>(generic != nullptr ? generic->GetPropertyAsInteger(OWfield::Quantity) : 0);
    if (mbFirstTick) {
        if (!CheckCurrent(true))
            return R::Failed;
        mbDropOnLastBonus = false;
        // The comparison is exact, so this holds when the PC has neither moved nor turned since
        // its last drop. If the last bonus is still there and of the same action with room for the
        // count, the units join it. If not, the PC turns one sector on and starts a new bonus.
        const bool samePlace = mSprite.mpointMapPosition.x == mLastDropPosition.x &&
                               mSprite.mpointMapPosition.y == mLastDropPosition.y &&
                               mSprite.muwDirection == mubLastDropDirection;
        // A bonus picked up since stays filed, only inactive.
        if (samePlace && mpLastDroppedBonus != nullptr && mpLastDroppedBonus->IsActive()) {
            if (mpLastDroppedBonus->mAction == action &&
                mpLastDroppedBonus->muwQuantity + count <= kMaxDroppedUnits)
                mbDropOnLastBonus = true;
            else
                mSprite.muwWantedDirection = AddDirections(mubLastDropDirection, 1);
        }
    }
    const R result = TurnAndPlay(order, order->mAnimation == A::DropAmmo ? A::Take : A::TakeCrouched, true);
    if (result != R::ActionFrame)
        return result;
    const uint16_t held = GetAmmoAmount(action);
    // No more can be dropped than the PC has: asked for 5 with 3 in hand, it drops 3 and keeps 0.
    // The count can only shrink here, so the limit checked on the first tick still holds.
    if (count < held) {
        SetAmmoAmount(action, static_cast<uint16_t>(held - count));
    } else {
        count = held;
        SetAmmoAmount(action, 0);
    }
    // Decided on the first tick and used now, so the choice does not change when the PC turns in
    // between.
    if (mbDropOnLastBonus) {
        mpLastDroppedBonus->SetQuantity(static_cast<uint16_t>(mpLastDroppedBonus->muwQuantity + count));
    } else {
        auto* bonus = new OWElementBonus(action, false, count);
        bonus->CopyPositionMapEtc(*this, true);
        bonus->mSprite.ComputeDisplayOrder(nullptr, true);
        if (OWEngine::mpEngine != nullptr)
            OWEngine::mpEngine->AddElement(bonus, false, true);
        // The box starts as a single point at the bonus, and the search moves it to an allowed
        // spot near the PC. If there is none, or no grid, the bonus lies at the PC's own position.
        ZEGeoBoundingBox2D box(bonus->mSprite.mpointMapPosition, bonus->mSprite.mpointMapPosition);
        const OWFastFindGrid* grid =
            OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mpFastFindGrid.get() : nullptr;
        const bool placed =
            grid != nullptr && grid->FindAutorizedPosition(box, mSprite.mpointMapPosition, mSprite.muwLayer);
        bonus->mSprite.SetPositionMap(placed ? box.GetCenter() : mSprite.mpointMapPosition);
        bonus->mSprite.ComputePositionAll();
        mpLastDroppedBonus = bonus;
    }
    // These record where the PC stood and faced, not where the bonus ended up, because the next
    // drop compares them with the PC's own position and direction.
    mLastDropPosition = mSprite.mpointMapPosition;
    mubLastDropDirection = static_cast<uint8_t>(mSprite.muwDirection);
    return result;
}
