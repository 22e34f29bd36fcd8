// The advance of a sprite's frames from tick to tick, under each way a row may be played, and the
// action-done mark by which actors learn that an animation's decisive frame has come.
#include "game/sprites/OWSprite.h"

#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr uint16_t kDirections = 16;
constexpr uint16_t kSpinStep = 2;                 // sectors turned on each tick of the spin
constexpr uint16_t kSpinTicks = 8;                // ticks of the spin past the first one on the action frame
constexpr int kRareStartThreshold = 8589933;      // 1 in 250 of the generator's range
constexpr int kRandomStartThreshold = 21474835;   // 1 in 100
// A mark that a one-frame row never reaches: such an animation reports only its end.
constexpr uint16_t kUnreachableFrame = 761;
constexpr uint16_t kUnreachableWait = 1984;
constexpr uint16_t kNoActionFrame = 0xFFFF;
constexpr uint16_t kNotShown = 0xFFFF;
}   // namespace

// Starts the animation again from frame 0 even when it is already the current one, unlike
// MaybeInitializeFrame. The counter begins at 0 and not at kNotShown, so frame 0 counts as being
// on its first tick: with a wait time of 3, the fourth tick of a plain loop moves on to frame 1.
bool OWSprite::ForceAnimation(OWanimation animation, uint16_t rowOffset)
{
    // An animation or offset the profile lacks keeps the row that is shown.
    ShowAnimationRow(animation, rowOffset);
    // Recorded even when the row was not found, so a later MaybeInitializeFrame with this
    // animation takes it as already playing.
    manimCurrent = animation;
    muwCurrentFrame = 0;
    muwWaitCounter = 0;
    return true;
}

// Rewinds inside the current row and leaves the row and the animation alone. From kNotShown the
// next advancing tick puts the counter on 0, which gives the chosen frame its full time.
bool OWSprite::ResetSpriteFrame(bool toLastFrame)
{
    const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
    muwCurrentFrame = toLastFrame && frames > 0 ? static_cast<uint16_t>(frames - 1) : 0;
    muwWaitCounter = kNotShown;
    return true;
}

// Restarts the play only when the animation changes; otherwise the frame and counter go on as they
// are and the answer is false. The row is not chosen here: the modes that begin at the end count
// the frames of muwCurrentRow, so the new animation's row has to be shown before the call.
bool OWSprite::MaybeInitializeFrame(OWanimation animation, OWframeProgression progression)
{
    if (animation == manimCurrent)
        return false;
    manimCurrent = animation;
    switch (progression) {
    case OWframeProgression::PROGRESSION_FROM_ACTION:
        muwWaitCounter = kNotShown;
        muwCurrentFrame =
            GetAnimationRow(animation) != nullptr ? GetAnimationRow(animation)->muwActionDone : 0;
        break;
    case OWframeProgression::PROGRESSION_STILL:
        // IncrementFrame does not touch the counter of a still picture, so it is put on the
        // frame's first tick here; kNotShown would stay for as long as the picture is still.
        muwWaitCounter = 0;
        muwCurrentFrame = 0;
        break;
    case OWframeProgression::PROGRESSION_LAST_FRAME:
    case OWframeProgression::PROGRESSION_BACKWARD: {
        const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
        muwCurrentFrame = frames > 0 ? static_cast<uint16_t>(frames - 1) : 0;
        muwWaitCounter = kNotShown;
        break;
    }
    // The frame and counter carry over from the animation before, and the steps of two go on from
    // there.
    case OWframeProgression::PROGRESSION_ONCE_EVEN_FRAMES: break;
    default:
        if (static_cast<uint32_t>(progression) >
            static_cast<uint32_t>(OWframeProgression::PROGRESSION_ONCE_EVEN_FRAMES))
            break;
        muwCurrentFrame = 0;
        muwWaitCounter = kNotShown;
        break;
    }
    mvector3DForecast = ZEGeoVector3D(0.0f, 0.0f, 0.0f);
    return true;
}

// Works out the frame and counter value at which the animation's action counts as done. The plain
// case is the first tick of the action frame: in a row of five, action 2 gives frame 2, counter 0.
// The branches move marks that fall on the very start or the end of the row.
void OWSprite::InitializeActionDone(OWanimation animation)
{
    const OWSpriteScript* row = GetAnimationRow(animation);
    const uint16_t action = row != nullptr ? row->muwActionDone : 0;
    const uint16_t frames = row != nullptr ? row->GetFrameCount() : 0;
    auto waitOf = [row](uint16_t i) { return row->mvWaitTimes[i]; };
    muwActionDoneFrame = action;
    muwActionDoneWait = 0;
    if (frames == 0) {
        muwActionDoneFrame = kNoActionFrame;
    } else if (frames == 1 && waitOf(0) <= 1) {
        // The only frame lasts at most two ticks, too short to hold a mark apart from the start
        // and the end.
        muwActionDoneFrame = kUnreachableFrame;
        muwActionDoneWait = kUnreachableWait;
    } else if (action == 0) {
        // The mark is never the very first tick of the animation.
        if (waitOf(0) == 0)
            muwActionDoneFrame = 1;
        else
            muwActionDoneWait = 1;
    } else if (action >= frames - 1) {
        // An action on the last frame is reported before the end of the row; a row of one frame has
        // no frame before its last.
        if (action <= 1 || frames == 1) {
            // Two frames with the action on frame 1 come here and get no mark. The test for one
            // frame also keeps the index below from going negative.
            muwActionDoneFrame = kNoActionFrame;
        } else {
            // The mark moves to the last tick of the frame before the last: with four frames,
            // action 3 and a wait time of 5 on frame 2, it is frame 2, counter 5.
            muwActionDoneFrame = static_cast<uint16_t>(frames - 2);
            muwActionDoneWait = waitOf(static_cast<uint16_t>(frames - 2));
        }
    }
}

// A frame with wait time w is shown for w + 1 ticks, at counter values 0 to w: a wait time of 2
// gives 0, 1, 2, and the next tick moves on. The new index may lie past the end of the row, so the
// caller has to wrap it or make sure beforehand that the step fits.
bool OWSprite::AdvanceBasic(uint16_t frameStep)
{
    ++muwWaitCounter;   // 16 bits: a frame not shown yet starts at 0
    if (muwWaitCounter <= WaitOf(muwCurrentFrame))
        return false;
    muwWaitCounter = 0;
    muwCurrentFrame = static_cast<uint16_t>(muwCurrentFrame + frameStep);
    return true;
}

// The row is used without a null test, so callers first make sure that it exists and has frames.
uint16_t OWSprite::WaitOf(uint16_t frame) const
{
    // Read inside the row: a turn may have put the sprite on a shorter row.
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    const uint16_t frames = row->GetFrameCount();
    return row->mvWaitTimes[frame < frames ? frame : frames - 1];
}

bool OWSprite::IncrementFrame(OWframeProgression progression)
{
    if (IsWorldFrozen())
        return false;
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (row == nullptr || row->GetFrameCount() == 0)
        return false;
    // Signed, so that n - 2 is -1 for a row of one frame and the comparisons with it fail instead
    // of wrapping round to a large number.
    const int n = row->GetFrameCount();
    const int last = n - 1;
    // References to the members, so what AdvanceBasic changes is seen at once by the tests after
    // it.
    uint16_t& f = muwCurrentFrame;
    uint16_t& c = muwWaitCounter;
    auto wrap = [&]() {
        if (f >= n)
            f = 0;
    };
    // The end of a cycle is told while its last frame is still shown, not on the tick that wraps.
    // Two frames of wait time 1, played from kNotShown, go through (0,0), (0,1), (1,0), (1,1), and
    // the fourth tick answers true. A wait time of 0 makes every tick on the frame its last.
    auto onLastTickOf = [&](int frame) { return f == frame && (c == WaitOf(f) || WaitOf(f) == 0); };

    switch (progression) {
    // The two differ only in where MaybeInitializeFrame starts them; after the first wrap both run
    // from frame 0.
    case OWframeProgression::PROGRESSION_LOOP:
    case OWframeProgression::PROGRESSION_FROM_ACTION:
        AdvanceBasic(1);
        wrap();
        return onLastTickOf(last);
    case OWframeProgression::PROGRESSION_LOOP_SILENT:
        AdvanceBasic(1);
        wrap();
        return false;
    case OWframeProgression::PROGRESSION_FRAME_PER_TICK:
        // The end is told on the tick after the last frame, which shows the last frame again.
        c = 0;
        ++f;
        // Three frames run 1, 2, 3, 0, so the index stands one past the row for a tick. That is
        // why readers of the picture go through GetShownFrame.
        if (f > n)
            f = 0;
        return f == n;
    case OWframeProgression::PROGRESSION_EVEN_FRAMES:
        AdvanceBasic(2);
        wrap();
        // Six frames play as 0, 2, 4, and the end is told on the last tick of frame 4.
        return n >= 2 && f == n - 2 && c == WaitOf(f);
    case OWframeProgression::PROGRESSION_LOOP_RARE_START:
    case OWframeProgression::PROGRESSION_LOOP_RANDOM_START: {
        const int threshold = progression == OWframeProgression::PROGRESSION_LOOP_RARE_START
                                  ? kRareStartThreshold
                                  : kRandomStartThreshold;
        // The draw is made only on the first tick of frame 0, where the sprite rests until a draw
        // lets it go. Once past it the row plays through without further draws, then rests there
        // again.
        if (f == 0 && c == 0 && std::rand() > threshold)
            return false;
        AdvanceBasic(1);
        wrap();
        return false;
    }
    case OWframeProgression::PROGRESSION_SPIN_AT_ACTION:
        // The action frame ignores its wait time. Entered from the frame before with counter 0, it
        // turns the sprite on counters 1 to 8, two sectors each, which makes 16 and brings it back
        // to its first direction; the ninth tick moves on.
        if (f == row->muwActionDone) {
            ++c;
            if (c > kSpinTicks) {
                c = 0;
                ++f;
                wrap();
            } else {
                // The full circle is added before the step is taken off so that the result stays
                // in 0 to 15: direction 1 becomes 15.
                muwDirection = static_cast<uint16_t>((muwDirection + kDirections - kSpinStep) % kDirections);
                muwWantedDirection = muwDirection;
            }
            return false;
        }
        AdvanceBasic(1);
        wrap();
        return f == last && c == WaitOf(f);
    // Holds on the last frame and answers false throughout, so the caller cannot learn the end
    // from this result.
    case OWframeProgression::PROGRESSION_ONCE:
        if (f < last)
            AdvanceBasic(1);
        return false;
    case OWframeProgression::PROGRESSION_ONCE_TO_PENULTIMATE:
        if (f < n - 2)
            AdvanceBasic(1);
        return false;
    case OWframeProgression::PROGRESSION_STILL: return false;
    case OWframeProgression::PROGRESSION_FIRST_FRAME: f = 0; return false;
    case OWframeProgression::PROGRESSION_LAST_FRAME: f = static_cast<uint16_t>(last); return false;
    case OWframeProgression::PROGRESSION_BACKWARD:
        // A turn may have put the sprite on a shorter row, so the index is brought inside before
        // it is counted down.
        if (f > last)
            f = static_cast<uint16_t>(last);
        ++c;
        if (c > WaitOf(f)) {
            c = 0;
            f = f == 0 ? static_cast<uint16_t>(last) : static_cast<uint16_t>(f - 1);
        }
        return onLastTickOf(0);
    case OWframeProgression::PROGRESSION_ONCE_EVEN_FRAMES:
        // The step is taken only where two more frames fit, so the index stays in the row without
        // a wrap.
        if (f < n - 2)
            AdvanceBasic(2);
        return false;
    }
    return false;
}

// Plays a loop with each wait time multiplied by the factor: a wait time of 4 at 0.5 becomes 2, so
// the frame takes three ticks instead of five. Other progressions than the two loops are turned
// away with nothing advanced.
bool OWSprite::IncrementFrameModulated(float factor, OWframeProgression progression)
{
    if (IsWorldFrozen())
        return false;
    if (progression != OWframeProgression::PROGRESSION_LOOP &&
        progression != OWframeProgression::PROGRESSION_FROM_ACTION)
        return false;
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (row == nullptr || row->GetFrameCount() == 0)
        return false;
    const int last = row->GetFrameCount() - 1;
    auto effectiveWait = [&](uint16_t frame) {
        return ZENarrow<uint16_t>(static_cast<float>(WaitOf(frame)) * factor);
    };
    ++muwWaitCounter;
    if (muwWaitCounter > effectiveWait(muwCurrentFrame)) {
        muwWaitCounter = 0;
        ++muwCurrentFrame;
    }
    if (muwCurrentFrame > last)
        muwCurrentFrame = 0;
    return muwCurrentFrame == last &&
           (muwWaitCounter == effectiveWait(muwCurrentFrame) || WaitOf(muwCurrentFrame) == 0);
}

OWorderResult OWSprite::PerformVirginIncrement(OWframeProgression progression)
{
    // Tested here as well as in IncrementFrame: a sprite frozen on the first tick of its action
    // frame would otherwise report the action again on each frozen tick.
    if (IsWorldFrozen())
        return OWorderResult::Running;
    if (IncrementFrame(progression))
        return OWorderResult::Finished;
    // This reads the row's own action frame, not the mark of InitializeActionDone. The end of the
    // cycle is tested first and wins when both fall on one tick.
    if (muwWaitCounter == 0 && muwCurrentFrame == GetActionDone(muwCurrentRow))
        return OWorderResult::ActionFrame;
    return OWorderResult::Running;
}

OWorderResult OWSprite::PerformIncrementModulated(float factor, OWframeProgression progression)
{
    if (IsWorldFrozen())
        return OWorderResult::Running;
    if (IncrementFrameModulated(factor, progression)) {
        // Unlike PerformVirginIncrement, the end of a cycle also drops the row's paged frames.
        DropFrameForCurrentRow();
        return OWorderResult::Finished;
    }
    if (muwWaitCounter == 0 && muwCurrentFrame == GetActionDone(muwCurrentRow))
        return OWorderResult::ActionFrame;
    return OWorderResult::Running;
}

// There is one slot, so a second push overwrites the first. The direction, the active profile and
// the action mark are not part of it.
void OWSprite::PushState()
{
    muwPushedRow = muwCurrentRow;
    muwPushedFrame = muwCurrentFrame;
    muwPushedWaitCounter = muwWaitCounter;
    manimPushed = manimCurrent;
}

void OWSprite::PopState()
{
    muwCurrentRow = muwPushedRow;
    muwCurrentFrame = muwPushedFrame;
    muwWaitCounter = muwPushedWaitCounter;
    manimCurrent = manimPushed;
}

void OWSprite::SwitchAlternateProfile()
{
    // Switched before the lookup, because ShowAnimationRow searches the active profile. The frame
    // is kept where the new row has it: frame 3 stays 3 in a row of five, while frame 7 goes back
    // to 0.
    mbAlternateProfile = !mbAlternateProfile;
    if (manimCurrent == OWanimation::None)
        return;
    // A profile without the animation keeps the row that is shown.
    if (ShowAnimationRow(manimCurrent, muwDirection) &&
        muwCurrentFrame >= GetNumberOfFrameForSprite(muwCurrentRow))
        muwCurrentFrame = 0;
}

// Copies the other sprite's frame and answers true once per frame, on its first tick, from frame 2
// on. When this row is shorter it holds its last frame and answers false.
bool OWSprite::SynchronizeHorseFalling(const OWSprite& other)
{
    const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
    const uint16_t g = other.muwCurrentFrame;
    if (g < frames) {
        muwCurrentFrame = g;
        return other.muwWaitCounter == 0 && g > 1;
    }
    muwCurrentFrame = frames > 0 ? static_cast<uint16_t>(frames - 1) : 0;
    return false;
}

void OWSprite::SynchronizeAnim(OWanimation animation, const OWSprite& other)
{
    if (manimCurrent != animation)
        ForceAnimation(animation, muwDirection);
    const uint16_t frames = GetNumberOfFrameForSprite(muwCurrentRow);
    // Frame 9 of the other sprite shows as frame 5 in a row of six. The empty row is handled apart
    // because its count less one would wrap.
    muwCurrentFrame =
        frames == 0 ? 0 : std::min<uint16_t>(other.muwCurrentFrame, static_cast<uint16_t>(frames - 1));
}

void OWSprite::ReplaceAnim(OWanimation replaced, OWanimation replacement)
{
    int index = mlReplacedAnimations.Find(replaced);
    if (index < 0)
        index = mlReplacementAnimations.Find(replaced);   // A by B then B by C plays C for A
    if (index >= 0) {
        // Only the existing entry changes: after A by B and B by C, B has no entry of its own and
        // still plays as itself.
        mlReplacementAnimations.Set(replacement, static_cast<unsigned>(index));
        return;
    }
    mlReplacedAnimations.InsertLast(replaced);
    mlReplacementAnimations.InsertLast(replacement);
}

// Looks among the replaced animations only, so a chain is undone by its first name. Both lists
// lose the same index, or later pairs would no longer match.
void OWSprite::RestoreAnim(OWanimation replaced)
{
    const int index = mlReplacedAnimations.Find(replaced);
    if (index < 0)
        return;
    mlReplacedAnimations.Delete(static_cast<unsigned>(index));
    mlReplacementAnimations.Delete(static_cast<unsigned>(index));
}

void OWSprite::LoadFrameForCurrentRow()
{
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (row == nullptr || mpFrameHolder == nullptr)
        return;
    for (uint32_t frame : row->mvBankIDs)
        mpFrameHolder->LoadPagedFrame(frame);
}

// Works on the row that is current now, as LoadFrameForCurrentRow does, so a row's frames have to
// be dropped before muwCurrentRow changes. The answer is true even when there was nothing to drop.
bool OWSprite::DropFrameForCurrentRow()
{
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (mpMainScript == nullptr || row == nullptr || mpFrameHolder == nullptr)
        return true;
    for (uint32_t frame : row->mvBankIDs)
        mpFrameHolder->DropPagedFrame(frame);
    return true;
}
