/*
 * Exercises OWSightObstacle without any file: serial numbers and kinds, the remembered view
 * radius, the shield box, translation and the ground zone made from an obstacle. Shields are built
 * with InitializeBox, which provides four corners, followed by UpdateBox, which places them. The
 * serial counter and the ground's view radius are shared by all obstacles, so the tests that
 * depend on them reset them.
 */
#include "game/sight/OWSightObstacle.h"
#include "game/map/OWSectorKinds.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tolerance for coordinates that went through arithmetic; values expected to be exact use
// EXPECT_EQ.
constexpr float kExact = 1e-4f;

// Only compared, never followed.
OWElementActorNPC* Npc(int& somewhere)
{
    return reinterpret_cast<OWElementActorNPC*>(&somewhere);
}

std::unique_ptr<OWSightObstacle> ShieldAt(const ZEGeoPoint3D& centre, const ZEGeoVector2D& facing,
                                          const ZEGeoVector3D& size)
{
    auto shield = std::make_unique<OWSightObstacle>();
    shield->InitializeBox();
    shield->UpdateBox(centre, facing, size);
    return shield;
}

}   // namespace

TEST(SightObstacle, NewObstaclesTakeTheNextSerialNumberAndTheirKind)
{
    // The counter is global and other tests advance it, so it must be reset before the first
    // obstacle is made.
    gulTotalNumberOfSightObstacles = 0;
    const OWSightObstacle ground;
    const OWSightObstacle wall(OWsightObstacleTypes{OWsightObstacleType::Sight});
    EXPECT_EQ(ground.mulID, 0u);
    EXPECT_EQ(wall.mulID, 1u);
    EXPECT_EQ(gulTotalNumberOfSightObstacles, 2u);
    EXPECT_EQ(ground.mType.GetBits(), 3u);
    EXPECT_EQ(wall.mType.GetBits(), 2u);
    EXPECT_TRUE(ground.mbActive);
    EXPECT_TRUE(ground.mbOnGround);
    EXPECT_EQ(ground.mfOldScaleA, 1.0f);
    EXPECT_EQ(ground.mfOldScaleB, 1.0f);
}

// An obstacle remembers one viewer at a time. Storing 120 for the second viewer makes the first
// one's 250 unavailable, and a viewer that is not the remembered one gets 0.
TEST(SightObstacle, AViewRadiusLastsForItsViewerOnly)
{
    int first = 0;
    int second = 0;
    OWSightObstacle obstacle;
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(first)), 0.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(nullptr), 0.0f);

    obstacle.SetLastViewedRadius(Npc(first), 250.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(first)), 250.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(second)), 0.0f);

    obstacle.SetLastViewedRadius(Npc(second), 120.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(first)), 0.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(second)), 120.0f);

    obstacle.ResetLastViewed();
    // The reset forgets the viewer but leaves the number, so the field must not be read without
    // checking whose it is.
    EXPECT_EQ(obstacle.mfLastViewRadius, 120.0f);
    EXPECT_EQ(obstacle.GetLastViewedRadius(Npc(second)), 0.0f);

    OWSightObstacle::SetLastViewedRadiusGround(Npc(first), 300.0f);
    EXPECT_EQ(OWSightObstacle::GetLastViewedRadiusGround(Npc(first)), 300.0f);
    EXPECT_EQ(OWSightObstacle::GetLastViewedRadiusGround(Npc(second)), 0.0f);
    OWSightObstacle::ResetLastViewedGround();
    EXPECT_EQ(OWSightObstacle::GetLastViewedRadiusGround(Npc(first)), 0.0f);
}

// The facing's length does not matter: (2, 0) puts the box's middle 20 units ahead, at x 120.
// Thickness 5 gives x from 117.5 to 122.5. The width of 30 does not appear in full: the corners
// lie 8.603647 to either side of y 100.
TEST(SightObstacle, TheShieldBoxStandsAheadOfTheCharacter)
{
    auto shield = std::make_unique<OWSightObstacle>();
    shield->InitializeBox();
    EXPECT_EQ(shield->mType.GetBits(), 0x11u);
    ASSERT_EQ(shield->mPoints.Size(), 4u);
    ASSERT_EQ(shield->mPolygon.Size(), 4u);
    // Elsewhere first: the second update must not keep anything of the first.
    shield->UpdateBox({500.0f, 40.0f, 30.0f}, {0.0f, -3.0f}, {40.0f, 5.0f, 50.0f});
    shield->UpdateBox({100.0f, 100.0f, 0.0f}, {2.0f, 0.0f}, {30.0f, 5.0f, 40.0f});

    const ZEGeoPoint2D corners[] = {
        {117.5f, 91.396353f}, {122.5f, 91.396353f}, {122.5f, 108.603647f}, {117.5f, 108.603647f}};
    for (unsigned k = 0; k < 4; ++k) {
        const OWObstaclePoint& point = shield->mPoints.Get(k);
        EXPECT_NEAR(point.mfX, corners[k].x, kExact) << k;
        EXPECT_NEAR(point.mfY, corners[k].y, kExact) << k;
        EXPECT_EQ(point.mfTop, 40.0f);
        EXPECT_EQ(point.mfBottom, 0.0f);
        EXPECT_NEAR(shield->mPolygon.Get(k).x, corners[k].x, kExact) << k;
        EXPECT_NEAR(shield->mPolygon.Get(k).y, corners[k].y, kExact) << k;
    }
    EXPECT_NEAR(shield->mTopPlane.ComputeZ(120.0f, 100.0f), 40.0f, kExact);
    EXPECT_NEAR(shield->mBottomPlane.ComputeZ(120.0f, 100.0f), 0.0f, kExact);
    EXPECT_FALSE(shield->mbOnGround);
    EXPECT_NEAR(shield->mBox2D.GetMin().x, 117.5f, kExact);
    EXPECT_NEAR(shield->mBox2D.GetMin().y, 91.396353f, kExact);
    EXPECT_NEAR(shield->mBox2D.GetMax().x, 122.5f, kExact);
    EXPECT_NEAR(shield->mBox2D.GetMax().y, 108.603647f, kExact);
    // Drawn from the top of the far edge down to the foot of the near one.
    EXPECT_NEAR(shield->mScreenBox.GetMin().y, 91.396353f - 40.0f, kExact);
    // With the bottom at height 0, the foot of the near edge is drawn at its own y, 108.603647.
    EXPECT_NEAR(shield->mScreenBox.GetMax().y, 108.603647f, kExact);
    EXPECT_EQ(shield->mBox3D.GetMax().z, 40.0f);
}

// The untouched twin gives the starting values. After a move mPolygon no longer matches mPoints,
// so code that needs the current outline has to use the points.
TEST(SightObstacle, TranslationMovesEverythingButTheBasePolygon)
{
    auto moved = ShieldAt({100.0f, 100.0f, 0.0f}, {1.0f, 0.0f}, {30.0f, 5.0f, 40.0f});
    const auto still = ShieldAt({100.0f, 100.0f, 0.0f}, {1.0f, 0.0f}, {30.0f, 5.0f, 40.0f});

    moved->Translate(ZEGeoVector3D(0.0f, 0.0f, 10.0f));
    for (unsigned k = 0; k < 4; ++k) {
        EXPECT_EQ(moved->mPoints.Get(k).mfTop, 50.0f);
        EXPECT_EQ(moved->mPoints.Get(k).mfBottom, 10.0f);
    }
    EXPECT_NEAR(moved->mTopPlane.ComputeZ(120.0f, 100.0f), 50.0f, kExact);
    EXPECT_NEAR(moved->mBottomPlane.ComputeZ(120.0f, 100.0f), 10.0f, kExact);
    // Rising by 10 moves the drawing up by 10, while the box on the map stays where it was.
    EXPECT_NEAR(moved->mScreenBox.GetMin().y, still->mScreenBox.GetMin().y - 10.0f, kExact);
    EXPECT_TRUE(moved->mBox2D == still->mBox2D);
    EXPECT_EQ(moved->mBox3D.GetMin().z, 10.0f);

    moved->Translate(ZEGeoVector2D(5.0f, -2.0f));
    EXPECT_NEAR(moved->mPoints.Get(0).mfX, still->mPoints.Get(0).mfX + 5.0f, kExact);
    EXPECT_NEAR(moved->mPoints.Get(0).mfY, still->mPoints.Get(0).mfY - 2.0f, kExact);
    EXPECT_NEAR(moved->mBox2D.GetMin().x, still->mBox2D.GetMin().x + 5.0f, kExact);
    // Both moves add up here: 2 from the shift on the map and 10 from the earlier rise.
    EXPECT_NEAR(moved->mScreenBox.GetMax().y, still->mScreenBox.GetMax().y - 2.0f - 10.0f, kExact);
    EXPECT_NEAR(moved->mTopPlane.ComputeZ(125.0f, 98.0f), 50.0f, kExact);
    EXPECT_NEAR(moved->mBox3D.GetMax().x, still->mBox3D.GetMax().x + 5.0f, kExact);
    for (unsigned k = 0; k < 4; ++k) {
        EXPECT_EQ(moved->mPolygon.Get(k).x, still->mPolygon.Get(k).x);
        EXPECT_EQ(moved->mPolygon.Get(k).y, still->mPolygon.Get(k).y);
    }
}

// The zone's corners are the obstacle's with the top height of 40 taken off y, so it lies where
// the top face is drawn, not where the base stands.
TEST(SightObstacle, TheGroundZoneFollowsTheDrawnTopOutline)
{
    const auto shield = ShieldAt({100.0f, 100.0f, 0.0f}, {1.0f, 0.0f}, {30.0f, 5.0f, 40.0f});
    // The caller owns the returned zone. It points back to the shield, which is declared first and
    // so outlives it.
    const std::unique_ptr<OWSectorPlane> plane(shield->CreateSectorPlane());
    EXPECT_EQ(plane->mpObstacle, shield.get());
    EXPECT_TRUE(plane->GetBoundingBox() == shield->mScreenBox);
    ASSERT_EQ(plane->Size(), 4u);
    for (unsigned k = 0; k < 4; ++k) {
        EXPECT_EQ(plane->Get(k).x, shield->mPoints.Get(k).mfX);
        EXPECT_EQ(plane->Get(k).y, shield->mPoints.Get(k).mfY - 40.0f);
    }
}
