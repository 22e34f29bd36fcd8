// The player characters as a group, as a script sees them: the level's list, their types and actions,
// the slots that may be used and the selection, which the messenger changes.
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWMessage.h"
#include "game/core/OWScriptHandles.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

using namespace OWScriptLookup;

namespace {

// Select accepts this code and kSelectNone and refuses any other value.
constexpr int32_t kSelectAll = 31;
constexpr int32_t kSelectNone = 0;
constexpr int32_t kSettableSlots = 6;
// GetPCType answers this after each refusal. It cannot be taken for a real type, as those in its
// table run from 0 to 8.
constexpr int32_t kUnknownType = -1;

// The level's player characters that scripts visit: at most 255.
unsigned int PCCount()
{
    const OWEngine* engine = OWEngine::mpEngine;
    // The remainder wraps instead of clamping: 12 entries count as 12, 260 entries as 4. Without
    // an engine the count is 0, so loops bounded by it never reach PCAt.
    return engine ? engine->marrayPCs.Size() % 256 : 0;
}

// Uses the engine without a null test, so the index must first be checked against PCCount, which
// is 0 when there is no engine. The entry itself may be null; the loops test for that before using
// it.
OWElementActorPC* PCAt(unsigned int index)
{
    return OWEngine::mpEngine->marrayPCs.Get(index);
}

// The action of a script action code, none for a code that names no action.
std::optional<OWaction> ScriptAction(int32_t code)
{
    // These codes lie one below their OWaction value: code 0 becomes value 1 and code 21 becomes
    // value 22.
    if (code >= 0 && code <= 21)
        return static_cast<OWaction>(code + 1);
    // From here on code and value are equal, so code 23 follows directly on value 22. Code 22
    // itself falls between the two ranges and names no action.
    if (code >= 23 && code <= 29)
        return static_cast<OWaction>(code);
    return std::nullopt;
}

// An action counts whether the PC has it as a regular or as a contextual one; the HasPCAction and
// HasAny... queries all decide through this test.
bool Has(const OWElementActorPC& pc, OWaction action)
{
    return pc.HasAction(action) || pc.HasContextualAction(action);
}

// A null pc addresses no single character: Select and SelectActorPC send it to select or unselect
// everyone. The parameter carries the slot number for the action slot messages and stays 0 for the
// selection ones.
void Post(OWsubTypePCMessage subType, OWElementActorPC* pc, uint32_t parameter = 0)
{
    OWMessenger::GetInstance()->ForwardMessage(OWMessagePC(subType, pc, parameter));
}

// Some PC of the level that has the action and passes the test.
template <class Test> bool AnyPCWith(OWaction action, Test test)
{
    for (unsigned int i = 0; i < PCCount(); ++i) {
        OWElementActorPC* pc = PCAt(i);
        // The order matters: the test runs last, so the lambdas passed in get a PC that exists and
        // has the action.
        if (pc != nullptr && Has(*pc, action) && test(*pc))
            return true;
    }
    return false;
}

// A dead character could still come from the hideout when its portrait is in the bar and the campaign
// keeps its character there.
bool CouldComeFromHideout(const OWElementActorPC& pc)
{
    if (pc.IsVIP())
        return false;
    const OWWidgetPortrait* portrait = pc.GetPortrait();
    // The null tests come first because both the portrait and the campaign may be absent; either
    // absence means the character cannot come.
    return portrait != nullptr && portrait->mbInBar && OWCampaign::mpCampaign != nullptr &&
           OWCampaign::mpCampaign->IsInBrackfell(pc.mpProfile);
}

}   // namespace

// Dead PCs and null entries are counted too, since this is the bound for the indices that GetPC
// takes.
int32_t OWScriptOperations::GetNumberOfPCs()
{
    return static_cast<int32_t>(PCCount());
}

OWscriptHandle OWScriptOperations::GetPC(int32_t index)
{
    // Only the low byte of the index counts: 256 turns into 0, while -1 turns into 255 and is
    // refused, because PCCount never exceeds 255.
    const unsigned int place = static_cast<uint8_t>(index);
    if (place >= PCCount()) {
        Refuse("Script Error: Trying to get a PC with an invalid index.");
        return 0;
    }
    return OWScriptHandles::Get(OWhandleKind::Element, static_cast<OWElement*>(PCAt(place)));
}

int32_t OWScriptOperations::GetNumberOfPCsAlive()
{
    int32_t alive = 0;
    for (unsigned int i = 0; i < PCCount(); ++i)
        if (PCAt(i) != nullptr && !PCAt(i)->IsDead())
            ++alive;
    return alive;
}

OWscriptHandle OWScriptOperations::GetTarlen()
{
    // The first match in list order wins. Finding none is not reported; the script just gets
    // handle 0.
    for (unsigned int i = 0; i < PCCount(); ++i)
        if (PCAt(i) != nullptr && PCAt(i)->IsTarlen())
            return OWScriptHandles::Get(OWhandleKind::Element, static_cast<OWElement*>(PCAt(i)));
    return 0;
}

int32_t OWScriptOperations::GetPCType(OWscriptHandle pc)
{
    // Keys must match exactly. Two keys share type 0, which is why ten entries give only nine
    // types.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 10> kTypes = {{
        {"TarlenTown", 0},
        {"TarlenKestrow", 0},
        {"Bramlet", 1},
        {"Dunmolt", 2},
        {"Quellin", 3},
        {"Penwick", 4},
        {"Ysmere", 5},
        {"FellhandA", 6},
        {"FellhandB", 7},
        {"FellhandC", 8},
    }};
    OWElement* element = Actor(pc);
    if (element == nullptr) {
        Refuse("Script Error: Trying to get the PC type of an invalid actor!");
        return kUnknownType;
    }
    const OWElementActorPC* hero = As<OWElementActorPC>(element, IsPC);
    if (hero == nullptr) {
        Refuse("Script Error: Trying to get the PC type of a non-PC!");
        return kUnknownType;
    }
    // A PC without a profile ends in the same report as one whose key is not in the table.
    if (hero->mpProfile != nullptr) {
        for (const auto& [key, type] : kTypes)
            if (hero->mpProfile->key == key)
                return type;
    }
    Refuse("Script Error: PC with unknown type!");
    return kUnknownType;
}

bool OWScriptOperations::HasPCAction(OWscriptHandle pc, int32_t action)
{
    OWElement* element = Actor(pc);
    if (element == nullptr)
        return Refuse("Script Error: Trying to call HasPCAction for invalid actor element.");
    const OWElementActorPC* hero = As<OWElementActorPC>(element, IsPC);
    if (hero == nullptr)
        return Refuse("Script Error: Trying to call HasPCAction for non-PC.");
    const std::optional<OWaction> wanted = ScriptAction(action);
    if (!wanted)
        return Refuse("Script Error: Trying to call HasPCAction with bad action ID.");
    return Has(*hero, *wanted);
}

bool OWScriptOperations::HasAnyPCAction(int32_t action)
{
    const std::optional<OWaction> wanted = ScriptAction(action);
    if (!wanted)
        return Refuse("Script Error: Trying to call HasAnyPCAction with bad action ID.");
    // The test accepts everyone, so dead and unplayable PCs count as well.
    return AnyPCWith(*wanted, [](const OWElementActorPC&) { return true; });
}

bool OWScriptOperations::HasAnyActivePCAction(int32_t action)
{
    const std::optional<OWaction> wanted = ScriptAction(action);
    if (!wanted)
        return Refuse("Script Error: Trying to call HasAnyPCAction with bad action ID.");
    // Only mbPlayable is asked for here; being alive is not tested separately.
    return AnyPCWith(*wanted, [](const OWElementActorPC& pc) { return pc.mbPlayable; });
}

bool OWScriptOperations::HasAnyPCActionWhoIsInThisLevelOrCouldMaybeComeFromBrackfell(int32_t action)
{
    const std::optional<OWaction> wanted = ScriptAction(action);
    if (!wanted)
        return Refuse("Script Error: Trying to call HasAnyPCAction with bad action ID.");
    // A living PC passes at once and the hideout is considered only for a dead one. A dead VIP,
    // for example, never passes.
    return AnyPCWith(*wanted,
                     [](const OWElementActorPC& pc) { return !pc.IsDead() || CouldComeFromHideout(pc); });
}

bool OWScriptOperations::IsActionAvailable(OWscriptHandle pc, int32_t slot)
{
    if (!IsActorPC(pc))
        return Refuse("Script Error: Trying to inquire the availability of an action of a non-PC.");
    // The handle is looked up again through LiveElement, so a PC that passes the first check can
    // still come out null here; it then gets the same report as a bad slot.
    const OWElementActorPC* hero = As<OWElementActorPC>(LiveElement(pc), IsPC);
    if (hero == nullptr || slot < 0 || slot >= OWElementActorPC::kActionSlotCount)
        return Refuse("Script Error: Trying to inquire the availability of an action that doesn't exist");
    // The cast follows the range check, since a slot of -1 would otherwise turn into 65535.
    return hero->IsActionSlotEnabled(static_cast<uint16_t>(slot));
}

// True means that the message was sent, not that a slot changed: slot 4 passes the check here and
// is then ignored by the character.
bool OWScriptOperations::SetActionAvailable(OWscriptHandle pc, int32_t slot, bool on)
{
    OWElementActorPC* hero = As<OWElementActorPC>(LiveElement(pc), IsPC);
    if (hero == nullptr)
        return Refuse("Script Error: Trying to set the availability of an actor who is not a playable one");
    if (slot < 0 || slot >= kSettableSlots)
        return Refuse("Script Error: Trying to set the availability of an action that doesn't exist");
    // The messenger hands the slot to the character, which ignores a slot beyond its three.
    Post(on ? OWsubTypePCMessage::MSG_ENABLE_ACTION_SLOT : OWsubTypePCMessage::MSG_DISABLE_ACTION_SLOT, hero,
         static_cast<uint32_t>(slot));
    return true;
}

void OWScriptOperations::SetExperiences(OWscriptHandle pc, int32_t fighting, int32_t shooting)
{
    OWElementActorPC* hero = As<OWElementActorPC>(Actor(pc), IsPC);
    // Both tests precede the first write, so either both skills are set or neither is. The values
    // go straight into the status, without a message.
    if (hero == nullptr || hero->mpStatus == nullptr) {
        Refuse("Script Error: in SetExperiences the supplied actor is invalid.");
        return;
    }
    hero->mpStatus->SetCapacity(OWSkillName::Fighting, static_cast<uint32_t>(fighting));
    hero->mpStatus->SetCapacity(OWSkillName::Shooting, static_cast<uint32_t>(shooting));
}

// The result is true for every code, a refused one included, so only the report tells a script
// that nothing was sent.
bool OWScriptOperations::Select(int32_t code)
{
    if (code == kSelectAll)
        Post(OWsubTypePCMessage::MSG_SELECT_CHARACTER, nullptr);
    else if (code == kSelectNone)
        Post(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, nullptr);
    else
        Refuse("Script Error: For the method Select, currently only codes 31 (select all) and 0 (select "
               "none) are "
               "supported.");
    return true;
}

void OWScriptOperations::SelectActorPC(OWscriptHandle pc, bool on)
{
    const OWsubTypePCMessage subType =
        on ? OWsubTypePCMessage::MSG_SELECT_CHARACTER : OWsubTypePCMessage::MSG_UNSELECT_CHARACTER;
    // Handle 0 stands for all characters and sends the same message as Select with 31 or 0. A
    // script that passes on the 0 GetTarlen gives when it finds nobody therefore changes the whole
    // selection.
    if (pc == 0) {
        Post(subType, nullptr);
        return;
    }
    OWElement* element = Actor(pc);
    if (element == nullptr) {
        Refuse("Script Error: Trying to select an invalid actor!");
        return;
    }
    OWElementActorPC* hero = As<OWElementActorPC>(element, IsPC);
    if (hero == nullptr) {
        Refuse("Script Error: Trying to select a non-PC!");
        return;
    }
    Post(subType, hero);
}

bool OWScriptOperations::IsPCSelected(OWscriptHandle pc)
{
    OWElementActorPC* hero = As<OWElementActorPC>(Actor(pc), IsPC);
    // An invalid actor and a missing engine share one report, and both are answered with true.
    if (hero == nullptr || OWEngine::mpEngine == nullptr) {
        Refuse("Script Error: The Actor in IsPCSelected is invalid.");
        return true;
    }
    // Find gives a position in the list, so 0 already means selected and a negative result means
    // absent.
    return OWEngine::mpEngine->mlistSelectedPCs.Find(hero) >= 0;
}

int32_t OWScriptOperations::GetNumberOfSelectedPCs()
{
    return OWEngine::mpEngine ? static_cast<int32_t>(OWEngine::mpEngine->mlistSelectedPCs.Size()) : 0;
}

OWscriptHandle OWScriptOperations::GetSelectedPC(uint32_t index)
{
    // Only the low 16 bits of the index are used: 65537 asks for entry 1. The engine is tested
    // before its list is measured.
    const uint16_t place = static_cast<uint16_t>(index);
    if (OWEngine::mpEngine == nullptr || place >= OWEngine::mpEngine->mlistSelectedPCs.Size()) {
        Refuse("Script Error: The index of GetSelectedPC is out of range.");
        return 0;
    }
    return OWScriptHandles::Get(OWhandleKind::Element,
                                static_cast<OWElement*>(OWEngine::mpEngine->mlistSelectedPCs.Get(place)));
}

bool OWScriptOperations::HasAnyActionSelected(OWscriptHandle pc)
{
    OWElement* element = Actor(pc);
    if (element == nullptr)
        return Refuse("Script Error: Trying to call HasAnyActionSelected for invalid actor!");
    OWElementActorPC* hero = As<OWElementActorPC>(element, IsPC);
    if (hero == nullptr)
        return Refuse("Script Error: Trying to call HasAnyActionSelected for a non-PC!");
    // IsActionSelected takes no character, so the messenger answers for the selection as a whole.
    // The handle only decides whether this PC belongs to it, and two selected PCs get the same
    // answer.
    return OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mlistSelectedPCs.Find(hero) >= 0 &&
           OWMessenger::GetInstance()->IsActionSelected();
}
