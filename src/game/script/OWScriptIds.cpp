// The level's actors as scripts name them: by script id, the position in the script id table, and by
// handle; and the actor whose event runs now.
#include "game/core/OWScript.h"
#include "game/core/OWScriptHandles.h"
#include "zelibng/base/ZEError.h"

bool OWScript::ActorExists(OWscriptHandle handle)
{
    const OWElement* element = OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
    return element != nullptr && marrayElementsScript.Find(const_cast<OWElement*>(element)) >= 0;
}

int OWScript::GetNumberOfActorsInEngine()
{
    return static_cast<int>(marrayElementsScript.Size());
}

OWscriptHandle OWScript::GetActorScript(int32_t id)
{
    if (id == -1)
        return 0;
    const int size = static_cast<uint16_t>(marrayElementsScript.Size());
    if (id < 0 || id >= size) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to access an invalid actor ID.");
        return 0;
    }
    return OWScriptHandles::Get(OWhandleKind::Element,
                                marrayElementsScript.Get(static_cast<unsigned int>(id)));
}

int OWScript::GetActorIndex(OWscriptHandle handle)
{
    OWElement* element = OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
    if (element == nullptr)
        return -1;
    return marrayElementsScript.Find(element);
}

OWscriptHandle OWScript::ThisActor()
{
    return OWScriptHandles::Get(OWhandleKind::Element, pScriptThis);
}
