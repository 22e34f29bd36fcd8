// Inert until the player characters and the soldiers are built: what the engine's drawing asks of the
// player characters, and how fast a soldier heals.
#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sight/OWDetectable.h"
#include "game/sight/OWSightObstacle.h"
#include <utility>

OWFrameDictionary* OWElementActorPC::GetCurrentDictionnary() const
{
    return nullptr;
}

