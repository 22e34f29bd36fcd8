/*
 * Builds the surroundings of a widget test in its constructor and takes them down in its
 * destructor. The draw manager and its screen come first, then the resource manager with a freshly
 * written picture file, then the font and the UI root. During a test, Pass makes input records
 * that point at the UI and its keyboard, while Keys changes what that keyboard reports.
 */
#include "WidgetTestBed.h"

#include "zelibng/graphics/ZEPictureSixteen.h"

#include <SDL/SDL.h>

namespace {

constexpr uint32_t kBaseLine = 12;
constexpr wchar_t kFirstGlyph = L' ';
constexpr wchar_t kLastGlyph = L'~';

std::string WriteTestResources(const TemporaryFolder& folder)
{
    WidgetResourceFile file;
    // Each state of a widget gets a colour of its own, so a test can tell from one opaque pixel
    // which picture was drawn.
    const auto state = [](uint16_t width, uint16_t height, uint16_t color) {
        return std::optional<WidgetPicture>(WidgetPicture::Solid(width, height, color).Hole(0, 0, 5, height));
    };
    file.AddButton(kButton, {state(20, 10, kWhite565), state(20, 10, kRed565), state(20, 10, kBlue565),
                             state(20, 10, 0x1234)});
    // The empty first slot leaves bit 0 of the record's mask clear, and the other three keep their
    // places.
    file.AddButton(kButtonNoDisabled,
                   {std::nullopt, state(20, 10, kRed565), state(20, 10, kBlue565), state(20, 10, 0x1234)});
    file.AddPicture(kPicture, WidgetPicture::Solid(30, 20, kRed565).Hole(15, 0, 30, 20));
    // The first three pictures, 10 wide, and the last three, 8 wide, differ in size, so the two
    // groups can be told apart by their measures.
    file.AddSlider(kListBar, {WidgetPicture::Solid(10, 4, kRed565), WidgetPicture::Solid(10, 2, kBlue565),
                              WidgetPicture::Solid(10, 4, kRed565), WidgetPicture::Solid(8, 2, kWhite565),
                              WidgetPicture::Solid(8, 2, kWhite565), WidgetPicture::Solid(8, 2, kWhite565)});
    const auto field = [](uint16_t color) {
        return std::optional<WidgetPicture>(WidgetPicture::Solid(100, 20, color).Hole(90, 0, 100, 20));
    };
    // The sixth entry is not a state of the field but its 2 x 14 caret.
    file.AddInputField(kField, {field(kWhite565), field(kRed565), field(kBlue565), field(0x1234),
                                field(0x4321), WidgetPicture::Solid(2, 14, kWhite565)});
    file.AddToggle(kToggle, {state(20, 10, kWhite565), state(20, 10, kRed565), state(20, 10, kBlue565),
                             state(20, 10, 0x1234), state(20, 10, 0x4321)});
    const auto notch = [](uint16_t color) {
        return std::optional<WidgetPicture>(WidgetPicture::Solid(20, 10, color));
    };
    file.AddToggle(kNotch, {notch(kWhite565), notch(kRed565), notch(kBlue565), notch(0x1234), notch(0x4321)});
    file.AddSlider(kListBarNoMiddle,
                   {WidgetPicture::Solid(10, 4, kRed565), std::nullopt, WidgetPicture::Solid(10, 4, kRed565),
                    WidgetPicture::Solid(8, 2, kWhite565), WidgetPicture::Solid(8, 2, kWhite565),
                    WidgetPicture::Solid(8, 2, kWhite565)});
    std::string path = folder / "widgets.res";
    file.Write(path);
    return path;
}

// Every printable character is kGlyphWidth pixels wide, so widths in the tests are easy to reckon.
std::unique_ptr<ZENativeFont> MakeFixedFont()
{
    FONT_HEADER header;
    header.ulHeight = kFontHeight;
    NATIVE_FONT_HEADER native;
    native.ulBaseLine = kBaseLine;
    ZENativeFont::CharacterTable characters;
    uint32_t x = 0;
    // x advances with the character, so 'A' (65) lies 33 places after the space (32), at 33 x 8 =
    // 264. From space to tilde there are 95 characters.
    for (wchar_t c = kFirstGlyph; c <= kLastGlyph; ++c, x += kGlyphWidth)
        characters[c] = CharacterInfo{x, kGlyphWidth, 0, 0};
    native.ulCharacterCount = static_cast<uint32_t>(characters.size());
    // The glyph sheets stay empty: the tests measure text, they do not look at it.
    return std::make_unique<ZENativeFont>(header, native, SPACING_FONT_HEADER{}, characters,
                                          ZEPictureSixteen(), ZEPictureSixteen());
}

}   // namespace

WidgetTestBed::WidgetTestBed()
{
    mpDrawManager = std::make_unique<ZEDrawManager>(false, false);
    mpDrawManager->OpenScreen(kScreenWidth, kScreenHeight, 0);
    mpResourceManager = std::make_unique<ZEResourceManager>();
    // GoogleTest's fatal assertions cannot be used in a constructor, so this one only records the
    // failure.
    EXPECT_TRUE(mpResourceManager->AttachResourceFile(WriteTestResources(mFolder)));
    // Surfaces are numbered upwards: a probe tells which ones the resource file took.
    mulLastResourceSurface = mpDrawManager->CreateSurface(1, 1, 0, false);
    mpFont = MakeFixedFont();
    mpUI = std::make_unique<ZEUI>();
    mpUI->AttachToDisplay(ZEDrawManager::kScreen);
    // A first refresh with no keys down gives the keyboard its starting point. A key already held
    // at its first refresh would read as up, and the first Keys call of a test would go unnoticed.
    mpUI->GetKeyboard().Refresh(mKeyboard);
}

// Neither the resource manager nor the draw manager frees the pictures' surfaces when it goes, so the
// bed does; surfaces made later by the widgets themselves are theirs to free.
WidgetTestBed::~WidgetTestBed()
{
    // The users of the pictures go first; the draw manager has to live on for the DeleteSurface
    // calls below.
    mpUI.reset();
    mpFont.reset();
    mpResourceManager.reset();
    // The range includes the probe surface itself, so it is freed along with the pictures.
    for (uint32_t id = ZEDrawManager::kScreenAlias + 1; id <= mulLastResourceSurface; ++id)
        mpDrawManager->DeleteSurface(id);
}

ZEUIInput WidgetTestBed::Pass(float x, float y, std::initializer_list<ZEUIMouseButton> buttons, int16_t wheel)
{
    ZEUIInput input;
    input.mpoint = ZEGeoPoint2D(x, y);
    input.mswWheel = wheel;
    input.mButtons = ZEUIMouseButtons(buttons);
    // The record points at the live keyboard, so a later Keys call shows through inputs made
    // earlier, and no input may outlive the bed.
    input.mpKeyboard = &mpUI->GetKeyboard();
    input.mpUI = mpUI.get();
    return input;
}

void WidgetTestBed::WaitPastFirstDoublePress()
{
    constexpr uint32_t kStep = 10;
    // Returns at once if SDL's clock is already past the delay; otherwise it sleeps in steps of 10
    // ms.
    while (SDL_GetTicks() <= kDoublePressDelayMs + kStep)
        SDL_Delay(kStep);
}

void WidgetTestBed::Keys(std::initializer_list<std::uint16_t> down)
{
    // The state starts out empty each time, so the list names the whole set of keys held:
    // Keys({a}) followed by Keys({b}) releases a and presses b in one refresh, and an empty list
    // lets go of everything.
    mKeyboard = ZEInputKeyboardState{};
    for (std::uint16_t key : down)
        mKeyboard.Set(key, true);
    mpUI->GetKeyboard().Refresh(mKeyboard);
}
