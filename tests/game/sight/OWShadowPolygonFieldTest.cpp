// The painted view field against point-by-point lines of sight: on random layouts of prisms, at the three
// zooms, every pixel away from an edge is painted exactly where the ground or a head there is seen.
#include "ViewFieldFixture.h"

#include "PictureFile.h"

#include "game/map/OWSectorKinds.h"

#include <cmath>
#include <random>
#include <string>

namespace {

// Distances along map y are shortened by this factor: 100 units on the ground take up 57.36 of map
// y. The layouts multiply by it when placing prisms, and the comparisons divide by it to get
// ground distances back.
constexpr float kSquash = 0.57357645f;
// A place counts as seen when the line of sight reaches either its ground or the point this far
// above it.
constexpr float kHead = 40.0f;
constexpr float kRadius = 400.0f;

// Blocks tests no lower face, so a prism is solid from its top downwards without end. That makes
// no difference here, as eyes and points are at height 0 or above.
struct Prism
{
    std::vector<ZEGeoPoint2D> outline;   // convex, clockwise on the screen
    float top;
};

// Whether the segment from a to b passes through the inside of the prism: the part of the segment inside
// every edge's half-plane and between the heights must be longer than a hair.
bool Blocks(const Prism& prism, const ZEGeoPoint3D& a, const ZEGeoPoint3D& b)
{
    // The part of the segment still inside is kept as the range low to high of t, with 0 at a and
    // 1 at b. Each half-plane, and then the top, can only narrow it.
    double low = 0.0, high = 1.0;
    const auto keep = [&](double f0, double f1) {
        // Keeps the t where f0 + t (f1 - f0) > 0.
        if (f0 <= 0.0 && f1 <= 0.0) {
            // A high below low ends the loop over the edges, and no later call can raise it again,
            // since keep only ever lowers high.
            high = -1.0;
            return;
        }
        if (f0 > 0.0 && f1 > 0.0)
            return;
        // The divisor cannot be 0, as exactly one of the two values is above 0. With f0 = 30 and
        // f1 = -10 the segment leaves at t = 0.75, which becomes the new high; with the signs the
        // other way round it enters at t, which raises low.
        const double t = f0 / (f0 - f1);
        if (f0 > 0.0)
            high = std::min(high, t);
        else
            low = std::max(low, t);
    };
    const size_t n = prism.outline.size();
    for (size_t i = 0; i < n && low < high; ++i) {
        const ZEGeoPoint2D& p = prism.outline[i];
        const ZEGeoPoint2D& q = prism.outline[(i + 1) % n];
        // A cross product, above 0 on the inner side of an outline that runs clockwise with y
        // down: for the edge (0, 0) to (10, 0) the point (5, 5) gives 10 * 5 = 50. An outline in
        // the other order would turn the prism inside out.
        const auto side = [&](const ZEGeoPoint3D& x) {
            return double(q.x - p.x) * double(x.y - p.y) - double(q.y - p.y) * double(x.x - p.x);
        };
        keep(side(a), side(b));
    }
    // The height is treated like one more edge, inside being under the top. From an eye at 100 to
    // a point at 0, a top of 50 gives -50 and 50, so only the half from t = 0.5 on can be blocked.
    keep(double(prism.top) - a.z, double(prism.top) - b.z);
    // A segment that only touches a corner or runs along a face has no length inside and is not
    // blocked.
    return high - low > 1e-6;
}

bool Sees(const std::vector<Prism>& prisms, const ZEGeoPoint3D& eye, const ZEGeoPoint3D& point)
{
    for (const Prism& prism : prisms)
        if (Blocks(prism, eye, point))
            return false;
    return true;
}

// The direction need not have length 1: both comparisons normalize it before they use it.
struct Layout
{
    ZEGeoPoint3D eye;
    ZEGeoVector2D direction;
    float halfAngle{};
    std::vector<Prism> prisms;
};

Layout RandomLayout(unsigned int seed, float eyeHeight, size_t count = 20)
{
    // All values come from this one sequence, so adding, removing or reordering a draw changes
    // everything drawn after it for the same seed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Layout layout;
    layout.eye = ZEGeoPoint3D(1000.0f, 1000.0f, eyeHeight);
    const float heading = 6.2831853f * unit(random);
    layout.direction = ZEGeoVector2D(std::cos(heading), std::sin(heading));
    layout.halfAngle = 0.4f + 0.8f * unit(random);
    // A prism that is turned down does not count, so the loop goes on until the full number is
    // placed.
    while (layout.prisms.size() < count) {
        const float distance = 50.0f + 320.0f * unit(random);
        const float angle = 6.2831853f * unit(random);
        const ZEGeoPoint2D centre(1000.0f + distance * std::cos(angle),
                                  1000.0f + distance * std::sin(angle) * kSquash);
        const float across = 4.0f + 20.0f * unit(random);
        const float along = 4.0f + 20.0f * unit(random);
        // hypot(across, along) is half the diagonal, the farthest a corner can be from the centre.
        // With 12 and 5 that is 13, so the centre must be at least 23 from the eye, which keeps
        // the eye at least 10 outside each prism.
        if (std::hypot(centre.x - 1000.0f, centre.y - 1000.0f) < std::hypot(across, along) + 10.0f)
            continue;
        const float turn = 3.1415926f * unit(random);
        const ZEGeoVector2D u(std::cos(turn), std::sin(turn));
        // v is u turned by a quarter, so the two span a rectangle at any angle. With u = (1, 0)
        // and v = (0, 1) the corners below come out top left, top right, bottom right, bottom
        // left.
        const ZEGeoVector2D v(-u.y, u.x);
        // Clockwise on the screen, whose y runs down.
        layout.prisms.push_back({{centre - u * across - v * along, centre + u * across - v * along,
                                  centre + u * across + v * along, centre - u * across + v * along},
                                 10.0f + 140.0f * unit(random)});
    }
    return layout;
}

class FieldAgreement : public ViewFieldTest
{
protected:
    void Build(const Layout& layout)
    {
        for (const Prism& prism : layout.prisms) {
            const auto& o = prism.outline;
            AddPrism({o[0], o[1], o[2], o[3]}, prism.top);
        }
        // Start comes after the prisms, so that the level is complete when the field is made
        // ready.
        Start();
    }

    // Compares the painted pixels with the lines of sight; answers the mismatches and writes the
    // picture with them marked when there are any.
    int Compare(const Layout& layout, float zoom, const std::string& name)
    {
        // The view spans kWidth / zoom by kHeight / zoom map units, and half of that off each
        // coordinate puts the eye in its middle.
        const ZEGeoPoint2D corner(layout.eye.x - kWidth / zoom / 2, layout.eye.y - kHeight / zoom / 2);
        Fill(mTarget, kUnpainted);
        Fill(mBackground, 0);
        Paint(layout.eye, Looking(layout.direction, layout.halfAngle, static_cast<uint16_t>(kRadius)), corner,
              zoom);
        std::vector<uint16_t> painted = Read(mTarget);

        // The higher the eye, the shorter the reach on the ground: 390.7 from a height of 30,
        // 361.4 from 60 and 279.9 from 100.
        const float ground = std::sqrt(kRadius * kRadius - 8.163265f * layout.eye.z * layout.eye.z);
        const ZEGeoVector2D facing = layout.direction.GetNormalized();
        const float cosHalf = std::cos(layout.halfAngle);
        // 1 seen, 0 hidden, -1 too near the rim of the fan to tell.
        std::vector<int8_t> expected(static_cast<size_t>(kWidth) * kHeight);
        for (int sy = 0; sy < kHeight; ++sy)
            for (int sx = 0; sx < kWidth; ++sx) {
                // The division is rounded down to a whole map unit: at zoom 2 the screen columns 6
                // and 7 both show unit 3, at zoom 0.5 column 3 shows unit 6.
                const float mx = corner.x + std::floor(sx / zoom);
                const float my = corner.y + std::floor(sy / zoom);
                const ZEGeoVector2D offset(mx - layout.eye.x, (my - layout.eye.y) / kSquash);
                const float distance = offset.Norm();
                int8_t value = -1;
                // The dot product compares the angle to the facing with the half-angle without an
                // acos. Within 3 units of the eye it is not asked. The ring from 5 inside the
                // reach to 2 beyond it stays undecided, unless the angle already rules it out.
                if (distance > ground + 2.0f || (distance > 3.0f && offset * facing < cosHalf * distance))
                    value = 0;
                else if (distance < ground - 5.0f)
                    value = Sees(layout.prisms, layout.eye, {mx, my, 0.0f}) ||
                                    Sees(layout.prisms, layout.eye, {mx, my, kHead})
                                ? 1
                                : 0;
                expected[static_cast<size_t>(sy) * kWidth + sx] = value;
            }

        const Agreement agreement = Agree(expected, painted, zoom, name + "_mismatches.png");
        // No mismatches would mean little if hardly any pixel had been compared, so a minimum of
        // decided and of seen pixels is asked for too.
        EXPECT_GT(agreement.decided, kWidth * kHeight / 4) << name;
        EXPECT_GT(agreement.seen, 1000) << name;
        return agreement.mismatches;
    }

    // It has to stand before Agree, whose return type names it. Compare can use it further up
    // because member function bodies are compiled as if the class were complete.
    struct Agreement
    {
        int decided = 0;
        int seen = 0;
        int mismatches = 0;
    };
    // Compares the painted pixels with the expected ones (1 seen, 0 hidden, -1 undecided) wherever all
    // around expect the same; writes the picture with the mismatches marked when there are any.
    static Agreement Agree(const std::vector<int8_t>& expected, const std::vector<uint16_t>& painted,
                           float zoom, const std::string& picture)
    {
        Agreement agreement;
        // Spans include the rows of the edges that end them: away from an edge means a few map units.
        const int margin = zoom > 1.0f ? 5 : 3;
        std::vector<uint16_t> marked = painted;
        // Starting and ending a margin inside the picture keeps the neighbourhood below within the
        // arrays.
        for (int sy = margin; sy < kHeight - margin; ++sy)
            for (int sx = margin; sx < kWidth - margin; ++sx) {
                const int8_t value = expected[static_cast<size_t>(sy) * kWidth + sx];
                bool settled = value >= 0;
                // The square is 7 by 7 pixels, or 11 by 11 when zoomed in. One neighbour that
                // expects something else, or is undecided, is enough to leave the pixel out.
                for (int dy = -margin; dy <= margin && settled; ++dy)
                    for (int dx = -margin; dx <= margin && settled; ++dx)
                        settled = expected[static_cast<size_t>(sy + dy) * kWidth + sx + dx] == value;
                if (!settled)
                    continue;
                ++agreement.decided;
                // An undecided -1 never gets this far, so adding the value counts the seen pixels.
                agreement.seen += value;
                const size_t i = static_cast<size_t>(sy) * kWidth + sx;
                if ((painted[i] != kUnpainted) != (value == 1)) {
                    ++agreement.mismatches;
                    // In 5-6-5 bits, green marks a pixel that should have been painted and was
                    // not, red one that was painted although hidden.
                    marked[i] = value == 1 ? 0x07E0 : 0xF800;
                }
            }
        if (agreement.mismatches > 0)
            WritePicture(picture, marked, kWidth, kHeight);
        return agreement;
    }
};

}   // namespace

TEST_F(FieldAgreement, RandomLayoutsAtTheThreeZooms)
{
    const struct
    {
        unsigned int seed;
        float eyeHeight;
        float zoom;
    } cases[] = {
        {1, 60.0f, 1.0f}, {2, 30.0f, 1.0f}, {3, 100.0f, 1.0f}, {4, 60.0f, 2.0f},
        {5, 30.0f, 2.0f}, {6, 60.0f, 0.5f}, {7, 100.0f, 0.5f}, {8, 30.0f, 0.5f},
    };
    for (const auto& c : cases) {
        const std::string name = "viewfield_seed" + std::to_string(c.seed);
        SCOPED_TRACE(name);
        Layout layout = RandomLayout(c.seed, c.eyeHeight);
        // A fresh level for every layout.
        mpField.reset();
        // Reset first, so that the old grid is gone before the new one is built; assigning alone
        // would build the new one while the old still existed.
        mpGrid.reset();
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kBlocks, kBlocks);
        mpGrid->SetLayerCount(1);
        // The grid needs its size and its layer before this, because Build puts the prisms into it
        // and then starts a new field.
        Build(layout);
        EXPECT_EQ(Compare(layout, c.zoom, name), 0) << "zoom " << c.zoom;
    }
}

// Pictures to look at: a field painted over a chequered ground, with the prisms' outlines drawn.
TEST_F(FieldAgreement, PicturesOfPaintedFields)
{
    // Nothing here checks the painted pixels; the test fails only if a surface cannot be opened
    // for writing, and is otherwise for the eye.
    const struct
    {
        unsigned int seed;
        float eyeHeight;
        float zoom;
        const char* file;
    } cases[] = {
        {21, 60.0f, 1.0f, "viewfield_zoom1.png"},
        {22, 30.0f, 2.0f, "viewfield_zoom2.png"},
        {23, 100.0f, 0.5f, "viewfield_zoom05.png"},
    };
    for (const auto& c : cases) {
        mpField.reset();
        mpGrid.reset();
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kBlocks, kBlocks);
        mpGrid->SetLayerCount(1);
        Layout layout = RandomLayout(c.seed, c.eyeHeight, 8);
        // Changed after the layout was drawn, so the prisms stay where the seed put them.
        layout.halfAngle = 0.9f;
        Build(layout);
        // The tint has to be set after Build, because the field before it was reset at the top of
        // the loop.
        mpField->muwRed = 255;
        mpField->muwGreen = 200;
        mpField->muwBlue = 40;

        ZEDrawViewport ground;
        ASSERT_TRUE(mDraw.GetSurfaceViewport(mBackground, ground, 0));
        // The pitch is in bytes and a pixel takes two, hence the half. A row may be longer in
        // memory than it is wide, so the width cannot be used to step down.
        for (int y = 0; y < ground.muwHeight; ++y)
            for (int x = 0; x < ground.muwWidth; ++x)
                ground.mpPixels[static_cast<size_t>(y) * (ground.mulPitch / 2) + x] =
                    ((x / 16 + y / 16) % 2) != 0 ? 0x4208 : 0x630C;
        mDraw.ReleaseSurfaceViewport(ground);

        const ZEGeoPoint2D corner(layout.eye.x - kWidth / c.zoom / 2, layout.eye.y - kHeight / c.zoom / 2);
        // The view shows the ground as the background has it, shrunk or grown by the zoom.
        ZEDrawViewport view;
        ASSERT_TRUE(mDraw.GetSurfaceViewport(mTarget, view, 0));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Background pixel (x, y) is map point (x, y), so each view pixel is traced back
                // to its map point and takes the same check from there. Otherwise the painted part
                // would not line up with the rest.
                const int mx = static_cast<int>(corner.x + x / c.zoom);
                const int my = static_cast<int>(corner.y + y / c.zoom);
                view.mpPixels[static_cast<size_t>(y) * (view.mulPitch / 2) + x] =
                    ((mx / 16 + my / 16) % 2) != 0 ? 0x4208 : 0x630C;
            }
        mDraw.ReleaseSurfaceViewport(view);

        Paint(layout.eye, Looking(layout.direction, layout.halfAngle, static_cast<uint16_t>(kRadius)), corner,
              c.zoom);
        for (OWSightObstacle* obstacle : mpGrid->GetLayer(0).marrayObstacles)
            obstacle->Display(
                &mDraw, mTarget,
                ZEGeoBoundingBox2D(corner, corner + ZEGeoVector2D(kWidth / c.zoom, kHeight / c.zoom)), c.zoom,
                0xFFFF);
        WritePicture(c.file, Read(mTarget), kWidth, kHeight);
    }
}

// A raised ground 20 high ahead of the eye, with prisms round and on it: its slice alone is painted
// exactly where a body or a head on it is seen.
TEST_F(FieldAgreement, ARaisedGroundIsPaintedWhereItIsSeen)
{
    constexpr float kTop = 20.0f;
    // Each seed takes one zoom: 31 is drawn at 1, 32 at 2 and 33 at 0.5.
    const float zooms[] = {1.0f, 2.0f, 0.5f};
    for (unsigned int seed = 31; seed < 34; ++seed) {
        const float zoom = zooms[seed - 31];
        SCOPED_TRACE("seed " + std::to_string(seed));
        mpField.reset();
        mpGrid.reset();
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kBlocks, kBlocks);
        mpGrid->SetLayerCount(1);

        const ZEGeoPoint2D low(1080, 930), high(1240, 1070);
        // It is not added to layout.prisms, so the expected lines of sight are never blocked by
        // the ground itself.
        OWSightObstacle* ground =
            AddPrism({low, {high.x, low.y}, high, {low.x, high.y}}, kTop, 0.0f,
                     {OWsightObstacleType::Ground, OWsightObstacleType::ProjectionArea});
        ground->muwLayer = 0;
        ground->mpSectorPlane = ground->CreateSectorPlane();
        mpGrid->AddSector(ground->mpSectorPlane, 0, true);

        Layout layout;
        layout.eye = ZEGeoPoint3D(1000, 1000, 60);
        layout.direction = ZEGeoVector2D(1, 0.1f);
        layout.halfAngle = 0.6f;
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        while (layout.prisms.size() < 8) {
            // Two draws as arguments of one call come in an order that each compiler chooses: each
            // has a statement of its own, so that every build lays out the same prisms.
            const float y = 940 + 120 * unit(random);
            const float x = 1030 + 200 * unit(random);
            const ZEGeoPoint2D c(x, y);
            // Unlike arguments of a call, the variables of one declaration are initialized in
            // order, a before b.
            const float a = 4 + 10 * unit(random), b = 4 + 10 * unit(random);
            if (c.x - a < 1010)
                continue;
            // The tops lie between 25 and 125, so every prism rises above the raised ground at 20,
            // and some rise above the eye at 60.
            layout.prisms.push_back(
                {{{c.x - a, c.y - b}, {c.x + a, c.y - b}, {c.x + a, c.y + b}, {c.x - a, c.y + b}},
                 25 + 100 * unit(random)});
        }
        Build(layout);

        const ZEGeoPoint2D corner(layout.eye.x - kWidth / zoom / 2, layout.eye.y - kHeight / zoom / 2);
        Fill(mTarget, kUnpainted);
        Fill(mBackground, 0);
        // The steps are called one by one instead of through Paint, so that the slice of the
        // raised ground can be painted without the others.
        mpField->mulSurface = mTarget;
        mpField->InitializeDisplay(
            View(corner, zoom), zoom, nullptr, layout.eye,
            Looking(layout.direction, layout.halfAngle, static_cast<uint16_t>(kRadius)));
        mpField->CleanUp();
        mpField->GetProjectionAreas();
        mpField->GetObstacles();
        mpField->BuildBoundaries();
        mpField->ClipBoundaries();
        mpField->ApplyMasks();
        int slices = 0;
        for (const auto& area : mpField->mProjectionAreas) {
            if (area->mpObstacle != ground)
                continue;
            ++slices;
            // Edges and events of one slice must not be left over for the next, so this comes
            // before projecting the obstacles.
            mpField->CleanUpSlice();
            ASSERT_TRUE(mpField->ProjectObstacles(area.get()));
            mpField->PrepareSlice(area.get());
            if (zoom == 1.0f)
                mpField->DisplaySlice(area.get());
            else if (zoom > 1.0f)
                mpField->DisplaySliceDouble(area.get());
            else
                mpField->DisplaySliceHalf(area.get());
        }
        // Without a slice for this ground the loop would have painted nothing.
        ASSERT_EQ(slices, 1);
        const std::vector<uint16_t> painted = Read(mTarget);

        // The reach depends on the height over this ground: 60 - 20 = 40 gives 383.3, against
        // 361.4 for the ground at 0.
        const float d = layout.eye.z - kTop;
        const float radius = std::sqrt(kRadius * kRadius - 8.163265f * d * d);
        const ZEGeoVector2D facing = layout.direction.GetNormalized();
        const float cosHalf = std::cos(layout.halfAngle);
        std::vector<int8_t> expected(static_cast<size_t>(kWidth) * kHeight);
        for (int sy = 0; sy < kHeight; ++sy)
            for (int sx = 0; sx < kWidth; ++sx) {
                const float mx = corner.x + std::floor(sx / zoom);
                // A pixel that shows map y 980 stands for the ground point at y 1000, because the
                // raised ground is drawn 20 higher on the screen.
                const float my = corner.y + std::floor(sy / zoom) + kTop;   // drawn y lifted by the top
                const ZEGeoVector2D offset(mx - layout.eye.x, (my - layout.eye.y) / kSquash);
                const float distance = offset.Norm();
                const bool onGround = mx >= low.x && mx <= high.x && my >= low.y && my <= high.y;
                int8_t value = -1;
                // Off the raised ground nothing is expected, as only its slice was painted. No
                // exception near the eye is needed here: the ground starts 80 units away.
                if (!onGround || distance > radius + 2.0f || offset * facing < cosHalf * distance)
                    value = 0;
                else if (distance < radius - 5.0f)
                    value = Sees(layout.prisms, layout.eye, {mx, my, kTop}) ||
                                    Sees(layout.prisms, layout.eye, {mx, my, kTop + kHead})
                                ? 1
                                : 0;
                expected[static_cast<size_t>(sy) * kWidth + sx] = value;
            }
        const Agreement agreement =
            Agree(expected, painted, zoom, "viewfield_raised" + std::to_string(seed) + "_mismatches.png");
        EXPECT_GT(agreement.seen, 500);
        EXPECT_EQ(agreement.mismatches, 0) << "zoom " << zoom;
        if (zoom != 1.0f)
            continue;
        // The whole field over a grey ground, with the outlines drawn, to look at.
        Fill(mBackground, 0x630C);
        Fill(mTarget, 0x630C);
        Paint(layout.eye, Looking(layout.direction, layout.halfAngle, static_cast<uint16_t>(kRadius)), corner,
              zoom);
        for (OWSightObstacle* obstacle : mpGrid->GetLayer(0).marrayObstacles)
            obstacle->Display(&mDraw, mTarget, View(corner, zoom), zoom, 0xFFFF);
        // Only seed 31, at zoom 1, gets this far, so the fixed name is written once.
        WritePicture("viewfield_raised.png", Read(mTarget), kWidth, kHeight);
    }
}
