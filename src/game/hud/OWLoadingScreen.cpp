/*
 * Reads three pictures one after another from a single data file, turns the third into a height
 * for each screen pixel, and mixes the first two on screen by comparing those heights with a
 * threshold that falls as progress rises. Initialize has to run before Refresh, because it fetches
 * the draw manager, the screen size, the surfaces and the fonts that drawing relies on; Close
 * gives the surfaces, heights and fonts back. The heights live in a global buffer that
 * GenerateSand allocates and RenderSand reads. Without a draw manager, Initialize and Refresh
 * report success and draw nothing.
 */
#include "game/hud/OWLoadingScreen.h"

#include "game/campaign/OWMission.h"
#include "game/core/OWFontManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/base/ToolboxText.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZENativeRenderContext.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

OWLoadingScreen gLoadingScreen;
uint8_t* gpHeightField = nullptr;

namespace {

// Marks a picture that could not be loaded. It equals the initial value of the surface members, so
// RenderSand and Close can skip such a picture with one test.
constexpr uint32_t kNoSurface = 0xFFFFFFFF;
constexpr int32_t kStepTexts = 37;
constexpr float kVersionBoxHeight = 100.0f;

// Where a picture of the given length starts against the screen's: its centre cut out when it is
// longer, centred on the screen when it is shorter (a negative start).
int32_t CutStart(int32_t picture, int32_t screen)
{
    // An odd excess rounds up: 1025 against 1024 gives 1, so columns 1 to 1024 are used, which
    // still lie inside the picture. A picture of 640 on a screen of 800 gives -80.
    return picture >= screen ? (picture - screen + 1) / 2 : -((screen - picture) / 2);
}

// Widens each channel to 8 bits by shifting and weighs them so that the weights add up to 100.
// White at depth 16 gives (39 * 248 + 50 * 252 + 11 * 248) / 100 = 250, so the result fits the
// byte GenerateSand stores it in.
uint32_t Brightness(uint16_t pixel, uint16_t depth)
{
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = (pixel & 0x1F) << 3;
    if (depth == 15) {
        red = ((pixel >> 10) & 0x1F) << 3;
        green = ((pixel >> 5) & 0x1F) << 3;
    } else {
        red = ((pixel >> 11) & 0x1F) << 3;
        green = ((pixel >> 5) & 0x3F) << 2;
    }
    return (39 * red + 50 * green + 11 * blue) / 100;
}

}   // namespace

OWLoadingScreen::OWLoadingScreen() = default;

OWLoadingScreen::~OWLoadingScreen() = default;

// Looks first for the level's own file, in a folder named by the number padded to two digits (3
// becomes "03"), then falls back to the common one. If neither exists, the error is raised and the
// fallback path is still what gets returned.
std::string OWLoadingScreen::GetDataFile(const OWMission* mission, uint32_t levelNumber)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02u", levelNumber);
    const std::string level =
        mission != nullptr && mission->mpProfile != nullptr ? mission->mpProfile->levelName : "";
    std::string path = gGlobalOptions.strLevelsFolder + "/" + number + "/" + level + ".pak";
    if (ZEFile::Exists(path))
        return path;
    path = gGlobalOptions.strInterfaceFolder + "/Loading.pak";
    if (!ZEFile::Exists(path))
        ZEError(true, __FILE__, __LINE__, "Loading screen : Unable to find a loading screen data file.");
    return path;
}

bool OWLoadingScreen::Initialize(const OWMission* mission, uint32_t levelNumber, float total)
{
    mfTotal = total;
    mfProgress = 0.0f;
    mpDrawManager = ZEDrawManager::mpDrawManager;
    if (mpDrawManager == nullptr)
        return true;
    mulWidth = mpDrawManager->GetScreenWidth();
    mulHeight = mpDrawManager->GetScreenHeight();
    mpDrawManager->Fill(0, nullptr, 0, ZEBlitFlags());
    mpDrawManager->Flip();

    // The context has to exist before the fonts are attached to it; Close undoes this in the
    // opposite order.
    mpRenderContext = std::make_unique<ZENativeRenderContext>(0);
    mpLoadingFont = OWFontManager::GetInstance().GetFont("Loading");
    mpVersionFont = OWFontManager::GetInstance().GetFont("Version");
    for (ZEFont* font : {mpLoadingFont.get(), mpVersionFont.get()})
        if (font != nullptr)
            font->AttachToRenderContext(mpRenderContext.get(), 0);

    // The stream is read strictly forwards, so the order of these three calls decides which
    // picture is shown first, which replaces it and which becomes the sand.
    ZEFile file(GetDataFile(mission, levelNumber), ZEfileMode::Read);
    mulFirstPicture = CreateSurfaceForPicture(file);
    mulSecondPicture = CreateSurfaceForPicture(file);
    GenerateSand(file);
    file.Close();
    return true;
}

// Returns a surface that the caller owns and must delete, or kNoSurface on failure.
uint32_t OWLoadingScreen::CreateSurfaceForPicture(ZEFile& file)
{
    ZEPictureSixteen picture;
    if (!picture.LoadFromStream(file)) {
        ZEError(false, __FILE__, __LINE__, "Unable to load picture from pak file");
        return kNoSurface;
    }
    // The surface takes the screen's size, not the picture's, so that one pair of coordinates
    // serves the screen, both pictures and the height field.
    const uint32_t surface = mpDrawManager->CreateSurface(static_cast<uint16_t>(mulWidth),
                                                          static_cast<uint16_t>(mulHeight), 0, false);
    const int16_t depth = mpDrawManager->GetBitDepth();
    if (depth != 15 && depth != 16) {
        ZEError(false, __FILE__, __LINE__, "Unsupported bit depth for loading screen !");
        mpDrawManager->DeleteSurface(surface);
        return kNoSurface;
    }
    // Conversion to the screen's own format lets the pixels be copied below as raw 16-bit values.
    picture.SetPixelFormat(depth == 15 ? ZEPicturePixel::RGB15 : ZEPicturePixel::RGB16,
                           ZEPictureConversionHint::Default);
    // The centre of a larger picture, a smaller one centred on colour 0; each dimension on its own.
    mpDrawManager->Fill(surface, nullptr, 0, ZEBlitFlags());
    ZEDrawViewport view;
    if (!mpDrawManager->GetSurfaceViewport(surface, view, 0))
        return surface;
    const int32_t left = CutStart(picture.GetWidth(), static_cast<int32_t>(mulWidth));
    const int32_t top = CutStart(picture.GetHeight(), static_cast<int32_t>(mulHeight));
    for (int32_t y = 0; y < static_cast<int32_t>(mulHeight); ++y) {
        const int32_t py = y + top;
        // With 480 picture rows on a screen of 600, top is -60: screen rows 0 to 59 and 540 to 599
        // are skipped and keep colour 0.
        if (py < 0 || py >= picture.GetHeight())
            continue;
        // The pitch counts bytes while the pointer steps over two-byte pixels, hence the halving.
        uint16_t* row = view.mpPixels + static_cast<size_t>(y) * (view.mulPitch / 2);
        for (int32_t x = 0; x < static_cast<int32_t>(mulWidth); ++x) {
            const int32_t px = x + left;
            if (px >= 0 && px < picture.GetWidth())
                row[x] = picture.GetPixel16(static_cast<uint16_t>(px), static_cast<uint16_t>(py));
        }
    }
    mpDrawManager->ReleaseSurfaceViewport(view);
    return surface;
}

void OWLoadingScreen::GenerateSand(ZEFile& file)
{
    const uint32_t surface = CreateSurfaceForPicture(file);
    const size_t count = static_cast<size_t>(mulWidth) * mulHeight;
    // Freeing the former field first lets this run again without a Close in between. The new one
    // starts zeroed, which the early return below relies on.
    delete[] gpHeightField;
    gpHeightField = new uint8_t[count]();
    // A sand picture that cannot be read leaves every height at 0.
    ZEDrawViewport view;
    if (surface == kNoSurface || !mpDrawManager->GetSurfaceViewport(surface, view, 0)) {
        if (surface != kNoSurface)
            mpDrawManager->DeleteSurface(surface);
        return;
    }
    if (view.muwBitDepth != 15 && view.muwBitDepth != 16)
        ZEError(true, __FILE__, __LINE__, "Invalid surface depth !");
    // 256 lies above any brightness, so the first pixel sets both limits.
    uint32_t smallest = 256;
    uint32_t largest = 0;
    for (uint32_t y = 0; y < mulHeight; ++y)
        for (uint32_t x = 0; x < mulWidth; ++x) {
            const uint32_t value = Brightness(
                view.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)), view.muwBitDepth);
            gpHeightField[static_cast<size_t>(y) * mulWidth + x] = static_cast<uint8_t>(value);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
    mpDrawManager->ReleaseSurfaceViewport(view);
    mpDrawManager->DeleteSurface(surface);
    // A sand of one brightness has no range to stretch: every height is 0.
    if (largest <= smallest) {
        std::fill(gpHeightField, gpHeightField + count, uint8_t{0});
        return;
    }
    // Stretches the range found to 0..255. With brightness from 50 to 200 the scale is 1.7, and a
    // value of 125 becomes 75 * 1.7 = 127.5, stored as 127.
    const float scale = 255.0f / static_cast<float>(largest - smallest);
    for (size_t i = 0; i < count; ++i)
        gpHeightField[i] = static_cast<uint8_t>(static_cast<float>(gpHeightField[i] - smallest) * scale);
}

// Pixels whose height is above the threshold show the second picture, so the brightest sand gives
// way first. Each early return releases the viewports already obtained.
void OWLoadingScreen::RenderSand(uint32_t threshold)
{
    if (gpHeightField == nullptr)
        return;
    ZEDrawViewport screen;
    ZEDrawViewport first;
    ZEDrawViewport second;
    if (!mpDrawManager->GetSurfaceViewport(0, screen, 0))
        return;
    if (mulFirstPicture == kNoSurface || !mpDrawManager->GetSurfaceViewport(mulFirstPicture, first, 0)) {
        mpDrawManager->ReleaseSurfaceViewport(screen);
        return;
    }
    if (mulSecondPicture == kNoSurface || !mpDrawManager->GetSurfaceViewport(mulSecondPicture, second, 0)) {
        mpDrawManager->ReleaseSurfaceViewport(first);
        mpDrawManager->ReleaseSurfaceViewport(screen);
        return;
    }
    for (uint32_t y = 0; y < mulHeight; ++y) {
        uint16_t* out = screen.mpPixels + static_cast<size_t>(y) * (screen.mulPitch / 2);
        for (uint32_t x = 0; x < mulWidth; ++x) {
            const bool stays = gpHeightField[static_cast<size_t>(y) * mulWidth + x] <= threshold;
            out[x] = (stays ? first : second).GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
        }
    }
    mpDrawManager->ReleaseSurfaceViewport(second);
    mpDrawManager->ReleaseSurfaceViewport(first);
    mpDrawManager->ReleaseSurfaceViewport(screen);
}

bool OWLoadingScreen::Refresh()
{
    if (mpDrawManager == nullptr)
        return true;
    // While the program is inactive this call only handles messages; once active again it returns
    // without drawing and leaves that to the next call.
    if (!active) {
        while (!active)
            Toolbox::WaitAndProcessMessage();
        return true;
    }
    mpDrawManager->Fill(0, nullptr, 0, ZEBlitFlags());
    // The square makes the threshold fall fast at first: 256 at the start, above any height, then
    // 64 at half progress and 0 at the end. mfTotal is the divisor and must not be 0, and
    // mfProgress should not pass it, or the square grows again and the first picture returns.
    const float left = 1.0f - mfProgress / mfTotal;
    RenderSand(static_cast<uint32_t>(left * left * 256.0f));

    std::wstring step;
    if (ZEResourceManager::mpResourceManager != nullptr)
        ZEResourceManager::mpResourceManager->GetStringForResource(kStepTexts, mulText, step);

    if (mpVersionFont != nullptr) {
        char version[128];
        std::snprintf(version, sizeof version, "v%d.%d %s", gGlobalOptions.uwVersionMajor,
                      gGlobalOptions.uwVersionMinor, gGlobalOptions.strVersionExtra.c_str());
        ZESimpleTextRenderer renderer;
        renderer.Render(*mpVersionFont, Toolbox::Convert(std::string(version)),
                        ZEGeoBoundingBox2D(0, 0, static_cast<float>(mulWidth), kVersionBoxHeight),
                        ZETextLayout::Right, 0, true);
    }
    mpDrawManager->Flip();
    Toolbox::ProcessMessage();
    return true;
}

// Every handle and pointer freed here is reset, so a second call finds nothing left to free.
bool OWLoadingScreen::Close()
{
    if (mpDrawManager != nullptr) {
        if (mulFirstPicture != kNoSurface)
            mpDrawManager->DeleteSurface(mulFirstPicture);
        if (mulSecondPicture != kNoSurface)
            mpDrawManager->DeleteSurface(mulSecondPicture);
    }
    mulFirstPicture = kNoSurface;
    mulSecondPicture = kNoSurface;
    delete[] gpHeightField;
    gpHeightField = nullptr;
    // The fonts are detached while the render context they were attached to still exists.
    for (ZEFont* font : {mpLoadingFont.get(), mpVersionFont.get()})
        if (font != nullptr)
            font->DetachFromRenderContext();
    mpLoadingFont.reset();
    mpVersionFont.reset();
    mpRenderContext.reset();
    return true;
}
