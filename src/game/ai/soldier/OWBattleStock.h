// What a soldier learnt of the battle while taking stock, which the carrying out of his decision uses.
#pragma once

#include "game/core/OWAIVocabulary.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWArtificialMalignity;
class OWElementActorHuman;
class OWElementActorSoldier;

struct OWbattleStock
{
    OWsubstate mSubstateAtStart = OWsubstate::DefaultOnpost;
    bool mbRunner = false;                             // somebody already runs to the officer
    OWElementActorSoldier* mpShieldBearer = nullptr;   // the bearer to cover behind
};

// Starts the behaviour of the decision; a decision may hand over to another. False when it ended
// without the decision being logged.
bool CarryOutBattleDecision(OWArtificialMalignity& brain, OWdecision decision, const OWbattleStock& stock);
