// The brain of an NPC: its state and substate, its alert level, its timers, its patrol, the stimuli it
// thinks about and the remarks it says. Soldiers and civilians each have a brain of their own kind. The
// NPC owns its brain; the brain reaches its NPC through mpBrainOwner, and every other element it names
// is a reference that it never deletes.
//
// A stimulus is thought about when it is sent, inside the sender's own thought: a brain that tells
// another something may find the list it was walking changed when the other has done thinking.
#pragma once

#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/map/OWposition.h"
#include "game/navigation/OWPath.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEArrayAutoDelete.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/containers/ZEListAutoDelete.h"
#include "zelibng/containers/ZEListUnique.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

class OWAmbushPoint;
class OWElement;
class OWElementActorHuman;
class OWElementActorNPC;
class OWElementObject;
class OWGate;
class OWSectorArchery;
class OWSectorBuilding;
class OWSeekPoint;
class OWWaypoint;
struct OWSeekPointDirection;
class ZEDrawManager;
class ZEFile;

// One line of a brain's debug log.
struct OWlogLine
{
    OWlogLineType mLineType = OWlogLineType::Stimulus;
    uint16_t muwLineValue = 0;
    uint32_t mulLineFrame = 0;   // the engine frame it was written at
};

// A remark kept from being said for a while, by whom it concerns.
struct OWforbiddenRemark
{
    OWremark mRemark = OWremark::None;
    uint16_t muwScope = 0;           // OWforbidScope bits
    uint32_t mulVoice = 0;           // of the speaker that caused it
    uint16_t muwSpeakerNumber = 0;   // low bits of that speaker's creation number
    bool mbSpeakerIsSoldier = false;
    uint32_t mulExpiryFrame = 0;   // the forbid holds up to this frame
};

// A remark shown as text over the view while the speech display is on.
struct OWscreenRemark
{
    uint16_t muwFramesLeft = 100;
    std::string mstrSpeaker;   // the speaker's sprite profile
    OWremark mRemark = OWremark::None;
};

class OWArtificialIntelligence
{
public:
    static constexpr size_t kMaxLogLines = 26;
    static constexpr size_t kReservedCount = 5;
    static constexpr uint16_t kNoElementIndex = 54321;   // an AI element index that names none

    OWArtificialIntelligence();
    OWArtificialIntelligence(const OWArtificialIntelligence&) = delete;
    OWArtificialIntelligence& operator=(const OWArtificialIntelligence&) = delete;
    virtual ~OWArtificialIntelligence();

    // What each kind of brain does its own way; the base versions do nothing or say no.
    virtual void ReturnToDuty(uint16_t flags);
    virtual void LookSidewards(OWlookDirection direction);
    virtual bool SerializeExactlyThisAI(ZEFile& file) = 0;
    virtual void LoadAttributesFromFile(ZEFile& file) = 0;
    virtual void SetState(OWaIState state, OWsubstate substate) = 0;
    virtual void InitOneAI();
    virtual void The16thFrame(uint8_t frame);
    virtual void RefreshAmbushPoints();
    // Non-zero when the stimulus was taken on or refused by the pipeline.
    virtual int Think(const OWStimulus& stimulus);
    virtual bool DefaultBoredStandardProcedure();
    virtual void DisplayOnScreenInfo();
    virtual void DisplayCharacterAttributes(ZEDrawManager& drawManager, uint16_t& line) = 0;
    virtual void DisplayBattleInfo(ZEDrawManager& drawManager, uint16_t& line);
    virtual void DontGoAway(bool stay);
    virtual void NonScriptLockAI(uint8_t locks);   // OWaiLock bits
    virtual void InitializeFriendCheck(uint16_t a, uint16_t b, uint16_t c);

    // The owner, and the level's brains as a whole.
    void SetBrainOwner(OWElementActorNPC* owner) { mpBrainOwner = owner; }
    OWElementActorNPC* GetBrainOwner() const { return mpBrainOwner; }
    static void InitAI();
    // What the brains keep for a level goes with it: its tactical points, the remarks shown as text.
    static void EndOfLevel();
    bool InitState();
    bool IsFriend(const OWElementActorHuman& human) const;
    ZEGeoPoint2D Point(OWElement* element) const;
    void Face(OWElement* element, bool fast);
    static uint16_t Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t depth);
    void SetConsciousLevels(uint16_t first, uint16_t second);
    static void AllAIHourglass();
    bool IsIndirectlyWaitingForMe(OWElementActorNPC* npc, uint16_t value) const;

    // The Think pipeline: a stimulus is taken on, thought about, and the thought ended with the
    // follow-ups it left due.
    int Think(OWstimulusType type);
    int Think(OWstimulusType type, OWElementActorHuman* human);
    bool StartThink(OWStimulus stimulus);
    void EndThink();
    void ScriptLockAI(bool queue);
    // True when the script had asked to go on after it.
    bool ScriptUnlockAI();
    void RetrogradeAmnesia();
    void LaunchTimer(uint32_t frames);
    void BreakMacro();
    void StopAll();
    void RegisterLogLine(OWlogLineType type, uint16_t value);

    // States, alert and emoticons.
    void SetAlertStatus(OWalert alert, uint16_t flags);   // OWalertFlag bits
    static uint16_t AIStateCode(OWaIState state);
    void SetAIState(OWaIState state, bool flag);
    void SetEmoticon(OWemoticonType emoticon);
    void SetTransientEmoticon(OWemoticonType emoticon, uint16_t frames);
    void GetCurrentEmoticonTypeAndSize(OWemoticonType& type, uint16_t& size) const;

    // Waiting times, chance and considerations. The order of the draws is behaviour: a saved game
    // reseeds the generator.
    uint16_t GetBoredTime() const;
    uint8_t ForecastMacroRand();
    uint8_t CalculateMacroRand();
    static void ConsiderValue(bool positive, uint8_t value, uint8_t weight, uint8_t threshold);
    static uint8_t EvaluateConsiderations();
    static bool NoOrYes(uint8_t threshold);
    static int16_t RandomValue(OWprobabilitydistribution distribution, int16_t low, int16_t high);
    static bool RandomBool(uint16_t low, uint16_t high);
    static bool RandomBool(uint16_t p0, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4);
    static uint16_t ValueBetween(uint16_t low, uint16_t high, uint8_t percentage);

    // Saved games.
    static bool SerializeAllAI(ZEFile& file);
    bool SerializeThisAI(ZEFile& file);
    static bool SerializePosition(OWposition& position, ZEFile& file);
    static bool SerializePointerToElement(OWElement*& element, ZEFile& file);
    // The same for a holder that needs one kind of element: one of another kind read back is refused.
    static bool SerializePointerToElement(OWElement*& element, ZEFile& file, bool (*fits)(OWelementKind));
    static bool SerializeListOfPointersToObjects(ZEList<OWElementObject*>& list, ZEFile& file);
    static bool SerializeListOfPointersToHumans(ZEList<OWElementActorHuman*>& list, ZEFile& file);
    static bool SerializeListOfPointersToActorsNPC(ZEList<OWElementActorNPC*>& list, ZEFile& file);
    // A remark cut short by the save ends once the whole level state has been read, so that what its
    // end makes the brain do is not overwritten by the rest of the file.
    static void FinishRemarksInterruptedBySave();

    // Places, distances and facing.
    OWposition Position(OWElement* element, bool doorExit) const;
    OWposition LastKnownPosition(OWElement* element) const;
    float SquareDistance(OWElement* element) const;
    float Distance(OWElement* element) const;
    float MaxNormDistance(OWElement* element) const;
    static ZEGeoPoint3D PositionToPoint3D(const OWposition& position, bool flag);
    bool FindAccessiblePosition(OWposition& position) const;
    bool FaceTo(uint16_t direction, bool fast);
    void FaceTo(const ZEGeoVector2D& vector, bool fast);
    void Face(ZEGeoPoint2D point, bool fast);
    void Face(OWposition position, int16_t height, bool fast);
    bool PointTo(OWposition position);
    void GetInstructedPatrolDirection(uint16_t direction);

    // Movements. Results come back as stimuli; one known at once is sent when the thought ends.
    bool GoTo(const OWposition& target, uint16_t flags, float speed);   // OWgoToFlag bits
    bool GoTo(OWWaypoint* waypoint, uint16_t flags);
    bool GoNear(const OWposition& target, uint16_t distance, uint16_t flags);
    void Surround(OWposition centre, uint16_t minDistance, uint16_t maxDistance);
    void GoSomeStepsToward(OWposition& target, int16_t steps, bool run);
    void ProceedOnPath();
    void SetPathWalkingFlags(uint16_t flags);

    // Patrols and waypoint macros.
    void ExecuteNextMacroCommand(bool keepWaypoint);
    bool WillStopAtNextWaypoint();
    void ExecuteWaypointScript(OWWaypoint* waypoint);
    // On arrival at a waypoint with a program: its script, or the macro its branches choose.
    void StartWaypointMacro(OWWaypoint* waypoint);
    void InitializePatrol();
    void RefreshPatrol();
    void CoordinatePatrol(const OWstimulusInfo& info);
    void ClearPatrol();
    void InstructPatrolDirectionToPatrolMembers(uint16_t direction);
    void TransformPatrolIDsToRealPatrol();
    bool AssignNewPatrolPath(uint16_t index);
    // A script's own path; without one the NPC keeps a post where it stands, in its post pose when
    // the script asks for it.
    bool AssignNewPatrolPath(OWPatrolPath* path, bool postPose);
    bool AssignNewPost(OWposition position, uint16_t direction);

    // The return to duty and what every brain does with the events it expects.
    void ReturnToDutyCommonStuff(uint16_t flags);
    int ThinkExpectedEventCommonStuff(OWStimulus& stimulus);

    // Seek points, doors, houses and panic.
    bool SetPosOnNearSeekPoint(OWposition& position, float factor, uint16_t extra);
    // Gives the direction to the newest seek point near it, or makes a new seek point of it.
    static void AddSeekPointDirection(const OWSeekPointDirection* direction);
    OWSeekPoint* GetNearestSeekPointToFlee();
    OWGate* GetNearestDoor(ZEGeoPoint2D* awayFrom, bool flag);
    void Panic(uint8_t runs, bool awayFromSource, OWalert alert);
    void Panic(ZEGeoPoint2D source, uint8_t runs, OWalert alert);
    void NearbyCiviliansPanic();
    void EnemyInHouseAlert();
    void InitBattleBeforeDoor(ZEList<OWElementActorHuman*>& first, ZEList<OWElementActorHuman*>& second);
    void CreateListOfSoldiersYouCanAlert(OWposition position, OWreportType report);
    void RestoreDetectableObjects();
    void SetCheckpointCharly(OWElementActorNPC* charly);
    bool IgnoreBodies() const;

    // Remarks.
    void Say(OWremark remark, uint16_t flags);   // OWsayFlag bits
    void ForbidRemark(OWremark remark, uint16_t frames, uint16_t scope);
    bool IsRemarkForbidden(OWremark remark) const;
    void ForbidRemarkScript(OWremark remark, bool forbid);
    void InformAIOnFinishedRemark(uint16_t flags);
    static const char* RemarkToString(OWremark remark);

    // Debug display.
    void DisplayLog() const;
    static void DisplayScreenRemarks();
    static void FillBox(ZEGeoBoundingBox2D* box, uint8_t red, uint8_t green, uint8_t blue,
                        ZEDrawManager* drawManager, bool bevel);
    static void DrawOutline(ZEGeoBoundingBox2D* box, uint8_t red, uint8_t green, uint8_t blue,
                            ZEDrawManager* drawManager, uint8_t margin, bool shadow);

    // Shared by all brains.
    inline static bool mbAttributeDisplay = false;
    inline static bool mbGoldenEyeMode = false;
    inline static bool mbSpeechDisplay = false;
    inline static bool mbFreeze = false;
    inline static bool mbStupidSoldiersCheat = false;
    inline static uint16_t muwCurrentSpeechVariant = 0;
    // The considerations accumulator; its sums wrap at 16 bits.
    inline static uint16_t muwSumOfValuesToConsider = 0;
    inline static uint16_t muwSumOfWeights = 0;
    inline static int16_t mswSumOfTresholdValuesToConsider = 0;
    inline static uint16_t muwSumOfTresholdWeights = 0;
    inline static bool mbPositiveTresholdValues = false;
    inline static bool mbNegativeTresholdValues = false;
    inline static bool mbThereAreRoyalistSoldiers = false;
    inline static bool mbThereAreVarrenistSoldiers = false;
    inline static OWalert mCurrentOverallAlertStatus = OWalert::Green;
    inline static OWalert mCurrentOverallVillainAlertStatus = OWalert::Green;
    inline static uint32_t mtimeSavedRandomSeedValue = 0;
    inline static uint8_t mubThinkMethodRecursionDepth = 0;
    inline static const uint32_t* mpUniversalFrameCounter = nullptr;
    // The mission's tactical points, which the mission's reader empties, deleting them, before it fills
    // them again; the end of the level empties them too.
    inline static ZEArray<OWAmbushPoint*> marrayAmbushPoints;
    inline static ZEArray<OWSeekPoint*> marraySeekPoints;
    inline static ZEArray<OWSectorArchery*> marrayArcherySectors;
    inline static ZEListUnique<OWSectorBuilding*> mlistHouses;   // only while the level starts
    inline static ZEListAutoDelete<OWscreenRemark*> mlistScreenRemarks;
    inline static ZEListAutoDelete<OWforbiddenRemark*> mlistForbiddenRemarks;
    // How many soldiers are at each alert level. The music's end, on the audio thread, reads them too.
    inline static std::atomic<uint16_t> muwGreenAlertSoldiers = 0;
    inline static std::atomic<uint16_t> muwYellowAlertSoldiers = 0;
    inline static std::atomic<uint16_t> muwRedAlertSoldiers = 0;
    inline static ZEGeoBoundingBox2D mboxViewRect;

    OWElementActorNPC* mpBrainOwner = nullptr;
    uint16_t muwPatrolPathIndex = OWPath::kNoPath;
    uint16_t muwAlertPathIndex = OWPath::kNoPath;
    OWaIState mState = OWaIState::Default;
    OWaIState mPreviousState = OWaIState::Sleeping;
    OWsubstate mSubstate = OWsubstate::DefaultOnpost;
    OWalert mAlert = OWalert::Green;
    OWsubstate mTimerSubstate = OWsubstate::DefaultOnpost;
    uint32_t mulDispositionLevel = 0;
    uint8_t mubBloodAlcohol = 0;
    uint32_t mulInitialAction = 0;
    uint8_t mubFriendCheckCount = 0;
    OWPath mpathPatrol;
    bool mbOnPath = false;
    bool mbPathReserved = false;
    bool mbGoNear = false;
    bool mbGoNearExact = false;
    uint16_t muwGoNearDistance = 0;
    const uint8_t* mpMacroCursor = nullptr;   // into the current waypoint's macro bytes
    int16_t mswMacroBytesLeft = 0;
    bool mbMacroRunning = false;
    bool mbMacroWithoutWait = false;
    OWElement* mpEnemy = nullptr;
    OWElement* mpBrawlOpponent = nullptr;
    OWElement* mpBody = nullptr;
    OWElement* mpSeenObject = nullptr;
    OWElement* mpCounterpart = nullptr;
    OWElement* mpLastStimulusElement = nullptr;
    bool mbTimerRunning = false;
    uint32_t mulTimerEnd = 0;
    bool mbMacroTimerRunning = false;
    uint32_t mulMacroTimerEnd = 0;
    uint16_t muwStimulusReserved = 0;
    uint16_t muwCharlyDetectionLevel = 0;   // 0 to 1000
    std::array<uint32_t, kReservedCount> maReservedStimulusTypes{71, 71, 71, 71, 71};
    std::array<uint16_t, kReservedCount> mauwReservedCounts{1, 1, 1, 1, 1};
    bool mbSelfAlerted = false;
    OWElement* mpAlerter = nullptr;
    OWposition mposAlert;
    OWposition mposReport;
    bool mbPanicRunStarted = false;
    ZEGeoPoint2D mpointPanicSource;
    uint8_t mubPanicRunsLeft = 0;
    bool mbPanicAwayFromSource = false;
    ZEList<OWElementActorHuman*> mlistUs;
    ZEList<OWElementActorNPC*> mlistAlertedSoldiers;   // farthest first
    ZEList<OWElementActorNPC*> mlistAlertedSoldiers2;
    bool mbPendingCouldntReachPoint = false;
    bool mbPendingReachPoint = false;
    bool mbPendingDone = false;
    bool mbPostPosture8 = false;
    bool mbPostPosture24 = false;
    bool mbPostReserved = false;
    bool mbBattleAlertGiven = false;
    bool mbStartsInHouse = false;
    uint8_t mubNonScriptLocks = 0;   // OWaiLock bits
    bool mbWasVeryBusy = false;
    ZEList<OWStimulus> mlistQueuedStimuli;
    bool mbScriptLocked = false;
    bool mbQueueWhileScriptLocked = false;
    uint16_t muwHouseOccupantIndex = 0;
    uint32_t mulInitFrame = 0;
    uint32_t mulInitReserved = 1;
    OWGate* mpGate = nullptr;
    ZEList<OWElementObject*> mlistPostponedObjects;
    OWElementObject* mpObjectInProgress = nullptr;
    OWElementActorNPC* mpCheckpointCharly = nullptr;
    OWElementActorNPC* mpCheckpointPartner = nullptr;
    bool mbHalting = false;
    ZEList<OWElementActorNPC*> mlistSyncWaiters;
    uint16_t muwPathWalkingFlags = 0;
    bool mbWalkingReserved = false;
    ZEList<OWremark> mlistNeverSayRemarks;
    OWremark mCurrentRemark = OWremark::None;
    uint16_t muwCurrentRemarkFlags = 0;
    uint8_t mubMacroRandForecast = 0;
    bool mbMacroRandForecastValid = false;
    OWemoticonType mEmoticon = OWemoticonType::None;
    uint32_t mulEmoticonEnd = 0;
    bool mbTransientEmoticon = false;
    OWReconnaissanceReport mreport;
    bool mbBrawlVictim = false;
    bool mbBrawlVictimHandled = false;
    OWElementActorNPC* mpPatrolChief = nullptr;
    ZEList<OWElementActorNPC*> mlistPatrolMembers;
    ZEList<OWElementActorNPC*> mlistMissingPatrolMembers;
    ZEList<OWElementActorNPC*> mlistSubordinates;
    ZEList<uint16_t> mlistSubordinateIDs;
    bool mbPatrolStopped = false;
    uint16_t muwInstructedPatrolDirection = 0;
    bool mbPatrolReserved = false;
    ZEList<OWlogLine> mlistLog;
    OWposition mposDestination;
    uint16_t muwDestinationFlags = 0;
    uint16_t muwStuckCount = 0;
    // The flags of a remark that a saved game cut short, whose end is still to be thought about.
    uint16_t muwRemarkFlagsInterruptedBySave = 0;

private:
    bool SerializeNeverSayRemarks(ZEFile& file);
    bool SerializeLog(ZEFile& file);
    bool SerializeQueuedStimuli(ZEFile& file);
    bool SerializeMacroCursor(ZEFile& file);
    bool SerializeWalkingFlags(ZEFile& file);
    // A knocked-out, stung or netted NPC no longer watches for its Charly, nor stands attentive.
    void ForgetCharlyAndAttention();
};
