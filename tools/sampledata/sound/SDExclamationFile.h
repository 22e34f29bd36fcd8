// Writes the exclamation file of one voice ("NEUF", version 1): for each exclamation the variants it
// may be said in, each an index into the voice's table of sample names in the resource files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDExclamationFile
{
    static constexpr uint32_t kVersion = 1;

    int32_t mlNameTable = 0;                            // the resource id of the voice's "WAVE" table
    std::vector<std::vector<uint32_t>> mExclamations;   // per exclamation, the table index of each variant

    bool Write(const std::filesystem::path& path) const;
};
