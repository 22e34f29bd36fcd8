// What a player character throws, picks up and carries: nets, wasp nests, purses, stones and apples
// thrown from its hand, items taken from the ground, bodies carried on its shoulders and put down, and
// the coins it begs for.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/elements/OWElementApple.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementStone.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorScript.h"
#include "zelibng/containers/ZEArray.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr float kLongThrow = 345.9f;   // apples, purses, nets and wasp nests
constexpr float kStoneThrow = 230.6f;
// A thrower above the target reaches about a tenth of the height farther; y counts a third more.
constexpr float kHeightBonus = 0.100334674f;
constexpr float kDepthFactor = 1.33f;
constexpr float kCoinReach = 100.0f;   // a begging character gathers the coins this close
constexpr float kShoulderTop = 90.0f;
constexpr float kShoulderBottom = 50.0f;
// Taken from the campaign's ransom for a thrown purse, on top of the one purse that Throw takes
// from the ammunition.
constexpr int32_t kPursePrice = 50;

// How one kind of thing flies and which action's ammunition pays for it. ParametersOf turns a
// recipe into the ThrowParameters that Throw expects.
struct ThrowRecipe
{
    float apex;
    float gravity;
    uint16_t steps;   // 0 lets the projectile choose
    OWaction action;
};
constexpr ThrowRecipe kNetThrow{30.0f, 0.6f, 0, OWaction::Net};
constexpr ThrowRecipe kWaspNestThrow{50.0f, 0.5f, 0, OWaction::Wasp};
constexpr ThrowRecipe kPurseThrow{15.0f, 0.2f, 0, OWaction::Purse};
// The tiny apex and the fixed single step make a stone fly almost flat; the other recipes arc
// higher and leave the step count at 0.
constexpr ThrowRecipe kStoneRecipe{0.001f, 0.1f, 1, OWaction::Stone};
constexpr ThrowRecipe kAppleThrow{15.0f, 0.8f, 0, OWaction::Apple};

// The point an aimed throw goes for: a human's eyes, the centre of anything else. Which elements
// count as humans is the caller's mask.
ZEGeoPoint3D AimPoint(const OWElement& target, uint32_t humanMask)
{
    // The cast to a human is valid only because the masked kind has just been compared with the
    // human value, so a caller's mask must not let other kinds match it.
    if ((static_cast<uint32_t>(target.GetKind()) & humanMask) == OWelementKindBits::kHumanValue)
        return static_cast<const OWElementActorHuman&>(target).ComputeEyesPoint(OWposture::Unspecified);
    return target.GetCenter();
}

const OWElementActor* MovingNPC(const OWElement* target)
{
    // Answers any NPC, whether or not it is moving at the moment. For a null target or another
    // kind it answers null, and the throw is then computed without a lead.
    return target && IsNPC(target->GetKind()) ? static_cast<const OWElementActor*>(target) : nullptr;
}

OWFastFindGrid* Grid()
{
    // Null when there is no grid; the callers that can run without one test for it first.
    return OWFastFindGrid::mpFastFindGrid;
}

// The lowest ceiling over the point among the apex zones of its cell.
void LowestApexAt(const ZEGeoPoint2D& point, uint16_t layer, const OWSectorScript*& lowest)
{
    // Needs a grid, which the caller must have checked. The caller's lowest is kept unless a lower
    // zone turns up, so several points can be searched one after another with the same pointer.
    ZEArray<OWSector*> zones;
    Grid()->GetSectors(point, layer, OWsectorType::FlatTrajectory, zones);
    for (OWSector* zone : zones) {
        // GetSectors answers for the point's grid cell, so a zone may touch the cell without
        // covering the point itself.
        if (!zone->Contains(point))
            continue;
        const auto* apex = static_cast<const OWSectorScript*>(zone);
        if (!lowest || apex->mfApexHeight < lowest->mfApexHeight)
            lowest = apex;
    }
}

}   // namespace

// Throws.

void OWElementActorPC::Throw(OWElementProjectile* projectile, const ZEGeoPoint3D& target,
                             const ThrowParameters& throwing, const OWElementActor* lead)
{
    // The common path of the throws: place one piece in the hand, compute its flight, give it to
    // the engine and take one from the ammunition. Neither range nor remaining ammunition is
    // tested here; a caller has to do that beforehand.
    projectile->Create(true);
    projectile->SetQuantity(1);
    const ZEGeoPoint3D hand = ComputeHandPoint();
    const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
        ZEGeoVector3D(target - hand), throwing.mfApex, throwing.mfGravity, throwing.muwSteps, lead);
    // The velocity was worked out from this same hand point, so the flight has to start there or
    // it would miss the target.
    projectile->ComputeTrajectory(hand, velocity);
    // A net needs a further setup of its own, which comes after the common trajectory has been
    // computed.
    if (projectile->GetObjectType() == OWobjectType::Net)
        static_cast<OWElementNet*>(projectile)->InitializeTrajectory();
    projectile->Hourglass();
    mSprite.GetPosition(projectile->mThrownFrom);
    // Set after GetPosition, so that the recorded origin keeps the thrower's ground point.
    projectile->mThrownFrom.SetPoint(GetPositionGround());
    if (OWEngine::mpEngine)
        OWEngine::mpEngine->AddElement(projectile, false, true);
    DecreaseAmmoAmount(throwing.mAction, 1, true);
}

namespace {

OWElementActorPC::ThrowParameters ParametersOf(const ThrowRecipe& recipe)
{
    return {recipe.apex, recipe.gravity, recipe.steps, recipe.action};
}

}   // namespace

void OWElementActorPC::ThrowNetAt(const ZEGeoPoint3D& target)
{
    Throw(new OWElementNet(nullptr), target, ParametersOf(kNetThrow), nullptr);
}

void OWElementActorPC::ThrowWaspNestAt(const ZEGeoPoint3D& target)
{
    Throw(new OWElementWaspNest(nullptr), target, ParametersOf(kWaspNestThrow), nullptr);
}

void OWElementActorPC::ThrowPurseAt(const ZEGeoPoint3D& target)
{
    // Throw comes first and already takes the purse from the ammunition; the ransom then drops by
    // 50 if a campaign is running.
    Throw(new OWElementPurse(this), target, ParametersOf(kPurseThrow), nullptr);
    if (OWCampaign::mpCampaign)
        OWCampaign::mpCampaign->AddValue(OWCampaignValue::Ransom, -kPursePrice);
}

void OWElementActorPC::ThrowStoneAt(const OWElement* target)
{
    // An NPC is hit at the eyes and also passed as lead, so that the velocity can allow for it.
    // Any other target is aimed at in its centre, with a null lead. The target itself must not be
    // null.
    Throw(new OWElementStone(this), AimPoint(*target, OWelementKindBits::kNPCMask),
          ParametersOf(kStoneRecipe), MovingNPC(target));
}

void OWElementActorPC::ThrowAppleAt(const OWElement* target)
{
    Throw(new OWElementApple(this), AimPoint(*target, OWelementKindBits::kNPCMask), ParametersOf(kAppleThrow),
          MovingNPC(target));
}

bool OWElementActorPC::IsInRangeForProjectile(OWobjectType type, ZEGeoPoint3D& point,
                                              const OWElement* element) const
{
    // With an element given, the caller's point is overwritten by the aim point, even when the
    // answer turns out to be false. Without one, the point is used as it came in.
    if (element)
        point = AimPoint(*element, OWelementKindBits::kHumanMask);
    float range = 0.0f;
    switch (type) {
    case OWobjectType::Apple:
    case OWobjectType::Purse:
    case OWobjectType::Net:
    case OWobjectType::WaspNest: range = kLongThrow; break;
    case OWobjectType::Stone: range = kStoneThrow; break;
    default: return false;   // nothing else is thrown
    }
    const ZEGeoPoint3D hand = ComputeHandPoint();
    const float dx = point.x - hand.x;
    // Distance along y is stretched before the comparison, so the range on the map is an ellipse:
    // on level ground a stone reaches 230.6 along x but only about 173 along y.
    const float dy = kDepthFactor * (point.y - hand.y);
    const float drop = hand.z - point.z;
    if (drop > 0.0f) {
        // Thrown from 100 above the target, an apple reaches 345.9 + 10.03, about 355.9. The
        // height then only adds reach and is left out of the distance.
        const float reach = range + kHeightBonus * drop;
        return dx * dx + dy * dy < reach * reach;
    }
    // A target level with the hand or above it has the height counted as distance. For a stone
    // thrown at something 100 higher, about 208 of the 230.6 remain for the ground distance along
    // x.
    return dx * dx + dy * dy + drop * drop < range * range;
}

float OWElementActorPC::GetMaxThrowingApexHeight(const ZEGeoPoint2D& target) const
{
    OWFastFindGrid* grid = Grid();
    if (!grid)
        return 0.0f;
    // Shared by both searches, so the answer is the lower ceiling of the two ends: 120 over the
    // thrower and 80 over the target give 80. Zones between the two points are not looked at.
    const OWSectorScript* lowest = nullptr;
    const uint16_t layer = mSprite.muwLayer;
    LowestApexAt(GetPositionGround(), layer, lowest);
    const float width = OWFastFindGrid::kBlockSize * grid->muwWidth;
    const float height = OWFastFindGrid::kBlockSize * grid->muwHeight;
    // A target outside the map has no cell to search, so it is skipped and the thrower's own
    // position decides alone.
    if (target.x >= 0.0f && target.x < width && target.y >= 0.0f && target.y < height)
        LowestApexAt(target, layer, lowest);
    // 0 means that no apex zone was found, not that the throw must stay on the ground.
    return lowest ? lowest->mfApexHeight : 0.0f;
}

// Carrying and putting down.

bool OWElementActorPC::GetDropPosition(ZEGeoPoint2D& point) const
{
    OWFastFindGrid* grid = Grid();
    if (!grid)
        return false;
    const ZEGeoPoint3D hand = ComputeHandPoint();
    const ZEGeoPoint2D handOnMap(hand.x, hand.y);
    // The PC's own move box, shifted to the hand, stands for the room the dropped thing needs.
    ZEGeoBoundingBox2D box = mSprite.GetMoveBox() + ZEGeoVector2D(handOnMap);
    if (!grid->FindAutorizedPosition(box, handOnMap, mSprite.muwLayer))
        return false;
    // The centre is read after the search, because the search may have moved the box. On failure
    // the caller's point stays untouched.
    point = box.GetCenter();
    return true;
}

bool OWElementActorPC::CanCarryOnShoulders() const
{
    OWFastFindGrid* grid = Grid();
    if (!grid)
        return true;
    // Tests the stretch from 90 down to 50 above the PC's position against obstacles to
    // projectiles; anything in between leaves no room for a climber. Without a grid nothing can
    // block it.
    const ZEGeoPoint3D& at = mSprite.mpoint3DPosition;
    return grid->IsReachable(ZEGeoPoint3D(at.x, at.y, at.z + kShoulderTop),
                             ZEGeoPoint3D(at.x, at.y, at.z + kShoulderBottom),
                             OWsightObstacleType::Projectiles);
}

bool OWElementActorPC::IsCorpseDroppable(OWElementActorHuman* carried, ZEGeoPoint2D& point) const
{
    // Inside a building there is no search, and the point stays as the caller gave it.
    if (IsInsideBuilding())
        return true;
    OWFastFindGrid* grid = Grid();
    const uint16_t layer = mSprite.muwLayer;
    const ZEGeoPoint2D ground = GetPositionGround();
    // Lying is tried first and standing only when that fails. A place counts only if it is also
    // reachable from the PC's ground position, so a body does not end up behind an obstacle.
    for (OWposture posture : {OWposture::Lying, OWposture::Upright}) {
        ZEGeoBoundingBox2D box = carried->mSprite.GetMoveBox(posture) + ZEGeoVector2D(point);
        if (!grid || !grid->FindAutorizedPosition(box, layer) ||
            !grid->IsReachable(ground, box.GetCenter(), layer))
            continue;
        // A body that only fits standing goes down folded.
        if (posture == OWposture::Upright)
            carried->mSprite.mbBodyShifted = true;
        point = box.GetCenter();
        return true;
    }
    // On failure the wished place is replaced by the PC's own ground position, so the caller must
    // go by the answer and not by a changed point.
    point = ground;
    return false;
}

void OWElementActorPC::DropCorpse(uint16_t directionOffset, bool inPlace)
{
    OWElementActorHuman* body = mpCarriedHuman;
    if (!body)
        return;
    // The body takes over obstacle, layer and sector before its position is computed, so that it
    // is placed on the same level as its carrier.
    body->mSprite.SetObstacle(mSprite.mpObstacle);
    body->mSprite.muwLayer = mSprite.muwLayer;
    body->mSprite.mpSector = mSprite.mpSector;
    const ZEGeoPoint2D ground = GetPositionGround();
    // In place, the body's position is computed at once. Otherwise a free spot for a lying body is
    // searched near the PC, with the PC's ground position as fallback, and left as a pending
    // position.
    if (inPlace) {
        body->mSprite.SetPositionMap(ground);
        body->mSprite.ComputePositionAll();
        body->mSprite.ComputeDisplayOrder(nullptr, false);
    } else {
        ZEGeoPoint2D drop = ground;
        ZEGeoBoundingBox2D box =
            body->mSprite.GetMoveBox(OWposture::Lying) + ZEGeoVector2D(mSprite.GetCurrentPointMap());
        if (Grid() && Grid()->FindAutorizedPosition(box, ground, mSprite.muwLayer))
            drop = box.GetCenter();
        body->mPendingMap = drop;
        body->mbPendingMap = true;
        body->mSprite.mulPositionFlags = {OWpositionFlag::Position3D, OWpositionFlag::Map,
                                          OWpositionFlag::Sprite};
    }
    // Directions run from 0 to 15 and wrap around: a PC facing 6 with an offset of 12 gives 18 %
    // 16 = 2.
    const uint16_t facing = static_cast<uint16_t>((mSprite.muwDirection + directionOffset) % 16);
    body->mSprite.muwDirection = facing;
    body->mSprite.muwWantedDirection = facing;
    body->SetStates(mulCarriedPosture, OWactionState::Idle);
    SetStates(OWposture::Upright, OWactionState::Idle);
    body->Wait(OWpriority::Wait);
    if (IsInsideBuilding() && (body->IsDead() || body->mbUnconscious)) {
        body->StartHulk(static_cast<uint16_t>(OWoutlineColour::Focus), 2, true, 1.0f);
        body->SetActive(true);
    }
    // Both ends of the link are cleared together and last, as the steps above still need the body.
    body->mpCarrier = nullptr;
    mpCarriedHuman = nullptr;
}

void OWElementActorPC::TakeObject(OWElementObject* object, bool give)
{
    // Action and quantity are read up front, so the object is not touched again once the engine
    // has removed it.
    const OWaction action = object->mAction;
    const uint16_t quantity = object->muwQuantity;
    // An action without a counter has the amount -1.
    const int32_t room =
        static_cast<int32_t>(GetMaximalAmmoAmount(action)) - static_cast<int16_t>(GetAmmoAmount(action));
    // With 8 of at most 10 and an object of 5, the room is 2: the PC gets 2 and the object stays
    // on the ground with 3. Without give, the object is removed whole and no ammunition is added.
    if (room < quantity && give) {
        object->SetQuantity(static_cast<uint16_t>(quantity - room));
        IncreaseAmmoAmount(action, static_cast<uint16_t>(room));
        return;
    }
    if (OWEngine::mpEngine)
        OWEngine::mpEngine->RemoveElement(object, false, true);
    if (give)
        IncreaseAmmoAmount(action, quantity);
}

// Begging.

void OWElementActorPC::SetBeggarFlagsOfNearCoinsOnGround(bool flag)
{
    if (!OWEngine::mpEngine)
        return;
    // The distance is measured from where the PC stands at the call, so clearing the flag reaches
    // only the coins near it then.
    const ZEGeoPoint2D ground = GetPositionGround();
    for (OWElement* element : OWEngine::mpEngine->marrayElements) {
        if (!IsObject(element->GetKind()))
            continue;
        auto* object = static_cast<OWElementObject*>(element);
        if (object->GetObjectType() == OWobjectType::Coin &&
            (object->GetPositionGround() - ground).MaxNorm(1.0f) < kCoinReach)
            object->mbHiddenFromNPCs = flag;
    }
}

void OWElementActorPC::BidForMoney()
{
    if (!OWEngine::mpEngine)
        return;
    // The first NPC in the engine's list that can give does so, not the nearest one, and one call
    // brings at most one gift.
    for (OWElementActorNPC* npc : OWEngine::mpEngine->marrayNPCs) {
        if (npc->CanGiveMoneyToBeggar(this)) {
            npc->GiveMoneyToBeggar(this);
            return;
        }
    }
}
