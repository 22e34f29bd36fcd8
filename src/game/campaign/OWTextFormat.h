// printf-style formatting of the interface's sentences, which come from the data files: a conversion is
// only carried out when it matches the argument given for it, so that a damaged text cannot read what
// was never passed. In these sentences "%s" takes a wide text and "%S" a narrow one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

using OWTextArgument = std::variant<int32_t, std::wstring>;

// The format with its conversions filled in order. A conversion that does not match its argument, one
// without an argument, "%n" or a "*" width leave the whole format as it is.
std::wstring OWFormatText(const std::wstring& format, std::initializer_list<OWTextArgument> arguments);
