// The software cursor of ZEThreadedInput: its geometry, its animation, and how it is drawn over the
// game's finished frame (Refresh) or around the menus' flip (PushMouseBackground, PopMouseBackground).
#include "zelibng/input/ZEThreadedInput.h"

#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEInput.h"
#include "zelibng/input/ZEPointerClip.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kCursorKindMask = 0x0F;
// The resource counts a frame's length in units of 25 ms: a length of 4 holds a frame until more
// than 100 ms have passed.
constexpr std::uint32_t kFrameLengthUnitMs = 25;

constexpr std::uint16_t kPulseStep = 10;
// With steps of 10 the value climbs 0, 10, up to 100, and only 100 passes this limit, so the full
// strength is shown once before the way down.
constexpr std::uint16_t kPulseTop = 99;   // rising past this turns the pulse down

// Index into gpFilters taken while the cursor moves. From here the focus first runs on to the last
// filter, then back to the sharp one.
constexpr std::uint32_t kSniperMovingFilter = 6;
constexpr std::uint32_t kSniperSharpFilter = 0;
constexpr std::uint32_t kSniperTopTurn = 10;   // stepping up onto kFilterCount turns down here
// The wait counts down 2, 1, 0 before a step, so the filter changes on every third drawing.
constexpr std::uint32_t kSniperStepWait = 2;   // drawings between two steps
constexpr float kSniperMoveTolerance = 3.0f;
// Filters 0 and 1 both count as focussed, so the answer turns true one step before the picture is
// fully sharp.
constexpr std::uint32_t kSniperFocussedBelow = 2;

const ZEBlitFlags kBlitPlain;
const ZEBlitFlags kBlitKeyed(ZEBlit::Transparent);
const ZEBlitFlags kBlitUpdateNow(ZEBlit::UpdateAtOnce);
constexpr std::uint16_t kMenuShadowLevel = 50;
constexpr std::uint16_t kPercent = 100;

constexpr std::uint32_t kScreen = 0;

float Width(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().x - box.GetMin().x;
}

float Height(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().y - box.GetMin().y;
}

// IsSomewhere is asked first, so the corners of a box that was reset are not measured. A box with
// no width or no height counts as invisible.
bool IsVisible(const ZEGeoBoundingBox2D& box)
{
    return box.IsSomewhere() && Width(box) > 0.0f && Height(box) > 0.0f;
}

}   // namespace

// The state set here is static, so building another instance resets the cursor for the whole
// program and takes over mpInstance. The input and resource managers are copied as they stand at
// this moment, so they have to exist before the cursor does.
ZEThreadedInput::ZEThreadedInput()
{
    mpInstance = this;
    mbMouseEnabled = true;
    mbInstantRefresh = true;
    mbSelfIncrement = true;
    mbEnd = false;
    mbPulseMode = mbJerkyMode = mbAutomatedInput = false;
    muwValue = 0;
    mbDirection = true;
    muwShadowLevel = kCursorShadowLevel;
    muwShadowKey = kCursorShadowKey;
    muwShadowColor = 0;
    mulFilter = 0;
    mulWait = 0;
    mulSaveBuffer = mulAlternateBuffer = 0;
    mpInput = ZEInput::mpInput;
    mpResourceManager = ZEResourceManager::mpResourceManager;
    SDL_ShowCursor(SDL_DISABLE);
}

ZEThreadedInput::~ZEThreadedInput()
{
    // The pump's thread is stopped before the surfaces go, so that it cannot run on while they are
    // being deleted.
    Destroy();
    if (mpHardwareSupport != nullptr) {
        for (std::uint32_t* surface :
             {&mulSaveBuffer, &mulWorkingSurface, &mulWorkingSurface2, &mulOddSurface, &mulAlternateBuffer}) {
            // Handle 0 is the screen and also stands for a surface that was not created, so it
            // must not be deleted. Zeroing each handle afterwards keeps it from being deleted
            // twice.
            if (*surface > 1)
                mpHardwareSupport->DeleteSurface(*surface);
            *surface = 0;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTTHREAD);
    // A newer instance may have taken over the pointer, and then it stays.
    if (mpInstance == this)
        mpInstance = nullptr;
}

// Has to run before BuildSurfaces, which refuses to work without the draw manager taken here. The
// cursor may roam the full screen until SetTheClippingBox narrows it.
void ZEThreadedInput::AttachToDisplay(std::uint32_t surface)
{
    mpHardwareSupport = ZEDrawManager::mpDrawManager;
    mulRenderingSurface = surface;
    if (mpHardwareSupport != nullptr)
        mboxClipping = ZEGeoBoundingBox2D(0.0f, 0.0f, mpHardwareSupport->GetWidth(kScreen),
                                          mpHardwareSupport->GetHeight(kScreen));
}

bool ZEThreadedInput::Create(const ZEGeoPoint2D& position, const ZEGeoVector2D& hotSpot)
{
    mpointPosition = position;
    mvectorHotSpot = hotSpot;
    return true;
}

bool ZEThreadedInput::BuildSurfaces()
{
    // The surfaces are shared static state, so they are not replaced once a pump thread exists.
    if (IsRunning() || mpThread != nullptr || mpHardwareSupport == nullptr)
        return false;
    mulSaveBuffer = mpHardwareSupport->CreateSurface(kCursorSurfaceSize, kCursorSurfaceSize, 0, false);
    mulWorkingSurface = mpHardwareSupport->CreateSurface(kCursorSurfaceSize, kCursorSurfaceSize, 0, false);
    mulWorkingSurface2 = mpHardwareSupport->CreateSurface(kCursorSurfaceSize, kCursorSurfaceSize, 0, false);
    mulOddSurface = mpHardwareSupport->CreateSurface(kCursorSurfaceSize, kCursorSurfaceSize, 0, false);
    mulAlternateBuffer =
        mpHardwareSupport->CreateSurface(kCursorAlternateSize, kCursorAlternateSize, 0, false);
    return true;
}

bool ZEThreadedInput::SetCursor(std::uint16_t resource, bool selfIncrement)
{
    ZESemaphoreLock lock(list_crit);
    mbSelfIncrement = selfIncrement;
    // Setting the same cursor again keeps its frame and its clock, so a caller may repeat the call
    // in every loop without restarting the animation. The selfIncrement choice above is taken in
    // either case.
    if (resource != muwCurrentCursor) {
        muwCurrentCursor = resource;
        muwCurrentFrame = 0;
        mulWait = SDL_GetTicks();
        if (mpResourceManager != nullptr)
            mvectorHotSpot = ZEGeoVector2D(mpResourceManager->GetHotSpotForMouse(resource));
    }
    return true;
}

void ZEThreadedInput::SetTheClippingBox(const ZEGeoBoundingBox2D& box)
{
    // The order matters: the position is first brought into the new box, and only then is the
    // system pointer sent to it. The other way round the pointer would go to the old place, and
    // its next motion would start from there.
    mboxClipping = box;
    CalculatePosition();
    PlaceSystemPointer();
}

void ZEThreadedInput::CalculatePosition()
{
    ZEClipPointer(mpointPosition, mboxClipping);
}

void ZEThreadedInput::InputLoop(const ZEInputMouseState& mouse)
{
    // The displacement keeps the motion as the mouse gave it, even where the clipping then stops
    // the cursor at an edge.
    mvectorDisplace = ZEGeoVector2D(mouse.mswX, mouse.mswY);
    mpointPosition = mpointPosition + mvectorDisplace;
    CalculatePosition();
}

bool ZEThreadedInput::FollowsSystemPointer()
{
    // The dummy video driver has no pointer at all; grabbed, only the pointer's motion counts.
    char driver[16] = {};
    // SDL gives no driver name while video is not initialised, and that counts as having no
    // pointer to follow.
    if (SDL_VideoDriverName(driver, sizeof driver) == nullptr || std::strcmp(driver, "dummy") == 0)
        return false;
    return SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_OFF;
}

void ZEThreadedInput::FollowMotion(SDL_MouseMotionEvent& motion)
{
    // With the cursor at (100, 50) and the event at (130, 40) the motion becomes (30, -10), which
    // InputLoop adds to land on the event's place. InputLoop has to apply it before the next event
    // is converted; otherwise both would be measured from the same position and the distance would
    // count twice.
    ZEGeoPoint2D target(motion.x, motion.y);
    ZEClipPointer(target, mboxClipping);
    motion.xrel = ZENarrow<Sint16>(target.x - mpointPosition.x);
    motion.yrel = ZENarrow<Sint16>(target.y - mpointPosition.y);
}

void ZEThreadedInput::PlaceSystemPointer()
{
    // Without mouse focus the pointer is over something else on the desktop, and warping it would
    // snatch it from the player.
    if (!FollowsSystemPointer() || (SDL_GetAppState() & SDL_APPMOUSEFOCUS) == 0)
        return;
    SDL_WarpMouse(ZENarrow<Uint16>(mpointPosition.x), ZENarrow<Uint16>(mpointPosition.y));
}

bool ZEThreadedInput::GetFrameSurface(std::uint32_t& surface)
{
    // The surface is meaningful only when the answer is true. A true answer also proves that the
    // resource manager exists, which Refresh relies on.
    return mpResourceManager != nullptr &&
           mpResourceManager->GetSurfaceForResource(muwCurrentCursor, muwCurrentFrame, surface);
}

// Gives the full width of the current frame's picture, not cut to the work surfaces, and 0 when
// there is no picture to measure.
std::uint16_t ZEThreadedInput::GetWidth()
{
    std::uint32_t surface = 0;
    if (mpHardwareSupport == nullptr || !GetFrameSurface(surface))
        return 0;
    return mpHardwareSupport->GetWidth(surface);
}

std::uint16_t ZEThreadedInput::GetHeight()
{
    std::uint32_t surface = 0;
    if (mpHardwareSupport == nullptr || !GetFrameSurface(surface))
        return 0;
    return mpHardwareSupport->GetHeight(surface);
}

ZEGeoVector2D ZEThreadedInput::GetSize()
{
    return ZEGeoVector2D(GetWidth(), GetHeight());
}

bool ZEThreadedInput::CalculateFrame()
{
    if (mpResourceManager == nullptr)
        return true;
    const std::uint32_t now = SDL_GetTicks();
    // The unsigned subtraction stays right when the millisecond counter wraps round to 0.
    if (now - mulWait > kFrameLengthUnitMs * mpResourceManager->GetFrameLengthForMouse(muwCurrentCursor)) {
        // The clock restarts from now instead of moving on by one frame length, so a long pause
        // advances the animation by a single frame and is not caught up.
        mulWait = now;
        ++muwCurrentFrame;
        if (muwCurrentFrame >= mpResourceManager->GetNumberOfPictureOfCollection(muwCurrentCursor))
            muwCurrentFrame = 0;
    }
    return true;
}

void ZEThreadedInput::SetProgression(float percent)
{
    if (mpResourceManager == nullptr)
        return;
    const std::uint32_t frames = mpResourceManager->GetNumberOfPictureOfCollection(muwCurrentCursor);
    // With no pictures, frames - 1 would wrap round to a huge number.
    if (frames == 0)
        return;
    // Of 11 frames, 50 percent gives frame 5 and 100 percent frame 10, the last. The frame stays
    // put only while mbSelfIncrement is off, because Refresh otherwise moves it on.
    muwCurrentFrame = ZENarrow<std::uint16_t>(static_cast<float>(frames - 1) * percent / kPercent);
}

bool ZEThreadedInput::IsSniperFocussed()
{
    return mulFilter < kSniperFocussedBelow;
}

void ZEThreadedInput::SetInstantRefreshMode(bool instant)
{
    mbInstantRefresh = instant;
}

bool ZEThreadedInput::Refresh(bool fromPump)
{
    std::uint32_t frame = 0;
    if (!GetFrameSurface(frame))
        return false;
    // While the mouse is disabled the call still succeeds, but neither draws nor advances the
    // animation.
    if (fromPump || !mbMouseEnabled || mpHardwareSupport == nullptr)
        return true;
    DrawCursor(frame, mpResourceManager->GetFlagsForMouse(muwCurrentCursor) & kCursorKindMask);
    // Advancing after the drawing lets a frame chosen by SetCursor or SetProgression be seen
    // before it changes.
    if (mbSelfIncrement)
        CalculateFrame();
    return true;
}

namespace {

// The cursor picture's box at the origin, cut to the work surfaces, and where it lands on the screen;
// both clipped to the screen.
void PlaceCursor(ZEDrawManager& draw, std::uint32_t frame, const ZEGeoPoint2D& position,
                 const ZEGeoVector2D& hotSpot, ZEGeoBoundingBox2D& cursorBox, ZEGeoBoundingBox2D& screenBox)
{
    const float width = std::min<float>(draw.GetWidth(frame), kCursorSurfaceSize);
    const float height = std::min<float>(draw.GetHeight(frame), kCursorSurfaceSize);
    cursorBox = ZEGeoBoundingBox2D(0.0f, 0.0f, width, height);
    // The hot spot is the picture's pixel that lies on the position. At x = 2 with a hot spot of
    // 5, a picture 32 wide spans -3 to 29, and the clip then cuts the part left of the screen from
    // both boxes.
    screenBox = cursorBox + ZEGeoVector2D(position - hotSpot);
    draw.ClipForBlit(screenBox, cursorBox);
}

}   // namespace

// Refresh has already checked the draw manager. The picture, the saved background and the work
// surfaces share cursorBox's coordinates, so one box addresses the same pixel in each of them.
void ZEThreadedInput::DrawCursor(std::uint32_t frame, std::uint32_t kind)
{
    ZEGeoBoundingBox2D cursorBox;
    ZEGeoBoundingBox2D screenBox;
    PlaceCursor(*mpHardwareSupport, frame, mpointPosition, mvectorHotSpot, cursorBox, screenBox);
    if (!IsVisible(screenBox) || !IsVisible(cursorBox))
        return;
    // The background under the cursor: the lenses read it.
    mpHardwareSupport->Blit(mulRenderingSurface, &screenBox, mulSaveBuffer, &cursorBox, kBlitPlain);
    switch (static_cast<ZECursorKind>(kind)) {
    case ZECursorKind::Plain:
        mpHardwareSupport->Blit(frame, &cursorBox, mulRenderingSurface, &screenBox, kBlitPlain);
        break;
    case ZECursorKind::Shadow: DrawShadow(frame, cursorBox, screenBox); break;
    case ZECursorKind::BlurLens: DrawBlurLens(frame, cursorBox, screenBox); break;
    case ZECursorKind::Sniper: DrawSniper(frame, cursorBox, screenBox); break;
    default: break;
    }
}

void ZEThreadedInput::DrawShadow(std::uint32_t frame, const ZEGeoBoundingBox2D& cursorBox,
                                 const ZEGeoBoundingBox2D& screenBox)
{
    ZEGeoBoundingBox2D source = cursorBox;
    ZEGeoBoundingBox2D target = screenBox;
    // The cursor is put together off the screen: the background comes first, so that it shows
    // wherever the keyed picture leaves gaps.
    mpHardwareSupport->Blit(mulRenderingSurface, &target, mulWorkingSurface, &source, kBlitPlain);
    if (mbPulseMode) {
        // The picture must be in place before the recolouring, which looks for its pure blue
        // pixels on the working surface.
        mpHardwareSupport->Blit(frame, &source, mulWorkingSurface, &source, kBlitKeyed);
        ChangeShadowIntoPulse(mulWorkingSurface, source, muwValue);
    } else {
        mpHardwareSupport->BlitColoredAlphaKeying(frame, &source, mulWorkingSurface, &source, muwShadowKey,
                                                  muwShadowLevel, muwShadowColor, kBlitKeyed);
    }
    mpHardwareSupport->Blit(mulWorkingSurface, &source, mulRenderingSurface, &target, kBlitKeyed);
    // The pulse steps in shadow mode too, so pulsing may begin at any strength. Its speed follows
    // the number of drawings, not the clock.
    StepPulse();
}

void ZEThreadedInput::StepPulse()
{
    // A full pulse takes 20 drawings, ten up from 0 to 100 and ten down again.
    if (mbDirection) {
        muwValue = static_cast<std::uint16_t>(muwValue + kPulseStep);
        if (muwValue > kPulseTop)
            mbDirection = false;
    } else {
        // Stops at 0 rather than wrapping round below it, should a caller leave a value off the steps.
        muwValue = muwValue > kPulseStep ? static_cast<std::uint16_t>(muwValue - kPulseStep) : 0;
        if (muwValue == 0)
            mbDirection = true;
    }
}

void ZEThreadedInput::DrawBlurLens(std::uint32_t frame, const ZEGeoBoundingBox2D& cursorBox,
                                   const ZEGeoBoundingBox2D& screenBox)
{
    if (mpBlurVector == nullptr)
        return;
    ZEGeoBoundingBox2D source = cursorBox;
    ZEGeoBoundingBox2D target = screenBox;
    // Two blurs in a row soften more than one. Each goes to another surface, and the second result
    // is what BlitBlind then tints with the cursor picture.
    BlitBlur(mulSaveBuffer, source, mulWorkingSurface, source, mpBlurVector);
    BlitBlur(mulWorkingSurface, source, mulWorkingSurface2, source, mpBlurVector);
    BlitBlind(frame, source, mulWorkingSurface2, source);
    mpHardwareSupport->Blit(mulWorkingSurface2, &source, mulRenderingSurface, &target, kBlitKeyed);
    // BlitBlur leaves a border of its destination unwritten. Clearing both surfaces keeps remains
    // of this drawing from showing there in the next one.
    mpHardwareSupport->Fill(mulWorkingSurface, nullptr, 0, kBlitPlain);
    mpHardwareSupport->Fill(mulWorkingSurface2, nullptr, 0, kBlitPlain);
}

void ZEThreadedInput::StepSniperFocus()
{
    const ZEGeoVector2D moved(mpointPosition - mpointSniperLast);
    // The distance is measured from the previous drawing, so a slow drift of up to 3 pixels per
    // drawing does not disturb the focus.
    if (moved.MaxNorm() > kSniperMoveTolerance) {
        mulFilter = kSniperMovingFilter;
        mbDestFilterValid = false;
        mbSniperDirection = true;
    } else if (!mbDestFilterValid) {
        // The first still drawing only sets the target and the wait; the filter begins to change
        // three drawings later.
        mbDestFilterValid = true;
        mulDestFilter = kSniperSharpFilter;
        mulTimeFilter = kSniperStepWait;
    } else if (mulFilter != mulDestFilter) {
        if (mulTimeFilter > 0) {
            --mulTimeFilter;
        } else {
            if (mbSniperDirection) {
                ++mulFilter;
                // From 6 the filter goes 7, 8, 9, 10, 11, then 10 and down to 0: 16 steps, or 48
                // drawings after the one that set the target. Turning at 12 also keeps the index
                // inside gpFilters, which ends at 11.
                if (mulFilter >= kFilterCount) {
                    mbSniperDirection = false;
                    mulFilter = kSniperTopTurn;
                }
            } else {
                --mulFilter;
            }
            mulTimeFilter = kSniperStepWait;
        }
    }
    mpointSniperLast = mpointPosition;
}

void ZEThreadedInput::DrawSniper(std::uint32_t frame, const ZEGeoBoundingBox2D& cursorBox,
                                 const ZEGeoBoundingBox2D& screenBox)
{
    StepSniperFocus();
    ZEGeoBoundingBox2D source = cursorBox;
    ZEGeoBoundingBox2D target = screenBox;
    // The lens doubles the middle half of what lies under it.
    const ZEGeoVector2D quarter(Width(source) / 4.0f, Height(source) / 4.0f);
    // For a picture 48 by 48 the quarter is 12, so pixels 12 to 35 of the background fill 0 to 47
    // of the lens. BlitDouble reads only half the destination's size, so the shifted box need not
    // be shrunk.
    BlitDouble(mulSaveBuffer, source + quarter, mulWorkingSurface, source);
    const std::uint16_t* weights = gpFilters[mulFilter].data();
    // The two passes swap surfaces, so the filtered picture ends up in mulWorkingSurface again.
    // The cursor picture is laid over it afterwards and therefore is not filtered itself.
    BlitFilterY(mulWorkingSurface, source, mulWorkingSurface2, source, weights);
    BlitFilterX(mulWorkingSurface2, source, mulWorkingSurface, source, weights);
    mpHardwareSupport->BlitAlphaKeying(frame, &source, mulWorkingSurface, &source, muwShadowKey, 0,
                                       kBlitPlain);
    mpHardwareSupport->Blit(mulWorkingSurface, &source, mulRenderingSurface, &target, kBlitKeyed);
}

void ZEThreadedInput::PushMouseBackground()
{
    std::uint32_t frame = 0;
    if (mpHardwareSupport == nullptr || !GetFrameSurface(frame)) {
        // An empty box tells PopMouseBackground that nothing was drawn and nothing needs
        // restoring.
        mboxScreen.Reset();
        return;
    }
    PlaceCursor(*mpHardwareSupport, frame, mpointPosition, mvectorHotSpot, mboxSource, mboxScreen);
    if (!IsVisible(mboxScreen) || !IsVisible(mboxSource)) {
        mboxScreen.Reset();
        return;
    }
    // The background has to be saved before the cursor covers it. There is room for one background
    // only, so a second push before the pop would save the cursor along with it.
    mpHardwareSupport->Blit(kScreen, &mboxScreen, mulOddSurface, &mboxSource, kBlitPlain);
    mpHardwareSupport->BlitAlphaKeying(frame, &mboxSource, kScreen, &mboxScreen, kCursorShadowKey,
                                       kMenuShadowLevel, kBlitKeyed);
}

void ZEThreadedInput::PopMouseBackground(bool updateNow)
{
    if (mpHardwareSupport == nullptr || !mboxScreen.IsSomewhere())
        return;
    // Uses the boxes kept by the push, so the right place is restored even if the cursor has moved
    // in between.
    mpHardwareSupport->Blit(mulOddSurface, &mboxSource, kScreen, &mboxScreen,
                            updateNow ? kBlitUpdateNow : kBlitPlain);
}

// Makes later pops do nothing until the next push. This is for when the screen has been redrawn
// and the saved piece would paint old contents over it.
void ZEThreadedInput::ClearBackgroundStack()
{
    mboxScreen.Reset();
}
