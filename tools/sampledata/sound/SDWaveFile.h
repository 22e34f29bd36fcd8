// Writes a waveform as a ".wav" file: 16-bit PCM, one channel, at the waveform's rate, which the mixer
// converts to its own format when it loads the sample.
#pragma once

#include <filesystem>

class SDWaveform;

bool SDWriteWaveFile(const SDWaveform& waveform, const std::filesystem::path& path);
