/*
 * Turns relative motion and raw button flags into a pointer position and one pass's button bits,
 * and draws an animated cursor at that position. InputLoop moves and clips the pointer, then finds
 * releases by comparing with the previous pass. Refresh draws the current frame and moves the
 * animation on. AttachToDisplay has to come first, because it supplies both the clipping box and
 * the draw manager. Double-click windows count input passes and frame durations count drawing
 * passes, so neither is in milliseconds.
 */
#include "zelibng/ui/ZEUIMouse.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEPointerClip.h"

namespace {

constexpr std::uint32_t kScreen = 0;
const ZEBlitFlags kBlitKeyed(ZEBlit::Transparent);

}   // namespace

bool ZEUIMouse::Create(const ZEGeoPoint2D& position, const ZEGeoVector2D& hotSpot)
{
    mpointPosition = position;
    mvectorHotSpot = hotSpot;
    return true;
}

void ZEUIMouse::AttachToDisplay(std::uint32_t surface)
{
    mpDrawManager = ZEDrawManager::mpDrawManager;
    mulTargetSurface = surface;
    // Without a draw manager the clipping box keeps its old value, and Refresh draws nothing.
    if (mpDrawManager != nullptr)
        mboxClipping = ZEGeoBoundingBox2D(0.0f, 0.0f, mpDrawManager->GetWidth(kScreen),
                                          mpDrawManager->GetHeight(kScreen));
}

bool ZEUIMouse::InputLoop(const ZEInputMouseState& state)
{
    mpointPosition = mpointPosition + ZEGeoVector2D(state.mswX, state.mswY);
    CalculatePosition();

    // Starting from empty bits makes a click last one pass, while the bits of held buttons are set
    // anew each time.
    mButtons = ZEUIMouseButtons();
    // The clocks run down before the releases are tested. A click in pass 100 sets 15; in pass 114
    // the clock stands at 1 and a release is a double click, in pass 115 it is 0 and the release
    // is a single click.
    for (ButtonClock* clock : {&mLeft, &mRight, &mMiddle}) {
        if (clock->muwCountdown > 0)
            --clock->muwCountdown;
    }

    if (state.mbLeft)
        mButtons.Set(ZEUIMouseButton::LeftDown);
    if (!state.mbLeft && mPrevious.mbLeft) {
        if (mLeft.muwCountdown == 0) {
            mButtons.Set(ZEUIMouseButton::LeftClick);
            mLeft.muwCountdown = mLeft.muwWindow;
        } else {
            // After a double click the next release is a single click again.
            mButtons.Set(ZEUIMouseButton::LeftDoubleClick);
            mLeft.muwCountdown = 0;
        }
    }

    if (state.mbRight)
        mButtons.Set(ZEUIMouseButton::RightDown);
    if (!state.mbRight && mPrevious.mbRight) {
        // The right and middle windows keep running: every release inside one is a double click.
        if (mRight.muwCountdown == 0) {
            mButtons.Set(ZEUIMouseButton::RightClick);
            mRight.muwCountdown = mRight.muwWindow;
        } else {
            // The clock is left running, so releases in passes 100, 105 and 110 give a click and
            // two double clicks. The left button would give a click, a double click and a click.
            mButtons.Set(ZEUIMouseButton::RightDoubleClick);
        }
    }

    // Unlike the left and right down bits, which are set in every pass while the button is held,
    // this one is set only in the pass where the button goes down.
    if (state.mbMiddle && !mPrevious.mbMiddle)
        mButtons.Set(ZEUIMouseButton::MiddlePressed);
    if (!state.mbMiddle && mPrevious.mbMiddle) {
        if (mMiddle.muwCountdown == 0) {
            mButtons.Set(ZEUIMouseButton::MiddleClick);
            mMiddle.muwCountdown = mMiddle.muwWindow;
        } else {
            mButtons.Set(ZEUIMouseButton::MiddleDoubleClick);
        }
    }

    // Stored last, because every release test above needs the state of the pass before.
    mPrevious = state;
    return true;
}

void ZEUIMouse::CalculatePosition()
{
    ZEClipPointer(mpointPosition, mboxClipping);
}

// Forgets the previous buttons too, so a button let go across the reset does not count as a click.
// Position and cursors are kept.
void ZEUIMouse::Reset()
{
    mButtons = ZEUIMouseButtons();
    mLeft.muwCountdown = mRight.muwCountdown = mMiddle.muwCountdown = 0;
    mPrevious = ZEInputMouseState{};
}

// Every public variant ends here. Cursors are appended, so the first one added has index 0, where
// muwCurrentCursor starts. Normal cursors pass 0 for both shadow values, which Refresh reads only
// for the shadow kind.
void ZEUIMouse::AddCursor(ZEUIMouseCursorKind kind, const ZEArray<std::uint32_t>& frames,
                          const ZEArray<std::uint32_t>& durations, std::uint16_t shadowKey,
                          std::uint16_t shadowLevel)
{
    ZEUIMouseCursor cursor;
    cursor.mKind = kind;
    cursor.muwShadowKey = shadowKey;
    cursor.muwShadowLevel = shadowLevel;
    cursor.maulFrames = frames;
    cursor.maulDurations = durations;
    mCursors.InsertLast(cursor);
}

namespace {

// Spreads one duration over all frames, so CalculateFrame can look up a duration per frame in
// either case: 3 frames at 5 give 5, 5, 5.
ZEArray<std::uint32_t> Repeated(std::uint32_t duration, unsigned int count)
{
    ZEArray<std::uint32_t> durations;
    for (unsigned int i = 0; i < count; ++i)
        durations.InsertLast(duration);
    return durations;
}

}   // namespace

void ZEUIMouse::AddNormalCursor(const ZEArray<std::uint32_t>& frames, std::uint32_t duration)
{
    AddCursor(ZEUIMouseCursorKind::Normal, frames, Repeated(duration, frames.Size()), 0, 0);
}

void ZEUIMouse::AddNormalCursor(const ZEArray<std::uint32_t>& frames, const ZEArray<std::uint32_t>& durations)
{
    AddCursor(ZEUIMouseCursorKind::Normal, frames, durations, 0, 0);
}

void ZEUIMouse::AddShadowCursor(const ZEArray<std::uint32_t>& frames, std::uint32_t duration,
                                std::uint16_t shadowKey, std::uint16_t shadowLevel)
{
    AddCursor(ZEUIMouseCursorKind::Shadow, frames, Repeated(duration, frames.Size()), shadowKey, shadowLevel);
}

void ZEUIMouse::AddShadowCursor(const ZEArray<std::uint32_t>& frames, const ZEArray<std::uint32_t>& durations,
                                std::uint16_t shadowKey, std::uint16_t shadowLevel)
{
    AddCursor(ZEUIMouseCursorKind::Shadow, frames, durations, shadowKey, shadowLevel);
}

// Returns true even when there is nothing to draw. In those early exits the animation stands still
// as well.
bool ZEUIMouse::Refresh()
{
    if (mpDrawManager == nullptr || muwCurrentCursor >= mCursors.Size())
        return true;
    const ZEUIMouseCursor& cursor = mCursors.Get(muwCurrentCursor);
    if (muwCurrentFrame >= cursor.maulFrames.Size())
        return true;
    const std::uint32_t frame = cursor.maulFrames.Get(muwCurrentFrame);
    ZEGeoBoundingBox2D source(0.0f, 0.0f, mpDrawManager->GetWidth(frame), mpDrawManager->GetHeight(frame));
    // The hot spot is the point of the picture that lies on the position: at (100, 50) with a hot
    // spot of (4, 2), a 32 by 32 picture covers (96, 48) to (128, 80).
    ZEGeoBoundingBox2D target = source + ZEGeoVector2D(mpointPosition - mvectorHotSpot);
    mpDrawManager->ClipForBlit(target, source);
    // Clipping may leave nothing to draw. The blit is then skipped, but the animation still moves
    // on.
    if (target.GetMax().x > target.GetMin().x && target.GetMax().y > target.GetMin().y) {
        if (cursor.mKind == ZEUIMouseCursorKind::Shadow)
            mpDrawManager->BlitAlphaKeying(frame, &source, mulTargetSurface, &target, cursor.muwShadowKey,
                                           cursor.muwShadowLevel, kBlitKeyed);
        else
            mpDrawManager->Blit(frame, &source, mulTargetSurface, &target, kBlitKeyed);
    }
    CalculateFrame();
    return true;
}

// Counts drawing passes and changes the frame when its duration is reached: with a duration of 3,
// the third call moves on. A frame without a duration counts as 0 and, like one with 1, lasts a
// single pass.
void ZEUIMouse::CalculateFrame()
{
    if (muwCurrentCursor >= mCursors.Size())
        return;
    const ZEUIMouseCursor& cursor = mCursors.Get(muwCurrentCursor);
    if (cursor.maulFrames.Size() == 0)
        return;
    ++muwFramePasses;
    const std::uint32_t duration =
        muwCurrentFrame < cursor.maulDurations.Size() ? cursor.maulDurations.Get(muwCurrentFrame) : 0;
    if (muwFramePasses >= duration) {
        muwFramePasses = 0;
        ++muwCurrentFrame;
        // After the last frame the animation starts over, which keeps the index valid for the next
        // Refresh.
        if (muwCurrentFrame >= cursor.maulFrames.Size())
            muwCurrentFrame = 0;
    }
}
