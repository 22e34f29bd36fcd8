/*
 * Measures the text first, then writes it into a string of exactly that length.
 */
#include "zelibng/base/ZEFormat.h"

#include <cstdio>

std::string ZEFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = ZEFormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string ZEFormatV(const char* format, va_list arguments)
{
    // Measuring uses up a va_list, so it works on a copy and leaves the original for the writing
    // pass.
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}
