// The input queue of the main thread and the software cursor. Every loop of the game pumps SDL's events
// through MainIteration, which queues the keyboard and mouse events and moves the cursor at once; the
// loops then pop the queue one event at a time into their mouse and keyboard records. The cursor is drawn
// by the game view over each finished frame (Refresh), or by the menus around their flip
// (PushMouseBackground, PopMouseBackground), in one of four kinds: plain, shadowed or pulsing, blur lens
// and sniper magnifier.
//
// The state is static: there is one pointer and one queue for the whole program. The one instance exists
// for the thread wrapper and the menus' background save.
#pragma once

#include "zelibng/base/ZEThread.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/input/ZESemaphore.h"
#include "zelibng/input/ZEThreadedInputElement.h"

#include <array>
#include <atomic>
#include <cstdint>

class ZEDrawManager;
class ZEInput;
class ZEResourceManager;

enum class ZEButton : std::uint8_t
{
    Left = 0,
    Right = 1,
    Middle = 2,
};

// Kinds of cursor, the low four bits of a cursor resource's flags.
enum class ZECursorKind : std::uint32_t
{
    Plain = 1,
    Shadow = 2,   // or pulse, while mbPulseMode is set
    BlurLens = 3,
    Sniper = 4,
};

// Answers of GetDirection for the locked mouse.
enum class ZEMouseDirection : std::uint32_t
{
    Positive = 0,
    Negative = 1,
    None = 2,
};

// The codes that GetChar gives for the editing keys.
inline constexpr std::uint16_t kCharUp = 257;
inline constexpr std::uint16_t kCharDown = 258;
inline constexpr std::uint16_t kCharLeft = 259;
inline constexpr std::uint16_t kCharRight = 260;
inline constexpr std::uint16_t kCharDelete = 261;
inline constexpr std::uint16_t kCharInsert = 264;

// Cursor pictures fit these work surfaces; larger pictures are clipped to them.
inline constexpr std::uint16_t kCursorSurfaceSize = 55;
inline constexpr std::uint16_t kCursorAlternateSize = 110;
// Pure blue marks the shadow or lens area of a cursor picture.
inline constexpr std::uint16_t kCursorShadowKey = 31;
inline constexpr std::uint16_t kCursorShadowLevel = 50;
inline constexpr std::uint32_t kFilterTaps = 5;
inline constexpr std::uint32_t kFilterCount = 12;

// The 5-tap filters through which the sniper magnifier comes into focus (index 0 is sharp).
extern const std::array<std::array<std::uint16_t, kFilterTaps>, kFilterCount> gpFilters;

class ZEThreadedInput : public ZEThread
{
public:
    ZEThreadedInput();
    ~ZEThreadedInput() override;
    ZEThreadedInput(const ZEThreadedInput&) = delete;
    ZEThreadedInput& operator=(const ZEThreadedInput&) = delete;

    // The pump: false when SDL delivered a quit event, which the caller answers by ending the program.
    static bool MainIteration();

    // The queue.
    static bool AddInput(bool keyboard, const SDL_Event& event);
    static bool PopInput(ZEInputMouseState& mouse, ZEInputKeyboardState& keyboard);
    static std::uint32_t GetNumberOfInputs();
    static std::uint32_t GetNumberOfInputsUTS();
    static void RetrieveInputUTS(std::uint32_t index, ZEInputMouseState& mouse,
                                 ZEInputKeyboardState& keyboard);
    static bool CleanUpInputs();
    // Turning the cursor back on also empties the queue, so that input made while it was off is lost.
    static void SetMouseEnabled(bool enabled);
    static ZEMouseDirection GetDirection();
    // Waits, pumping, for a key press that gives a character; the editing keys give the kChar codes.
    // A close request met while waiting ends the program like at every other pump.
    static std::uint16_t GetChar();

    // Synthetic input, for the gamepad.
    static bool PushButton(ZEButton button);
    static bool ReleaseButton(ZEButton button);
    static bool ReachPosition(const ZEGeoPoint2D& point);
    static bool PushKey(std::uint16_t key);
    static bool ReleaseKey(std::uint16_t key);
    static bool ApplyJerky();

    // While suspended the pump does nothing; the queue's semaphore is held, so do not pop meanwhile.
    void Suspend();
    void Resume();

    // A pump on a thread of its own, which the game never starts: Run starts it, Destroy stops it.
    bool Run();
    void Destroy();
    static int Main(void* unused);

    // The cursor's set-up and geometry.
    static void AttachToDisplay(std::uint32_t surface);
    static bool Create(const ZEGeoPoint2D& position, const ZEGeoVector2D& hotSpot);
    bool BuildSurfaces();
    static bool SetCursor(std::uint16_t resource, bool selfIncrement);
    static void SetTheClippingBox(const ZEGeoBoundingBox2D& box);
    static void CalculatePosition();
    static void InputLoop(const ZEInputMouseState& mouse);
    // Whether the cursor keeps to the system pointer: on a real display whose input is not grabbed, the
    // hidden system pointer goes where the player moves it, and the drawn one must stand at that place.
    // Relative motion alone would leave the two apart, so that clicks landed away from where the mouse
    // points and the pointer could leave the window before the cursor reached the edge that scrolls.
    static bool FollowsSystemPointer();
    // Gives a motion event the relative motion that takes the cursor from its position to the event's
    // own, kept inside the clipping box.
    static void FollowMotion(SDL_MouseMotionEvent& motion);
    // After the game has placed its cursor: moves the system pointer there while it is followed and
    // inside the window.
    static void PlaceSystemPointer();
    static std::uint16_t GetWidth();
    static std::uint16_t GetHeight();
    static ZEGeoVector2D GetSize();
    static bool CalculateFrame();
    static void SetProgression(float percent);
    static bool IsSniperFocussed();
    static void SetInstantRefreshMode(bool instant);

    // Drawing. Refresh(true) only checks that the frame exists; Refresh(false) draws over the frame.
    static bool Refresh(bool fromPump);
    void PushMouseBackground();
    void PopMouseBackground(bool updateNow);
    void ClearBackgroundStack();

    // The lens primitives; each answers false, leaving the destination alone, when a surface cannot be
    // locked.
    static bool BlitDouble(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                           std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox);
    static bool BlitFilterX(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                            std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
                            const std::uint16_t* weights);
    static bool BlitFilterY(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox,
                            std::uint32_t destination, const ZEGeoBoundingBox2D& destinationBox,
                            const std::uint16_t* weights);
    static bool BlitBlur(std::uint32_t source, const ZEGeoBoundingBox2D& sourceBox, std::uint32_t destination,
                         const ZEGeoBoundingBox2D& destinationBox, const std::uint16_t* weights);
    static bool BlitBlind(std::uint32_t frame, const ZEGeoBoundingBox2D& frameBox, std::uint32_t blurred,
                          const ZEGeoBoundingBox2D& blurredBox);
    static bool ChangeShadowIntoPulse(std::uint32_t surface, const ZEGeoBoundingBox2D& box,
                                      std::uint16_t value);

    // The queue.
    static ZEList<ZEThreadedInputElement> mlistInput;
    static ZESemaphore mcriticalScreen;   // held by the game view around drawing the cursor and the flip
    static ZEThreadedInput* mpInstance;
    static ZEInput* mpInput;
    static ZEResourceManager* mpResourceManager;
    static bool mbMouseEnabled;
    static bool mbMouseLocked;   // the messenger locks the pointer; motion then feeds mswCalculus
    static std::int16_t mswCalculus;
    static bool mbAutomatedInput;
    static bool m_suspended;
    static std::atomic<bool> mbEnd;   // read by the thread body, set by whoever stops it
    static bool mbJerkyMode;

    // The cursor.
    static ZEGeoPoint2D mpointPosition;
    static ZEGeoVector2D mvectorHotSpot;
    static ZEGeoVector2D mvectorDisplace;
    static ZEGeoBoundingBox2D mboxClipping;
    static std::uint16_t muwCurrentCursor;
    static std::uint16_t muwCurrentFrame;
    static std::uint32_t mulWait;
    static bool mbSelfIncrement;
    static ZEDrawManager* mpHardwareSupport;
    static std::uint32_t mulRenderingSurface;
    static std::uint32_t mulSaveBuffer;
    static std::uint32_t mulWorkingSurface;
    static std::uint32_t mulWorkingSurface2;
    static std::uint32_t mulOddSurface;
    static std::uint32_t mulAlternateBuffer;
    static std::uint16_t muwShadowKey;
    static std::uint16_t muwShadowLevel;
    static std::uint16_t muwShadowColor;
    static bool mbPulseMode;   // the game pulses the cursor while it records a macro
    static std::uint16_t muwValue;
    static bool mbDirection;
    static const std::uint16_t* mpBlurVector;   // weights of the blur lens; without them it draws nothing
    static std::uint32_t mulFilter;
    static bool mbDestFilterValid;
    static std::uint32_t mulDestFilter;
    static std::uint32_t mulTimeFilter;
    static bool mbSniperDirection;
    static ZEGeoPoint2D mpointSniperLast;
    static bool mbInstantRefresh;

private:
    static void DrawCursor(std::uint32_t frameSurface, std::uint32_t kind);
    static void DrawShadow(std::uint32_t frameSurface, const ZEGeoBoundingBox2D& cursorBox,
                           const ZEGeoBoundingBox2D& screenBox);
    static void DrawBlurLens(std::uint32_t frameSurface, const ZEGeoBoundingBox2D& cursorBox,
                             const ZEGeoBoundingBox2D& screenBox);
    static void DrawSniper(std::uint32_t frameSurface, const ZEGeoBoundingBox2D& cursorBox,
                           const ZEGeoBoundingBox2D& screenBox);
    static void StepPulse();
    static void StepSniperFocus();
    static bool GetFrameSurface(std::uint32_t& surface);
    static bool QueueSynthetic(bool keyboard, const SDL_Event& event);
    static bool QueueButton(ZEButton button, bool press);

    // Guards the queue's pops, counts and clears, the synthetic input and the cursor change, so that a
    // second thread could feed the queue. The pump's own appends and peeks do without it.
    static ZESemaphore list_crit;

    SDL_Thread* mpThread = nullptr;
    ZEGeoBoundingBox2D mboxScreen;   // where PushMouseBackground drew, clipped to the screen
    ZEGeoBoundingBox2D mboxSource;   // the matching part of the cursor picture and the saved background
};
