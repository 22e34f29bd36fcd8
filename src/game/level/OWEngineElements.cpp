// The lists by kind through which the rest of the game reaches the level's elements: filing an element
// puts it in every list its kind belongs to, and removing it takes it out of the same lists again.
#include "game/elements/OWElementFXMasked.h"
#include "game/level/OWEngine.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElement.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>

namespace {

// Cuts the kind down to the bits under the mask. Comparing the result with a family's value tests
// for the whole family at once, where comparing the kind itself would match a single kind.
uint32_t KindBits(const OWElement* element, uint32_t mask)
{
    return static_cast<uint32_t>(element->GetKind()) & mask;
}

// True for the whole FX family, not just for OWelementKind::FX; AddElement tests for that exact
// kind separately.
bool IsMapAnimation(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kFXFamily;
}

bool IsPC(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::PC);
}

bool IsNPC(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == OWelementKindBits::kHumanValue;
}

// Masks with kCivilianMask, not the kNPCMask of the two tests above, since it has to tell soldiers
// from the other NPCs.
bool IsSoldier(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kCivilianMask) ==
           static_cast<uint32_t>(OWelementKind::Soldier);
}

// Takes the first occurrence of the item out of the array; false when it holds none.
template <class T, class U> bool RemoveFirst(ZEArray<T>& array, U* item)
{
    // Find gives a negative index when the item is absent. That must be tested before the cast to
    // unsigned, which would turn -1 into a huge index.
    const int index = array.Find(static_cast<T>(item));
    if (index < 0)
        return false;
    array.Delete(static_cast<unsigned int>(index));
    return true;
}

}   // namespace

// Strictly less, so two elements with equal numbers compare false both ways, as a sort predicate
// must.
bool WasCreatedBefore(const OWElement* first, const OWElement* second)
{
    return first->GetCreationNumber() < second->GetCreationNumber();
}

// The predicate SortForEngine hands to std::sort; it must stay a strict comparison, because "less
// or equal" would break the sort's contract.
bool PredHourglassEngine(const OWElement* first, const OWElement* second)
{
    return first->GetCreationNumber() < second->GetCreationNumber();
}

// Files an element by its kind, height, outline and camp as they are now, so it must be fully
// initialised before the call. addToElementList is false for an element that already stands in
// marrayElements, as in PopulateBeamMes, where a second entry would be a duplicate.
void OWEngine::AddElement(OWElement* element, bool addToScript, bool addToElementList)
{
    if (addToElementList)
        marrayElements.InsertLast(element);
    if (addToScript)
        OWScript::AddElement(element);

    if (IsMapAnimation(element)) {
        auto* animation = static_cast<OWElementFX*>(element);
        // Three ways out for the FX family: a plain FX at height exactly 0 is part of the
        // background, another with an outline goes to marrayAnimations, and the rest are filed
        // with the ordinary elements. An FX at height 0 goes to the background even if it has an
        // outline.
        if (KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::FX) &&
            element->mSprite.mpoint3DPosition.z == 0.0f)
            marrayBackgroundAnimations.InsertLast(animation);
        else if (animation->mOutline.Size() != 0)
            marrayAnimations.InsertLast(animation);
        else
            marrayNonAnimations.InsertLast(element);
        // An animation stands in one of the three lists and skips the actor and cart filing below.
        return;
    }

    marrayNonAnimations.InsertLast(element);
    if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kActorFamily) {
        auto* actor = static_cast<OWElementActor*>(element);
        marrayActors.InsertLast(actor);
        if (IsPC(element)) {
            auto* pc = static_cast<OWElementActorPC*>(element);
            marrayPCs.InsertLast(pc);
            // Player characters share camp 0 with the soldiers whose camp is 0.
            marrayHumansByCamp[0].InsertLast(pc);
        } else if (IsNPC(element)) {
            auto* npc = static_cast<OWElementActorNPC*>(element);
            marrayNPCs.InsertLast(npc);
            if (IsSoldier(element)) {
                auto* soldier = static_cast<OWElementActorSoldier*>(element);
                marraySoldiers.InsertLast(soldier);
                // There are two camp lists, so camp 0 keeps index 0 and every other camp, 2 for
                // example, falls into index 1.
                const size_t camp = soldier->GetCamp() == 0 ? 0 : 1;
                marrayHumansByCamp[camp].InsertLast(soldier);
                marraySoldiersByCamp[camp].InsertLast(soldier);
            }
        }
    } else if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily) {
        auto* cart = static_cast<OWElementMobile*>(element);
        marrayMobiles.InsertLast(cart);
        // The parts are entered directly rather than through AddElement, so they reach neither the
        // script nor the animation lists, although they are OWElementFX. They join marrayElements
        // whatever addToElementList says.
        for (OWElementFX* part : cart->marrayParts) {
            marrayElements.InsertLast(part);
            marrayNonAnimations.InsertLast(part);
        }
    }
}

// Undoes AddElement list by list, without deleting the element. With onlyDeactivate it is merely
// switched off and stays in every list, so lookups still find it.
bool OWEngine::RemoveElement(OWElement* element, bool removeFromScript, bool onlyDeactivate)
{
    element->SetActive(false);
    if (onlyDeactivate)
        return true;

    RemoveFirst(marrayElements, element);
    if (removeFromScript)
        OWScript::RemoveElement(element);

    // The drawing order and the pointer are rebuilt only later; an element deleted after it left would
    // otherwise still be drawn and pointed at from freed memory until then.
    RemoveFirst(marrayDisplayElements, element);
    // Both focus pointers are plain pointers into the level and would outlast the element if they
    // were not cleared here.
    if (mpFocusElement == element)
        mpFocusElement = nullptr;
    if (mpLastFocusElement == element)
        mpLastFocusElement = nullptr;

    if (IsMapAnimation(element)) {
        // Its height or its outline may have changed since it was filed: it leaves whichever list has it.
        auto* animation = static_cast<OWElementFX*>(element);
        // The && stops at the first list that held the animation; marrayNonAnimations is searched
        // only when the other two did not have it.
        if (!RemoveFirst(marrayBackgroundAnimations, animation) && !RemoveFirst(marrayAnimations, animation))
            RemoveFirst(marrayNonAnimations, element);
        return true;
    }

    RemoveFirst(marrayNonAnimations, element);
    if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kActorFamily) {
        RemoveFirst(marrayActors, static_cast<OWElementActor*>(element));
        if (IsPC(element)) {
            auto* pc = static_cast<OWElementActorPC*>(element);
            RemoveFirst(marrayPCs, pc);
            RemoveFirst(marrayHumansByCamp[0], static_cast<OWElementActorHuman*>(pc));
        } else if (IsNPC(element)) {
            RemoveFirst(marrayNPCs, static_cast<OWElementActorNPC*>(element));
            if (IsSoldier(element)) {
                auto* soldier = static_cast<OWElementActorSoldier*>(element);
                RemoveFirst(marraySoldiers, soldier);
                const size_t camp = soldier->GetCamp() == 0 ? 0 : 1;
                RemoveFirst(marrayHumansByCamp[camp], static_cast<OWElementActorHuman*>(soldier));
                RemoveFirst(marraySoldiersByCamp[camp], soldier);
            }
        }
    } else if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily) {
        auto* cart = static_cast<OWElementMobile*>(element);
        RemoveFirst(marrayMobiles, cart);
        // The parts were filed along with their cart, so they leave with it.
        for (OWElementFX* part : cart->marrayParts) {
            RemoveFirst(marrayNonAnimations, static_cast<OWElement*>(part));
            RemoveFirst(marrayElements, static_cast<OWElement*>(part));
        }
    }
    return true;
}

// Retires a player character without taking it out of the lists: it is unselected first, then made
// unplayable, then reported as disabled. The last argument of RemoveElement only deactivates it,
// so GetPC can still find it later. An unknown description ends the call after GetPC's report.
void OWEngine::RemovePC(OWPCDescription* description)
{
    OWElementActorPC* pc = GetPC(description);
    if (!pc)
        return;
    mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, pc));
    pc->SetPlayable(false);
    mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_DISABLE_CHARACTER, pc));
    RemoveElement(pc, false, true);
}

// Puts marrayElements back in order of creation. Code that holds an index into the array must not
// keep it across this call.
bool OWEngine::SortForEngine()
{
    std::sort(marrayElements.begin(), marrayElements.end(), PredHourglassEngine);
    return true;
}

// Returns the first character with this very profile object, compared by address, not by name. A
// miss is reported and gives null, which callers must test.
OWElementActorPC* OWEngine::GetPC(const OWCharacterProfile* profile) const
{
    for (OWElementActorPC* pc : marrayPCs)
        if (pc->mpProfile == profile)
            return pc;
    ZEError(false, __FILE__, __LINE__, "ACHTUNG : PC for profile \"%s\" was not found !",
            profile ? profile->name.c_str() : "");
    return nullptr;
}

OWElementActorPC* OWEngine::GetPC(OWPCDescription* description) const
{
    for (OWElementActorPC* pc : marrayPCs)
        if (pc->mpDescription == description)
            return pc;
    // The description, or its profile, may be null, so both are tested before the name is read for
    // the message.
    ZEError(false, __FILE__, __LINE__, "ACHTUNG : PC for profile \"%s\" was not found !",
            description && description->mpProfile ? description->mpProfile->name.c_str() : "");
    return nullptr;
}
