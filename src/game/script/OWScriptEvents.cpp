// The script events: each pushes its 4-byte arguments in order, calls the script function of its name on
// the object's own machine and, where the game reads an answer, returns the machine's return value.
// Game objects go to the script as handles of the level's table. An unbound machine, or a class without
// the function, runs nothing and answers the machine's last return value.
#include "game/actors/OWElementActor.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/IActorScript.h"
#include "game/core/IElementTargetScript.h"
#include "game/core/IScrollScript.h"
#include "game/core/IWaypointScript.h"
#include "game/core/IZoneScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"
#include "game/script/IEngineScript.h"
#include "virtualmachine/VMCore.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Runs one event on the machine and gives back its answer. The arguments are pushed in list order,
// so the list has to match the parameter order of the script function: {7, 9} pushes 7, then 9,
// and only then comes the call.
int32_t Raise(VMCore* machine, const char* event, std::initializer_list<int32_t> arguments = {})
{
    // An object without a machine answers 0, and no event reaches a script.
    if (machine == nullptr)
        return 0;
    for (int32_t argument : arguments)
        machine->PushParameter(&argument, static_cast<int32_t>(sizeof argument));
    machine->Call(event);
    // Read after the call and handed back as it stands; events declared void drop it.
    int32_t answer = 0;
    machine->GetReturnValue(answer);
    return answer;
}

// The actors' events carry their element as a number.
const OWElement* ElementOf(intptr_t element)
{
    return reinterpret_cast<const OWElement*>(element);   // NOLINT(performance-no-int-to-ptr)
}

// These events do not push raw pointers: an element becomes a handle of the Element kind, cast to
// the 4 bytes that one argument takes.
int32_t HandleOf(const OWElement* element)
{
    return static_cast<int32_t>(OWScriptHandles::Get(OWhandleKind::Element, element));
}

// Keeps the 32 bits and changes only the type, so 0xFFFFFFFF reaches the script as -1.
int32_t Word(uint32_t value)
{
    return static_cast<int32_t>(value);
}

}   // namespace

int IEngineScript::Initialize()
{
    // The level's Initialize pushes one argument, a constant 0; the Initialize events of the other
    // interfaces push none.
    return Raise(mpMachine, "Initialize", {0});
}

void IEngineScript::PostInitialize()
{
    Raise(mpMachine, "PostInitialize");
}

int IEngineScript::Hourglass(uint32_t seconds)
{
    return Raise(mpMachine, "Hourglass", {Word(seconds)});
}

int IEngineScript::CheckVictoryCondition(uint32_t seconds)
{
    return Raise(mpMachine, "CheckVictoryCondition", {Word(seconds)});
}

int IEngineScript::Finalize(uint32_t outcome)
{
    return Raise(mpMachine, "Finalize", {Word(outcome)});
}

void IEngineScript::ProcessMessage(uint32_t code, uint32_t firstArgument, uint32_t secondArgument)
{
    Raise(mpMachine, "ProcessMessage", {Word(code), Word(firstArgument), Word(secondArgument)});
}

int IEngineScript::Briefing()
{
    return Raise(mpMachine, "Briefing");
}

int IActorScript::Initialize()
{
    return Raise(mpMachine, "Initialize");
}

void IActorScript::ProcessMessage(uint32_t code, uint32_t firstArgument, uint32_t secondArgument)
{
    Raise(mpMachine, "ProcessMessage", {Word(code), Word(firstArgument), Word(secondArgument)});
}

int IActorScript::FilterAIEvent(intptr_t element, int eventCode)
{
    // The number is turned back into a pointer first, because the handle is looked up by the
    // object. The script gets the handle, then the event code.
    return Raise(mpMachine, "FilterAIEvent", {HandleOf(ElementOf(element)), eventCode});
}

int IActorScript::ActionChange(uint32_t action, uint32_t previousAction)
{
    return Raise(mpMachine, "ActionChange", {Word(action), Word(previousAction)});
}

int IActorScript::HandleEvent(uint32_t event, intptr_t element)
{
    // The order is swapped on the way: C++ passes the event, then the element, while the script
    // gets the element's handle first and the event code second, as in FilterAIEvent.
    return Raise(mpMachine, "HandleEvent", {HandleOf(ElementOf(element)), static_cast<int32_t>(event)});
}

int IElementTargetScript::Initialize()
{
    return Raise(mpMachine, "Initialize");
}

// The ActivatedBy events have one shape: the acting character goes over as a single handle and the
// script's answer comes back unchanged. The text has to be the exact name of the script function,
// since that is all the machine is given to find it.
int IElementTargetScript::ActivatedByArrow(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByArrow", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedBySword(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedBySword", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByHand(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByHand", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByLever(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByLever", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedBySearch(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedBySearch", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByStone(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByStone", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByApple(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByApple", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByHeal(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByHeal", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByMoney(OWElementActor* actor)
{
    return Raise(mpMachine, "ActivatedByMoney", {HandleOf(actor)});
}

int IElementTargetScript::ActivatedByListenable(OWElementActorPC* pc)
{
    return Raise(mpMachine, "ActivatedByListenable", {HandleOf(pc)});
}

int IScrollScript::Initialize()
{
    // The script's answer is dropped and 0 returned, here and in Hourglass; of the scroll events
    // only IsTaken passes the answer on.
    Raise(mpMachine, "Initialize");
    return 0;
}

int IScrollScript::IsTaken(OWElementActorPC* pc)
{
    return Raise(mpMachine, "IsTaken", {HandleOf(pc)});
}

int IScrollScript::Hourglass(int unused)
{
    Raise(mpMachine, "Hourglass", {unused});
    return 0;
}

int IWaypointScript::ReachPoint(OWElement* element)
{
    // Waypoints call through mpWaypointMachine, not mpMachine.
    return Raise(mpWaypointMachine, "ReachPoint", {HandleOf(element)});
}

int IZoneScript::Initialize()
{
    // The zone events run on mpZoneMachine; while it is null they answer 0.
    return Raise(mpZoneMachine, "Initialize");
}

int IZoneScript::EnterZone(OWElementActor* actor)
{
    return Raise(mpZoneMachine, "EnterZone", {HandleOf(actor)});
}

int IZoneScript::ExitZone(OWElementActor* actor)
{
    return Raise(mpZoneMachine, "ExitZone", {HandleOf(actor)});
}
