#include "game/sprites/OWSprite.h"

#include "SpriteDataFiles.h"
#include "game/map/OWMask.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "support/TestScreen.h"
#include "zelibng/geometry/ZEDisBox2D.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr uint16_t kT = OWpixel::kTransparent;
constexpr uint16_t kShadow = OWpixel::kShadowMarker;   // the shadow colour outside a level
constexpr uint16_t kInk = 0x1234;
constexpr uint16_t kEdge = 0xF800;

// Rows of pixels in a viewport of our own, as a locked 16-bit surface gives them.
struct Picture
{
    explicit Picture(const std::vector<std::vector<uint16_t>>& rows)
        : width(static_cast<uint16_t>(rows.front().size())), height(static_cast<uint16_t>(rows.size()))
    {
        for (const auto& row : rows)
            pixels.insert(pixels.end(), row.begin(), row.end());
        viewport.mpPixels = pixels.data();
        viewport.muwWidth = width;
        viewport.muwHeight = height;
        viewport.mulPitch = width * 2u;
        viewport.muwBitDepth = 16;
        viewport.muwColorKey = kT;
    }
    uint16_t At(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * width + static_cast<size_t>(x)];
    }
    uint16_t width;
    uint16_t height;
    std::vector<uint16_t> pixels;
    ZEDrawViewport viewport;
};

// A row of the given width, opaque at the listed columns.
std::vector<uint16_t> Row(int width, std::initializer_list<std::pair<int, int>> runs, uint16_t ink = kInk)
{
    std::vector<uint16_t> row(static_cast<size_t>(width), kT);
    for (const auto& [first, last] : runs)
        for (int x = first; x <= last; ++x)
            row[static_cast<size_t>(x)] = ink;
    return row;
}

// One row of a sprite's own: the frames and their drawing offsets.
class SpriteDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRows.resize(1);
        mRows[0].SetFrameCount(1);
        mSprite.mpMainScript = &mRows;
    }
    OWSpriteRows mRows;
    OWSprite mSprite{12};
};

TEST_F(SpriteDrawing, TheSurfaceWidthIsAWholeNumberOfGroupsOfFour)
{
    for (const auto& [width, rounded] : {std::pair<uint16_t, uint16_t>{37, 40}, {40, 40}, {1, 4}, {0, 0}}) {
        mSprite.muwMaxWidth = width;
        EXPECT_EQ(mSprite.GetMaxWidth(), rounded) << width;
    }
}

TEST_F(SpriteDrawing, BlitBoxesAtEachZoom)
{
    mRows[0].mvOffsets[0] = {2, 0};
    mSprite.muwMaxWidth = 20;
    mSprite.muwMaxHeight = 10;
    const ZEGeoBoundingBox2D view(100, 100, 300, 200);
    const struct
    {
        const char* what;
        ZEGeoPoint2D sprite;
        float zoom;
        bool visible;
        ZEGeoBoundingBox2D source, destination;
    } cases[] = {
        {"inside", {148, 150}, 1.0f, true, {0, 0, 20, 10}, {50, 50, 70, 60}},
        {"half outside to the left", {88, 150}, 1.0f, true, {10, 0, 20, 10}, {0, 50, 10, 60}},
        {"doubled", {148, 150}, 2.0f, true, {0, 0, 20, 10}, {100, 100, 140, 120}},
        // The view column 51 is odd: the copy starts one column later, on view column 52.
        {"halved from an even column", {148, 150}, 0.5f, true, {0, 0, 18, 8}, {25, 25, 34, 29}},
        {"halved from an odd column", {149, 150}, 0.5f, true, {1, 0, 19, 8}, {26, 25, 35, 29}},
        {"outside", {400, 150}, 1.0f, false, {}, {}},
    };
    for (const auto& c : cases) {
        mSprite.mpointSpritePosition = c.sprite;
        ZEGeoBoundingBox2D source;
        ZEGeoBoundingBox2D destination;
        ASSERT_EQ(mSprite.GenerateBlitBox(view, c.zoom, source, destination), c.visible) << c.what;
        if (!c.visible)
            continue;
        EXPECT_EQ(source, c.source) << c.what;
        EXPECT_EQ(destination, c.destination) << c.what;
    }
    // An outline's margin widens the box up, left and three pixels right.
    mSprite.mpointSpritePosition = {148, 150};
    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    ASSERT_TRUE(mSprite.GenerateBlitBox(view, 1.0f, source, destination, ZEGeoVector2D(2, 2)));
    EXPECT_EQ(destination, ZEGeoBoundingBox2D(48, 48, 73, 60));
}

TEST_F(SpriteDrawing, TheEdgeMapHoldsTheRunsOfEachRow)
{
    const std::initializer_list<std::pair<int, int>> tenRuns = {
        {0, 1}, {4, 5}, {8, 9}, {12, 13}, {16, 17}, {20, 21}, {24, 25}, {28, 29}, {32, 33}, {36, 37}};
    const Picture picture({Row(40, {{3, 10}, {12, 20}}),   // a gap of one pixel joins the runs
                           Row(40, {{5, 5}}),              // a single pixel is no run
                           Row(40, {{1, 4}, {30, 39}}),    // to the right edge: ends at the width
                           Row(40, {{2, 6}}, kShadow),     // the shadow is not the body
                           Row(40, tenRuns)});
    const std::vector<uint16_t>& map = mSprite.GenerateEdgeMap(picture.viewport, ZEGeoVector2D(40, 5));
    std::vector<uint16_t> expected = {5, 33, 2, 3, 20, 0, 4, 1, 4, 30, 40, 0, 20};
    for (const auto& [first, last] : tenRuns) {
        expected.push_back(static_cast<uint16_t>(first));
        expected.push_back(static_cast<uint16_t>(last));
    }
    EXPECT_EQ(map, expected) << "more runs than a fixed budget per row";
    EXPECT_TRUE(mSprite.mbEdgeMapValid);
    EXPECT_EQ(mSprite.muwEdgeMapMinX, 0);
    EXPECT_EQ(mSprite.muwEdgeMapMaxX, 37);

    const Picture lone({Row(10, {{4, 4}})});
    mSprite.GenerateEdgeMap(lone.viewport, ZEGeoVector2D(10, 1));
    EXPECT_EQ(mSprite.muwEdgeMapMinX, 4) << "a dropped run still counts for the leftmost start";
}

TEST_F(SpriteDrawing, OutlinesMarkBothSidesOfEveryRunInsideTheSurface)
{
    ZEDrawManager& screen = TestScreen();
    mSprite.mpDrawManager = &screen;
    const uint32_t surface = screen.CreateSurface(12, 3, 0, false);
    ZEDrawViewport viewport;
    ASSERT_TRUE(screen.GetSurfaceViewport(surface, viewport, 0));
    const std::vector<std::vector<uint16_t>> rows = {Row(12, {{1, 4}}), Row(12, {{5, 11}}), Row(12, {})};
    for (uint16_t y = 0; y < 3; ++y)
        for (uint16_t x = 0; x < 12; ++x)
            viewport.mpPixels[y * (viewport.mulPitch / 2) + x] = rows[y][x];
    viewport.muwColorKey = kT;
    mSprite.GenerateEdgeMap(viewport, ZEGeoVector2D(12, 3));
    screen.ReleaseSurfaceViewport(viewport);

    const auto read = [&] {
        ZEDrawViewport view;
        screen.GetSurfaceViewport(surface, view, 0);
        std::vector<std::vector<uint16_t>> pixels(3, std::vector<uint16_t>(12));
        for (uint16_t y = 0; y < 3; ++y)
            for (uint16_t x = 0; x < 12; ++x)
                pixels[y][x] = view.GetPixel(x, y);
        screen.ReleaseSurfaceViewport(view);
        return pixels;
    };

    ZEGeoVector2D offset;
    mSprite.ApplyEdgeMapToCreateOutline(surface, kEdge, 3, offset, 1);
    EXPECT_EQ(read(), rows) << "only a thickness of two is drawn";
    EXPECT_FALSE(mSprite.mbEdgeMapValid);

    mSprite.ApplyEdgeMapToCreateOutline(surface, kEdge, 2, offset, 1);
    EXPECT_EQ(offset, ZEGeoVector2D(2, 0)) << "the leftmost run starts too near the edge: all shift right";
    const auto pixels = read();
    std::vector<uint16_t> first = rows[0];
    first[1] = first[2] = first[7] = first[8] = kEdge;   // the run 1..4, its marks two to the right
    EXPECT_EQ(pixels[0], first);
    std::vector<uint16_t> second = rows[1];
    second[5] = second[6] = kEdge;   // the marks past the right edge are left out
    EXPECT_EQ(pixels[1], second);

    // Two bands over three rows: the row past the last whole band belongs to the last band.
    const bool bands[2] = {false, true};
    ZEGeoVector2D none;
    mSprite.ApplyEdgeMapToCreatePartialOutline(surface, kInk, 2, none, 0, 2, bands);
    EXPECT_EQ(read()[1][3], kInk);
    EXPECT_EQ(read()[0][0], kT);
    // Only the bounds inside the box: the start of the first run, not its end.
    mSprite.ApplyEdgeMapToCreatePartialOutlineDirectional(surface, kInk, 2, none, 0, 0,
                                                          ZEDisBox2D(0, 0, 2, 1), ZEDisBox2D(), false);
    EXPECT_EQ(read()[0][0], kInk);
    EXPECT_EQ(read()[0][5], kT);
    screen.DeleteSurface(surface);
}

TEST_F(SpriteDrawing, MasksEraseWhatTheyHideAndMayLeaveItsEdges)
{
    // A mask of 16 x 2 pixels: its first row covers its first 8 columns (one literal byte), its second
    // all 16 (a byte repeated twice). The frame's corner lies two columns left of and one row above the
    // mask's, so the mask covers frame columns 2 to 9 of row 1 and 2 to 11 (cut at the frame) of row 2.
    OWMask mask;
    mask.mboxBounds = ZEGeoBoundingBox2D(10, 20, 26, 22);
    mask.maubPixels = {2, 0x01, 0xFF, 2, 0x82, 0xFF};
    const ZEGeoPoint2D corner(8, 19);
    const auto frame = [] { return Picture({Row(12, {{2, 9}}), Row(12, {{2, 9}}), Row(12, {{3, 9}})}); };
    const auto rowOf = [](const Picture& picture, std::ptrdiff_t y) {
        return std::vector<uint16_t>(picture.pixels.begin() + y * 12, picture.pixels.begin() + (y + 1) * 12);
    };
    mSprite.muwMaxWidth = 12;
    mSprite.muwMaxHeight = 3;

    Picture hidden = frame();
    mSprite.DrawMaskOverSpriteHidden(mask, hidden.viewport, corner);
    EXPECT_EQ(rowOf(hidden, 0), Row(12, {{2, 9}}));
    EXPECT_EQ(rowOf(hidden, 1), Row(12, {}));
    EXPECT_EQ(rowOf(hidden, 2), Row(12, {}));

    Picture silhouette = frame();
    mSprite.DrawMaskOverSprite(mask, silhouette.viewport, corner, kEdge);
    EXPECT_EQ(rowOf(silhouette, 0), Row(12, {{2, 9}}));
    EXPECT_EQ(rowOf(silhouette, 1), Row(12, {{9, 9}}, kEdge)) << "the right edge of the hidden part";
    EXPECT_EQ(rowOf(silhouette, 2), Row(12, {{2, 2}, {9, 9}}, kEdge)) << "both edges";

    // Halved, the view keeps every other column, the even or the odd ones as the sprite stands: every
    // hidden row must still show both its edges in either. Bodies of either parity of width and place.
    const int spans[][2] = {{2, 9}, {3, 9}, {2, 8}, {3, 8}};
    for (const auto& [first, last] : spans) {
        OWMask whole;
        whole.mboxBounds = ZEGeoBoundingBox2D(8, 19, 20, 22);
        whole.maubPixels = {2, 0x82, 0xFF, 2, 0x82, 0xFF, 2, 0x82, 0xFF};
        Picture body({Row(12, {{first, last}}), Row(12, {{first, last}}), Row(12, {{first, last}})});
        mSprite.DrawMaskOverSprite(whole, body.viewport, corner, kEdge, 0.5f);
        for (int parity = 0; parity < 2; ++parity) {
            int kept = 0;
            for (int x = parity; x < 12; x += 2)
                kept += body.At(x, 1) == kEdge ? 1 : 0;
            EXPECT_EQ(kept, 2) << "halved on the " << (parity == 0 ? "even" : "odd") << " columns, a body at "
                               << first << ".." << last << " keeps both its edges";
        }
        Picture plain({Row(12, {{first, last}}), Row(12, {{first, last}}), Row(12, {{first, last}})});
        mSprite.DrawMaskOverSprite(whole, plain.viewport, corner, kEdge, 1.0f);
        EXPECT_EQ(plain.pixels[12 + static_cast<size_t>(first - 1)], kEdge);
        EXPECT_EQ(plain.pixels[12 + static_cast<size_t>(last)], kEdge);
        EXPECT_EQ(std::count(plain.pixels.begin(), plain.pixels.end(), kEdge), 6)
            << "one pixel a side unhalved";
    }

    Picture other = frame();
    other.viewport.muwBitDepth = 24;
    mSprite.DrawMaskOverSpriteHidden(mask, other.viewport, corner);
    EXPECT_EQ(other.pixels, frame().pixels) << "other depths are left alone";

    // A mask whose rows claim more bytes than it has reads no further than its data.
    OWMask damaged;
    damaged.mboxBounds = ZEGeoBoundingBox2D(8, 19, 20, 22);
    damaged.maubPixels = {200, 0x7F};
    Picture safe = frame();
    mSprite.DrawMaskOverSpriteHidden(damaged, safe.viewport, corner);
    EXPECT_EQ(rowOf(safe, 1), Row(12, {{2, 9}}));
}

}   // namespace

namespace {

// From full size up, the silhouette left where a mask hides the sprite is one pixel at each edge of
// every hidden row, whatever the zoom. Below full size the view drops every other column, so each edge
// takes the pixel before it too: two pixels, of which the halving keeps one.
TEST_F(SpriteDrawing, AHiddenPartsSilhouetteDoesNotDependOnTheZoom)
{
    OWMask whole;
    whole.mboxBounds = ZEGeoBoundingBox2D(8, 19, 20, 22);
    whole.maubPixels = {2, 0x82, 0xFF, 2, 0x82, 0xFF, 2, 0x82, 0xFF};
    const ZEGeoPoint2D corner(8, 19);
    mSprite.muwMaxWidth = 12;
    mSprite.muwMaxHeight = 3;
    const int spans[][2] = {{2, 9}, {3, 9}, {2, 8}, {3, 8}};
    for (const auto& [first, last] : spans) {
        const auto body = [first = first, last = last] {
            return Picture({Row(12, {{first, last}}), Row(12, {{first, last}}), Row(12, {{first, last}})});
        };
        const auto edges = Row(12, {{first - 1, first - 1}, {last, last}}, kEdge);
        const auto widened = Row(12, {{first - 2, first - 1}, {last - 1, last}}, kEdge);
        for (const float zoom : {1.0f, 1.5f, 2.0f, 0.5f, 0.75f}) {
            Picture zoomed = body();
            mSprite.DrawMaskOverSprite(whole, zoomed.viewport, corner, kEdge, zoom);
            for (int y = 0; y < 3; ++y) {
                const std::vector<uint16_t> row(zoomed.pixels.begin() + y * 12,
                                                zoomed.pixels.begin() + (y + 1) * 12);
                EXPECT_EQ(row, zoom < 1.0f ? widened : edges)
                    << "zoom " << zoom << ", row " << y << ", a body at " << first << ".." << last;
            }
        }
    }
}

}   // namespace
