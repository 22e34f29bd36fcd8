#include "zelibng/base/ZELogFile.h"

#include "porting/KIROInformation.h"
#include "porting/KIROYexception.h"

#include <cstring>

namespace {

const char* const kLogName = "/release.log";
const char* const kLineEnd = "\r\n";
// The compressor's settings of a stream opened for writing: 900 kB blocks, the default work factor.
constexpr int kBlockSize = 9;
constexpr int kVerbosity = 0;
constexpr int kWorkFactor = 30;

}   // namespace

ZELogFile& ZELogFile::Instance()
{
    static ZELogFile log;
    return log;
}

ZELogFile::ZELogFile()
{
    try {
        mstrPath = KIRO::Information::instance().getCacheDirectory() + kLogName;
    } catch (const KIRO::Yexception&) {
        // Without a home folder there is nowhere to log; start-up reports that itself.
        return;
    }
    Open("wb");
}

ZELogFile::~ZELogFile()
{
    Close();
}

void ZELogFile::Open(const char* mode)
{
    mpFile = std::fopen(mstrPath.c_str(), mode);
    if (mpFile == nullptr)
        return;
    int error = BZ_OK;
    mpStream = BZ2_bzWriteOpen(&error, mpFile, kBlockSize, kVerbosity, kWorkFactor);
    if (error != BZ_OK) {
        mpStream = nullptr;
        std::fclose(mpFile);
        mpFile = nullptr;
    }
}

void ZELogFile::Close()
{
    if (mpStream != nullptr) {
        int error = BZ_OK;
        BZ2_bzWriteClose(&error, mpStream, 0, nullptr, nullptr);
        mpStream = nullptr;
    }
    if (mpFile != nullptr) {
        std::fclose(mpFile);
        mpFile = nullptr;
    }
}

void ZELogFile::LogLine(const char* text)
{
    if (mpStream == nullptr || text == nullptr)
        return;
    int error = BZ_OK;
    BZ2_bzWrite(&error, mpStream, const_cast<char*>(text), static_cast<int>(std::strlen(text)));
    BZ2_bzWrite(&error, mpStream, const_cast<char*>(kLineEnd), static_cast<int>(std::strlen(kLineEnd)));
}

void ZELogFile::Flush()
{
    if (mpStream == nullptr)
        return;
    // The compression library opens its own files for reading or writing only, never for appending:
    // the file is opened here and the new stream started on it.
    Close();
    Open("ab");
}
