/*
 * Answers what a sprite's current animation profile says about its rows and frames: pictures,
 * offsets, waits, distances, sounds and the time until an action takes effect. An animation goes
 * through the conversion table to its first row, and the row number then goes through the script
 * to the frame data. One flag switches table and script together. A missing table, row or frame
 * yields a neutral value instead of an error, so callers can ask without checking first. Only
 * showing an animation row and asking for the current sound change the sprite.
 */
#include "game/sprites/OWSprite.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>

namespace {
// Handed out by reference when a row or frame is missing, so they have to outlive the call.
const ZEGeoVector2D kNoOffset;
const ZEGeoPoint2D kNoPoint;

// One value of a frame of a row, or nothing for a row or frame that is not there.
template <class T>
T ValueOf(const OWSpriteScript* row, std::vector<T> OWSpriteScript::*values, uint16_t frame)
{
    if (row == nullptr)
        return T{};
    const std::vector<T>& all = row->*values;
    return frame < all.size() ? all[frame] : T{};
}
}   // namespace

// The global managers are read once, here, so one that is set up or replaced later is not picked
// up by an existing sprite.
OWSprite::OWSprite(uint32_t moverKind)
    : OWPositionInterface(moverKind), mboxScreen(0.0f, 0.0f, 1.0f, 1.0f),
      mpFrameHolder(OWFrameHolder::mpFrameHolder), mpFastFindGrid(OWFastFindGrid::mpFastFindGrid),
      mpDrawManager(ZEDrawManager::mpDrawManager)
{}

OWSprite::~OWSprite() = default;

bool OWSprite::IsWorldFrozen()
{
    // With no engine the world counts as running.
    return OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mbFrozen;
}

const OWSpriteRows* OWSprite::GetCurrentScript() const
{
    // Chosen by the same flag as the conversion table, because the row numbers in a table only
    // make sense for the script that belongs to it.
    return mbAlternateProfile ? mpAlternateScript : mpMainScript;
}

const OWanimationTable* OWSprite::GetCurrentConversion() const
{
    return mbAlternateProfile ? mpAlternateConversion : mpMainConversion;
}

const OWSpriteScript* OWSprite::GetRow(uint16_t row) const
{
    const OWSpriteRows* rows = GetCurrentScript();
    return rows != nullptr && row < rows->size() ? &(*rows)[row] : nullptr;
}

uint16_t OWSprite::GetFirstRow(OWanimation animation) const
{
    const OWanimationTable* table = GetCurrentConversion();
    const auto index = static_cast<size_t>(animation);
    // A profile without a table and an animation beyond the table's end both look like an
    // animation that has no row.
    if (table == nullptr || index >= table->size())
        return kNoAnimationRow;
    return (*table)[index];
}

const OWSpriteScript* OWSprite::GetAnimationRow(OWanimation animation) const
{
    const uint16_t first = GetFirstRow(animation);
    // The marker is tested before the lookup so that it is never taken for a row number. A table
    // entry beyond the script's end still gives null, from GetRow.
    return first == kNoAnimationRow ? nullptr : GetRow(first);
}

bool OWSprite::HasAnimation(OWanimation animation) const
{
    return GetAnimationRow(animation) != nullptr;
}

bool OWSprite::ShowAnimationRow(OWanimation animation, uint16_t rowOffset)
{
    const uint16_t first = GetFirstRow(animation);
    if (first == kNoAnimationRow)
        return false;
    // Added in 32 bits so that a sum beyond the 16-bit range is refused: 65000 + 1000 stays 66000,
    // where 16 bits would wrap to row 464. On failure the current row is left as it was.
    const uint32_t row = static_cast<uint32_t>(first) + rowOffset;
    if (row > UINT16_MAX || GetRow(static_cast<uint16_t>(row)) == nullptr)
        return false;
    muwCurrentRow = static_cast<uint16_t>(row);
    return true;
}

uint16_t OWSprite::GetShownFrame() const
{
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (row == nullptr || row->GetFrameCount() == 0)
        return 0;
    // The current frame may lie beyond the end of the row, for ShowAnimationRow changes the row
    // without touching the frame. In a row of 5 frames, frame 7 is shown as 4. The empty row has
    // returned already, as its count minus one would give no valid frame.
    return std::min<uint16_t>(muwCurrentFrame, static_cast<uint16_t>(row->GetFrameCount() - 1));
}

OWanimation OWSprite::GetReplacement(OWanimation animation) const
{
    if (mlReplacedAnimations.Size() == 0)
        return animation;
    const int index = mlReplacedAnimations.Find(animation);
    // The two lists run in parallel: the index found in the first picks the replacement from the
    // second. The result is not looked up again, so replacements do not chain.
    return index < 0 ? animation : mlReplacementAnimations.Get(static_cast<unsigned>(index));
}

uint32_t OWSprite::GetBankIDFor(uint16_t row, uint16_t frame) const
{
    return ValueOf(GetRow(row), &OWSpriteScript::mvBankIDs, frame);
}

uint16_t OWSprite::GetWaitTime(uint16_t row, uint16_t frame) const
{
    return ValueOf(GetRow(row), &OWSpriteScript::mvWaitTimes, frame);
}

uint16_t OWSprite::GetWaitTime(OWanimation animation, uint16_t frame) const
{
    return ValueOf(GetAnimationRow(animation), &OWSpriteScript::mvWaitTimes, frame);
}

uint16_t OWSprite::GetDistance(uint16_t row, uint16_t frame) const
{
    return ValueOf(GetRow(row), &OWSpriteScript::mvDistances, frame);
}

uint16_t OWSprite::GetSoundID(uint16_t row, uint16_t frame) const
{
    return ValueOf(GetRow(row), &OWSpriteScript::mvSoundIDs, frame);
}

const ZEGeoVector2D& OWSprite::GetOffset(uint16_t row, uint16_t frame) const
{
    const OWSpriteScript* script = GetRow(row);
    return script != nullptr && frame < script->mvOffsets.size() ? script->mvOffsets[frame] : kNoOffset;
}

const ZEGeoVector2D& OWSprite::GetCurrentOffset() const
{
    // Uses the clamped frame, so a current frame past the row's end still gets the last frame's
    // offset.
    return GetOffset(muwCurrentRow, GetShownFrame());
}

const ZEGeoPoint2D& OWSprite::GetPoint(uint16_t row) const
{
    const OWSpriteScript* script = GetRow(row);
    return script != nullptr ? script->mptPoint : kNoPoint;
}

uint16_t OWSprite::GetActionDone(uint16_t row) const
{
    const OWSpriteScript* script = GetRow(row);
    // The 0 for a missing row cannot be told from an action done at frame 0.
    return script != nullptr ? script->muwActionDone : 0;
}

uint16_t OWSprite::GetNumberOfFrameForSprite(uint16_t row) const
{
    const OWSpriteScript* script = GetRow(row);
    return script != nullptr ? script->GetFrameCount() : 0;
}

uint16_t OWSprite::GetNumberOfFrameForAnim(OWanimation animation) const
{
    const OWSpriteScript* script = GetAnimationRow(animation);
    return script != nullptr ? script->GetFrameCount() : 0;
}

uint32_t OWSprite::GetTimeForAnim(OWanimation animation) const
{
    const OWSpriteScript* script = GetAnimationRow(animation);
    uint32_t ticks = 0;
    if (script != nullptr)
        for (uint16_t wait : script->mvWaitTimes)
            ticks += wait + 1u;
    return ticks;
}

uint32_t OWSprite::GetTotalTimeForRow(uint16_t) const
{
    // The whole profile is counted, whatever the row: combat timing was tuned on this figure.
    const OWSpriteRows* rows = GetCurrentScript();
    uint32_t ticks = 0;
    if (rows != nullptr)
        for (const OWSpriteScript& row : *rows)
            for (uint16_t wait : row.mvWaitTimes)
                ticks += wait + 1u;
    return ticks;
}

int32_t OWSprite::GetFramesFromNowTillActionDone() const
{
    const uint16_t frame = muwCurrentFrame;
    if (frame > muwActionDoneFrame)
        return -1;
    // Within the action's own frame the answer is what is left of its wait, 0 on the very tick,
    // and -1 once that tick has gone by.
    if (frame == muwActionDoneFrame)
        return muwWaitCounter <= muwActionDoneWait ? muwActionDoneWait - muwWaitCounter : -1;
    // Counted in 16 bits, without the extra tick of each frame, as the combat timing expects.
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    if (row == nullptr)
        return 0;
    auto waitOf = [row](uint32_t i) -> uint16_t {
        return i < row->mvWaitTimes.size() ? row->mvWaitTimes[i] : uint16_t{0};
    };
    // Adds the rest of this frame, the full waits of the frames between, and the wait within the
    // action's frame. With waits 2, 3, 4, 5, frame 1 at counter 1 and the action at frame 3, wait
    // 2, that is (3 - 1) + 4 + 2 = 8.
    uint16_t ticks = static_cast<uint16_t>(waitOf(frame) - muwWaitCounter);
    for (uint32_t i = frame + 1u; i < muwActionDoneFrame && i < row->mvWaitTimes.size(); ++i)
        ticks = static_cast<uint16_t>(ticks + waitOf(i));
    ticks = static_cast<uint16_t>(ticks + muwActionDoneWait);
    return ticks;
}

uint32_t OWSprite::GetFramesFromStartTillActionDone(OWanimation animation) const
{
    const OWSpriteScript* script = GetAnimationRow(animation);
    if (script == nullptr || script->GetFrameCount() == 0)
        return 0;
    // An action frame beyond the row is taken as the last frame. The sum includes that frame's
    // whole wait but no extra tick per frame: waits 2, 3, 4 with the action at frame 1 give 5. The
    // waits are indexed unchecked, so the row must have one for every frame up to this.
    const uint32_t last = std::min<uint32_t>(script->muwActionDone, script->GetFrameCount() - 1u);
    uint32_t ticks = 0;
    for (uint32_t i = 0; i <= last; ++i)
        ticks += script->mvWaitTimes[i];
    return ticks;
}

uint16_t OWSprite::GetDistanceForAnimation(OWanimation animation) const
{
    const OWSpriteScript* script = GetAnimationRow(animation);
    return script != nullptr ? static_cast<uint16_t>(script->mswTotalDistance) : 0;
}

float OWSprite::GetCurrentAverageSpeed() const
{
    const OWSpriteScript* row = GetRow(muwCurrentRow);
    return row != nullptr ? row->mfAverageSpeed : 0.0f;
}

uint16_t OWSprite::GetCurrentSoundID()
{
    // A sound is due only on a frame's first tick. Later ticks clear the memory, so the next frame
    // can give the same sound again, while a repeated call on the first tick gets 0. Frames with
    // no wait never pass through here, so a run of them sharing one sound gives it once.
    if (muwWaitCounter != 0) {
        muwLastSoundID = 0;
        return 0;
    }
    const uint16_t sound = GetSoundID(muwCurrentRow, GetShownFrame());
    if (sound == muwLastSoundID)
        return 0;
    muwLastSoundID = sound;
    return sound;
}
