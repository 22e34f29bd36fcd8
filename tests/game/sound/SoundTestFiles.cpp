/*
 * Builds sound files as byte strings, so the tests need no recorded assets. The wave, bank and
 * exclamation writers append little-endian fields through the same small helpers, while the Ogg
 * writer runs libvorbis and collects finished pages. Both tone writers use the same rate, channel
 * count and half period, so a wave and an Ogg stream of equal length and amplitude carry the same
 * square tone.
 */
#include "SoundTestFiles.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace SoundTestFiles {

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBits = 16;
// A full period is 100 frames, which at 44100 frames a second gives a tone of 441 Hz.
constexpr uint32_t kHalfPeriod = 50;   // frames

}   // namespace

void U8(std::string& bytes, uint8_t value)
{
    bytes.push_back(static_cast<char>(value));
}

void U16(std::string& bytes, uint16_t value)
{
    U8(bytes, static_cast<uint8_t>(value & 0xFF));
    U8(bytes, static_cast<uint8_t>(value >> 8));
}

// The low half goes first, and U16 puts the low byte first, so 0x32314241 is written as 41 42 31
// 32, the text "AB12".
void U32(std::string& bytes, uint32_t value)
{
    U16(bytes, static_cast<uint16_t>(value & 0xFFFF));
    U16(bytes, static_cast<uint16_t>(value >> 16));
}

std::string Wave(uint32_t milliseconds, int16_t amplitude)
{
    // The product is taken in 64 bits because 44100 times the length passes 32 bits from 97392 ms
    // on. 200 ms gives 8820 frames, or 35280 data bytes.
    const uint32_t frames = static_cast<uint32_t>(uint64_t{kRate} * milliseconds / 1000);
    const uint32_t dataBytes = frames * kChannels * (kBits / 8);
    std::string bytes = "RIFF";
    // A RIFF size counts what follows the size field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header, 8 for the data chunk's header, then the samples.
    U32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    U32(bytes, 16);
    // Format 1 is uncompressed PCM, which needs no extra fields after the 16 bytes of the format
    // chunk.
    U16(bytes, 1);
    U16(bytes, kChannels);
    U32(bytes, kRate);
    U32(bytes, kRate * kChannels * (kBits / 8));
    U16(bytes, static_cast<uint16_t>(kChannels * (kBits / 8)));
    U16(bytes, kBits);
    bytes += "data";
    U32(bytes, dataBytes);
    bytes.reserve(bytes.size() + dataBytes);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        const int16_t value = (frame / kHalfPeriod) % 2 == 0 ? amplitude : static_cast<int16_t>(-amplitude);
        for (uint16_t channel = 0; channel < kChannels; ++channel)
            U16(bytes, static_cast<uint16_t>(value));
    }
    return bytes;
}

std::string OggVorbis(uint32_t milliseconds, int16_t amplitude)
{
    constexpr float kQuality = 0.1f;
    constexpr int kBlock = 1024;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, kChannels, kRate, kQuality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    // Without flush only pages that libogg considers full come out; with it, a partly filled page
    // is forced out as well.
    const auto takePages = [&](bool flush) {
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
            bytes.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis requires audio to begin on a fresh page, so the three header packets are flushed
    // before any sound is added.
    takePages(true);

    const uint32_t frames = static_cast<uint32_t>(uint64_t{kRate} * milliseconds / 1000);
    const float level = amplitude / 32768.0f;
    // The test is <= so that one more pass runs with a count of 0. 3000 ms is 132300 frames: 129
    // blocks of 1024, one of 204, then the empty pass.
    for (uint32_t done = 0; done <= frames;) {
        const int count = static_cast<int>(std::min<uint32_t>(kBlock, frames - done));
        if (count == 0) {
            // Writing 0 frames tells the encoder that the stream ends, which releases its last
            // blocks.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) {
                const float value =
                    ((done + static_cast<uint32_t>(i)) / kHalfPeriod) % 2 == 0 ? level : -level;
                buffer[0][i] = value;
                buffer[1][i] = value;
            }
            vorbis_analysis_wrote(&dsp, count);
        }
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                takePages(false);
            }
        }
        // An empty pass leaves done unchanged, so without this break the loop would not end.
        if (count == 0)
            break;
        done += static_cast<uint32_t>(count);
    }
    takePages(true);
    // The info is cleared last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

std::string Bank(const std::vector<Group>& groups, uint32_t records)
{
    uint32_t count = 0;
    std::string body;
    for (const Group& group : groups) {
        ++count;
        U32(body, group.kind);
        U32(body, group.id);
        U16(body, 0);
        // Kind 2 stores one name directly, so its list must not be empty, and its silence value is
        // not written. Other kinds store the silence, a name count and one record for each name.
        if (group.kind == 2) {
            U16(body, static_cast<uint16_t>(group.names.front().size()));
            body += group.names.front();
            continue;
        }
        U16(body, group.silence);
        U32(body, static_cast<uint32_t>(group.names.size()));
        for (const std::string& name : group.names) {
            // Names of a list count as records beside their group: one kind 2 group and one kind 0
            // group with two names make 4.
            ++count;
            body += std::string(10, '\0');
            U16(body, static_cast<uint16_t>(name.size()));
            body += name;
        }
    }
    std::string bytes = "FXBK" + std::string(8, '\0');
    U32(bytes, records != 0 ? records : count);
    return bytes + body;
}

std::string Exclamations(uint32_t collection, const std::vector<std::vector<uint32_t>>& exclamations,
                         uint32_t version)
{
    std::string bytes = "NEUF";
    U32(bytes, version);
    U32(bytes, collection);
    U32(bytes, static_cast<uint32_t>(exclamations.size()));
    for (const auto& variants : exclamations) {
        U32(bytes, static_cast<uint32_t>(variants.size()));
        for (const uint32_t index : variants)
            U32(bytes, index);
    }
    return bytes;
}

}   // namespace SoundTestFiles
