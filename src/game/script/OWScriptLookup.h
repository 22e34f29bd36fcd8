// The map features and sound sources a script's handle names, found in the level's handle table and
// tested for the kind an operation asks for, and the handles of objects; the elements and locations are
// OWscriptCheck's. A null, forgotten or wrong-kind handle reaches no object, and each kind of object is
// entered in the table under one pointer.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWScript.h"
#include "game/script/OWScriptHelpers.h"

class OWDoor;
class OWElement;
class OWGate;
class OWObjectScript;
class OWPatch;
class OWPatrolPath;
class OWPointScript;
class OWSectorBuilding;
class OWSectorScript;
class OWSoundSource;

namespace OWScriptLookup {

OWscriptHandle HandleOf(const OWElement* element);

// A location is entered by its script-object part, whatever its kind.
OWSectorScript* Zone(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWObjectScript* location);

// Gates are entered as gates; the door operations want a gate of the door kind.
OWGate* Gate(OWscriptHandle handle);
OWDoor* Door(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWGate* gate);
OWPatch* Patch(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWPatch* patch);
OWSectorBuilding* Building(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWSectorBuilding* building);
OWPatrolPath* Way(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWPatrolPath* way);
OWSoundSource* SoundSource(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWSoundSource* source);

// The element as its class when it passes the kind test and is of that class, else null.
template <class T> T* As(OWElement* element, bool (*test)(const OWElement*))
{
    return element != nullptr && test(element) ? dynamic_cast<T*>(element) : nullptr;
}

}   // namespace OWScriptLookup
