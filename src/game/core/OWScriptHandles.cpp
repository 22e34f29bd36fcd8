/*
 * Numbers objects through two containers that must change together: a vector that leads from
 * number to object, and a map that leads from kind and address back to the number.
 */
#include "game/core/OWScriptHandles.h"

std::vector<OWScriptHandles::Entry> OWScriptHandles::mvecEntries;
std::map<std::pair<OWhandleKind, const void*>, OWscriptHandle> OWScriptHandles::mmapNumbers;

OWscriptHandle OWScriptHandles::Get(OWhandleKind kind, const void* object)
{
    if (!object)
        return 0;
    const auto [place, added] = mmapNumbers.try_emplace({kind, object}, 0);
    if (added) {
        mvecEntries.push_back({kind, object});
        // The size after the push is the number, so the first object gets 1 and sits at index 0.
        place->second = static_cast<OWscriptHandle>(mvecEntries.size());
    }
    return place->second;
}

OWscriptHandle OWScriptHandles::Get(OWhandleKind kind, const OWObjectScript* location)
{
    // Without the cast this overload would call itself forever.
    return Get(kind, static_cast<const void*>(location));
}

OWObjectScript* OWScriptHandles::FindLocation(OWscriptHandle handle)
{
    return static_cast<OWObjectScript*>(Find(handle, OWhandleKind::Location));
}

void* OWScriptHandles::Find(OWscriptHandle handle, OWhandleKind kind)
{
    if (handle <= 0 || static_cast<std::size_t>(handle) > mvecEntries.size())
        return nullptr;
    const Entry& entry = mvecEntries[static_cast<std::size_t>(handle) - 1];
    if (entry.kind != kind)
        return nullptr;
    return const_cast<void*>(entry.object);
}

void OWScriptHandles::Forget(const void* object)
{
    if (!object)
        return;
    for (auto place = mmapNumbers.begin(); place != mmapNumbers.end();) {
        if (place->first.second == object) {
            // The entry stays, blanked, because erasing it would shift every later number; the map
            // key goes, so a new object at this address gets a fresh number.
            mvecEntries[static_cast<std::size_t>(place->second) - 1].object = nullptr;
            place = mmapNumbers.erase(place);
        } else {
            ++place;
        }
    }
}

void OWScriptHandles::Clear()
{
    mvecEntries.clear();
    mmapNumbers.clear();
}
