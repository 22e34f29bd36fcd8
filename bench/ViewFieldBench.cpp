// One frame of an NPC's view field: radius 400 among 20 sight obstacles, computed and painted over a
// 640 x 480 view at zoom 1, as the drawing step does for the character whose field is shown.

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

constexpr uint16_t kWidth = 640;
constexpr uint16_t kHeight = 480;
constexpr uint16_t kBlocks = 32;
constexpr uint16_t kRadius = 400;
constexpr int kObstacles = 20;
// Scales the y offset of each prism's centre, so the centres lie in an ellipse round the eye: at
// the largest distance, 380, the y offset is at most about 218.
constexpr float kSquash = 0.57357645f;
const ZEGeoPoint3D kEye(1000.0f, 1000.0f, 60.0f);

// A level of prisms round the eye, its view surfaces and the field, made on first use.
struct Level
{
    // Members are destroyed in reverse order, so the field goes first, then the grid, and the draw
    // manager last.
    std::unique_ptr<ZEDrawManager> mpManager;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWShadowPolygon> mpField;
    uint32_t mulTarget = 0;
    uint32_t mulBackground = 0;

    Level()
    {
        // The last argument, 0, keeps a driver already set in the environment. This has to come
        // before OpenScreen for the choice to count.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mpManager = std::make_unique<ZEDrawManager>(false, false);
        mpManager->OpenScreen(kWidth, kHeight, 1);
        mulTarget = mpManager->CreateSurface(kWidth, kHeight, 0, false);
        // 32 blocks of 64 make 2048 pixels a side, so the view painted below, from (680, 760) to
        // (1320, 1240), lies wholly inside the background.
        mulBackground = mpManager->CreateSurface(kBlocks * 64, kBlocks * 64, 0, false);

        gulTotalNumberOfSightObstacles = 0;
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kBlocks, kBlocks);
        mpGrid->SetLayerCount(1);
        // The fixed seed gives the same prisms on each run with a given standard library, which
        // keeps timings comparable. Adding, removing or reordering a draw changes the whole layout
        // after it.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // The count moves on only when a prism is placed, so a rejected draw is tried again and
        // the level ends with exactly kObstacles prisms.
        for (int made = 0; made < kObstacles;) {
            const float distance = 60.0f + 320.0f * unit(random);
            const float angle = 6.2831853f * unit(random);
            const ZEGeoPoint2D centre(kEye.x + distance * std::cos(angle),
                                      kEye.y + distance * std::sin(angle) * kSquash);
            const float half = 6.0f + 18.0f * unit(random);
            // Keeps the eye outside every prism: a corner lies about 1.42 times half from the
            // centre, less than the 1.5 used here, and 10 is added as a margin. With half 24 the
            // limit is 46, so a centre drawn at distance 60 straight along y, squashed to about
            // 34, is rejected.
            if (std::hypot(centre.x - kEye.x, centre.y - kEye.y) < half * 1.5f + 10.0f)
                continue;
            // Tops range from 20 to 140 while the eye is at height 60, so prisms both below and
            // above eye level can occur.
            AddPrism(centre, half, 20.0f + 120.0f * unit(random));
            ++made;
        }
        mpGrid->Finalize();
        mpField = std::make_unique<OWShadowPolygon>();
        mpField->Initialize(false, kWidth, kHeight);
        mpField->mulBackgroundSurface = mulBackground;
    }

    // Adds an upright square prism standing on height 0. Points, polygon, planes and boxes are
    // each filled by hand from the same centre, half side and top, so a change of shape has to be
    // made in all of them.
    void AddPrism(const ZEGeoPoint2D& c, float half, float top)
    {
        auto* obstacle = new OWSightObstacle();
        const ZEGeoPoint2D corners[] = {{c.x - half, c.y - half},
                                        {c.x + half, c.y - half},
                                        {c.x + half, c.y + half},
                                        {c.x - half, c.y + half}};
        for (const ZEGeoPoint2D& p : corners) {
            obstacle->mPoints.InsertLast({.mfX = p.x, .mfY = p.y, .mfTop = top, .mfBottom = 0.0f});
            obstacle->mPolygon.AddLast(p);
        }
        obstacle->mPolygon.UpdateSpeciesOfPolygon();
        obstacle->mTopPlane
            .SetPoints({corners[1].x, corners[1].y, top}, {corners[2].x, corners[2].y, top},
                       {corners[0].x, corners[0].y, top})
            .InitializeAll();
        obstacle->mBottomPlane
            .SetPoints({corners[1].x, corners[1].y, 0.0f}, {corners[2].x, corners[2].y, 0.0f},
                       {corners[0].x, corners[0].y, 0.0f})
            .InitializeAll();
        obstacle->mBox3D.SetTopLeftFront({c.x - half, c.y - half, 0.0f});
        obstacle->mBox3D.SetBottomRightBack({c.x + half, c.y + half, top});
        obstacle->mBox2D = ZEGeoBoundingBox2D(c.x - half, c.y - half, c.x + half, c.y + half);
        obstacle->mScreenBox = ZEGeoBoundingBox2D(c.x - half, c.y - half - top, c.x + half, c.y + half - top);
        mpGrid->AddObstacle(obstacle, 0, true);
    }
};

// The benchmark library may call the benchmark function several times while it settles the
// iteration count; the static level is built once and shared by those calls.
Level& TheLevel()
{
    static Level level;
    return level;
}

void ViewField(benchmark::State& state)
{
    Level& level = TheLevel();
    OWviewParameters parameters;
    parameters.mDirection = ZEGeoVector2D(1.0f, 0.3f);
    parameters.mfHalfAngle = 0.8f;
    parameters.muwEffectiveRadius = kRadius;
    const ZEGeoBoundingBox2D view(kEye.x - kWidth / 2, kEye.y - kHeight / 2, kEye.x + kWidth / 2,
                                  kEye.y + kHeight / 2);
    // Only this loop is timed. Its arguments stay the same, and it does not clear the target
    // between iterations, so each frame is painted over the last.
    for (auto _ : state)
        level.mpField->DisplayDebug(view, 1.0f, nullptr, kEye, parameters, level.mulTarget);
}

}   // namespace

BENCHMARK(ViewField)->Name("Sight/ViewField")->Unit(benchmark::kMicrosecond);
