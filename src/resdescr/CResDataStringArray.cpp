/*
 * Moves a table of strings to and from a record body: a 16-bit count, then for each string a
 * 16-bit length and its units, without terminators. The code is shared by texts and sample names,
 * which differ only in character type and unit size. The existence check for sample names is here
 * too.
 */
#include "resdescr/CResDataStringArray.h"

#include "resdescr/CResDataSoundCollection.h"

namespace {

uint32_t BytesLeft(const ZEFile& file)
{
    return file.GetSize() > file.GetPosition() ? static_cast<uint32_t>(file.GetSize() - file.GetPosition())
                                               : 0;
}

// Handles the 16-bit counts, which CResDataBase::Serialize, working on u32 values, cannot take.
template <class T> void Field(ZEFile& file, T& value)
{
    if (file.Serialize(value) != ZEFile::kNoError)
        throw CResDataBase::SSerializeError{};
}

}   // namespace

template <class Char> void CResDataStringArray<Char>::LoadResource(ZEFile& file)
{
    uint16_t count = 0;
    Field(file, count);
    // Each string needs at least its two-byte length, so a count of 1000 requires 2000 more bytes.
    if (uint64_t(count) * sizeof(uint16_t) > BytesLeft(file))
        throw SSerializeError{};
    std::vector<String> strings(count);
    for (String& text : strings) {
        uint16_t length = 0;
        Field(file, length);
        if (uint64_t(length) * sizeof(Unit) > BytesLeft(file))
            throw SSerializeError{};
        // Units are read apart from the string because wchar_t is four bytes on Linux while the
        // file holds two.
        std::vector<Unit> units(length);
        if (length != 0 && file.Serialize(units.data(), int(length * sizeof(Unit))) != ZEFile::kNoError)
            throw SSerializeError{};
        for (const Unit unit : units)
            text.push_back(static_cast<Char>(unit));
    }
    // Replaced only after everything was read, so a failed load keeps the old strings.
    mStrings = std::move(strings);
}

// The names "ab" and "" take 8 bytes: count 2, length 2, two characters, length 0. As wide texts
// they take 10.
template <class Char> void CResDataStringArray<Char>::SaveResource(ZEFile& file)
{
    auto count = static_cast<uint16_t>(mStrings.size());
    Field(file, count);
    for (const String& text : mStrings) {
        auto length = static_cast<uint16_t>(text.size());
        Field(file, length);
        std::vector<Unit> units;
        for (size_t i = 0; i < length; ++i)
            units.push_back(static_cast<Unit>(text[i]));
        if (length != 0 && file.Serialize(units.data(), int(length * sizeof(Unit))) != ZEFile::kNoError)
            throw SSerializeError{};
    }
}

// The header declares these two extern, so their member code is generated here alone.
template class CResDataStringArray<wchar_t>;
template class CResDataStringArray<char>;

bool CResDataSoundCollection::CheckIntegrity() const
{
    // The base check rejects empty names first; a table without names passes both checks.
    if (!CResDataStringArray<char>::CheckIntegrity())
        return false;
    for (const std::string& name : GetStrings())
        if (!ZEFile::Exists(name))
            return false;
    return true;
}
