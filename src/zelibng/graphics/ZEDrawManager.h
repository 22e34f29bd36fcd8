#pragma once

// The engine's 2D renderer: one 16-bit screen through SDL, a table of off-screen surfaces named by
// numbers, the pixel format that all of them share, the packing of colours into it, and every way of
// copying, blending, filling and drawing lines between surfaces. There is one instance, reachable
// through ZEDrawManager::mpDrawManager.
//
// Surface ids: 0 is the screen, 1 a second name of it (treated as 0 almost everywhere), 2 and up the
// surfaces made by CreateSurface, never reused; kNoSurface (-1) is a failed creation.

#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The bits of a blit's flag word. The alpha blit adds the format bit of the screen to what its caller
// passes and chooses its routine by the whole word.
enum class ZEBlit : std::uint32_t
{
    Transparent = 0x00001,    // source pixels of the key colour are left out
    UpdateAtOnce = 0x00008,   // the destination area of the screen is updated after drawing
    Ignored = 0x00010,
    AlphaRed = 0x00100,
    AlphaGreen = 0x00200,
    AlphaBlue = 0x00400,   // also the default when no channel is named
    SetUpOnly = 0x00800,   // alone, makes the unstretched keying and constant blits draw nothing
    Inverted = 0x01000,    // the alpha is the source's own blue
    NoSource = 0x02000,    // the alpha surface darkens the destination, the source only selects pixels
    NoDefaultBlue = 0x04000,
    Stretching = 0x08000,   // set by the entry point when the sizes differ
    Format15 = 0x10000,
    Format16 = 0x20000,
};
using ZEBlitFlags = ZEFlags<ZEBlit>;

// Taken by SetState: changes single bits of the global flag word.
enum class ZEDrawState : std::uint32_t
{
    UpdateAtOnce = 0,
    UpdateLater = 1,
    MarkOn = 2,
    MarkOff = 3,
};

struct ZEDrawSurfaceInfo
{
    SDL_Surface* mpSurface = nullptr;   // for ids 0 and 1 the video surface
    std::uint16_t muwWidth = 0;
    std::uint16_t muwHeight = 0;
    std::uint32_t mulColorKey = 0;   // the surface's transparent colour, 16 bits used
    bool mbLocked = false;           // a viewport of the surface is out
};

// One non-horizontal edge of the polygon being filled.
struct ZEPolygonEdge
{
    bool mbDone = false;
    std::int32_t mlTopX = 0, mlTopY = 0;
    std::int32_t mlBottomX = 0, mlBottomY = 0;
    std::int32_t mlCurrentX = 0;   // 16.16
    std::int32_t mlStep = 0;       // 16.16 per row
};

// The stretch table of Blit: entry i tells how many destination pixels source pixel i becomes, and
// the entries add up to the destination count. The entries are wider than a byte: a byte would wrap
// when one source pixel is stretched over more than 255 (a one-pixel bar drawn across the screen),
// and the row would stop short, the rest of its destination left as it was.
class Reference
{
public:
    // Throws the text "No memory for reference" when the table cannot be made.
    Reference(int len, int count);
    static std::unique_ptr<std::uint32_t[]> build_ref(int len, int count);
    std::uint32_t operator[](int i) const { return mpTable[static_cast<std::size_t>(i)]; }

private:
    std::unique_ptr<std::uint32_t[]> mpTable;
};

class ZEDrawManager
{
public:
    static constexpr std::uint32_t kNoSurface = 0xFFFFFFFF;
    static constexpr std::uint32_t kScreen = 0;
    static constexpr std::uint32_t kScreenAlias = 1;
    static constexpr const char* kWindowTitle = "Tarlen Kestrow - Legend Of Brackfell";

    static ZEDrawManager* mpDrawManager;

    // Starts SDL video and SDL_ttf; throws a narrow text when either cannot start.
    ZEDrawManager(bool fullScreen, bool grabInput);
    ~ZEDrawManager();
    ZEDrawManager(const ZEDrawManager&) = delete;
    ZEDrawManager& operator=(const ZEDrawManager&) = delete;

    // Screen and video modes (a failed video mode is fatal: nothing can be drawn without a screen).
    bool OpenScreen(std::uint16_t width, std::uint16_t height, std::uint32_t flags);
    bool SwitchScreen(std::uint16_t width, std::uint16_t height, std::uint16_t bitsPerPixel);
    void toggleFullscreen();
    bool SetTitle(const char* text);
    bool CloseScreen();
    bool Restore();
    void inputGrab();
    void inputRelease();
    void toggleInputGrab();
    bool Flip();
    // Whether Flip copies the console surface over the whole screen.
    bool DisplayConsole(bool shown);

    // Colours and surfaces.
    std::uint16_t CreateColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
    std::uint32_t CreateSurface(std::uint16_t width, std::uint16_t height, std::uint32_t flags, bool record);
    bool InternalCreateSurface(std::uint32_t id, std::uint16_t width, std::uint16_t height,
                               std::uint32_t flags);
    bool DeleteSurface(std::uint32_t id);
    bool DeleteSurface(ZEDrawViewport& viewport);
    SDL_Surface* GetSurface(std::uint32_t id);
    std::uint16_t GetWidth(std::uint32_t id);
    std::uint16_t GetHeight(std::uint32_t id);
    void GetSize(std::uint32_t id, ZEGeoVector2D& size);
    std::uint16_t GetColorKeyingForSurface(std::uint32_t id);
    bool SetColorKeyingForSurface(std::uint32_t id, std::uint16_t key);
    bool IsOnScreen(const ZEGeoBoundingBox2D& box) const;

    // The global flag word carries the screen's format bit into the alpha blits' flag words.
    bool SetGlobalFlag(std::uint32_t value);
    std::uint32_t GetGlobalFlag() const { return mulGlobalFlags; }
    bool SetState(ZEDrawState state);
    bool IsSurfaceReady(std::uint32_t id) const;
    static std::wstring Convert(const char* text);

    // Viewports: take, work on the pixels, release.
    bool GetSurfaceViewport(std::uint32_t id, ZEDrawViewport& viewport, std::uint32_t mode);
    bool ReleaseSurfaceViewport(std::uint32_t id);
    bool ReleaseSurfaceViewport(ZEDrawViewport& viewport);

    // Blits. Boxes are in pixels and truncated toward zero; a missing destination box is the whole
    // destination, a missing source box the whole source. Reads and writes stay inside the surfaces.
    bool Blit(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox, std::uint32_t destination,
              const ZEGeoBoundingBox2D* destinationBox, ZEBlitFlags flags);
    bool BlitAlpha(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox, std::uint32_t destination,
                   const ZEGeoBoundingBox2D* destinationBox, std::uint32_t alphaSurface, ZEBlitFlags flags);
    // Darkens the destination under source pixels of the key colour by percent, copies the others.
    bool BlitAlphaKeying(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox, std::uint32_t destination,
                         const ZEGeoBoundingBox2D* destinationBox, std::uint16_t keyColour,
                         std::uint16_t percent, ZEBlitFlags flags);
    bool BlitAlphaConstant(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                           std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                           std::uint16_t percent, ZEBlitFlags flags);
    bool BlitColoredAlphaKeying(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                                std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                                std::uint16_t keyColour, std::uint16_t percent, std::uint16_t tintColour,
                                ZEBlitFlags flags);
    bool BlitClippedAlpha(std::uint32_t source, const ZEGeoBoundingBox2D* sourceBox,
                          std::uint32_t destination, const ZEGeoBoundingBox2D* destinationBox,
                          std::uint32_t alphaSurface, std::uint16_t limit, ZEBlitFlags flags);
    // Cuts both boxes by what the destination box has outside the screen.
    bool ClipForBlit(ZEGeoBoundingBox2D& destinationBox, ZEGeoBoundingBox2D& sourceBox) const;

    // Lines, fills, polygons and outlines, in surface pixels; pixels outside the surface are skipped.
    bool DrawLine(std::uint32_t surface, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                  std::uint16_t colour);
    bool DrawAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                             std::uint16_t colour);
    bool DrawThickAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from, const ZEGeoPoint2D& to,
                                  float thickness, std::uint16_t colour);
    bool DrawAlphaAntiAliasedLine(std::uint32_t surface, const ZEGeoPoint2D& from, std::uint16_t fromAlpha,
                                  const ZEGeoPoint2D& to, std::uint16_t toAlpha, std::uint16_t colour);
    bool Fill(std::uint32_t surface, const ZEGeoBoundingBox2D* box, std::uint16_t colour, ZEBlitFlags flags);
    bool InitializePolygonBlit(ZEList<ZEGeoPoint2D>& points, ZEGeoVector2D& offset);
    // colour is 0xRRGGBB, alpha its weight in 256ths; the source is read at the polygon's own
    // coordinates and the destination written at (point - origin) x scale / 2.
    bool FillAlphaConstantPolygon(std::uint32_t source, std::uint32_t destination,
                                  ZEList<ZEGeoPoint2D>& points, std::uint32_t scale, std::uint32_t originX,
                                  std::uint32_t originY, std::uint32_t colour, std::uint32_t alpha);
    bool DrawBoundingBox(std::uint32_t surface, const ZEGeoBoundingBox2D& box, std::uint16_t colour,
                         std::uint32_t flags);

    // Text output and the console (ZEDrawManagerConsole.cpp).
    bool core_print(std::uint32_t colour, std::uint16_t x, std::uint16_t y, const char* text);
    bool Print(std::uint32_t colour, std::uint16_t x, std::uint16_t y, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    bool Print(std::uint16_t x, std::uint16_t y, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    bool PrintNice(std::uint16_t x, std::uint16_t y, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    bool PrintNiceColored(std::uint16_t x, std::uint16_t y, std::uint32_t colour, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    bool InitConsole(const ZEGeoBoundingBox2D& box);
    bool ClearConsole();
    bool PrintConsole(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool DisplayEditLineConsole(std::uint16_t cursor, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    bool PrintConsoleEx(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::int16_t GetBitDepth() const { return mwBitDepth; }
    std::uint16_t GetScreenWidth() const { return muwScreenWidth; }
    std::uint16_t GetScreenHeight() const { return muwScreenHeight; }
    bool IsFullScreen() const { return mbFullScreen; }
    bool IsInputGrabbed() const { return mbInputGrabbed; }
    const ZEList<std::string>& GetFullScreenModes() const { return mModes; }

private:
    struct SemaphoreDeleter
    {
        void operator()(SDL_sem* semaphore) const { SDL_DestroySemaphore(semaphore); }
    };
    class CreationLock;

    ZEDrawSurfaceInfo* Find(std::uint32_t id);
    // Removes a table entry; deleting the main surface is fatal.
    bool DeleteEntry(std::uint32_t id, bool isMainSurface);
    void EnterScreen();
    void SetVideoMode(std::uint16_t width, std::uint16_t height, std::uint16_t bitsPerPixel, bool fatal);
    void UpdateScreen(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    bool TakeViewports(std::uint32_t source, ZEDrawViewport& sourceView, std::uint32_t alpha,
                       ZEDrawViewport* alphaView, std::uint32_t destination, ZEDrawViewport& destinationView,
                       bool reportIds);
    void ReleaseViewports(std::uint32_t source, std::uint32_t alpha, bool withAlpha,
                          std::uint32_t destination);
    // The same, reporting each release that fails: after an empty destination (destination, alpha,
    // source) or at the end of a blit (source, destination). False when one failed.
    bool ReleaseViewportsReported(std::uint32_t source, std::uint32_t alpha, bool withAlpha,
                                  std::uint32_t destination, bool afterEmpty);
    void FillPolygonSpans(const ZEDrawViewport& sourceView, const ZEDrawViewport& destinationView,
                          std::int32_t y, std::uint32_t scale, std::uint32_t originX, std::uint32_t originY,
                          std::uint32_t colour, std::uint32_t weight);
    void SortActiveEdges();

    std::unique_ptr<SDL_sem, SemaphoreDeleter> mpCreationSemaphore;
    ZEList<std::string> mModes;            // "%dx%d" of each full-screen mode
    const void* mpTextPrinter = nullptr;   // never set: screen printing draws nothing
    std::uint32_t mulNextSurface = 2;
    std::map<std::uint32_t, ZEDrawSurfaceInfo> mSurfaces;
    ZEList<std::uint32_t> mRecordedSurfaces;
    std::uint32_t mulGlobalFlags = 0;
    std::uint32_t mulScreenFlags = 0;
    std::uint32_t mulConsoleSurface = kNoSurface;
    bool mbFullScreen = false;
    bool mbTTFStarted = false;
    bool mbInputGrabbed = false;
    SDL_Surface* mpScreen = nullptr;
    std::int16_t mwBitDepth = 16;
    std::uint16_t muwScreenWidth = 0;
    std::uint16_t muwScreenHeight = 0;
    bool mbConsoleShown = false;
    bool mbConsoleReady = false;
    bool mbScreenOpened = false;
    ZEGeoBoundingBox2D mConsoleBox;
    std::uint16_t muwConsoleLineHeight = 0;

    std::vector<ZEPolygonEdge> mPolygonEdges;
    std::vector<std::uint32_t> mPolygonActive;
    std::int32_t mlPolygonFirstRow = 0;
    std::int32_t mlPolygonLastRow = 0;
};

// Lane masks of the two formats, set when the screen opens. The portable blitters do not need them;
// they stay for code that checks which format the screen was opened in.
extern std::uint64_t MMX_ComponentMask16bits;
extern std::uint64_t MMX_ComponentMask15bits;
