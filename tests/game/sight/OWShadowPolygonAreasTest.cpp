// The frame's cone, the surfaces it is drawn on with their radii, and the obstacles it gathers.
#include "ViewFieldFixture.h"

#include "game/map/OWSectorKinds.h"

#include <cmath>

namespace {

// The view is 640 by 480 map units, and the eye stands 300 right of and 240 below its top left
// corner.
const ZEGeoBoundingBox2D kView(700, 760, 1340, 1240);
const ZEGeoPoint3D kEye(1000, 1000, 60);

}   // namespace

TEST_F(ViewFieldTest, TheConeHoldsTheEyeAndOneVectorFor90UnitsOfRim)
{
    // The fan holds the eye, the left edge, the vectors between and the right edge, so its size is
    // 3 plus the vectors between. Aperture 2 at radius 400 gives a rim of 800, which holds eight
    // whole steps of 90, hence 11 points.
    Start();
    const struct
    {
        const char* what{};
        ZEGeoVector2D direction;
        float halfAngle{};
        uint16_t radius{};
        unsigned int points{};
    } cases[] = {
        {"no direction looks along x", {0, 0}, 0.5f, 100, 4},
        {"aperture 1 at radius 100: one vector between the edges", {2, 0}, 0.5f, 100, 4},
        {"aperture 2 at radius 400: eight between", {1, 0}, 1.0f, 400, 11},
        {"radius 0: the edges only", {1, 0}, 0.5f, 0, 3},
    };
    for (const auto& c : cases) {
        mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking(c.direction, c.halfAngle, c.radius));
        ASSERT_EQ(mpField->mFan.Size(), c.points) << c.what;
        // Only this first entry is a map position; the entries after it are directions from the
        // eye, not yet scaled by the radius.
        EXPECT_EQ(mpField->mFan.Get(0), ZEGeoPoint2D(1000, 1000)) << c.what;
        // The length of the given direction must not matter: (2, 0) is brought to length 1, and a
        // zero vector falls back to the x axis.
        EXPECT_EQ(mpField->mDirection, ZEGeoVector2D(1, 0)) << c.what;
        // The left edge turned by minus the half-angle and squashed, as drawn.
        EXPECT_NEAR(mpField->mFan.Get(1).x, std::cos(c.halfAngle), 1e-6) << c.what;
        // y grows downward on the screen, so the left edge has a negative y. For a half-angle of
        // 0.5 the entry is about (0.878, -0.275).
        EXPECT_NEAR(mpField->mFan.Get(1).y, -std::sin(c.halfAngle) * 0.57357645f, 1e-6) << c.what;
    }
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.5f, 100));
    EXPECT_NEAR(mpField->mFan.Get(2).x, 1.0f, 1e-6);   // the middle vector is the direction
    EXPECT_NEAR(mpField->mFan.Get(2).y, 0.0f, 1e-6);
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.5f, 0));
    // With no radius the edges have no length, so the box round the fan shrinks to a single point.
    EXPECT_EQ(mpField->mFanBox.GetMin(), mpField->mFanBox.GetMax());
}

TEST_F(ViewFieldTest, TheRadiusWhereTheViewVolumeCutsASurface)
{
    OWSightObstacle* raised = AddPrism({{900, 900}, {1100, 900}, {1100, 1100}, {900, 1100}}, 20.0f, 0.0f,
                                       {OWsightObstacleType::Ground, OWsightObstacleType::ProjectionArea});
    Start();
    // An area without an obstacle stands for the ground; one with an obstacle stands for that
    // obstacle's top.
    OWShadowPolygon::OWprojectionArea ground;
    OWShadowPolygon::OWprojectionArea top;
    top.mpObstacle = raised;
    const float r = 100.0f;
    // Outside cone mode the radius is the root of r x r - 8.163265 x h x h, where h is the eye's
    // height over the surface. An eye at 40 over the top at 20 has h = 20 and a radius of about
    // 82. At h = 35 the second term has grown to about 10000, all of r x r, and beyond that the
    // radius must be 0 rather than the root of a negative. In cone mode the radius grows with the
    // height instead, from 0 on the surface.
    const struct
    {
        const char* what;
        bool cone;
        const OWShadowPolygon::OWprojectionArea* area;
        float eyeHeight;
        float radius;
    } cases[] = {
        {"ground, eye at the rim of the volume", false, &ground, 35.0f,
         std::sqrt(r * r - 8.163265f * 35 * 35)},
        {"ground, eye above the volume", false, &ground, 35.5f, 0.0f},
        {"ground, eye at 0", false, &ground, 0.0f, r},
        {"ground, eye deep below: no root of a negative", false, &ground, -50.0f, 0.0f},
        {"cone mode, eye at 0", true, &ground, 0.0f, 0.0f},
        {"cone mode, eye below: no negative radius", true, &ground, -10.0f, 0.0f},
        {"cone mode, eye 50 up", true, &ground, 50.0f, 40.0f},
        {"raised, eye 20 over its top", false, &top, 40.0f, std::sqrt(r * r - 8.163265f * 20 * 20)},
        {"raised, exactly 0.35 R over its top", false, &top, 55.0f, 0.0f},
        {"raised, exactly 0.35 R under its top", false, &top, -15.0f, 0.0f},
        {"raised, cone mode, eye on its top", true, &top, 20.0f, 0.0f},
    };
    for (const auto& c : cases) {
        OWviewParameters parameters = Looking({1, 0}, 0.5f, static_cast<uint16_t>(r));
        parameters.mbSharpSight = c.cone;
        // Eye height and mode reach ComputeRadius through this call, so it has to run again for
        // each case.
        mpField->InitializeDisplay(kView, 1.0f, nullptr, {1000, 1000, c.eyeHeight}, parameters);
        EXPECT_NEAR(mpField->ComputeRadius(c.area), c.radius, 1e-3) << c.what;
    }
}

TEST_F(ViewFieldTest, LightSectorsPullTheRadiusInTheDarkToward400)
{
    // Builds a square sector 4 units wide round the given point and adds it to layer 0. The lights
    // are placed before Start is called.
    const auto light = [this](ZEGeoPoint2D at) {
        auto* zone = new OWSectorShadow();
        for (const ZEGeoPoint2D& p : {at + ZEGeoVector2D(-2, -2), at + ZEGeoVector2D(2, -2),
                                      at + ZEGeoVector2D(2, 2), at + ZEGeoVector2D(-2, 2)}) {
            zone->AddLast(p);
            zone->mboxBounds.Expand(p);
        }
        zone->mCentre = at;
        zone->mCentre3D = ZEGeoVector3D(at, 0.0f);
        zone->muwLayer = 0;
        mpGrid->AddSector(zone, 0, true);
    };
    // The probe along the direction lies 50 ahead of the eye for a radius of 100.
    light({1055, 1000});   // 5 from the probe
    light({1100, 1400});   // too far from every probe
    Start();
    // The 200 given here is not what places the probes below: ComputeNightRadius works from the
    // radius passed to it.
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.5f, 200));
    OWShadowPolygon::OWprojectionArea ground;
    EXPECT_FLOAT_EQ(mpField->ComputeNightRadius(100.0f, &ground), 400.0f);
    // A radius of 400 puts the probes 150 beyond the light: the radius stays.
    EXPECT_FLOAT_EQ(mpField->ComputeNightRadius(400.0f, &ground), 400.0f);
    // The 400 check cannot tell a radius left alone from one pulled to 400; this one can. The
    // probe is 190 ahead at x = 1190, 135 from the light at 1055, so 380 must come back unchanged.
    EXPECT_FLOAT_EQ(mpField->ComputeNightRadius(380.0f, &ground), 380.0f);
}

TEST_F(ViewFieldTest, ALightSector60AwayPullsTheRadiusHalfWay)
{
    auto* zone = new OWSectorShadow();
    for (const ZEGeoPoint2D& p : {ZEGeoPoint2D(1108, 998), ZEGeoPoint2D(1112, 998), ZEGeoPoint2D(1112, 1002),
                                  ZEGeoPoint2D(1108, 1002)}) {
        zone->AddLast(p);
        zone->mboxBounds.Expand(p);
    }
    zone->mCentre = ZEGeoPoint2D(1110, 1000);
    zone->muwLayer = 0;
    mpGrid->AddSector(zone, 0, true);
    Start();
    // The cone is almost a line, so the distance to the light is practically the same 60 along its
    // edges as along its middle.
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.01f, 200));
    OWShadowPolygon::OWprojectionArea ground;
    // The probe at (1050, 1000) is 60 from the light's centre at (1110, 1000), which weighs both
    // radii equally: 0.5 x 100 + 0.5 x 400 = 250.
    EXPECT_NEAR(mpField->ComputeNightRadius(100.0f, &ground), 50.0f + 200.0f, 0.05f);
}

TEST_F(ViewFieldTest, ARaisedAreaOffEveryFloorFindsNoLightInTheDark)
{
    // A level record may give a walkable top a layer the level does not have; it is still drawn on.
    OWSightObstacle* raised = AddPrism({{900, 900}, {1100, 900}, {1100, 1100}, {900, 1100}}, 20.0f, 0.0f,
                                       {OWsightObstacleType::Ground, OWsightObstacleType::ProjectionArea});
    auto* zone = new OWSectorShadow();
    for (const ZEGeoPoint2D& p : {ZEGeoPoint2D(1053, 978), ZEGeoPoint2D(1057, 978), ZEGeoPoint2D(1057, 982),
                                  ZEGeoPoint2D(1053, 982)}) {
        zone->AddLast(p);
        zone->mboxBounds.Expand(p);
    }
    // The top is at height 20, which moves the probe up the map from (1050, 1000) to (1050, 980),
    // 5 from this centre.
    zone->mCentre = ZEGeoPoint2D(1055, 980);
    zone->muwLayer = 0;
    mpGrid->AddSector(zone, 0, true);
    Start();
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.5f, 200));
    OWShadowPolygon::OWprojectionArea top;
    top.mpObstacle = raised;
    // On the floor the level has, the light 5 from the lifted probe pulls the radius to 400.
    raised->muwLayer = 0;
    // This shows that the light is found on a valid layer, so the unchanged radii below are due to
    // the layer number alone.
    EXPECT_FLOAT_EQ(mpField->ComputeNightRadius(100.0f, &top), 400.0f);
    // The list needs a single element type, hence the explicit uint16_t beside kNone. None of
    // these layers may be used to look up sectors.
    for (const uint16_t layer : {uint16_t{2}, uint16_t{0x7FFF}, OWSightObstacle::kNone}) {
        raised->muwLayer = layer;
        EXPECT_FLOAT_EQ(mpField->ComputeNightRadius(100.0f, &top), 100.0f) << "layer " << layer;
    }
}

TEST_F(ViewFieldTest, ABoxMayLieInTheConeUnlessWhollyOutsideAnEdge)
{
    Start();
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.5f, 300));
    // With the squash an edge moves about 0.31 sideways for each unit ahead. At x = 1070 the left
    // edge is near y = 978, so a box ending at y = 940 is wholly past it, while the last box has
    // corners on both sides and must be kept.
    const struct
    {
        const char* what;
        ZEGeoBoundingBox2D box;
        bool inside;
    } cases[] = {
        {"ahead", {1100, 990, 1120, 1010}, true},
        {"behind the eye", {880, 990, 900, 1010}, false},
        {"wholly past the left edge", {1050, 900, 1070, 940}, false},
        {"wholly past the right edge", {1050, 1060, 1070, 1100}, false},
        {"straddling the left edge", {1050, 950, 1090, 1000}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mpField->IsBoxInsideField(c.box), c.inside) << c.what;
}

TEST_F(ViewFieldTest, RaisedAreasComeAfterTheGroundByLayer)
{
    const OWsightObstacleTypes area{OWsightObstacleType::Ground, OWsightObstacleType::ProjectionArea};
    OWSightObstacle* third =
        AddPrism({{1050, 960}, {1100, 960}, {1100, 1040}, {1050, 1040}}, 10.0f, 0.0f, area);
    OWSightObstacle* first =
        AddPrism({{1150, 960}, {1200, 960}, {1200, 1040}, {1150, 1040}}, 10.0f, 0.0f, area);
    // A walkable top of two corners still stands on the planes its record leaves it and is drawn on.
    OWSightObstacle* second = AddPrism({{1120, 990}, {1130, 1010}}, 10.0f, 0.0f, area);
    // The layers are given so that neither the order of creation (3, 1, 2) nor nearest first (3,
    // 2, 1) matches the expected 1, 2, 3.
    third->muwLayer = 3;
    first->muwLayer = 1;
    second->muwLayer = 2;
    // A sight obstacle of two corners has no faces to cast shadows: the field passes it over.
    AddPrism({{1120, 990}, {1130, 1010}}, 30.0f);
    Start();
    mpField->InitializeDisplay(kView, 1.0f, nullptr, kEye, Looking({1, 0}, 0.6f, 300));
    mpField->GetProjectionAreas();
    // An assertion that stops the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(mpField->mProjectionAreas.size(), 4u);
    EXPECT_EQ(mpField->mProjectionAreas[0]->mpObstacle, nullptr);
    EXPECT_EQ(mpField->mProjectionAreas[1]->mpObstacle, first);
    EXPECT_EQ(mpField->mProjectionAreas[2]->mpObstacle, second);
    EXPECT_EQ(mpField->mProjectionAreas[3]->mpObstacle, third);
    mpField->GetObstacles();
    // The raised areas are not listed here either: they are surfaces to draw on, not obstacles
    // that cast shadows.
    EXPECT_TRUE(mpField->mVisibleObstacles.empty());
    // A whole frame copes with the short top.
    Fill(mTarget, kUnpainted);
    Paint(kEye, Looking({1, 0}, 0.6f, 300), kView.GetMin(), 1.0f);
    // Still four and not eight: the frame gathers its areas anew instead of adding to those
    // collected by hand above.
    ASSERT_EQ(mpField->mProjectionAreas.size(), 4u);
    const std::vector<uint16_t> pixels = Read(mTarget);
    // At least one pixel must have changed. The cast matches the signed count, so that no signed
    // value is compared with an unsigned one.
    EXPECT_LT(std::count(pixels.begin(), pixels.end(), kUnpainted), static_cast<long>(pixels.size()));
}

TEST_F(ViewFieldTest, AnEyeAtOrBelowTheGroundPaintsNothing)
{
    AddPrism({{1100, 960}, {1110, 960}, {1110, 1040}, {1100, 1040}}, 60.0f);
    Start();
    for (const float height : {0.0f, -10.0f}) {
        // Refilled for each height, so that the second frame is not judged on what the first one
        // left.
        Fill(mTarget, kUnpainted);
        Paint({1000, 1000, height}, Looking({1, 0}, 0.6f, 300), {700, 760}, 1.0f);
        const std::vector<uint16_t> pixels = Read(mTarget);
        // Outside cone mode ComputeRadius gives the full radius on the ground for an eye at 0, so
        // a zero radius cannot be relied on to keep such a frame empty.
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kUnpainted), static_cast<long>(pixels.size()))
            << "eye at " << height;
    }
}
