#include "zelibng/base/ZELogFile.h"

#include "porting/KIROInformation.h"
#include "porting/KIROYexception.h"

#include <cstring>

namespace {

const char* const kLogName = "/release.log";
const char* const kLineEnd = "\r\n";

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
    mpStream.reset(BZ2_bzopen(mstrPath.c_str(), "wb"));
}

void ZELogFile::LogLine(const char* text)
{
    if (!mpStream || text == nullptr)
        return;
    BZ2_bzwrite(mpStream.get(), const_cast<char*>(text), static_cast<int>(std::strlen(text)));
    BZ2_bzwrite(mpStream.get(), const_cast<char*>(kLineEnd), static_cast<int>(std::strlen(kLineEnd)));
}

void ZELogFile::Flush()
{
    if (!mpStream)
        return;
    mpStream.reset();
    mpStream.reset(BZ2_bzopen(mstrPath.c_str(), "ab"));
}
