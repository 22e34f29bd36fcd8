/*
 * Drives a cart along a two-point path and checks that its footprint, sight obstacle and drawn
 * part keep their distance from its point. The fixture reads the cart from a hand-built record in
 * the yard and prepares the path, but a test has to attach the path before it starts the cart.
 * Movement comes from ticks alone, while commands act at once and report through the state of a
 * sequence element. The last test saves a cart on its way and lets a second one, made from the
 * same record, go on beside it.
 */
#include "ElementLevel.h"

#include "game/elements/OWElementFXMasked.h"
#include "game/elements/OWElementMobile.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sight/OWSightObstacle.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

namespace {

using namespace elementtests;

// Map pixels per tick: ten ticks move the cart by 20, the number behind the positions expected
// below.
constexpr float kSpeed = 2.0f;

// A cart's record at (100, 250), facing right, with a footprint and an obstacle ahead of its point and
// one part drawn above it; all three are given relative to the point.
MapRecord CartRecord(uint8_t active)
{
    MapRecord record;
    record.I16(100).I16(250).U16(0).U16(0).U8(4).U8(active).U8(0).U16(0xFFFF);
    // Records take whole numbers, so a float goes in as its 32-bit pattern and not as a rounded
    // value.
    record.U32(std::bit_cast<uint32_t>(kSpeed)).U16(0xFFFF);
    // Relative to (100, 250) this footprint reaches from (80, 210) to (120, 240) on the map.
    record.Outline({{-20, -40}, {20, -40}, {20, -10}, {-20, -10}});
    // One obstacle with four corners, laid out like the yard's wall: each corner has x, y, bottom
    // and top.
    record.U16(1).U16(4);
    const auto f32 = [&record](float value) { record.U32(std::bit_cast<uint32_t>(value)); };
    for (const auto& [x, y] :
         {std::pair{-20.0f, -40.0f}, {20.0f, -40.0f}, {20.0f, -10.0f}, {-20.0f, -10.0f}}) {
        f32(x);
        f32(y);
        f32(0.0f);
        f32(30.0f);
    }
    // The obstacle's box follows its corners, first the smallest x, y and height, then the
    // largest.
    for (float v : {-20.0f, -40.0f, 0.0f, 20.0f, -10.0f, 30.0f})
        f32(v);
    record.U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U16(0);
    // One part, 20 pixels above the point: it is drawn at (100, 230) while the cart stands at
    // (100, 250).
    return record.U16(1).U16(4).Text("Mill").U16(5).Text("Sails").I16(0).I16(-20);
}

class Carts : public ElementLevel
{
protected:
    void SetUp() override
    {
        // The base comes first, because reading the cart looks up its sector in the grid and its
        // part's script in the folder.
        ElementLevel::SetUp();
        RecordFile file(CartRecord(1));
        mCart.InitializeFromMissionStream(*file);
        EXPECT_EQ((*file).GetPosition(), (*file).GetSize());
        // One waypoint to the right and one straight below it, so the path has a single turn. The
        // cart does not know the path until a test calls Init.
        for (const ZEGeoPoint2D& point : {ZEGeoPoint2D(200, 250), ZEGeoPoint2D(200, 350)}) {
            auto waypoint = std::make_unique<OWWaypoint>();
            waypoint->mwX = static_cast<int16_t>(point.x);
            waypoint->mwY = static_cast<int16_t>(point.y);
            waypoint->mpSector = Yard();
            mPath.mWaypoints.push_back(std::move(waypoint));
        }
    }
    void TearDown() override
    {
        // Without a level engine the parts are nobody's.
        for (OWElementFXMasked* part : mCart.marrayParts)
            delete part;
        // The base goes last, so the parts are deleted while grid and sprite scripts still exist.
        ElementLevel::TearDown();
    }
    void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            mCart.Hourglass();
    }
    void Command(OWcommand command)
    {
        // The element may live on the stack because the command is finished when the call returns,
        // as the Done state confirms.
        OWSequenceElement element(1, command, &mCart);
        EXPECT_TRUE(mCart.ExecuteImmediately(&element));
        EXPECT_EQ(element.mState, OWsequenceState::Done);
    }
    OWElementFXMasked& Part() { return *mCart.marrayParts.Get(0); }
    OWSightObstacle& Obstacle() { return *mCart.marrayObstacles.Get(0); }

    OWElementMobile mCart;
    OWPatrolPath mPath;
};

TEST_F(Carts, ACartRecordPutsFootprintObstacleAndPartsAtItsPoint)
{
    EXPECT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(100, 250));
    EXPECT_EQ(mCart.mSprite.mpSector, Yard());
    EXPECT_EQ(mCart.mSprite.muwDirection, 4);
    EXPECT_TRUE(mCart.IsActive());
    EXPECT_TRUE(mCart.mbHalted) << "without a path it stands";
    EXPECT_EQ(mCart.mfSpeed, kSpeed);
    ASSERT_TRUE(mCart.mpFootprint);
    EXPECT_TRUE(mCart.mpFootprint->HasKinds({OWsectorType::Motion, OWsectorType::Pickable}));
    EXPECT_EQ(mCart.mpFootprint->GetBoundingBox().GetMin(), ZEGeoPoint2D(80, 210));
    EXPECT_EQ(mCart.GetBoundingBox().GetMax(), ZEGeoPoint2D(120, 240)) << "its box is the footprint's";
    EXPECT_EQ(Obstacle().mBox2D.GetMin(), ZEGeoPoint2D(80, 210));
    ASSERT_EQ(mCart.marrayParts.Size(), 1u);
    EXPECT_EQ(Part().mSprite.mpointMapPosition, ZEGeoPoint2D(100, 230));
    EXPECT_EQ(Part().mSprite.muwDirection, 4);
    EXPECT_EQ(Part().muwRecordCode, OWrecordCode::MobilePart);
}

TEST_F(Carts, ACartFollowsItsPathWithEverythingItCarries)
{
    // The path has to be there before the start, since a cart without one stays halted.
    mCart.mpPath->Init(&mPath);
    Command(OWcommand::StartCart);
    EXPECT_FALSE(mCart.mbHalted);

    Tick(10);
    EXPECT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(120, 250))
        << "its speed a tick, toward the waypoint";
    EXPECT_EQ(mCart.GetAverageSpeed(), kSpeed);
    // The footprint's corner moves from x 80 to 100, the same 20 pixels as the cart; a shape left
    // behind would block the wrong place.
    EXPECT_EQ(mCart.mpFootprint->GetBoundingBox().GetMin(), ZEGeoPoint2D(100, 210));
    EXPECT_EQ(Obstacle().mBox2D.GetMin(), ZEGeoPoint2D(100, 210));
    EXPECT_EQ(Part().mSprite.mpointMapPosition, ZEGeoPoint2D(120, 230));

    // 50 ticks in all cover the 100 pixels to the first waypoint exactly, with no step left over
    // for the turn.
    Tick(40);
    EXPECT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(200, 250)) << "it takes the waypoint's place";
    Tick(10);
    EXPECT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(200, 270));
    EXPECT_EQ(mCart.mSprite.muwDirection, 8) << "it turns down to the next waypoint";
    EXPECT_EQ(Part().mSprite.muwDirection, 8) << "its parts turn with it";
}

TEST_F(Carts, CommandsStopStartAndSwitchTheCart)
{
    mCart.mpPath->Init(&mPath);
    Command(OWcommand::StartCart);
    // Stopping right after the start, before a tick, must leave the cart at its first point and
    // its average speed at zero.
    Command(OWcommand::StopCart);
    Tick(5);
    EXPECT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(100, 250));
    EXPECT_EQ(mCart.GetAverageSpeed(), 0.0f);

    Command(OWcommand::DeactivateCart);
    EXPECT_FALSE(mCart.IsActive());
    EXPECT_FALSE(Part().IsActive());
    EXPECT_FALSE(Obstacle().mbActive);
    // The query box covers the whole yard, so it would meet any box that still lay on the map.
    EXPECT_FALSE(mCart.GetBoundingBox().IsIntersecting(ZEGeoBoundingBox2D(0, 0, 1024, 512)))
        << "an inactive cart is found by no query";
    Command(OWcommand::ActivateCart);
    EXPECT_TRUE(Part().IsActive());
    // The old box is back after the switch: (100, 220) lies between (80, 210) and (120, 240).
    EXPECT_TRUE(mCart.GetBoundingBox().IsInside(ZEGeoPoint2D(100, 220)));

    // An order given through Instruct that a cart does not know is refused, not left waiting as
    // new.
    OWSequenceElement other(1, OWcommand::Take, &mCart);
    EXPECT_FALSE(mCart.Instruct(&other));
    EXPECT_EQ(other.mState, OWsequenceState::Refused);
}

TEST_F(Carts, AStartedCartWithoutAPathStaysHalted)
{
    // The command still ends as done although the cart does not move, so a script is not held up
    // by it.
    Command(OWcommand::StartCart);
    EXPECT_TRUE(mCart.mbHalted) << "or it would hurt while standing";
}

}   // namespace

TEST_F(Carts, ACartSavedOnItsWayGoesOnFromWhereItWas)
{
    OWHikingGuide guide;
    auto patrol = std::make_unique<OWPatrolPath>();
    for (const ZEGeoPoint2D& point : {ZEGeoPoint2D(200, 250), ZEGeoPoint2D(200, 350)}) {
        auto waypoint = std::make_unique<OWWaypoint>();
        waypoint->mwX = static_cast<int16_t>(point.x);
        waypoint->mwY = static_cast<int16_t>(point.y);
        waypoint->mpSector = Yard();
        patrol->mWaypoints.push_back(std::move(waypoint));
    }
    guide.mPaths.push_back(std::move(patrol));
    // The type is spelled out to choose the overload that takes a number; a bare 0 could also be
    // read as a null path pointer. Path 0 is the patrol just added to the guide.
    mCart.mpPath->Init(uint16_t{0});
    Command(OWcommand::StartCart);
    // 45 ticks are 90 pixels, so the cart is saved 10 short of the waypoint, in the middle of a
    // leg.
    Tick(45);
    ASSERT_EQ(mCart.mSprite.mpointMapPosition, ZEGeoPoint2D(190, 250));
    {
        // The block closes the file, so everything is written before it is opened again for
        // reading.
        ZEFile out("cart", ZEfileMode::Write);
        out.SetVersion(48);
        ASSERT_TRUE(mCart.Serialize(out));
    }
    // The level makes the cart from its record again, and the save puts it where it was.
    OWElementMobile loaded;
    RecordFile record(CartRecord(1));
    loaded.InitializeFromMissionStream(*record);
    {
        ZEFile in("cart", ZEfileMode::Read);
        // Serialize works in both directions, and the version set here has to be the one the file
        // was written with.
        in.SetVersion(48);
        ASSERT_TRUE(loaded.Serialize(in));
        EXPECT_EQ(in.GetPosition(), in.GetSize());
    }
    EXPECT_EQ(loaded.mSprite.mpointMapPosition, ZEGeoPoint2D(190, 250));
    EXPECT_FALSE(loaded.mbHalted);
    EXPECT_EQ(loaded.marrayParts.Get(0)->mSprite.mpointMapPosition, ZEGeoPoint2D(190, 230))
        << "what it carries is put back with it";
    // 15 ticks are 30 pixels: 10 to the waypoint and 20 down. Comparing after each tick shows the
    // first step at which the two carts part.
    for (int tick = 0; tick < 15; ++tick) {
        mCart.Hourglass();
        loaded.Hourglass();
        EXPECT_EQ(loaded.mSprite.mpointMapPosition, mCart.mSprite.mpointMapPosition) << tick;
    }
    EXPECT_EQ(loaded.mSprite.mpointMapPosition, ZEGeoPoint2D(200, 270)) << "on past the waypoint, down";
    // This cart is not the fixture's, so TearDown does not reach its parts.
    for (OWElementFXMasked* part : loaded.marrayParts)
        delete part;
}
