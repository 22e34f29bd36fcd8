// The script variables of native types in a saved game. A handle means nothing outside its level, so an
// element is saved as its creation number and a location as the point it holds; a loaded point joins
// the location storage, which owns it until the level ends.
#include "game/core/OWScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/level/OWEngine.h"
#include "game/map/OWObjectScript.h"
#include "game/map/OWPointScript.h"
#include "virtualmachine/VMCore.h"
#include "zelibng/files/ZEFile.h"

void OWScript::RegisterSerializers()
{
    VMCore::RegisterSerializerForType("Actor", &OWScript::SerializeActor);
    VMCore::RegisterSerializerForType("Scroll", &OWScript::SerializeActor);
    VMCore::RegisterSerializerForType("Location", &OWScript::SerializeLocation);
}

bool OWScript::SerializeActor(ZEFile& file, int32_t& cell)
{
    OWElement* element = OWScriptHandles::Resolve<OWElement>(cell, OWhandleKind::Element);
    if (!OWEngine::SerializeActor(file, element))
        return false;
    if (file.IsReading())
        cell = static_cast<int32_t>(OWScriptHandles::Get(OWhandleKind::Element, element));
    return true;
}

bool OWScript::SerializeLocation(ZEFile& file, int32_t& cell)
{
    // The saved form knows only points: a line or a zone held in the member is saved as none.
    OWPointScript* point = nullptr;
    if (OWObjectScript* location = OWScriptHandles::FindLocation(cell);
        location != nullptr && location->GetScriptObjectKind() == OWscriptObjectKind::Point)
        point = static_cast<OWPointScript*>(location);
    if (!OWEngine::SerializeLocation(file, point))
        return false;
    if (file.IsReading())
        cell = static_cast<int32_t>(OWScriptHandles::Get(OWhandleKind::Location, point));
    return true;
}
