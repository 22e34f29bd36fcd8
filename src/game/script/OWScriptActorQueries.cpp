// What a script may ask of an element: its kind and its state, and the level-wide questions about the
// dead. Every element is looked up through its handle first; one that is not in the script id table
// gets the operation's report and its failure answer.
#include "game/actors/OWElementActor.h"
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWOrder.h"

using namespace OWScriptLookup;

namespace {

// The answer of PostureCode for a posture it has no case for. It differs from the -1 that
// GetActorPosture gives for a handle it refuses, so a script can tell the two apart.
constexpr int32_t kUnknownPosture = 666;
constexpr int32_t kUnknownActionState = 666;
// Taken from the enum rather than written as a number, so an actor without an order reads the same
// as one whose order carries the animation None.
constexpr int32_t kNoOrder = static_cast<int32_t>(OWanimation::None);

// A kind predicate: false for null, and false with the report for an element outside the table.
template <class Test> bool KindQuery(OWscriptHandle handle, Test test, const char* invalid)
{
    // A null handle is answered before the lookup, so a script may ask about an element it doesn't
    // have without causing a report.
    if (handle == 0)
        return false;
    OWElement* element = Actor(handle);
    if (element == nullptr)
        return Refuse(invalid);
    // The test runs on an element that was found, so it need not handle null itself.
    return test(element);
}

// A listed human, or null after the report for an unlisted element or another kind.
OWElementActorHuman* ListedHuman(OWscriptHandle handle, const char* invalid, const char* notHuman)
{
    // Unlike KindQuery, there is no early answer for a null handle here: it goes through the
    // lookup like any other value.
    OWElement* element = Actor(handle);
    if (element == nullptr) {
        Refuse(invalid);
        return nullptr;
    }
    // The two failures are kept apart so that each can have its own message. A caller that passes
    // the same text twice gets one wording for both.
    OWElementActorHuman* human = As<OWElementActorHuman>(element, IsHuman);
    if (human == nullptr)
        Refuse(notHuman);
    return human;
}

// The numbers are written out by hand and don't follow the enum, so reordering OWposture leaves
// the scripts' codes as they are, while changing a number here changes what scripts compare
// against.
int32_t PostureCode(const OWElementActorHuman& human)
{
    switch (human.mSprite.mPosture) {
    case OWposture::Upright: return 0;
    // One posture gives two codes: a lying human who is unconscious reads as 17, one who is
    // conscious as 2.
    case OWposture::Lying: return human.mbUnconscious ? 17 : 2;
    case OWposture::OnLadder: return 4;
    case OWposture::OnWall: return 9;
    case OWposture::Napping: return 5;
    // Life points decide here, not the posture alone. A carried human with 1 life point gives 6;
    // with 0 he gives 15, the same code as the Dead posture, so a script sees a carried body as
    // dead.
    case OWposture::Carried: return human.GetLifePoints() > 0 ? 6 : 15;
    case OWposture::Sitting: return 16;
    case OWposture::Airborne: return 8;
    case OWposture::Crouched: return 10;
    case OWposture::CarryingBody: return 11;
    case OWposture::Dead: return 15;
    // Postures without a case end here, Tied among them: a tied human gives 666, and a script asks
    // IsActorTied for that state.
    default: return kUnknownPosture;
    }
}

// Walks the engine's NPC list and stops at the first match. The test is called last, after the
// null and death checks, so it sees dead NPCs that exist. Without an engine the answer is false.
template <class Test> bool AnyDeadNPC(Test test)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return false;
    for (OWElementActorNPC* npc : engine->marrayNPCs)
        if (npc != nullptr && npc->IsDead() && test(npc))
            return true;
    return false;
}

}   // namespace

bool OWScriptOperations::IsActorAnimation(OWscriptHandle element)
{
    // This one doesn't go through KindQuery: it uses another lookup and adds no message of its
    // own.
    return IsAnimation(LiveElement(element));
}

bool OWScriptOperations::IsActorObject(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsObject,
                     "ACHTUNG : Script error (\"IsActorObject\") : invalid actor !");
}

bool OWScriptOperations::IsActorCharacter(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsCharacter,
                     "ACHTUNG : Script error (\"IsActorCharacter\") : invalid actor !");
}

bool OWScriptOperations::IsActorPC(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsPC,
                     "ACHTUNG : Script error (\"IsActorPC\") : invalid actor !");
}

bool OWScriptOperations::IsActorNPC(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsNPC,
                     "ACHTUNG : Script error (\"IsActorNPC\") : invalid actor !");
}

bool OWScriptOperations::IsActorSoldier(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsSoldier,
                     "ACHTUNG : Script error (\"IsActorSoldier\") : invalid actor !");
}

bool OWScriptOperations::IsActorCivilian(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsCivilian,
                     "ACHTUNG : Script error (\"IsActorCivilian\") : invalid actor !");
}

bool OWScriptOperations::IsActorAnimal(OWscriptHandle element)
{
    // The one predicate that reports a null handle too.
    OWElement* animal = Actor(element);
    if (animal == nullptr)
        return Refuse("ACHTUNG : Script error (\"IsActorAnimal\") : invalid actor !");
    return IsAnimal(animal);
}

bool OWScriptOperations::IsActorCart(OWscriptHandle element)
{
    return KindQuery(element, OWScriptLookup::IsCart,
                     "ACHTUNG : Script error (\"IsActorCart\") : invalid actor !");
}

bool OWScriptOperations::IsActorDead(OWscriptHandle human)
{
    const char* message =
        "Script error: parameter of function IsActorDead is not an actor (at least not an human)";
    const OWElementActorHuman* someone = ListedHuman(human, message, message);
    // False means either a living human or a refused handle; the report is what separates the two
    // cases.
    return someone != nullptr && someone->IsDead();
}

bool OWScriptOperations::IsActorKO(OWscriptHandle human)
{
    const char* message =
        "Script error: parameter of function IsActorKO is not an actor (at least not an human)";
    const OWElementActorHuman* someone = ListedHuman(human, message, message);
    // Reads the flag alone and doesn't look at death or posture.
    return someone != nullptr && someone->mbUnconscious;
}

bool OWScriptOperations::IsActorTied(OWscriptHandle human)
{
    const char* message =
        "Script error: parameter of function IsActorTied is not an actor (at least not an human)";
    const OWElementActorHuman* someone = ListedHuman(human, message, message);
    return someone != nullptr && someone->mSprite.mPosture == OWposture::Tied;
}

bool OWScriptOperations::IsActorHS(OWscriptHandle human)
{
    const char* message =
        "Script error: parameter of function IsActorHS is not an actor (at least not an human)";
    const OWElementActorHuman* someone = ListedHuman(human, message, message);
    // True when at least one of IsActorDead, IsActorTied and IsActorKO would be true, but with a
    // single lookup, so a bad handle is reported under this operation's name.
    return someone != nullptr &&
           (someone->IsDead() || someone->mSprite.mPosture == OWposture::Tied || someone->mbUnconscious);
}

bool OWScriptOperations::IsActorRider(OWscriptHandle human)
{
    if (human == 0)
        return false;
    OWElement* element = Actor(human);
    if (element == nullptr)
        return Refuse("Script Error: Trying to call IsActorRider with invalid actor.");
    // A listed element that is no soldier gives a quiet false; the report is kept for handles that
    // aren't in the table.
    const auto* soldier = IsSoldier(element) ? dynamic_cast<const OWElementActorSoldier*>(element) : nullptr;
    return soldier != nullptr && soldier->IsRider();
}

int32_t OWScriptOperations::GetSoldierRank(OWscriptHandle soldier)
{
    OWElement* element = LiveElement(soldier);
    const auto* man = IsSoldier(element) ? dynamic_cast<const OWElementActorSoldier*>(element) : nullptr;
    if (man == nullptr) {
        Refuse("Script error: Trying to get the rank of an actor which is not a soldier");
        return 0;
    }
    const OWSoldierProfile* profile = man->GetProfile();
    // A soldier without a profile gives 0 with no report, the same number as the refused case
    // above.
    return profile ? static_cast<int32_t>(profile->rank) : 0;
}

bool OWScriptOperations::IsInvisible(OWscriptHandle human)
{
    const OWElementActorHuman* someone = ListedHuman(
        human, "Script Error: Trying to inquire HollowMan status of inexisting actor in IsInvisible!",
        "Script Error: Trying to inquire HollowMan status of non-human in IsInvisible!");
    return someone != nullptr && someone->mbInvisible;
}

bool OWScriptOperations::IsActorActive(OWscriptHandle element)
{
    const OWElement* listed = Actor(element);
    if (listed == nullptr)
        return Refuse("ACHTUNG : Script error (\"IsActorActive\") : invalid animation !");
    // No kind check comes first, so this answers for a listed element of whatever kind.
    return listed->IsActive();
}

bool OWScriptOperations::IsShowupped(OWscriptHandle element)
{
    const OWElement* listed = Actor(element);
    if (listed == nullptr)
        return Refuse("ACHTUNG : Script error (\"IsShowupped\") : invalid actor !");
    // The flag has the opposite sense: an element with mbBlip set counts as not shown.
    return !listed->mbBlip;
}

int32_t OWScriptOperations::GetActorDirection(OWscriptHandle element)
{
    const OWElement* listed = Actor(element);
    if (listed == nullptr) {
        Refuse("Script Error: Trying to get the direction of an invalid actor.");
        return 0;
    }
    return listed->mSprite.muwDirection;
}

int32_t OWScriptOperations::GetActorPosture(OWscriptHandle human)
{
    const OWElementActorHuman* someone =
        ListedHuman(human, "Script Error: Trying to get the posture of an invalid actor.",
                    "Script Error: You can only get the posture of a human.");
    // PostureCode takes a reference, so the null case must be settled first.
    return someone ? PostureCode(*someone) : -1;
}

int32_t OWScriptOperations::GetActorActionState(OWscriptHandle human)
{
    const OWElementActorHuman* someone =
        ListedHuman(human, "SO NICHT ! Script Error: Trying to get the action state of an invalid actor.",
                    "NEIN ! Script Error: You can only get the action state of a human.");
    if (someone == nullptr)
        return -1;
    const auto state = static_cast<uint32_t>(someone->GetActionState());
    // The unsigned cast lets one comparison cover both ends: a state of -1 becomes 4294967295 and
    // gives 666. Values up to Listening pass through unchanged, so these codes do follow the
    // enum's order, and a state added after Listening would read as 666 until this bound is moved.
    return state > static_cast<uint32_t>(OWactionState::Listening) ? kUnknownActionState
                                                                   : static_cast<int32_t>(state);
}

int32_t OWScriptOperations::GetMovementStyle(OWscriptHandle human)
{
    OWElement* listed = Actor(human);
    if (listed == nullptr) {
        Refuse("ACHTUNG : Script error (\"GetMovementStyle\") : invalid actor !");
        return 0;
    }
    const OWElementActor* actor = As<OWElementActor>(listed, IsCharacter);
    // 1 for a running character, 0 for everything else. A listed element that is no character also
    // gives 0, without a report.
    return actor != nullptr && actor->GetActionState() == OWactionState::Running ? 1 : 0;
}

int32_t OWScriptOperations::GetCurrentAction(OWscriptHandle element)
{
    OWElement* listed = Actor(element);
    if (listed == nullptr) {
        Refuse("Script Error: Trying to get animation of an invalid actor element.");
        return 0;
    }
    // Objects are handled before the character check, which would refuse them. Their answer is an
    // object type, not an animation, so a script must know the element's kind to read the number.
    if (IsObject(listed)) {
        const auto* object = dynamic_cast<const OWElementObject*>(listed);
        return object ? static_cast<int32_t>(object->GetObjectType()) : 0;
    }
    const OWElementActor* actor = As<OWElementActor>(listed, IsCharacter);
    if (actor == nullptr) {
        Refuse("Script Error: GetAction only available for real actors.");
        return 0;
    }
    const OWOrder* order = actor->GetCurrentOrder();
    // An actor with nothing to do gives the None code rather than the 0 used for refusals.
    return order ? static_cast<int32_t>(order->mAnimation) : kNoOrder;
}

bool OWScriptOperations::IsAnyCivilianDead()
{
    return AnyDeadNPC([](const OWElement* npc) { return IsCivilian(npc); });
}

bool OWScriptOperations::IsAnyEnemyDead()
{
    // Enemy means the soldier kind here; no allegiance is checked.
    return AnyDeadNPC([](const OWElement* npc) { return IsSoldier(npc); });
}
