/*
 * Turns script handles into pointers and pointers into handles, and sorts elements by the bits of
 * their kind code. Each lookup and its HandleOf name the same handle kind to OWScriptHandles, so a
 * handle made from an object leads back to that object's entry. Points, zones and doors are
 * resolved as their base class first, then tested for their kind and cast. The kind tests all rest
 * on KindIs, which lets them take a null element. Refuse shares no state with the rest and only
 * gives operations a common way to fail.
 */
#include "game/script/OWScriptLookup.h"

#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/map/OWGate.h"
#include "game/map/OWObjectScript.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"

#include <cstdarg>
#include <cstdio>

namespace OWScriptLookup {

namespace {

using namespace OWelementKindBits;

constexpr uint32_t Code(OWelementKind kind)
{
    return static_cast<uint32_t>(kind);
}

uint32_t KindBits(const OWElement* element)
{
    return static_cast<uint32_t>(element->GetKind());
}

// The mask keeps the bits that matter and the rest of the code may be anything. A value with a bit
// outside its mask could never match, so masks and values must be changed together. Null fails the
// test.
bool KindIs(const OWElement* element, uint32_t mask, uint32_t value)
{
    return element != nullptr && (KindBits(element) & mask) == value;
}

}   // namespace

OWElement* LiveElement(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
}

OWElement* Actor(OWscriptHandle handle)
{
    // The id table is asked first, so a live element that it does not know gives null here even
    // though LiveElement would find it.
    return OWScript::ActorExists(handle) ? LiveElement(handle) : nullptr;
}

OWscriptHandle HandleOf(const OWElement* element)
{
    return OWScriptHandles::Get(OWhandleKind::Element, element);
}

OWObjectScript* Location(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWObjectScript>(handle, OWhandleKind::Location);
}

OWPointScript* Point(OWscriptHandle handle)
{
    OWObjectScript* location = Location(handle);
    // The kind is compared before the cast, so a zone's handle gives null here although Location
    // finds it. Zone does the same the other way round.
    if (location == nullptr || location->GetScriptObjectKind() != OWscriptObjectKind::Point)
        return nullptr;
    return dynamic_cast<OWPointScript*>(location);
}

OWSectorScript* Zone(OWscriptHandle handle)
{
    OWObjectScript* location = Location(handle);
    if (location == nullptr || location->GetScriptObjectKind() != OWscriptObjectKind::Zone)
        return nullptr;
    return dynamic_cast<OWSectorScript*>(location);
}

OWscriptHandle HandleOf(const OWObjectScript* location)
{
    return OWScriptHandles::Get(OWhandleKind::Location, location);
}

OWGate* Gate(OWscriptHandle handle)
{
    // Every gate is entered under the handle kind Door, whatever its own kind. Narrowing to real
    // doors is left to the Door lookup, which tests mKind.
    return OWScriptHandles::Resolve<OWGate>(handle, OWhandleKind::Door);
}

OWDoor* Door(OWscriptHandle handle)
{
    OWGate* gate = Gate(handle);
    if (gate == nullptr || gate->mKind != OWgateKind::Door)
        return nullptr;
    return dynamic_cast<OWDoor*>(gate);
}

OWscriptHandle HandleOf(const OWGate* gate)
{
    return OWScriptHandles::Get(OWhandleKind::Door, gate);
}

OWPatch* Patch(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWPatch>(handle, OWhandleKind::Patch);
}

OWscriptHandle HandleOf(const OWPatch* patch)
{
    return OWScriptHandles::Get(OWhandleKind::Patch, patch);
}

OWSectorBuilding* Building(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWSectorBuilding>(handle, OWhandleKind::Building);
}

OWscriptHandle HandleOf(const OWSectorBuilding* building)
{
    return OWScriptHandles::Get(OWhandleKind::Building, building);
}

OWPatrolPath* Way(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWPatrolPath>(handle, OWhandleKind::Way);
}

OWscriptHandle HandleOf(const OWPatrolPath* way)
{
    return OWScriptHandles::Get(OWhandleKind::Way, way);
}

OWSoundSource* SoundSource(OWscriptHandle handle)
{
    return OWScriptHandles::Resolve<OWSoundSource>(handle, OWhandleKind::SoundSource);
}

OWscriptHandle HandleOf(const OWSoundSource* source)
{
    return OWScriptHandles::Get(OWhandleKind::SoundSource, source);
}

bool IsCharacter(const OWElement* element)
{
    return KindIs(element, kFamilyMask, kActorFamily);
}

bool IsAnimation(const OWElement* element)
{
    return KindIs(element, kFamilyMask, kFXFamily);
}

bool IsCart(const OWElement* element)
{
    return KindIs(element, kFamilyMask, kMobileFamily);
}

bool IsObject(const OWElement* element)
{
    return KindIs(element, kFamilyMask, kObjectFamily);
}

// The human, NPC and civilian tests all compare with kHumanValue and differ only in the mask. The
// mask alone decides how much of the kind code has to agree, so altering one changes who passes
// that test.
bool IsHuman(const OWElement* element)
{
    return KindIs(element, kHumanMask, kHumanValue);
}

bool IsNPC(const OWElement* element)
{
    return KindIs(element, kNPCMask, kHumanValue);
}

bool IsPC(const OWElement* element)
{
    return KindIs(element, kNPCMask, Code(OWelementKind::PC));
}

bool IsCivilian(const OWElement* element)
{
    return KindIs(element, kCivilianMask, kHumanValue);
}

// Shares its mask with IsCivilian and differs in the value, so no element can pass both while the
// two values differ.
bool IsSoldier(const OWElement* element)
{
    return KindIs(element, kCivilianMask, Code(OWelementKind::Soldier));
}

bool IsTarget(const OWElement* element)
{
    return KindIs(element, kNPCMask, Code(OWelementKind::Target));
}

bool IsAnimal(const OWElement* element)
{
    return KindIs(element, kHumanMask, Code(OWelementKind::Animal));
}

bool Refuse(const char* format, ...)
{
    // Longer texts are cut: vsnprintf writes at most 511 characters and the closing null, so a
    // text of 600 characters keeps its first 511.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // The format is the caller's, as with printf; most callers pass texts kept in variables.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(text, sizeof text, format, arguments);
#pragma GCC diagnostic pop
    // Has to run before the return, since each va_start needs its va_end in the same function.
    va_end(arguments);
    return false;
}

}   // namespace OWScriptLookup
