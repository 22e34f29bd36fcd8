// The soldier's battle decisions: whom he may attack, and the tests that feed his choice.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

using namespace OWBrainToolbox;

// A VIP attacks nobody but the hero; anybody else spares the NPCs who are VIPs.
bool OWArtificialMalignity::IsAllowedToAttack(OWElementActorHuman* human)
{
    const bool npc = IsSoldier(human) || IsCivilian(human);
    if (mpSoldier->IsVIP() && (npc || !human->IsTarlen()))
        return false;
    return !npc || !human->IsVIP();
}
