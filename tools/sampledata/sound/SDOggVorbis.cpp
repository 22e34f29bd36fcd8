/*
 * Runs two channels through libvorbis block by block and puts the finished Ogg pages into an
 * output file. A local class owns the library's state, and its calls have a fixed order: check
 * that it is ready, write the headers, feed the samples from first to last, then make one empty
 * call that drains the encoder.
 */
#include "sampledata/sound/SDOggVorbis.h"

#include "sampledata/resources/SDOutputFile.h"
#include "sampledata/sound/SDWaveform.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

constexpr int kChannels = 2;
constexpr int kSerialNumber = 0x544B;
constexpr size_t kBlock = 1024;   // samples handed to the encoder at a time

// The encoder's state, released in the order it was made.
class VorbisEncoder
{
public:
    explicit VorbisEncoder(float quality)
    {
        vorbis_info_init(&mInfo);
        // If the library refuses the settings, nothing further is set up and the destructor clears
        // only the info.
        mbReady = vorbis_encode_init_vbr(&mInfo, kChannels, SDWaveform::kRate, quality) == 0;
        if (!mbReady)
            return;
        vorbis_comment_init(&mComment);
        vorbis_analysis_init(&mDsp, &mInfo);
        vorbis_block_init(&mDsp, &mBlock);
        ogg_stream_init(&mStream, kSerialNumber);
    }
    ~VorbisEncoder()
    {
        if (mbReady) {
            ogg_stream_clear(&mStream);
            vorbis_block_clear(&mBlock);
            vorbis_dsp_clear(&mDsp);
            vorbis_comment_clear(&mComment);
        }
        // The info goes last, because the dsp state points to it until that is cleared.
        vorbis_info_clear(&mInfo);
    }
    // A copy would release the same library memory twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    bool IsReady() const { return mbReady; }

    void WriteHeaders(SDOutputFile& out)
    {
        ogg_packet identification, comment, codebooks;
        vorbis_analysis_headerout(&mDsp, &mComment, &identification, &comment, &codebooks);
        ogg_stream_packetin(&mStream, &identification);
        ogg_stream_packetin(&mStream, &comment);
        ogg_stream_packetin(&mStream, &codebooks);
        // The headers end a page of their own, as players expect.
        while (ogg_stream_flush(&mStream, &mPage) != 0)
            PutPage(out);
    }

    // Hands the samples over; none at all ends the stream.
    void Encode(const SDWaveform& left, const SDWaveform& right, size_t start, size_t count,
                SDOutputFile& out)
    {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&mDsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                buffer[0][i] = left[start + i];
                buffer[1][i] = right[start + i];
            }
        }
        vorbis_analysis_wrote(&mDsp, static_cast<int>(count));
        // Samples gather inside the library until a block is full, so one call may yield no packet
        // or several.
        while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&mDsp, &packet) == 1) {
                ogg_stream_packetin(&mStream, &packet);
                // A page comes out once enough data has gathered or the stream has ended, so the
                // last, partly filled page appears only after the empty call.
                while (ogg_stream_pageout(&mStream, &mPage) != 0)
                    PutPage(out);
            }
        }
    }

private:
    // The page only points into memory owned by the stream, so it must be written before the next
    // page is asked for.
    void PutPage(SDOutputFile& out)
    {
        out.PutBytes(mPage.header, static_cast<size_t>(mPage.header_len));
        out.PutBytes(mPage.body, static_cast<size_t>(mPage.body_len));
    }

    vorbis_info mInfo{};
    vorbis_comment mComment{};
    vorbis_dsp_state mDsp{};
    vorbis_block mBlock{};
    ogg_stream_state mStream{};
    ogg_page mPage{};
    bool mbReady = false;
};

}   // namespace

bool SDWriteOggVorbis(const SDWaveform& left, const SDWaveform& right, float quality,
                      const std::filesystem::path& path)
{
    VorbisEncoder encoder(quality);
    if (!encoder.IsReady() || left.GetLength() != right.GetLength())
        return false;
    SDOutputFile out(path);
    encoder.WriteHeaders(out);
    // 2500 samples go in as 1024, 1024 and 452.
    for (size_t start = 0; start < left.GetLength(); start += kBlock)
        encoder.Encode(left, right, start, std::min(kBlock, left.GetLength() - start), out);
    encoder.Encode(left, right, 0, 0, out);
    return out.Finish();
}
