// The bank of sprite frames: the index of every frame of the game's sprite file, their colour
// dictionaries in the day, night and fog sets, and the frames' data, paged in when a row is shown and
// dropped when it is left. Frames made at run time from resource pictures join the bank for good. One
// bank serves the whole program, from start-up to the end.
#pragma once

#include "game/sprites/OWFrameDictionary.h"
#include "game/sprites/OWFrameMemoryManager.h"
#include "game/sprites/OWSpriteVariant.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class ZEDrawManager;
class ZEDrawViewport;
class ZEResourceManager;

// One frame of the bank.
struct OWpackedSprite
{
    uint16_t muwWidth = 0;
    uint16_t muwHeight = 0;
    uint32_t mulLength = 0;                    // bytes of compressed data
    const uint16_t* mpData = nullptr;          // null while the frame is not in memory
    std::unique_ptr<uint16_t[]> mpOwnedData;   // the data when it is not read in place from the mapping
    uint32_t mulSource = 0;                    // byte position of the data in the bank
    bool mbFromBank = false;                   // false for frames made from resource pictures
    bool mbPageable = false;                   // the data may be loaded and dropped at will
    uint16_t muwDictionary = 0xFFFF;           // in the default set; none for an RLE frame
    bool mbChecked = false;                    // the data was checked against the frame's size
    bool mbDamaged = false;                    // the check failed: the frame is never decoded
    bool mbEmpty = false;                      // a 1 x 1 transparent stand-in for a picture without pixels
};

// Figures of the frame cache for the debug console.
struct OWframeCacheInfo
{
    uint32_t mulUnpageableFrames = 0;
    uint32_t mulPagedFrames = 0;
    uint32_t mulNonPagedFrames = 0;
    uint32_t mulPagedBytes = 0;
    uint32_t mulNonPagedBytes = 0;
    uint32_t maulUsedBlocksBySize[OWFrameMemoryManager::kSizeClasses] = {};
    uint32_t maulFreeBlocksBySize[OWFrameMemoryManager::kSizeClasses] = {};
};

class OWFrameHolder
{
public:
    static OWFrameHolder* mpFrameHolder;
    static constexpr uint16_t kNoDictionary = 0xFFFF;
    static constexpr uint16_t kDefaultBlendOpacity = 40;
    static constexpr uint16_t kDefaultAlternateBlendOpacity = 60;
    static constexpr int kFrameRecordSize = 14;

    OWFrameHolder();
    OWFrameHolder(const OWFrameHolder&) = delete;
    OWFrameHolder& operator=(const OWFrameHolder&) = delete;
    virtual ~OWFrameHolder();

    // Opens "Data/tarlenkestrow.bks" and reads "Data/tarlenkestrow.dic"; a missing or damaged bank or
    // index is fatal.
    bool InitializeSpriteBank();
    // A dictionary of that many entries read from the file, or an identical one already held.
    uint16_t AddDictionary(uint16_t entries, ZEFile& file);

    // One frame, by its index in the bank.
    uint32_t GetNumberOfFrames() const { return static_cast<uint32_t>(mPackedSprites.size()); }
    uint16_t GetSpriteWidth(uint32_t frame) const;
    uint16_t GetSpriteHeight(uint32_t frame) const;
    uint16_t GetDictionnary(uint32_t frame) const;
    const OWFrameDictionary* GetDictionaryForSprite(uint32_t frame) const;
    bool IsPagedFrame(uint32_t frame) const;
    bool IsEmptyFrame(uint32_t frame) const;
    // Null for a frame the bank does not have.
    const uint16_t* GetPackedData(uint32_t frame);
    bool LoadPagedFrame(uint32_t frame);
    bool DropPagedFrame(uint32_t frame);
    bool SetNonPageable(uint32_t frame);

    void GoToNewMission();
    bool RefreshCache() { return true; }

    bool CheckFileValidity(ZEFile& file) const;
    bool GetFrameCacheInformation(OWframeCacheInfo& info) const;
    bool RecordFrameCacheInformation(ZEFile& file) const;

    // Frames made from the pictures of a resource collection, once per collection; answers the first
    // frame's index, the number of pictures and each picture's offset in its surface.
    uint32_t AddRowFromResource(ZEResourceManager* resources, uint32_t collection, uint16_t& pictures,
                                ZEArray<ZEGeoVector2D>& offsets);
    // The opaque part of a surface as an RLE frame; a surface that cannot be locked or has no opaque
    // pixel gives the 1 x 1 transparent frame at (0, 0).
    std::unique_ptr<uint16_t[]> CreatePackedSpriteFromSurface(uint32_t surface, uint32_t& length,
                                                              uint16_t& width, uint16_t& height,
                                                              int32_t& left, int32_t& top);

    // Decoding into a locked surface at its top-left corner. A frame that is damaged, unknown or larger
    // than the viewport is not drawn and the answer is -1; otherwise 0.
    int UnCompressFrame(ZEDrawViewport& viewport, uint32_t frame, OWSpriteVariant variant);
    int UnCompressFrameWipeShadow(ZEDrawViewport& viewport, uint32_t frame, OWSpriteVariant variant);
    int UnCompressFrameIntoTheShadow(ZEDrawViewport& viewport, uint32_t frame, uint16_t colour,
                                     OWSpriteVariant variant);
    void UncompressVectorFrame(const uint16_t* data, uint16_t* destination, uint16_t rowGap, uint16_t width,
                               uint16_t height, uint16_t dictionary, OWSpriteVariant variant) const;

    // Colour work on pixels and packed data.
    void ApplyFogEffect(uint16_t* pixels, uint32_t count, uint16_t percentKept, uint16_t colour) const;
    void ApplyNightEffect(uint16_t* pixels, uint32_t count, uint16_t percent) const;
    void ApplyTovikLaw(uint16_t* data, uint32_t length, uint16_t shadowColour) const;
    void ConvertToFifteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch,
                          uint16_t key) const;
    void ConvertToFifteen(uint16_t* data, uint32_t length) const;
    void ConvertToSixteen(uint16_t* pixels, uint16_t width, uint16_t height, uint16_t pitch,
                          uint16_t key) const;

    // The dictionary sets of a mission's light.
    void ApplyTovikLaw();
    void GenerateNightDictionarySet();
    void GenerateFogDictionarySet();
    void DropDictionary(OWSpriteVariant variant);
    // The first dictionary of each set, into "dump.txt".
    void DumpOneDictionary() const;

    // The engine's shadow colour, or the marker itself outside a level.
    static uint16_t GetShadowColour();

    ZEDrawManager* mpDrawManager = nullptr;
    std::vector<OWpackedSprite> mPackedSprites;
    std::vector<OWFrameDictionary> mDefaultDictionaries;
    std::vector<OWFrameDictionary> mNightDictionaries;
    std::vector<OWFrameDictionary> mFogDictionaries;
    uint16_t muwBlendOpacity = kDefaultBlendOpacity;
    uint16_t muwAlternateBlendOpacity = kDefaultAlternateBlendOpacity;
    std::map<uint32_t, uint32_t> mResourceRows;   // collection to its first frame
    ZEFile mBankFile;
    uint32_t mulBankStamp = 0;
    uint32_t mulCacheMisses = 0;
    uint32_t mulCacheHits = 0;
    OWFrameMemoryManager mFrameHeap;
    bool mbBankReadFromFile = false;

private:
    const OWpackedSprite* Find(uint32_t frame) const;
    OWpackedSprite* Find(uint32_t frame);
    // True when the frame's data is in memory and fit to decode.
    bool Check(uint32_t frame);
    // The frame when it is fit to decode and fits the viewport; null otherwise.
    const OWpackedSprite* GetDecodable(uint32_t frame, const ZEDrawViewport& viewport);
    const std::vector<OWFrameDictionary>& GetSet(OWSpriteVariant variant) const;
    ZEDrawManager* GetDrawManager() const;
    // The night or fog blend over the frame's rectangle, in the 5-6-5 or the 5-5-5 form.
    void BlendVariant(ZEDrawViewport& viewport, const OWpackedSprite& sprite, OWSpriteVariant variant,
                      uint16_t shadow, bool fifteen) const;
    void ReadIndex(ZEFile& index, uint32_t bankSize);

    const uint8_t* mpBankBase = nullptr;   // the mapping, which mBankFile holds
};
