/*
 * Encodes pictures of noise with Theora and, if asked, a sine tone with Vorbis, and weaves both
 * into one Ogg file. WriteFilm first writes the headers of both streams, then the picture and the
 * sound of each frame in turn, and finally flushes what is left. Packets pass through one OggOut
 * per stream, which gathers them into pages and appends these to the shared file, so the order of
 * the WritePages calls is the order of the pages on disk.
 */
#include "FilmWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One logical stream of the film. It borrows the file, which has to outlive it, and owns the
// stream state, whose memory a copy would free twice; hence no copying.
class OggOut
{
public:
    OggOut(std::FILE* file, int serial) : mpFile(file) { ogg_stream_init(&mStream, serial); }
    ~OggOut() { ogg_stream_clear(&mStream); }
    OggOut(const OggOut&) = delete;
    OggOut& operator=(const OggOut&) = delete;

    // The stream copies the packet's bytes, so the caller may reuse the packet at once.
    void Put(ogg_packet& packet) { ogg_stream_packetin(&mStream, &packet); }
    // With flush, a page goes out even if it is not full; without, only pages that libogg finds
    // ready do. A page points into the stream's own memory, so it is written before the next one
    // is asked for.
    void WritePages(bool flush)
    {
        ogg_page page;
        while (flush ? ogg_stream_flush(&mStream, &page) > 0 : ogg_stream_pageout(&mStream, &page) > 0) {
            std::fwrite(page.header, 1, size_t(page.header_len), mpFile);
            std::fwrite(page.body, 1, size_t(page.body_len), mpFile);
        }
    }

private:
    std::FILE* mpFile;
    ogg_stream_state mStream{};
};

}   // namespace

bool WriteFilm(const std::string& path, const FilmSpec& shape)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    // A fixed seed gives the same noise on each run.
    std::srand(7);

    th_info info;
    th_info_init(&info);
    // Theora codes frames in blocks of 16 pixels: a width or height that is no multiple of 16 gets
    // no encoder, and WriteFilm answers false.
    info.frame_width = uint32_t(shape.width);
    info.frame_height = uint32_t(shape.height);
    info.pic_width = uint32_t(shape.width);
    info.pic_height = uint32_t(shape.height);
    info.fps_numerator = shape.rateNumerator;
    info.fps_denominator = shape.rateDenominator;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // The top of Theora's quality range, which keeps the noise from being squeezed into small
    // packets.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (encoder == nullptr)
        return false;

    OggOut video(file.get(), 1);
    OggOut audio(file.get(), 2);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        video.Put(packet);
        // Ogg wants the first page of each stream ahead of any other page, with the identification
        // header alone on it. So only that packet is flushed here, and the other Theora headers
        // wait until the sound's first page is out.
        if (first)
            video.WritePages(true);
        first = false;
    }
    th_comment_clear(&comment);

    vorbis_info soundInfo;
    vorbis_comment soundComment;
    vorbis_dsp_state sound;
    vorbis_block block;
    if (shape.withSound) {
        vorbis_info_init(&soundInfo);
        vorbis_encode_init_vbr(&soundInfo, shape.soundChannels, shape.soundRate, 0.4f);
        vorbis_comment_init(&soundComment);
        vorbis_analysis_init(&sound, &soundInfo);
        vorbis_block_init(&sound, &block);
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&sound, &soundComment, &identification, &comments, &codebooks);
        audio.Put(identification);
        audio.WritePages(true);
        audio.Put(comments);
        audio.Put(codebooks);
        audio.WritePages(true);
    }
    video.WritePages(true);

    const int chromaWidth = shape.width / 2;
    const int chromaHeight = shape.height / 2;
    std::vector<unsigned char> luma(size_t(shape.width * shape.height));
    std::vector<unsigned char> chroma(size_t(chromaWidth * chromaHeight));
    // Rounded down: 44100 * 1 / 25 gives 1764 samples, and 44100 * 1001 / 30000 gives 1471. The
    // product is taken in 64 bits, and the max keeps a rate of zero from dividing.
    const int samplesPerFrame =
        int(int64_t(shape.soundRate) * shape.rateDenominator / std::max<uint32_t>(shape.rateNumerator, 1));
    for (int frame = 0; frame < shape.frames; ++frame) {
        // Noise keeps the frames large, so that a film of a second spans many reads.
        for (auto& value : luma)
            value = static_cast<unsigned char>(std::rand() & 0xFF);
        for (auto& value : chroma)
            value = static_cast<unsigned char>(std::rand() & 0xFF);
        th_ycbcr_buffer planes;
        planes[0] = {shape.width, shape.height, shape.width, luma.data()};
        planes[1] = {chromaWidth, chromaHeight, chromaWidth, chroma.data()};
        // Both chroma planes share one buffer, as the encoder only reads it.
        planes[2] = {chromaWidth, chromaHeight, chromaWidth, chroma.data()};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame + 1 == shape.frames, &packet) > 0)
            video.Put(packet);
        video.WritePages(false);

        if (shape.withSound) {
            float** buffer = vorbis_analysis_buffer(&sound, samplesPerFrame);
            // The phase follows the running sample number, so the tone goes on smoothly from one
            // frame to the next.
            for (int i = 0; i < samplesPerFrame; ++i)
                for (int channel = 0; channel < shape.soundChannels; ++channel)
                    buffer[channel][i] = 0.25f * std::sin(float(frame * samplesPerFrame + i) * 0.05f);
            vorbis_analysis_wrote(&sound, samplesPerFrame);
            // Zero samples tell Vorbis that the sound is over, so that the loop below also gets
            // the last blocks.
            if (frame + 1 == shape.frames)
                vorbis_analysis_wrote(&sound, 0);
            while (vorbis_analysis_blockout(&sound, &block) == 1) {
                vorbis_analysis(&block, nullptr);
                vorbis_bitrate_addblock(&block);
                while (vorbis_bitrate_flushpacket(&sound, &packet) == 1)
                    audio.Put(packet);
            }
            audio.WritePages(false);
        }
    }
    // The last pages are seldom full, so they have to be forced out.
    video.WritePages(true);
    th_encode_free(encoder);
    if (shape.withSound) {
        audio.WritePages(true);
        // Torn down in the reverse order of the setup: the block and the encoder state refer to
        // soundInfo, which therefore goes last.
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&sound);
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
    }
    // The error flag of a file stays set, so a failed write of an earlier page still shows here.
    return std::ferror(file.get()) == 0;
}
