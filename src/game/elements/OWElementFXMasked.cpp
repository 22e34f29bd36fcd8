#include "game/elements/OWElementFXMasked.h"

OWElementFXMasked::OWElementFXMasked() : OWElementFX(OWelementKind::MaskedFX)
{
    muwRecordCode = OWrecordCode::MobilePart;
}

OWElementFXMasked::~OWElementFXMasked() = default;

bool OWElementFXMasked::Hourglass()
{
    return OWElement::Hourglass();
}

OWrenderingMaskKind OWElementFXMasked::GetMaskKind() const
{
    return OWrenderingMaskKind::Character;
}
