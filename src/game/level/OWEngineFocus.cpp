// What lies under the mouse: the element that a map point picks for a kind of focus, asked of the
// elements front-most first, and the memory that lets a drag act once on each target it crosses.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"

namespace {

// Asks the elements from the end of the array to its start, so the last entry wins where several
// overlap. The index is tested before it is lowered: three elements give 2, 1, 0, and an empty
// array never enters the loop.
template <class Element>
Element* FindFocusable(const ZEArray<Element*>& elements, const ZEGeoPoint2D& point,
                       OWElementActorPC* actingPC, OWfocus focus)
{
    for (unsigned int i = elements.Size(); i-- > 0;) {
        Element* element = elements.Get(i);
        if (element->IsFocusable(point, actingPC, focus))
            return element;
    }
    return nullptr;
}

}   // namespace

// Where several characters are selected, the first of the list is the one that acts; null when
// none is selected.
OWElementActorPC* OWEngine::GetFirstSelectedPC() const
{
    return mlistSelectedPCs.Size() != 0 ? mlistSelectedPCs.Get(0) : nullptr;
}

// Searches the display order and needs a selected character. The output is cleared before anything
// can fail, so after a false return it is null; IsFocusableClickAndDrag relies on this.
bool OWEngine::IsFocusableGeneric(const ZEGeoPoint2D& point, OWfocus focus, OWElement** element) const
{
    if (element != nullptr)
        *element = nullptr;
    OWElementActorPC* acting = GetFirstSelectedPC();
    if (acting == nullptr)
        return false;
    OWElement* found = FindFocusable(marrayDisplayElements, point, acting, focus);
    if (found == nullptr)
        return false;
    if (element != nullptr)
        *element = found;
    return true;
}

// Unlike the generic search, this one also runs with nobody selected and then passes a null acting
// character. On failure the output keeps its old value.
bool OWEngine::IsPCFocusable(const ZEGeoPoint2D& point, OWfocus focus, OWElementActorPC** pc) const
{
    OWElementActorPC* found = FindFocusable(marrayPCs, point, GetFirstSelectedPC(), focus);
    if (found == nullptr)
        return false;
    if (pc != nullptr)
        *pc = found;
    return true;
}

// Same contract as IsPCFocusable, over the NPCs.
bool OWEngine::IsNPCFocusable(const ZEGeoPoint2D& point, OWfocus focus, OWElementActorNPC** npc) const
{
    OWElementActorNPC* found = FindFocusable(marrayNPCs, point, GetFirstSelectedPC(), focus);
    if (found == nullptr)
        return false;
    if (npc != nullptr)
        *npc = found;
    return true;
}

// Goes through marrayElements, not the display order, and the kind of focus is fixed to Bow.
bool OWEngine::IsElementFocusable(const ZEGeoPoint2D& point, OWElement** element) const
{
    OWElement* found = FindFocusable(marrayElements, point, GetFirstSelectedPC(), OWfocus::Bow);
    if (found == nullptr)
        return false;
    if (element != nullptr)
        *element = found;
    return true;
}

// With reuse, the target found earlier is returned without another search, whatever the point and
// the focus are now.
OWElement* OWEngine::IsFocusableClickAndDrag(OWfocus focus, const ZEGeoPoint2D& point, bool reuse,
                                             bool ignoreDrag)
{
    if (reuse && mpFocusElement != nullptr)
        return mpFocusElement;
    IsFocusableGeneric(point, focus, &mpFocusElement);
    if (mpFocusElement == nullptr) {
        // Off every target: coming back onto the last one acts on it again.
        mpLastFocusElement = nullptr;
        return nullptr;
    }
    // Outside a drag every call returns the target, and the memory of the last one is left as it
    // was.
    if (!GetMessenger().IsDragging())
        return mpFocusElement;
    // During a drag over A, A, B, A the calls return A, null, B and A: only staying on the same
    // target is held back.
    if (mpFocusElement == mpLastFocusElement)
        return nullptr;
    mpLastFocusElement = mpFocusElement;
    IgnoreMouseEvent(true, ignoreDrag, false);
    return mpFocusElement;
}
