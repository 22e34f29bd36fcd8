/*
 * Tests element kinds, hands messages to the messenger and elements or sequences to the sequence
 * manager, and does the small sums on directions. The functions keep no state of their own. The
 * kind tests take a null element: two check for it themselves and the others go through KindBits.
 * Append only fills an element's list, so nothing starts until a Launch is called.
 */
#include "game/actors/pc/OWPCOrderHelpers.h"

#include "game/core/OWMessage.h"
#include "game/elements/OWElement.h"
#include "game/loop/OWMessenger.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"

namespace OWPCOrders {

uint32_t KindBits(const OWElement* element, uint32_t mask)
{
    // All ones stands for no element. Zero would not do, since it could pass for a kind whose
    // masked bits are all clear.
    return element != nullptr ? static_cast<uint32_t>(element->GetKind()) & mask : 0xFFFFFFFF;
}

bool IsHumanElement(const OWElement* element)
{
    return element != nullptr && IsHuman(element->GetKind());
}

bool IsNPCElement(const OWElement* element)
{
    return element != nullptr && IsNPC(element->GetKind());
}

bool IsPCElement(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::PC);
}

bool IsSoldierElement(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kCivilianMask) ==
           static_cast<uint32_t>(OWelementKind::Soldier);
}

bool IsCivilianElement(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kCivilianMask) ==
           static_cast<uint32_t>(OWelementKind::Civilian);
}

bool IsTargetElement(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::Target);
}

bool IsCartElement(const OWElement* element)
{
    // Compares the family alone, so whatever kind shares the mobile family's bits passes, not one
    // exact kind as in the tests above.
    return KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily;
}

bool IsLying(OWposture posture)
{
    return IsOneOf(posture, {OWposture::Lying, OWposture::Dead, OWposture::DeadOnBack, OWposture::Tied});
}

OWElement* TargetOf(const OWSequenceElement* element)
{
    // The kind tag decides the downcast, so it must be read first. An element of another kind has
    // no counterpart here and gives null.
    if (element == nullptr)
        return nullptr;
    if (element->mubKind == OWsequenceElementKind::Interaction)
        return static_cast<const OWSequenceElementInteraction*>(element)->mpTarget;
    if (element->mubKind == OWsequenceElementKind::Damage)
        return static_cast<const OWSequenceElementDamage*>(element)->mpOrigin;
    return nullptr;
}

void SendPC(OWsubTypePCMessage subType, OWElementActorPC* pc, uint32_t parameter)
{
    // Without a messenger the message is dropped silently.
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessagePC(subType, pc, parameter));
}

void SendSimple(OWsubTypeSimpleMessage subType)
{
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessageSimple(subType));
}

void Launch(OWSequenceElement* element)
{
    // The manager must already exist, because its pointer is used without a test.
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

void Launch(OWSequence* sequence)
{
    OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
}

OWOrder* Append(OWSequenceElement* element, OWanimation animation, bool moves)
{
    auto* order = new OWOrder();
    order->mAnimation = animation;
    order->mbFlag2 = moves;
    element->InsertOrderAsLast(order);
    return order;
}

uint16_t AddDirections(uint16_t direction, int offset)
{
    // The remainder of a negative sum is negative in C++, hence the second turn: direction 3 with
    // offset -5 gives -2, then 14, while 14 with offset 8 gives 6, then 22, then 6 again.
    return static_cast<uint16_t>(((static_cast<int>(direction) + offset) % kDirections + kDirections) %
                                 kDirections);
}

}   // namespace OWPCOrders
