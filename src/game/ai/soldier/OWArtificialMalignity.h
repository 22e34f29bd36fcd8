// The brain of a soldier: on duty, wondering, seeking, attacking, menacing or fleeing; it reports to its
// officer, alerts the others, chooses its battles and fights with sword, bow, shield or horse.
#pragma once

#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWAIVocabulary.h"

#include <cstdint>

class OWElementActorHuman;
class OWElementActorNPC;
class OWElementActorPC;
class OWElementActorSoldier;
class OWAmbushPoint;
class OWDoor;
class OWSeekPoint;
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
    // A soldier that lies down leaves the quarrel over the money.
    void RemoveFromListOfMoneyFightEnemies(OWElementActorNPC* npc);

    // What the soldier as an actor asks of his brain: his abilities by the difficulty, and whether an
    // enemy has come close while he reacts.
    uint16_t GetModifiedCapacity(uint16_t capacity, float easyFactor, float hardFactor,
                                 uint16_t maximum) const;
    void AttackingReactiontimeEnemyNearTest();

    // Searching an area: the seek points around a place, walked in an order of little detour.
    void SeekNextPoint();
    void AddToSeekPointList(OWSeekPoint* seekPoint);
    void FindDoorEnemyCouldBeBehind(OWposition& position, uint16_t direction);
    bool ExamineOtherBodies();
    void RunToExamineBody(OWElementActorHuman* body);
    bool ChaseChilds();
    void CouldntReachpointEmergencyRoutine();
    // The first look at a battle: an attack, or a look around.
    int GetBattleOverview(uint16_t flags);

    // The hiding places a searching soldier turns to as they come into sight, comrades caught in nets,
    // the men behind a door, and the way out of a forest.
    // One value per ambush point of the level's table.
    using OWambushPointStatus = uint32_t;
    void RefreshAmbushPoints() override;
    void CheckAmbushPoint(OWAmbushPoint* ambushPoint, bool more);
    void RunToFreeNetVictim(OWElementActorHuman* victim);
    uint16_t NumberOfReservistsBehindDoor(OWDoor* door);
    bool FellhandForestCassos();

    // Reports taken and merged, the alarms over a body and a missing comrade, and the checkpoints.
    static constexpr uint16_t kNoSyncWaypoint = 0xFFFF;
    bool AlertSoldiers(OWposition position, uint16_t flags);
    bool AlertOfficer(OWposition position, uint16_t flags);
    void ConsiderReport(OWReconnaissanceReport* report, uint16_t flags);
    bool GetReportFromCivilian(OWStimulus& stimulus);
    bool GetReportFromSoldier(OWStimulus& stimulus, bool onlyWhenMissing);
    void DeadBodyAlert(OWposition position, uint16_t value);
    void MissedCharlyAlert();
    void SearchCharly();
    void UnalertAllNearCharlySeekers(OWElementActorNPC* charly);
    void InitializeFriendCheck(uint16_t identifier, uint16_t checkTime, uint16_t syncWaypoint) override;
    uint16_t muwCharlyWorryStep = 0;
    ZEListUnique<OWElementActorNPC*> mlistKnownCharlies;
    uint16_t muwSyncWaypoint = kNoSyncWaypoint;
    bool mbCharlySearched = false;
    ZEListAutoDelete<OWposition*> mlistCharlyPositions;
    bool mbSentToOfficer = false;
    uint32_t mulLastEnemySeenTime = 0;

    // The search flags of muwPendingJobs.
    static constexpr uint16_t kSeekEndAtCentre = 0x0001;
    static constexpr uint16_t kSeekStartAtCentre = 0x0002;
    static constexpr uint16_t kSeekWalk = 0x0004;
    static constexpr uint16_t kSeekThenReport = 0x0008;
    static constexpr uint16_t kSeekThenBackToOfficer = 0x0010;
    static constexpr uint16_t kSeekKeepCharly = 0x0040;
    static constexpr uint16_t kSeekBehindDoor = 0x0100;
    static constexpr uint16_t kNoDirection = 666;
    static constexpr uint32_t kPrivateSeekPoint1Id = 1111;
    static constexpr uint32_t kPrivateSeekPoint2Id = 2222;

    ZEArray<OWambushPointStatus> marrayAmbushStatus;
    bool mbAmbushStatusDirty = false;
    ZEList<OWSeekPoint*> mlistSeekPoints;   // the route still to walk, first next
    OWSeekPoint* mpCurrentSeekPoint = nullptr;
    OWSeekPoint* mpPrivateSeekPoint1 = nullptr;   // owned
    OWSeekPoint* mpPrivateSeekPoint2 = nullptr;   // owned
    OWposition mpositionSearchCentre;
    uint16_t muwPendingJobs = 0;
    ZEList<OWElementActorHuman*> mlistSoughtHumans;   // suspects to identify, last first
    ZEList<OWposition> mlistSoughtPositions;
    OWElementActorHuman* mpSoughtHuman = nullptr;
    ZEList<OWElementActorHuman*> mlistSeenBodies;
    ZEList<uint16_t> mlistDirectionsToWatch;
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
