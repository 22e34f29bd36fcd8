// A film, played as the introduction is. Its clock is the fuzz target's own (FuzzClock.cpp): the film
// plays as fast as it decodes.
#include "FuzzInput.h"

#include "game/core/Toolbox.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace {

constexpr const char* kFile = "Data/Cinematics/Intro.ogg";
constexpr size_t kPageHeader = 27;
constexpr size_t kChecksumAt = 22;

uint32_t PageChecksum(const uint8_t* bytes, size_t size)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04c11db7u : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    uint32_t checksum = 0;
    for (size_t i = 0; i < size; ++i)
        checksum = (checksum << 8) ^ table[((checksum >> 24) ^ bytes[i]) & 0xff];
    return checksum;
}

// The stream's reader drops a page whose checksum is wrong, so nearly every change of the fuzzer would
// only drop a page: each whole page of the input gets its right checksum before the film plays, and the
// changes reach the streams the pages carry.
void SealPages(FuzzBytes& bytes)
{
    size_t at = 0;
    while (at + kPageHeader <= bytes.size()) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) {
            ++at;
            continue;
        }
        const size_t segments = bytes[at + kPageHeader - 1];
        size_t length = kPageHeader + segments;
        if (at + length > bytes.size())
            return;
        for (size_t segment = 0; segment < segments; ++segment)
            length += bytes[at + kPageHeader + segment];
        if (at + length > bytes.size())
            return;
        std::fill_n(&bytes[at + kChecksumAt], 4, 0);
        const uint32_t checksum = PageChecksum(&bytes[at], length);
        for (size_t byte = 0; byte < 4; ++byte)
            bytes[at + kChecksumAt + byte] = static_cast<uint8_t>(checksum >> (8 * byte));
        at += length;
    }
}

// The film with the frame size of its video stream's identification header (big-endian: the frame's
// width and height in macroblocks of 16 pixels, then the picture's in pixels, 24 bits each) changed to
// 16384 x 16384: a few bytes that, believed, would have the decoder make gigabytes.
constexpr size_t kFrameSizeAt = 10;
constexpr size_t kFrameSizeBytes = 10;
constexpr uint32_t kMacroblock = 16;
constexpr uint32_t kHugeFrame = 16384;

FuzzBytes WithHugeFrames(FuzzBytes bytes)
{
    static constexpr uint8_t kIdentification[] = {0x80, 't', 'h', 'e', 'o', 'r', 'a'};
    const auto found =
        std::search(bytes.begin(), bytes.end(), std::begin(kIdentification), std::end(kIdentification));
    const auto at = static_cast<size_t>(found - bytes.begin());
    if (found == bytes.end() || at + kFrameSizeAt + kFrameSizeBytes > bytes.size())
        return bytes;
    const auto put = [&](size_t offset, uint32_t value, size_t count) {
        for (size_t byte = 0; byte < count; ++byte)
            bytes[at + offset + byte] = static_cast<uint8_t>(value >> (8 * (count - 1 - byte)));
    };
    put(kFrameSizeAt, kHugeFrame / kMacroblock, 2);
    put(kFrameSizeAt + 2, kHugeFrame / kMacroblock, 2);
    put(kFrameSizeAt + 4, kHugeFrame, 3);
    put(kFrameSizeAt + 7, kHugeFrame, 3);
    SealPages(bytes);
    return bytes;
}

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    FuzzTarget target{{kFile}, [] {
                          FuzzBytes bytes = ReadFile(kFile);
                          SealPages(bytes);
                          WriteFile(kFile, bytes);
                          Toolbox::PlayBinkFile(kFile);
                      }};
    target.seeds = [] { return std::vector<FuzzBytes>{ReadFile(kFile), WithHugeFrames(ReadFile(kFile))}; };
    return target;
}
