// The sprite's part of a saved game.
#include "game/level/OWEngine.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"

namespace {
constexpr int kReservedBytes = 4;
constexpr size_t kPairBytes = 8;
}   // namespace

bool OWSprite::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWSprite");
    record.Field(muwCurrentRow)
        .Field(muwCurrentFrame)
        .Field(muwWaitCounter)
        .Field(muwMaxHeight)
        .Field(muwMaxWidth)
        .Field(manimCurrent)
        .Field(mbRendered)
        .Field(mbAlternateProfile)
        .Field(mbMasked)
        .Field(mfDisplayOrder)
        .Reserved(kReservedBytes)
        .Field(mubLinkFlag)
        .With([this](ZEFile& stream) { return OWEngine::SerializeElementPointer(stream, mpLinkedElement); })
        .Field(muwActionDoneFrame)
        .Field(muwActionDoneWait)
        .Field(mswFlightTicks)
        .Field(muwLastSoundID)
        .Field(mulLastOrderID)
        .With([this](ZEFile& stream) { return mboxScreen.Serialize(stream); })
        .With([this](ZEFile& stream) { return SerializeReplacements(stream); })
        // The saved row is kept as it was shown. Recomputing it from the animation when the profile
        // flag changes would take the facing that the position interface holds before its own record
        // is read, and show the sprite turned the level's first way for a frame.
        .With([this](ZEFile& stream) { return !stream.IsReading() || IsShownRowInProfile(); });
    return record.Succeeded() && OWPositionInterface::Serialize(file);
}

bool OWSprite::SerializeReplacements(ZEFile& file)
{
    uint32_t count = mlReplacedAnimations.Size();
    if (file.IsReading()) {
        mlReplacedAnimations.Destroy();
        mlReplacementAnimations.Destroy();
    }
    if (file.Serialize(count) != ZEFile::kNoError)
        return false;
    if (!file.IsReading()) {
        for (uint32_t i = 0; i < count; ++i) {
            OWanimation replaced = mlReplacedAnimations.Get(i);
            OWanimation replacement = mlReplacementAnimations.Get(i);
            if (file.Serialize(replaced) != ZEFile::kNoError ||
                file.Serialize(replacement) != ZEFile::kNoError)
                return false;
        }
        return true;
    }
    const int left = file.GetSize() - file.GetPosition();
    if (left < 0 || static_cast<uint64_t>(count) * kPairBytes > static_cast<uint64_t>(left))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        OWanimation replaced = OWanimation::None;
        OWanimation replacement = OWanimation::None;
        if (file.Serialize(replaced) != ZEFile::kNoError || file.Serialize(replacement) != ZEFile::kNoError)
            return false;
        mlReplacedAnimations.InsertLast(replaced);
        mlReplacementAnimations.InsertLast(replacement);
    }
    return true;
}

bool OWSprite::IsShownRowInProfile() const
{
    // The saved row and frame are kept as they were; a sprite without rows has nothing to check. The
    // frame may lie past the row's end (a frame a tick rests one past it between cycles, and a row
    // played from where the previous animation left it keeps that frame): what is read of it stays
    // inside the row. A row the profile lacks is refused: a sprite played without orders never leaves
    // it, and would be neither drawn nor advanced, its element waiting for good for the row to end.
    const OWSpriteRows* rows = GetCurrentScript();
    if (rows == nullptr || rows->empty())
        return true;
    return GetRow(muwCurrentRow) != nullptr;
}
