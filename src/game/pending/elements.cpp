// Inert until the elements are built: what the patches ask of a patch's effect, and the steering of
// walkers of an object.
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementProjectile.h"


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

OWChange* OWElementFX::Refresh(uint32_t, float, const ZEGeoBoundingBox2D&, uint32_t)
{
    return nullptr;
}

void OWElementFX::SendCondolationCard(OWSequenceElement*) {}

bool OWElementFX::Serialize(ZEFile&)
{
    return true;
}

void OWElementFX::InitializeBackgroundRestoration() {}

void OWElementFX::RestoreBackground() {}

void OWElementFX::BlitToMap() {}

void OWElementFX::BlitToBackground() {}

bool OWElementFX::IsElementBehind(const OWElement&) const
{
    return false;
}

