#include "game/core/Toolbox.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

constexpr std::uint32_t kSlideStep = 20;   // ms between two looks at the input
constexpr double kMillisecondsPerSecond = 1000.0;

// Converts the picture to the screen's pixel format; false for a screen of another depth.
bool ToScreenFormat(ZEDrawManager& draw, ZEPictureSixteen& picture)
{
    ZEPicturePixel format = ZEPicturePixel::RGB16;
    if (draw.GetBitDepth() == 15)
        format = ZEPicturePixel::RGB15;
    else if (draw.GetBitDepth() != 16)
        return false;
    return picture.GetPixelFormat() == format || picture.SetPixelFormat(format, ZEPictureConversionHint{});
}

void BlitAtCorner(ZEDrawManager& draw, std::uint32_t surface, ZEBlitFlags flags)
{
    const ZEGeoBoundingBox2D to(0, 0, draw.GetWidth(surface), draw.GetHeight(surface));
    draw.Blit(surface, nullptr, ZEDrawManager::kScreen, &to, flags);
}

// Copies the picture into a surface of its own size and blits that to the screen's top-left corner.
std::uint32_t ShowAtCorner(ZEDrawManager& draw, ZEPictureSixteen& picture, ZEBlitFlags flags)
{
    const std::uint32_t surface = draw.CreateSurface(picture.GetWidth(), picture.GetHeight(), 0, false);
    if (surface == ZEDrawManager::kNoSurface)
        return surface;
    picture.SaveToSurface(draw, surface);
    BlitAtCorner(draw, surface, flags);
    return surface;
}

}   // namespace

void Toolbox::DisplayPicture(const char* path, bool wait)
{
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    if (draw == nullptr)
        return;
    const std::uint16_t screenWidth = draw->GetWidth(ZEDrawManager::kScreen);
    const std::uint16_t screenHeight = draw->GetHeight(ZEDrawManager::kScreen);

    ZEFile file;
    ZEPictureSixteen picture;
    if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError || !picture.LoadFromStream(file)) {
        ZEError(false, __FILE__, __LINE__, "Unable to load picture from pak file");
        return;
    }
    if (!ToScreenFormat(*draw, picture)) {
        ZEError(false, __FILE__, __LINE__, "Unsupported bit depth for loading screen !");
        return;
    }
    // Each axis on which the picture is larger than the screen is cut to the screen, centred; when the
    // difference is odd the extra pixel comes off the left or top side.
    const int width = std::min<int>(picture.GetWidth(), screenWidth);
    const int height = std::min<int>(picture.GetHeight(), screenHeight);
    if (width < picture.GetWidth() || height < picture.GetHeight()) {
        const ZEGeoPoint2D corner(float((picture.GetWidth() - width + 1) / 2),
                                  float((picture.GetHeight() - height + 1) / 2));
        picture.OperatorCrop(corner, ZEGeoVector2D(float(width), float(height)));
    }
    // The rest of the screen is black, as the whole-screen picture it stands for would leave it.
    draw->Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlit::UpdateAtOnce);
    const std::uint32_t surface = ShowAtCorner(*draw, picture, ZEBlit::UpdateAtOnce);
    if (surface != ZEDrawManager::kNoSurface)
        draw->DeleteSurface(surface);
    file.Close();
    if (wait)
        ZEThreadedInput::GetChar();
}

void Toolbox::PlaySlide(const std::string& name, std::uint16_t seconds)
{
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    ZEFile file;
    if (file.Open(kInterfaceFolder + name, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(true, __FILE__, __LINE__, "Unable to open the specified slide show file");
        return;
    }
    draw->Fill(ZEDrawManager::kScreen, nullptr, 0, {});
    draw->Flip();
    draw->Fill(ZEDrawManager::kScreen, nullptr, 0, {});

    bool escaped = false;
    while (file.GetPosition() < file.GetSize() && !escaped) {
        ZEInputMouseState mouse;
        ZEInputKeyboardState keyboard;
        // A damaged show ends at its first picture that does not read: such a picture keeps the size
        // its header claims, and a surface of that size could take the machine's memory for a slide
        // that has nothing to show.
        ZEPictureSixteen slide;
        if (!slide.LoadFromStream(file))
            break;
        const std::uint32_t surface = ShowAtCorner(*draw, slide, {});
        draw->Flip();
        if (surface != ZEDrawManager::kNoSurface)
            BlitAtCorner(*draw, surface, {});

        const std::uint32_t start = SDL_GetTicks();
        bool skipped = false;
        do {
            SDL_Delay(kSlideStep);
            while (ZEThreadedInput::PopInput(mouse, keyboard)) {
            }
            skipped = mouse.mbLeft || mouse.mbRight ||
                      std::any_of(keyboard.maubKey.begin(), keyboard.maubKey.end(),
                                  [](auto key) { return key != 0; });
            escaped = keyboard.IsDown(kKeyEscape);
            ProcessMessage();
        } while (!skipped && !((SDL_GetTicks() - start) / kMillisecondsPerSecond > seconds));

        if (surface != ZEDrawManager::kNoSurface)
            draw->DeleteSurface(surface);
    }
    file.Close();
}
