// A saved record as one list of fields that serves both directions: on a file opened for reading each
// field is read, otherwise written. The record opens with the signature of its name, the first failure
// ends the record (later fields are left alone) and is reported once, here.
//
//     return ZERecord(file, "OWExample")
//         .Field(mState)          // an enumeration: stored in its declared width
//         .Field(muwCountdown)
//         .Reserved(4)
//         .Since(12).Field(mbRevealed)
//         .Succeeded();

#pragma once

#include "zelibng/base/ZEFlags.h"
#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <string>
#include <type_traits>

// A transfer that the rest of the data cannot do without; answers ok. A read that failed has left the
// data half read, which cannot be played on, and ends the program with the fatal report. A write that
// failed, as on a full disk, only fails the save: the file it would have replaced stays as it was.
bool ZEVitalTransfer(const ZEFile& file, bool ok);

class ZERecord
{
public:
    // Starts with the signature of name; a signature read back that does not match is fatal, or fails the
    // record when the file is read under Toolbox::NonFatalSignatures.
    ZERecord(ZEFile& file, const char* name);
    // A record without signature, for formats that have none.
    explicit ZERecord(ZEFile& file);

    ZERecord(const ZERecord&) = delete;
    ZERecord& operator=(const ZERecord&) = delete;

    // A number, enumeration or bool in its fixed width, little-endian.
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) ZERecord& Field(T& value)
    {
        if (IsActive())
            Check(mFile.Serialize(value));
        return *this;
    }
    template <class T, std::size_t N> ZERecord& Field(T (&values)[N])
    {
        for (T& value : values)
            Field(value);
        return *this;
    }
    // A set of flags as its word.
    template <class Enum> ZERecord& Field(ZEFlags<Enum>& flags)
    {
        auto bits = flags.GetBits();
        Field(bits);
        if (mbSucceeded && IsReading())
            flags = ZEFlags<Enum>::FromBits(bits);
        return *this;
    }
    // A text as u16 length and bytes, or u16 count and 16-bit units.
    ZERecord& Field(std::string& text);
    ZERecord& Field(std::wstring& text);
    ZERecord& Bytes(void* buffer, int length);

    // Bytes that the format keeps for later: written as zeros, skipped when read.
    ZERecord& Reserved(int length);

    // The fields after this exist only in data of this format version or later (the file's version).
    ZERecord& Since(std::uint32_t version);

    // A part with its own serialiser; it answers true on success.
    template <class Serialiser> ZERecord& With(Serialiser&& serialise)
    {
        if (IsActive() && !serialise(mFile))
            Fail();
        return *this;
    }

    bool Succeeded() const { return mbSucceeded; }
    bool IsReading() const { return mFile.IsReading(); }
    ZEFile& GetFile() { return mFile; }

private:
    bool IsActive() const { return mbSucceeded && mFile.GetVersion() >= mulSince; }
    void Check(int result);
    void Fail();

    ZEFile& mFile;
    std::uint32_t mulSince = 0;
    bool mbSucceeded = true;
};

// Whether what is left of a file being read can hold count entries of bytesEach bytes: a count read back
// is tested against it before anything is made for it. A file being written holds anything.
inline bool ZEFileHolds(const ZEFile& file, std::uint32_t count, std::int64_t bytesEach)
{
    return !file.IsReading() || static_cast<std::int64_t>(count) * bytesEach <=
                                    static_cast<std::int64_t>(file.GetSize()) - file.GetPosition();
}
