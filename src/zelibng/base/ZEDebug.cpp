/*
 * Writes markers to the log, fetches SDL's error text and checks values; a failed check makes a
 * non-fatal report and control returns to the caller.
 */
#include "zelibng/base/ZEDebug.h"

#include "zelibng/base/HDU.h"
#include "zelibng/base/ZEError.h"

#include <SDL.h>

void here(const char* file, int line)
{
    Hdu.HercPrintf("Here in %s, line %li", file, static_cast<long>(line));
}

void LogLine(const char*)
{
    Hdu.HercPrintf("Line");
}

std::string DxTranslate()
{
    return SDL_GetError();
}

int DefinedAssertLimit(const char* file, int line, int low, int value, int high)
{
    // Both bounds are allowed values, and one outside them is returned unclamped.
    if (value < low || value > high)
        ZEError(false, file, line, "%s", gErrAssert);
    return value;
}

void DefinedAssertExpression(const char* file, int line, int condition)
{
    if (condition == 0)
        ZEError(false, file, line, "%s", gErrAssert);
}
