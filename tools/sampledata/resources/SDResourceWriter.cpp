/*
 * Gathers records in memory and puts them into a file only when Write is called. Every Add method
 * finishes its checks with Claim and only then appends, so a refused call leaves no record behind.
 * The first fault blocks all later claims as well as Write, so a caller can add everything and
 * test once. WriteRecord relies on the slots and lengths that the Add methods have checked, so the
 * two must change together.
 */
#include "sampledata/resources/SDResourceWriter.h"

#include "sampledata/resources/SDOutputFile.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <limits>

namespace {

constexpr char kMagic[] = {'S', 'R', 'E', 'S'};
constexpr uint32_t kUnusedFlags = 0;   // cursors, texts and names read the word and ignore it
// Text and name tables store their entry count in 16 bits; a count of 65536 would be written as 0.
constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();
constexpr wchar_t kFirstBeyondUnit = 0x10000;

}   // namespace

// A fault already kept refuses every further id. An accepted id goes into the set, which finds
// duplicates, and into the list that keeps the order of adding.
bool SDResourceWriter::Claim(int32_t id)
{
    if (!mstrFault.empty())
        return false;
    if (id == 0 || id == ZEResourceManager::kNoResource) {
        Fault("id " + std::to_string(id) + " is not a resource id");
        return false;
    }
    if (!mIds.insert(id).second) {
        Fault("id " + std::to_string(id) + " is used twice");
        return false;
    }
    mOrder.push_back(id);
    return true;
}

// The reference points into mRecords and holds only until the next record is appended, so each
// caller fills it at once.
SDResourceWriter::Record& SDResourceWriter::NewRecord(ZEResourceType type, int32_t id, uint32_t flags)
{
    Record& record = mRecords.emplace_back();
    record.mType = type;
    record.mlId = id;
    record.mulFlags = flags;
    return record;
}

// A later fault never overwrites the first, so GetFault names the earliest mistake.
void SDResourceWriter::Fault(const std::string& what)
{
    if (mstrFault.empty())
        mstrFault = what;
}

void SDResourceWriter::AddPicture(int32_t id, const ZEPictureSixteen& picture, ZEFlags<SDResourceFlag> flags)
{
    if (!Claim(id))
        return;
    Record& record = NewRecord(ZEResourceType::Picture, id, flags.GetBits());
    record.mPictures.emplace_back(picture);
}

void SDResourceWriter::AddCollection(int32_t id, const std::vector<ZEPictureSixteen>& pictures,
                                     ZEFlags<SDResourceFlag> flags)
{
    if (!Claim(id))
        return;
    Record& record = NewRecord(ZEResourceType::PictureCollection, id, flags.GetBits());
    record.mPictures.assign(pictures.begin(), pictures.end());
}

void SDResourceWriter::AddStatePictures(int32_t id, ZEResourceType type, const std::vector<Slot>& slots,
                                        ZEFlags<SDResourceFlag> flags)
{
    const uint32_t slotCount = ZEResourceSlotCount(type);
    if (slotCount == 0 || slots.size() > slotCount) {
        Fault("record " + std::to_string(id) + " has slots its kind lacks");
        return;
    }
    if (!Claim(id))
        return;
    Record& record = NewRecord(type, id, flags.GetBits());
    record.mPictures = slots;
    // Slots not given become empty ones: two pictures for a type with four slots leave the last
    // two without a value, and WriteRecord leaves their mask bits clear.
    record.mPictures.resize(slotCount);
}

void SDResourceWriter::AddCursor(int32_t id, const SDCursor& cursor)
{
    if (!Claim(id))
        return;
    Record& record = NewRecord(ZEResourceType::Cursor, id, kUnusedFlags);
    record.mCursor = cursor;
}

void SDResourceWriter::AddTexts(int32_t id, const std::vector<std::wstring>& texts)
{
    if (texts.size() > kMaxCount) {
        Fault("text table " + std::to_string(id) + " has too many entries");
        return;
    }
    // The texts are converted in full before the id is claimed, so a bad text halfway through
    // leaves neither an id nor half a table.
    std::vector<std::u16string> units;
    for (const std::wstring& text : texts) {
        if (text.size() > ZEResourceManager::kLongestText) {
            Fault("a text of table " + std::to_string(id) + " is too long");
            return;
        }
        std::u16string& unit = units.emplace_back();
        for (const wchar_t character : text) {
            // A wchar_t may be signed and 32 bits wide, so both ends are tested; without this,
            // 0x1F600 would be cut to 0xF600, a different character.
            if (character < 0 || character >= kFirstBeyondUnit) {
                Fault("a text of table " + std::to_string(id) + " holds a character beyond one unit");
                return;
            }
            unit.push_back(static_cast<char16_t>(character));
        }
    }
    if (!Claim(id))
        return;
    Record& record = NewRecord(ZEResourceType::Text, id, kUnusedFlags);
    record.mTexts = std::move(units);
}

void SDResourceWriter::AddSampleNames(int32_t id, const std::vector<std::string>& names)
{
    if (names.size() > kMaxCount) {
        Fault("sample table " + std::to_string(id) + " has too many entries");
        return;
    }
    for (const std::string& name : names)
        if (name.size() > ZEResourceManager::kLongestText) {
            Fault("a sample name of table " + std::to_string(id) + " is too long");
            return;
        }
    if (!Claim(id))
        return;
    Record& record = NewRecord(ZEResourceType::Wave, id, kUnusedFlags);
    record.mNames = names;
}

bool SDResourceWriter::Write(const std::filesystem::path& path)
{
    // The test comes before the file is opened, so a file already at the path is left as it was.
    if (!mstrFault.empty())
        return false;
    SDOutputFile out(path);
    out.PutBytes(kMagic, sizeof kMagic);
    out.Put(ZEResourceManager::kFileVersion);
    out.Put(static_cast<uint32_t>(mRecords.size()));
    for (Record& record : mRecords)
        WriteRecord(out, record);
    if (out.Finish())
        return true;
    // The failure becomes a kept fault, so GetFault can explain it and a second Write on this
    // object is refused too.
    Fault("cannot write " + path.string());
    return false;
}

void SDResourceWriter::WriteRecord(SDOutputFile& out, Record& record)
{
    out.Put(record.mType);
    out.Put(record.mlId);
    out.Put(record.mulFlags);
    switch (record.mType) {
    // AddPicture stores exactly one present picture, so there is a front to dereference.
    case ZEResourceType::Picture: WritePicture(out, *record.mPictures.front()); return;
    case ZEResourceType::PictureCollection:
        out.Put(static_cast<uint32_t>(record.mPictures.size()));
        for (Slot& picture : record.mPictures)
            WritePicture(out, *picture);
        return;
    case ZEResourceType::Cursor:
        out.Put(record.mCursor.muwFlags);
        out.Put(record.mCursor.muwHotSpotX);
        out.Put(record.mCursor.muwHotSpotY);
        out.Put(record.mCursor.muwFrameLength);
        out.Put(static_cast<uint32_t>(record.mCursor.mFrames.size()));
        for (ZEPictureSixteen& frame : record.mCursor.mFrames)
            WritePicture(out, frame);
        return;
    case ZEResourceType::Text:
        out.Put(static_cast<uint16_t>(record.mTexts.size()));
        for (const std::u16string& text : record.mTexts) {
            out.Put(static_cast<uint16_t>(text.size()));
            for (const char16_t unit : text)
                out.Put(static_cast<uint16_t>(unit));
        }
        return;
    case ZEResourceType::Wave:
        out.Put(static_cast<uint16_t>(record.mNames.size()));
        for (const std::string& name : record.mNames) {
            out.Put(static_cast<uint16_t>(name.size()));
            out.PutText(name);
        }
        return;
    default: {
        // The widget records: a mask of the slots present, then their pictures in slot order.
        uint32_t mask = 0;
        // Bit n stands for slot n: pictures in slots 0, 1 and 3 give binary 1011, which is 11. The
        // 32-bit mask limits a widget to 32 slots.
        for (size_t slot = 0; slot < record.mPictures.size(); ++slot)
            if (record.mPictures[slot])
                mask |= uint32_t{1} << slot;
        out.Put(mask);
        for (Slot& picture : record.mPictures)
            if (picture)
                WritePicture(out, *picture);
        return;
    }
    }
}

void SDResourceWriter::WritePicture(SDOutputFile& out, ZEPictureSixteen& picture)
{
    // Pictures go to the engine's file directly, past the check in Put, so the flag is tested here
    // first and a failed save is recorded by hand.
    if (out.IsGood() && !picture.SaveToStream(out.GetFile()))
        out.Fail();
}
