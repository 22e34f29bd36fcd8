// Writes the levels of the sample campaign: the two maps with their pictures, the missions on them with
// their scripts, and the level samples. With a folder for pictures it also writes a PNG of each map and
// minimap there, to look at.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/level/SDMissionFile.h"

#include <filesystem>
#include <string>

// False, with the reason on standard error, when a file cannot be written.
bool SDWriteLevels(const std::filesystem::path& data, const std::filesystem::path& pictures = {});

// Writes a tinted copy of the day's background and its minimap into the folder of a fog or night
// mission, "Levels/Fog" or "Levels/Night".
bool SDWriteTintedBackground(const std::filesystem::path& levels, const std::string& background,
                             const SDCanvas& day, SDAmbiance ambiance);
