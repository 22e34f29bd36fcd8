// One sample the game knows by name: loaded from the sounds folder into a mixer chunk when it is
// needed, kept while it is used, and freed when its time to live runs out while no channel plays it.
#pragma once

#include <SDL/SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>

struct OWMixChunkDeleter
{
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using OWMixChunk = std::unique_ptr<Mix_Chunk, OWMixChunkDeleter>;

// What one bank did with its samples: lookups that found them loaded, loads from disk, bytes held.
struct OWsampleCacheStats
{
    uint32_t mulHits = 0;
    uint32_t mulLoads = 0;
    uint32_t mulBytes = 0;
};

class OWSoundCacheEntry
{
public:
    explicit OWSoundCacheEntry(std::string name = {}) : mstrName(std::move(name)) {}

    // Loads the chunk and gives it a time to live; the size and length are learnt the first time.
    bool LoadSample(uint16_t timeToLive);
    void UnloadSample();
    bool IsLoaded() const { return mpChunk != nullptr; }
    Mix_Chunk* GetChunk() const { return mpChunk.get(); }

    void AddPlayer() { ++muwPlayingCount; }
    // Never below zero: a channel record may outlive an unloading that forgot its players.
    void RemovePlayer()
    {
        if (muwPlayingCount > 0)
            --muwPlayingCount;
    }

    std::string mstrName;   // relative to the sounds folder
    OWMixChunk mpChunk;
    uint32_t mulSize = 0;     // bytes of sample data
    uint32_t mulLength = 0;   // milliseconds
    uint8_t mubLoop = 0;
    uint16_t muwPlayingCount = 0;
    uint16_t muwTimeToLive = 0;
};
