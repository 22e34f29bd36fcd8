/*
 * Checks what an NPC can see at a single moment, without running the level. The tests stand an NPC
 * in the yard or the hut, put points or a player character at measured ground distances and
 * directions from his eyes, and ask the detection and visibility methods directly. Detection
 * answers yes or no from angle, reach and walls, while visibility is a factor that distance,
 * posture and action scale.
 */
#include "NPCLevel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kGroundStretch = 1.7434468f;
// One step of the sixteen directions, 22.5 degrees in radians.
constexpr float kSixteenth = 3.14159265f / 8.0f;

class Sight : public NPCLevel
{
protected:
    void TearDown() override
    {
        // The mode is static and would carry over into tests that run later.
        OWArtificialIntelligence::mbGoldenEyeMode = false;
        NPCLevel::TearDown();
    }
    // The map point that lies the ground distance away from the point in the direction sector.
    static ZEGeoPoint2D Toward(const ZEGeoPoint2D& from, float sector, float distance)
    {
        // Sector 0 points toward smaller y and sector 4 toward larger x. From (100, 250), sector 4
        // at 59 gives (159, 250), while sector 0 at 200 gives a y of about 135.3, since only y is
        // shortened by the stretch.
        const float angle = sector * kSixteenth;
        return {from.x + distance * std::sin(angle), from.y - distance * std::cos(angle) / kGroundStretch};
    }
    // A point at the height of the NPC's eyes.
    static ZEGeoPoint3D AtEyes(OWElementActorNPC* npc, const ZEGeoPoint2D& point)
    {
        // Taking over the height of the eyes keeps the line of sight level, so that only direction
        // and distance matter.
        const ZEGeoPoint3D eye = npc->ComputeEyesPoint();
        return {point.x, point.y, eye.z};
    }
};

TEST_F(Sight, CloseByOnlyTheFrontNineSixteenthsAreSeen)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    const ZEGeoPoint2D eye(npc->ComputeEyesPoint().x, npc->ComputeEyesPoint().y);
    // Sectors 12 to 15 and 0 to 4 make the nine. The cases sit on both sides of each edge: 4 and
    // 12 are still seen, 5 and 11 no longer.
    const struct
    {
        float sector;
        bool seen;
    } cases[] = {{0, true}, {8, false}, {4, true}, {5, false}, {12, true}, {11, false}};
    for (const auto& c : cases)
        EXPECT_EQ(npc->IsDetecting(AtEyes(npc, Toward(eye, c.sector, 59)), false), c.seen) << c.sector;
}

TEST_F(Sight, FartherOnlyTheConeSeesAndNotThroughTheWall)
{
    OWElementActorNPC* npc = Guard({200, 250}, 4);
    const ZEGeoPoint2D eye(npc->ComputeEyesPoint().x, npc->ComputeEyesPoint().y);
    EXPECT_TRUE(npc->IsDetecting(AtEyes(npc, {270, 250}), false));
    EXPECT_FALSE(npc->IsDetecting(AtEyes(npc, {420, 250}), false)) << "behind the wall";
    // He faces 4, so sector 7 is three steps or 67.5 degrees aside. Closer by that would fall in
    // the front nine sixteenths, but at 70 only the cone counts.
    EXPECT_FALSE(npc->IsDetecting(AtEyes(npc, Toward(eye, 7, 70)), false)) << "outside the cone";
    // This point is 70 units directly behind him. The full circle drops the angle but keeps the
    // wall, as the next check shows.
    EXPECT_TRUE(npc->IsDetecting360Degrees(AtEyes(npc, {130, 250}))) << "all round, within reach";
    EXPECT_FALSE(npc->IsDetecting360Degrees(AtEyes(npc, {420, 250})));
}

TEST_F(Sight, VisibilityFallsWithDistance)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    const float r = kViewRadius;
    // Between 0.3 and 0.7 of the radius the values lie on one line, losing 0.35 for each 0.2 of
    // the radius. At the full radius 0.15 is left, and by 1.45 nothing.
    const struct
    {
        float length, visibility;
    } cases[] = {{59, 1.0f},        {0.3f * r, 0.95f}, {0.5f * r, 0.6f}, {0.7f * r, 0.25f},
                 {1.0f * r, 0.15f}, {1.45f * r, 0.0f}, {2.0f * r, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(npc->ComputeVisibility(ZEGeoVector3D(0, c.length, 0)), c.visibility, 1e-4f) << c.length;
}

TEST_F(Sight, AHumanIsSeenByPostureActionAndCover)
{
    OWElementActorNPC* npc = Guard({100, 300}, 0);
    const ZEGeoPoint2D eye(npc->ComputeEyesPoint().x, npc->ComputeEyesPoint().y);
    OWElementActorPC* pc = Hero(Toward(eye, 0, 200));
    // The cast settles which overload of ComputeVisibility is called. Each call computes afresh,
    // so it picks up changes of posture, action and place.
    const auto seen = [&] { return npc->ComputeVisibility(static_cast<OWElementActorHuman*>(pc)); };

    const float standing = seen();
    // 200 is half the view radius of 400, for which the distance table gives 0.6.
    EXPECT_NEAR(standing, 0.6f, 0.02f);
    pc->mSprite.mPosture = OWposture::Crouched;
    // Half as visible, from a point of his body that is a little lower.
    EXPECT_NEAR(seen(), standing * 0.5f, 0.005f);
    pc->mSprite.mPosture = OWposture::Upright;
    // The factors multiply the standing value with no cap at 1: state 3 gives about 0.6 * 20 = 12.
    const struct
    {
        uint32_t state;
        float factor;
    } actions[] = {{2, 3.0f}, {3, 20.0f}, {9, 20.0f}, {5, 2.0f}, {10, 1.5f}, {12, 1.0f}};
    for (const auto& a : actions) {
        pc->SetActionState(static_cast<OWactionState>(a.state));
        EXPECT_NEAR(seen(), standing * a.factor, 1e-4f) << a.state;
    }
    // Back to idle, so that no action factor mixes with the posture checks below.
    pc->SetActionState(OWactionState::Idle);
    pc->mSprite.mPosture = OWposture::HiddenLow;
    EXPECT_EQ(seen(), 0.0f);
    pc->mSprite.mPosture = OWposture::Upright;
    OWArtificialIntelligence::mbGoldenEyeMode = true;
    EXPECT_EQ(seen(), 0.0f);
    OWArtificialIntelligence::mbGoldenEyeMode = false;

    Place(*pc, Toward(eye, 0, 15), Yard());
    EXPECT_EQ(seen(), 1.0f) << "at arm's length";
    Place(*pc, Toward(eye, 8, 100), Yard());
    EXPECT_EQ(seen(), 0.0f) << "behind";
    EXPECT_FALSE(npc->IsDetecting180Degrees(pc));
    // At 100 behind he goes unnoticed, at 40 he does not: the close range works without regard to
    // the facing.
    Place(*pc, Toward(eye, 8, 40), Yard());
    EXPECT_TRUE(npc->IsDetecting180Degrees(pc)) << "felt close behind";

    OWElementActorNPC* sentry = Guard({200, 250}, 4);
    Place(*pc, {400, 250}, Yard());
    EXPECT_EQ(sentry->ComputeVisibility(static_cast<OWElementActorHuman*>(pc)), 0.0f) << "the wall hides him";
    EXPECT_FALSE(sentry->IsDetecting(static_cast<OWElementActorHuman*>(pc)));
}

TEST_F(Sight, InsideABuildingOnlyThoseInsideAreSeen)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    Place(*npc, {140, 410}, Hut());
    OWElementActorPC* inside = Hero({120, 410});
    // Hero places him by point; this puts him in the hut's sector, which is what the check depends
    // on.
    Place(*inside, {120, 410}, Hut());
    OWElementActorPC* outside = Hero({100, 350});
    // A flat 0.5 indoors, although 20 units away in the open would count as close by.
    EXPECT_EQ(npc->ComputeVisibility(static_cast<OWElementActorHuman*>(inside)), 0.5f);
    EXPECT_EQ(npc->ComputeVisibility(static_cast<OWElementActorHuman*>(outside)), 0.0f);
    inside->mbUnconscious = true;
    EXPECT_EQ(npc->ComputeVisibility(static_cast<OWElementActorHuman*>(inside)), 0.0f);
}

TEST_F(Sight, TheViewRadiusIsTheGroundsAndKeptForTheTick)
{
    OWElementActorNPC* npc = Guard({100, 250}, 0);
    const ZEGeoPoint3D eye = npc->ComputeEyesPoint();
    // The radius is a slant distance from the eyes, so its reach on the ground is the other leg of
    // the triangle. With eyes at 50, for example, 400 would reach about 396.9.
    const float ground = std::sqrt(std::fabs(400.0f * 400.0f - eye.z * eye.z));
    EXPECT_FLOAT_EQ(npc->ComputeViewRadius(eye, nullptr), ground);
    mpEngine->muiAmbiance = static_cast<uint32_t>(OWambiance::Night);
    npc->mViewParameters.muwEffectiveRadius = 200;
    EXPECT_FLOAT_EQ(npc->ComputeViewRadius(eye, nullptr), ground) << "kept for the rest of the tick";
    // A new frame ends the kept value, and only now do the night and the radius of 200 take
    // effect.
    ++mpEngine->mulFrame;
    const float night = npc->ComputeViewRadius(eye, nullptr);
    EXPECT_FLOAT_EQ(night, std::sqrt(std::fabs(200.0f * 200.0f - eye.z * eye.z))) << "no lamp in sight";
}

}   // namespace
