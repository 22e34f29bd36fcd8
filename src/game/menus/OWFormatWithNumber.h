// Puts one number into an interface sentence that says where it goes with a printf conversion. The
// sentences come from the data files, so the sentence is never handed to printf itself: only its first
// integer conversion takes the number, "%%" is a percent sign, and any other conversion is shown as it
// stands.
#pragma once

#include <cstdint>
#include <string>

std::wstring OWFormatWithNumber(const std::wstring& format, std::int32_t number);
