#include "zelibng/base/ZEError.h"

#include "zelibng/base/HDU.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/base/ZELogFile.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

const char* const gErrAlbum = "Album failed";
const char* const gErrAssert = "Debug assertion failed!";
const char* const gErrOutOfMem = "Out of memory error!";
const char* const gErrNotImplemented = "Function not implemented: %s!";
const char* const gErrDirectX = "DirectX error code: %li";
const char* const gErrUnexpected = "Unexpected error!";
const char* const gErrTrap = "Trap failed!";

namespace {

const int kFatalExitStatus = 1;
const int kBannerWidth = 68;

}   // namespace

void ZEError(bool fatal, const char* file, int line, const char* format, ...)
{
    if (!fatal)
        return;

    va_list arguments;
    va_start(arguments, format);
    const std::string message = ZEFormatV(format, arguments);
    va_end(arguments);

    Hdu.HercPrintf("%s", std::string(kBannerWidth, '=').c_str());
    Hdu.HercPrintf("Fatal Exception in File %s, Line %li:", file, static_cast<long>(line));
    Hdu.HercPrintf("%s", message.c_str());

    std::fprintf(stderr, "%s\n", message.c_str());
    // Straight out, without the static destructors: another thread (the pathfinder) may be waiting on
    // one of the events they would destroy, and the process would hang instead of ending.
    ZELogFile::Instance().Flush();
    std::fflush(nullptr);
    std::_Exit(kFatalExitStatus);
}
