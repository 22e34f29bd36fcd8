/*
 * Writes elements to a file and reads the record into a second element made the same way, then
 * compares the state that has to survive. The second element starts with other values or
 * untouched, so that a match comes from the record. Flying items are also ticked on after the
 * load, which shows that the restored cursor and trajectory really continue the flight. A record
 * naming a layer that the level lacks must be refused.
 */
#include "ElementLevel.h"

#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementStone.h"
#include "game/elements/OWElementWasp.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/sequences/OWSequenceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace elementtests;
using Phase = OWElementProjectile::Phase;

// The version is set by hand on the writing and the reading stream. Both must get the same number,
// since the record is read by it.
constexpr uint32_t kSaveVersion = 48;

class Saving : public ElementLevel
{
protected:
    // Writes the element, then reads the record into the other, which the level made as it did the first.
    void SaveAndLoad(OWElement& saved, OWElement& loaded)
    {
        // The counter gives each save of a test its own file name, so several saves do not
        // overwrite one another.
        const std::string path = "element" + std::to_string(++mulSaves);
        {
            // The inner scope closes the file before it is opened again for reading, so the whole
            // record has been written out by then.
            ZEFile out(path, ZEfileMode::Write);
            out.SetVersion(kSaveVersion);
            // A failed assertion here leaves only this helper. The calling test goes on, and its
            // own checks then fail as well.
            ASSERT_TRUE(saved.Serialize(out));
        }
        ZEFile in(path, ZEfileMode::Read);
        in.SetVersion(kSaveVersion);
        ASSERT_TRUE(loaded.Serialize(in));
        // A load that stops early could still restore the values a test looks at. Comparing the
        // position with the size catches fields that are written but not read.
        EXPECT_EQ(in.GetPosition(), in.GetSize()) << "the whole record is read";
    }
    static void Throw(OWElementProjectile& item, const ZEGeoPoint3D& aim, uint16_t steps)
    {
        item.Create(true);
        item.mbIgnoreObstacles = true;
        const ZEGeoPoint3D start(100, 250, 20);
        item.ComputeTrajectory(
            start, OWElementProjectile::ComputeInitialThrowVelocity(ZEGeoVector3D(start, aim), 0.0f,
                                                                    item.GetGravityFactor(), steps, nullptr));
    }

    OWSequenceManager mSequences;
    uint32_t mulSaves = 0;
};

TEST_F(Saving, AStoneInFlightGoesOnFromWhereItWasSaved)
{
    OWElementStone stone;
    Throw(stone, {300, 250, 0}, 3);
    // The first tick only takes off, so six of the seven move the stone and it is saved in the
    // middle of its flight.
    for (int tick = 0; tick < 7; ++tick)
        stone.Hourglass();
    OWElementStone loaded;
    // This stone is created but never thrown, so its trajectory and cursor can come only from the
    // record.
    loaded.Create(true);
    SaveAndLoad(stone, loaded);
    EXPECT_EQ(loaded.mubPhase, Phase::Flying);
    EXPECT_EQ(loaded.muwCursorEntry, stone.muwCursorEntry);
    EXPECT_EQ(loaded.muwCursorTick, stone.muwCursorTick);
    EXPECT_EQ(loaded.GetTrajectory().size(), stone.GetTrajectory().size());
    EXPECT_EQ(loaded.mSprite.mpoint3DPosition, stone.mSprite.mpoint3DPosition);
    // Both stones tick in step and are compared without a tolerance. The assertion stops at the
    // first tick where they part, which the message names.
    for (int tick = 0; tick < 100 && stone.mubPhase != Phase::Lying; ++tick) {
        stone.Hourglass();
        loaded.Hourglass();
        ASSERT_EQ(loaded.mSprite.mpoint3DPosition, stone.mSprite.mpoint3DPosition) << tick;
    }
    EXPECT_EQ(loaded.mubPhase, Phase::Lying);
    EXPECT_EQ(loaded.mSprite.mpSector, Yard());
}

TEST_F(Saving, AStoneSavedWithAPlaceOnALayerTheLevelLacksFailsItsLoad)
{
    // The level has one floor: layers 0 and 1, and none. The stone takes its landing place's layer, and
    // tells the one it was thrown from to whoever it hits.
    for (OWposition OWElementProjectile::*place :
         {&OWElementProjectile::mLanding, &OWElementProjectile::mThrownFrom}) {
        // The loop runs over pointers to members, so the same steps spoil first the landing place
        // and then the place of the throw, each in a new stone.
        OWElementStone stone;
        // The layer is overwritten after the throw, because the throw works out the landing place
        // itself.
        Throw(stone, {300, 250, 0}, 3);
        (stone.*place).muwLayer = 2;
        // The shared helper cannot be used here, since it asserts that the load succeeds. Writing
        // must still work; it is the reading that has to refuse the layer.
        const std::string path = "stone" + std::to_string(++mulSaves);
        {
            ZEFile out(path, ZEfileMode::Write);
            out.SetVersion(kSaveVersion);
            ASSERT_TRUE(stone.Serialize(out));
        }
        ZEFile in(path, ZEfileMode::Read);
        in.SetVersion(kSaveVersion);
        OWElementStone loaded;
        loaded.Create(true);
        EXPECT_FALSE(loaded.Serialize(in));
    }
}

TEST_F(Saving, EachKindKeepsItsOwnState)
{
    OWElementArrow arrow;
    arrow.mubShotKind = OWElementArrow::ShotKind::Direct;
    arrow.muwWound = 35;
    Throw(arrow, {300, 250, 0}, 1);
    arrow.Hourglass();
    OWElementArrow loadedArrow;
    SaveAndLoad(arrow, loadedArrow);
    EXPECT_EQ(loadedArrow.mubShotKind, OWElementArrow::ShotKind::Direct);
    EXPECT_EQ(loadedArrow.muwWound, 35);

    // The aim is close to the wall, where a net cannot spread. The flag is worked out before the
    // save, so the record has a real result to carry.
    OWElementNet net;
    Throw(net, {kWallLeft - 10.0f, 250, 0}, 2);
    net.InitializeTrajectory();
    OWElementNet loadedNet;
    SaveAndLoad(net, loadedNet);
    EXPECT_EQ(loadedNet.mbCannotSpread, net.mbCannotSpread);

    OWElementWaspNest nest;
    Throw(nest, {200, 250, 0}, 1);
    // Forty ticks bring the nest to the ground and into its life there, so both the lying phase
    // and a partly used time are saved.
    for (int tick = 0; tick < 40; ++tick)
        nest.Hourglass();
    OWElementWaspNest loadedNest;
    SaveAndLoad(nest, loadedNest);
    EXPECT_EQ(loadedNest.mubPhase, Phase::Lying);
    EXPECT_EQ(loadedNest.muwTicksLeft, nest.muwTicksLeft);

    OWElementWasp wasp(nullptr);
    wasp.mbStinging = true;
    wasp.muwTicks = 77;
    OWElementWasp loadedWasp(nullptr);
    SaveAndLoad(wasp, loadedWasp);
    EXPECT_TRUE(loadedWasp.mbStinging);
    EXPECT_EQ(loadedWasp.muwTicks, 77);
}

TEST_F(Saving, ItemsScrollsAnimationsAndCartsKeepTheirState)
{
    OWElementBonus bonus(OWobjectType::BonusNets, false, 3);
    bonus.mbTaken = true;
    bonus.SetActive(false);
    // Made with a quantity of 1, so the 3 expected below can come only from the record. The type
    // is the same on both sides, as the level would make it.
    OWElementBonus loadedBonus(OWobjectType::BonusNets, false, 1);
    SaveAndLoad(bonus, loadedBonus);
    EXPECT_EQ(loadedBonus.muwQuantity, 3);
    EXPECT_TRUE(loadedBonus.mbTaken);
    EXPECT_FALSE(loadedBonus.IsActive());

    OWElementScroll scroll;
    scroll.SetStatus(OWElementScroll::Status::Read);
    scroll.mubTickCounter = 12;
    OWElementScroll loadedScroll;
    SaveAndLoad(scroll, loadedScroll);
    EXPECT_EQ(loadedScroll.GetStatus(), OWElementScroll::Status::Read);
    EXPECT_EQ(loadedScroll.mubTickCounter, 12);

    // The drawing mode and the progression are set directly, without a tick in between, so the
    // saved values are exactly these.
    OWElementFX mill;
    mill.mulDrawingMode = 0;
    mill.mProgression = OWframeProgression::PROGRESSION_LAST_FRAME;
    OWElementFX loadedMill;
    SaveAndLoad(mill, loadedMill);
    EXPECT_EQ(loadedMill.mulDrawingMode, 0u);
    EXPECT_EQ(loadedMill.mProgression, OWframeProgression::PROGRESSION_LAST_FRAME);

    OWElementMobile cart;
    cart.mbHalted = false;
    cart.mSprite.SetPositionMap({300, 200});
    OWElementMobile loadedCart;
    SaveAndLoad(cart, loadedCart);
    EXPECT_FALSE(loadedCart.mbHalted);
    EXPECT_EQ(loadedCart.mSprite.mpointMapPosition, ZEGeoPoint2D(300, 200));
}

}   // namespace
