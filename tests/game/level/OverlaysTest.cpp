#include "ViewFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWGlobalOptions.h"
#include "game/hud/OWTitbits.h"
#include "game/level/OWthunder.h"
#include "game/level/overlays/OWdisplayPolyLine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorKinds.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWnoise.h"
#include "sampledata/fonts/SDFontSet.h"
#include "support/TemporaryFolder.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

class Overlays : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        MakeMap(1500, 1000);
        mpEngine->mpFastFindGrid = std::make_unique<OWFastFindGrid>();
        OWFastFindGrid& grid = *mpEngine->mpFastFindGrid;
        grid.SizeMap(1500 / 64 + 1, 1000 / 64 + 1);
        grid.SetLayerCount(1);
        grid.Finalize();
        mpEngine->Draw();
    }

    uint16_t ScreenPixel(int x, int y) const
    {
        ZEDrawViewport viewport;
        mpScreen->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0);
        const uint16_t pixel = viewport.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
        mpScreen->ReleaseSurfaceViewport(viewport);
        return pixel;
    }

    int CountScreenPixels(uint16_t colour) const
    {
        ZEDrawViewport viewport;
        mpScreen->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0);
        int count = 0;
        for (int y = 0; y < viewport.muwHeight; ++y)
            for (int x = 0; x < viewport.muwWidth; ++x)
                count += viewport.mpPixels[static_cast<size_t>(y) * (viewport.mulPitch / 2) + x] == colour;
        mpScreen->ReleaseSurfaceViewport(viewport);
        return count;
    }
};

TEST_F(Overlays, FailedPathsAndRejectedBoxes)
{
    std::vector<std::unique_ptr<OWWaypoint>> path;
    for (int16_t k = 0; k < 7; ++k) {
        path.push_back(std::make_unique<OWWaypoint>());
        path.back()->mwX = static_cast<int16_t>(10 * k);
        path.back()->mwY = static_cast<int16_t>(-k);
    }
    mpEngine->AddBadPathToDisplay(path, 2);
    mpEngine->AddBadPathToDisplay(path, 5);
    mpEngine->AddBadPathToDisplay(path, 6);   // the path has no seventh segment
    ASSERT_EQ(mpEngine->mlistBadPolyLines.Size(), 1u);
    const OWdisplayPolyLine& entry = *mpEngine->mlistBadPolyLines.Get(0);
    EXPECT_EQ(entry.marraySegments.Size(), 6u);
    EXPECT_EQ(entry.marraySegments.Get(3).p0, ZEGeoPoint2D(30, -3));
    const std::vector<uint16_t> colours(entry.marrayColours.begin(), entry.marrayColours.end());
    EXPECT_EQ(colours, (std::vector<uint16_t>{0, 0, 0xF000, 0, 0, 0xF000}));

    mpEngine->AddBadBoxToDisplay(ZEGeoBoundingBox2D(0, 0, 10, 20));
    ASSERT_EQ(mpEngine->mlistBadPolyLines.Size(), 2u);
    const OWdisplayPolyLine& box = *mpEngine->mlistBadPolyLines.Get(1);
    EXPECT_EQ(box.marraySegments.Size(), 4u);
    EXPECT_EQ(box.mpSource, nullptr);
    EXPECT_EQ(box.marraySegments.Get(0).p1, ZEGeoPoint2D(0, 20));
}

// A path first reported with an index it has no segment for is still shown, with no segment marked.
TEST_F(Overlays, AFailedPathReportedPastItsLastSegmentIsStillShown)
{
    std::vector<std::unique_ptr<OWWaypoint>> path;
    for (int16_t k = 0; k < 3; ++k) {
        path.push_back(std::make_unique<OWWaypoint>());
        path.back()->mwX = static_cast<int16_t>(10 * k);
    }
    mpEngine->AddBadPathToDisplay(path, 4);
    ASSERT_EQ(mpEngine->mlistBadPolyLines.Size(), 1u);
    const OWdisplayPolyLine& entry = *mpEngine->mlistBadPolyLines.Get(0);
    EXPECT_EQ(entry.mpSource, &path);
    const std::vector<uint16_t> colours(entry.marrayColours.begin(), entry.marrayColours.end());
    EXPECT_EQ(colours, (std::vector<uint16_t>{0, 0}));
    // Found again, it takes the marks of the segments it has.
    mpEngine->AddBadPathToDisplay(path, 1);
    mpEngine->AddBadPathToDisplay(path, 9);
    EXPECT_EQ(mpEngine->mlistBadPolyLines.Size(), 1u);
    EXPECT_EQ(entry.marrayColours.Get(1), 0xF000);
}

// A noise of volume 100 heard with factor 1 is drawn at ages 0 and 67, and gone at 134.
TEST_F(Overlays, NoisesAgeAway)
{
    OWnoise noise;
    noise.mPosition.x = 300;
    noise.mPosition.y = 200;
    noise.muwVolume = 100;
    mpEngine->AddNoiseToDisplay(&noise);
    EXPECT_EQ(mpEngine->mlistNoises.Size(), 0u);
    mpEngine->mbDisplayNoises = true;
    mpEngine->AddNoiseToDisplay(&noise);
    ASSERT_EQ(mpEngine->mlistNoises.Size(), 1u);
    std::vector<uint16_t> ages;
    for (int frame = 0; frame < 3; ++frame) {
        mpEngine->Draw();
        ages.push_back(mpEngine->mlistNoiseAges.Size() != 0 ? mpEngine->mlistNoiseAges.Get(0) : 0xFFFF);
    }
    EXPECT_EQ(ages, (std::vector<uint16_t>{67, 134, 0xFFFF}));
    EXPECT_EQ(mpEngine->mlistNoises.Size(), 0u);
}

// The deafness shown is the listener's as of this frame: what has worn off since he last heard is gone.
TEST_F(Overlays, TheDeafnessShownHasWornOffSinceTheListenerLastHeard)
{
    auto* civilian = new OWElementActorCivilian(false, nullptr);
    civilian->mSprite.SetPositionMap(ZEGeoPoint2D(400, 200));
    civilian->SetActive(true);
    mpEngine->AddElement(civilian, false, true);
    mpEngine->mbDisplayNoises = true;
    civilian->muwDeafness = 30;
    civilian->mulDeafnessFrame = mpEngine->mulFrame;
    mpEngine->Draw();
    EXPECT_EQ(ScreenPixel(420, 200), 0) << "a fresh deafness is drawn";
    // Three frames later, at 10 a frame, nothing is left of it.
    mpEngine->mulFrame += 3;
    mpEngine->Draw();
    EXPECT_EQ(ScreenPixel(420, 200), MapPixel(420, 200));
}

// Each PC's own steps are drawn with the noises: their rings grow with the volume of its step.
TEST_F(Overlays, APCsOwnNoiseIsDrawn)
{
    static OWCharacterProfile profile;
    static OWPCDescription description(&profile, false, OWdifficulty::Easy);
    auto* pc = new OWElementActorPC(&description);
    pc->mpProfile = &profile;
    pc->mSprite.mpointMapPosition = ZEGeoPoint2D(300, 200);
    pc->mNoise.mPosition.x = 300;
    pc->mNoise.mPosition.y = 200;
    mpEngine->AddElement(pc, false, true);
    mpEngine->mbDisplayNoises = true;
    mpEngine->Draw();
    const int quiet = CountScreenPixels(0xFFFF);
    pc->mNoise.muwVolume = 100;
    mpEngine->Draw();
    EXPECT_GT(CountScreenPixels(0xFFFF), quiet + 100);
}

// A PC's reach to the edge of its pond is measured on the ground: a vertical map distance counts 1.7434468
// times as much, and the nearest edge decides, as the diamond over the water shows it.
TEST_F(Overlays, ThePondsEdgeIsMeasuredOnTheGround)
{
    mpEngine->mpFastFindGrid = std::make_unique<OWFastFindGrid>();
    OWFastFindGrid& grid = *mpEngine->mpFastFindGrid;
    grid.SizeMap(1500 / 64 + 1, 1000 / 64 + 1);
    grid.SetLayerCount(1);
    auto* pond = new OWSectorMaterial;
    pond->mMaterial = OWmaterial::Water;
    pond->muwLayer = 0;
    for (const ZEGeoPoint2D& p :
         {ZEGeoPoint2D(200, 100), ZEGeoPoint2D(400, 100), ZEGeoPoint2D(400, 300), ZEGeoPoint2D(200, 300)}) {
        pond->AddLast(p);
        pond->mboxBounds.Expand(p);
    }
    grid.AddSector(pond, 0, true);
    grid.Finalize();
    static OWCharacterProfile profile;
    static OWPCDescription description(&profile, false, OWdifficulty::Easy);
    auto* pc = new OWElementActorPC(&description);
    pc->mpProfile = &profile;
    mpEngine->AddElement(pc, false, true);
    const struct
    {
        ZEGeoPoint2D at;
        float reach;
    } cases[] = {
        {{300, 280}, 20 * 1.7434468f},   // the bottom edge, 20 below
        {{215, 200}, 15},                // the left edge, sideways
        {{390, 110}, 10},                // the right edge is nearer than the top one's 17.4
        {{100, 200}, 0},                 // on no water at all
    };
    for (const auto& c : cases) {
        pc->mSprite.mpointMapPosition = c.at;
        // The stretched heights are subtracted, so the last bits of the float may differ.
        EXPECT_NEAR(pc->GetDistanceToBoundaryOfMaterialSector(), c.reach, 1e-3f) << c.at.x << "," << c.at.y;
    }
}

// The graph is drawn for the first PC's size class; a level without PCs draws none.
TEST_F(Overlays, APathfinderGraphWithoutPCsDrawsNothing)
{
    const int before = CountScreenPixels(0xFFFF);
    mpEngine->mbDisplayPathFindGraph = true;
    mpEngine->Draw();
    EXPECT_EQ(CountScreenPixels(0xFFFF), before);
}

// A human's repulsive point shows its reach, unless its anti-collision is off.
TEST_F(Overlays, RepulsivePointsOfTheActors)
{
    auto* civilian = new OWElementActorCivilian(false, nullptr);
    civilian->mSprite.SetPositionMap(ZEGeoPoint2D(400, 200));
    civilian->SetActive(true);
    mpEngine->AddElement(civilian, false, true);
    const int reachColoured = CountScreenPixels(0xDDDD);   // the map itself has a few
    mpEngine->mbDisplayActorInfo = true;
    mpEngine->Draw();
    EXPECT_GT(CountScreenPixels(0xDDDD), reachColoured + 50);
    civilian->mbAntiCollisionOff = true;
    mpEngine->Draw();
    EXPECT_EQ(CountScreenPixels(0xDDDD), reachColoured);
}

// A thunder is drawn five times; one too near the top of the map has no room for a bolt.
TEST_F(Overlays, Thunderbolts)
{
    const int white = CountScreenPixels(0xFFFF);
    gGlobalOptions.bThunderboltMode = true;
    auto* low = new OWthunder;
    low->mPoint = ZEGeoPoint2D(300, 300);
    mpEngine->mlistThunders.InsertLast(low);
    mpEngine->Draw();
    EXPECT_GT(CountScreenPixels(0xFFFF), white + 100);
    delete low;
    mpEngine->mlistThunders.Destroy();

    auto* high = new OWthunder;
    high->mPoint = ZEGeoPoint2D(300, 20);
    mpEngine->mlistThunders.InsertLast(high);
    // Each bolt draws its start before it finds no room: the generator moves on by two numbers.
    std::srand(17);
    std::rand();
    std::rand();
    const int afterTwo = std::rand();
    std::srand(17);
    mpEngine->DisplayThunderBolts(ZEDrawManager::kScreen, mpEngine->GetVisibleMapBox(), mpEngine->mfZoom);
    EXPECT_EQ(std::rand(), afterTwo);
    high->muwDisplaysLeft = OWthunder::kDisplays;
    int frames = 0;
    while (mpEngine->mlistThunders.Size() != 0 && frames < 10) {
        mpEngine->Draw();
        EXPECT_EQ(CountScreenPixels(0xFFFF), white);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    gGlobalOptions.bThunderboltMode = false;
}

TEST_F(Overlays, TheSelectionBoxOnceItPassesFortyPixels)
{
    const int boxColoured = CountScreenPixels(0x0737);
    mpEngine->mbMultiSelecting = true;
    mpEngine->mMultiBoxStart = ZEGeoPoint2D(100, 100);
    mpEngine->mMultiBoxEnd = ZEGeoPoint2D(130, 100);
    mpEngine->Draw();
    EXPECT_FALSE(mpEngine->mbMultiBoxDrawn);
    EXPECT_EQ(CountScreenPixels(0x0737), boxColoured);
    mpEngine->mMultiBoxEnd = ZEGeoPoint2D(141, 120);
    mpEngine->Draw();
    EXPECT_TRUE(mpEngine->mbMultiBoxDrawn);
    EXPECT_EQ(ScreenPixel(120, 100), 0x0737);
    // Shrunk again, it is still drawn; a box partly off the screen is drawn up to its edge.
    mpEngine->mMultiBoxEnd = ZEGeoPoint2D(-50, 110);
    mpEngine->Draw();
    EXPECT_EQ(ScreenPixel(0, 110), 0x0737);
    EXPECT_EQ(ScreenPixel(50, 100), 0x0737);
}

TEST_F(Overlays, DoorsShowTheirSidePoints)
{
    auto* plain = new OWDoor;
    plain->mDoorType = OWdoorType::Outside;
    plain->mPointA = ZEGeoPoint2D(100, 100);
    plain->mPointB = ZEGeoPoint2D(200, 100);
    plain->mDoorPoint = ZEGeoPoint2D(150, 100);
    auto* building = new OWDoor;
    building->mDoorType = OWdoorType::Building;
    building->mPointA = ZEGeoPoint2D(100, 300);
    building->mPointB = ZEGeoPoint2D(200, 300);
    building->mDoorPoint = ZEGeoPoint2D(150, 250);
    mpEngine->mpFastFindGrid->marrayGates.InsertLast(plain);
    mpEngine->mpFastFindGrid->marrayGates.InsertLast(building);
    mpEngine->mbDisplayDoors = true;
    mpEngine->Draw();
    EXPECT_EQ(ScreenPixel(100, 100), 0x0CC0);
    EXPECT_EQ(ScreenPixel(200, 100), 0xFA00);
    EXPECT_EQ(ScreenPixel(150, 100), 0x00FF);   // the line, and no middle box
    EXPECT_EQ(ScreenPixel(150, 250), 0xFFFF);
    EXPECT_EQ(ScreenPixel(125, 275), 0x00FF);
    EXPECT_EQ(ScreenPixel(150, 300), MapPixel(150, 300));
}

// The free debug point's height over the ground is drawn under it, white while nothing lies between.
TEST_F(Overlays, TheFreeShadowPointShowsItsHeight)
{
    mpEngine->mpShadowPolygon = std::make_unique<OWShadowPolygon>();
    mpEngine->mbDebugShadowMode = true;
    mpEngine->mDebugShadowPoint = ZEGeoPoint3D(500, 350, 100);
    mpEngine->Draw();
    EXPECT_EQ(ScreenPixel(500, 300), 0xFFFF);
    EXPECT_EQ(ScreenPixel(500, 240), MapPixel(500, 240));
}

// The soldiers' company numbers and the teleport cheat's warning stand in the middle of their boxes.
TEST_F(Overlays, CompanyNumbersAndTheCheatWarningAreCentred)
{
    // The middle column of what was drawn in a band of the screen, -1 when nothing was.
    const auto middleOfInk = [this](int top, int bottom, int left, int right) {
        ZEDrawViewport viewport;
        mpScreen->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0);
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (viewport.mpPixels[static_cast<size_t>(y) * (viewport.mulPitch / 2) + x] != 0) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        mpScreen->ReleaseSurfaceViewport(viewport);
        return first < 0 ? -1 : (first + last) / 2;
    };

    // The titbits write in the game's own fonts.
    TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    ASSERT_TRUE(SDFontSet::Write((folder.Path() / "Data").string()));
    mpEngine->mpTitbits = std::make_unique<OWTitbits>();
    std::filesystem::current_path(previous);

    mpScreen->Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
    mpEngine->mulCheatFlags = 0x2;
    mpEngine->DisplayCheatWarnings();
    const int warning = middleOfInk(0, 30, 0, kScreenWidth);
    ASSERT_GE(warning, 0) << "the warning is drawn";
    EXPECT_NEAR(warning, kScreenWidth / 2, 8);
    mpEngine->mulCheatFlags = 0;

    auto* soldier = new OWElementActorSoldier(false, nullptr);
    soldier->mSprite.mpointMapPosition = ZEGeoPoint2D(300, 200);
    soldier->GetMalignity().muwCompanyNumber = 7;
    mpEngine->AddElement(soldier, true, true);
    mpScreen->Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
    mpEngine->DisplayCompanyNumbers(ZEDrawManager::kScreen, mpEngine->GetVisibleMapBox(), mpEngine->mfZoom);
    const int number = middleOfInk(200, 220, 270, 330);
    ASSERT_GE(number, 0) << "the number is drawn";
    EXPECT_NEAR(number, 300, 3);
}
