// A thrown or shot item in flight: arrows, apples, stones, purses, wasp nests, nets and coins. Its path
// is computed at the throw, then followed tick by tick until it lands or hits. A trial projectile,
// never filed, tries out the throws the player points at.
#pragma once

#include "game/core/OWCommand.h"
#include "game/elements/OWElementObject.h"
#include "game/map/OWposition.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdint>
#include <vector>

class OWElementActor;
class OWElementActorHuman;
class OWElementActorNPC;
class OWSequenceElement;
class OWSightObstacle;
enum class OWnoiseType : uint32_t;
enum class OWstimulusType : uint32_t;
enum class OWtargetFilter : uint32_t;

// One point of a flight and the ticks it takes to get there from the one before.
struct OWtrajectoryPoint
{
    ZEGeoPoint3D mPoint;
    uint16_t muwTicks = 0;
};

class OWElementProjectile : public OWElementObject
{
public:
    enum class Phase : uint8_t
    {
        New = 0,
        Flying = 1,
        Struck = 2,   // it has hit a human and is no longer drawn
        Lying = 3,
    };

    // The gravity of the flight: a step of the trajectory lasts so many ticks and pulls the velocity
    // down by twice the gravity times the factor of the item.
    static constexpr float kGravity = 8.01f;
    static constexpr uint16_t kTicksPerStep = 4;
    static constexpr uint16_t kMaxSteps = 64;
    static constexpr uint16_t kMaxBounces = 3;
    static constexpr float kBounceDamping = 0.3f;
    // An obstacle hit leaves the item this far short of its face.
    static constexpr float kImpactSetBack = 1.0f;
    // The fall to the ground starts half a unit above the last point and takes a tick per so much height.
    static constexpr float kFallStart = 0.5f;
    static constexpr float kFallHeightPerTick = 20.0f;
    // A landing point belongs to a floor whose ground lies this near it.
    static constexpr float kLandingTolerance = 5.0f;
    // What a flight touches: a human within this of his vertical axis, from the feet to above the eyes;
    // anything else within this of its centre.
    static constexpr float kHumanTouchRadius = 12.0f;
    static constexpr float kAboveEyes = 8.0f;
    static constexpr float kElementTouchRadius = 15.0f;

    // The engine's trial projectile has no action and no thrower.
    OWElementProjectile(OWobjectType type, OWaction action, OWElementActorHuman* thrower);
    ~OWElementProjectile() override;

    bool Hourglass() override;
    bool IsShown() const override;
    bool IsInFlight() const override;
    bool Serialize(ZEFile& file) override;

    // The velocity that reaches the end of the vector after the given count of steps (none: the count
    // that climbs the rise), leading a walker by its forecast motion.
    static ZEGeoVector3D ComputeInitialThrowVelocity(const ZEGeoVector3D& vector, float rise,
                                                     float gravityFactor, uint16_t steps,
                                                     const OWElementActor* lead);
    // The flight from the start with the velocity, step by step against the map; characters are not
    // looked at. The last point is where the item lands.
    virtual void ComputeTrajectory(const ZEGeoPoint3D& start, const ZEGeoVector3D& velocity);
    // The arc of a jump between two points.
    void ComputeTrajectoryJump(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to);
    void CopyTrajectory(const OWElementProjectile& other);
    // Whether some step of the flight touches the element where its forecast motion takes it.
    bool WillHit(const OWElement& element) const;
    void DisplayTrajectory(uint32_t surface, const ZEGeoBoundingBox2D& view, float zoom, uint16_t colour,
                           bool unused) const;
    const std::vector<OWtrajectoryPoint>& GetTrajectory() const { return mTrajectory; }
    const ZEGeoPoint3D& GetLandingPoint() const;
    uint16_t GetLandingLayer() const { return mLanding.muwLayer; }

    virtual float GetGravityFactor() const;
    virtual bool Bounces() const;

    // Whether the segment passes within reach of the element.
    static bool Touches(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to, const OWElement& element);

    Phase mubPhase = Phase::New;
    bool mbStopped = false;
    bool mbIgnoreObstacles = false;
    OWElementActorHuman* mpThrower;
    OWElementActorHuman* mpVictim = nullptr;
    OWposition mThrownFrom;
    ZEGeoPoint3D mStart;
    std::vector<OWtrajectoryPoint> mTrajectory;
    OWposition mLanding;
    ZEGeoPoint3D mLandingPoint;
    OWSightObstacle* mpLandingObstacle = nullptr;
    uint16_t muwCursorEntry = 0;
    uint16_t muwCursorTick = 0;

protected:
    // The kinds' parts of a flight. The tests of what a step hits are made only by those that hit.
    virtual bool HitsOnTheWay() const { return false; }
    virtual bool IsCandidate(const OWElementActorHuman& human) const;
    virtual OWtargetFilter GetTargetFilter() const;
    virtual OWcommand GetTargetCommand() const;
    // A human in the way: true when the item stops there instead of hitting.
    virtual bool HitHuman(OWElementActorHuman& human);
    // The stimulus the victim's brain gets on the tick after the hit.
    virtual void InformVictim(OWElementActorNPC& victim);
    // The item has come down on the ground of its landing place: false when it is spent.
    virtual bool Land();
    virtual OWnoiseType GetLandingNoise() const;
    // The noise of the landing where the throw was made from.
    void MakeLandingNoise(OWnoiseType noise);
    // Plays the rest animation at the landing place.
    void LieDown();
    // The flight's first tick: in place at the start, flying.
    void TakeOff();
    // Falls from where the item is, hitting nothing more.
    void Stop();

    // Launches a command for an element, owned by it, with another element it concerns.
    static void LaunchInteraction(OWcommand command, OWElement* owner, OWElement* other);
    static void LaunchElement(OWSequenceElement* element);

    // A brain's stimulus about a place, or about an element when there is no place.
    static void Think(OWElementActorNPC& npc, OWstimulusType type, const OWposition* where,
                      OWElement* element);
    // The length of the way between two points on the ground, the height of the screen set right.
    static float GroundDistance(const ZEGeoPoint3D& a, const ZEGeoPoint3D& b);

    // Saved positions: the point as two floats, the motion area and the floor.
    static bool SerializePosition(ZEFile& file, OWposition& position);

private:
    bool Fly();
    bool ComeDown();
    void TestHits(const ZEGeoPoint3D& from, const ZEGeoPoint3D& to);
    void AppendFall(const ZEGeoPoint3D& from);
    void FindLandingPlace();
};
