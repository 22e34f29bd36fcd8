/*
 * Keeps one static table of resource objects, in which an object's id is the base identifier plus
 * its slot index, and moves that table to and from a file. The file holds magic, version and
 * count, then the records, then a table of record positions, and in its last word the position of
 * that table. Load either reads every record at once or only the positions, in which case
 * m_cArchive stays open and GetResource reads a record when its slot is first asked for. Failures
 * travel as SSerializeError; Save and Load turn them into false, while GetResource lets them out
 * to its caller.
 */
#include "resdescr/CResDataBase.h"

#include "resdescr/CResDataPicture.h"
#include "resdescr/CResDataSoundCollection.h"
#include "resdescr/CResDataText.h"

#include <cstdlib>

namespace {

constexpr uint32_t kMagic = ZEFourCC("SRES");
constexpr uint32_t kRecordHeaderSize = 12;   // tag, id, flags
constexpr int kWord = 4;

uint32_t BytesLeft(const ZEFile& file)
{
    // Comparing first matters: with size 10 and position 12 the cast difference would be a huge
    // number instead of 0.
    return file.GetSize() > file.GetPosition() ? static_cast<uint32_t>(file.GetSize() - file.GetPosition())
                                               : 0;
}

void SeekTo(ZEFile& file, int64_t position)
{
    // The 64-bit parameter lets callers add to or subtract from a file position without wrapping,
    // so a damaged position of 0xFFFFFFFF plus 4 is still seen as past the end.
    if (position < 0 || position > file.GetSize() ||
        file.Skip(static_cast<int>(position), ZEseekOrigin::Start) != ZEFile::kNoError)
        throw CResDataBase::SSerializeError{};
}

void Word(ZEFile& file, uint32_t& value)
{
    CResDataBase::Serialize(file, &value, kWord);
}

}   // namespace

void CResDataBase::Serialize(ZEFile& file, uint32_t* values, int byteLength)
{
    if (file.Serialize(values, byteLength) != ZEFile::kNoError)
        throw SSerializeError{};
}

uint32_t CResDataBase::AddResource(std::unique_ptr<CResDataBase> object)
{
    if (m_cResourceArray.size() >= m_scuInvalidIdx)
        throw SMaxObjReachedException{};
    // With base 100 and three objects held, the new one gets id 103 and slot 3.
    object->mulId = m_ulBaseIdentifier + static_cast<uint32_t>(m_cResourceArray.size());
    m_cResourceArray.push_back(std::move(object));
    return m_cResourceArray.back()->mulId;
}

CResDataBase* CResDataBase::GetResource(uint32_t id)
{
    const uint32_t index = id - m_ulBaseIdentifier;
    if (id < m_ulBaseIdentifier || index >= m_cResourceArray.size())
        return nullptr;
    // An empty slot is a record not read yet. If reading throws, the slot stays empty and a later
    // call tries again.
    if (!m_cResourceArray[index]) {
        if (!m_bArchiveOpen || index >= m_cResourceFilePosition.size())
            throw SSerializeError{};
        SeekTo(m_cArchive, m_cResourceFilePosition[index]);
        m_cResourceArray[index] = CreateResourceFromFile(m_cArchive);
    }
    return m_cResourceArray[index].get();
}

void CResDataBase::RemoveAll()
{
    // Destroys the objects, so pointers from GetResource dangle afterwards. The base identifier is
    // kept, and numbering starts from it again.
    m_cResourceArray.clear();
    m_cResourceFilePosition.clear();
    if (m_bArchiveOpen) {
        m_cArchive.Close();
        m_bArchiveOpen = false;
    }
}

void CResDataBase::SetBaseIdentifier(uint32_t id)
{
    // Objects carry ids counted from the old base, so they must go before the base changes.
    RemoveAll();
    m_ulBaseIdentifier = id;
}

std::unique_ptr<CResDataBase> CResDataBase::CreateResourceFromFile(ZEFile& file)
{
    // The header is read here because the tag decides the class; LoadResource then starts at the
    // body. The constructors are private with this class as friend, which is why make_unique
    // cannot be used.
    uint32_t tag = 0;
    Word(file, tag);
    std::unique_ptr<CResDataBase> object;
    switch (tag) {
    case CResDataText::m_sacTag: object.reset(new CResDataText()); break;
    case CResDataPicture::m_sacTag: object.reset(new CResDataPicture()); break;
    case CResDataSoundCollection::m_sacTag: object.reset(new CResDataSoundCollection()); break;
    default: throw SSerializeError{};
    }
    object->mulTag = tag;
    Word(file, object->mulId);
    Word(file, object->mulFlags);
    object->LoadResource(file);
    return object;
}

bool CResDataBase::Save(const std::string& fileName)
{
    ZEFile file;
    if (file.Open(fileName, ZEfileMode::Write) != ZEFile::kNoError)
        return false;
    try {
        // Word takes a modifiable reference, as the same call also reads, so the constants are
        // copied into variables first.
        uint32_t magic = kMagic;
        uint32_t version = kFileVersion;
        uint32_t count = GetResourceCnt();
        Word(file, magic);
        Word(file, version);
        Word(file, count);
        std::vector<uint32_t> positions;
        // GetResource fetches slots that are still empty from the open archive, and its null
        // result one past the last slot ends the loop.
        for (uint32_t id = m_ulBaseIdentifier;; ++id) {
            CResDataBase* object = GetResource(id);
            if (object == nullptr)
                break;
            positions.push_back(static_cast<uint32_t>(file.GetPosition()));
            Word(file, object->mulTag);
            Word(file, object->mulId);
            Word(file, object->mulFlags);
            object->SaveResource(file);
        }
        // With one record of 20 bytes the record starts at 12, the table at 32 and the closing
        // word at 36, which makes a file of 40 bytes.
        auto tablePosition = static_cast<uint32_t>(file.GetPosition());
        for (uint32_t& position : positions)
            Word(file, position);
        Word(file, tablePosition);
    } catch (const SSerializeError&) {
        file.Close();
        ZEFile::Delete(fileName);
        return false;
    }
    file.Close();
    // Every record has been read on the way, so the database file is no longer needed.
    if (m_bArchiveOpen) {
        m_cArchive.Close();
        m_bArchiveOpen = false;
    }
    m_cResourceFilePosition.clear();
    return true;
}

void CResDataBase::ReadRecords(ZEFile& file, bool onDemand)
{
    uint32_t magic = 0;
    uint32_t version = 0;
    uint32_t count = 0;
    Word(file, magic);
    Word(file, version);
    Word(file, count);
    if (magic != kMagic || version != kFileVersion)
        throw SSerializeError{};
    // Each record takes at least its header, which bounds the count before anything is sized by
    // it. The product needs 64 bits: 0x15555556 times 12 would wrap to 8 in 32 bits and pass.
    if (uint64_t(count) * kRecordHeaderSize > BytesLeft(file))
        throw SSerializeError{};

    if (onDemand) {
        uint32_t tablePosition = 0;
        SeekTo(file, int64_t(file.GetSize()) - kWord);
        Word(file, tablePosition);
        SeekTo(file, tablePosition);
        if (uint64_t(count) * kWord > BytesLeft(file))
            throw SSerializeError{};
        m_cResourceFilePosition.resize(count);
        for (uint32_t& position : m_cResourceFilePosition)
            Word(file, position);
        m_cResourceArray.resize(count);
        // The first record's id, which follows its four-byte tag, is the base of all ids. An empty
        // file leaves the base as it was.
        if (count != 0) {
            SeekTo(file, int64_t(m_cResourceFilePosition[0]) + kWord);
            Word(file, m_ulBaseIdentifier);
        }
        return;
    }

    m_cResourceArray.resize(count);
    // Ids may come in any order after the first, which sets the base: 10, 12, 11 fill slots 0, 2,
    // 1. As each of the count records needs a free slot of its own, none is left empty when the
    // loop ends, and the archive can be closed.
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CResDataBase> object = CreateResourceFromFile(file);
        if (i == 0)
            m_ulBaseIdentifier = object->mulId;
        // A record whose id falls outside the file's slots, or on a slot already filled, is damage.
        const uint32_t index = object->mulId - m_ulBaseIdentifier;
        if (object->mulId < m_ulBaseIdentifier || index >= count || m_cResourceArray[index])
            throw SSerializeError{};
        m_cResourceArray[index] = std::move(object);
    }
}

bool CResDataBase::Load(const std::string& fileName, bool onDemand)
{
    RemoveAll();
    ZEFile& file = m_cArchive;
    if (file.Open(fileName, ZEfileMode::Read) != ZEFile::kNoError)
        return false;
    // Set before reading, because RemoveAll closes the archive only when this flag is set.
    m_bArchiveOpen = true;
    try {
        ReadRecords(file, onDemand);
    } catch (const SSerializeError&) {
        RemoveAll();
        return false;
    }
    if (!onDemand) {
        file.Close();
        m_bArchiveOpen = false;
    }
    return true;
}

void g_Wide2Ansi(const std::wstring& text, std::string& out)
{
    // The first pass only measures, without the terminator; the buffer gets one more byte for it,
    // and assigning from c_str() drops it again.
    const size_t length = std::wcstombs(nullptr, text.c_str(), 0);
    if (length == static_cast<size_t>(-1)) {
        out.clear();
        return;
    }
    std::string buffer(length + 1, '\0');
    std::wcstombs(buffer.data(), text.c_str(), buffer.size());
    out.assign(buffer.c_str());
}
