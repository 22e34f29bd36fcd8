// The sprite bank with its dictionary, opened as the game starts, and every frame unpacked and drawn
// as the game draws a sprite: checked against its size, then decoded into a surface of that size.
#include "FuzzInput.h"

#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteVariant.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr const char* kIndex = "Data/tarlenkestrow.dic";
constexpr const char* kBank = "Data/tarlenkestrow.bks";
// The sample bank is far larger than an input the fuzzer can work with: the seed keeps the frames
// that lie in its first bytes, and those drawn through a colour dictionary, whatever their place.
constexpr uint32_t kSeedBankBytes = 256 * 1024;
constexpr size_t kDictionaryEntryBytes = 8;
constexpr uint16_t kNoSlot = 0xFFFF;
// The sprites' surfaces are no larger than the screen; a frame larger than its surface is refused.
constexpr uint16_t kLargestSurface = 1024;

template <class Value> Value Get(const FuzzBytes& bytes, size_t at)
{
    Value value{};
    if (at + sizeof value <= bytes.size())
        std::memcpy(&value, &bytes[at], sizeof value);
    return value;
}

template <class Value> void Put(FuzzBytes& bytes, Value value)
{
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// The index and bank of the seed: the sample's stamp and dictionaries, and a few of its frames with
// their data, moved to the front of a bank of their own. Little-endian, as the game reads them.
FuzzBytes SmallBank()
{
    const FuzzBytes index = ReadFile(kIndex);
    const FuzzBytes bank = ReadFile(kBank);
    size_t at = 4;
    const auto slots = Get<uint16_t>(index, at);
    at += 2;
    for (uint16_t slot = 0; slot < slots; ++slot)
        at += 2 + Get<uint16_t>(index, at) * kDictionaryEntryBytes;
    const auto frames = Get<uint32_t>(index, at);
    FuzzBytes smallIndex(index.begin(),
                         index.begin() + static_cast<std::ptrdiff_t>(std::min(at, index.size())));
    at += 4;
    FuzzBytes records;
    FuzzBytes smallBank;
    uint32_t kept = 0;
    for (uint32_t frame = 0; frame < frames && at + OWFrameHolder::kFrameRecordSize <= index.size();
         ++frame, at += OWFrameHolder::kFrameRecordSize) {
        const uint32_t position = Get<uint32_t>(index, at + 4) & ~1u;
        const auto length = Get<uint32_t>(index, at + 8);
        const auto slot = Get<uint16_t>(index, at + 12);
        if ((position + uint64_t(length) > kSeedBankBytes && slot == kNoSlot) ||
            position + uint64_t(length) > bank.size())
            continue;
        Put(records, Get<uint16_t>(index, at));
        Put(records, Get<uint16_t>(index, at + 2));
        Put(records, static_cast<uint32_t>(smallBank.size()));
        Put(records, length);
        Put(records, slot);
        smallBank.insert(smallBank.end(), bank.begin() + position, bank.begin() + position + length);
        ++kept;
    }
    Put(smallIndex, kept);
    smallIndex.insert(smallIndex.end(), records.begin(), records.end());
    return PackInput({smallIndex, smallBank});
}

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    FuzzTarget target{{kIndex, kBank}, [] {
                          OWFrameHolder holder;
                          if (!holder.InitializeSpriteBank())
                              return;
                          for (uint32_t frame = 0; frame < holder.GetNumberOfFrames(); ++frame) {
                              if (holder.GetPackedData(frame) == nullptr)
                                  continue;
                              ZEDrawViewport viewport;
                              viewport.muwWidth = std::min(holder.GetSpriteWidth(frame), kLargestSurface);
                              viewport.muwHeight = std::min(holder.GetSpriteHeight(frame), kLargestSurface);
                              viewport.mulPitch = 2u * viewport.muwWidth;
                              viewport.muwBitDepth = 16;
                              // A surface of its own for each frame, no larger than the frame, so that a
                              // write past it is seen.
                              const auto pixels = std::make_unique<uint16_t[]>(
                                  static_cast<size_t>(viewport.muwWidth) * viewport.muwHeight);
                              viewport.mpPixels = pixels.get();
                              holder.UnCompressFrame(viewport, frame, OWSpriteVariant::Day);
                          }
                      }};
    target.seeds = [] { return std::vector<FuzzBytes>{SmallBank()}; };
    return target;
}
