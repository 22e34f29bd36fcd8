// Items on the map: their copy of the prototype, their tick as blips, drawing, repulsion and the pointer.
#include "game/elements/OWElementObject.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWMessageVocabulary.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sprites/OWRepulsiveObjects.h"
#include "zelibng/files/ZERecord.h"

#include <array>
#include <utility>

namespace {

constexpr OWanimation kRestAnimation = static_cast<OWanimation>(0);

// The items of each action: the bonus that gives its ammunition and the accessory it throws or drops.
struct ActionItems
{
    OWaction mAction;
    OWobjectType mBonus;
    OWobjectType mAccessory;
};

constexpr std::array<ActionItems, 10> kActionItems{{
    {OWaction::Bow, OWobjectType::BonusArrows, OWobjectType::Arrow},
    {OWaction::Purse, OWobjectType::BonusPurses, OWobjectType::Purse},
    {OWaction::Stone, OWobjectType::BonusStones, OWobjectType::Stone},
    {OWaction::Apple, OWobjectType::BonusApples, OWobjectType::Apple},
    {OWaction::Ale, OWobjectType::BonusAle, OWobjectType::Ale},
    {OWaction::Eat, OWobjectType::BonusLegOfLamb, OWobjectType::None},
    {OWaction::Guzzle, OWobjectType::BonusLegOfLamb, OWobjectType::None},
    {OWaction::Heal, OWobjectType::BonusPlants, OWobjectType::None},
    {OWaction::Net, OWobjectType::BonusNets, OWobjectType::Net},
    {OWaction::Wasp, OWobjectType::BonusWaspNests, OWobjectType::WaspNest},
}};

const ActionItems* ItemsOf(OWaction action)
{
    for (const ActionItems& items : kActionItems)
        if (items.mAction == action)
            return &items;
    return nullptr;
}

// Whether the PC has the action and room for one more of its ammunition.
bool HasRoomFor(const OWElementActorPC& pc, OWaction action)
{
    const int16_t slot = pc.GetActionIndex(action);
    if (slot == OWElementActorPC::kNoSlot)
        return false;
    return pc.GetAmmoAmount(action) < pc.muwMaximalAmmo[static_cast<size_t>(slot)];
}

// Only a PC that is up and about notices a hidden item: not one that is netted, tied or in a coma.
bool IsUsable(const OWElementActorPC& pc)
{
    return pc.IsActive() && pc.mbPlayable && !pc.IsOutOfOrder();
}

}   // namespace

OWElementObject::OWElementObject(OWobjectType type, OWaction action, bool blip, OWelementKind kind)
    : OWElement(kind, blip), mObjectType(type), mAction(action),
      mpRepulsivePoint(std::make_unique<OWRepulsivePoint>())
{
    if (blip)
        muwMinimapCode = 0;
}

OWElementObject::~OWElementObject() = default;

bool OWElementObject::Create(bool)
{
    const OWElementObjectMaster* master = OWElementObjectMaster::GetMaster(mObjectType);
    if (master == nullptr)
        return false;
    mSprite.CloneSpriteScriptFrom(master->mSprite);
    muwRecordCode = master->muwRecordCode;
    mbColourVariant = master->mbColourVariant;
    CreateSurfaces();
    PlayAnimation(kRestAnimation);
    return true;
}

OWaction OWElementObject::ActionOfType(OWobjectType type)
{
    for (const ActionItems& items : kActionItems)
        if (items.mBonus == type || (items.mAccessory == type && type != OWobjectType::None))
            return items.mAction;
    return OWaction::None;
}

OWobjectType OWElementObject::BonusTypeOfAction(OWaction action)
{
    const ActionItems* items = ItemsOf(action);
    return items != nullptr ? items->mBonus : OWobjectType::None;
}

OWobjectType OWElementObject::AccessoryTypeOfAction(OWaction action)
{
    const ActionItems* items = ItemsOf(action);
    return items != nullptr ? items->mAccessory : OWobjectType::None;
}

bool OWElementObject::IsMoney(OWobjectType type)
{
    return type == OWobjectType::Purse || type == OWobjectType::Coin || type == OWobjectType::BonusRansom;
}

bool OWElementObject::IsRelic(OWobjectType type)
{
    return type >= OWobjectType::RelicAmpulla && type <= OWobjectType::RelicSword;
}

bool OWElementObject::Hourglass()
{
    OWElement::Hourglass();
    if (mbActive && !OWSprite::IsWorldFrozen())
        mSprite.PerformVirginIncrement(GetProgression());
    OWEngine* engine = OWEngine::mpEngine;
    if (!mbBlip || !mbActive || engine == nullptr ||
        (engine->mulFrame + mulCreationNumber) % kBlipTestPeriod != 0)
        return true;
    ZEGeoPoint3D point = mSprite.mpoint3DPosition;
    point.z += kBlipSightHeight;
    for (OWElementActorPC* pc : engine->marrayPCs)
        if (IsUsable(*pc) && pc->SeesBlip(point)) {
            RevealBlip();
            break;
        }
    return true;
}

bool OWElementObject::Instruct(OWSequenceElement* element)
{
    element->SetState(OWsequenceState::Refused, OWstateFlags(OWstateFlag::FromNextStep));
    return false;
}

bool OWElementObject::IsShown() const
{
    return mbActive && !mbBlip;
}

OWChange* OWElementObject::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t)
{
    if (!IsShown()) {
        mSprite.UpdateBoundingBox();
        return nullptr;
    }
    const bool onLayer = mSprite.muwLayer != OWPositionInterface::kNoLayer;
    const OWrenderingMaskKind masks =
        onLayer && !IsInFlight() ? OWrenderingMaskKind::Character : OWrenderingMaskKind::Projectile;
    OWSpriteVariant variant = OWSpriteVariant::Day;
    if (mbColourVariant && OWEngine::mpEngine != nullptr) {
        variant = OWEngine::mpEngine->GetDefaultVariant();
        const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
        if (onLayer && grid != nullptr && grid->IsInShadowSector(mSprite.mpointMapPosition, mSprite.muwLayer))
            variant = OWSpriteVariant::Day;
    }
    return DrawSprite(surface, zoom, view, masks, variant);
}

bool OWElementObject::SuitsPC(const OWElementActorPC& pc) const
{
    if (IsMoney(mObjectType) || IsRelic(mObjectType) || mObjectType == OWobjectType::Scroll ||
        mObjectType == OWobjectType::Net)
        return true;
    if (mObjectType == OWobjectType::BonusAmulet)
        return OWCampaign::mpCampaign == nullptr ||
               OWCampaign::mpCampaign->GetValue(OWCampaignValue::Amulets) <= kAmuletLimit;
    if (mAction == OWaction::None)
        return false;
    if (mAction == OWaction::Eat || mAction == OWaction::Guzzle)
        return HasRoomFor(pc, OWaction::Eat) || HasRoomFor(pc, OWaction::Guzzle);
    return HasRoomFor(pc, mAction);
}

bool OWElementObject::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    if (focus != OWfocus::Use || pc == nullptr || !IsShown() ||
        mSprite.muwLayer == OWPositionInterface::kNoLayer || IsInFlight())
        return false;
    return IsPixelOfElement(point) && SuitsPC(*pc);
}

OWChange* OWElementObject::MouseFocus(OWElementActorPC*)
{
    Mark();
    mChange.SetAsMouseChange(mObjectType == OWobjectType::Scroll ? OWcursor::Scroll : OWcursor::Search, 0,
                             nullptr);
    return &mChange;
}

bool OWElementObject::MouseClicked(const ZEGeoPoint2D&, uint32_t clickKind, OWElementActorPC* pc)
{
    if (!mbActive || pc == nullptr)
        return false;
    auto* take = new OWSequenceElementInteraction(1, OWcommand::Take, pc, this);
    const float reach = mObjectType == OWobjectType::Net ? GetRadius() + kNetTakeMargin : kTakeDistance;
    pc->AddInteractionWithSeek(take, (clickKind & static_cast<uint32_t>(OWmouseButton::LeftDoubleClick)) != 0,
                               static_cast<unsigned int>(reach), static_cast<uint16_t>(OWactionIcon::Search),
                               false, false, 0);
    return true;
}

float OWElementObject::GetRadius() const
{
    return 0.0f;
}

void OWElementObject::GetRepulsiveObjects(OWrepulsiveObjects& objects) const
{
    const float radius = GetRadius();
    if (!mbActive || radius == 0.0f)
        return;
    OWRepulsivePoint& point = *mpRepulsivePoint;
    static_cast<ZEGeoPoint2D&>(point) = mSprite.mpointMapPosition;
    point.SetForce(radius, kRepulsionReach);
    objects.mlistPoints.InsertLast(&point);
    objects.mlistPointDistances.InsertLast(0.0f);
}

void OWElementObject::RevealBlip()
{
    OWElement::RevealBlip();
    muwMinimapCode = 1;
}

bool OWElementObject::Serialize(ZEFile& file)
{
    if (!OWElement::Serialize(file))
        return false;
    return ZERecord(file, "OWElementObject")
        .Field(mObjectType)
        .Field(mAction)
        .Field(muwQuantity)
        .Field(mbTaken)
        .Field(mbHiddenFromNPCs)
        .With([this](ZEFile& stream) { return mpRepulsivePoint->Serialize(stream); })
        .Succeeded();
}
