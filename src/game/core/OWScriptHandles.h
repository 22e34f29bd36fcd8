// The level's table of script handles. A script holds a game object as a number of this table: 0 is
// none, every object gets one number for its whole life, and a number is never given twice in a level.
// A number names its object together with the object's kind, so an operation that asks for a door never
// receives a patch; an object that goes away leaves its number behind, which then names nothing.
#pragma once

#include "game/core/OWScript.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class OWObjectScript;

enum class OWhandleKind : uint8_t
{
    Element = 1,   // any element: characters, items, map animations, targets, scrolls, carts
    Location,      // a script point, line or zone, held by its script-object part
    Door,
    Patch,
    Building,
    Way,
    SoundSource,
    Blazon,
};

class OWScriptHandles
{
public:
    OWScriptHandles() = delete;

    // The object's number, given now if it has none; 0 for no object.
    static OWscriptHandle Get(OWhandleKind kind, const void* object);
    // A location is numbered by its script-object part, whichever of its classes the caller holds:
    // a point, a line or a zone converts to that part here rather than to its own address.
    static OWscriptHandle Get(OWhandleKind kind, const OWObjectScript* location);
    static OWscriptHandle Get(OWhandleKind, std::nullptr_t) { return 0; }
    // The script-object part of the location a number names; the caller tells point, line and zone
    // apart by its kind.
    static OWObjectScript* FindLocation(OWscriptHandle handle);
    // The object a number names, or null when the number is 0, unknown, forgotten or of another kind.
    static void* Find(OWscriptHandle handle, OWhandleKind kind);
    template <class T> static T* Resolve(OWscriptHandle handle, OWhandleKind kind)
    {
        return static_cast<T*>(Find(handle, kind));
    }
    // The object goes away: its numbers name nothing from now on.
    static void Forget(const void* object);
    // The level ends: no number names anything and numbering starts again.
    static void Clear();

private:
    struct Entry
    {
        OWhandleKind kind;
        const void* object;
    };
    static std::vector<Entry> mvecEntries;   // number n is entry n - 1
    static std::map<std::pair<OWhandleKind, const void*>, OWscriptHandle> mmapNumbers;
};
