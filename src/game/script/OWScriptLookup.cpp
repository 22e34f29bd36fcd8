#include "game/script/OWScriptLookup.h"

#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/map/OWGate.h"
#include "game/map/OWObjectScript.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWSectorScript.h"

namespace OWScriptLookup {

OWscriptHandle HandleOf(const OWElement* element)
{
    return OWScriptHandles::Get(OWhandleKind::Element, element);
}

OWSectorScript* Zone(OWscriptHandle handle)
{
    OWObjectScript* location = OWscriptCheck::Location(handle);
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

}   // namespace OWScriptLookup
