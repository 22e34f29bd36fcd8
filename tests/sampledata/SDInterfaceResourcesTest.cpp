#include "sampledata/art/SDInterfaceResources.h"

#include "game/widgets/OWWidgetMenuInputField.h"
#include "sampledata/art/SDPixel565.h"
#include "sampledata/fonts/SDFontSet.h"
#include "sampledata/resources/SDResourceWriter.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZENativeFont.h"
#include "zelibng/text/ZENativeRenderContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The file is painted once for all the tests: it takes a few seconds.
class InterfaceResources : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestScreen();
        mpFolder = new TemporaryFolder;
        mpWriter = new SDResourceWriter;
        SDInterfaceResources::Add(*mpWriter, nullptr);
        ASSERT_TRUE(mpWriter->Write(*mpFolder / "DEFAULT.RES")) << mpWriter->GetFault();
        mpManager = new ZEResourceManager;
        ASSERT_TRUE(mpManager->AttachResourceFile(*mpFolder / "DEFAULT.RES"));
    }
    static void TearDownTestSuite()
    {
        delete mpManager;
        delete mpWriter;
        delete mpFolder;
    }

    // The picture of one slot as the game's surface holds it; empty when the slot has none.
    static ZEPicture Slot(int32_t id, uint32_t slot)
    {
        uint32_t surface = 0;
        if (!mpManager->GetSurfaceForResource(id, slot, surface) || surface == ZEResourceManager::kNoSurface)
            return ZEPicture();
        return ZEPicture(TestScreen(), surface);
    }

    static bool Holds(const ZEPicture& picture, uint16_t value)
    {
        for (uint16_t y = 0; y < picture.GetHeight(); ++y)
            for (uint16_t x = 0; x < picture.GetWidth(); ++x)
                if (picture.GetPixel16(x, y) == value)
                    return true;
        return false;
    }

    static bool Same(const ZEPicture& a, const ZEPicture& b)
    {
        if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
            return false;
        for (uint16_t y = 0; y < a.GetHeight(); ++y)
            for (uint16_t x = 0; x < a.GetWidth(); ++x)
                if (a.GetPixel16(x, y) != b.GetPixel16(x, y))
                    return false;
        return true;
    }

    static inline TemporaryFolder* mpFolder = nullptr;
    static inline SDResourceWriter* mpWriter = nullptr;
    static inline ZEResourceManager* mpManager = nullptr;
};

// The cursors of the game view, by what the pointer is over; the second of a pair is the refusal.
const std::vector<int32_t> kGameViewCursors = {
    22,  28,  29,  35,  36,  66,  67,  99,  270, 271, 96,  97,  52,  53,  62,  63,  166, 167, 168,
    275, 64,  65,  91,  102, 103, 104, 112, 248, 181, 222, 223, 94,  95,  100, 101, 105, 106, 169,
    170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 182, 183, 245, 269, 247, 98,  268, 246};

TEST_F(InterfaceResources, EveryCursorOfTheGameViewIsOneShadowedFrame)
{
    for (const int32_t id : kGameViewCursors) {
        EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(id), 1u) << id;
        EXPECT_EQ(mpManager->GetFlagsForMouse(id), 2) << id;
        EXPECT_EQ(mpManager->GetFrameLengthForMouse(id), 4) << id;
        ZEGeoVector2D size;
        ASSERT_TRUE(mpManager->GetDimension(id, size)) << id;
        EXPECT_EQ(size.x, 32) << id;
        EXPECT_EQ(size.y, 32) << id;
        const ZEGeoPoint2D& hotSpot = mpManager->GetHotSpotForMouse(id);
        EXPECT_LT(hotSpot.x, 32) << id;
        EXPECT_LT(hotSpot.y, 32) << id;
        const ZEPicture picture = Slot(id, 0);
        ASSERT_TRUE(picture.IsValid()) << id;
        bool opaque = false;
        for (uint16_t y = 0; y < 32 && !opaque; ++y)
            for (uint16_t x = 0; x < 32 && !opaque; ++x)
                opaque = picture.GetPixel16(x, y) != SDPixel565::kTransparent &&
                         picture.GetPixel16(x, y) != SDPixel565::kShadow;
        EXPECT_TRUE(opaque) << id;
    }
    // An allowed sign and its refusal tell themselves apart.
    const std::pair<int32_t, int32_t> pairs[] = {{28, 29},   {270, 271}, {96, 97},   {52, 53},   {103, 104},
                                                 {94, 95},   {100, 101}, {105, 106}, {169, 170}, {171, 172},
                                                 {173, 174}, {175, 176}, {177, 178}, {179, 180}, {182, 183},
                                                 {245, 269}, {98, 268}};
    for (const auto& [allowed, refused] : pairs) {
        const ZEPicture a = Slot(allowed, 0);
        const ZEPicture b = Slot(refused, 0);
        bool differ = false;
        for (uint16_t y = 0; y < 32; ++y)
            for (uint16_t x = 0; x < 32; ++x)
                differ = differ || a.GetPixel16(x, y) != b.GetPixel16(x, y);
        EXPECT_TRUE(differ) << allowed << " and " << refused;
    }
}

// Some buttons show nothing while disabled: their slot 0 is present but wholly transparent. Others show
// themselves in every state.
TEST_F(InterfaceResources, ButtonsThatVanishWhenDisabledHaveABlankFirstSlot)
{
    const auto blank = [](const ZEPicture& picture) {
        for (uint16_t y = 0; y < picture.GetHeight(); ++y)
            for (uint16_t x = 0; x < picture.GetWidth(); ++x)
                if (picture.GetPixel16(x, y) != SDPixel565::kTransparent)
                    return false;
        return true;
    };
    const struct
    {
        int32_t id;
        bool blank;
    } cases[] = {
        {39, true},   {40, true},   {41, false},  {165, true},  {209, true},  {224, true},  {14, true},
        {15, false},  {407, true},  {408, true},  {412, true},  {413, true},  {403, false}, {404, false},
        {409, false}, {410, false}, {411, false}, {405, false}, {406, false}, {61, false},  {125, false},
    };
    for (const auto& c : cases) {
        const ZEPicture first = Slot(c.id, 0);
        ASSERT_TRUE(first.IsValid()) << c.id;
        EXPECT_EQ(blank(first), c.blank) << c.id;
        EXPECT_FALSE(blank(Slot(c.id, 1))) << c.id << ": the idle state shows the button";
    }
}

TEST_F(InterfaceResources, EveryPictureOfTheMenusIsThereInItsSize)
{
    const struct
    {
        int32_t first, last;
        uint32_t pictures;
        int width, height;
    } cases[] = {
        {17, 17, 1, 24, 24},
        {186, 189, 1, 1024, 768},
        {161, 161, 1, 1024, 768},
        {309, 309, 1, 1024, 768},
        {308, 308, 1, 480, 1000},
        {147, 147, 1, 496, 463},
        {237, 237, 1, 400, 200},
        {190, 190, 4, 160, 40},
        {145, 146, 4, 41, 41},
        {277, 278, 4, 41, 41},
        {157, 160, 4, 41, 41},
        {297, 298, 4, 320, 180},
        {191, 191, 6, 413, 36},
        {211, 211, 5, 140, 40},
        {210, 210, 7, 40, 18},
        {201, 201, 6, 16, 16},
        {164, 164, 1, 160, 120},
        {252, 267, 5, 120, 160},
        {142, 142, 2, 15, 15},
        {283, 283, 1, 400, 6},
        {123, 123, 1, 629, 480},
        {125, 129, 4, 90, 80},
        {130, 132, 4, 35, 35},
        {124, 124, 4, 21, 21},
        {225, 225, 1, 20, 24},
        {238, 239, 1, 20, 24},
        {227, 236, 1, 100, 60},
        {133, 133, 1, 220, 100},
        {279, 279, 5, 32, 32},
        {134, 134, 3, 32, 42},
        {135, 135, 3, 9, 14},
        // The game view's windows and the signs over the map, in the sizes and counts that their
        // drawing takes: the rings and the ground mark, the minimap, the requirements and the titbits.
        {6, 6, 9, 40, 24},
        {69, 69, 9, 40, 24},
        {68, 68, 6, 24, 14},
        {61, 61, 4, 60, 60},
        {30, 30, 21, 5, 5},
        {242, 242, 7, 40, 45},
        {243, 243, 11, 40, 45},
        {244, 244, 10, 40, 45},
        {276, 276, 1, 42, 45},
        {9, 13, 8, 24, 16},
        {16, 16, 54, 24, 24},
        {32, 33, 6, 24, 24},
        {200, 200, 6, 4, 4},
        {118, 118, 1, 4, 4},
        {54, 54, 128, 20, 20},
        {55, 57, 4, 20, 20},
        {119, 122, 4, 20, 20},
        {208, 208, 8, 20, 20},
        {220, 221, 4, 20, 20},
        {249, 249, 4, 20, 20},
        {250, 250, 9, 20, 20},
        {284, 295, 1, 20, 20},
        // The bottom bar for each screen width, and its buttons and arrows.
        {400, 400, 1, 640, 80},
        {401, 401, 1, 800, 80},
        {402, 402, 1, 1024, 80},
        {403, 404, 4, 32, 32},
        {405, 406, 5, 32, 32},
        {407, 413, 4, 32, 32},
        // The portraits: gauge, strip, faces, action buttons, swords, coma signs, trumpet, quick-action
        // slots and the information popup.
        {39, 41, 4, 112, 23},
        {42, 42, 4, 112, 50},
        {71, 75, 4, 112, 50},
        {113, 115, 4, 112, 50},
        {76, 76, 5, 40, 35},
        {77, 77, 5, 32, 35},
        {78, 78, 5, 40, 35},
        {43, 43, 5, 40, 35},
        {44, 44, 5, 32, 35},
        {45, 45, 5, 40, 35},
        {79, 79, 5, 40, 35},
        {80, 80, 5, 32, 35},
        {81, 82, 5, 40, 35},
        {83, 83, 5, 32, 35},
        {84, 85, 5, 40, 35},
        {86, 86, 5, 32, 35},
        {87, 88, 5, 40, 35},
        {89, 89, 5, 32, 35},
        {90, 90, 5, 40, 35},
        {192, 195, 5, 56, 35},
        {116, 117, 5, 56, 35},
        {299, 307, 1, 112, 50},
        {165, 165, 4, 40, 40},
        {209, 209, 4, 40, 40},
        {224, 224, 4, 94, 31},
        {14, 15, 4, 33, 33},
        {218, 218, 1, 91, 24},
        {219, 219, 1, 91, 42},
        {216, 217, 1, 16, 16},
    };
    size_t records = kGameViewCursors.size();
    for (const auto& c : cases)
        for (int32_t id = c.first; id <= c.last; ++id) {
            ++records;
            EXPECT_EQ(mpManager->GetNumberOfPictureOfCollection(id), c.pictures) << id;
            ZEGeoVector2D size;
            ASSERT_TRUE(mpManager->GetDimension(id, size)) << id;
            EXPECT_EQ(size.x, c.width) << id;
            EXPECT_EQ(size.y, c.height) << id;
            for (uint32_t slot = 0; slot < c.pictures; ++slot)
                EXPECT_TRUE(Slot(id, slot).IsValid())
                    << id << " slot " << slot << " would read as the screen";
        }
    EXPECT_EQ(mpWriter->GetIds().size(), records) << "and nothing else";
}

TEST_F(InterfaceResources, AllStatesOfAWidgetShareOneSize)
{
    // The input field's caret and the scroll bar's knob are pieces of their own.
    const struct
    {
        int32_t id;
        uint32_t states;
    } cases[] = {{190, 4}, {145, 4}, {160, 4}, {297, 4}, {191, 5},
                 {211, 5}, {210, 7}, {125, 4}, {130, 4}, {124, 4}};
    for (const auto& c : cases) {
        const ZEPicture first = Slot(c.id, 0);
        for (uint32_t state = 1; state < c.states; ++state) {
            const ZEPicture other = Slot(c.id, state);
            EXPECT_EQ(other.GetWidth(), first.GetWidth()) << c.id << " state " << state;
            EXPECT_EQ(other.GetHeight(), first.GetHeight()) << c.id << " state " << state;
        }
    }
    EXPECT_EQ(Slot(191, 5).GetWidth(), 6) << "a bar of two behind four blank columns";
    EXPECT_EQ(Slot(191, 5).GetHeight(), 20);
    EXPECT_EQ(Slot(201, 3).GetWidth(), 14);
    EXPECT_EQ(Slot(201, 3).GetHeight(), 8);
}

TEST_F(InterfaceResources, EveryStateLooksDifferentAndEverySignIsItsOwn)
{
    const int32_t widgets[] = {190, 145, 146, 277, 278, 157, 158, 159, 160, 297, 298, 191,
                               211, 210, 125, 126, 127, 128, 129, 130, 124, 258, 279};
    for (const int32_t id : widgets) {
        const uint32_t count = mpManager->GetNumberOfPictureOfCollection(id);
        for (uint32_t a = 0; a < count; ++a)
            for (uint32_t b = a + 1; b < count; ++b)
                EXPECT_FALSE(Same(Slot(id, a), Slot(id, b))) << id << ": " << a << " and " << b;
    }
    const int32_t signs[] = {145, 146, 277, 278, 157, 158, 159, 160};
    for (const int32_t a : signs)
        for (const int32_t b : signs)
            if (a < b) {
                EXPECT_FALSE(Same(Slot(a, 1), Slot(b, 1))) << a << " and " << b;
            }
}

// The requirements strip shows a member by his face, whether the mission asks for him (242) or he fills
// a free place of the team (244), though the two sets number the gang in different orders; every member
// has a face of his own, and only an unknown place stays blank.
TEST_F(InterfaceResources, TheRequirementsShowEveryMemberByHisOwnFace)
{
    const struct
    {
        const char* member;
        uint32_t required, optional;
    } members[] = {{"Tarlen", 1, 6},  {"Quellin", 2, 8}, {"Penwick", 3, 7},
                   {"Bramlet", 4, 1}, {"Dunmolt", 5, 9}, {"Ysmere", 6, 2}};
    for (const auto& m : members)
        EXPECT_TRUE(Same(Slot(242, m.required), Slot(244, m.optional))) << m.member;
    for (uint32_t a = 0; a < 10; ++a)
        for (uint32_t b = a + 1; b < 10; ++b)
            EXPECT_FALSE(Same(Slot(244, a), Slot(244, b))) << a << " and " << b;
    EXPECT_TRUE(Same(Slot(242, 0), Slot(244, 0)));
}

TEST_F(InterfaceResources, TheInputFieldIsOpaqueAllOverAndItsStatesDiffer)
{
    for (uint32_t state = 0; state < 5; ++state)
        EXPECT_FALSE(Holds(Slot(191, state), SDPixel565::kTransparent)) << state;
    // The rows of lists use slots 3 and 4 as "on": they must not look like the idle field.
    const ZEPicture idle = Slot(191, 1);
    const ZEPicture on = Slot(191, 3);
    EXPECT_NE(idle.GetPixel16(200, 18), on.GetPixel16(200, 18));
}

// The name field of the menus, drawn from its sample pictures in the font it writes with: after any letter
// typed, the caret stands just right of that letter, clear of it.
TEST_F(InterfaceResources, TheCaretStandsJustAfterTheLetterTypedLast)
{
    const std::filesystem::path data = mpFolder->Path() / "Data";
    ASSERT_TRUE(SDFontSet::Write(data.string()));
    const auto& files = SDFontSet::GetFiles();
    const auto file = std::find_if(files.begin(), files.end(), [](const SDFontFile& f) {
        return std::count(f.maNames.begin(), f.maNames.end(), OWWidgetMenuInputField::kFontName) != 0;
    });
    ASSERT_NE(file, files.end());
    ZENativeFont font;
    ASSERT_TRUE(font.Load((data / SDFontSet::kFolder / file->mstrFile).string()));
    ZENativeRenderContext context(ZEDrawManager::kScreen);
    font.AttachToRenderContext(&context, 0);

    OWWidgetMenuInputField field;
    ASSERT_TRUE(field.Create(ZEGeoPoint2D(35, 130), nullptr));
    field.GetInputFieldText().SetFont(&font);
    field.GetInputFieldText().SetDisabledFont(&font);
    field.GetRenderer().AttachToInputFieldText(&field.GetInputFieldText());
    field.AttachToDisplay(ZEDrawManager::kScreen);
    const ZEGeoBoundingBox2D& box = field.GetBox();
    const auto left = static_cast<uint16_t>(box.GetMin().x);
    const auto top = static_cast<uint16_t>(box.GetMin().y);
    const auto width = static_cast<uint16_t>(ZEWidthOf(box));
    const auto height = static_cast<uint16_t>(ZEHeightOf(box));
    const auto draw = [&](const std::wstring& text, bool caret) {
        field.SetText(text);
        field.GetInputFieldText().ShowCaret(caret);
        field.Refresh();
        const ZEPicture screen(TestScreen(), ZEDrawManager::kScreen);
        std::vector<uint16_t> pixels;
        for (uint16_t y = top; y < top + height; ++y)
            for (uint16_t x = left; x < left + width; ++x)
                pixels.push_back(screen.GetPixel16(x, y));
        return pixels;
    };
    // The first and the last column, from the field's left, in which two drawings differ.
    const auto differing = [&](const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
        std::pair<int, int> columns{width, -1};
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                const int x = static_cast<int>(i % width);
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        return columns;
    };
    // Not even a glyph whose ink reaches past its advance runs under the caret, and none leaves so wide a
    // gap that the caret seems to stand after a blank.
    constexpr int kWidestGap = 3;
    const std::vector<uint16_t> empty = draw(L"", false);
    for (wchar_t letter = L'!'; letter <= L'~'; ++letter) {
        const std::wstring text(1, letter);
        const std::vector<uint16_t> plain = draw(text, false);
        const auto [inkLeft, inkRight] = differing(empty, plain);
        const auto [caretLeft, caretRight] = differing(plain, draw(text, true));
        ASSERT_GE(inkRight, 0) << static_cast<char>(letter);
        ASSERT_GE(caretRight, 0) << static_cast<char>(letter);
        EXPECT_GT(caretLeft, inkRight) << "the caret stands inside " << static_cast<char>(letter);
        EXPECT_LE(caretLeft - inkRight - 1, kWidestGap) << static_cast<char>(letter);
    }
    font.DetachFromRenderContext();
}

TEST_F(InterfaceResources, OnlyTheCreditsAndThePointerDarkenWhatLiesBeneath)
{
    for (const int32_t id : mpWriter->GetIds()) {
        const bool darkens =
            id == 308 || id == 17 || std::count(kGameViewCursors.begin(), kGameViewCursors.end(), id) != 0;
        for (uint32_t slot = 0; slot < mpManager->GetNumberOfPictureOfCollection(id); ++slot)
            EXPECT_EQ(Holds(Slot(id, slot), SDPixel565::kShadow), darkens) << id << " slot " << slot;
    }
    EXPECT_TRUE(Holds(Slot(308, 0), SDPixel565::kTransparent))
        << "the credits leave the backdrop's sides alone";
}

// The frame bank keeps a picture by its opaque pixels: one without any cannot be had, and the rings,
// centred by that cropped size, would jump about unless each is opaque all over.
TEST_F(InterfaceResources, EverySignOfTheGameViewHasOpaquePixelsAndTheRingsAreOpaqueAllOver)
{
    std::vector<int32_t> signs = {6,  68,  69,  13,  12,  11,  10,  9,   16,  32,  33,  54,  55, 56,
                                  57, 119, 120, 121, 122, 118, 200, 208, 220, 221, 249, 250, 30};
    for (int32_t production = 284; production <= 295; ++production)
        signs.push_back(production);
    for (const int32_t id : signs)
        for (uint32_t slot = 0; slot < mpManager->GetNumberOfPictureOfCollection(id); ++slot) {
            const ZEPicture picture = Slot(id, slot);
            bool opaque = false;
            for (uint16_t y = 0; y < picture.GetHeight() && !opaque; ++y)
                for (uint16_t x = 0; x < picture.GetWidth() && !opaque; ++x)
                    opaque = picture.GetPixel16(x, y) != SDPixel565::kTransparent;
            EXPECT_TRUE(opaque) << id << " slot " << slot;
        }
    // The everyday ring shines in its green channel, the swordfight's in its red one, which the blend
    // takes as opacity; black round them counts as nothing.
    const struct
    {
        int32_t id;
        int shift;
        int bits;
    } rings[] = {{6, 5, 6}, {69, 11, 5}};
    for (const auto& ring : rings)
        for (uint32_t slot = 0; slot < 9; ++slot) {
            const ZEPicture picture = Slot(ring.id, slot);
            EXPECT_FALSE(Holds(picture, SDPixel565::kTransparent)) << ring.id << " slot " << slot;
            int brightest = 0;
            for (uint16_t y = 0; y < picture.GetHeight(); ++y)
                for (uint16_t x = 0; x < picture.GetWidth(); ++x)
                    brightest = std::max(brightest,
                                         (picture.GetPixel16(x, y) >> ring.shift) & ((1 << ring.bits) - 1));
            EXPECT_GT(brightest, (1 << ring.bits) / 3) << ring.id << " slot " << slot;
            EXPECT_EQ(picture.GetPixel16(0, 0), 0) << "the corners are black";
        }
    // The ring grows brighter as it pulses.
    const auto green = [](const ZEPicture& picture) {
        int sum = 0;
        for (uint16_t y = 0; y < picture.GetHeight(); ++y)
            for (uint16_t x = 0; x < picture.GetWidth(); ++x)
                sum += (picture.GetPixel16(x, y) >> 5) & 0x3F;
        return sum;
    };
    EXPECT_LT(green(Slot(6, 0)), green(Slot(6, 8)));
}

TEST_F(InterfaceResources, ThePointerIsAShadowedArrowPointingFromItsCorner)
{
    EXPECT_EQ(mpManager->GetFlagsForMouse(17), 2);
    EXPECT_EQ(mpManager->GetFrameLengthForMouse(17), 4);
    const ZEGeoPoint2D& hotSpot = mpManager->GetHotSpotForMouse(17);
    EXPECT_EQ(hotSpot.x, 1);
    EXPECT_EQ(hotSpot.y, 1);
    const ZEPicture pointer = Slot(17, 0);
    EXPECT_NE(pointer.GetPixel16(1, 1), SDPixel565::kTransparent) << "the tip lies on the hot spot";
    EXPECT_EQ(pointer.GetPixel16(22, 2), SDPixel565::kTransparent);
}

}   // namespace
