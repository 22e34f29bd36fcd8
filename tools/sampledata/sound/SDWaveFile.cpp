/*
 * Writes a waveform as a mono RIFF file of 16-bit PCM: first a header with sizes worked out from
 * the sample count, then all samples in one block.
 */
#include "sampledata/sound/SDWaveFile.h"

#include "sampledata/resources/SDOutputFile.h"
#include "sampledata/sound/SDWaveform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr uint32_t kFormatChunkSize = 16;
constexpr uint32_t kHeaderBytesAfterSize = 36;   // "WAVE", the format chunk and the data chunk's header
constexpr double kFullScale = 32767;

}   // namespace

bool SDWriteWaveFile(const SDWaveform& waveform, const std::filesystem::path& path)
{
    // The sizes precede the samples, so they are needed first: 1000 samples make 2000 data bytes
    // and a RIFF size of 2036.
    const auto dataSize = static_cast<uint32_t>(waveform.GetLength() * kBytesPerFrame);
    SDOutputFile out(path);
    out.PutText("RIFF");
    out.Put(kHeaderBytesAfterSize + dataSize);
    out.PutText("WAVEfmt ");
    out.Put(kFormatChunkSize);
    out.Put(kPcm);
    out.Put(kChannels);
    out.Put(SDWaveform::kRate);
    out.Put(uint32_t{SDWaveform::kRate * kBytesPerFrame});
    out.Put(kBytesPerFrame);
    out.Put(kBitsPerSample);
    out.PutText("data");
    out.Put(dataSize);
    std::vector<int16_t> pcm(waveform.GetLength());
    // Clamping comes before the conversion, so an overshoot of 1.2 becomes 32767 instead of
    // leaving the 16-bit range; -1 becomes -32767.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp<double>(waveform[i], -1, 1) * kFullScale));
    out.PutBytes(pcm.data(), pcm.size() * sizeof(int16_t));
    return out.Finish();
}
