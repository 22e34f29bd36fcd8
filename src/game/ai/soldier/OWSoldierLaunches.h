// The small things a soldier's brain hands to the sequence manager: one plain order, one order on
// another element, a generic order with its properties, or a few of them in a row. Their end comes back
// to the brain as EVENT-DONE.
#pragma once

#include "game/core/OWCommand.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"

namespace OWSoldierLaunches {

inline void Launch(OWSequenceElement* element)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

inline void Launch(OWSequence* sequence)
{
    OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
}

inline void Plain(OWcommand command, OWElement* owner)
{
    Launch(new OWSequenceElement(1, command, owner));
}

inline void On(OWcommand command, OWElement* owner, OWElement* target)
{
    Launch(new OWSequenceElementInteraction(1, command, owner, target));
}

// A turn or a gesture towards a direction sector.
inline OWSequenceElementGeneric* Towards(uint16_t step, OWcommand command, OWElement* owner, uint16_t sector)
{
    auto* element = new OWSequenceElementGeneric(step, command, owner);
    element->SetProperty(OWfield::Direction, sector);
    return element;
}

// Drawing the sword to watch a fight from where one stands.
inline void Observe(OWElement* owner)
{
    auto* element = new OWSequenceElementGeneric(1, OWcommand::EnterSwordfight, owner);
    element->SetProperty(OWfield::Opponent, static_cast<OWElement*>(nullptr));
    element->SetProperty(OWfield::JumpLineExit, static_cast<OWLine*>(nullptr));
    element->SetProperty(OWfield::SwordfightFlag, false);
    Launch(element);
}

}   // namespace OWSoldierLaunches
