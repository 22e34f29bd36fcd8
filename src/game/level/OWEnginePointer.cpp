// The mouse pointer of the game view: what lies under the mouse, and the pointer that tells the player
// what a click would do there with the current action.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementProjectile.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorKinds.h"
#include "game/map/OWSectorLift.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>

namespace {

// UpdateMouse starts from this level, so a pointer that never touches the shadow keeps it.
// ChooseBowPointer also uses it as the floor for the level the archer computes.
constexpr uint16_t kDefaultShadowLevel = 40;
constexpr uint16_t kWarningShadowLevel = 50;

// Despite the name, what counts is the kind of lift: a ladder or a wall answers true, stairs
// answer false. The dynamic_cast turns a null sector, or a sector that is no lift, into null, so
// callers may pass either and get false.
bool IsOnMovingLift(const OWSector* sector)
{
    const auto* lift = dynamic_cast<const OWSectorLift*>(sector);
    return lift != nullptr && (lift->mLiftKind == OWliftKind::Ladder || lift->mLiftKind == OWliftKind::Wall);
}

// The target of the current action is outlined as its own pointer outlines it.
void Hover(OWElement* element)
{
    element->Mark();
}

}   // namespace

// The first selected PC stands in a building or climbs a ladder or a wall.
bool OWEngine::IsFirstPCHindered() const
{
    const OWElementActorPC* pc = GetFirstSelectedPC();
    // With nobody selected the answer is true, so the throwing and bow pointers refuse without a
    // case of their own. A PC that stands in no sector is not hindered.
    if (pc == nullptr)
        return true;
    const OWSector* sector = pc->mSprite.mpSector;
    return sector != nullptr && (sector->HasKind(OWsectorType::Building) || IsOnMovingLift(sector));
}

// Works out the patch, layer and sector under a map point and keeps them in members. The pointer
// functions read mpMouseSector and mpMousePatch rather than searching again, so this must run
// after the mouse or the view moves and before a pointer is chosen. The members are cleared first,
// so a point outside the map leaves no sector of an earlier call behind.
void OWEngine::UpdateMouseLocation(const ZEGeoPoint2D& point)
{
    mpMousePatch = nullptr;
    muwMouseLayer = 0;
    mpMouseSector = nullptr;

    const OWElementActorPC* first = GetFirstSelectedPC();
    // The search is given the layer and position of the first selected PC. Without a selection,
    // layer 0 and the map origin stand in. The same variable becomes the mouse layer afterwards,
    // so when no search is made the mouse keeps the PC's layer.
    uint16_t layer = first != nullptr ? first->mSprite.muwLayer : 0;
    const ZEGeoPoint2D reference =
        first != nullptr ? first->mSprite.mpointMapPosition : ZEGeoPoint2D(0.0f, 0.0f);
    OWSector* sector = nullptr;
    const OWFastFindGrid* grid = mpFastFindGrid.get();
    if (grid != nullptr && point.x < mMapSize.x && point.y < mMapSize.y) {
        // Holding the multi-select key switches to the hidden lookup. The pointer without an
        // action follows suit with HiddenGo and HiddenNoGo.
        const int found = GetMessenger().IsMultiSelectKeyHeld()
                              ? grid->GetSectorScreenHidden(point, reference, sector, layer)
                              : grid->GetSectorScreen(point, reference, sector, layer);
        // The result is cut to 16 bits before its sign is tested: a found of 65535 becomes -1 and
        // counts as nothing found. Testing the int directly would take it for a hit. The sector is
        // then reset, whatever the lookup left in it.
        if (static_cast<int16_t>(found) < 0)
            sector = nullptr;
    }
    muwMouseLayer = layer;
    mpMouseSector = sector;

    // A patch stands in for the place it leads to: the mouse sector becomes the destination sector
    // and the layer becomes the patch's own. Later tests on mpMouseSector therefore see the
    // destination, and mpMousePatch is what still tells that a patch was hit.
    if (sector != nullptr && sector->HasKind(OWsectorType::Patch)) {
        OWPatch* patch = static_cast<OWSectorPatch*>(sector)->mpPatch;
        if (patch != nullptr && grid != nullptr) {
            mpMousePatch = patch;
            // A patch without a destination serial leads to the grid's default motion area.
            mpMouseSector = patch->muwDestinationSector == OWSector::kNoSerial
                                ? grid->mpDefaultMotionArea
                                : grid->GetSectorBySerial(patch->muwDestinationSector);
            muwMouseLayer = patch->muwLayer;
        }
    }
    // Read again from the member, because the patch step may have replaced the sector found by the
    // search.
    const OWSector* under = mpMouseSector;
    mbMouseOverDestination =
        mpMousePatch != nullptr ||
        (under != nullptr &&
         (under->IsMotionArea() || under->HasKind(OWsectorType::Door) || under->HasKind(OWsectorType::Jump)));
}

// Chooses the cursor for the current frame and hands it, with its shadow, to the input. Choosing a
// view comes before choosing someone to follow, and both come before the current action. A branch
// that leaves the shadow or the animation alone gets the defaults set here.
void OWEngine::UpdateMouse()
{
    const ZEGeoPoint2D point = GetMousePositionMap();
    OWMessenger& messenger = GetMessenger();
    // The cursor is animated unless ChooseMousePointerForDoor clears the flag, which it reaches
    // through the pointer without an action.
    bool animated = true;
    uint16_t shadowLevel = kDefaultShadowLevel;
    uint16_t shadowColour = 0;
    OWcursor cursor = OWcursor::Default;

    if (messenger.IsChoosingView()) {
        OWElementActorNPC* npc = nullptr;
        OWElementActorPC* pc = nullptr;
        // Hovering is enough to select the element to view; no click is tested here. NPCs are
        // asked before PCs, and PCs are asked only while mbDisplayPCSight is set.
        if (IsNPCFocusable(point, OWfocus::ChooseNPC, &npc))
            SelectViewElement(npc, false);
        else if (mbDisplayPCSight && IsPCFocusable(point, OWfocus::SelectPC, &pc))
            SelectViewElement(pc, false);
        cursor = OWcursor::ChooseView;
    } else if (messenger.IsFollowChoice()) {
        OWElementActorNPC* npc = nullptr;
        if (IsNPCFocusable(point, OWfocus::ChooseNPC, &npc))
            SelectFollowElement(npc);
        cursor = OWcursor::ChooseView;
    } else if (static_cast<uint32_t>(messenger.GetCurrentAction()) >
               static_cast<uint32_t>(OWaction::Whistle)) {
        // The actions are compared by their number, so one placed after Whistle in the enum keeps
        // the default cursor and never reaches ChoosePointerForAction, even if a case is written
        // for it there.
        cursor = OWcursor::Default;
    } else {
        cursor = ChoosePointerForAction(animated, point, shadowLevel, shadowColour);
    }
    ZEThreadedInput::SetCursor(static_cast<uint16_t>(cursor), animated);
    ZEThreadedInput::muwShadowLevel = shadowLevel;
    ZEThreadedInput::muwShadowColor = shadowColour;
}

// Maps the current action to its cursor. Most actions have a pair, one for a usable target and one
// for a refusal. Actions the PC does on itself show ActOnSelf, and some return to the pointer
// without an action once the PC is already performing them. Only the bow changes the shadow.
OWcursor OWEngine::ChoosePointerForAction(bool& animated, const ZEGeoPoint2D& point, uint16_t& shadowLevel,
                                          uint16_t& shadowColour)
{
    const OWMessenger& messenger = GetMessenger();
    OWElementActorPC* first = GetFirstSelectedPC();
    OWElement* element = nullptr;
    switch (messenger.GetCurrentAction()) {
    case OWaction::None: {
        const OWcursor cursor = ChooseMousePointerForNoAction(animated, point);
        // The PC popup is refreshed in this case alone; with an action chosen, no show or hide
        // message goes out from here.
        UpdatePCPopupInformation(point);
        return cursor;
    }
    case OWaction::Bow: return ChooseBowPointer(point, shadowLevel, shadowColour);
    case OWaction::Hit:
    case OWaction::HitHard:
        // The focus test fills element and must stay on the left: GetKind is reached only after it
        // succeeded.
        if (IsFocusableGeneric(point, OWfocus::Hit, &element) && IsNPC(element->GetKind())) {
            Hover(element);
            return OWcursor::Hit;
        }
        return OWcursor::NoHit;
    case OWaction::Purse:
        // The purse and the net pass true to have the sector under the mouse tested. The wasp nest
        // passes false, so a missing sector, a door, a ladder or a wall under the mouse does not
        // refuse it.
        return ChooseThrowAtPointPointer(point, OWobjectType::Purse, true, OWcursor::Purse,
                                         OWcursor::NoPurse);
    case OWaction::Net:
        return ChooseThrowAtPointPointer(point, OWobjectType::Net, true, OWcursor::Net, OWcursor::NoNet);
    case OWaction::Wasp:
        return ChooseThrowAtPointPointer(point, OWobjectType::WaspNest, false, OWcursor::Wasp,
                                         OWcursor::NoWasp);
    case OWaction::Stone:
        // The last argument separates the stone from the apple: the stone marks the NPC it is
        // aimed at as targeted, the apple does not.
        return ChooseThrowAtElementPointer(point, OWfocus::Stone, OWobjectType::Stone, OWcursor::Stone,
                                           OWcursor::NoStone, true);
    case OWaction::Apple:
        return ChooseThrowAtElementPointer(point, OWfocus::Apple, OWobjectType::Apple, OWcursor::Apple,
                                           OWcursor::NoApple, false);
    case OWaction::Shield:
    case OWaction::BigShield: {
        const bool big = messenger.GetCurrentAction() == OWaction::BigShield;
        // Until the shield is ready the pointer asks for a point and no PC is looked for. Once it
        // is ready, the pointer looks for the PC to protect and outlines him.
        if (!mbShieldActionReady)
            return big ? OWcursor::BigShieldPoint : OWcursor::ShieldPoint;
        OWElementActorPC* protege = nullptr;
        if (IsPCFocusable(point, OWfocus::Shield, &protege)) {
            Hover(protege);
            return big ? OWcursor::BigShield : OWcursor::Shield;
        }
        return big ? OWcursor::NoBigShield : OWcursor::NoShield;
    }
    case OWaction::Strangle:
        if (IsFocusableGeneric(point, OWfocus::Strangle, &element)) {
            Hover(element);
            return OWcursor::Strangle;
        }
        return OWcursor::NoStrangle;
    case OWaction::Lever:
        return IsFocusableGeneric(point, OWfocus::Lever) ? OWcursor::Lever : OWcursor::NoLever;
    case OWaction::HelpToClimb: {
        if (first == nullptr)
            return OWcursor::ActOnSelf;
        const OWposture posture = first->mSprite.mPosture;
        // A PC already offering his shoulders, or carrying a climber while not hindered, is moved
        // like any other, so the pointer is the one without an action. A hindered carrier keeps
        // ActOnSelf.
        if (posture == OWposture::OfferingShoulders ||
            (posture == OWposture::CarryingClimber && !IsFirstPCHindered()))
            return ChooseMousePointerForNoAction(animated, point);
        return OWcursor::ActOnSelf;
    }
    case OWaction::Ale: {
        const OWSector* under = mpMouseSector;
        // The ale is refused where there is no sector, at a door, and on a ladder or a wall. The
        // state of the selected PC is not looked at here.
        if (under == nullptr || under->HasKind(OWsectorType::Door) || IsOnMovingLift(under))
            return OWcursor::NoAle;
        return OWcursor::Ale;
    }
    case OWaction::Eat:
    case OWaction::Guzzle:
    case OWaction::Whistle: return OWcursor::ActOnSelf;
    case OWaction::Listen:
        // The posture or state decides whether the action has begun: before it the pointer stands
        // for acting on oneself, during it the player can point at the map as usual. Begging works
        // the same way.
        if (first != nullptr && first->GetActionState() == OWactionState::Listening)
            return ChooseMousePointerForNoAction(animated, point);
        return OWcursor::ActOnSelf;
    case OWaction::Heal:
        if (IsFocusableGeneric(point, OWfocus::Heal, &element)) {
            Hover(element);
            return OWcursor::Heal;
        }
        return OWcursor::NoHeal;
    case OWaction::Beggar:
        if (first != nullptr && first->mSprite.mPosture == OWposture::Begging)
            return ChooseMousePointerForNoAction(animated, point);
        return OWcursor::ActOnSelf;
    default: return OWcursor::Default;
    }
}

// The purse, the net and the wasps are thrown at a point of the map.
OWcursor OWEngine::ChooseThrowAtPointPointer(const ZEGeoPoint2D& point, OWobjectType type, bool testSector,
                                             OWcursor valid, OWcursor invalid)
{
    OWElementActorPC* first = GetFirstSelectedPC();
    const OWSector* under = mpMouseSector;
    // A missing PC is part of the refusal, so first is not null once the refusal below has been
    // passed. The sector is looked at only for types that ask for it, which means under may still
    // be null afterwards when testSector is false.
    bool refused = first == nullptr || IsFirstPCHindered();
    if (!refused && testSector)
        refused = under == nullptr || under->HasKind(OWsectorType::Door) || IsOnMovingLift(under);
    if (refused || !mpFastFindGrid) {
        mbTrajectoryShown = false;
        return invalid;
    }
    ZEGeoPoint3D target;
    mpFastFindGrid->Convert2DTo3D(target, point, OWsightObstacleType::Ground);
    // While recording, the range is not asked at all, because the operand on the left already
    // decides. The trajectory is still tested below.
    if (!GetMessenger().IsRecording() && !first->IsInRangeForProjectile(type, target, nullptr)) {
        mbTrajectoryShown = false;
        return invalid;
    }
    if (IsValidTrajectory(point, target, nullptr))
        return valid;
    // A refusal takes the trajectory off the screen. A valid throw leaves the flag as
    // IsValidTrajectory left it.
    mbTrajectoryShown = false;
    return invalid;
}

// The stone and the apple are thrown at an element.
OWcursor OWEngine::ChooseThrowAtElementPointer(const ZEGeoPoint2D& point, OWfocus focus, OWobjectType type,
                                               OWcursor valid, OWcursor invalid, bool target)
{
    OWElementActorPC* first = GetFirstSelectedPC();
    OWElement* element = nullptr;
    if (first == nullptr || IsFirstPCHindered() || !IsFocusableGeneric(point, focus, &element)) {
        mbTrajectoryShown = false;
        return invalid;
    }
    const bool recording = GetMessenger().IsRecording();
    ZEGeoPoint3D aim;
    // The range call stands on the left so that it runs while recording too: aim is declared
    // without a value, handed to this call and then used by IsValidTrajectory. With the operands
    // swapped, a recorded throw would be tested without it. Recording overrides only the refusal.
    if (!first->IsInRangeForProjectile(type, aim, element) && !recording) {
        mbTrajectoryShown = false;
        return invalid;
    }
    if (!IsValidTrajectory(point, aim, element)) {
        mbTrajectoryShown = false;
        return invalid;
    }
    // Elements that are no NPC also give the valid pointer, but without outline or target mark.
    // The kind must be known before the cast to an NPC below.
    if (IsNPC(element->GetKind())) {
        Hover(element);
        if (target && !recording)
            static_cast<OWElementActorNPC*>(element)->mbTargeted = true;
    }
    return valid;
}

// Chooses the bow pointer and the shadow that goes with it. The checks run from the archer to the
// target: is he hindered, does something take the bow focus, can he shoot it, and what kind of
// element is it. Each refusal returns early, so the level and colour set up to that point are the
// ones shown.
OWcursor OWEngine::ChooseBowPointer(const ZEGeoPoint2D& point, uint16_t& shadowLevel, uint16_t& shadowColour)
{
    constexpr uint16_t kNightAmbiance = 4;
    OWElementActorPC* archer = GetFirstSelectedPC();
    if (archer == nullptr)
        return OWcursor::Default;
    OWElement* element = nullptr;
    // A recorded shot needs only a target that takes the focus. Range, archer and trajectory are
    // not tested, and the shadow level is 0.
    if (GetMessenger().IsRecording()) {
        mbTrajectoryShown = false;
        shadowLevel = 0;
        if (IsFocusableGeneric(point, OWfocus::Bow, &element)) {
            Hover(element);
            return OWcursor::Bow;
        }
        return OWcursor::NoBow;
    }
    const uint16_t red = mpDrawManager != nullptr ? mpDrawManager->CreateColor(255, 0, 0) : 0;
    if (IsFirstPCHindered()) {
        mbTrajectoryShown = false;
        shadowLevel = kWarningShadowLevel;
        shadowColour = red;
        return OWcursor::NoBow;
    }
    // The archer's level can raise the shadow but not lower it under the default: a computed 25
    // gives 40, a computed 60 gives 60. A hindered archer has returned before this point with the
    // warning level.
    shadowLevel = std::max(kDefaultShadowLevel,
                           archer->CalculateShootingLevel(nullptr, point, 1, muiAmbiance == kNightAmbiance));
    if (!IsFocusableGeneric(point, OWfocus::Bow, &element)) {
        mbTrajectoryShown = false;
        return OWcursor::NoBow;
    }
    uint16_t shotKind = 0;
    // shotKind goes in as 0 and is read back after the call: 1 stands for an arcing shot, anything
    // else for a straight one.
    const OWbowReason reason = archer->CanShootWithBowAt(element, shotKind);
    if (reason != OWbowReason::CanShoot) {
        mbTrajectoryShown = false;
        // Only a target out of range gets the red warning and BowRefused. For other reasons the
        // computed shadow level stays and the plain refusal is shown.
        if (reason == OWbowReason::OutOfRange) {
            shadowLevel = kWarningShadowLevel;
            shadowColour = red;
            return OWcursor::BowRefused;
        }
        return OWcursor::NoBow;
    }
    constexpr uint16_t kArcingShot = 1;
    const bool arcing = shotKind == kArcingShot;
    // A trajectory is asked for only when the shot arcs. Its answer does not change the cursor,
    // since CanShootWithBowAt has already allowed the shot. A straight shot takes the line off the
    // screen.
    if (arcing)
        IsValidTrajectory(point, ZEGeoPoint3D(0.0f, 0.0f, 0.0f), element);
    else
        mbTrajectoryShown = false;

    const OWelementKind kind = element->GetKind();
    // The order of these tests matters: a civilian gets his own colour and cursor even if the
    // tests for a VIP or an NPC would also accept him, and a VIP is told apart before the camps
    // are compared.
    if (IsCivilian(kind)) {
        Hover(element);
        shadowColour = mpDrawManager != nullptr ? mpDrawManager->CreateColor(0, 144, 255) : 0;
        shadowLevel = kWarningShadowLevel;
        static_cast<OWElementActorNPC*>(element)->mbTargeted = true;
        return arcing ? OWcursor::BowArcCivilian : OWcursor::BowCivilian;
    }
    if (IsHuman(kind) && static_cast<OWElementActorHuman*>(element)->IsVIP()) {
        Hover(element);
        shadowColour = mpDrawManager != nullptr ? mpDrawManager->CreateColor(170, 0, 255) : 0;
        shadowLevel = kWarningShadowLevel;
        // The test for a VIP is made on humans, which need not be NPCs, so the kind is checked
        // before the cast that sets the mark.
        if (IsNPC(kind))
            static_cast<OWElementActorNPC*>(element)->mbTargeted = true;
        return arcing ? OWcursor::BowArcVip : OWcursor::BowVip;
    }
    if (IsNPC(kind)) {
        Hover(element);
        auto* npc = static_cast<OWElementActorNPC*>(element);
        // An NPC of the archer's own camp is outlined but gets the refusing pointer and no target
        // mark.
        if (npc->GetCamp() == archer->GetCamp())
            return OWcursor::NoBow;
        npc->mbTargeted = true;
        return arcing ? OWcursor::BowArc : OWcursor::Bow;
    }
    // A target object is shot at like an enemy, but it is no NPC and so has no mbTargeted to set.
    if (kind == OWelementKind::Target) {
        Hover(element);
        return arcing ? OWcursor::BowArc : OWcursor::Bow;
    }
    return OWcursor::NoBow;
}
