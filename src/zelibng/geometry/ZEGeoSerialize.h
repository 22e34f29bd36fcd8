// How the geometry values move through a file stream: field by field in 4-byte floats, the first
// failed transfer reported once under the value's own source name and ending the transfer.
#pragma once

#include <initializer_list>

class ZEFile;

namespace ZEGeoSerialize {

bool Floats(ZEFile& file, const char* source, std::initializer_list<float*> fields);
bool Flag(ZEFile& file, const char* source, bool& flag);

}   // namespace ZEGeoSerialize
