/*
 * Finds the list of soldiers for an NPC's camp, returning a pointer into the engine's own array,
 * so changes through it reach the level.
 */
#include "game/ai/soldier/OWMalignityToolbox.h"

#include "game/level/OWEngine.h"

namespace OWMalignityToolbox {

ZEArray<OWElementActorSoldier*>* CampSoldiers(const OWElementActorNPC* npc)
{
    OWEngine* engine = OWEngine::mpEngine;
    const uint32_t camp = npc->GetCamp();
    if (engine == nullptr || camp >= engine->marraySoldiersByCamp.size())
        return nullptr;
    return &engine->marraySoldiersByCamp[camp];
}

}   // namespace OWMalignityToolbox
