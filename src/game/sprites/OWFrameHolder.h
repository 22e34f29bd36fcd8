// The bank of sprite frames: the index of every frame of the game's sprite file, their colour
// dictionaries, and the frames' data, paged in when a row is shown and dropped when it is left. One
// bank serves the whole program.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

class OWFrameDictionary;
class ZEFile;
class ZEResourceManager;
struct OWframeCacheInfo;

class OWFrameHolder
{
public:
    static OWFrameHolder* mpFrameHolder;
    static constexpr uint16_t kNoDictionary = 0xFFFF;

    OWFrameHolder();
    OWFrameHolder(const OWFrameHolder&) = delete;
    OWFrameHolder& operator=(const OWFrameHolder&) = delete;
    virtual ~OWFrameHolder();

    bool InitializeSpriteBank();
    uint16_t AddDictionary(uint16_t entries, ZEFile& file);

    // One frame, by its index in the bank.
    uint16_t GetSpriteWidth(uint32_t frame) const;
    uint16_t GetSpriteHeight(uint32_t frame) const;
    uint16_t GetDictionnary(uint32_t frame) const;
    const OWFrameDictionary* GetDictionaryForSprite(uint32_t frame) const;
    bool IsPagedFrame(uint32_t frame) const;
    const uint16_t* GetPackedData(uint32_t frame);
    bool LoadPagedFrame(uint32_t frame);
    bool DropPagedFrame(uint32_t frame);
    bool SetNonPageable(uint32_t frame);

    // A new mission drops every pageable frame and makes the dictionaries of its ambiance.
    void GoToNewMission();
    bool RefreshCache();
    void DropDictionary();
    void GenerateNightDictionarySet();
    void GenerateFogDictionarySet();

    bool CheckFileValidity(ZEFile& file) const;
    bool GetFrameCacheInformation(OWframeCacheInfo& info) const;
    bool RecordFrameCacheInformation(ZEFile& file) const;

    // Frames made from the pictures of a resource collection; answers the first frame's index.
    uint32_t AddRowFromResource(ZEResourceManager* resources, uint32_t collection, uint16_t& pictures,
                                ZEArray<ZEGeoVector2D>& offsets);
    uint16_t* CreatePackedSpriteFromSurface(uint32_t surface, uint32_t& length, uint16_t& width,
                                            uint16_t& height, int32_t& left, int32_t& top);
};
