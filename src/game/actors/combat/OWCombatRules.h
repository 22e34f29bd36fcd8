// Small rules that the combat side of the humans shares: which kind a human is, the human behind an
// element that may be none or a cart, and the stimuli that an NPC is told at once.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWElementVocabulary.h"

class OWElementActorNPC;

namespace OWcombat {

inline bool IsPC(const OWElement* element)
{
    return element && element->GetKind() == OWelementKind::PC;
}

inline bool IsSoldier(const OWElement* element)
{
    return element && element->GetKind() == OWelementKind::Soldier;
}

inline bool IsNPC(const OWElement* element)
{
    return element && ::IsNPC(element->GetKind());
}

// The human an origin names: none for no origin, a cart or anything else.
inline OWElementActorHuman* AsHuman(OWElement* element)
{
    return element && IsHuman(element->GetKind()) ? static_cast<OWElementActorHuman*>(element) : nullptr;
}
inline const OWElementActorHuman* AsHuman(const OWElement* element)
{
    return element && IsHuman(element->GetKind()) ? static_cast<const OWElementActorHuman*>(element)
                                                  : nullptr;
}

// An NPC thinks of the stimulus at once, from no sender, about the element when one is given; a player
// character is told nothing.
void Tell(OWElementActorHuman& human, OWstimulusType type, OWElement* about = nullptr);

// The length of the ground between two points, the height of the screen set right.
float GroundDistance(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b);

}   // namespace OWcombat
