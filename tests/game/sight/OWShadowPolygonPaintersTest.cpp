// The stencil of the masks and the span painters that read it.
#include "ViewFieldFixture.h"

#include "game/map/OWMask.h"

#include <algorithm>

namespace {

// Painters write into buffers of the test's own: a target and a background of the view's size.
class PainterTest : public ViewFieldTest
{
protected:
    // The field keeps raw pointers into these two buffers, so they must not be reallocated after
    // their addresses are handed over. Filling the target with kUnpainted lets a test tell which
    // pixels a painter wrote.
    void SetUp() override
    {
        Start();
        mTargetPixels.assign(static_cast<size_t>(kWidth) * kHeight, kUnpainted);
        mBackgroundPixels.assign(static_cast<size_t>(kWidth) * kHeight, 0);
        mpField->mulSurface = mTarget;   // its width is the stencil's row at zoom 1
        mpField->mpTarget = mTargetPixels.data();
        mpField->mlTargetPitch = kWidth;
        mpField->mpBackground = mBackgroundPixels.data();
        mpField->mlBackgroundPitch = kWidth;
        mpField->mlViewX = mpField->mlViewY = 0;
    }
    uint16_t& Target(int x, int y) { return mTargetPixels[static_cast<size_t>(y) * kWidth + x]; }
    uint16_t& Background(int x, int y) { return mBackgroundPixels[static_cast<size_t>(y) * kWidth + x]; }
    uint8_t& Stencil(int x, int y) { return mpField->mpStencilBuffer[static_cast<size_t>(y) * kWidth + x]; }
    // A row counts as painted once its pixel differs from kUnpainted, so a painter's colour must
    // not equal that value. Rows come back in ascending order.
    std::vector<int> PaintedRows(int x)
    {
        std::vector<int> rows;
        for (int y = 0; y < kHeight; ++y)
            if (Target(x, y) != kUnpainted)
                rows.push_back(y);
        return rows;
    }

    std::vector<uint16_t> mTargetPixels;
    std::vector<uint16_t> mBackgroundPixels;
};

// Full opacity in fixed point with 24 fraction bits; kFull / 2 is one half.
constexpr int32_t kFull = 1 << 24;

}   // namespace

// In 5-6-5 green takes bits 5 to 10, so losing its lowest bit turns 0xFFFF into 0xFFDF. Half over
// black gives 15, 30 and 15 for red, green and blue: 15 << 11 | 30 << 5 | 15 = 0x7BCF. The opacity
// step is 0, so one pixel of the span is enough to compare.
TEST_F(PainterTest, TheMixOfBackgroundAndTint)
{
    const struct
    {
        const char* what;
        OWShadowPolygon::OWspanPainter painter;
        uint16_t background;
        int32_t alpha;
        uint16_t written;
    } cases[] = {
        {"5-6-5, no opacity: the background less green's lowest bit", &OWShadowPolygon::DrawVerticalLine16,
         0xFFFF, 0, 0xFFDF},
        {"5-6-5, full opacity: white less green's lowest bit", &OWShadowPolygon::DrawVerticalLine16, 0, kFull,
         0xFFDF},
        {"5-5-5, full opacity: full white", &OWShadowPolygon::DrawVerticalLine15, 0, kFull, 0x7FFF},
        {"5-5-5, no opacity over red", &OWShadowPolygon::DrawVerticalLine15, 0x7C00, 0, 0x7C00},
        {"5-6-5, half over black", &OWShadowPolygon::DrawVerticalLine16, 0, kFull / 2, 0x7BCF},
    };
    for (const auto& c : cases) {
        // The span takes rows 10 and 11 because a span of one row draws nothing.
        Background(3, 10) = Background(3, 11) = c.background;
        Target(3, 10) = kUnpainted;
        (mpField.get()->*c.painter)(0, 3, 10, 11, c.alpha, 0);
        EXPECT_EQ(Target(3, 10), c.written) << c.what;
    }
}

TEST_F(PainterTest, RowsThatEachPainterWrites)
{
    // The column to inspect is separate from x because some painters write elsewhere: the double
    // painter turns x 3 into columns 6 and 7 and row 10 into 20 and 21, while the half painter
    // turns x 9 into column 4.
    const auto rows = [this](OWShadowPolygon::OWspanPainter painter, int x, int y0, int y1, int column) {
        std::fill(mTargetPixels.begin(), mTargetPixels.end(), kUnpainted);
        (mpField.get()->*painter)(0, x, y0, y1, kFull, 0);
        return PaintedRows(column);
    };
    using P = OWShadowPolygon;
    EXPECT_EQ(rows(&P::DrawVerticalLine16, 3, 10, 10, 3), std::vector<int>{});   // one row draws nothing
    EXPECT_EQ(rows(&P::DrawVerticalLine16, 3, 10, 11, 3), (std::vector<int>{10, 11}));
    // The pattern painters write where x + y is even, so neighbouring columns alternate: x 3 takes
    // the odd rows and x 4 the even ones.
    EXPECT_EQ(rows(&P::DrawVerticalLinePattern16, 3, 10, 15, 3), (std::vector<int>{11, 13, 15}));
    EXPECT_EQ(rows(&P::DrawVerticalLinePattern15, 4, 10, 15, 4), (std::vector<int>{10, 12, 14}));
    // Only row 11 fits the pattern here, and a lone row draws nothing.
    EXPECT_EQ(rows(&P::DrawVerticalLinePattern16, 3, 10, 11, 3), std::vector<int>{});
    EXPECT_EQ(rows(&P::DrawVerticalLineDouble16, 3, 10, 11, 6), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(rows(&P::DrawVerticalLineDouble15, 3, 10, 11, 7), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(rows(&P::DrawVerticalLineHalf16, 9, 10, 16, 4), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(rows(&P::DrawVerticalLineWireframe16, 3, 10, 20, 3), (std::vector<int>{10, 20}));

    // The half painter shows the background pixel below and right of the one it stands for.
    std::fill(mTargetPixels.begin(), mTargetPixels.end(), kUnpainted);
    Background(10, 11) = 0xF800;
    mpField->DrawVerticalLineHalf16(0, 9, 10, 12, 0, 0);
    EXPECT_EQ(Target(4, 5), 0xF800);

    // The opacity grows by the step from row to row.
    std::fill(mTargetPixels.begin(), mTargetPixels.end(), kUnpainted);
    // The first row uses the starting opacity and the step is added after it: 0, one half, then
    // full.
    mpField->DrawVerticalLine16(0, 3, 10, 12, 0, kFull / 2);
    EXPECT_EQ(Target(3, 10), 0);
    EXPECT_EQ(Target(3, 11), 0x7BCF);
    EXPECT_EQ(Target(3, 12), 0xFFDF);
}

// A masked pixel is painted only when the span's layer is above the layer in the stencil: 3 stops
// layers 2 and 3 and lets 4 through. 0xFF stands for no mask, so layer 127 passes although it is
// the smaller number.
TEST_F(PainterTest, TheStencilLetsHigherLayersThrough)
{
    const struct
    {
        uint8_t stencil;
        uint16_t layer;
        bool painted;
    } cases[] = {
        {0xFF, 0, true}, {0xFF, 127, true}, {3, 3, false}, {3, 4, true}, {3, 2, false}, {0, 0, false},
    };
    for (const auto& c : cases) {
        Stencil(3, 10) = c.stencil;
        Target(3, 10) = kUnpainted;
        mpField->DrawVerticalLine16(c.layer, 3, 10, 11, kFull, 0);
        EXPECT_EQ(Target(3, 10) != kUnpainted, c.painted) << int(c.stencil) << " against " << c.layer;
    }
}

TEST_F(PainterTest, ResizingClearsTheWholeStencil)
{
    mpField->Resize(10, 7);
    EXPECT_TRUE(std::all_of(mpField->mpStencilBuffer.get(), mpField->mpStencilBuffer.get() + 70,
                            [](uint8_t b) { return b == OWShadowPolygon::kNoMask; }));

    // Groups of four, but never past the row: width 10 is no multiple of four.
    std::fill_n(mpField->mpStencilBuffer.get(), 70, 0);
    // The left edge 5 rounds down to 4. A second full group of four would reach byte 11, so the
    // clearing ends with the row at byte 9. The lower edge is exclusive: rows 0 and 1 are cleared
    // and row 2 keeps its zeros.
    mpField->ClearStencilBuffer(ZEGeoBoundingBox2D(5, 0, 10, 2));
    const auto row = [this](std::ptrdiff_t y) {
        return std::vector<uint8_t>(mpField->mpStencilBuffer.get() + y * 10,
                                    mpField->mpStencilBuffer.get() + y * 10 + 10);
    };
    EXPECT_EQ(row(0), (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(row(1), row(0));
    EXPECT_EQ(row(2), std::vector<uint8_t>(10, 0));
    // A box past the last row stops there.
    mpField->ClearStencilBuffer(ZEGeoBoundingBox2D(0, 5, 3, 40));
    EXPECT_EQ(row(6), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}));

    mpField->Resize(16, 2);
    std::fill_n(mpField->mpStencilBuffer.get(), 32, 0);
    // This row has room for the whole last group, so 5 to 10 widens to bytes 4 to 11.
    mpField->ClearStencilBuffer(ZEGeoBoundingBox2D(5, 0, 10, 1));
    const std::vector<uint8_t> cleared(mpField->mpStencilBuffer.get(), mpField->mpStencilBuffer.get() + 16);
    EXPECT_EQ(cleared,
              (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
}

namespace {

// A mask picture: each row a length byte and its runs.
std::vector<uint8_t> Picture(const std::vector<std::vector<uint8_t>>& rows)
{
    std::vector<uint8_t> bytes;
    for (const auto& row : rows) {
        // The length counts the bytes of the runs, not pixels, and must fit in one byte: {0x82,
        // 0xF0} becomes 2, 0x82, 0xF0.
        bytes.push_back(static_cast<uint8_t>(row.size()));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

}   // namespace

TEST_F(PainterTest, MasksWriteTheirLayerWhereTheyCover)
{
    OWMask mask;
    // Row 0: a pattern run of 16 pixels, 0xF0 repeated; row 1: 8 literal pixels 0xAA, then 8 clear.
    mask.maubPixels = Picture({{0x82, 0xF0}, {0x01, 0xAA, 0x81, 0x00}});
    mpField->Resize(32, 4);
    // The two numbers after the box name the picture pixel that lands on the box's corner, and 5
    // is the layer written. Bits run from the highest down, so 0xF0 covers the first four of its
    // eight pixels. The box's right and lower edges are exclusive.
    mpField->ApplyMaskToStencilBuffer(&mask, ZEGeoBoundingBox2D(2, 1, 14, 3), 2, 0, 5);
    const auto row = [this](int y) {
        std::string text;
        for (int x = 0; x < 16; ++x)
            text += mpField->mpStencilBuffer[static_cast<size_t>(y) * 32 + x] == 5 ? '#' : '.';
        return text;
    };
    EXPECT_EQ(row(0), "................");
    EXPECT_EQ(row(1), "..##....####....");   // picture pixels 2 to 13 of row 0
    EXPECT_EQ(row(2), "..#.#.#.........");   // of row 1
    EXPECT_EQ(row(3), "................");

    // Half resolution: an odd start moves one map unit on, byte i takes the pixel at offset 2i.
    mpField->Resize(32, 4);
    // The start at 1 moves on to map unit 2, which is byte 1, while the picture stays at pixel 1.
    // Bytes 1 and 2 then take pixels 1 and 3, and bytes 5 and 6 take pixels 9 and 11, all of them
    // covered.
    mpField->ApplyMaskToStencilBufferHalf(&mask, ZEGeoBoundingBox2D(1, 0, 16, 2), 0, 0, 5);
    EXPECT_EQ(row(0), ".##..##.........");   // picture pixels 1, 3, 5, ... of row 0, from byte 1
}

// Reading ends at whichever comes first, the end of the row or the end of the picture. In the
// second case 0x7F promises 127 literal bytes but the row holds one, so eight pixels are written
// and the next row starts at the byte 0x01.
TEST_F(PainterTest, ADamagedMaskPictureIsReadOnlyAsFarAsItGoes)
{
    const struct
    {
        const char* what;
        std::vector<uint8_t> picture;
        const char* expected;
    } cases[] = {
        {"a row longer than the picture", {200, 0x01, 0xFF}, "########........"},
        {"runs longer than the row", {2, 0x7F, 0xFF, 0x01, 0x00}, "########........"},
        {"a pattern run without its byte", {1, 0x82}, "................"},
        {"no rows at all", {}, "................"},
    };
    for (const auto& c : cases) {
        OWMask mask;
        mask.maubPixels = c.picture;
        mpField->Resize(32, 3);
        mpField->ApplyMaskToStencilBuffer(&mask, ZEGeoBoundingBox2D(0, 0, 16, 3), 0, 0, 1);
        std::string text;
        for (int x = 0; x < 16; ++x)
            text += mpField->mpStencilBuffer[x] == 1 ? '#' : '.';
        EXPECT_EQ(text, c.expected) << c.what;
        EXPECT_EQ(std::count(mpField->mpStencilBuffer.get() + 32, mpField->mpStencilBuffer.get() + 96, 1), 0)
            << c.what;
        // The half version's result is not compared; the call only has to get through the same
        // pictures.
        mpField->ApplyMaskToStencilBufferHalf(&mask, ZEGeoBoundingBox2D(0, 0, 16, 3), 0, 0, 1);
    }
}

TEST_F(PainterTest, MasksOfTheDrawnLayersGoIntoTheStencil)
{
    // A slice on the ground from (1000, 1000) to the right, and a mask over part of it.
    auto* mask = new OWMask();
    mask->mKind = OWmaskType::Boxes;
    mask->mboxBounds = ZEGeoBoundingBox2D(1040, 990, 1056, 992);
    mask->maubPixels = Picture({{0x82, 0xFF}, {0x82, 0xFF}});
    mpGrid.reset();
    mpGrid = std::make_unique<OWFastFindGrid>();
    mpGrid->SizeMap(kBlocks, kBlocks);
    mpGrid->SetLayerCount(1);
    mpGrid->AddMask(mask, 0, true);
    Start();
    // The view's corner is at (700, 760), so at zoom 1 the mask's corner (1040, 990) lands on
    // (340, 230).
    mpField->InitializeDisplay(ZEGeoBoundingBox2D(700, 760, 1340, 1240), 1.0f, nullptr, {1000, 1000, 60},
                               Looking({1, 0}, 0.5f, 300));
    mpField->GetProjectionAreas();
    mpField->ApplyMasks();
    // View coordinates: the mask's corner is at (340, 230).
    EXPECT_EQ(mpField->mpStencilBuffer[static_cast<size_t>(230) * kWidth + 339], OWShadowPolygon::kNoMask);
    // The mask is 16 by 2 pixels, so it covers columns 340 to 355 of rows 230 and 231. The checks
    // take its first and last pixel, and a neighbour to the left and one below that must stay
    // free.
    EXPECT_EQ(mpField->mpStencilBuffer[static_cast<size_t>(230) * kWidth + 340], 0);
    EXPECT_EQ(mpField->mpStencilBuffer[static_cast<size_t>(231) * kWidth + 355], 0);
    EXPECT_EQ(mpField->mpStencilBuffer[static_cast<size_t>(232) * kWidth + 345], OWShadowPolygon::kNoMask);
}
