// A part of a cart: a map animation that goes with the cart, hidden by the map's masks like a character.
#pragma once

#include "game/elements/OWElementFX.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

class OWElementFXMasked : public OWElementFX
{
public:
    OWElementFXMasked();
    ~OWElementFXMasked() override;

    // A part plays only while its cart rolls, and the cart plays it.
    bool Hourglass() override;

    ZEGeoVector2D mOffset;   // from the cart's point to the part's sprite position

protected:
    OWrenderingMaskKind GetMaskKind() const override;
};
