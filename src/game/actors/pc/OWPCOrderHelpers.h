// Small words shared by the player character's intake, translation and execution of orders: kind tests,
// messages, launches and the scale of the map's slanted view.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWAnimation.h"
#include "game/core/OWCommand.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWMessageVocabulary.h"

#include <cstdint>
#include <initializer_list>

class OWElement;
class OWElementActorPC;
class OWOrder;
class OWSequence;
class OWSequenceElement;

namespace OWPCOrders {

// A vertical map distance counts this share of its length on the ground.
constexpr float kGroundScale = 0.57357645f;
constexpr uint16_t kDirections = 16;
constexpr uint16_t kHalfTurn = 8;

template <class T> bool IsOneOf(T value, std::initializer_list<T> values)
{
    for (T candidate : values)
        if (candidate == value)
            return true;
    return false;
}

uint32_t KindBits(const OWElement* element, uint32_t mask);
bool IsHumanElement(const OWElement* element);
bool IsNPCElement(const OWElement* element);
bool IsPCElement(const OWElement* element);
bool IsSoldierElement(const OWElement* element);
bool IsCivilianElement(const OWElement* element);
bool IsTargetElement(const OWElement* element);
bool IsCartElement(const OWElement* element);
bool IsLying(OWposture posture);

// The other element of an interaction or a damage, or none.
OWElement* TargetOf(const OWSequenceElement* element);
void SendPC(OWsubTypePCMessage subType, OWElementActorPC* pc, uint32_t parameter = 0);
void SendSimple(OWsubTypeSimpleMessage subType);
void Launch(OWSequenceElement* element);
void Launch(OWSequence* sequence);
// A new order of the animation at the end of the element's list; one that does not move unless told.
OWOrder* Append(OWSequenceElement* element, OWanimation animation, bool moves = false);
uint16_t AddDirections(uint16_t direction, int offset);

}   // namespace OWPCOrders
