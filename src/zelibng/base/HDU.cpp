#include "zelibng/base/HDU.h"

#include "zelibng/base/ZEFormat.h"
#include "zelibng/base/ZELogFile.h"

#include <cstdarg>
#include <string>

HDU Hdu;

void HDU::HercPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The log adds CR LF after this newline, so a logged line ends with LF CR LF.
    const std::string line = ZEFormatV(format, arguments) + "\n";
    va_end(arguments);
    ZELogFile::Instance().LogLine(line.c_str());
}
