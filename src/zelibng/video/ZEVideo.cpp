/*
 * Copies a 16-bit display surface into mFrame, taking one pixel in every muwStep across and down.
 * Both frame methods go through Capture and differ only in whether 5-6-5 pixels are averaged with
 * their neighbours. Each successful capture replaces the one before, and EndVideoStream empties
 * the buffer.
 */
#include "zelibng/video/ZEVideo.h"

#include "zelibng/graphics/ZEDrawManager.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

constexpr uint16_t kGreenMask565 = 0x07E0;

// 5-6-5 to the stored 5-5-5 form: red moves down a bit, green keeps its top four bits.
uint16_t Store565(uint16_t pixel)
{
    // Bit 5 stays 0: white, 0xFFFF, becomes 0x7FDF.
    return static_cast<uint16_t>(((pixel >> 1) & 0x7FC0) | (pixel & 0x1F));
}

// Channels are summed apart so that none carries into the next, and division rounds down: blues
// 31, 31, 31 and 30 give 30. Four equal pixels give the same result as Store565.
uint16_t Average565(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    const uint16_t pixels[] = {a, b, c, d};
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    for (const uint16_t p : pixels) {
        red += p >> 11;
        green += (p >> 6) & 0x1F;
        blue += p & 0x1F;
    }
    red /= 4;
    green /= 4;
    blue /= 4;
    return static_cast<uint16_t>((red << 10) | ((green >> 1) << 6) | blue);
}

}   // namespace

// A step of 0 would never leave the bottom row: the capture would hang the game loop.
ZEVideo::ZEVideo(uint32_t surface, uint16_t step) : mulSurface(surface), muwStep(std::max<uint16_t>(step, 1))
{}

bool ZEVideo::InitializeVideoStream(const std::string& /*path*/, uint32_t /*compressionMode*/,
                                    uint32_t /*rate*/, uint16_t /*quality*/)
{
    return true;
}

bool ZEVideo::CompressFrame()
{
    return Capture(false);
}

bool ZEVideo::FilterAndCompressFrame()
{
    return Capture(true);
}

void ZEVideo::EndVideoStream()
{
    mFrame.clear();
    mFrame.shrink_to_fit();
}

bool ZEVideo::Capture(bool filtered)
{
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    SDL_Surface* surface = draw != nullptr ? draw->GetSurface(mulSurface) : nullptr;
    // The lock is tried last, so a failure here leaves nothing to unlock and keeps the previous
    // mFrame.
    if (surface == nullptr || surface->format->BytesPerPixel != 2 || SDL_LockSurface(surface) < 0)
        return false;
    const bool is565 = surface->format->Gmask == kGreenMask565;
    const int width = surface->w;
    const int height = surface->h;
    auto pixel = [&](int x, int y) {
        // Clamping repeats the edge pixel when the filter reaches past the right or top border.
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return static_cast<const uint16_t*>(surface->pixels)[y * (surface->pitch / 2) + x];
    };
    mFrame.clear();
    // Rows are stored bottom first; y must be signed to pass below 0. At 640 x 480, a step of 2
    // gives 320 x 240 pixels.
    for (int y = height - 1; y >= 0; y -= muwStep) {
        for (int x = 0; x < width; x += muwStep) {
            const uint16_t p = pixel(x, y);
            if (!is565)
                mFrame.push_back(p);
            else if (filtered)
                mFrame.push_back(Average565(p, pixel(x + 1, y), pixel(x, y - 1), pixel(x + 1, y - 1)));
            else
                mFrame.push_back(Store565(p));
        }
    }
    SDL_UnlockSurface(surface);
    return true;
}
