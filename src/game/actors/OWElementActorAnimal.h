// An animal of the level: it wanders about a home territory, grows restless and makes a noise when a
// player character comes near, is startled by passers-by and flees. A script may lock it as it locks
// an NPC's brain. No level of the game places animals; the class stands ready for one that does.
#pragma once

#include "game/actors/OWElementActor.h"
#include "game/map/OWRepulsiveLine.h"
#include "game/map/OWRepulsivePoint.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <array>
#include <cstddef>
#include <cstdint>

class OWSeekPoint;

// The kinds of animal; each has its own walks, waits, turns and boxes.
enum class OWspecies : uint32_t
{
    Species0 = 0,
    Species1 = 1,
    Species2 = 2,
    Species3 = 3,
    Species4 = 4,
    Species5 = 5,
    Species6 = 6,
    Species7 = 7,
    Species8 = 8,
};

class OWElementActorAnimal : public OWElementActor
{
public:
    static constexpr size_t kSpeciesCount = 9;

    // What the animal does now.
    enum class State : uint32_t
    {
        Idle = 0,
        Restless = 1,
        Walking = 2,
        Startled = 3,
        FleeingToo = 4,   // handled as Fleeing
        Fleeing = 5,
    };

    // What makes it think.
    enum class Stimulus : uint32_t
    {
        MovementDone = 0,
        MovementEnded = 1,   // otherwise than done
        Walk = 3,
        Startle = 4,
        Restless = 5,
        Flee = 6,
    };

    // The GoTo flags.
    static constexpr uint16_t kGoToRun = 0x1;
    static constexpr uint16_t kGoToNoRun = 0x8;
    static constexpr uint16_t kGoToStraight = 0x10;

    OWElementActorAnimal();
    explicit OWElementActorAnimal(OWspecies species);
    ~OWElementActorAnimal() override;

    uint16_t GetAnimalSize() const override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    bool Hourglass() override;
    void InitializeFromProtoStream(ZEFile& file) override;
    void InitializeFromMissionStream(ZEFile& file) override;
    bool Serialize(ZEFile& file) override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool ExecuteImmediately(OWSequenceElement* element) override;
    void GetRepulsiveObjects(OWrepulsiveObjects& objects) const override;
    virtual bool IsAnimal(OWspecies species) const { return mulSpecies == species; }
    virtual bool IsTiedUp() const { return false; }

    void InitAnimal();
    void ThisIsYourNewHome();
    bool GoTo(const ZEGeoPoint2D& point, uint16_t flags);
    void Think(Stimulus stimulus);
    void The16thFrame();
    void WalkSomewhere();
    void Startle();
    void GetRestless();
    void Flee(bool fast);
    OWSeekPoint* GetNearestSeekPoint(int16_t range) const;

    // The tables of the species.
    static constexpr std::array<uint16_t, kSpeciesCount> marrWalkDistance{20, 80, 60, 5, 20, 10, 60, 10, 80};
    static constexpr std::array<uint16_t, kSpeciesCount> marrWaitTime{50, 20, 50, 10, 20, 10, 80, 10, 50};
    static constexpr std::array<uint16_t, kSpeciesCount> marrMaxTurnAngle{2, 4, 1, 8, 3, 7, 1, 6, 2};
    static constexpr std::array<uint16_t, kSpeciesCount> marrRunProbability{5, 40, 5, 0, 30, 20, 10, 50, 30};
    static constexpr std::array<uint16_t, kSpeciesCount> marrTerritoryEdgeLength{
        65535, 65535, 200, 80, 50, 65535, 50, 65535, 65535};
    static constexpr std::array<uint16_t, kSpeciesCount> marrStartleBoxEdgeLength{0,  20, 0, 30, 0,
                                                                                  50, 0,  0, 0};
    static constexpr std::array<uint16_t, kSpeciesCount> marrRestlessBoxEdgeLength{0,  200, 0, 200, 50,
                                                                                   50, 0,   0, 0};

    uint16_t muwFleeCountdown = 0;
    State mulLastState = State::Idle;
    uint16_t muwFleeRange = 0;
    uint16_t muwReserved = 0;
    bool mbFledToSeekPoint = false;
    bool mbLocked = false;
    ZEGeoPoint2D mStimulusPoint;
    OWspecies mulSpecies = OWspecies::Species0;
    State mulState = State::Idle;
    uint16_t muwRegisterNumber = 0;
    uint16_t muwWaitCountdown = 0;
    uint16_t muwTurnBonus = 0;
    ZEGeoBoundingBox2D mTerritoryBox;
    ZEGeoBoundingBox2D mStartleBox;
    ZEGeoBoundingBox2D mRestlessBox;
    bool mbPCNear = false;
    mutable OWRepulsivePoint mRepulsivePoint;
    OWRepulsivePoint mSecondRepulsivePoint;
    OWRepulsiveLine mRepulsiveLine;

    inline static uint16_t muwRegisterNumberCounter = 0;
    inline static const uint32_t* mpUniversalFrameCounter = nullptr;

private:
    size_t SpeciesIndex() const;
    bool IsStartlable() const;
};
