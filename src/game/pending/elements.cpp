// Inert until the elements are built: what the script zones ask of an element's place, the steering
// of walkers of an object, what the patches and the grid's cart queries ask of a patch's effect and of
// any element, the ground position the pathfinder reports, and the items, scrolls, targets and carts
// that the level engine reads from the level files and makes again from saved games. Until then an
// element keeps only its kind, its number and, for an object, its type; it reads nothing of its record.
#include "game/elements/OWElement.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/elements/OWElementProjectile.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementTarget.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWPath.h"
#include "game/sight/OWSightObstacle.h"

#include <utility>

uint32_t gulCreationCounter = 0;

uint16_t OWElement::GetSectorNumber() const
{
    return 0xFFFF;
}

ZEGeoPoint2D OWElement::GetPositionGround() const
{
    return {};
}

float OWElementObject::GetRadius() const
{
    return 0.0f;
}

OWElement::OWElement(OWelementKind kind, bool blip)
    : mulKind(kind), mulCreationNumber(gulCreationCounter++), mbBlip(blip),
      mSprite(static_cast<uint32_t>(kind))
{}

OWElement::~OWElement() = default;

bool OWElement::Hourglass()
{
    return false;
}

bool OWElement::Instruct(OWSequenceElement*)
{
    return false;
}

bool OWElement::ExecuteImmediately(OWSequenceElement*)
{
    return false;
}

void OWElement::SendCondolationCard(OWSequenceElement*) {}

void OWElement::InitializeFromProtoStream(ZEFile&) {}

void OWElement::InitializeFromMissionStream(ZEFile&) {}

void OWElement::Kill(OWElement*) {}

bool OWElement::IsDead() const
{
    return false;
}

bool OWElement::IsImmortal() const
{
    return false;
}

bool OWElement::IsTransporting() const
{
    return false;
}

bool OWElement::IsObviouslyHostile() const
{
    return false;
}

uint16_t OWElement::GetAnimalSize() const
{
    return 0;
}

float OWElement::GetAverageSpeed() const
{
    return 0.0f;
}

void OWElement::GetRepulsiveObjects(OWrepulsiveObjects&) const {}

void OWElement::SetPosture(OWposture) {}

void OWElement::RevealBlip() {}

bool OWElement::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return false;
}

bool OWElement::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return false;
}

bool OWElement::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return false;
}

OWChange* OWElement::MouseFocus(OWElementActorPC*)
{
    return nullptr;
}

bool OWElement::Serialize(ZEFile&)
{
    return true;
}

void OWElement::PlayAnimation(OWanimation) {}

ZEGeoBoundingBox2D OWElement::GetBoundingBox() const
{
    return {};
}

OWElementFX::OWElementFX(OWelementKind kind) : OWElement(kind, false) {}

OWElementFX::~OWElementFX() = default;

bool OWElementFX::Hourglass()
{
    return false;
}

bool OWElementFX::Instruct(OWSequenceElement*)
{
    return false;
}

bool OWElementFX::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return false;
}

void OWElementFX::SendCondolationCard(OWSequenceElement*) {}

bool OWElementFX::Serialize(ZEFile&)
{
    return true;
}

void OWElementFX::InitializeBackgroundRestoration() {}

void OWElementFX::RestoreBackground() {}

void OWElementFX::BlitToMap() {}

void OWElement::SetGraphicConfig(bool) {}

OWElementObject::OWElementObject(OWobjectType type, OWaction action, bool blip)
    : OWElement(OWelementKind::Object, blip), mObjectType(type), mAction(action)
{}

OWElementProjectile::OWElementProjectile(OWobjectType type, OWaction action, OWElementActorHuman*)
    : OWElementObject(type, action, false)
{
    mulKind = OWelementKind::Projectile;
}

OWElementBonus::OWElementBonus(OWaction action, bool blip, uint16_t quantity)
    : OWElementObject(OWobjectType::None, action, blip)
{
    muwQuantity = quantity;
}

OWElementBonus::OWElementBonus(OWobjectType type, bool blip, uint16_t quantity)
    : OWElementObject(type, OWaction::None, blip)
{
    muwQuantity = quantity;
}

OWElementScroll::OWElementScroll() : OWElementObject(OWobjectType::Scroll, OWaction::None, false) {}

OWElementTarget::OWElementTarget() : OWElementFX(OWelementKind::Target) {}

OWElementMobile::OWElementMobile() : OWElement(OWelementKind::Mobile, false) {}

OWElementObjectMaster::OWElementObjectMaster(const std::string&, const std::string&, OWrecordCode code,
                                             OWobjectType type, bool colourVariant)
    : OWElementObject(type, OWaction::None, false)
{
    mulKind = OWelementKind::ObjectMaster;
    muwRecordCode = code;
    mbColourVariant = colourVariant;
}

OWElementObject::~OWElementObject() {}

bool OWElementObject::Hourglass()
{
    return {};
}

bool OWElementObject::Instruct(OWSequenceElement*)
{
    return {};
}

bool OWElementObject::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return {};
}

bool OWElementObject::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementObject::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementObject::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

void OWElementObject::GetRepulsiveObjects(OWrepulsiveObjects&) const {}

void OWElementObject::RevealBlip() {}

bool OWElementObject::Serialize(ZEFile&)
{
    return true;
}

OWElementProjectile::~OWElementProjectile() {}

bool OWElementProjectile::Hourglass()
{
    return {};
}

bool OWElementProjectile::Serialize(ZEFile&)
{
    return true;
}

OWElementBonus::~OWElementBonus() {}

OWElementBonus* OWElementBonus::CreateBonusFromMissionStream(ZEFile&)
{
    return new OWElementBonus(OWobjectType::None, false, 0);
}

bool OWElementBonus::Serialize(ZEFile&)
{
    return true;
}

OWElementScroll::~OWElementScroll() {}

bool OWElementScroll::Hourglass()
{
    return {};
}

bool OWElementScroll::Serialize(ZEFile&)
{
    return true;
}

void OWElementScroll::InitializeAllScrolls() {}

OWElementTarget::~OWElementTarget() {}

bool OWElementTarget::Instruct(OWSequenceElement*)
{
    return {};
}

bool OWElementTarget::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

OWChange* OWElementTarget::MouseFocus(OWElementActorPC*)
{
    return {};
}

bool OWElementTarget::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC*)
{
    return {};
}

bool OWElementTarget::Serialize(ZEFile&)
{
    return true;
}

OWElementMobile::~OWElementMobile() {}

bool OWElementMobile::Hourglass()
{
    return {};
}

bool OWElementMobile::Instruct(OWSequenceElement*)
{
    return {};
}

bool OWElementMobile::ExecuteImmediately(OWSequenceElement*)
{
    return {};
}

bool OWElementMobile::IsFocusable(const ZEGeoPoint2D&, OWElementActorPC*, OWfocus) const
{
    return {};
}

void OWElementMobile::GetRepulsiveObjects(OWrepulsiveObjects&) const {}

float OWElementMobile::GetAverageSpeed() const
{
    return {};
}

bool OWElementMobile::Serialize(ZEFile&)
{
    return true;
}

void OWElementMobile::InitializeSound() {}

OWElementObjectMaster::~OWElementObjectMaster() {}

void OWElementObjectMaster::AddMasterObject(std::unique_ptr<OWElementObjectMaster> master)
{
    const auto type = static_cast<size_t>(master->GetObjectType());
    if (type < maMasters.size())
        maMasters[type] = std::move(master);
}

void OWElementObjectMaster::DeleteMasters()
{
    for (auto& master : maMasters)
        master.reset();
}
