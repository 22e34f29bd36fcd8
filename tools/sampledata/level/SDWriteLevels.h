// Writes the levels of the sample campaign: the two maps with their pictures, the missions on them with
// their scripts, and the level samples. With a folder for pictures it also writes a PNG of each map and
// minimap there, to look at.
#pragma once

#include <filesystem>

// False, with the reason on standard error, when a file cannot be written.
bool SDWriteLevels(const std::filesystem::path& data, const std::filesystem::path& pictures = {});
