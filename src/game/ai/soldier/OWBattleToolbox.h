// What the soldier's battle code asks of the fighters again and again: their swords and bows, their
// brains, their profiles' courage and worth, and the sub-states in which a soldier is at his enemy.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWBrainToolbox.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/ai/soldier/OWMalignityToolbox.h"
#include "game/core/OWAIVocabulary.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWSoldierProfile.h"

#include <cstdint>

namespace OWBattleToolbox {

using Sub = OWsubstate;

// The isometric factor of the view, and its inverse for distances on the ground.
constexpr float kIso = 0.57357645f;
constexpr float kGround = 1.7434468f;
using OWMalignityToolbox::kRun;
constexpr uint16_t kWithSword = static_cast<uint16_t>(OWgoToFlag::WithSword);

using OWMalignityToolbox::Between;
using OWMalignityToolbox::Number;
using OWMalignityToolbox::Remark;

inline uint16_t SwordRange(const OWElementActorHuman* human, OWWeaponDistance distance)
{
    return human && human->mpSword ? human->mpSword->GetRange(distance) : 0;
}
inline bool HasBow(const OWElementActorHuman* human)
{
    return human && human->mpBow != nullptr;
}
inline bool HasNoArrows(const OWElementActorHuman* human)
{
    return human->GetAmmoAmount(OWaction::Bow) == 0;
}
inline bool HasOpponents(const OWElementActorHuman* human)
{
    return human && human->mlistOpponents.Size() != 0;
}
inline bool IsUnconscious(const OWElementActorHuman* human)
{
    return human->mbUnconscious;
}
inline uint32_t ActionState(const OWElementActor* actor)
{
    return static_cast<uint32_t>(actor->GetActionState());
}
inline uint32_t PostureOf(const OWElementActorHuman* human)
{
    return static_cast<uint32_t>(human->mSprite.mPosture);
}
inline bool BowReady(const OWElementActor* actor)
{
    const uint32_t state = ActionState(actor);
    return state >= 4 && state <= 6;
}
inline bool SwordDrawn(const OWElementActor* actor)
{
    const uint32_t state = ActionState(actor);
    return state >= 7 && state <= 11;
}

// The soldier's brain of a human that is a soldier; none for anybody else.
inline OWArtificialMalignity* MalignityOf(OWElement* element)
{
    auto* soldier = dynamic_cast<OWElementActorSoldier*>(element);
    return soldier ? soldier->mpMalignity : nullptr;
}
inline OWElementActorHuman* HumanOf(OWElement* element)
{
    return dynamic_cast<OWElementActorHuman*>(element);
}
inline OWElementActorHuman* TargetOf(const OWArtificialMalignity& brain)
{
    return HumanOf(brain.mpEnemy);
}

inline uint16_t Courage(const OWArtificialMalignity& brain)
{
    return brain.mpProfile ? brain.mpProfile->battleValue : 0;
}
inline uint16_t Worth(const OWArtificialMalignity& brain)
{
    return brain.mpProfile ? brain.mpProfile->pride : 0;
}
inline uint16_t WorthOf(const OWElementActorHuman* human)
{
    const auto* soldier = dynamic_cast<const OWElementActorSoldier*>(human);
    const OWSoldierProfile* profile = soldier ? soldier->GetProfile() : nullptr;
    return profile ? profile->pride : 0;
}
inline OWProfileRank Rank(const OWArtificialMalignity& brain)
{
    return brain.mpProfile ? brain.mpProfile->rank : OWProfileRank::Soldier;
}

// The sub-states in which a soldier is at his enemy: running, walking or charging at him, fencing,
// striking, parrying, closing in again or stepping back.
inline bool IsEngaged(OWsubstate substate)
{
    switch (Number(substate)) {
    case 155:
    case 156:
    case 157:
    case 160:
    case 161:
    case 162:
    case 172:
    case 173:
    case 236: return true;
    default: return false;
    }
}

// A shield bearer: his hand-to-hand weapon has a shield and his sprite can raise it.
inline bool IsShieldBearer(const OWElementActorHuman* human)
{
    return human && human->mpSword && human->mpSword->HasShield() &&
           human->HasAnimation(static_cast<OWanimation>(171));
}

inline uint32_t OwnCamp(const OWArtificialMalignity& brain)
{
    return brain.mpSoldier->GetCamp() ? 1u : 0u;
}
inline uint32_t OtherCamp(const OWArtificialMalignity& brain)
{
    return OwnCamp(brain) == 0 ? 1u : 0u;
}
inline ZEArray<OWElementActorHuman*>* HumansOfCamp(uint32_t camp)
{
    OWEngine* engine = OWEngine::mpEngine;
    return engine ? &engine->marrayHumansByCamp[camp & 1u] : nullptr;
}
inline ZEArray<OWElementActorSoldier*>* SoldiersOfCamp(uint32_t camp)
{
    OWEngine* engine = OWEngine::mpEngine;
    return engine ? &engine->marraySoldiersByCamp[camp & 1u] : nullptr;
}
inline uint32_t Now()
{
    const uint32_t* counter = OWArtificialIntelligence::mpUniversalFrameCounter;
    return counter ? *counter : 0;
}

}   // namespace OWBattleToolbox
