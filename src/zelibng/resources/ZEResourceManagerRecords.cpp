// The readers of the record bodies. Every read is tested: a record that ends early stops the attach (or
// the recovery) with false, and no count from the file sizes anything before the bytes for it are seen
// to be there.

#include "zelibng/resources/ZEResourceManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <SDL/SDL.h>

namespace {

constexpr uint32_t kDeferredFlag = 1;   // keep the pictures out of memory until first used
// Width and height take two bytes each, compression and data size four each: 2 + 2 + 4 + 4 = 12.
constexpr int32_t kPictureHeaderSize = 12;
// The 16-bit length in front of a string, which is the least that even an empty one takes up.
constexpr uint32_t kStringLengthSize = 2;

uint32_t BytesLeft(const ZEFile& file)
{
    // A position at or past the end gives 0; the plain difference would wrap to a huge unsigned
    // number.
    return file.GetSize() > file.GetPosition() ? static_cast<uint32_t>(file.GetSize() - file.GetPosition())
                                               : 0;
}

bool Read(ZEFile& file, auto& value)
{
    return file.Serialize(value) == ZEFile::kNoError;
}

// Takes 64 bits so that a sum of offset and size from the file is compared with the file's size
// before it is narrowed to int.
bool SeekTo(ZEFile& file, int64_t position)
{
    return position >= 0 && position <= file.GetSize() &&
           file.Skip(static_cast<int>(position), ZEseekOrigin::Start) == ZEFile::kNoError;
}

// Reads a length-prefixed string of units, keeping at most kLongestText of them and
// stepping over the rest so that the next string starts where the file says.
template <class Unit, class String> bool ReadString(ZEFile& file, String& text, const char* truncationMessage)
{
    // The length counts units, not bytes: 5 units of uint16_t need 10 bytes.
    uint16_t length = 0;
    if (!Read(file, length) || uint64_t(length) * sizeof(Unit) > BytesLeft(file))
        return false;
    const size_t kept = std::min<size_t>(length, ZEResourceManager::kLongestText);
    if (kept < length)
        ZEError(false, __FILE__, __LINE__, "%s", truncationMessage);
    std::vector<Unit> units(kept);
    if (kept != 0 && file.Serialize(units.data(), static_cast<int>(kept * sizeof(Unit))) != ZEFile::kNoError)
        return false;
    if (kept < length && file.Skip(static_cast<int>((length - kept) * sizeof(Unit)), ZEseekOrigin::Current) !=
                             ZEFile::kNoError)
        return false;
    text.clear();
    for (const Unit unit : units) {
        // A zero unit ends the text early, but the units behind it have already been read, so the
        // file position does not depend on it.
        if (unit == 0)
            break;
        text.push_back(static_cast<typename String::value_type>(unit));
    }
    return true;
}

}   // namespace

// What BeginRecord tells the body readers: the id to store under, which pass this is, and whether
// the result is stored at all.
struct ZEResourceManager::LoadContext
{
    int32_t mlId = 0;
    LoadMode mMode = LoadMode::FirstRead;
    bool mbStore = false;   // false for a record read past: id 0 or an id registered before
};

// Each body reader starts here. An id of 0 means that the file is being read through for the first
// time and the record takes the running number; another id means that this record is loaded again,
// from the position noted on the first pass.
bool ZEResourceManager::BeginRecord(ZEFile& file, int32_t id, ZEResourceType type, LoadContext& context)
{
    if (id == 0) {
        context.mMode = LoadMode::FirstRead;
        context.mlId = mlCurrentId;
        // Id 0 marks a first read and names nothing; a second record under a known id is read past.
        context.mbStore = mlCurrentId != 0 && mFileTable.count(mlCurrentId) == 0;
        // The position is that of the body, where a recovery starts reading again. The entry keeps
        // a pointer to the file, so the file object has to stay alive as long as the entry is
        // used.
        if (context.mbStore)
            mFileTable[mlCurrentId] = ZEResourceFileEntry{&file, file.GetPosition(), type};
        // The number advances for a record that is read past too. If id 5 is already known, its
        // second record is skipped over and the next record still becomes 6.
        ++mlCurrentId;
        return true;
    }
    context.mMode = LoadMode::Recovery;
    context.mlId = id;
    context.mbStore = true;
    // The old surfaces go before the new ones are read, since StoreSurfaces does not replace an
    // entry that is still in the table.
    DeleteSurfaceOfPictureResource(id);
    // The id must already be registered: operator[] would add an empty entry for an unknown one.
    return SeekTo(file, mFileTable[id].mlPosition);
}

// Reads one picture and leaves the file just behind it. False means that the record is cut short
// or the file failed; true with kNoSurface means that the file is in order but there is no picture
// to show.
bool ZEResourceManager::ReadPicture(ZEFile& file, bool keep, uint32_t& surface)
{
    surface = kNoSurface;
    const int32_t start = file.GetPosition();
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t compression = 0;
    uint32_t dataSize = 0;
    if (!Read(file, width) || !Read(file, height) || !Read(file, compression) || !Read(file, dataSize))
        return false;
    if (dataSize > BytesLeft(file))
        return false;
    // Worked out from the header alone: a picture at 100 with 500 data bytes ends at 100 + 12 +
    // 500 = 612. The sum is made in 64 bits because a 32-bit data size could overflow it.
    const int64_t end = int64_t(start) + kPictureHeaderSize + dataSize;
    if (!keep)
        return SeekTo(file, end);

    // The decoder starts at the picture's header, which has just been read here, so the file goes
    // back to it.
    if (!SeekTo(file, start))
        return false;
    ZEPictureSixteen picture;
    const bool decoded = picture.LoadFromStream(file);
    // Done whether or not the decoding worked, as a decoder that gave up may have stopped anywhere
    // within the data.
    if (!SeekTo(file, end))
        return false;
    // A picture whose bytes are all there but do not decode leaves its slot empty, as a surface that
    // cannot be made does: its header's size is all that is left of it, and a damaged header claims
    // gigabytes. The records behind it are still read.
    if (!decoded)
        return true;
    const uint32_t created = mpDrawManager->CreateSurface(width, height, 0, false);
    if (created == ZEDrawManager::kNoSurface)
        return true;
    surface = created;
    // The surface exists by now, so when the picture cannot be copied into it, it is filled with 0
    // over its whole area and kept.
    if (!picture.SaveToSurface(*mpDrawManager, created))
        SDL_FillRect(mpDrawManager->GetSurface(created), nullptr, 0);
    picture.Erase();
    return true;
}

// Slots that are not present have no bytes in the file and stay kNoSurface. If a picture fails,
// the surfaces made before it are deleted, so the caller gets either the full list or an empty
// one.
bool ZEResourceManager::ReadPictures(ZEFile& file, const std::vector<bool>& present, bool keep,
                                     std::vector<uint32_t>& surfaces)
{
    surfaces.assign(present.size(), kNoSurface);
    for (size_t i = 0; i < present.size(); ++i) {
        if (present[i] && !ReadPicture(file, keep, surfaces[i])) {
            DeleteSurfaces(surfaces);
            surfaces.clear();
            return false;
        }
    }
    return true;
}

void ZEResourceManager::StoreSurfaces(int32_t id, std::vector<uint32_t>&& surfaces)
{
    mSurfaces.try_emplace(id, std::move(surfaces));
}

bool ZEResourceManager::LoadPictureResource(ZEFile& file, int32_t id)
{
    LoadContext context;
    uint32_t flags = 0;
    if (!BeginRecord(file, id, ZEResourceType::Picture, context) || !Read(file, flags))
        return false;
    // A deferred picture is skipped on the first read and loaded on recovery. Nothing is stored
    // for it until then, and that missing entry is what makes the first accessor call recover it.
    const bool keep =
        context.mbStore && ((flags & kDeferredFlag) == 0 || context.mMode == LoadMode::Recovery);
    std::vector<uint32_t> surfaces;
    if (!ReadPictures(file, {true}, keep, surfaces))
        return false;
    if (keep)
        StoreSurfaces(context.mlId, std::move(surfaces));
    return true;
}

bool ZEResourceManager::LoadPictureCollectionResource(ZEFile& file, int32_t id)
{
    LoadContext context;
    uint32_t flags = 0;
    uint32_t count = 0;
    if (!BeginRecord(file, id, ZEResourceType::PictureCollection, context) || !Read(file, flags) ||
        !Read(file, count))
        return false;
    // Each picture takes at least its 12-byte header, so a count of 1000 needs 12000 bytes left.
    // This comes before the lists of that length are made.
    if (uint64_t(count) * kPictureHeaderSize > BytesLeft(file))
        return false;
    const bool keep =
        context.mbStore && ((flags & kDeferredFlag) == 0 || context.mMode == LoadMode::Recovery);
    std::vector<uint32_t> surfaces;
    if (!ReadPictures(file, std::vector<bool>(count, true), keep, surfaces))
        return false;
    if (keep)
        StoreSurfaces(context.mlId, std::move(surfaces));
    return true;
}

// Shared by the five widget kinds, which differ in their tag and slot count. The pictures lie in
// the file in rising slot order, one for each mask bit that is set.
bool ZEResourceManager::LoadStatePictures(ZEFile& file, int32_t id, ZEResourceType type)
{
    LoadContext context;
    uint32_t flags = 0;
    uint32_t mask = 0;
    if (!BeginRecord(file, id, type, context) || !Read(file, flags) || !Read(file, mask))
        return false;
    // Mask bits at and above the kind's slot count are not read.
    std::vector<bool> present(ZEResourceSlotCount(type));
    // Bit 0 is slot 0. For a button with its four slots, a mask of 0x15 gives slots 0 and 2; bit 4
    // is dropped.
    for (size_t slot = 0; slot < present.size(); ++slot)
        present[slot] = (mask >> slot) & 1;
    // The deferred bit counts on the first read alone; a recovery loads the pictures in spite of
    // it.
    const bool keep =
        context.mbStore && ((flags & kDeferredFlag) == 0 || context.mMode == LoadMode::Recovery);
    std::vector<uint32_t> surfaces;
    if (!ReadPictures(file, present, keep, surfaces))
        return false;
    if (keep)
        StoreSurfaces(context.mlId, std::move(surfaces));
    return true;
}

// This and the next four readers add nothing but the tag, from which the slot count follows.
bool ZEResourceManager::LoadButtonResource(ZEFile& file, int32_t id)
{
    return LoadStatePictures(file, id, ZEResourceType::Button);
}

bool ZEResourceManager::LoadToggleButtonResource(ZEFile& file, int32_t id)
{
    return LoadStatePictures(file, id, ZEResourceType::ToggleButton);
}

bool ZEResourceManager::LoadInputFieldResource(ZEFile& file, int32_t id)
{
    return LoadStatePictures(file, id, ZEResourceType::InputField);
}

bool ZEResourceManager::LoadSliderResource(ZEFile& file, int32_t id)
{
    return LoadStatePictures(file, id, ZEResourceType::Slider);
}

bool ZEResourceManager::LoadRadioResource(ZEFile& file, int32_t id)
{
    return LoadStatePictures(file, id, ZEResourceType::RadioButton);
}

// The flags are read to get past them but not tested, so a cursor's pictures are loaded on the
// first read even with the deferred bit set.
bool ZEResourceManager::LoadMouseResource(ZEFile& file, int32_t id)
{
    LoadContext context;
    uint32_t flags = 0;
    ZEResourceMouseEntry mouse;
    uint16_t hotX = 0;
    uint16_t hotY = 0;
    uint32_t frames = 0;
    if (!BeginRecord(file, id, ZEResourceType::Cursor, context) || !Read(file, flags) ||
        !Read(file, mouse.muwFlags) || !Read(file, hotX) || !Read(file, hotY) ||
        !Read(file, mouse.muwFrameLength) || !Read(file, frames))
        return false;
    if (uint64_t(frames) * kPictureHeaderSize > BytesLeft(file))
        return false;
    mouse.mHotSpot = ZEGeoPoint2D(static_cast<float>(hotX), static_cast<float>(hotY));
    std::vector<uint32_t> surfaces;
    if (!ReadPictures(file, std::vector<bool>(frames, true), context.mbStore, surfaces))
        return false;
    // A cursor lives in two tables under one id, its frames among the surfaces and its hot spot,
    // flags and frame length among the cursors. Both are filled after the whole record has been
    // read.
    if (context.mbStore) {
        StoreSurfaces(context.mlId, std::move(surfaces));
        mCursors.try_emplace(context.mlId, mouse);
    }
    return true;
}

bool ZEResourceManager::LoadStringTableResource(ZEFile& file, int32_t id)
{
    LoadContext context;
    uint32_t flags = 0;
    uint16_t count = 0;
    if (!BeginRecord(file, id, ZEResourceType::Text, context) || !Read(file, flags) || !Read(file, count))
        return false;
    // The smallest possible record is tested here, 300 strings needing at least 600 bytes;
    // ReadString then tests each string's own length.
    if (uint64_t(count) * kStringLengthSize > BytesLeft(file))
        return false;
    std::vector<std::wstring> texts(count);
    for (std::wstring& text : texts)
        if (!ReadString<uint16_t>(file, text, "String size is greater than 8kb, truncating"))
            return false;
    // Stored after the last string has been read, so a record that breaks off leaves no partial
    // table. A table that is not stored has still been read through, which puts the file at the
    // next record.
    if (context.mbStore)
        mStrings.try_emplace(context.mlId, std::move(texts));
    return true;
}

// Reads a table of sample names in single bytes, not the sound data. It is built like the string
// table, and its flags are likewise read but not used.
bool ZEResourceManager::LoadWaveTableResource(ZEFile& file, int32_t id)
{
    LoadContext context;
    uint32_t flags = 0;
    uint16_t count = 0;
    if (!BeginRecord(file, id, ZEResourceType::Wave, context) || !Read(file, flags) || !Read(file, count))
        return false;
    if (uint64_t(count) * kStringLengthSize > BytesLeft(file))
        return false;
    std::vector<std::string> names(count);
    for (std::string& name : names)
        if (!ReadString<uint8_t>(file, name, "String size is greater than 4kb, truncating"))
            return false;
    if (context.mbStore)
        mSamples.try_emplace(context.mlId, std::move(names));
    return true;
}
