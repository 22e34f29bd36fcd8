// The level's actors as scripts name them: by script id, the position in the script id table, and by
// handle; and the actor whose event runs now. The level engine keeps the table in step with its elements.
#include "game/core/OWScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/elements/OWElementMobile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWposition.h"
#include "game/sequences/OWSequence.h"
#include "zelibng/base/ZEError.h"

OWEngine* OWScript::mpEngine = nullptr;
// Owned through this plain pointer: the constructor and ClearLevelTables delete it, and both set
// it to null so that the next delete does nothing.
OWSequence* OWScript::mpSequence = nullptr;
uint32_t OWScript::mulNumberOf = 0;
uint16_t OWScript::muwSequenceLevel = 0;
ZEArray<std::string> OWScript::marrayString;
ZEArray<OWElement*> OWScript::marrayElementsScript;
ZEListAutoDelete<OWPointScript*> OWScript::mlistLocationStorage;
ZEList<OWElementActor*> OWScript::mlistMovingActors;
ZEList<OWposition> OWScript::mlistMotionTargets;
OWElement* OWScript::pScriptThis = nullptr;
ZEListUnique<OWElementActorNPC*> OWScript::mlistRecentlySeenSoldiers;
OWElementActor* OWScript::mpRecentlySeeingActor = nullptr;
OWscriptHandle OWScript::msKeptSoundSource = 0;

// These members are static, so creating any OWScript object ends the recording that all of them
// share.
OWScript::OWScript()
{
    // A recording under way is abandoned; the sequence it was building goes with it.
    mulNumberOf = 0;
    muwSequenceLevel = 0;
    delete mpSequence;
    mpSequence = nullptr;
}

OWScript::~OWScript() = default;

namespace {

const ZEArray<OWElementMobile*>* Carts()
{
    return OWEngine::mpEngine ? &OWEngine::mpEngine->marrayMobiles : nullptr;
}

}   // namespace

// The script id is the position the element lands on: the fifth entry gets id 4. A null takes a
// position too, with no element to write the id to.
int OWScript::AddElement(OWElement* element)
{
    marrayElementsScript.InsertLast(element);
    if (element)
        element->muwScriptID = static_cast<uint16_t>(marrayElementsScript.Size() - 1);
    return 1;
}

void OWScript::RemoveElement(OWElement* element)
{
    const int index = marrayElementsScript.Find(element);
    if (index >= 0)
        marrayElementsScript.Delete(static_cast<unsigned int>(index));
}

// Replaces an existing entry and does not add one: with five entries, ids 0 to 4 are accepted and
// 5 is refused with an error. A null may be stored and gets no id.
void OWScript::UpdateElement(OWElement* element, uint32_t id)
{
    if (id >= marrayElementsScript.Size()) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Trying to update an invalid actor ID.");
        return;
    }
    marrayElementsScript.Set(element, id);
    if (element)
        element->muwScriptID = static_cast<uint16_t>(id);
}

void OWScript::ClearLevelTables()
{
    // A recording left open names the level's elements: it ends with them.
    delete mpSequence;
    mpSequence = nullptr;
    muwSequenceLevel = 0;
    marrayElementsScript.Destroy();
    marrayString.Destroy();
    for (OWPointScript* point : mlistLocationStorage)
        delete point;
    mlistLocationStorage.Destroy();
    mlistMotionTargets.Destroy();
    mlistMovingActors.Destroy();
    mlistRecentlySeenSoldiers.Destroy();
    msKeptSoundSource = 0;
    // Handles given out for the old level must not resolve in the next one, so their table is
    // cleared along with the objects they name.
    OWScriptHandles::Clear();
}

bool OWScript::ActorExists(OWscriptHandle handle)
{
    const OWElement* element = OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
    // A handle that resolves is not enough: the element must also stand in the script id table. A
    // cart outside the table therefore answers false.
    return element != nullptr && marrayElementsScript.Find(const_cast<OWElement*>(element)) >= 0;
}

int OWScript::GetNumberOfActorsInEngine()
{
    return static_cast<int>(marrayElementsScript.Size());
}

// An id of -1 stands for no actor and gives 0 without an error. Other ids that match nothing also
// give 0, but are reported.
OWscriptHandle OWScript::GetActorScript(int32_t id)
{
    if (id == -1)
        return 0;
    const int size = static_cast<uint16_t>(marrayElementsScript.Size());
    if (id >= 0 && id < size)
        return OWScriptHandles::Get(OWhandleKind::Element,
                                    marrayElementsScript.Get(static_cast<unsigned int>(id)));
    const ZEArray<OWElementMobile*>* carts = Carts();
    // Ids past the table go on into the cart list: with 10 entries and 3 carts, id 11 is the cart
    // at place 1, and id 13 is refused.
    if (carts && id >= size && static_cast<int64_t>(id) - size < static_cast<int64_t>(carts->Size())) {
        const OWElement* cart = carts->Get(static_cast<unsigned int>(id - size));
        return OWScriptHandles::Get(OWhandleKind::Element, cart);
    }
    ZEError(false, __FILE__, __LINE__, "Script Error: Trying to access an invalid actor ID.");
    return 0;
}

// A table entry wins over the cart list. With 10 table entries, a cart at place 1 that is not in
// the table answers 1 here, though GetActorScript reaches it by id 11, so for such a cart the
// result cannot be passed back as an id.
int OWScript::GetActorIndex(OWscriptHandle handle)
{
    OWElement* element = OWScriptHandles::Resolve<OWElement>(handle, OWhandleKind::Element);
    if (element == nullptr)
        return -1;
    const int index = marrayElementsScript.Find(element);
    if (index >= 0)
        return index;
    // A cart outside the table answers its place in the cart list, not that place after the table.
    if (const ZEArray<OWElementMobile*>* carts = Carts())
        for (unsigned int i = 0; i < carts->Size(); ++i)
            if (static_cast<OWElement*>(carts->Get(i)) == element)
                return static_cast<int>(i);
    return -1;
}

OWscriptHandle OWScript::ThisActor()
{
    return OWScriptHandles::Get(OWhandleKind::Element, pScriptThis);
}
