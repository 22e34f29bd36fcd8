// What the script operations share: handles turned back into the objects they name, the element kind
// tests and the silent report. A handle that names nothing, or an object of another kind, gives null.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/OWScript.h"

#include <cstdint>

class OWElement;
class OWElementActor;
class OWElementActorHuman;
class OWElementActorPC;
class OWObjectScript;
class OWPointScript;

namespace OWscriptCheck {

// The element a handle names, whether or not it is in the script id table.
OWElement* Element(OWscriptHandle handle);
// The element when it is in the script id table too.
OWElement* Actor(OWscriptHandle handle);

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

// The element as a character, human or PC, or null when it is none.
OWElementActor* AsCharacter(OWElement* element);
OWElementActorHuman* AsHuman(OWElement* element);
OWElementActorPC* AsPC(OWElement* element);

OWObjectScript* Location(OWscriptHandle handle);
// The location when it is a point.
OWPointScript* Point(OWscriptHandle handle);

// A non-fatal report: formatted and dropped. Answers false so that a failure can return it.
bool Report(const char* format, ...);

}   // namespace OWscriptCheck
