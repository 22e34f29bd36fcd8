// The small questions and errands that every part of the soldier's brain shares: what a stimulus is,
// where a sub-state's number lies, who a stimulus or an element is, a word passed to another NPC's
// brain, and the soldiers of one's camp.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/core/OWAIVocabulary.h"
#include "game/map/OWSector.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace OWMalignityToolbox {

// The walking flag of a soldier who hurries.
constexpr uint16_t kRun = static_cast<uint16_t>(OWgoToFlag::Run);

constexpr OWremark Remark(uint32_t number)
{
    return static_cast<OWremark>(number);
}

inline bool Is(const OWStimulus& stimulus, OWstimulusType type)
{
    return stimulus.mType == type;
}

// Sub-states are told apart by their stored numbers, and many rules name a range of them.
inline uint32_t Number(OWsubstate substate)
{
    return static_cast<uint32_t>(substate);
}
inline bool Between(OWsubstate substate, uint32_t first, uint32_t last)
{
    return Number(substate) >= first && Number(substate) <= last;
}
inline bool Between(OWsubstate substate, OWsubstate first, OWsubstate last)
{
    return Between(substate, Number(first), Number(last));
}
inline bool OneOf(OWsubstate substate, std::initializer_list<uint32_t> numbers)
{
    for (uint32_t number : numbers)
        if (Number(substate) == number)
            return true;
    return false;
}
inline bool IsAny(OWsubstate substate, std::initializer_list<OWsubstate> substates)
{
    for (OWsubstate s : substates)
        if (substate == s)
            return true;
    return false;
}

// The sub-states of a soldier who stands in a swordfight.
inline bool IsFencing(OWsubstate substate)
{
    return Between(substate, 160, 162) || OneOf(substate, {172, 173, 236});
}

// A random side: an even draw looks left first.
inline OWlookDirection RandomSide()
{
    return std::rand() % 2 == 0 ? OWlookDirection::LeftThenRight : OWlookDirection::RightThenLeft;
}

inline OWElementActorHuman* Human(OWElement* element)
{
    return dynamic_cast<OWElementActorHuman*>(element);
}

// The human a stimulus speaks of; none where it speaks of an item or of nobody.
inline OWElementActorHuman* HumanOf(const OWStimulus& stimulus)
{
    OWElement* element = stimulus.minfo.mpElement;
    return element && IsHuman(element->GetKind()) ? static_cast<OWElementActorHuman*>(element) : nullptr;
}

inline OWElementActorNPC* Npc(OWElement* element)
{
    return OWBrainToolbox::IsNPC(element) ? static_cast<OWElementActorNPC*>(element) : nullptr;
}

// Whether an element is an NPC whose brain stands in one of the sub-states.
inline bool In(OWElement* element, std::initializer_list<OWsubstate> substates)
{
    const OWElementActorNPC* npc = Npc(element);
    return npc != nullptr && IsAny(npc->GetBrain().mSubstate, substates);
}

// A stimulus handed to another NPC's brain; nothing happens for anybody else.
inline int Tell(OWElement* to, OWstimulusType type)
{
    OWElementActorNPC* npc = Npc(to);
    return npc != nullptr ? npc->GetBrain().Think(type) : 0;
}
inline int TellWith(OWArtificialMalignity& brain, OWElement* to, OWstimulusType type)
{
    OWElementActorNPC* npc = Npc(to);
    return npc != nullptr ? npc->GetBrain().Think(type, brain.mpSoldier) : 0;
}

inline bool InBuilding(const OWElement& element)
{
    const OWSector* area = element.mSprite.mpSector;
    return area != nullptr && area->HasKind(OWsectorType::Building);
}

// A path of no waypoints is no path: the rules that send men along a path read its first waypoint,
// which such a path does not have.
inline bool WalksAPath(const OWArtificialIntelligence& brain)
{
    return brain.mbOnPath && OWBrainToolbox::WaypointCount(brain.mpathPatrol) != 0;
}

inline OWposition PostPosition(const OWElementActorNPC& npc)
{
    OWposition post;
    post.SetPoint(npc.mPostPosition);
    post.mpSector = npc.mpPostSector;
    post.muwLayer = npc.muwPostLayer;
    return post;
}

// The soldiers of the NPC's camp in the running level; none without a level or for a camp it does not
// keep.
ZEArray<OWElementActorSoldier*>* CampSoldiers(const OWElementActorNPC* npc);

}   // namespace OWMalignityToolbox
