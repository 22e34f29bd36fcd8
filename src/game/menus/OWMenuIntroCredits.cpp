/*
 * Scrolls the credits picture up over a backdrop until the player presses the left mouse button or
 * Escape. PlayCredits composes each frame on a work surface and copies it to the screen in one go.
 * GetCreditsStrip works out which part of the picture is visible at the current scroll offset, and
 * GetCreditsEnd gives the offset where the movement stops.
 */
#include "game/core/Toolbox.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuIntro.h"
#include "game/menus/OWMenuScreen.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

constexpr std::uint32_t kFrameMs = 20;   // 50 frames a second
// The credits stop where they would on the tallest screen, centred on the ones below it.
constexpr int kTallestScreen = 768;
constexpr std::uint16_t kShadowColour = 31;
constexpr std::uint16_t kShadowPercent = 50;

// Whether this frame's input asks the credits to end.
bool StopAsked()
{
    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    bool stop = false;
    // Empties the queue even after a hit, so input from this frame is not left over for the next
    // one.
    while (ZEThreadedInput::PopInput(mouse, keyboard))
        stop = stop || mouse.mbLeft || keyboard.IsDown(kKeyEscape);
    return stop;
}

}   // namespace

std::uint32_t OWMenuIntro::CreateBkgndTextured(int resource, unsigned short colour)
{
    return OWMenuScreen::CreateBkgndTextured(resource, colour);
}

int OWMenuIntro::GetCreditsEnd(int screenHeight, int creditsHeight)
{
    // With a picture of 2000 rows, a 768 screen has a limit of 768 and stops at 1231. A 480 screen
    // has a limit of 624 and stops at 1375, which is 144 rows further, half the difference in
    // height.
    const int limit = (kTallestScreen - screenHeight) / 2 + screenHeight;
    // The lower bound is the starting offset, so a missing or very short picture does not scroll
    // at all.
    return std::max(creditsHeight - 1 - limit, -screenHeight);
}

OWMenuIntro::CreditsStrip OWMenuIntro::GetCreditsStrip(int scroll, int screenWidth, int screenHeight,
                                                       int creditsWidth, int creditsHeight)
{
    CreditsStrip strip;
    const int firstRow = std::max(scroll, 0);
    // With scroll -100 on a 480 screen, rows 0 to 380 are visible and start at screen row 100. At
    // -480 both ends are 0 and nothing is shown.
    const int endRow = std::min(scroll + screenHeight, creditsHeight);
    // Only the picture's own columns are drawn, and of those only the ones on the screen (a picture
    // wider than the screen shows its middle): the blend does not stretch, so source and destination
    // are one size, and neither reaches past the picture or the screen.
    const int left = (screenWidth - creditsWidth) / 2;
    // A 640 picture on a 1024 screen has left 192 and fills columns 192 to 832. An 800 picture on
    // a 640 screen has left -80, so its columns 80 to 720 are shown.
    const int firstColumn = std::max(left, 0);
    const int endColumn = std::min(left + creditsWidth, screenWidth);
    if (endRow <= firstRow || endColumn <= firstColumn)
        return strip;
    const int screenRow = std::max(-scroll, 0);
    const auto f = [](int value) { return static_cast<float>(value); };
    strip.mbShown = true;
    strip.mboxSource = ZEGeoBoundingBox2D(f(firstColumn - left), f(firstRow), f(endColumn - left), f(endRow));
    strip.mboxDestination =
        ZEGeoBoundingBox2D(f(firstColumn), f(screenRow), f(endColumn), f(screenRow + endRow - firstRow));
    return strip;
}

void OWMenuIntro::PlayCredits()
{
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    const int width = drawManager->GetScreenWidth();
    const int height = drawManager->GetScreenHeight();

    const std::uint32_t backdrop = CreateBkgndTextured(OWFrontMenuPicture::kCreditsBackdrop, 0);
    std::uint32_t credits = 0;
    resources->GetSurfaceForResource(OWFrontMenuPicture::kCredits, 0, credits);
    // Without a picture both sizes are 0, GetCreditsStrip reports nothing to show, and the
    // backdrop is drawn alone.
    const int creditsWidth = credits != 0 ? drawManager->GetWidth(credits) : 0;
    const int creditsHeight = credits != 0 ? drawManager->GetHeight(credits) : 0;
    const std::uint32_t work = drawManager->CreateSurface(static_cast<std::uint16_t>(width),
                                                          static_cast<std::uint16_t>(height), 0, false);

    const int end = GetCreditsEnd(height, creditsHeight);
    int scroll = -height;
    bool stop = false;
    // If the work surface could not be created, the loop is skipped and only the cleanup runs.
    while (!stop && work != ZEDrawManager::kNoSurface) {
        stop = StopAsked();
        // While the program is inactive nothing is drawn and the scroll stands still.
        if (!active) {
            Toolbox::WaitAndProcessMessage();
            continue;
        }
        const std::uint32_t start = SDL_GetTicks();
        drawManager->Blit(backdrop, nullptr, work, nullptr, {});
        const CreditsStrip strip = GetCreditsStrip(scroll, width, height, creditsWidth, creditsHeight);
        if (strip.mbShown)
            drawManager->BlitAlphaKeying(credits, &strip.mboxSource, work, &strip.mboxDestination,
                                         kShadowColour, kShadowPercent, ZEBlit::Transparent);
        // One row a frame: from -480 to 1375 takes 1855 frames, about 37 seconds. After that the
        // picture stays until the player stops it.
        if (scroll < end)
            ++scroll;
        drawManager->Blit(work, nullptr, 0, nullptr, {});
        drawManager->Flip();
        const std::uint32_t spent = SDL_GetTicks() - start;
        // The test also protects the unsigned subtraction: a frame of 25 ms would otherwise wrap
        // round to a huge delay.
        if (spent < kFrameMs)
            SDL_Delay(kFrameMs - spent);
        Toolbox::ProcessMessage();
    }

    drawManager->DeleteSurface(backdrop);
    if (work != ZEDrawManager::kNoSurface)
        drawManager->DeleteSurface(work);
    // The picture came from the resource manager, so it is dismissed there and not deleted like
    // the two surfaces made here.
    resources->DismissResource(OWFrontMenuPicture::kCredits);
}
