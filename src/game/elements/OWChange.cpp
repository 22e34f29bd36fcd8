/*
 * Fills a change record for a pointer or a sound. Each setter clears the record first, so nothing
 * of the previous request survives in the fields it does not set.
 */
#include "game/elements/OWChange.h"

void OWChange::SetAsMouseChange(OWcursor cursor, uint16_t, OWChange* next)
{
    Clear();
    mKind = Kind::Mouse;
    muwValue = static_cast<uint16_t>(cursor);
    mpNext = next;
}

void OWChange::SetAsSound(uint16_t sound, const ZEGeoPoint2D& point, OWmaterial material, OWChange* next)
{
    Clear();
    mKind = Kind::Sound;
    muwSoundID = sound;
    mPoint = point;
    mMaterial = material;
    mbOneShot = true;
    mpNext = next;
}

void OWChange::Clear()
{
    *this = OWChange();
}
