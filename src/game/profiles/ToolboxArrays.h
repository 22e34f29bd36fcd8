// The stored form of a list of 32-bit numbers: an i32 count, then the numbers. The profile tables keep
// their lists of mission ids this way.
#pragma once

#include <cstdint>
#include <vector>

class ZEFile;

namespace Toolbox {

// Writes or reads the list by the file's mode. Reading replaces the list; a count that is negative or
// larger than the rest of the file can hold fails, as a failed transfer does, and answers false.
bool SerializeArray(ZEFile& file, std::vector<std::uint32_t>& values);

}   // namespace Toolbox
