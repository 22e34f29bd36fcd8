// printf-style formatting into a string that grows to fit, for messages that may carry names read from
// files: nothing is cut and nothing overruns.

#pragma once

#include <cstdarg>
#include <string>

std::string ZEFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string ZEFormatV(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
