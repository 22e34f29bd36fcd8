// A passage between two motion areas: a plain gate, a door or a jump between two lines. Routes cross the
// level from gate to gate. The grid owns every gate; the links between gates are kept in one list that
// the grid empties when it ends.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWMapVocabulary.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <array>
#include <cstddef>
#include <cstdint>

class OWElementActor;
class OWGate;
class OWLineJump;
class OWPatch;
class OWSector;
class OWSectorBuilding;
class OWSectorDoor;
class ZEFile;
struct OWposition;

// Two gates that share a motion area, and what it costs to go from one to the other.
struct OWlinkGate
{
    OWGate* mpOther = nullptr;
    OWGate* mpMaker = nullptr;
    OWSector* mpArea = nullptr;
    float mfCost = 0.0f;
};

// Every link of the level; the grid deletes them when it ends.
extern ZEList<OWlinkGate*> glistAllGateLinks;

// What the last route search found for a gate. It holds from that search to the next, so the gates of
// a route found tell the walker which way to cross them.
struct OWgateSearch
{
    float mfCostSoFar = 0.0f;   // walked from the start to the entry point
    float mfEstimate = 0.0f;    // straight on from the exit point to the goal
    float mfTotal = 0.0f;       // the open list's key: crossing cost, estimate and cost so far
    bool mbVisited = false;
    bool mbTowardB = false;   // crossed from side A to side B
    OWlinkGate* mpArrival = nullptr;
};

class OWGate
{
public:
    OWGate();
    OWGate(const OWGate&) = delete;
    OWGate& operator=(const OWGate&) = delete;
    virtual ~OWGate();

    virtual bool IsActorAutorized(bool towardB, OWElementActor* actor, bool first, bool second,
                                  bool third) const;
    virtual bool Serialize(ZEFile& file);
    void Link(OWGate* other);
    void AddLinkedGate(OWlinkGate* link, bool sideB);

    OWgateKind mKind = OWgateKind::Plain;
    bool mbActive = true;
    OWSector* mpAreaA = nullptr;
    OWSector* mpAreaB = nullptr;
    uint16_t muwLayerA = 0;
    uint16_t muwLayerB = 0;
    ZEGeoPoint2D mPointA;
    ZEGeoPoint2D mPointB;
    float mfCost = 0.0f;
    ZEList<OWlinkGate*> mlistLinksB;
    ZEList<OWlinkGate*> mlistLinksA;
    OWgateSearch mSearch;
};

class OWDoor : public OWGate
{
public:
    OWDoor();
    ~OWDoor() override;

    // Reads one door record of a level file; the building is null for doors outside buildings. An
    // area the record names that is no motion area is fatal.
    bool InitializeFromProtoStream(ZEFile& file, OWSectorBuilding* building);
    bool IsActorAutorized(bool towardB, OWElementActor* actor, bool first, bool second,
                          bool allowReinforcement) const override;
    bool Serialize(ZEFile& file) override;
    OWanimation GetAction1(bool towardB, OWanimation current) const;
    OWanimation GetAction2(bool towardB, OWanimation current) const;
    void SwapRightsPatch();
    void AdaptPoints();
    bool ABodyThereWouldBlockThisDoor(const OWposition& body) const;
    void SpecialAutorisation(OWElementActor* actor, bool on);
    bool HasSpecialAutorisation(OWElementActor* actor, bool on) const;

    struct Access
    {
        bool mbLockedForPCs = false;
        bool mbLockedForVillains = false;
        bool mbLockedForCivilians = false;
        bool mbUnlockable = false;
    };

    OWdoorType mDoorType = OWdoorType::Outside;
    Access mAccess;
    Access mPatchedAccess;   // swapped with mAccess when the door's patch switches
    ZEGeoPoint2D mDoorPoint;
    std::array<OWanimation, 4> mActions{};   // toward B first and second, toward A first and second
    OWSectorDoor* mpZone = nullptr;          // the grid's once added
    OWPatch* mpPatch = nullptr;
    bool mbSpecialAuthorisation = false;
    uint16_t muwSavedValueA = 0;
    uint16_t muwSavedValueB = 0;

private:
    void SetActions();
    float GetCrossingSurcharge() const;
    OWanimation GetAction(bool towardB, OWanimation current, size_t slot) const;
    bool IsPCAutorized(const OWElementActor* actor) const;
    bool IsAutorizedByDefault(const OWElementActor* actor) const;
    bool IsAutorizedIntoBuilding(bool towardB, const OWElementActor* actor, bool civilians) const;
};

class OWGateJump : public OWGate
{
public:
    OWGateJump(OWLineJump* first, OWLineJump* second);
    // The third argument asks about a real jump; the fourth is the answer for a steep line otherwise.
    bool IsActorAutorized(bool towardB, OWElementActor* actor, bool realJump, bool steepAnswer,
                          bool unused) const override;

    OWLineJump* mpLine1;
    OWLineJump* mpLine2;
};
