// Inert until the elements are built: what the script zones ask of an element's place, the steering
// of walkers of an object, and what the patches and the grid's cart queries ask of a patch's effect
// and of any element, and the ground position the pathfinder reports.
#include "game/elements/OWElement.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementProjectile.h"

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
    : mulKind(kind), mulCreationNumber(0), mbBlip(blip), mSprite(static_cast<uint32_t>(kind))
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

// Until the elements draw, the view's services of them do nothing.
void OWElement::SetGraphicConfig(bool) {}

void OWElementFX::BlitToBackground() {}

bool OWElementFX::IsElementBehind(const OWElement&) const
{
    return false;
}

void OWElementProjectile::DisplayTrajectory(uint32_t, const ZEGeoBoundingBox2D&, float, uint16_t,
                                            uint32_t) const
{}
