// The smallest element that takes instructions: it accepts each with one order, or refuses it, or lets
// a newcomer wait behind the element it is busy with, and it counts the cards it is sent.
#pragma once

#include "game/elements/OWElement.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"

#include <vector>

class Worker : public OWElement
{
public:
    enum class Reply
    {
        Accept,
        Refuse,
        PostponeBehindCurrent,
    };

    Worker() : OWElement(OWelementKind::Object, false) {}

    bool Instruct(OWSequenceElement* element) override
    {
        mvectorInstructed.push_back(element);
        if (mReply == Reply::Refuse) {
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            return false;
        }
        if (mReply == Reply::PostponeBehindCurrent && mpCurrent && mpCurrent != element) {
            element->Postpone(mpCurrent);
            return true;
        }
        auto* order = new OWOrder;
        order->mAnimation = OWanimation::Walk;
        element->InsertOrderAsLast(order);
        element->SetState(OWsequenceState::Running, OWstateFlag::FromNextStep);
        mpCurrent = element;
        return true;
    }

    void SendCondolationCard(OWSequenceElement*) override { ++muwCards; }

    // The current element has carried out its orders.
    void Finish()
    {
        OWSequenceElement* done = mpCurrent;
        mpCurrent = nullptr;
        done->DeleteAllOrders();
        done->SetState(OWsequenceState::Done, OWstateFlag::FromNextStep);
    }

    Reply mReply = Reply::Accept;
    OWSequenceElement* mpCurrent = nullptr;
    std::vector<OWSequenceElement*> mvectorInstructed;
    unsigned muwCards = 0;
};
