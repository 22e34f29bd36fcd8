// What an element asks of the frame beyond its picture: another pointer, a sound to start or to stop.
// Each element owns one record, good until its next drawing or focus; records may be chained.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWSoundSource;

class OWChange
{
public:
    using Kind = OWChangeKind;

    void SetAsMouseChange(OWcursor cursor, uint16_t unused, OWChange* next);
    void SetAsSound(uint16_t sound, const ZEGeoPoint2D& point, OWmaterial material, OWChange* next);
    void Clear();
    // The next record of the chain, or null.
    OWChange* GetNextElement() const { return mpNext; }

    OWChange* mpNext = nullptr;   // not owned
    Kind mKind = static_cast<Kind>(0);
    uint16_t muwValue = 0;   // the cursor of a pointer change
    bool mbOneShot = false;
    OWSoundSource* mpSoundSource = nullptr;   // not owned
    uint16_t muwSoundID = 0;
    OWmaterial mMaterial = OWmaterial::None;
    ZEGeoPoint2D mPoint;
};
