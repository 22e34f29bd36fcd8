// Listens after the engine and the game in a scenario: the player-character messages that went through.
#pragma once

#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/loop/OWMessenger.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Keeps the subtype, character and parameter of each player-character message delivered while the
// object lives, so that a test can ask afterwards whether a given one went through.
class OWElementActorPC;

class HeardPC : public OWReceiverInterface
{
public:
    HeardPC() { OWMessenger::GetInstance()->Subscribe(this); }
    ~HeardPC() override { OWMessenger::GetInstance()->Unsubscribe(this); }
    // A copy would not have subscribed itself, yet its destructor would still unsubscribe.
    HeardPC(const HeardPC&) = delete;
    HeardPC& operator=(const HeardPC&) = delete;

    void ReceiveMessage(const OWMessage& message) override
    {
        if (const OWMessagePC* pc = message.AsPC())
            mMessages.push_back({pc->GetSubType(), pc->GetPC(), pc->GetParameter()});
    }

    // One message must match in all three values; order and repeats are not told. Characters are
    // compared by address and never dereferenced.
    bool Got(OWsubTypePCMessage subType, const OWElementActorPC* pc, uint32_t parameter) const
    {
        return std::any_of(mMessages.begin(), mMessages.end(), [&](const Message& message) {
            return message.subType == subType && message.pc == pc && message.parameter == parameter;
        });
    }
    // The subscription stays, so Got then answers only for messages that come later.
    void Clear() { mMessages.clear(); }

private:
    struct Message
    {
        OWsubTypePCMessage subType;
        const OWElementActorPC* pc;
        uint32_t parameter;
    };
    std::vector<Message> mMessages;
};
