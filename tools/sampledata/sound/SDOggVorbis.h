// Encodes a stereo sound as an Ogg Vorbis file, as the game streams its music. The stream's serial
// number is fixed, so the same sound always gives the same bytes.
#pragma once

#include <filesystem>

class SDWaveform;

// Quality from -0.1 (smallest) to 1 (best); the two channels have the same length.
bool SDWriteOggVorbis(const SDWaveform& left, const SDWaveform& right, float quality,
                      const std::filesystem::path& path);
