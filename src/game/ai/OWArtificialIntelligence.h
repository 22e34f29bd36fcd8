// The brain of an NPC: its state and substate, its alert level, its timers, its patrol, the stimuli it
// thinks about and the remarks it says. Soldiers and civilians each have a brain of their own kind. The
// NPC owns its brain; the brain reaches its NPC through mpBrainOwner, and every other element it names
// is a reference that it never deletes.
#pragma once

#include "game/ai/OWStimulus.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/map/OWposition.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <array>
#include <cstdint>
#include <memory>

class OWAmbushPoint;
class OWElement;
class OWElementActorHuman;
class OWElementActorNPC;
class OWElementObject;
class OWGate;
class OWPath;
class OWReconnaissanceReport;
class OWSectorArchery;
class OWSeekPoint;
struct OWSeekPointDirection;
class ZEDrawManager;
class ZEFile;

class OWArtificialIntelligence
{
public:
    OWArtificialIntelligence();
    OWArtificialIntelligence(const OWArtificialIntelligence&) = delete;
    OWArtificialIntelligence& operator=(const OWArtificialIntelligence&) = delete;
    virtual ~OWArtificialIntelligence();

    // Each kind of brain thinks its own way.
    virtual bool Think(const OWStimulus& stimulus) = 0;
    virtual bool InitOneAI() = 0;
    virtual bool LoadAttributesFromFile() = 0;
    virtual bool Serialize(ZEFile& file) = 0;

    // The owner, and the level's brains as a whole.
    void SetBrainOwner(OWElementActorNPC* owner) { mpBrainOwner = owner; }
    OWElementActorNPC* GetBrainOwner() const { return mpBrainOwner; }
    static void InitAI();
    // Every NPC's brain in the level state of saved games.
    static bool SerializeAllAI(ZEFile& file);
    // Gives the direction to the newest seek point near it, or makes a new seek point of it.
    static void AddSeekPointDirection(const OWSeekPointDirection* direction);
    bool InitState();
    bool IsFriend(const OWElementActorHuman& human) const;

    // The Think pipeline: a stimulus is taken on, thought about, and the thought ended with the
    // follow-ups it left due.
    bool StartThink(const OWStimulus& stimulus);
    void EndThink();
    void LockAI(bool queueWhileLocked);
    void UnlockAI();

    // States, alert and emoticons.
    void SetState(OWaIState state, OWsubstate substate);
    void SetAlertStatus(OWalert alert, uint16_t flags);
    uint16_t AIStateCode() const;
    void SetAIState(OWaIState state, bool flag);
    void SetEmoticon(OWemoticonType emoticon);
    void SetTransientEmoticon(OWemoticonType emoticon, uint16_t frames);
    void GetCurrentEmoticonTypeAndSize(OWemoticonType& type, uint16_t& size) const;

    // Timers.
    void LaunchTimer(uint32_t frames);
    void LaunchMacroTimer(uint32_t frames);

    // Places and movements.
    ZEGeoPoint2D Point(const OWElement& element) const;
    void Face(const OWElement& element, bool fast);
    // Stops what the NPC does at the brain's priority.
    void Halt();
    bool GoTo(const OWposition& target, uint16_t flags, float speed);
    bool GoNear(const OWposition& target, uint16_t distance, uint16_t flags);

    // Speech.
    bool Say(OWremark remark, uint16_t flags);

    // Debug display.
    static void DisplayScreenRemarks();
    // Writes this brain's recent log over the view.
    void DisplayLog() const;

    // The level-wide count of soldiers at each alert level.
    // The mission's tactical points, which the mission's reader empties, deleting them, before it fills
    // them again.
    inline static ZEArray<OWAmbushPoint*> marrayAmbushPoints;
    inline static ZEArray<OWSeekPoint*> marraySeekPoints;
    inline static ZEArray<OWSectorArchery*> marrayArcherySectors;
    inline static uint16_t muwGreenAlertSoldiers = 0;
    inline static uint16_t muwYellowAlertSoldiers = 0;
    inline static uint16_t muwRedAlertSoldiers = 0;
    inline static const uint32_t* mpUniversalFrameCounter = nullptr;
    inline static bool mbAttributeDisplay = false;
    inline static bool mbGoldenEyeMode = false;
    inline static bool mbSpeechDisplay = false;
    inline static bool mbFreeze = false;

    OWElementActorNPC* mpBrainOwner = nullptr;
    uint16_t muwPatrolPathIndex = 0xFFFF;
    uint16_t muwAlertPathIndex = 0xFFFF;
    OWaIState mState = OWaIState::Default;
    OWaIState mPreviousState = OWaIState::Default;
    OWsubstate mSubstate = OWsubstate::DefaultOnpost;
    OWalert mAlert = OWalert::Green;
    OWsubstate mTimerSubstate = OWsubstate::DefaultOnpost;
    uint32_t mulDispositionLevel = 0;
    uint8_t mubBloodAlcohol = 0;
    uint32_t mulInitialAction = 0;
    uint8_t mubFriendCheckCount = 0;
    std::unique_ptr<OWPath> mpPathPatrol;
    bool mbOnPath = false;
    bool mbGoNear = false;
    bool mbGoNearExact = false;
    uint16_t muwGoNearDistance = 0;
    const uint8_t* mpMacroCursor = nullptr;   // into the current waypoint's macro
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
    uint16_t muwCharlyDetectionLevel = 0;
    bool mbSelfAlerted = false;
    OWElement* mpAlerter = nullptr;
    OWposition mposAlert;
    OWposition mposReport;
    bool mbPanicRunStarted = false;
    ZEGeoPoint2D mpointPanicSource;
    uint8_t mubPanicRunsLeft = 0;
    bool mbPanicAwayFromSource = false;
    ZEList<OWElementActorHuman*> mlistUs;
    ZEList<OWElementActorNPC*> mlistAlertedSoldiers;
    bool mbPendingCouldntReachPoint = false;
    bool mbPendingReachPoint = false;
    bool mbPendingDone = false;
    bool mbPostPosture8 = false;
    bool mbPostPosture24 = false;
    bool mbBattleAlertGiven = false;
    bool mbStartsInHouse = false;
    uint8_t mubNonScriptLocks = 0;   // OWaiLock bits
    bool mbWasVeryBusy = false;
    ZEList<OWStimulus> mlistQueuedStimuli;
    bool mbScriptLocked = false;
    bool mbQueueWhileScriptLocked = false;
    OWGate* mpGate = nullptr;
    ZEList<OWElementObject*> mlistPostponedObjects;
    OWElementObject* mpObjectInProgress = nullptr;
    OWElementActorNPC* mpCheckpointCharly = nullptr;
    OWElementActorNPC* mpCheckpointPartner = nullptr;
    bool mbHalting = false;
    ZEList<OWElementActorNPC*> mlistSyncWaiters;
    uint16_t muwPathWalkingFlags = 0;
    ZEList<OWremark> mlistNeverSayRemarks;
    OWremark mCurrentRemark = OWremark::None;
    uint16_t muwCurrentRemarkFlags = 0;
    OWemoticonType mEmoticon = OWemoticonType::None;
    uint32_t mulEmoticonEnd = 0;
    bool mbTransientEmoticon = false;
    std::unique_ptr<OWReconnaissanceReport> mpReport;
    bool mbBrawlVictim = false;
    bool mbBrawlVictimHandled = false;
    OWElementActorNPC* mpPatrolChief = nullptr;
    ZEList<OWElementActorNPC*> mlistPatrolMembers;
    ZEList<OWElementActorNPC*> mlistMissingPatrolMembers;
    ZEList<OWElementActorNPC*> mlistSubordinates;
    bool mbPatrolStopped = false;
    uint16_t muwInstructedPatrolDirection = 0;
    OWposition mposDestination;
    uint16_t muwDestinationFlags = 0;
    uint16_t muwStuckCount = 0;
};
