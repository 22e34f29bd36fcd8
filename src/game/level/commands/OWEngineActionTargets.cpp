// A click made with an action chosen: the first selected PC acts on the element or the place under the
// pointer, or on itself. While a quick action is recorded, the elements go into the recorded slot with
// a mark that shows where the action will happen, and the recording ends.
#include "game/level/OWEngine.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"

#include <memory>

namespace {

using PCMessage = OWsubTypePCMessage;
// A shield bearer walks up to this distance from the PC he protects.
constexpr float kShieldApproachDistance = 50.0f;

// The reach of an action, as the walk before it takes it.
unsigned int Reach(const OWElementActorPC& pc, OWanimation animation)
{
    return ZENarrow<uint16_t>(pc.GetActionDistance(animation));
}

uint16_t Icon(OWactionIcon icon)
{
    return static_cast<uint16_t>(icon);
}

// Ladders and walls only; other kinds of lift, such as stairs, give false. The kind of the sector
// is checked before the cast.
bool IsMovingLift(const OWSector* sector)
{
    if (!sector->HasKind(OWsectorType::Lift))
        return false;
    const OWliftKind kind = static_cast<const OWSectorLift*>(sector)->mLiftKind;
    return kind == OWliftKind::Ladder || kind == OWliftKind::Wall;
}

// The ways an element walked to becomes the target of an interaction.
struct OWseekAction
{
    // Decides what the search under the pointer accepts. It plays no part when the caller already
    // names a target.
    OWfocus mFocus;
    OWcommand mCommand;
    // Used here to look up the reach of the action.
    OWanimation mAnimation;
    OWactionIcon mIcon;
    uint32_t mulMovementFlags;
};

constexpr uint32_t kSeekToAttack = static_cast<uint32_t>(OWmovementFlag::SeekToAttack) |
                                   static_cast<uint32_t>(OWmovementFlag::NoEndTransition);

// Hit and strangle share the flags for an attack; the lever needs none and healing has its own.
constexpr OWseekAction kHit{OWfocus::Hit, OWcommand::Hit, OWanimation::Hit, OWactionIcon::Hit, kSeekToAttack};
constexpr OWseekAction kStrangle{OWfocus::Strangle, OWcommand::Strangle, OWanimation::Strangle,
                                 OWactionIcon::Strangle, kSeekToAttack};
constexpr OWseekAction kLever{OWfocus::Lever, OWcommand::PullLever, OWanimation::PullLever,
                              OWactionIcon::Lever, 0};
constexpr OWseekAction kHeal{OWfocus::Heal, OWcommand::Heal, OWanimation::Heal, OWactionIcon::Heal,
                             static_cast<uint32_t>(OWmovementFlag::SeekToTend)};

// The first selected PC, or null: every action command is its.
OWElementActorPC* FirstSelected(const OWEngine& engine)
{
    return engine.mlistSelectedPCs.Size() != 0 ? engine.mlistSelectedPCs[0] : nullptr;
}

void ForwardPC(OWEngine& engine, PCMessage subType, OWElementActorPC* pc, uint32_t parameter)
{
    engine.mpMessenger->ForwardMessage(OWMessagePC(subType, pc, parameter));
}

// The chosen action is used up: the selection falls back to none.
void DropAction(OWEngine& engine)
{
    ForwardPC(engine, PCMessage::MSG_SELECT_ACTION, nullptr, 0);
}

// The elements go into the slot being recorded, with the mark's id.
void Store(OWEngine& engine, OWElementActorPC* pc, OWSequenceElement* element, uint32_t id)
{
    // The new sequence holds this one element and is handed to the PC for the slot. The element
    // must not be launched or deleted by the caller afterwards.
    auto* sequence = new OWSequence;
    sequence->Append(element);
    pc->SetQuickActionSequence(sequence, nullptr, engine.mpMessenger->GetRecordedSlot(), id);
}

uint32_t MarkOn(OWEngine& engine, OWElementActorPC* pc, OWElement* element, OWactionIcon icon)
{
    // The mark is tied to the element, so the point is left empty and the layer is 0.
    return engine.mpTitbits->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::ActionMark, element, Icon(icon), pc,
                                       false);
}

uint32_t MarkAt(OWEngine& engine, OWElementActorPC* pc, const ZEGeoPoint3D& point, uint16_t layer,
                OWactionIcon icon, bool running)
{
    // The mark is tied to the place, so no element is given.
    return engine.mpTitbits->AddTitbit(point, layer, OWtitbitKind::ActionMark, nullptr, Icon(icon), pc,
                                       running);
}

void Launch(OWEngine& engine, OWSequenceElement* element)
{
    engine.mpSequenceManager->LaunchSequenceElement("", 0, element);
}

// The PC walks to the element found under the point when it is beyond the action's reach, then acts.
bool SeekAndAct(OWEngine& engine, const ZEGeoPoint2D& point, bool recording, bool doubleClick,
                const OWseekAction& action, OWElement* target)
{
    OWElementActorPC* pc = FirstSelected(engine);
    if (!pc)
        return false;
    // A target passed in wins and the point is then not looked at; this is how healing from a
    // portrait works.
    if (!target)
        target = engine.IsFocusableClickAndDrag(action.mFocus, point, doubleClick, recording);
    // False tells the lever and heal commands that nothing was hit, so the action stays chosen for
    // another click.
    if (!target)
        return false;
    pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, action.mCommand, pc, target), doubleClick,
                               Reach(*pc, action.mAnimation), Icon(action.mIcon), false, false,
                               action.mulMovementFlags);
    // True means that a target was found and handed on, not that the action has been carried out.
    return true;
}

// A throw at an element: made only while its preview holds, or recorded.
void ThrowAt(OWEngine& engine, const ZEGeoPoint2D& point, bool recording, OWfocus focus, OWcommand command,
             OWactionIcon icon)
{
    OWElementActorPC* pc = FirstSelected(engine);
    // SelectAction hides the trajectory, so a click made before the new preview appears throws
    // nothing. A recording needs no preview.
    if (!pc || (!engine.mbTrajectoryShown && !recording))
        return;
    OWElement* target = engine.IsFocusableClickAndDrag(focus, point, false, recording);
    if (!target)
        return;
    // Created only once the target is known, so the early returns above have nothing to free.
    auto* throwing = new OWSequenceElementInteraction(1, command, pc, target);
    if (recording) {
        // The mark is made first, as its id is an argument of the store. The recording ends only
        // after the element is in its slot.
        Store(engine, pc, throwing, MarkOn(engine, pc, target, icon));
        ForwardPC(engine, PCMessage::MSG_STOP_RECORDING_MACRO, pc, 0);
    } else {
        Launch(engine, throwing);
    }
}

// A throw at the place under the point. True when it was thrown rather than recorded.
bool ThrowTo(OWEngine& engine, const ZEGeoPoint2D& point, bool recording, OWcommand command, OWfield field,
             OWactionIcon icon, uint16_t markLayer)
{
    OWElementActorPC* pc = FirstSelected(engine);
    if (!pc || (!engine.mbTrajectoryShown && !recording))
        return false;
    ZEGeoPoint3D place;
    // The click is flat, so it is first turned into a point on the ground; the throw carries that
    // point as a property instead of a target element.
    engine.mpFastFindGrid->Convert2DTo3D(place, point, OWsightObstacleType::Ground);
    auto* throwing = new OWSequenceElementGeneric(1, command, pc);
    throwing->SetProperty(field, place);
    if (recording) {
        Store(engine, pc, throwing, MarkAt(engine, pc, place, markLayer, icon, false));
        ForwardPC(engine, PCMessage::MSG_STOP_RECORDING_MACRO, pc, 0);
        // False although the throw was stored, so that the purse command drops the action only
        // after a real throw.
        return false;
    }
    Launch(engine, throwing);
    return true;
}

// An action the PC does on itself. True when it was done rather than recorded.
bool ActOnSelf(OWEngine& engine, bool recording, OWcommand command, OWactionIcon icon)
{
    OWElementActorPC* pc = FirstSelected(engine);
    if (!pc)
        return false;
    auto* acting = new OWSequenceElement(1, command, pc);
    if (recording) {
        // The PC is both the owner of the mark and the element it is tied to.
        Store(engine, pc, acting, MarkOn(engine, pc, pc, icon));
        ForwardPC(engine, PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0);
        // False keeps the callers from dropping the action after a recording.
        return false;
    }
    Launch(engine, acting);
    return true;
}

// Helping to climb and begging are held postures: the first click takes it up, and while it is held a
// click is a click without action.
void HeldPostureAction(OWEngine& engine, const ZEGeoPoint2D& point, bool recording, bool doubleClick,
                       OWcommand command, OWactionIcon icon, OWposture held, OWposture heldAlternate)
{
    OWElementActorPC* pc = FirstSelected(engine);
    if (!pc)
        return;
    const OWposture posture = pc->mSprite.mPosture;
    // Two postures may count as held: a helper is still helping once the climber is on his
    // shoulders. An action with one held posture passes it twice.
    if (posture != held && posture != heldAlternate) {
        // Tested before the double click, so a recording stores the posture for either kind of
        // click.
        if (recording)
            ActOnSelf(engine, true, command, icon);
        else if (doubleClick)
            DropAction(engine);
        else
            ActOnSelf(engine, false, command, icon);
        return;
    }
    if (!doubleClick) {
        // The click is handled with its recording flag first, and only then is the recording
        // ended.
        engine.LeftClickNoAction(point, recording);
        if (recording)
            ForwardPC(engine, PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0);
    } else if (recording) {
        engine.LeftDoubleClickNoAction(point, true);
        ForwardPC(engine, PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0);
    } else {
        // No new order is given here; the PC is only made fast.
        pc->MakeFast();
    }
}

}   // namespace

// The result is ignored, so the action stays chosen after a hit. Strangling does the same.
void OWEngine::ManageInputActionHit(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    SeekAndAct(*this, point, recording, doubleClick, kHit, nullptr);
}

void OWEngine::ManageInputActionStrangle(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    SeekAndAct(*this, point, recording, doubleClick, kStrangle, nullptr);
}

void OWEngine::ManageInputActionLever(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    // Used up by one success; a click that finds no lever leaves it chosen.
    if (SeekAndAct(*this, point, recording, doubleClick, kLever, nullptr))
        DropAction(*this);
}

// A PC is given when the command comes from a portrait and is then the one healed; otherwise the
// patient is sought under the point.
void OWEngine::ManageInputActionHeal(const ZEGeoPoint2D& point, bool recording, bool doubleClick,
                                     OWElementActorPC* pc)
{
    if (SeekAndAct(*this, point, recording, doubleClick, kHeal, pc))
        DropAction(*this);
}

// The double click is ignored, so each click counts as a throw of its own. The action stays
// chosen, so the next stone needs no new choice. Apples work the same way.
void OWEngine::ManageInputActionStone(const ZEGeoPoint2D& point, bool recording, bool)
{
    ThrowAt(*this, point, recording, OWfocus::Stone, OWcommand::ThrowStone, OWactionIcon::Stone);
}

void OWEngine::ManageInputActionApple(const ZEGeoPoint2D& point, bool recording, bool)
{
    ThrowAt(*this, point, recording, OWfocus::Apple, OWcommand::ThrowApple, OWactionIcon::Apple);
}

void OWEngine::ManageInputActionNet(const ZEGeoPoint2D& point, bool recording)
{
    // The result is ignored, so the net stays chosen after the throw, unlike the purse.
    ThrowTo(*this, point, recording, OWcommand::ThrowNet, OWfield::NetTarget, OWactionIcon::Net, 0);
}

void OWEngine::ManageInputActionPurse(const ZEGeoPoint2D& point, bool recording)
{
    if (ThrowTo(*this, point, recording, OWcommand::ThrowPurse, OWfield::PurseTarget, OWactionIcon::Purse, 0))
        DropAction(*this);
}

void OWEngine::ManageInputActionWasp(const ZEGeoPoint2D& point, bool recording)
{
    // The recorded mark lies on the layer under the pointer, where net and purse use layer 0.
    ThrowTo(*this, point, recording, OWcommand::ThrowWaspNest, OWfield::WaspNestTarget, OWactionIcon::Wasp,
            muwMouseLayer);
}

// Finds the target first, then builds the shot and puts it through the refusals, which differ
// between a recording and a live shot. Each refusal deletes the shot; storing or launching it
// hands it over.
void OWEngine::ManageInputActionBow(const ZEGeoPoint2D& point, bool recording)
{
    OWElementActorPC* archer = FirstSelected(*this);
    if (!archer)
        return;
    const OWSector* stand = archer->mSprite.mpSector;
    // No live shot is made from inside a building or from a lift, except on stairs. An archer
    // without a sector passes, and a recording skips the test.
    if (!recording && stand &&
        (stand->HasKind(OWsectorType::Building) ||
         (stand->HasKind(OWsectorType::Lift) &&
          static_cast<const OWSectorLift*>(stand)->mLiftKind != OWliftKind::Stairs)))
        return;

    OWElement* target = nullptr;
    // Runs from the end of the display list to its start, so where two targets overlap under the
    // pointer, the later one in the list is taken.
    for (unsigned int index = marrayDisplayElements.Size(); index-- > 0;) {
        OWElement* element = marrayDisplayElements.Get(index);
        if (element->IsFocusable(point, archer, OWfocus::Bow)) {
            target = element;
            break;
        }
    }
    if (!target)
        return;

    const bool npc = IsNPC(target->GetKind());
    // The NPC test comes first because the cast to a human is only valid after it.
    const bool protectedTarget =
        npc && (static_cast<OWElementActorHuman*>(target)->IsVIP() || IsCivilian(target->GetKind()));
    auto* shot = new OWSequenceElementInteraction(1, OWcommand::ShootBow, archer, target);
    if (recording) {
        // Known NPCs are taken as they are; the player may not set a shot at a VIP or a civilian ahead.
        if (npc && !target->mbBlip && protectedTarget) {
            delete shot;
            return;
        }
        // A VIP or civilian whose blip flag is set also gets this far, so the recording does not
        // refuse him.
        Store(*this, archer, shot, MarkOn(*this, archer, target, OWactionIcon::Bow));
        ForwardPC(*this, PCMessage::MSG_STOP_RECORDING_MACRO, archer, 0);
        return;
    }
    // A live shot at a VIP or civilian is refused whatever the blip flag says.
    if (protectedTarget) {
        delete shot;
        return;
    }
    // The one refusal that is heard: the archer speaks. The others are silent.
    if (archer->mSprite.mPosture == OWposture::HiddenArcher) {
        delete shot;
        archer->HeroSpeaking(OWheroSpeech::Refuse, 0, OWElementActorPC::kAnyVariant);
        return;
    }
    // The last test, since it asks about this archer and this target together; any answer but
    // CanShoot drops the shot.
    if (archer->CanShootWithBowAt(target) != OWbowReason::CanShoot) {
        delete shot;
        return;
    }
    Launch(*this, shot);
}

void OWEngine::ManageInputActionWhistle(const ZEGeoPoint2D&, bool recording)
{
    // True only after a live whistle, so a recording leaves the action chosen. Eating and
    // listening follow the same rule.
    if (ActOnSelf(*this, recording, OWcommand::Whistle, OWactionIcon::Whistle))
        DropAction(*this);
}

void OWEngine::ManageInputActionEat(const ZEGeoPoint2D&, bool recording)
{
    if (ActOnSelf(*this, recording, OWcommand::Eat, OWactionIcon::Eat))
        DropAction(*this);
}

void OWEngine::ManageInputActionListen(const ZEGeoPoint2D&, bool recording)
{
    if (ActOnSelf(*this, recording, OWcommand::Listen, OWactionIcon::Listen))
        DropAction(*this);
}

void OWEngine::ManageInputActionHelpClimb(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    // Both postures count as held, so a click while someone is on the PC's shoulders does not
    // start the help again.
    HeldPostureAction(*this, point, recording, doubleClick, OWcommand::HelpToClimb, OWactionIcon::HelpToClimb,
                      OWposture::OfferingShoulders, OWposture::CarryingClimber);
}

void OWEngine::ManageInputActionBeggar(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    // Begging has a single held posture, which is therefore given twice.
    HeldPostureAction(*this, point, recording, doubleClick, OWcommand::Beg, OWactionIcon::Beg,
                      OWposture::Begging, OWposture::Begging);
}

// Works out a sector the PC can walk in, a gait and a free place near the click, then sends him
// there with the putting down as what follows the walk.
void OWEngine::ManageInputActionAle(const ZEGeoPoint2D& point, bool recording, bool doubleClick)
{
    OWElementActorPC* pc = FirstSelected(*this);
    OWSector* sector = mpMouseSector;
    if (!pc || !sector)
        return;
    // A jump sector is replaced by the motion area it belongs to. Any other sector that is not a
    // motion area has none to offer and is reported.
    if (!sector->IsMotionArea()) {
        OWSector* area =
            sector->HasKind(OWsectorType::Jump) ? static_cast<OWSectorJump*>(sector)->mpMotionArea : nullptr;
        if (!area) {
            ZEError(false, __FILE__, __LINE__, "pSector = NULL in ManageInputActionAle!");
            return;
        }
        sector = area;
    }
    // Checked after the replacement, so it applies to the area really used. Ale cannot be put down
    // in a doorway, on a ladder or on a climbing wall; stairs are allowed.
    if (sector->HasKind(OWsectorType::Door) || IsMovingLift(sector))
        return;

    OWanimation walk = OWanimation::Walk;
    if (doubleClick) {
        walk = OWanimation::Run;
        // While recording, the running gait goes into the stored walk and its mark, but the PC
        // himself is not made faster now.
        if (!recording)
            pc->MakeFast();
    } else if (pc->mSprite.mPosture == OWposture::Crouched) {
        walk = OWanimation::Creep;
    }
    // The box has the size of the PC in his present posture, centred on the click by the shift.
    // The search may move it to a free place, which is why the walk below goes to the centre of
    // the box and not to the click.
    ZEGeoBoundingBox2D box = pc->mSprite.GetMoveBox(pc->mSprite.mPosture) + ZEGeoVector2D(point);
    if (!mpFastFindGrid->FindAutorizedPosition(box, muwMouseLayer))
        return;

    auto* approach =
        new OWSequenceElementMovement(1, OWcommand::Seek, pc, walk, box.GetCenter(), sector, muwMouseLayer,
                                      pc->GetActionDistance(OWanimation::PutAleDown), {});
    auto putDown = std::make_unique<OWSequence>();
    putDown->Append(new OWSequenceElement(1, OWcommand::PutAleDown, pc));
    // Hung on the walk, so the ale is put down after the PC has arrived. The walk now owns this
    // sequence, and only the walk is stored or launched.
    approach->mpPostSeekSequence = std::move(putDown);

    if (recording) {
        // The mark is placed at the click itself, while the walk aims at the free place found for
        // the box.
        ZEGeoPoint3D place;
        mpFastFindGrid->Convert2DTo3D(place, point, OWsightObstacleType::Picking);
        Store(*this, pc, approach,
              MarkAt(*this, pc, place, muwMouseLayer, OWactionIcon::Ale, walk == OWanimation::Run));
        ForwardPC(*this, PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0);
        return;
    }
    Launch(*this, approach);
    DropAction(*this);
}

// Alternates between two steps through mbShieldActionReady: true waits for the PC to protect,
// false waits for the point of danger. SelectAction sets it to true when a shield is chosen.
void OWEngine::ManageInputActionShield(const ZEGeoPoint2D& point, bool recording, bool, OWElementActorPC* pc)
{
    OWElementActorPC* bearer = FirstSelected(*this);
    if (!bearer)
        return;
    // The first click chooses whom to protect, the second where to face.
    if (mbShieldActionReady) {
        OWElementActorPC* protege = pc;
        // A PC from the portrait needs no search. After a failed search the pointer is reset, so
        // that nothing the search may have written is used.
        if (!protege && !IsPCFocusable(point, OWfocus::Shield, &protege))
            protege = nullptr;
        // A click on nobody leaves the flag as it is, so the next click is again a choice of whom
        // to protect.
        if (!protege)
            return;
        mpShieldPC = protege;
        mbShieldActionReady = false;
        return;
    }
    ZEGeoPoint3D guard;
    mpFastFindGrid->Convert2DTo3D(guard, point, OWsightObstacleType::Ground);
    mShieldVector = ZEGeoVector3D(guard.x, guard.y, guard.z);
    // The next click starts over with the choice of a PC.
    mbShieldActionReady = true;

    auto* raise = new OWSequenceElementGeneric(1, OWcommand::RaiseShield, bearer);
    raise->SetProperty(OWfield::DangerPoint, guard);
    raise->SetProperty(OWfield::DangerLayer, muwMouseLayer);
    raise->SetProperty(OWfield::ShieldPartner, static_cast<OWElement*>(mpShieldPC));
    // Stays the raising itself when nobody is to be protected, so the bearer raises the shield
    // where he stands.
    OWSequenceElement* first = raise;
    if (mpShieldPC) {
        auto* approach = new OWSequenceElementMovement(1, OWcommand::Seek, bearer, OWanimation::Run,
                                                       mpShieldPC, kShieldApproachDistance, {});
        approach->mpPostSeekSequence = std::make_unique<OWSequence>();
        // The walk takes over the raising, which follows on arrival. From here on only the walk
        // may be stored or launched, or the raising would have two owners.
        approach->mpPostSeekSequence->Append(raise);
        first = approach;
    }

    if (recording) {
        // The mark is placed at the point of danger but tied to the protected PC, if there is one.
        const uint32_t id = mpTitbits->AddTitbit(guard, muwMouseLayer, OWtitbitKind::ActionMark, mpShieldPC,
                                                 Icon(OWactionIcon::Shield), bearer, false);
        Store(*this, bearer, first, id);
        // Without a PC to protect, the element is stored but the recording goes on.
        if (mpShieldPC)
            ForwardPC(*this, PCMessage::MSG_STOP_RECORDING_MACRO, nullptr, 0);
        return;
    }
    Launch(*this, first);
    // The old danger point of this bearer goes before the new one is added, so he does not gather
    // one for each click.
    mpTitbits->RemoveTitbit(OWtitbitKind::DangerPoint, bearer);
    mpTitbits->AddTitbit(guard, muwMouseLayer, OWtitbitKind::DangerPoint, bearer, 0, bearer, false);
    if (mpShieldPC)
        ForwardPC(*this, PCMessage::MSG_SELECT_ACTION, bearer, 0);
}
