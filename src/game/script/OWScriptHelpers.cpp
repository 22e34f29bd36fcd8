/*
 * Turns script handles into elements, actors and points, and tells element kinds apart by the low
 * bits of the kind code. The tests form a tree in which a wider mask picks out a narrower kind,
 * and the casts to character, human and PC ask the matching test before dynamic_cast. Failure
 * shows as null or false, so callers have to test what they get.
 */
#include "game/script/OWScriptHelpers.h"

#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/map/OWObjectScript.h"
#include "game/map/OWPointScript.h"

#include <cstdarg>
#include <cstdio>

namespace {

uint32_t KindCode(const OWElement* element)
{
    return static_cast<uint32_t>(element->GetKind());
}

// Only the masked bits count. Code 12 passes as character, human and PC, because its low two bits
// are 0, its low three 4 and its low four 12; code 20 passes as character, human, NPC and soldier.
// Null fails every test, also those that look for 0.
bool KindIs(const OWElement* element, uint32_t mask, uint32_t value)
{
    return element != nullptr && (KindCode(element) & mask) == value;
}

}   // namespace

namespace OWscriptCheck {

OWElement* Element(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
}

OWElement* Actor(OWscriptHandle handle)
{
    return OWScript::ActorExists(handle) ? Element(handle) : nullptr;
}

bool IsCharacter(const OWElement* element)
{
    return KindIs(element, 3, 0);
}

bool IsAnimation(const OWElement* element)
{
    return KindIs(element, 3, 1);
}

bool IsCart(const OWElement* element)
{
    return KindIs(element, 3, 2);
}

bool IsObject(const OWElement* element)
{
    return KindIs(element, 3, 3);
}

bool IsHuman(const OWElement* element)
{
    return KindIs(element, 7, 4);
}

bool IsNPC(const OWElement* element)
{
    return KindIs(element, 15, 4);
}

bool IsPC(const OWElement* element)
{
    return KindIs(element, 15, 12);
}

bool IsCivilian(const OWElement* element)
{
    return KindIs(element, 31, 4);
}

bool IsSoldier(const OWElement* element)
{
    return KindIs(element, 31, 20);
}

bool IsTarget(const OWElement* element)
{
    return KindIs(element, 15, 9);
}

bool IsAnimal(const OWElement* element)
{
    return KindIs(element, 7, 0);
}

OWElementActor* AsCharacter(OWElement* element)
{
    return IsCharacter(element) ? dynamic_cast<OWElementActor*>(element) : nullptr;
}

OWElementActorHuman* AsHuman(OWElement* element)
{
    return IsHuman(element) ? dynamic_cast<OWElementActorHuman*>(element) : nullptr;
}

OWElementActorPC* AsPC(OWElement* element)
{
    return IsPC(element) ? dynamic_cast<OWElementActorPC*>(element) : nullptr;
}

OWObjectScript* Location(OWscriptHandle handle)
{
    return OWScriptHandles::FindLocation(handle);
}

OWPointScript* Point(OWscriptHandle handle)
{
    OWObjectScript* location = Location(handle);
    // The location's own kind decides; any other kind gives null before the cast.
    if (location == nullptr || location->GetScriptObjectKind() != OWscriptObjectKind::Point)
        return nullptr;
    return dynamic_cast<OWPointScript*>(location);
}

bool Report(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Writes at most 511 characters and the end mark; longer text is cut. The arguments really are
    // read, so they have to match the format.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return false;
}

}   // namespace OWscriptCheck
