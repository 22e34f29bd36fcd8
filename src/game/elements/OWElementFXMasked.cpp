#include "game/elements/OWElementFXMasked.h"

OWElementFXMasked::OWElementFXMasked() : OWElementFX(OWelementKind::MaskedFX)
{
    muwRecordCode = OWrecordCode::MobilePart;
}

OWElementFXMasked::~OWElementFXMasked() = default;

bool OWElementFXMasked::Hourglass()
{
    // The cart plays its parts: an element's tick only, without the animation's own play.
    return OWElement::Hourglass();   // NOLINT(bugprone-parent-virtual-call)
}

OWrenderingMaskKind OWElementFXMasked::GetMaskKind() const
{
    return OWrenderingMaskKind::Character;
}
