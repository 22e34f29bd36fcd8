// Map animations, targets, scrolls, bonuses and relics as the level script asks about and changes them.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementObject.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementTarget.h"
#include "game/level/OWEngine.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "zelibng/base/ZEError.h"

using namespace OWScriptLookup;

namespace {

// Bounds the relic numbers that GetRelic takes, 0 to 6. It has to agree with the run of object
// types that starts at RelicAmpulla.
constexpr int32_t kRelicCount = 7;
// Scroll statuses 0 to 3 are accepted by SetScrollStatus.
constexpr uint32_t kScrollStatusCount = 4;

// The handle must belong to an existing actor, the element must be of the animation family and the
// cast to OWElementFX must hold. Failing any of these gives null, so callers need a single test.
OWElementFX* AnimationFor(OWscriptHandle handle)
{
    return As<OWElementFX>(Actor(handle), IsAnimation);
}

OWElementTarget* TargetFor(OWscriptHandle handle)
{
    return As<OWElementTarget>(Actor(handle), IsTarget);
}

// A scroll is an object of the scroll type.
OWElementScroll* ScrollFor(OWElement* element)
{
    // The object test comes first because the scroll type is read through OWElementObject. A null
    // element is allowed and gives null, which lets callers pass on a failed lookup directly.
    auto* object = As<OWElementObject>(element, IsObject);
    if (object == nullptr || object->GetObjectType() != OWobjectType::Scroll)
        return nullptr;
    return dynamic_cast<OWElementScroll*>(object);
}

}   // namespace

bool OWScriptOperations::IsAnimationActive(OWscriptHandle handle)
{
    const OWElementFX* animation = AnimationFor(handle);
    // A bad handle answers false, the same value as an animation that is not active, so the script
    // cannot tell the two apart.
    if (animation == nullptr) {
        Refuse("ACHTUNG : Script error (\"IsAnimationActive\") : invalid animation !");
        return false;
    }
    return animation->IsActive();
}

bool OWScriptOperations::SetAnimationState(OWscriptHandle handle, bool on)
{
    OWElementFX* animation = AnimationFor(handle);
    if (animation == nullptr) {
        Refuse("ACHTUNG : Script error (\"SetAnimationState\") : invalid animation !");
        return false;
    }
    animation->SetActive(on);
    return true;
}

bool OWScriptOperations::ResetAnim(OWscriptHandle handle)
{
    OWElementFX* animation = AnimationFor(handle);
    if (animation == nullptr) {
        Refuse("ACHTUNG : Script error (\"ResetAnim\") : invalid animation !");
        return false;
    }
    animation->mSprite.ResetSpriteFrame(false);
    return true;
}

void OWScriptOperations::TransformHandleTargetToTakeTarget(OWscriptHandle handle)
{
    OWElementTarget* target = TargetFor(handle);
    if (target == nullptr) {
        Refuse("Script Error: The target in TransformHandleTargetToTakeTarget is invalid.");
        return;
    }
    // Take is tested before Handle, so a target with both bits is refused as already takable and
    // left unchanged. After a successful change a second call ends here too.
    if (target->mFilter.Has(OWtargetFilter::Take)) {
        Refuse("Script Error: The target in TransformHandleTargetToTakeTarget is already takable.");
        return;
    }
    if (!target->mFilter.Has(OWtargetFilter::Handle)) {
        Refuse("Script Error: The target in TransformHandleTargetToTakeTarget is not handlable.");
        return;
    }
    // Both bits change together, so the target leaves this method with Take in place of Handle.
    // The other filter bits are not touched here.
    target->mFilter.Clear(OWtargetFilter::Handle);
    target->mFilter.Set(OWtargetFilter::Take);
}

void OWScriptOperations::LinkTargetToFX(OWscriptHandle targetHandle, OWscriptHandle animationHandle)
{
    OWElementTarget* target = TargetFor(targetHandle);
    if (target == nullptr) {
        Refuse("HALT STEHENBLEIBEN ! Script error (LinkTargetToPatch) : Invalid target");
        return;
    }
    // Both handles are looked up before the list is changed, so a bad animation handle leaves the
    // target as it was.
    OWElementFX* animation = AnimationFor(animationHandle);
    if (animation == nullptr) {
        Refuse("HALT STEHENBLEIBEN ! Script error (LinkTargetToPatch) : Invalid FX");
        return;
    }
    // Appends at the end, so the list keeps the order in which the script makes its links. No test
    // for an earlier link of the same animation is made here.
    target->mlistLinkedAnimations.InsertLast(animation);
}

int32_t OWScriptOperations::GetScrollStatus(OWscriptHandle handle)
{
    // Uses LiveElement and not Actor, so a scroll without a script id can be asked about as well.
    // Both failures below return 0, a number that SetScrollStatus also accepts as a status.
    OWElement* element = LiveElement(handle);
    if (element == nullptr) {
        Refuse("Script error in GetScrollStatus: trying to access a null-element.");
        return 0;
    }
    const OWElementScroll* scroll = ScrollFor(element);
    if (scroll == nullptr) {
        Refuse("Script error in GetScrollStatus: trying to access an elemnt that is not a scroll.");
        return 0;
    }
    return static_cast<int32_t>(scroll->GetStatus());
}

void OWScriptOperations::SetScrollStatus(OWscriptHandle handle, int32_t status)
{
    OWElement* element = LiveElement(handle);
    if (element == nullptr) {
        Refuse("Script error in SetScrollStatus: trying to access a null-element.");
        return;
    }
    OWElementScroll* scroll = ScrollFor(element);
    if (scroll == nullptr) {
        Refuse("Script error in SetScrollStatus: trying to access an element that is not a scroll.");
        return;
    }
    // The unsigned cast covers both ends of the range in one test: 3 passes, 4 is refused, and -1
    // becomes 4294967295 and is refused too. This must stay ahead of the cast to Status below.
    if (static_cast<uint32_t>(status) >= kScrollStatusCount) {
        ZEError(false, __FILE__, __LINE__,
                "Script Error in SetScrollStatus: '%i' is not a valid scroll status.", status);
        return;
    }
    scroll->SetStatus(static_cast<OWElementScroll::Status>(status));
}

void OWScriptOperations::AttachScrollToNPC(OWscriptHandle npcHandle, OWscriptHandle scrollHandle)
{
    auto* npc = As<OWElementActorNPC>(Actor(npcHandle), IsNPC);
    if (npc == nullptr) {
        Refuse("Script Error: Trying to attach a scroll to invalid NPC");
        return;
    }
    OWElementScroll* scroll = nullptr;
    // Handle 0 is a request of its own and passes a null scroll to the NPC. A handle other than 0
    // that leads to no scroll is refused, so a stale handle is not mistaken for that request.
    if (scrollHandle != 0) {
        scroll = ScrollFor(LiveElement(scrollHandle));
        if (scroll == nullptr) {
            Refuse("Script Error: Trying to attach invalid scroll to NPC");
            return;
        }
    }
    npc->AttachScroll(scroll);
}

bool OWScriptOperations::IsBonusItemPickedUp(OWscriptHandle handle)
{
    auto* object = As<OWElementObject>(Actor(handle), IsObject);
    if (object == nullptr) {
        Refuse("Script Error: in IsBonusItemPickedUp the supplied item is invalid.");
        return false;
    }
    // IsObject accepts the whole object family, while a bonus item must have exactly the kind
    // Object. Other members of the family, such as those with further kind bits set, are refused
    // here.
    if (object->GetKind() != OWelementKind::Object) {
        Refuse("Script error: in IsBonusItemPickedUp the supplied item is not a bonus item.");
        return false;
    }
    return object->mbTaken;
}

OWscriptHandle OWScriptOperations::GetRelic(int32_t relic)
{
    const OWEngine* engine = OWEngine::mpEngine;
    // A number outside 0 to 6, or a missing engine, gives 0 without a report, just like a relic
    // that is not in the level.
    if (engine == nullptr || relic < 0 || relic >= kRelicCount)
        return 0;
    // Relic 0 is RelicAmpulla itself and relic 6 is the type six codes above it. The relic types
    // must therefore stay consecutive and in the order that scripts count them.
    const auto type = static_cast<OWobjectType>(static_cast<uint32_t>(OWobjectType::RelicAmpulla) +
                                                static_cast<uint32_t>(relic));
    // Walks the level's elements in array order and takes the first match. Inactive objects are
    // passed over, so a relic is found only while it is active; two active ones of a type give the
    // earlier.
    for (OWElement* element : engine->marrayElements) {
        auto* object = As<OWElementObject>(element, IsObject);
        if (object != nullptr && object->IsActive() && object->GetObjectType() == type)
            return HandleOf(object);
    }
    return 0;
}
