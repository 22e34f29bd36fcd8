/*
 * Starts SDL, opens and switches the video mode, keeps the table that maps ids to surfaces, and
 * presents the finished frame. The constructor must run first, then OpenScreen, and only then
 * CreateSurface, which copies the pixel format of the open screen. OpenScreen also derives the bit
 * depth, on which colour packing and the default transparent colours depend. The video surface is
 * entered in the table under two ids and has to be entered again after each mode change. Creation
 * and deletion through the public calls take turns by a semaphore; lookups do not take it.
 */
#include "zelibng/graphics/ZEDrawManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEPixelFormat.h"

#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

ZEDrawManager* ZEDrawManager::mpDrawManager = nullptr;
std::uint64_t MMX_ComponentMask16bits = 0;
std::uint64_t MMX_ComponentMask15bits = 0;

namespace {

constexpr std::uint64_t kLaneMask15 = 0x1F001F001F001F00ULL;
constexpr std::uint64_t kLaneMask16 = 0x1F001F001F801F00ULL;
// These two must stay equal to ZEBlit::Format15 and ZEBlit::Format16, because the global flag word
// carries them into the alpha blits.
constexpr std::uint32_t kGlobalFormat15 = 0x10000;
constexpr std::uint32_t kGlobalFormat16 = 0x20000;
constexpr std::uint32_t kStateUpdateBit = 0x08;
constexpr std::uint32_t kStateMarkBit = 0x10;
// Stands in mwBitDepth until OpenScreen recognises the green mask.
constexpr std::int16_t kDepthUnknown = -1;
constexpr int kScreenBits = 16;
constexpr std::size_t kConvertCapacity = 256;

// SDL_ListModes answers this address instead of a list when any size will do.
constexpr std::intptr_t kAnyMode = -1;

}   // namespace

// Holds the creation semaphore for the length of a change to the surface table.
class ZEDrawManager::CreationLock
{
public:
    // The semaphore starts at 1 and does not know its holder, so code that holds this lock must
    // not call CreateSurface or DeleteSurface: the second wait would never end.
    explicit CreationLock(SDL_sem* semaphore) : mpSemaphore(semaphore) { SDL_SemWait(mpSemaphore); }
    ~CreationLock() { SDL_SemPost(mpSemaphore); }
    // A copy would post a second time and raise the count to 2, letting two holders in at once.
    CreationLock(const CreationLock&) = delete;
    CreationLock& operator=(const CreationLock&) = delete;

private:
    SDL_sem* mpSemaphore;
};

// Failures are thrown as plain character pointers. The destructor does not run then, but the
// semaphore is still released by its smart pointer.
ZEDrawManager::ZEDrawManager(bool fullScreen, bool grabInput)
    : mpCreationSemaphore(SDL_CreateSemaphore(1)), mbFullScreen(fullScreen), mbInputGrabbed(grabInput)
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        throw SDL_GetError();
    // Exit handlers run in reverse order of registration, so TTF_Quit comes before SDL_Quit.
    std::atexit(SDL_Quit);
    if (TTF_Init() < 0)
        throw "Unable to initialize SDL_ttf";
    std::atexit(TTF_Quit);
    if (!mpCreationSemaphore)
        throw SDL_GetError();

    mbTTFStarted = true;
    // Published only after the start-up checks above, so the global pointer is not set to a
    // manager whose start failed.
    mpDrawManager = this;
    mwBitDepth = 16;

    // SDL answers null when no mode fits, the special address when any size will do, or an array
    // ended by a null pointer. In the first two cases mModes stays empty.
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN);
    if (modes != nullptr && reinterpret_cast<std::intptr_t>(modes) != kAnyMode) {
        for (SDL_Rect** mode = modes; *mode != nullptr; ++mode) {
            // Large enough for the longest text: two 16-bit sizes give at most "65535x65535", 11
            // characters and the terminator.
            char text[32];
            std::snprintf(text, sizeof text, "%dx%d", (*mode)->w, (*mode)->h);
            mModes.InsertLast(text);
        }
    }
}

ZEDrawManager::~ZEDrawManager()
{
    // Surfaces that their makers did not delete go with the manager: emptying the table alone would
    // leak their pixels, as nothing can reach them afterwards. The screen belongs to SDL.
    for (const auto& [id, info] : mSurfaces)
        if (id != kScreen && id != kScreenAlias)
            SDL_FreeSurface(info.mpSurface);
    mSurfaces.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A manager constructed later has replaced the pointer with itself; its entry must survive
    // this one's end.
    if (mpDrawManager == this)
        mpDrawManager = nullptr;
}

// Overwrites mpScreen even on failure, so a caller passing fatal as false must test it for null.
// The table and the stored screen size are left to the caller.
void ZEDrawManager::SetVideoMode(std::uint16_t width, std::uint16_t height, std::uint16_t bitsPerPixel,
                                 bool fatal)
{
    mpScreen = SDL_SetVideoMode(width, height, bitsPerPixel, mbFullScreen ? SDL_FULLSCREEN : 0);
    if (mpScreen == nullptr && fatal)
        ZEError(true, __FILE__, __LINE__, "Unable to set the video mode %dx%d: %s", width, height,
                SDL_GetError());
}

// Reads mpScreen and the stored size, so both must be up to date before the call. Existing entries
// are replaced.
void ZEDrawManager::EnterScreen()
{
    const ZEDrawSurfaceInfo screen{mpScreen, muwScreenWidth, muwScreenHeight, 0, false};
    mSurfaces[kScreen] = screen;
    mSurfaces[kScreenAlias] = screen;
}

bool ZEDrawManager::OpenScreen(std::uint16_t width, std::uint16_t height, std::uint32_t flags)
{
    muwScreenWidth = width;
    muwScreenHeight = height;
    mulScreenFlags = flags;
    // Stays at -1 when neither green mask below matches.
    mwBitDepth = kDepthUnknown;
    SetVideoMode(width, height, kScreenBits, true);
    EnterScreen();
    mulNextSurface = 2;

    // Green tells the two layouts apart: CreateColor gives it five bits under 0x03E0 or six under
    // 0x07E0.
    switch (mpScreen->format->Gmask) {
    case ZEPixel::kGreenMask15:
        mwBitDepth = 15;
        // Replaces the whole word, so bits set earlier through SetState are dropped here.
        mulGlobalFlags = kGlobalFormat15;
        MMX_ComponentMask15bits = kLaneMask15;
        break;
    case ZEPixel::kGreenMask16:
        mwBitDepth = 16;
        mulGlobalFlags = kGlobalFormat16;
        MMX_ComponentMask16bits = kLaneMask16;
        break;
    default: break;
    }
    // The constructor only noted the wish to grab; it is carried out once the screen exists.
    if (mbInputGrabbed)
        inputGrab();
    mbScreenOpened = true;
    return true;
}

// False means that size and mode already fit and nothing was done. True means the mode was set
// anew, even if that ended in the previous one.
bool ZEDrawManager::SwitchScreen(std::uint16_t width, std::uint16_t height, std::uint16_t bitsPerPixel)
{
    // Read from the surface, because mbFullScreen holds what is wanted, not what is showing. At an
    // unchanged 800x600 this difference alone makes toggleFullscreen cause a switch.
    const bool screenFullScreen = mpScreen != nullptr && (mpScreen->flags & SDL_FULLSCREEN) != 0;
    if (width == muwScreenWidth && height == muwScreenHeight && screenFullScreen == mbFullScreen)
        return false;

    const std::uint16_t previousWidth = muwScreenWidth;
    const std::uint16_t previousHeight = muwScreenHeight;
    const bool previousFullScreen = screenFullScreen;
    // Setting a mode can invalidate the old video surface, so its entries go first and EnterScreen
    // puts in the new pointer.
    mSurfaces.erase(kScreen);
    mSurfaces.erase(kScreenAlias);
    SetVideoMode(width, height, bitsPerPixel, false);
    if (mpScreen != nullptr) {
        muwScreenWidth = width;
        muwScreenHeight = height;
    } else {
        // Back to the mode that worked; without it nothing can be drawn.
        const bool wanted = mbFullScreen;
        // SetVideoMode takes the mode from this member, so it is lent the old value for one call
        // and then gets the wanted one back.
        mbFullScreen = previousFullScreen;
        SetVideoMode(previousWidth, previousHeight, bitsPerPixel, true);
        mbFullScreen = wanted;
    }
    // Serves both outcomes: the stored size changes only on success, so after a fallback it still
    // describes the screen.
    EnterScreen();
    return true;
}

void ZEDrawManager::toggleFullscreen()
{
    // Must change before the call, since SwitchScreen compares the showing mode with it.
    mbFullScreen = !mbFullScreen;
    SwitchScreen(muwScreenWidth, muwScreenHeight, kScreenBits);
    if (mpScreen != nullptr && (mpScreen->flags & SDL_FULLSCREEN) == 0)
        SetTitle(kWindowTitle);
}

bool ZEDrawManager::SetTitle(const char* text)
{
    if (!mbFullScreen)
        SDL_WM_SetCaption(text, nullptr);
    return true;
}

bool ZEDrawManager::CloseScreen()
{
    for (std::size_t i = 0; i < mSurfaces.size(); ++i)
        std::fputs("ZEDrawManager::CloseScreen NOT IMPLEMENTED\n", stderr);
    return true;
}

bool ZEDrawManager::Restore()
{
    std::fputs("ZEDrawManager::Restore NOT IMPLEMENTED\n", stderr);
    return true;
}

void ZEDrawManager::inputGrab()
{
    SDL_WM_GrabInput(SDL_GRAB_ON);
    mbInputGrabbed = true;
}

void ZEDrawManager::inputRelease()
{
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    mbInputGrabbed = false;
}

void ZEDrawManager::toggleInputGrab()
{
    if (mbInputGrabbed)
        inputRelease();
    else
        inputGrab();
}

// Keeps the top bits of each channel without rounding. For 255, 128, 64 the 16-bit result is
// 0xF800 | 0x0400 | 0x0008 = 0xFC08 and the 15-bit one is 0x7C00 | 0x0200 | 0x0008 = 0x7E08. A
// depth other than 16 takes the second form.
std::uint16_t ZEDrawManager::CreateColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const
{
    if (mwBitDepth == 16)
        return static_cast<std::uint16_t>(((red << 8) & 0xF800) | ((green << 3) & 0x07E0) | (blue >> 3));
    return static_cast<std::uint16_t>(((red << 7) & 0x7C00) | ((green << 2) & 0x03E0) | (blue >> 3));
}

// Answers null for an unknown id. The pointer leads into the map and stays valid until that entry
// is erased; adding other surfaces does not move it.
ZEDrawSurfaceInfo* ZEDrawManager::Find(std::uint32_t id)
{
    if (id == kScreenAlias)
        id = kScreen;
    const auto found = mSurfaces.find(id);
    return found == mSurfaces.end() ? nullptr : &found->second;
}

std::uint32_t ZEDrawManager::CreateSurface(std::uint16_t width, std::uint16_t height, std::uint32_t flags,
                                           bool record)
{
    // Held from reading the next id until it is counted up, so two threads cannot get the same
    // number.
    const CreationLock lock(mpCreationSemaphore.get());
    const std::uint32_t id = mulNextSurface;
    if (!InternalCreateSurface(id, width, height, flags))
        return kNoSurface;
    // Counted only on success, so a failed creation leaves the id for the next call.
    ++mulNextSurface;
    if (record)
        mRecordedSurfaces.InsertLast(id);
    return id;
}

// Takes no lock itself; CreateSurface holds it. The id must be unused, as the assignment below
// replaces an entry without freeing its surface.
bool ZEDrawManager::InternalCreateSurface(std::uint32_t id, std::uint16_t width, std::uint16_t height,
                                          std::uint32_t)
{
    // Before the screen opens there is no format to copy, and reading it would crash.
    if (mpScreen == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Unable to create a SDL surface %s", "before the screen is open");
        return false;
    }
    // Sharing the screen's masks lets pixels be copied between surfaces without conversion and
    // keeps one CreateColor value valid on all of them.
    const SDL_PixelFormat* format = mpScreen->format;
    SDL_Surface* surface = SDL_CreateRGBSurface(0, width, height, format->BitsPerPixel, format->Rmask,
                                                format->Gmask, format->Bmask, format->Amask);
    if (surface == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Unable to create a SDL surface %s", SDL_GetError());
        return false;
    }
    const std::uint32_t key = mwBitDepth == 15 ? ZEPixel::kTransparent15 : ZEPixel::kTransparent16;
    mSurfaces[id] = ZEDrawSurfaceInfo{surface, width, height, key, false};
    return true;
}

// In a window the alias may be deleted, which removes only its table entry; in full screen it
// counts as the main surface.
bool ZEDrawManager::DeleteSurface(std::uint32_t id)
{
    return DeleteEntry(id, id == kScreen || (id == kScreenAlias && mbFullScreen));
}

bool ZEDrawManager::DeleteEntry(std::uint32_t id, bool isMainSurface)
{
    const CreationLock lock(mpCreationSemaphore.get());
    if (isMainSurface)
        ZEError(true, __FILE__, __LINE__, "You tried to delete the main surface and this is WRONG !");
    // Searches the map directly, because Find would turn the alias into the screen and the wrong
    // entry would be erased.
    const auto found = mSurfaces.find(id);
    if (found == mSurfaces.end()) {
        ZEError(false, __FILE__, __LINE__, "The surface you try to delete does not exist (%d)!",
                static_cast<int>(id));
        return false;
    }
    // The alias shares the video surface, which belongs to SDL.
    if (id != kScreenAlias)
        SDL_FreeSurface(found->second.mpSurface);
    mSurfaces.erase(found);
    return true;
}

// By a viewport only the screen's own id is refused; the alias goes even in full screen.
bool ZEDrawManager::DeleteSurface(ZEDrawViewport& viewport)
{
    return DeleteEntry(viewport.mulSurface, viewport.mulSurface == kScreen);
}

// The surface is only lent: it ends with DeleteSurface or, for the screen, with the next mode
// change. An unknown id is reported and gives null.
SDL_Surface* ZEDrawManager::GetSurface(std::uint32_t id)
{
    const ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to get SDL_Surface on an inexisting surface");
        return nullptr;
    }
    return info->mpSurface;
}

std::uint16_t ZEDrawManager::GetWidth(std::uint32_t id)
{
    const ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to access an inexisting surface");
        return 0;
    }
    return info->muwWidth;
}

std::uint16_t ZEDrawManager::GetHeight(std::uint32_t id)
{
    const ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to access an inexisting surface");
        return 0;
    }
    return info->muwHeight;
}

// For an unknown id size keeps its old contents, whereas GetWidth and GetHeight answer 0.
void ZEDrawManager::GetSize(std::uint32_t id, ZEGeoVector2D& size)
{
    const ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to access an inexisting surface");
        return;
    }
    size.x = info->muwWidth;
    size.y = info->muwHeight;
}

std::uint16_t ZEDrawManager::GetColorKeyingForSurface(std::uint32_t id)
{
    // Worked out from the depth, since EnterScreen stores 0 as the key of the screen.
    if (id == kScreen)
        return mwBitDepth == 16 ? ZEPixel::kTransparent16 : ZEPixel::kTransparent15;
    const auto found = mSurfaces.find(id);
    if (found == mSurfaces.end()) {
        ZEError(false, __FILE__, __LINE__, "Getting the color key of an unexisting surface");
        return 0;
    }
    return static_cast<std::uint16_t>(found->second.mulColorKey);
}

bool ZEDrawManager::SetColorKeyingForSurface(std::uint32_t id, std::uint16_t key)
{
    if (id == kScreen || id == kScreenAlias) {
        ZEError(false, __FILE__, __LINE__, "Setting the color key of the screen surface");
        return false;
    }
    const auto found = mSurfaces.find(id);
    if (found == mSurfaces.end()) {
        ZEError(false, __FILE__, __LINE__, "Setting the color key of an unexisting surface");
        return false;
    }
    // The key is kept twice: the table serves GetColorKeyingForSurface, and SDL's own copy serves
    // blits made by SDL, such as the console blit in Flip.
    found->second.mulColorKey = key;
    SDL_SetColorKey(found->second.mpSurface, SDL_SRCCOLORKEY, key);
    return true;
}

bool ZEDrawManager::IsOnScreen(const ZEGeoBoundingBox2D& box) const
{
    const ZEGeoBoundingBox2D screen(0.0f, 0.0f, muwScreenWidth, muwScreenHeight);
    return box.IsIntersecting(screen);
}

bool ZEDrawManager::Flip()
{
    // Drawn last, straight onto the screen, so the console covers the frame. If its surface does
    // not exist, Find gives null and the frame is shown without it.
    if (mbConsoleShown) {
        const ZEDrawSurfaceInfo* console = Find(mulConsoleSurface);
        if (console != nullptr)
            SDL_UpperBlit(console->mpSurface, nullptr, mpScreen, nullptr);
    }
    if (mbFullScreen)
        SDL_Flip(mpScreen);
    else
        SDL_UpdateRect(mpScreen, 0, 0, 0, 0);
    return true;
}

bool ZEDrawManager::DisplayConsole(bool shown)
{
    mbConsoleShown = shown;
    return true;
}

// Replaces the whole word, format bit included: passing 0x08 alone would drop 0x10000. False means
// the value was already set.
bool ZEDrawManager::SetGlobalFlag(std::uint32_t value)
{
    if (mulGlobalFlags == value)
        return false;
    mulGlobalFlags = value;
    return true;
}

// Changes one bit and keeps the rest: MarkOn turns 0x10000 into 0x10010. UpdateAtOnce has no case
// of its own and is handled by the default.
bool ZEDrawManager::SetState(ZEDrawState state)
{
    switch (state) {
    case ZEDrawState::UpdateLater: mulGlobalFlags &= ~kStateUpdateBit; break;
    case ZEDrawState::MarkOn: mulGlobalFlags |= kStateMarkBit; break;
    case ZEDrawState::MarkOff: mulGlobalFlags &= ~kStateMarkBit; break;
    default: mulGlobalFlags |= kStateUpdateBit; break;
    }
    return true;
}

bool ZEDrawManager::IsSurfaceReady(std::uint32_t) const
{
    return true;
}

// Decodes by the current C locale and cuts the result at 255 wide characters. Text that is invalid
// in that locale gives an empty string.
std::wstring ZEDrawManager::Convert(const char* text)
{
    wchar_t buffer[kConvertCapacity];
    std::mbstate_t state{};
    const char* cursor = text;
    const std::size_t count = std::mbsrtowcs(buffer, &cursor, kConvertCapacity - 1, &state);
    if (count == static_cast<std::size_t>(-1))
        return {};
    // The length is passed because mbsrtowcs writes no terminator when it stops at the limit.
    return std::wstring(buffer, count);
}
