// What reaches a brain and makes it think: a perception, an event of its own or a call from another NPC,
// with what it is about. The info kind tells which of the fields are meant.
#pragma once

#include "game/core/OWAIVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/map/OWposition.h"

#include <cstdint>

class OWElement;
class OWElementActorNPC;
class ZEFile;

// What a stimulus is about. The info kind of the stimulus tells which of the fields are meant; the rest
// are left at zero.
struct OWstimulusInfo
{
    OWposition mPosition;
    OWElement* mpElement = nullptr;
    OWElement* mpSecondElement = nullptr;
    OWnoiseType mNoiseType = OWnoiseType::None;
    uint16_t muwValue = 0;         // the heard volume of a noise
    uint16_t muwSecondValue = 0;   // the volume a noise was made with
    uint32_t mulSourceCreationNumber = 0;
};

struct OWStimulus
{
    // The fields each info kind means; the rest are left at zero.
    enum class InfoKind : uint32_t
    {
        None = 0,
        Noise = 1,   // position, noise type, heard and noise volumes, the source's creation number
        Position = 2,
        Element = 3,   // as a rule a human
        PositionValueElement = 4,
        OtherElement = 5,
        TwoElements = 6,
        ElementPosition = 7,
        ValuePositionValueElement = 8,
        Value = 9,
    };

    bool operator==(const OWStimulus& other) const;
    // The number of the AI event the NPC's script is told of; -2 when there is none.
    int32_t ScriptEventNumber() const;
    // One routine for both directions: the file decides whether it reads or writes.
    bool Serialize(ZEFile& file);

    OWstimulusInfo minfo;
    InfoKind mInfoKind = InfoKind::None;
    OWstimulusType mType = OWstimulusType::None;
    OWElementActorNPC* mpSender = nullptr;   // none for perceptions
    bool mbDispatchedToPatrol = false;
};
