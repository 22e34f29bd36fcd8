// The brain of a soldier: on duty, wondering, seeking, attacking, menacing or fleeing; it reports to its
// officer, alerts the others, chooses its battles and fights with sword, bow, shield or horse.
#pragma once

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWCommand.h"

#include <cstdint>

class OWElementActorHuman;
class OWElementActorNPC;
class OWElementActorPC;
class OWElementActorSoldier;
struct OWSoldierProfile;

class OWArtificialMalignity : public OWArtificialIntelligence
{
public:
    explicit OWArtificialMalignity(OWElementActorSoldier* soldier);
    ~OWArtificialMalignity() override;

    using OWArtificialIntelligence::Think;
    int Think(const OWStimulus& stimulus) override;
    void InitOneAI() override;
    void LoadAttributesFromFile(ZEFile& file) override;
    bool SerializeExactlyThisAI(ZEFile& file) override;
    void SetState(OWaIState state, OWsubstate substate) override;
    void DisplayCharacterAttributes(ZEDrawManager& drawManager, uint16_t& line) override;
    void LookSidewards(OWlookDirection direction) override;

    // What a soldier drops when something more urgent befalls him.
    void ForgetAllNearbyCoins();
    // Searches the area around the centre, looking first in that direction.
    void SeekArea(OWposition centre, uint16_t radius, uint16_t flags, uint16_t direction);
    void ForceAttentiveMode(bool on);
    void SwitchToAlertPathByScript();
    void SetGuardedPC(OWElementActorPC* pc);
    bool AnswerQuestion(uint16_t question, bool ignoreWhereabouts) const;
    uint16_t GetIQ() const;
    // The soldier took a blow while doing the command (a strike, as a rule).
    void MakeBadSwordstrikeExperience(OWcommand command, bool fromOrigin);
    // A soldier that lies down leaves the quarrel over the money.
    void RemoveFromListOfMoneyFightEnemies(OWElementActorNPC* npc);

    // What the soldier as an actor asks of his brain: his abilities by the difficulty, and whether an
    // enemy has come close while he reacts.
    uint16_t GetModifiedCapacity(uint16_t capacity, float easyFactor, float hardFactor,
                                 uint16_t maximum) const;
    void AttackingReactiontimeEnemyNearTest();
    const OWSoldierProfile* mpProfile = nullptr;
    OWElementActorHuman* mpLeftCombatNeighbour = nullptr;
    OWElementActorHuman* mpRightCombatNeighbour = nullptr;

    OWElementActorSoldier* mpSoldier;   // the owner, as a soldier
    bool mbTowerGuard = false;
    bool mbCombatTrainer = false;
    uint16_t muwCompanyNumber = 0;
    uint16_t muwNewTaskPriority = 0;
    uint16_t muwCurrentTaskPriority = 0;
    uint16_t muwDefaultTaskPriority = 0;
    OWElementActorPC* mpGuardedPC = nullptr;
    OWdecision mDecision = OWdecision::DecisionFight;
    bool mbAttentivePosture = false;
    bool mbAttentiveMode = false;
    bool mbForcedAttentiveMode = false;   // by script
};
