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
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class OWArtificialIntelligence;
class OWDetectable;
class OWElementScroll;
class OWSector;
class OWShadowPolygon;

// Counts the NPCs made in the program; staggers their periodic work.
extern uint16_t guwNPCRegisterNumber;

class OWElementActorNPC : public OWElementActorHuman
{
public:
    static constexpr size_t kCustomValueCount = 10;
    static constexpr size_t kDetectableTypeCount = 6;
    static constexpr uint16_t kMaxSuspectLevel = 999;

    // The brain is made by the kind of NPC and handed over here.
    OWElementActorNPC(OWelementKind kind, bool blip, OWHumanStatus* status,
                      std::unique_ptr<OWArtificialIntelligence> brain);
    ~OWElementActorNPC() override;

    OWArtificialIntelligence& GetBrain() const { return *mpBrain; }
    static void SetUniversalFrameCounter(const uint32_t* counter);

    // The tick, the drawing and orders.
    bool Hourglass() override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    void RevealBlip() override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    void Kill(OWElement* killer) override;
    bool Translate(OWSequenceElement* element, OWcommand command = OWcommand::None) override;
    OWorderResult Execute(OWOrder* order) override;
    OWpriority DeterminePriority(const OWSequenceElement* element) const override;
    bool Serialize(ZEFile& file) override;

    // The pointer.
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;

    // Sight, detection and hearing.
    void ShowDetectionPolygon(ZEGeoBoundingBox2D& box, float zoom, uint32_t surface, bool fill) override;
    void RefreshDetectables();
    void Noise(OWnoiseType type, uint16_t volume);
    // Asks the comrades to come and see what has become of this NPC, and tells them it is up again.
    void MyDearFriendsPleasePleaseDetectMe();
    void InformEveryoneOnMyResurrection();
    // Makes the element something every NPC may detect, as the kind says.
    static void AddDetectableForAllNPC(OWElement* element, OWdetectableType type);
    // A noise made at a place, offered to every NPC that may hear it.
    static void Noise(OWnoiseType type, OWposition& where, float height, OWElementActor* source);
    void SoundIsFinished(uint16_t exclamation) override;
    void SayRemark(OWremark remark, uint16_t flags);
    void SayOuch() override;

    // Life, money and drink.
    void StoreLifePoints(int16_t points) override;
    int16_t GetLifePoints() const override { return static_cast<int16_t>(muwLifePoints); }
    void SetConcussionOfTheBrain(uint16_t length, OWElement* source, bool knockOut) override;
    // Shows the enemy (none: the last one) as a blinking mark, as a wakened NPC does.
    void BlinkEnemy(OWElement* enemy);
    // Whether the NPC sees the element within the half circle before it.
    bool IsDetecting180Degrees(const OWElement* element) const;
    uint16_t GetAmmoAmount(OWaction action) const override;
    void SetAmmoAmount(OWaction action, uint16_t amount) override;
    uint8_t GetBloodAlcohol() const override;
    virtual void SetBloodAlcohol(uint8_t level);
    virtual void SetTiredness(uint8_t level);
    virtual void NonScriptLockAI(uint8_t locks);
    virtual uint32_t GetSpeechID() const = 0;
    uint32_t GetCamp() const override;

    std::unique_ptr<OWArtificialIntelligence> mpBrain;
    std::array<int32_t, kCustomValueCount> marrayCustomValues{};
    uint16_t muwLifePoints = 100;
    uint16_t muwAmmoAmount = 20;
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
    uint16_t muwStuckFrames = 0;
    uint16_t muwDeafness = 0;
    uint32_t mulDeafnessFrame = 0;
    OWElementScroll* mpScroll = nullptr;
    std::array<ZEList<OWDetectable*>, kDetectableTypeCount> marrayDetectables;   // owned
    std::array<uint16_t, kDetectableTypeCount> marraySuspectLevels{};
    uint16_t muwMaxSuspectLevel = 0;
    OWdetectableType mulMaxSuspectType = OWdetectableType::None;
    uint16_t muwMaxVisibility = 0;
    bool mbGaveMoneyToBeggar = false;
    OWviewParameters mViewParameters;
    std::array<float, 4> marrayWobblePhases{};
    uint8_t mubSpare1 = 0;
    uint8_t mubSpare2 = 0;
    bool mbShowDoubleStatusBar = false;
    // The player aims a shot or a throw at it.
    bool mbTargeted = false;

    inline static float mfHearingFactor = 1.0f;
};
