// What the messenger hands its messages to. The level engine and the game object subscribe; each gets
// every message that the messenger lets through, in the order of subscription.
#pragma once

class OWMessage;

class OWReceiverInterface
{
public:
    virtual void ReceiveMessage(const OWMessage& message) = 0;

protected:
    OWReceiverInterface() = default;
    OWReceiverInterface(const OWReceiverInterface&) = default;
    OWReceiverInterface& operator=(const OWReceiverInterface&) = default;
    virtual ~OWReceiverInterface() = default;
};
