// A person of the level the player does not command: it sees through a view cone, hears noises, keeps
// track of what it detects and says its remarks. Its brain decides what it does; the NPC owns the brain
// and the brain reaches back through its owner pointer.
#pragma once

#include "game/actors/OWElementActorHuman.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/map/OWposition.h"
#include "game/sight/OWviewParameters.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class OWArtificialIntelligence;
class OWDetectable;
class OWElementActorAnimal;
class OWElementObject;
class OWElementScroll;
class OWSector;
class OWShadowPolygon;
class OWSightObstacle;
struct OWStimulus;

// Counts the NPCs made in the program; staggers their periodic work.
extern uint16_t guwNPCRegisterNumber;

// The fields that every character record of a mission file starts with. The NPC kinds read them with
// ReadMissionRecordHead and then place themselves with PlaceFromMissionRecord.
struct OWnpcMissionRecord
{
    uint16_t muwX = 0;
    uint16_t muwY = 0;
    uint32_t mulDirection = 0;   // low four bits used
    uint32_t mulMissionAction = 0;
    uint16_t muwProjectionArea = 0xFFFF;   // a sight obstacle; 0xFFFF none
    uint16_t muwSector = 0xFFFF;           // a motion sector; 0xFFFF the grid's default
    uint16_t muwLayer = 0;
    uint32_t mulMaterial = 0;
    uint32_t mulProfile = 0;
};

class OWElementActorNPC : public OWElementActorHuman
{
public:
    static constexpr size_t kCustomValueCount = 10;
    static constexpr size_t kDetectableTypeCount = 6;
    static constexpr size_t kAlertRampSize = 32;
    static constexpr uint16_t kMaxSuspectLevel = 999;
    static constexpr uint16_t kInitialLifePoints = 100;
    static constexpr uint16_t kInitialAmmoAmount = 20;
    // The arrows of an action that takes none.
    static constexpr uint16_t kNoAmmo = 0xFFFF;
    // A saved detectable's element when it has none.
    static constexpr uint16_t kNoDetectableElement = 54321;

    // The brain is made by the kind of NPC and handed over here.
    OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                      std::unique_ptr<OWArtificialIntelligence> brain);
    ~OWElementActorNPC() override;

    OWArtificialIntelligence& GetBrain() const { return *mpBrain; }

    // Element, actor and human operations that every NPC has its own way.
    bool Hourglass() override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    void RevealBlip() override;
    void InitializeFromProtoStream(ZEFile& file) override;
    void InitializeFromMissionStream(ZEFile& file) override;
    bool Serialize(ZEFile& file) override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    void Kill(OWElement* killer) override;
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    void GetTransitionFlags(const OWSequenceElement* element, uint32_t& needed, uint32_t& wanted,
                            uint32_t& final) const override;
    bool MakePostureTransition(OWSequenceElement* element, uint32_t flags) override;
    OWorderResult Execute(OWOrder* order) override;
    OWpriority DeterminePriority(const OWSequenceElement* element) const override;
    void SoundIsFinished(uint16_t exclamation) override;
    void ShowDetectionPolygon(ZEGeoBoundingBox2D& view, float zoom, uint32_t mode, bool full) override;
    void StoreLifePoints(int16_t points) override;
    int16_t GetLifePoints() const override { return static_cast<int16_t>(muwLifePoints); }
    void SetConcussionOfTheBrain(uint16_t amount, OWElement* source, bool forced) override;
    uint16_t GetAmmoAmount(OWaction action) const override;
    void SetAmmoAmount(OWaction action, uint16_t amount) override;
    void IncreaseAmmoAmount(OWaction action, uint16_t amount) override;
    void DecreaseAmmoAmount(OWaction action, uint16_t amount, bool speak) override;
    void SayRemark(OWremark remark, uint16_t argument);
    uint32_t GetCamp() const override;
    uint8_t GetBloodAlcohol() const override;
    void SayOuch() override;

    // What each kind of NPC may answer its own way.
    virtual ZEList<OWElementActorHuman*>* GetUsList();
    virtual void NonScriptLockAI(uint8_t locks);
    virtual void SetTiredness(uint8_t level);
    virtual void SetBloodAlcohol(uint8_t level);
    virtual uint32_t GetSpeechID() const;

    // The pointer.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;

    // Alms: whether this passer-by throws a coin to a beggar, and the throw.
    bool CanGiveMoneyToBeggar(const OWElementActorHuman* beggar) const;
    void GiveMoneyToBeggar(OWElementActorHuman* beggar);
    static void AddBeggarForAllIntelligentSeekingSoldiers(OWElementActorHuman* beggar);

    // The mission record's common fields, and the placing on the map they describe. The kind names
    // itself in the fatal reports of a projection area that does not hold the NPC.
    static OWnpcMissionRecord ReadMissionRecordHead(ZEFile& file, const char* chunk);
    void PlaceFromMissionRecord(const OWnpcMissionRecord& record, const char* kindName);

    // Colours of the view field by alert level.
    static void InitColors(uint32_t green, uint32_t yellow, uint32_t red);
    void GetAlertColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    // Timers on the universal frame counter.
    static void SetUniversalFrameCounter(const uint32_t* counter);
    void LaunchTimer(uint32_t frames, bool macro);
    void KillTimer(bool macro);

    // Small operations.
    void AttachScroll(OWElementScroll* scroll);
    void StoreInitialPositionParameters();
    bool IsFellhandForest() const;

    // The view cone.
    void SetViewStatus(OWviewStatus status);
    void CloseEyes();
    void SlowlyOpenEyes();
    void Unfocus();
    void Focus(OWElement* element);
    void Focus(OWposition& position);
    void InitViewRadius();
    void SetViewTarget(OWposition& position, bool flag);
    void SetViewTarget(OWElement* element, bool flag);
    void RefreshView();

    // Sight.
    float ComputeViewRadius(const ZEGeoPoint3D& eye, OWSightObstacle* ground);
    float ComputeVisibility(const ZEGeoVector3D& v) const;
    bool IsDetecting(const ZEGeoPoint3D& point, bool flag);
    float ComputeVisibility(OWElementActorHuman* human);
    bool IsDetecting(OWElementActorHuman* human);
    float ComputeVisibility(OWElementObject* object);
    bool IsDetecting180Degrees(OWElementActorHuman* human);
    bool IsDetecting360Degrees(const ZEGeoPoint3D& point);
    bool IsDetecting360Degrees(OWElementActorHuman* human);
    bool IsDetecting(const ZEGeoPoint3D& point, OWSightObstacle* ground);
    bool IsDetecting(OWElementActorAnimal* animal, uint16_t& level);
    bool IsDetecting(OWElementObject* object, uint16_t& level, uint32_t& unused);
    bool IsDetecting(const ZEGeoPoint3D& point, uint16_t unused);

    // What the NPC keeps track of.
    bool FindDetectable(const OWElement* element, OWdetectableType type) const;
    void AddDetectable(OWElement* element, OWdetectableType type);
    // Makes the element something every NPC may detect, as the kind says.
    static void AddDetectableForAllNPC(OWElement* element, OWdetectableType type);
    bool DeleteDetectable(const OWElement* element, OWdetectableType type);
    static void DeleteDetectableForAllNPC(const OWElement* element, OWdetectableType type);
    void CleanUpDetectables(OWdetectableType type);
    OWElement* GetEnemy(uint16_t index) const;
    void BlinkEnemy(const OWElementActorHuman* human);
    void ClearAllSuspects();
    // Asks the comrades to come and see what has become of this NPC, and tells them it is up again.
    void MyDearFriendsPleasePleaseDetectMe();
    void InformOnResurrection(const OWElementActorNPC* other);
    void InformEveryoneOnMyResurrection();

    // Detection.
    bool InstantDetection(OWdetectableType type) const;
    float ComputeVisibility(OWDetectable& detectable, uint16_t phase);
    void RefreshDetection();
    void HandlePredetection(OWDetectable& detectable, uint16_t increment, ZEList<OWStimulus>& out);
    bool HandleDetection(OWDetectable& detectable, bool seen, ZEList<OWStimulus>& out);

    // Hearing and noise. A noise made at a place is offered to every NPC that may hear it.
    static void Noise(OWnoiseType type, OWposition& where, float height, OWElementActor* source);
    static void Noise(OWnoiseType type, OWposition& where);
    static void SetNoiseVolume(OWnoise& noise, OWElement* element);
    uint16_t GetHearVolume(const OWnoise* noise);
    uint16_t GetDeafness();
    void UpdateHearing(uint8_t index, uint16_t volume);

    // Orders.
    bool IsLastRealAction(const OWSequenceElement* element) const;
    // Stops the NPC without telling the brain of the elements it stops.
    void Halt();

    std::unique_ptr<OWArtificialIntelligence> mpBrain;
    std::array<int32_t, kCustomValueCount> marrayCustomValues{};
    uint16_t muwLifePoints = kInitialLifePoints;
    uint16_t muwAmmoAmount = kInitialAmmoAmount;
    OWShadowPolygon* mpShadowPolygon = nullptr;   // the level's, shared
    uint16_t muwLastViewDirection = 0;
    ZEGeoVector2D mPostDirection;
    ZEGeoPoint2D mPostPosition;
    OWSector* mpPostSector = nullptr;
    uint16_t muwPostLayer = 0;
    uint16_t muwRegisterNumber;
    bool mbAnnounceBody = false;
    uint32_t mulMoney = 0;
    bool mbWaspVictim = false;
    uint16_t muwSpare = 0;
    uint16_t muwStuckFrames = 0;   // not kept across a load
    uint16_t muwDeafness = 0;
    uint32_t mulDeafnessFrame = 0;
    OWElementScroll* mpScroll = nullptr;
    std::array<ZEList<OWDetectable*>, kDetectableTypeCount> marrayDetectables;   // owned
    std::array<uint16_t, kDetectableTypeCount> marraySuspectLevels{};
    uint16_t muwMaxSuspectLevel = 0;
    OWdetectableType mulMaxSuspectType = OWdetectableType::None;
    uint16_t muwMaxVisibility = 0;   // not saved
    bool mbGaveMoneyToBeggar = false;
    OWviewParameters mViewParameters;
    std::array<float, 4> marrayWobblePhases{};
    uint8_t mubSpare1 = 0;   // a frozen NPC's mark; nothing reads it
    uint8_t mubSpare2 = 0;
    bool mbShowDoubleStatusBar = false;   // not kept across a load
    // The player aims a shot or a throw at it.
    bool mbTargeted = false;

    inline static std::array<uint8_t, kAlertRampSize> marrayGreenAlertColorR{};
    inline static std::array<uint8_t, kAlertRampSize> marrayGreenAlertColorG{};
    inline static std::array<uint8_t, kAlertRampSize> marrayGreenAlertColorB{};
    inline static uint8_t mubYellowAlertColorR = 0;
    inline static uint8_t mubYellowAlertColorG = 0;
    inline static uint8_t mubYellowAlertColorB = 0;
    inline static uint8_t mubRedAlertColorR = 0;
    inline static uint8_t mubRedAlertColorG = 0;
    inline static uint8_t mubRedAlertColorB = 0;
    inline static float mfHearingFactor = 1.0f;

protected:
    // The pointer's rules that the kinds of NPC share: a multiple selection refuses most modes, the
    // outline that shows a target, and the final test on the sprite's pixels.
    static bool IsMultipleSelectionRefused(OWfocus focus);
    void SetOutlineOn();
    bool IsPixel(const ZEGeoPoint2D& point, bool blipFlag) const;

private:
    void TurnConeToTheFront(const ZEGeoVector2D& body);
    void TurnConeToTheFocus(const ZEGeoVector2D& body);
    void ShapeCone();
    void RevealBlipIfSeen();
    void DrawPicture(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view);
    void RefreshDetectionOf(OWdetectableType type, uint16_t phase, uint32_t frame,
                            const ZEGeoBoundingBox2D& box, ZEList<OWStimulus>& stimuli);
    bool SerializeViewParameters(ZEFile& file);
    bool SerializePost(ZEFile& file);
    bool SerializeDetectables(ZEFile& file);
};
