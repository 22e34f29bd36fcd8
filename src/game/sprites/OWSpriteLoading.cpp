// How a sprite gets its profiles: by name from the sprite scripts, from the records of a level file, or
// as rows of its own over frames made from resource pictures.
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZEFile.h"

namespace {
// The file and profile that LoadFrameInfo loads into the alternate slot of a CharacterWithBlip
// sprite.
const char* const kBlipFile = "blip00";
const char* const kBlipProfile = "Blip 00";
}   // namespace

// Fills the main or the alternate slot with rows that belong to the scriptor, so the sprite must
// not free them. A CharacterWithBlip load calls this method once more for the blip; that inner
// call passes Character, which ends the recursion.
void OWSprite::LoadFrameInfo(OWframeKind kind, const std::string& fileName, const std::string& profile,
                             bool alternate)
{
    const OWSpriteInfo info = OWSpriteScriptor::GetInstance()->LoadSpriteScript(kind, fileName, profile);
    mbOwnsScripts = false;
    if (alternate) {
        mstrAlternateProfile = profile;
        mpAlternateScript = info.mpRows;
        mpAlternateConversion = info.mpConversion;
    } else {
        mstrMainProfile = profile;
        mpMainScript = info.mpRows;
        mpMainConversion = info.mpConversion;
        // Only the main profile sets the offset; loading an alternate leaves it as it was.
        mvectorSpriteOffset = info.mvectorSpriteOffset;
    }
    // The maximum only grows here, so it covers both profiles: 40 wide for the main and 60 for the
    // alternate gives 60. WalkMask clips to this size.
    muwMaxWidth = std::max(muwMaxWidth, ZENarrow<uint16_t>(info.mvectorMaxFrameSize.x));
    muwMaxHeight = std::max(muwMaxHeight, ZENarrow<uint16_t>(info.mvectorMaxFrameSize.y));

    if (kind == OWframeKind::CharacterWithBlip) {
        // The sprite shows the blip until the character is seen.
        LoadFrameInfo(OWframeKind::Character, kBlipFile, kBlipProfile, true);
        // The switch comes last because both slots must be filled before they change places.
        SwitchAlternateProfile();
    }
}

// Reads the file name, then the profile name. If either read fails, the sprite is left unchanged.
bool OWSprite::LoadFrameInfoFromFile(ZEFile& file, OWframeKind kind)
{
    std::string fileName;
    std::string profile;
    if (!Toolbox::SerializeString(file, fileName) || !Toolbox::SerializeString(file, profile))
        return false;
    mstrMainProfile = fileName;
    const OWSpriteInfo info = OWSpriteScriptor::GetInstance()->LoadSpriteScript(kind, fileName, profile);
    mbOwnsScripts = false;
    // Unlike LoadFrameInfo, this replaces the earlier maximum instead of growing it.
    muwMaxWidth = ZENarrow<uint16_t>(info.mvectorMaxFrameSize.x);
    muwMaxHeight = ZENarrow<uint16_t>(info.mvectorMaxFrameSize.y);
    mpMainScript = info.mpRows;
    mpMainConversion = info.mpConversion;
    mvectorSpriteOffset = info.mvectorSpriteOffset;
    return true;
}

// Reads x, y and z in that order and moves the sprite only once all three are read. The profile's
// offset must already be loaded.
bool OWSprite::LoadPositionInfoFromFile(ZEFile& file, OWframeKind)
{
    int16_t x = 0;
    int16_t y = 0;
    uint16_t z = 0;
    if (file.Serialize(x) != ZEFile::kNoError || file.Serialize(y) != ZEFile::kNoError ||
        file.Serialize(z) != ZEFile::kNoError)
        return false;
    // The record holds the sprite position; the foot stands at the profile's offset from it.
    const auto height = static_cast<float>(z);
    // Height is added to y as well as stored in z, as for a landing point in ReadyForTakeOff. A
    // record of (100, 200, 30) with an offset of (5, 10) gives (105, 240, 30).
    mpoint3DPosition = ZEGeoPoint3D(static_cast<float>(x) + mvectorSpriteOffset.x,
                                    static_cast<float>(y) + mvectorSpriteOffset.y + height, height);
    mulPositionFlags = OWpositionFlags(OWpositionFlag::Position3D);
    ComputePositionAll();
    ComputeDisplayOrder(nullptr, true);
    return true;
}

bool OWSprite::LoadSpriteFromFile(ZEFile& file, OWframeKind kind)
{
    // The order matters twice: the names precede the position in the file, and the position needs
    // the offset that the profile brings.
    return LoadFrameInfoFromFile(file, kind) && LoadPositionInfoFromFile(file, kind);
}

// Frees the rows made by an earlier call, so pointers to them die here. The maximum size restarts
// at zero and grows again as rows are filled.
bool OWSprite::SetNumberOfFixedRow(uint16_t rows)
{
    mpOwnedScript = std::make_unique<OWSpriteRows>(rows);
    mpMainScript = mpOwnedScript.get();
    muwMaxWidth = 0;
    muwMaxHeight = 0;
    return true;
}

// Refuses a row out of range, and also any row once a load or a clone has pointed the main script
// elsewhere, even if the sprite's own rows still exist.
bool OWSprite::InitializeScriptRowFromLoadedFrame(uint16_t row, uint32_t firstFrame, uint16_t frames,
                                                  uint16_t waitTime, uint16_t distance,
                                                  const ZEArray<ZEGeoVector2D>& offsets)
{
    // Only rows of the sprite's own are built; the script cache's are shared.
    if (!mpOwnedScript || mpMainScript != mpOwnedScript.get() || row >= mpOwnedScript->size())
        return false;
    OWSpriteScript& script = (*mpOwnedScript)[row];
    script.SetFrameCount(frames);
    script.muwActionDone = 0;
    script.mptPoint = ZEGeoPoint2D(0.0f, 0.0f);
    for (uint16_t i = 0; i < frames; ++i) {
        const uint32_t frame = firstFrame + i;
        // Frames are consecutive: a first frame of 40 and a count of 3 give 40, 41 and 42.
        script.mvBankIDs[i] = frame;
        if (mpFrameHolder != nullptr) {
            muwMaxWidth = std::max(muwMaxWidth, mpFrameHolder->GetSpriteWidth(frame));
            muwMaxHeight = std::max(muwMaxHeight, mpFrameHolder->GetSpriteHeight(frame));
        }
        script.mvWaitTimes[i] = waitTime;
        script.mvDistances[i] = distance;
        // The offset list may be shorter than the row; the remaining frames get a zero offset.
        script.mvOffsets[i] = i < offsets.Size() ? offsets.Get(i) : ZEGeoVector2D();
        script.mvSoundIDs[i] = 0;
    }
    return true;
}

bool OWSprite::InitializeScriptFromLoadedFrame(uint32_t firstFrame, uint16_t frames, uint16_t waitTime,
                                               uint16_t distance, const ZEArray<ZEGeoVector2D>& offsets)
{
    // Any rows built before are dropped, and the single new row becomes the main script, which the
    // next call requires.
    SetNumberOfFixedRow(1);
    return InitializeScriptRowFromLoadedFrame(0, firstFrame, frames, waitTime, distance, offsets);
}

bool OWSprite::CloneSpriteScriptFrom(const OWSprite& other)
{
    // Only the pointers are copied. If the other sprite built its own rows, it still owns them and
    // must outlive this use of them.
    mpMainScript = other.mpMainScript;
    mpMainConversion = other.mpMainConversion;
    mpAlternateScript = other.mpAlternateScript;
    mpAlternateConversion = other.mpAlternateConversion;
    mstrMainProfile = other.mstrMainProfile;
    muwMaxWidth = other.muwMaxWidth;
    muwMaxHeight = other.muwMaxHeight;
    mvectorSpriteOffset = other.mvectorSpriteOffset;
    mboxMove = other.GetMoveBox();
    mbOwnsScripts = false;
    return true;
}
