// One thing an NPC keeps track of: an enemy, a body, an object lying about, a soldier he may alert, his
// checkpoint partner or a beggar. The NPC's detection refresh rates it every tick and turns what it sees
// into stimuli. The NPC owns its records; the element is only pointed to.
#pragma once

#include "game/core/OWSenseVocabulary.h"

class OWElement;
class ZEFile;

class OWDetectable
{
public:
    OWDetectable(OWElement* element, OWdetectableType type) : mpElement(element), mulType(type) {}

    // One record of a saved NPC; a reference that names no element reads as none.
    bool Serialize(ZEFile& file);

    OWElement* mpElement = nullptr;
    OWdetectableType mulType = OWdetectableType::None;
    bool mbDetected = false;     // the brain has been told; for an enemy, he is in view
    bool mbHeard = false;        // at the last hearing check
    bool mbSeen = false;         // at the last refresh
    bool mbShadowSeen = false;   // the shadow stimulus went out for this sighting
    float mfVisibility = 0.0f;   // kept between full computations
};
