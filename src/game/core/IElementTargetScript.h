// The events of a target's script class: what sets it off, each with the actor that did. Each runs on
// the target's own machine, with the target as the script's current element.
#pragma once

class OWElementActor;
class OWElementActorPC;
class VMCore;

class IElementTargetScript
{
public:
    explicit IElementTargetScript(VMCore* machine) : mpMachine(machine) {}
    int Initialize();
    int ActivatedByArrow(OWElementActor* actor);
    int ActivatedBySword(OWElementActor* actor);
    int ActivatedByHand(OWElementActor* actor);
    int ActivatedByLever(OWElementActor* actor);
    int ActivatedBySearch(OWElementActor* actor);
    int ActivatedByStone(OWElementActor* actor);
    int ActivatedByApple(OWElementActor* actor);
    int ActivatedByHeal(OWElementActor* actor);
    int ActivatedByMoney(OWElementActor* actor);
    int ActivatedByListenable(OWElementActorPC* pc);

private:
    VMCore* mpMachine;   // the target's, not owned
};
