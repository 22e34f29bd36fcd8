// The brain of a soldier: on duty, wondering, seeking, attacking, menacing or fleeing; it reports to its
// officer, alerts the others, chooses its battles and fights with sword, bow, shield or horse.
//
// One class, whose parts call one another in a ring; its sources are split by concern: the object and
// its duty, persistence, events, perception, distractions, alerting, reports, seeking, ambushes, battle,
// combat positions, swordfight, phalanx, archery and riders.
#pragma once

#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWStimulus.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCommand.h"
#include "game/core/OWElementVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/containers/ZEListUnique.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWAmbushPoint;
class OWDoor;
class OWElement;
class OWElementActorHuman;
class OWElementActorNPC;
class OWElementActorPC;
class OWElementActorSoldier;
class OWElementObject;
class OWLine;
class OWPointArchery;
class OWSectorArchery;
class OWSeekPoint;
class ZEGeoPolygon2DList;
struct OWcombatPosition;
struct OWnoise;
struct OWSoldierProfile;

// What a tower guard hands on with its alarm: where, and who gives it.
struct OWhint
{
    OWposition mPosition;
    OWElement* mpGiver = nullptr;
};

class OWArtificialMalignity : public OWArtificialIntelligence
{
public:
    // One value per ambush point of the level's table.
    using OWambushPointStatus = uint32_t;

    // Seek-point identifiers of a saved game besides the table's indexes.
    static constexpr uint32_t kPrivateSeekPoint1Id = 1111;
    static constexpr uint32_t kPrivateSeekPoint2Id = 2222;
    static constexpr uint32_t kNoCurrentSeekPointId = 6666;
    static constexpr uint16_t kNoArcheryIndex = 666;
    static constexpr uint16_t kNoSyncWaypoint = 0xFFFF;
    static constexpr uint16_t kNoDirection = 666;   // SeekArea without a first direction
    // Pending jobs that the return to duty resumes.
    static constexpr uint16_t kJobAlertOfficer = 0x08;
    static constexpr uint16_t kJobGoBack = 0x10;
    // Return-to-duty flag: resume neither pending jobs nor distractions.
    static constexpr uint16_t kDutyNoResume = 0x02;

    explicit OWArtificialMalignity(OWElementActorSoldier* soldier);
    ~OWArtificialMalignity() override;

    // ---- The object, its duty and its tick.
    bool DefaultBoredStandardProcedure() override;
    void SetState(OWaIState state, OWsubstate substate) override;
    void ReturnToDuty(uint16_t flags) override;
    void LookSidewards(OWlookDirection direction) override;
    void InitOneAI() override;
    void The16thFrame(uint8_t frame) override;
    void RefreshAmbushPoints() override;
    bool SerializeExactlyThisAI(ZEFile& file) override;
    using OWArtificialIntelligence::Think;
    int Think(const OWStimulus& stimulus) override;
    void DisplayCharacterAttributes(ZEDrawManager& drawManager, uint16_t& line) override;
    void DisplayBattleInfo(ZEDrawManager& drawManager, uint16_t& line) override;
    void LoadAttributesFromFile(ZEFile& file) override;
    void InitializeFriendCheck(uint16_t identifier, uint16_t checkTime, uint16_t syncWaypoint) override;

    // A soldier weighs no consideration of this kind, and a house door he passes changes nothing in
    // his mind.
    void Consider(int8_t value, uint8_t weight);
    void PassHouseDoor(bool entering);
    void ForceAttentiveMode(bool on);
    void SwitchToAlertPathByScript();
    void SetGuardedPC(OWElementActorPC* pc);
    bool AnswerQuestion(OWquestion question, bool ignoreWhereabouts) const;
    // The soldier's abilities by the difficulty.
    uint16_t GetModifiedCapacity(uint16_t capacity, float easyFactor, float hardFactor,
                                 uint16_t maximum) const;
    uint16_t GetIQ() const;

    // ---- Think dispatch and task priority.
    void UpdateNewTaskPriority(const OWStimulus& stimulus);
    bool IsFellhandForest() const;
    int ThinkAlertingEvent(OWStimulus& stimulus);
    int ThinkUnexpectedEvent(OWStimulus& stimulus);
    int ThinkExpectedEvent(OWStimulus& stimulus);

    // ---- Unexpected and alerting events.
    void EventSeesCharlyStandardProcedure(OWElementActorNPC* charly);
    void StolenMoneyStandardProcedure(OWElementObject* money, OWElementActorNPC* taker);
    void React(uint16_t baseDelay);
    void CallLookThereStandardProcedure(OWElementActorNPC* caller, OWposition& where);
    void CallCombatAlertStandardProcedure(OWposition& where);
    void CallTowerGuardAlertStandardProcedure(OWhint& hint);
    void CallTowerGuardCallsMeStandardProcedure(OWhint& hint);

    // ---- Money fights, brawls and distractions.
    bool WantsToContinueMoneyFight();
    bool IsBeerStillAvailable(OWposition& position);
    bool ThereIsAnotherGuyInSightApproachingToMoney();
    void GetAngryAboutApple(OWposition& from);
    void CreateNewListOfMoneyFightEnemies();
    OWElementActorNPC* GetNearestMoneyFightEnemy();
    // A soldier that lies down leaves the quarrel over the money.
    void RemoveFromListOfMoneyFightEnemies(OWElementActorNPC* npc);
    void CleanUpListOfSeenMoney();
    OWElementObject* GetNearestSeenMoneyAndRemoveItFromList();
    // What a soldier drops when something more urgent befalls him.
    void ForgetAllNearbyCoins();
    void StopBrawlingAndCollectMoney();
    void FinishBrawl();
    void CreateListOfNearMoneyFightVictims();
    void AwakeNextMoneyFightVictimIfAny();
    void ReinitializeThemList();

    // ---- Perception.
    void EventViewStandardProcedure(OWElementActorHuman* human);
    void EventHearStandardProcedure(OWnoise* noise);
    void EventSeesObjectStandardProcedure(OWElementObject* object);
    void EventSeesBodyStandardProcedure(OWElementActorHuman* body);
    void EventGetArrowStandardProcedure(OWposition* where);
    void EventSeesShadowStandardProcedure(OWposition* where);
    // The object the soldier was busy with waits until he is free again.
    void PostponeObjectInProgress();

    // ---- Alerting soldiers and officers.
    bool AlertSoldiers(OWposition position, uint16_t flags);
    bool AlertOfficer(OWposition position, uint16_t flags);
    bool RunAndAlertSoldiers(OWposition position, uint16_t value);
    void TowerGuardCallAlert(OWposition position);
    void OfficerLookForSoldier(OWreportType report);
    bool CommandSoldiersToAttack(OWposition position);
    void HeyFolksLookThere(const OWposition& position, uint16_t radius);
    bool DispatchStimulusToWholePatrol(OWStimulus& stimulus);
    void MaybeOfficerSeesMeFighting();
    bool CanCallThisSoldier(OWElementActorSoldier* soldier);
    bool IsAnyAngryOfficerNear(const OWposition& position);
    OWElementActorSoldier* NearOfficerWhoIsWonderningAboutTheSameNoise(OWposition& position);
    OWElementActorSoldier* NearOfficerWhoIsInformedAboutThisBody(OWElementActorHuman* body);

    // ---- Reports and checkpoints.
    void ConsiderReport(OWReconnaissanceReport* report, uint16_t flags);
    bool GetReportFromCivilian(OWStimulus& stimulus);
    bool GetReportFromSoldier(OWStimulus& stimulus, bool onlyWhenMissing);
    void DeadBodyAlert(OWposition position, uint16_t value);
    void MissedCharlyAlert();
    void SearchCharly();
    void UnalertAllNearCharlySeekers(OWElementActorNPC* charly);

    // ---- Seeking.
    // Searches the area around the centre, looking first in that direction.
    void SeekArea(OWposition centre, uint16_t radius, uint16_t flags, uint16_t direction);
    void SeekNextPoint();
    void AddToSeekPointList(OWSeekPoint* seekPoint);
    void FindDoorEnemyCouldBeBehind(OWposition& position, uint16_t direction);
    bool ExamineOtherBodies();
    void RunToExamineBody(OWElementActorHuman* body);
    bool ChaseChilds();
    void CouldntReachpointEmergencyRoutine();

    // ---- Ambush points, net victims and forest escapes.
    void CheckAmbushPoint(OWAmbushPoint* ambushPoint, bool more);
    void RunToFreeNetVictim(OWElementActorHuman* victim);
    uint16_t NumberOfReservistsBehindDoor(OWDoor* door);
    bool FellhandForestCassos();

    // ---- Battle decisions.
    void BattleDecisions();
    uint16_t MakeBattlePredecisions();
    int GetBattleOverview(uint16_t flags);
    bool IsTooProudToAttack();
    bool IsTooProudToKeepOnFighting();
    bool IsAllowedToAttack(OWElementActorHuman* human);
    void IAmInTrouble(OWElement* element);
    // Whether an enemy has come close while the soldier reacts; every world tick.
    void AttackingReactiontimeEnemyNearTest();

    // ---- Enemy approach and attack.
    OWElementActorHuman* GetNewPrimaryTarget(uint16_t flags);
    int AttackEnemy(OWElementActorHuman* enemy);
    int ReconsiderEnemyApproach(bool flag);
    bool FillListWithAllNearFighters(ZEList<OWElementActorHuman*>& list, OWcamp camp);
    OWElementActorHuman* GetNearestFighter(OWcamp camp, uint16_t maxDistance, uint16_t flags,
                                           OWProfileRank rank);
    void KillNearbySleepingEnemies();
    void Flee(OWposition danger);
    bool EnemyIsBelowMe(OWElementActorHuman* enemy);
    bool GetAvengerOnTheRoofWaitPosition(OWElementActorHuman* enemy, OWposition& position);
    uint16_t ComputeEnemyRunDistance();

    // ---- Combat positions and their evaluation.
    OWcombatPosition ProposeGoodCombatPosition();
    void ProposeCombatPositions(ZEListAutoDelete<OWcombatPosition*>& list);
    void ProposeCombatPositionsAround(ZEListAutoDelete<OWcombatPosition*>& list, OWElementActorHuman* enemy);
    void ProposeCombatPositionsRightOf(ZEListAutoDelete<OWcombatPosition*>& list,
                                       OWElementActorHuman* leftNeighbour);
    void ProposeCombatPositionsLeftOf(ZEListAutoDelete<OWcombatPosition*>& list,
                                      OWElementActorHuman* rightNeighbour);
    void ProposeCombatPositionsBetween(ZEListAutoDelete<OWcombatPosition*>& list,
                                       OWElementActorHuman* leftNeighbour,
                                       OWElementActorHuman* rightNeighbour);
    void ProposeLinePositionsThere(ZEListAutoDelete<OWcombatPosition*>& list, const OWposition& place,
                                   const ZEGeoVector2D& facing, OWElementActorHuman* leftNeighbour,
                                   OWElementActorHuman* rightNeighbour);
    void ProposeLeftAndRightNeighbour(OWElementActorHuman*& leftNeighbour,
                                      OWElementActorHuman*& rightNeighbour);
    bool CanBeLeftNeighbour(OWElementActorHuman* human);
    bool CanBeRightNeighbour(OWElementActorHuman* human);
    OWcombatPosition* GetCombatPosition();   // the caller owns it
    bool CleanUpListOfCombatPositions(ZEListAutoDelete<OWcombatPosition*>& list);
    int32_t EvaluateCombatPosition(OWcombatPosition* candidate, ZEListAutoDelete<OWcombatPosition*>& friends,
                                   ZEListAutoDelete<OWcombatPosition*>& enemies);
    int16_t EvaluateSingleCombatPosition(OWcombatPosition* record, ZEListAutoDelete<OWcombatPosition*>& list);
    uint16_t EstimateDamage(OWcombatPosition* record);
    bool ProposeGoodStepBackGoal(const OWposition& enemy, uint16_t wantedDistance, uint16_t minimalDistance,
                                 OWposition& goal, float isometricFactor);
    bool ProposeStepDirectionWhileObservingCombat();

    // ---- Swordfight.
    void BeginSwordfight();
    void EndSwordfight();
    void ReconsiderSwordfight(bool bAdversaryWeak);
    void ReconsiderSwordfightObservation();
    void ConsiderToBeginParade(OWElementActorHuman* striker);
    void MakeBadSwordstrikeExperience(OWcommand command, bool bTellOthers);
    void ClearSwordstrikeExperiences();
    uint16_t ComputeSpecialStrikePreparationTime();
    void MakeSpecialActionRemark();
    OWElementActorHuman* CalculateOpponentOfDraveltWhoIsNearestToUlso(OWElementActorHuman* dravelt,
                                                                      OWElementActorHuman* ulso);

    // ---- Phalanx of shield bearers.
    bool RefreshArrowProtection(bool bNotWhileAdvancing);
    int16_t NumberOfNearbyArchersWhoNeedProtection();
    OWElementActorSoldier* GetNearestFreeShieldBearer();
    bool FindPhalanxPlace(OWposition& place, uint16_t& direction, OWElementActorSoldier*& leftNeighbour,
                          OWElementActorSoldier*& rightNeighbour);
    void GetShieldBearerPosition(OWposition& place, uint16_t& direction);
    bool ComputePositionBehindMyShieldBearer(OWposition& place);
    void UpdateArcherBehindMe(OWElementActorSoldier* archer);
    void UpdateShieldBearerBeforeMe(OWElementActorSoldier* shieldBearer);
    bool ReconsiderPhalanx();
    void PhalanxReinitializeThemList(ZEListUnique<OWElementActorHuman*>& collected, ZEGeoPoint2D leftEnd);
    bool PhalanxIsEncercledByEnemies(OWposition centre, uint16_t frontSector);
    bool PhalanxIsProtectingArchers();
    void BreakPhalanx(bool bRightward, bool bLeftward);
    bool CanPutSoldiersInThisDirection(ZEGeoPoint2D origin, uint16_t direction, uint16_t count,
                                       ZEList<OWposition>& places);

    // ---- Archery.
    OWElementActorHuman* ProposeShotTarget();
    bool ChooseGoodShootingPoint(OWposition target);
    bool ArcherIsToNearToEnemy(OWposition place, OWElementActorHuman* enemy);
    OWPointArchery* ArcheryPathGetWaypoint();
    void ArcheryPathIncrementWaypoint();
    void SetMyShootingPoint(OWPointArchery* point);
    void SetMyArcherySector(OWSectorArchery* sector);
    bool RunToGetNewArrows();
    void ShootArrowAt(OWElementActorHuman* target);

    // ---- Riders.
    bool MaybeMakeRiderAttack();
    bool GetGoodRiderAttackDestination(OWElementActorHuman* target, OWposition& destination, bool& passing);
    bool IsAnyFriendInThisPolygon(ZEGeoPolygon2DList& polygons, uint16_t layer);
    bool GetGoodRiderReattackGoal(OWposition& goal);
    void RiderReattack();

    // ---- Fields, in the order of the saved record's description.
    OWElementActorSoldier* mpSoldier;   // the owner, as a soldier
    OWElementActorHuman* mpLostEnemy = nullptr;
    bool mbReserved1 = false;
    bool mbLostEnemyForecast = false;
    uint16_t muwLostEnemyDirection = 0;
    OWElementActorHuman* mpSoughtHuman = nullptr;
    uint16_t muwCurrentTaskPriority = 0;
    uint16_t muwDefaultTaskPriority = 0;
    uint16_t muwNewTaskPriority = 0;
    OWposition mpositionReserved;
    uint8_t mubReserved = 0;
    uint16_t muwCharlyWorryStep = 0;
    ZEListUnique<OWElementActorNPC*> mlistKnownCharlies;
    bool mbReserved2 = true;
    uint16_t muwSyncWaypoint = 0;   // kNoSyncWaypoint once a plain check is set up
    ZEList<OWElementActorHuman*> mlistSeenBodies;
    ZEList<OWElementActorHuman*> mlistSoughtHumans;   // parallel to mlistSoughtPositions
    ZEList<OWposition> mlistSoughtPositions;
    bool mbDeadBodyAnnounced = false;
    bool mbCharlySearched = false;
    ZEList<OWSeekPoint*> mlistSeekPoints;
    OWSeekPoint* mpPrivateSeekPoint1 = nullptr;   // owned
    OWSeekPoint* mpPrivateSeekPoint2 = nullptr;   // owned
    OWposition mpositionSearchCentre;
    OWSeekPoint* mpCurrentSeekPoint = nullptr;
    ZEList<uint16_t> mlistDirectionsToWatch;   // direction sectors 0 to 15
    uint16_t muwPendingJobs = 0;
    uint16_t muwReserved = 0;
    bool mbReserved3 = false;
    OWposition mpositionCommanded;
    uint16_t muwCommandedDirection = 0;
    bool mbCommandedFlag = false;
    ZEListAutoDelete<OWposition*> mlistCharlyPositions;
    OWposition mpositionGoBack;
    OWaIState mStateBeforeCharly = OWaIState::Sleeping;
    OWsubstate mSubstateBeforeCharly = static_cast<OWsubstate>(0);
    bool mbSentToOfficer = false;
    uint16_t muwOfficerWaitCount = 0;
    uint16_t muwLootMoneyCount = 0;
    ZEList<OWElementObject*> mlistSeenMoney;
    ZEList<OWElementObject*> mlistSeenAle;
    ZEListUnique<OWElementActorNPC*> mlistMoneyFightEnemies;
    ZEList<OWElementActorNPC*> mlistMoneyFightVictims;
    OWElementActorSoldier* mpArcherBehindMe = nullptr;
    OWElementActorSoldier* mpShieldBearerBeforeMe = nullptr;
    uint16_t muwPhalanxDirection = 0;
    bool mbPhalanxBroken = false;
    bool mbOnAlertPath = false;
    ZEList<OWElementActorHuman*> mlistBodiesLookedAt;
    ZEList<OWElementObject*> mlistReservedObjects;
    OWPointArchery* mpShootingPoint = nullptr;
    OWSectorArchery* mpArcherySector = nullptr;
    uint16_t muwArcheryPathSector = 0;
    uint16_t muwArcheryPathWaypoint = 0;
    int8_t msbArcheryPathStep = 0;
    bool mbEnemyIsBelowMe = false;
    uint16_t muwArcheryEnemyHeight = 0;
    OWcommand mcommandBadStrike1 = static_cast<OWcommand>(0);
    OWcommand mcommandBadStrike2 = static_cast<OWcommand>(0);
    OWcommand mcommandBadStrike3 = static_cast<OWcommand>(0);
    OWposition mpositionBeforeDistraction;   // a null sector means none
    uint16_t muwPanicCount = 0;
    uint32_t mulLastEnemySeenTime = 0;
    uint32_t mulReserved = 0;
    OWStimulus mstimulusLastDispatched;
    uint32_t mulProfileIndex = 0;
    uint8_t mubLifeAtStart = 0;
    uint8_t mubLifeAtStart2 = 0;
    ZEListUnique<OWElementActorHuman*> mlistThem;
    bool mbAmbushStatusDirty = false;
    ZEArray<OWambushPointStatus> marrayAmbushStatus;
    OWdecision mForcedDecision = static_cast<OWdecision>(0);
    bool mbForcedDecisionFlag = true;
    const OWSoldierProfile* mpProfile = nullptr;
    uint16_t muwCompanyNumber = 0;
    OWElementActorHuman* mpLeftCombatNeighbour = nullptr;
    OWElementActorHuman* mpRightCombatNeighbour = nullptr;
    bool mbAttentivePosture = false;
    bool mbAttentiveMode = false;
    bool mbForcedAttentiveMode = false;   // by script
    OWElementActorPC* mpGuardedPC = nullptr;
    OWLine* mpTableSwordfightLine = nullptr;
    bool mbTowerGuard = false;
    bool mbCombatTrainer = false;

private:
    // Expected events, by state; each state's sub-states have their own small handlers.
    int ThinkExpectedSleeping(OWStimulus& stimulus);
    int ThinkExpectedDefault(OWStimulus& stimulus);
    int ThinkExpectedWondering(OWStimulus& stimulus);
    int ThinkExpectedSeeking(OWStimulus& stimulus);
    int ThinkExpectedAttacking(OWStimulus& stimulus);
    int ThinkExpectedMenacing(OWStimulus& stimulus);
    int ThinkExpectedFleeing(OWStimulus& stimulus);
    // Seeking: the exchanges with one officer, then those of groups, checkpoints and civilians.
    int ThinkExpectedSeekingExchanges(OWStimulus& stimulus);
    int ThinkExpectedSeekingGroups(OWStimulus& stimulus);
    // Sleeping and on duty.
    int OnAwakening(const OWStimulus& stimulus);
    int OnOnpostLookingSidewards(const OWStimulus& stimulus);
    int OnLookingOfficerForAdvice(const OWStimulus& stimulus);
    int OnLookingForCharly(const OWStimulus& stimulus);
    int OnLookingSidewardsForCharly(const OWStimulus& stimulus);
    int OnDetectedCharly(const OWStimulus& stimulus);
    int OnSynchronizing(const OWStimulus& stimulus);
    int OnPatrolEnroute(const OWStimulus& stimulus);
    int OnPatrolEnrouteWaiting(const OWStimulus& stimulus);
    int OnGotoChief(const OWStimulus& stimulus);
    int OnPatrolChiefReturnToPatrol(const OWStimulus& stimulus);
    int OnLookingShadow(const OWStimulus& stimulus);

    // Alerting events that differ by state and substate.
    void OnEnemyInView(OWStimulus& stimulus, OWElementActorHuman* human);
    void OnGotHit(OWStimulus& stimulus);
    void OnArrowLaunched(OWStimulus& stimulus, OWElementActorHuman* archer);
    // Perceptions: question 15, the new priority, the object in progress put aside.
    bool TakePerceptionOn();
    void OnHeardSteps(OWnoise* noise);
    bool SeesCharlyWhileSeeking(OWElementActorNPC* charly);
    // Parts of the saved record with a form of their own.
    bool SerializeAmbushStatus(ZEFile& file);
    bool SerializeSeekPoints(ZEFile& file, bool& first, bool& second);
    void ResolveSeekPoints(bool first, bool second, uint32_t currentId);
    bool SerializePrivateSeekPoint(ZEFile& file, OWSeekPoint*& point, uint16_t id);
    bool SerializeArchery(ZEFile& file);

    // The alert path replaces the patrol once, or again when a script asks; a missing or empty one
    // changes nothing.
    void TakeAlertPath(bool again = false);
    void ResumeMacro();
};
