/*
 * Moves the texts, raw bytes and gaps of a record and handles its errors. Each transfer first asks
 * IsActive, which turns it into nothing after a failure or when the file's version is below the
 * last Since. Failures all end in Fail, which reports the first and ignores the rest.
 */
#include "zelibng/files/ZERecord.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ToolboxStrings.h"

#include <vector>

bool ZEVitalTransfer(const ZEFile& file, bool ok)
{
    if (!ok && file.IsReading())
        ZEError(true, __FILE__, __LINE__, "Serialization failed");
    return ok;
}

ZERecord::ZERecord(ZEFile& file, const char* name) : mFile(file)
{
    Check(Toolbox::ValidateStream(mFile, name));
}

ZERecord::ZERecord(ZEFile& file) : mFile(file) {}

void ZERecord::Check(int result)
{
    if (result != ZEFile::kNoError)
        Fail();
}

void ZERecord::Fail()
{
    if (!mbSucceeded)
        return;
    mbSucceeded = false;
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", mFile.TranslateLastError().c_str());
}

ZERecord& ZERecord::Field(std::string& text)
{
    if (IsActive() && !Toolbox::SerializeString(mFile, text))
        Fail();
    return *this;
}

ZERecord& ZERecord::Field(std::wstring& text)
{
    if (IsActive() && !Toolbox::SerializeWideString(mFile, text))
        Fail();
    return *this;
}

ZERecord& ZERecord::Bytes(void* buffer, int length)
{
    if (IsActive())
        Check(mFile.Serialize(buffer, length));
    return *this;
}

ZERecord& ZERecord::Reserved(int length)
{
    if (IsActive() && length > 0) {
        // The same buffer supplies the zeros when writing and catches the discarded bytes when
        // reading.
        std::vector<char> zeros(static_cast<std::size_t>(length), 0);
        Check(mFile.Serialize(zeros.data(), length));
    }
    return *this;
}

ZERecord& ZERecord::Since(std::uint32_t version)
{
    // Replaces the earlier limit. In a file of version 11, fields after Since(12) keep their
    // values and the record still succeeds.
    mulSince = version;
    return *this;
}
