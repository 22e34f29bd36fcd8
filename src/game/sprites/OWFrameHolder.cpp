/*
 * Opens the sprite bank, reads the index that describes its frames and hands out their packed data
 * on demand. InitializeSpriteBank comes first: it maps the bank, or keeps it open as a file if
 * mapping fails, and fills the frame and dictionary tables. GetPackedData then loads a frame at
 * its first use, and DropPagedFrame lets it go again. Check tells whether a frame's data can be
 * decoded, and remembers the answer. Lookups with an unknown frame number give zero, null, false
 * or kNoDictionary.
 */
#include "game/sprites/OWFrameHolder.h"

#include "game/level/OWEngine.h"
#include "game/sprites/OWFrameDecoding.h"
#include "zelibng/base/ZEError.h"

#include <cstdio>
#include <cstring>
#include <limits>

OWFrameHolder* OWFrameHolder::mpFrameHolder = nullptr;

namespace {
const char* const kBankPath = "Data/tarlenkestrow.bks";
const char* const kIndexPath = "Data/tarlenkestrow.dic";
// Clearing the bit keeps positions even, which suits the 16-bit pointer LoadPagedFrame makes from
// them: 991 becomes 990.
constexpr uint32_t kPositionMask = ~1u;   // bit 0 of a stored position is not part of it
// Four pixels of two bytes each, as InitializeEntriesFromFile reads them.
constexpr size_t kDictionaryEntryBytes = 8;

// A damaged index ends the program. Read on, a cut index would load as a success with frame records
// and dictionaries taken from past its end, and a count read there would size the tables out of nothing.
void FatalDamagedIndex(const char* what)
{
    ZEError(true, __FILE__, __LINE__, "The sprite index file is damaged (%s)", what);
}

template <class T> T ReadIndexField(ZEFile& index)
{
    T value{};
    if (index.Serialize(value) != ZEFile::kNoError)
        FatalDamagedIndex("cut short");
    return value;
}

// The bytes of the file still to be read.
size_t BytesLeft(const ZEFile& file)
{
    const int left = file.GetSize() - file.GetPosition();
    // A negative difference turned into size_t would be a huge number and let the size checks
    // pass, so it counts as nothing left.
    return left > 0 ? static_cast<size_t>(left) : 0;
}
}   // namespace

OWFrameHolder::OWFrameHolder()
{
    // The holder built last becomes the global one.
    mpFrameHolder = this;
}

OWFrameHolder::~OWFrameHolder()
{
    // Only the current holder clears the pointer, so destroying an older one leaves its successor
    // in place.
    if (mpFrameHolder == this)
        mpFrameHolder = nullptr;
}

bool OWFrameHolder::InitializeSpriteBank()
{
    if (!ZEFile::Exists(kBankPath))
        ZEError(true, __FILE__, __LINE__, "No Sprite Bank Found !!");

    uint32_t bankSize = 0;
    mpBankBase = static_cast<const uint8_t*>(mBankFile.MapFileInMemory(kBankPath, ZEFile::kMapRead));
    // LoadPagedFrame looks at this flag to choose between pointing into the mapping and reading
    // from the file.
    mbBankReadFromFile = mpBankBase == nullptr;
    if (mbBankReadFromFile) {
        // A bank that exists but can be neither mapped nor opened would leave every frame unreadable.
        if (mBankFile.Open(kBankPath, ZEfileMode::Read) != ZEFile::kNoError)
            ZEError(true, __FILE__, __LINE__, "Unable to open the sprite bank");
        bankSize = static_cast<uint32_t>(mBankFile.GetSize());
    } else {
        const size_t mapped = mBankFile.GetMappedLength();
        // Positions and lengths in the index are 32-bit, so a larger mapping is cut to the
        // greatest value they can be compared with.
        bankSize = mapped > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                 : static_cast<uint32_t>(mapped);
    }

    ZEFile index;
    if (index.Open(kIndexPath, ZEfileMode::Read) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "Unable to open the sprite index file");
    // The bank must be opened before this, because its size is the limit each frame record is
    // checked against.
    ReadIndex(index, bankSize);
    index.Close();
    return true;
}

// Reads, in this order, the stamp, the dictionaries and the frame records. Records name a
// dictionary by its slot in the index, while the table holds each distinct dictionary once, so
// dictionaryOfSlot translates one into the other. If slots 0 and 1 hold the same data, both lead
// to entry 0.
void OWFrameHolder::ReadIndex(ZEFile& index, uint32_t bankSize)
{
    mulBankStamp = ReadIndexField<uint32_t>(index);

    const uint16_t slots = ReadIndexField<uint16_t>(index);
    std::map<uint16_t, uint16_t> dictionaryOfSlot;
    for (uint16_t slot = 0; slot < slots; ++slot) {
        const uint16_t entries = ReadIndexField<uint16_t>(index);
        if (static_cast<size_t>(entries) * kDictionaryEntryBytes > BytesLeft(index))
            FatalDamagedIndex("dictionary cut short");
        dictionaryOfSlot[slot] = AddDictionary(entries, index);
    }
    // A record that names no dictionary is found here too and keeps kNoDictionary, instead of
    // falling back on the first dictionary below.
    dictionaryOfSlot[kNoDictionary] = kNoDictionary;

    const uint32_t frames = ReadIndexField<uint32_t>(index);
    // The product is taken in 64 bits so that a large count cannot wrap and pass. The test stands
    // before resize, which would otherwise allocate whatever the count says.
    if (static_cast<uint64_t>(frames) * kFrameRecordSize > BytesLeft(index))
        FatalDamagedIndex("frame list cut short");
    mPackedSprites.resize(frames);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        OWpackedSprite& sprite = mPackedSprites[frame];
        sprite.muwWidth = ReadIndexField<uint16_t>(index);
        sprite.muwHeight = ReadIndexField<uint16_t>(index);
        const uint32_t position = ReadIndexField<uint32_t>(index) & kPositionMask;
        sprite.mulLength = ReadIndexField<uint32_t>(index);
        const uint16_t slot = ReadIndexField<uint16_t>(index);
        // A frame past the end of the bank would be read from beyond the mapping.
        if (position > bankSize || sprite.mulLength > bankSize - position)
            ZEError(true, __FILE__, __LINE__, "Frame %u lies outside the sprite bank", frame);
        sprite.mulSource = position;
        // Marked as pageable but given no data yet; GetPackedData fetches it at the first request.
        sprite.mbFromBank = true;
        sprite.mbPageable = true;
        // A slot the index does not define falls back on the first dictionary; with none at all the
        // frame has no colours to draw with and draws nothing.
        const auto found = dictionaryOfSlot.find(slot);
        sprite.muwDictionary = found != dictionaryOfSlot.end() ? found->second : 0;
    }
}

uint16_t OWFrameHolder::AddDictionary(uint16_t entries, ZEFile& file)
{
    // An empty dictionary has no bytes in the file, so nothing is read and no table entry is used.
    if (entries == 0)
        return kNoDictionary;
    OWFrameDictionary dictionary;
    if (!dictionary.InitializeEntriesFromFile(entries, file))
        FatalDamagedIndex("dictionary cut short");
    // The new dictionary is already read at this point, so the file stands at the next item even
    // when an earlier entry with the same checksum is returned.
    for (size_t i = 0; i < mDefaultDictionaries.size(); ++i)
        if (mDefaultDictionaries[i].mulCrc == dictionary.mulCrc)
            return static_cast<uint16_t>(i);
    // One more would take the index that marks a frame without a dictionary.
    if (mDefaultDictionaries.size() >= kNoDictionary)
        FatalDamagedIndex("too many dictionaries");
    mDefaultDictionaries.push_back(std::move(dictionary));
    return static_cast<uint16_t>(mDefaultDictionaries.size() - 1);
}

const OWpackedSprite* OWFrameHolder::Find(uint32_t frame) const
{
    return frame < mPackedSprites.size() ? &mPackedSprites[frame] : nullptr;
}

OWpackedSprite* OWFrameHolder::Find(uint32_t frame)
{
    return frame < mPackedSprites.size() ? &mPackedSprites[frame] : nullptr;
}

uint16_t OWFrameHolder::GetSpriteWidth(uint32_t frame) const
{
    const OWpackedSprite* sprite = Find(frame);
    return sprite != nullptr ? sprite->muwWidth : 0;
}

uint16_t OWFrameHolder::GetSpriteHeight(uint32_t frame) const
{
    const OWpackedSprite* sprite = Find(frame);
    return sprite != nullptr ? sprite->muwHeight : 0;
}

uint16_t OWFrameHolder::GetDictionnary(uint32_t frame) const
{
    const OWpackedSprite* sprite = Find(frame);
    return sprite != nullptr ? sprite->muwDictionary : kNoDictionary;
}

const OWFrameDictionary* OWFrameHolder::GetDictionaryForSprite(uint32_t frame) const
{
    const uint16_t dictionary = GetDictionnary(frame);
    // The table never grows past kNoDictionary entries, so that value fails this test and gives
    // null.
    return dictionary < mDefaultDictionaries.size() ? &mDefaultDictionaries[dictionary] : nullptr;
}

bool OWFrameHolder::IsPagedFrame(uint32_t frame) const
{
    const OWpackedSprite* sprite = Find(frame);
    // Tells whether the frame may be dropped, not whether its data is in memory now.
    return sprite != nullptr && sprite->mbPageable;
}

bool OWFrameHolder::IsEmptyFrame(uint32_t frame) const
{
    const OWpackedSprite* sprite = Find(frame);
    return sprite != nullptr && sprite->mbEmpty;
}

const uint16_t* OWFrameHolder::GetPackedData(uint32_t frame)
{
    OWpackedSprite* sprite = Find(frame);
    if (sprite == nullptr)
        return nullptr;
    // A frame that is not pageable is never loaded here, so its data must have been set before; if
    // not, null is returned and the call still counts as a hit. The pointer handed out holds only
    // until the frame is dropped.
    if (sprite->mbPageable && sprite->mpData == nullptr) {
        LoadPagedFrame(frame);
        ++mulCacheMisses;
    } else {
        ++mulCacheHits;
    }
    return sprite->mpData;
}

bool OWFrameHolder::LoadPagedFrame(uint32_t frame)
{
    OWpackedSprite* sprite = Find(frame);
    // An unknown frame, one already loaded and one that is not from the bank all count as success,
    // with nothing done.
    if (sprite == nullptr || sprite->mpData != nullptr || !sprite->mbFromBank)
        return true;
    if (!mbBankReadFromFile) {
        // The mapping stays for the whole run, so a frame is read where it lies.
        sprite->mpData = reinterpret_cast<const uint16_t*>(mpBankBase + sprite->mulSource);
        return true;
    }
    // A frame the file fails to give would be drawn from a buffer that holds none of its data.
    const size_t words = sprite->mulLength / 2;
    // The extra word keeps the buffer from being empty. A length of 7 gives 3 words, so 6 bytes
    // are read into room for 4 words.
    sprite->mpOwnedData = std::make_unique<uint16_t[]>(words + 1);
    // The seek is from the start of the file, so frames can be loaded in whatever order they are
    // asked for.
    if (mBankFile.Skip(static_cast<int>(sprite->mulSource), ZEseekOrigin::Start) != ZEFile::kNoError ||
        mBankFile.Serialize(sprite->mpOwnedData.get(), static_cast<int>(words * 2)) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "Unable to read frame %u from the sprite bank", frame);
    sprite->mpData = sprite->mpOwnedData.get();
    return true;
}

bool OWFrameHolder::DropPagedFrame(uint32_t frame)
{
    OWpackedSprite* sprite = Find(frame);
    // Frames that are not pageable keep their data. With a mapped bank there is no owned buffer,
    // and only the pointer is forgotten.
    if (sprite != nullptr && sprite->mbPageable && sprite->mpData != nullptr) {
        sprite->mpData = nullptr;
        sprite->mpOwnedData.reset();
    }
    return true;
}

bool OWFrameHolder::SetNonPageable(uint32_t frame)
{
    // Loading is needed before the flag goes, because GetPackedData loads only pageable frames.
    // From then on DropPagedFrame leaves this one alone.
    LoadPagedFrame(frame);
    if (OWpackedSprite* sprite = Find(frame))
        sprite->mbPageable = false;
    return true;
}

void OWFrameHolder::GoToNewMission()
{
    // Only data is released. Sizes, dictionaries and the results of Check stay, so a frame loaded
    // again is not checked again.
    for (uint32_t frame = 0; frame < mPackedSprites.size(); ++frame)
        DropPagedFrame(frame);
}

bool OWFrameHolder::Check(uint32_t frame)
{
    // This loads the frame if needed and counts as a hit or a miss like other requests. Data that
    // is not null also proves the frame number is in range for the direct access below.
    const uint16_t* data = GetPackedData(frame);
    if (data == nullptr)
        return false;
    OWpackedSprite& sprite = mPackedSprites[frame];
    if (!sprite.mbChecked) {
        const OWFrameDictionary* dictionary = GetDictionaryForSprite(frame);
        // The dictionary decides the format: with one, the data is a grid of indexes, without one
        // it is run-length rows. The result is kept, so a damaged frame is reported once and
        // refused on later calls.
        sprite.mbDamaged =
            dictionary != nullptr
                ? !IsValidVectorFrame(data, sprite.mulLength, sprite.muwWidth, sprite.muwHeight, *dictionary)
                : !IsValidRleFrame(data, sprite.mulLength, sprite.muwWidth, sprite.muwHeight);
        sprite.mbChecked = true;
        if (sprite.mbDamaged)
            ZEError(false, __FILE__, __LINE__, "Frame %u of the sprite bank is damaged", frame);
    }
    return !sprite.mbDamaged;
}

bool OWFrameHolder::CheckFileValidity(ZEFile& file) const
{
    uint32_t stamp = 0;
    // Reads the stamp at the file's current position and moves past it. A failed read counts as no
    // match.
    return file.Serialize(stamp) == ZEFile::kNoError && stamp == mulBankStamp;
}

bool OWFrameHolder::GetFrameCacheInformation(OWframeCacheInfo& info) const
{
    info = OWframeCacheInfo{};
    // A frame counts as paged while it has no data in memory. The byte sums use the lengths from
    // the index, so with a mapped bank they tell what has been asked for, not what was allocated.
    for (const OWpackedSprite& sprite : mPackedSprites) {
        if (sprite.mpData != nullptr) {
            ++info.mulNonPagedFrames;
            info.mulNonPagedBytes += sprite.mulLength;
            if (!sprite.mbFromBank)
                ++info.mulUnpageableFrames;
        } else {
            ++info.mulPagedFrames;
            info.mulPagedBytes += sprite.mulLength;
        }
    }
    return true;
}

bool OWFrameHolder::RecordFrameCacheInformation(ZEFile& file) const
{
    OWframeCacheInfo info;
    GetFrameCacheInformation(info);
    char line[64];
    // Four numbers of at most ten digits, three semicolons and the newline make 44 characters,
    // which fits the buffer with its terminator.
    const int length = std::snprintf(line, sizeof line, "%u;%u;%u;%u\n", info.mulPagedFrames,
                                     info.mulPagedBytes, info.mulNonPagedFrames, info.mulNonPagedBytes);
    file.Serialize(line, length);
    return true;
}

uint16_t OWFrameHolder::GetShadowColour()
{
    // Before an engine exists the marker value stands in as the shadow colour.
    return OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->muwShadowColour : OWpixel::kShadowMarker;
}
