// The animal as the actor core knows it: it ticks, draws and is saved like any actor.
#include "game/actors/OWElementActorAnimal.h"

#include "game/level/OWEngine.h"
#include "zelibng/files/ZERecord.h"

namespace {

// The size the animals of the default species have among the others.
constexpr uint16_t kDefaultAnimalSize = 2;

}   // namespace

OWElementActorAnimal::OWElementActorAnimal(bool blip) : OWElementActor(OWelementKind::Animal, blip) {}

OWElementActorAnimal::~OWElementActorAnimal() = default;

bool OWElementActorAnimal::Hourglass()
{
    return OWElementActor::Hourglass();
}

OWChange* OWElementActorAnimal::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                                        uint32_t)
{
    const OWSpriteVariant variant =
        OWEngine::mpEngine ? OWEngine::mpEngine->GetDefaultVariant() : OWSpriteVariant::Day;
    return DrawSprite(surface, zoom, view, OWrenderingMaskKind::Character, variant);
}

uint16_t OWElementActorAnimal::GetAnimalSize() const
{
    return kDefaultAnimalSize;
}

bool OWElementActorAnimal::Serialize(ZEFile& file)
{
    return ZERecord(file, "OWElementActorAnimal").Succeeded() && OWElementActor::Serialize(file);
}
