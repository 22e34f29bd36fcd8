/*
 * Encodes pictures and sound drawn from two callbacks into one Ogg file. The header packets of
 * both codecs go out before any data. After that each pass of the frame loop turns one picture
 * into planes and encodes it, then asks for the sound of the same stretch of time and encodes
 * that, so the two streams advance through the file together. A codec that refuses the shape or a
 * picture ends the call with false.
 */
#include "sampledata/films/SDFilmWriter.h"

#include "sampledata/films/SDOggStream.h"
#include "zelibng/base/ZENarrow.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr int kVideoSerial = 1;
constexpr int kSoundSerial = 2;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct TheoraFree
{
    void operator()(th_enc_ctx* encoder) const { th_encode_free(encoder); }
};

// The Vorbis encoder's four records, set up together and cleared in the reverse order.
class VorbisEncoder
{
public:
    VorbisEncoder(int channels, int rate, float quality)
    {
        vorbis_info_init(&mInfo);
        // Fails for a rate, channel count or quality the encoder has no mode for; the state and
        // the block may only be set up, and later cleared, when it succeeds.
        mbReady = vorbis_encode_init_vbr(&mInfo, channels, rate, quality) == 0;
        vorbis_comment_init(&mComment);
        if (mbReady) {
            vorbis_analysis_init(&mState, &mInfo);
            vorbis_block_init(&mState, &mBlock);
        }
    }
    ~VorbisEncoder()
    {
        if (mbReady) {
            vorbis_block_clear(&mBlock);
            vorbis_dsp_clear(&mState);
        }
        vorbis_comment_clear(&mComment);
        vorbis_info_clear(&mInfo);
    }
    // mState points to mInfo and mBlock to mState, so a copied object would refer to its source's
    // records and free them twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    bool IsReady() const { return mbReady; }

    void Headers(SDOggStream& stream)
    {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&mState, &mComment, &identification, &comments, &codebooks);
        stream.Put(identification);
        // Vorbis in Ogg wants the identification header alone on the first page; the other two
        // stay queued until the caller flushes.
        stream.WritePages(true);
        stream.Put(comments);
        stream.Put(codebooks);
    }

    // Hands the samples over (none marks the end) and puts every packet that is ready into the stream.
    void Encode(const std::vector<std::vector<float>>& channels, SDOggStream& stream)
    {
        const int length = channels.empty() ? 0 : int(channels.front().size());
        if (length > 0) {
            float** buffer = vorbis_analysis_buffer(&mState, length);
            for (size_t c = 0; c < channels.size(); ++c)
                std::copy(channels[c].begin(), channels[c].end(), buffer[c]);
        }
        // A length of zero means end of stream to the encoder, so channels without samples would
        // end the sound just as an empty list does.
        vorbis_analysis_wrote(&mState, length);
        ogg_packet packet;
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            while (vorbis_bitrate_flushpacket(&mState, &packet) == 1)
                stream.Put(packet);
        }
    }

private:
    vorbis_info mInfo{};
    vorbis_comment mComment{};
    vorbis_dsp_state mState{};
    vorbis_block mBlock{};
    bool mbReady = false;
};

// BT.601 studio range, as Theora expects.
unsigned char Luma(const SDColour& c)
{
    // White gives 16 + 219 = 235 and black 16, before the half that is added for rounding.
    return ZENarrow<unsigned char>(16.0f + 65.481f * c.r + 128.553f * c.g + 24.966f * c.b + 0.5f);
}

unsigned char BlueDifference(const SDColour& c)
{
    // The three weights add up to zero, so every grey gives 128; pure blue reaches 240 and pure
    // yellow 16.
    return ZENarrow<unsigned char>(128.0f - 37.797f * c.r - 74.203f * c.g + 112.0f * c.b + 0.5f);
}

unsigned char RedDifference(const SDColour& c)
{
    return ZENarrow<unsigned char>(128.0f + 112.0f * c.r - 93.786f * c.g - 18.214f * c.b + 0.5f);
}

// Writes by index into planes that must already have their sizes: w * h for y, and (w / 2) * (h /
// 2) for cb and cr.
void ToPlanes(const SDCanvas& frame, std::vector<unsigned char>& y, std::vector<unsigned char>& cb,
              std::vector<unsigned char>& cr)
{
    const int w = frame.GetWidth();
    const int h = frame.GetHeight();
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            y[size_t(row) * size_t(w) + size_t(column)] = Luma(frame.At(column, row));
    // Each chroma sample is the average of its block of four pixels.
    for (int row = 0; row < h / 2; ++row)
        for (int column = 0; column < w / 2; ++column) {
            SDColour sum{0, 0, 0, 1};
            for (int k = 0; k < 4; ++k) {
                const SDColour& c = frame.At(column * 2 + k % 2, row * 2 + k / 2);
                sum.r += c.r * 0.25f;
                sum.g += c.g * 0.25f;
                sum.b += c.b * 0.25f;
            }
            const size_t at = size_t(row) * size_t(w / 2) + size_t(column);
            cb[at] = BlueDifference(sum);
            cr[at] = RedDifference(sum);
        }
}

}   // namespace

bool SDFilmWriter::Write(const std::string& path, const SDFilmShape& shape, const Frames& frames,
                         const Sound& sound)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;

    th_info info;
    th_info_init(&info);
    // Theora codes whole blocks of 16 pixels and the picture fills the frame, so both sizes must
    // be multiples of 16 (640 = 40 * 16, 480 = 30 * 16); otherwise th_encode_alloc returns null.
    info.frame_width = uint32_t(shape.miWidth);
    info.frame_height = uint32_t(shape.miHeight);
    info.pic_width = uint32_t(shape.miWidth);
    info.pic_height = uint32_t(shape.miHeight);
    info.fps_numerator = uint32_t(shape.miFramesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = TH_PF_420;
    info.quality = shape.miVideoQuality;
    std::unique_ptr<th_enc_ctx, TheoraFree> theora(th_encode_alloc(&info));
    th_info_clear(&info);
    VorbisEncoder vorbis(shape.miChannels, shape.miSoundRate, shape.mfSoundQuality);
    if (!theora || !vorbis.IsReady())
        return false;
    // The quickest search the encoder has: the films are soft landscapes, and the build waits for them.
    int speed = 0;
    th_encode_ctl(theora.get(), TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof speed);
    th_encode_ctl(theora.get(), TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);

    SDOggStream video(file.get(), kVideoSerial);
    SDOggStream audio(file.get(), kSoundSerial);
    // Both streams' first pages come first, then the rest of their headers, as players look for them.
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    // Yields one header packet per call; the first gets a page of its own and the others wait for
    // the flush after the sound's headers.
    while (th_encode_flushheader(theora.get(), &comment, &packet) > 0) {
        video.Put(packet);
        if (first)
            video.WritePages(true);
        first = false;
    }
    th_comment_clear(&comment);
    vorbis.Headers(audio);
    // Flushing both streams here lets the first data packet of each start on a fresh page, as both
    // codecs require in Ogg.
    audio.WritePages(true);
    video.WritePages(true);

    const int w = shape.miWidth;
    const int h = shape.miHeight;
    std::vector<unsigned char> luma(size_t(w) * size_t(h));
    std::vector<unsigned char> blue(size_t(w / 2) * size_t(h / 2));
    std::vector<unsigned char> red(blue.size());
    // The remainder is dropped, so sound and picture keep step only when the frame rate divides
    // the sound rate: 44100 / 15 = 2940 exactly, and 90 frames give 264600 samples, six seconds.
    const long samplesPerFrame = shape.miSoundRate / shape.miFramesPerSecond;
    std::vector<std::vector<float>> channels(size_t(shape.miChannels),
                                             std::vector<float>(size_t(samplesPerFrame)));
    for (int frame = 0; frame < shape.miFrames; ++frame) {
        ToPlanes(frames(frame), luma, blue, red);
        th_ycbcr_buffer planes;
        planes[0] = {w, h, w, luma.data()};
        planes[1] = {w / 2, h / 2, w / 2, blue.data()};
        planes[2] = {w / 2, h / 2, w / 2, red.data()};
        if (th_encode_ycbcr_in(theora.get(), planes) != 0)
            return false;
        const bool last = frame + 1 == shape.miFrames;
        while (th_encode_packetout(theora.get(), last ? 1 : 0, &packet) > 0)
            video.Put(packet);
        video.WritePages(false);

        sound(long(frame) * samplesPerFrame, channels);
        vorbis.Encode(channels, audio);
        // The empty list ends the sound and releases the samples the encoder still holds back.
        if (last)
            vorbis.Encode({}, audio);
        audio.WritePages(false);
    }
    video.WritePages(true);
    audio.WritePages(true);
    // WritePages ignores what fwrite returns, so an earlier failed write shows up only in the
    // file's error flag.
    return std::ferror(file.get()) == 0;
}
