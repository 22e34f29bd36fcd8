// What a script's handle names, found in the level's handle table and tested for the kind an operation
// asks for. Every operation goes through these, so a null, forgotten or wrong-kind handle reaches no
// object, and each kind of object is entered in the table under one pointer.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWScript.h"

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

// A live element, whether or not it has a script id.
OWElement* LiveElement(OWscriptHandle handle);
// A live element of the script id table (what the interface calls an existing actor).
OWElement* Actor(OWscriptHandle handle);
OWscriptHandle HandleOf(const OWElement* element);

// A location is entered by its script-object part, whatever its kind.
OWObjectScript* Location(OWscriptHandle handle);
OWPointScript* Point(OWscriptHandle handle);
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

// The element kind tests of the script interface, by the bits of the kind code.
bool IsCharacter(const OWElement* element);
bool IsAnimation(const OWElement* element);
bool IsCart(const OWElement* element);
bool IsObject(const OWElement* element);
bool IsHuman(const OWElement* element);
bool IsNPC(const OWElement* element);
bool IsPC(const OWElement* element);
bool IsCivilian(const OWElement* element);
bool IsSoldier(const OWElement* element);
bool IsTarget(const OWElement* element);
bool IsAnimal(const OWElement* element);

// A report of the script interface: non-fatal and silent, it is formatted and dropped. Answers false, so
// that an operation that fails can return it.
bool Refuse(const char* format, ...);

// The element as its class when it passes the kind test and is of that class, else null.
template <class T> T* As(OWElement* element, bool (*test)(const OWElement*))
{
    return element != nullptr && test(element) ? dynamic_cast<T*>(element) : nullptr;
}

}   // namespace OWScriptLookup
