/*
 * Reads a sample from the sounds folder into a mixer chunk and frees that chunk on request. Size
 * and playing time are worked out on the first load and outlive the chunk, so they can still be
 * read after unloading.
 */
#include "game/sound/OWSoundCacheEntry.h"

#include "game/core/OWGlobalOptions.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;
constexpr int kBitsPerByte = 8;

// Bytes per sample frame of the opened device.
uint32_t OutputFrameBytes(int& frequency)
{
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return 0;
    // SDL keeps the bits per sample in the low byte of the format, so 16-bit stereo gives 16 / 8 *
    // 2 = 4 bytes.
    return static_cast<uint32_t>((format & 0xFF) / kBitsPerByte * channels);
}

}   // namespace

bool OWSoundCacheEntry::LoadSample(uint16_t timeToLive)
{
    std::string path = gGlobalOptions.strSoundsFolder + "/" + mstrName;
    ZEFile::GetValidPath(path, true);
    // The 1 makes SDL_mixer close the file itself, also when loading fails.
    mpChunk.reset(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (mpChunk == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Unable to load sample: %s\n", Mix_GetError());
        return false;
    }
    if (mulSize == 0) {
        mulSize = mpChunk->alen;
        int frequency = 0;
        // At 4 bytes per frame and 44100 Hz, 176400 bytes last 1000 ms.
        const uint32_t frameBytes = OutputFrameBytes(frequency);
        // 64 bits: a sample of more than 97 s would overflow the product in 32.
        if (frameBytes != 0)
            mulLength = static_cast<uint32_t>(uint64_t{mulSize} / frameBytes * kMillisecondsPerSecond /
                                              static_cast<uint64_t>(frequency));
    }
    muwTimeToLive = timeToLive;
    return true;
}

void OWSoundCacheEntry::UnloadSample()
{
    mpChunk.reset();
    muwTimeToLive = 0;
    muwPlayingCount = 0;
}
