// An animal of the level: it wanders, takes fright at noises and warns the soldiers nearby.
#pragma once

#include "game/actors/OWElementActor.h"

#include <cstdint>

class OWElementActorAnimal : public OWElementActor
{
public:
    explicit OWElementActorAnimal(bool blip);
    ~OWElementActorAnimal() override;

    bool Hourglass() override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    uint16_t GetAnimalSize() const override;
    bool Serialize(ZEFile& file) override;

    inline static const uint32_t* mpUniversalFrameCounter = nullptr;
};
