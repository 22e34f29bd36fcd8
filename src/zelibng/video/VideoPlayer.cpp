#include "zelibng/video/VideoPlayer.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kHeaderPackets = 3;
// No film of the game comes near frames of this many pixels (they are made for a screen of 640 x 480).
constexpr uint64_t kLargestFramePixels = uint64_t{4096} * 4096;
const char* const kTheoraHeadersError = "Error parsing Theora stream headers; corrupt stream?\n";
constexpr float kSampleScale = 32767.0f;
constexpr int kBytesPerSample = 2;

// Holds the audio lock for a scope when the sound goes to the mixer.
class AudioLock
{
public:
    explicit AudioLock(bool active) : mbActive(active)
    {
        if (mbActive)
            SDL_LockAudio();
    }
    ~AudioLock()
    {
        if (mbActive)
            SDL_UnlockAudio();
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    bool mbActive;
};

int16_t ToSample(float value)
{
    const float scaled = std::trunc(value * kSampleScale);
    if (!(scaled > -32768.0f))
        return -32768;
    if (scaled > 32767.0f)
        return 32767;
    return static_cast<int16_t>(scaled);
}

}   // namespace

VideoPlayer::VideoPlayer(const std::string& path)
{
    try {
        Open(path);
    } catch (...) {
        Release();
        throw;
    }
}

VideoPlayer::~VideoPlayer()
{
    Release();
}

void VideoPlayer::Open(const std::string& path)
{
    mpFile = std::fopen(path.c_str(), "rb");
    if (mpFile == nullptr)
        throw std::string("Unable to open " + path + " for reading.");

    ogg_sync_init(&mSync);
    vorbis_info_init(&mVorbisInfo);
    vorbis_comment_init(&mVorbisComment);
    theora_info_init(&mTheoraInfo);
    theora_comment_init(&mTheoraComment);

    ReadHeaders();

    if (miTheora != 0) {
        // The decoder and the overlay are made at the size the header claims: a few damaged bytes of it
        // would take gigabytes and minutes of decoding for nothing. A decoder that cannot start has no
        // state to decode with.
        const uint64_t pixels = uint64_t(mTheoraInfo.width) * uint64_t(mTheoraInfo.height);
        if (pixels > kLargestFramePixels || theora_decode_init(&mTheoraState, &mTheoraInfo) != 0)
            throw std::string(kTheoraHeadersError);
        mbTheoraDecoding = true;
        // A stream that gives no rate keeps the default duration, and so does one whose frames would last
        // less than a millisecond: a duration of 0 would never move the video clock, and no frame after
        // the first would be shown.
        if (mTheoraInfo.fps_numerator != 0 && mTheoraInfo.fps_denominator != 0) {
            const double rate = double(mTheoraInfo.fps_numerator) / double(mTheoraInfo.fps_denominator);
            const double duration = std::trunc(1000.0 / rate);
            if (duration >= 1 && duration < double(UINT32_MAX))
                mulFrameDuration = static_cast<uint32_t>(duration);
        }
    } else {
        theora_info_clear(&mTheoraInfo);
        theora_comment_clear(&mTheoraComment);
    }
    if (miVorbis != 0) {
        vorbis_synthesis_init(&mVorbisState, &mVorbisInfo);
        vorbis_block_init(&mVorbisState, &mVorbisBlock);
        mbVorbisDecoding = true;
    } else {
        vorbis_info_clear(&mVorbisInfo);
        vorbis_comment_clear(&mVorbisComment);
    }

    if (miVorbis != 0)
        open_audio();
    if (miTheora != 0)
        open_video();
}

void VideoPlayer::ReadHeaders()
{
    while (!mbHeadersDone) {
        if (buffer_data() == 0)
            break;
        while (ogg_sync_pageout(&mSync, &mPage) > 0) {
            if (!ogg_page_bos(&mPage)) {
                queue_page();
                mbHeadersDone = true;
                break;
            }
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&mPage));
            ogg_stream_pagein(&test, &mPage);
            ogg_packet packet;
            const bool hasPacket = ogg_stream_packetout(&test, &packet) == 1;
            if (hasPacket && miTheora == 0 &&
                theora_decode_header(&mTheoraInfo, &mTheoraComment, &packet) >= 0) {
                mTheoraStream = test;
                miTheora = 1;
            } else if (hasPacket && miVorbis == 0 &&
                       vorbis_synthesis_headerin(&mVorbisInfo, &mVorbisComment, &packet) >= 0) {
                mVorbisStream = test;
                miVorbis = 1;
            } else {
                ogg_stream_clear(&test);
            }
        }
    }
    // A file in which no stream was found, not an Ogg film at all, is refused as a file that ended
    // before its headers; played, it would show nothing and still count as played.
    if (miTheora == 0 && miVorbis == 0)
        throw std::string("End of file while searching for codec headers.\n");

    while ((miTheora != 0 && miTheora < kHeaderPackets) || (miVorbis != 0 && miVorbis < kHeaderPackets)) {
        ogg_packet packet;
        while (miTheora != 0 && miTheora < kHeaderPackets) {
            const int result = ogg_stream_packetout(&mTheoraStream, &packet);
            if (result == 0)
                break;
            if (result < 0 || theora_decode_header(&mTheoraInfo, &mTheoraComment, &packet) != 0)
                throw std::string(kTheoraHeadersError);
            ++miTheora;
        }
        while (miVorbis != 0 && miVorbis < kHeaderPackets) {
            const int result = ogg_stream_packetout(&mVorbisStream, &packet);
            if (result == 0)
                break;
            if (result < 0 || vorbis_synthesis_headerin(&mVorbisInfo, &mVorbisComment, &packet) != 0)
                throw std::string("Error parsing Vorbis stream headers; corrupt stream?\n");
            ++miVorbis;
        }
        if (ogg_sync_pageout(&mSync, &mPage) > 0)
            queue_page();
        else if (buffer_data() == 0)
            throw std::string("End of file while searching for codec headers.\n");
    }
}

void VideoPlayer::Release()
{
    PresentLastFrame();
    if (mbHooked) {
        Mix_HookMusic(nullptr, nullptr);
        mbHooked = false;
    }
    mAudio.mpData.reset();
    if (miVorbis != 0) {
        ogg_stream_clear(&mVorbisStream);
        if (mbVorbisDecoding) {
            vorbis_block_clear(&mVorbisBlock);
            vorbis_dsp_clear(&mVorbisState);
        }
        vorbis_comment_clear(&mVorbisComment);
        vorbis_info_clear(&mVorbisInfo);
        miVorbis = 0;
    } else if (mpFile != nullptr) {
        vorbis_comment_clear(&mVorbisComment);
        vorbis_info_clear(&mVorbisInfo);
    }
    if (mpOverlay != nullptr) {
        SDL_FreeYUVOverlay(mpOverlay);
        mpOverlay = nullptr;
    }
    if (miTheora != 0) {
        ogg_stream_clear(&mTheoraStream);
        if (mbTheoraDecoding)
            theora_clear(&mTheoraState);
        theora_comment_clear(&mTheoraComment);
        theora_info_clear(&mTheoraInfo);
        miTheora = 0;
    } else if (mpFile != nullptr) {
        theora_comment_clear(&mTheoraComment);
        theora_info_clear(&mTheoraInfo);
    }
    if (mpFile != nullptr) {
        ogg_sync_clear(&mSync);
        std::fclose(mpFile);
        mpFile = nullptr;
    }
}

size_t VideoPlayer::buffer_data()
{
    char* buffer = ogg_sync_buffer(&mSync, static_cast<long>(kReadSize));
    const size_t bytes = std::fread(buffer, 1, kReadSize, mpFile);
    ogg_sync_wrote(&mSync, static_cast<long>(bytes));
    return bytes;
}

void VideoPlayer::queue_page()
{
    if (miTheora != 0)
        ogg_stream_pagein(&mTheoraStream, &mPage);
    if (miVorbis != 0)
        ogg_stream_pagein(&mVorbisStream, &mPage);
}

void VideoPlayer::QueueAllPages()
{
    while (ogg_sync_pageout(&mSync, &mPage) > 0)
        queue_page();
}

bool VideoPlayer::IsAtEnd() const
{
    return mpFile == nullptr || std::feof(mpFile) != 0;
}

void VideoPlayer::open_audio()
{
    mAudio.mulFill = 0;
    mAudio.mulPlayed = 0;
    mAudio.mbStarted = false;
    mulBytesPerMillisecond = static_cast<uint32_t>(uint64_t(mVorbisInfo.channels) *
                                                   uint64_t(mVorbisInfo.rate) * kBytesPerSample / 1000);
    mAudio.mpData = std::make_unique<uint8_t[]>(kAudioBufferSize);
    // Without an open sound device nothing would drain the buffer; the clock paces the film then.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    mbAudioOut = Mix_QuerySpec(&frequency, &format, &channels) != 0 && mulBytesPerMillisecond != 0;
    if (!mbAudioOut)
        return;
    Mix_HookMusic(&VideoPlayer::AudioHook, &mAudio);
    mbHooked = true;
    Mix_PauseMusic();
}

void VideoPlayer::open_video()
{
    mpOverlay = SDL_CreateYUVOverlay(static_cast<int>(mTheoraInfo.frame_width),
                                     static_cast<int>(mTheoraInfo.frame_height), SDL_YV12_OVERLAY,
                                     SDL_GetVideoSurface());
    if (mpOverlay == nullptr)
        throw std::string("SDL: Couldn't create SDL_yuv_overlay: ") + SDL_GetError();
    const SDL_Surface* screen = SDL_GetVideoSurface();
    const int width = static_cast<int>(mTheoraInfo.frame_width);
    const int height = static_cast<int>(mTheoraInfo.frame_height);
    mRect.x = static_cast<Sint16>((screen->w - width) / 2);
    mRect.y = static_cast<Sint16>((screen->h - height) / 2);
    mRect.w = static_cast<Uint16>(width);
    mRect.h = static_cast<Uint16>(height);
}

void VideoPlayer::AudioHook(void* record, Uint8* output, int length)
{
    auto& audio = *static_cast<AudioBuffer*>(record);
    // The hook runs under the audio lock, so the fill is coherent with the main thread's appends. The
    // mixer calls a music hook even while the music is paused: until the sound has started it gives
    // nothing, so that nothing is played or counted before the film begins.
    if (!audio.mbStarted || audio.mulFill == 0 || length <= 0)
        return;
    const size_t taken = std::min(static_cast<size_t>(length), audio.mulFill);
    std::memcpy(output, audio.mpData.get(), taken);
    audio.mulFill -= taken;
    std::memmove(audio.mpData.get(), audio.mpData.get() + taken, audio.mulFill);
    audio.mulPlayed += taken;
}

uint32_t VideoPlayer::GetAudioClock() const
{
    if (!mbAudioOut)
        return SDL_GetTicks() - mulStartTicks;
    return static_cast<uint32_t>(mAudio.mulPlayed.load() / mulBytesPerMillisecond);
}

void VideoPlayer::AppendSamples(float** pcm, int frames)
{
    const auto channels = static_cast<size_t>(mVorbisInfo.channels);
    AudioLock lock(mbAudioOut);
    const size_t room = (kAudioBufferSize - mAudio.mulFill) / kBytesPerSample / channels;
    const size_t count = std::min(static_cast<size_t>(frames), room);
    auto* out = reinterpret_cast<int16_t*>(mAudio.mpData.get() + mAudio.mulFill);
    for (size_t i = 0; i < count; ++i)
        for (size_t channel = 0; channel < channels; ++channel)
            *out++ = ToSample(pcm[channel][i]);
    mAudio.mulFill += count * channels * kBytesPerSample;
    vorbis_synthesis_read(&mVorbisState, static_cast<int>(count));
}

void VideoPlayer::DecodeAudio()
{
    if (miVorbis == 0)
        return;
    if (!mbAudioOut) {
        // Nobody would drain decoded sound: its packets are dropped as they come. A film without
        // pictures is read on here, for nothing else would bring it to its end.
        ogg_packet packet;
        while (ogg_stream_packetout(&mVorbisStream, &packet) > 0) {
        }
        if (miTheora == 0 && buffer_data() != 0)
            QueueAllPages();
        return;
    }
    auto fill = [this] {
        AudioLock lock(mbAudioOut);
        return mAudio.mulFill;
    };
    if (fill() >= kAudioRefillBelow)
        return;
    while (fill() < kAudioFillTarget) {
        float** pcm = nullptr;
        const int frames = vorbis_synthesis_pcmout(&mVorbisState, &pcm);
        if (frames > 0) {
            AppendSamples(pcm, frames);
            if (!mAudio.mbStarted && fill() / mulBytesPerMillisecond > mulFrameDuration) {
                mAudio.mbStarted = true;
                Mix_ResumeMusic();
            }
            continue;
        }
        ogg_packet packet;
        if (ogg_stream_packetout(&mVorbisStream, &packet) > 0) {
            // Packets that do not synthesise are passed over.
            if (vorbis_synthesis(&mVorbisBlock, &packet) == 0)
                vorbis_synthesis_blockin(&mVorbisState, &mVorbisBlock);
            continue;
        }
        if (buffer_data() == 0)
            return;
        QueueAllPages();
    }
}

void VideoPlayer::do_frame()
{
    if (mulStartTicks == 0)
        mulStartTicks = SDL_GetTicks();
    DecodeAudio();

    if (miTheora == 0)
        return;
    while (!mbFrameReady) {
        ogg_packet packet;
        if (ogg_stream_packetout(&mTheoraStream, &packet) > 0) {
            // A packet that does not decode (damaged, or an inter frame before the first key frame)
            // still takes its time; until one has decoded the decoder has no picture, only empty planes.
            if (theora_decode_packetin(&mTheoraState, &packet) == 0)
                mbPictureDecoded = true;
            mulVideoClock += mulFrameDuration;
            // Frames decoded while the video is behind the sound are never shown.
            if (mbPictureDecoded && mulVideoClock >= GetAudioClock())
                mbFrameReady = true;
            continue;
        }
        if (buffer_data() == 0)
            return;
        QueueAllPages();
    }

    if (mbAudioOut && !mAudio.mbStarted)
        return;
    const uint32_t audioClock = GetAudioClock();
    if (mulVideoClock > audioClock + mulFrameDuration + kPacingSlack)
        SDL_Delay(mulVideoClock - audioClock - mulFrameDuration);
    video_write();
    mbFrameReady = false;
}

void VideoPlayer::video_write()
{
    yuv_buffer yuv;
    theora_decode_YUVout(&mTheoraState, &yuv);
    if (SDL_LockYUVOverlay(mpOverlay) < 0)
        return;
    const int width = mpOverlay->w;
    const int height = mpOverlay->h;
    const auto offsetX = static_cast<std::ptrdiff_t>(mTheoraInfo.offset_x);
    const auto offsetY = static_cast<std::ptrdiff_t>(mTheoraInfo.offset_y);
    const unsigned char* y = yuv.y + offsetX + offsetY * yuv.y_stride;
    const unsigned char* u = yuv.u + offsetX / 2 + (offsetY / 2) * yuv.uv_stride;
    const unsigned char* v = yuv.v + offsetX / 2 + (offsetY / 2) * yuv.uv_stride;

    if (width == mpOverlay->pitches[0] && width == yuv.y_stride && mpOverlay->pitches[1] == yuv.uv_stride) {
        std::memcpy(mpOverlay->pixels[0], y, size_t(width) * size_t(height));
        std::memcpy(mpOverlay->pixels[1], v, size_t(width) * size_t(height) / 4);
        std::memcpy(mpOverlay->pixels[2], u, size_t(width) * size_t(height) / 4);
    } else {
        for (std::ptrdiff_t row = 0; row < height; ++row) {
            std::memcpy(mpOverlay->pixels[0] + row * mpOverlay->pitches[0], y + row * yuv.y_stride,
                        size_t(width));
            if (row % 2 == 0) {
                const std::ptrdiff_t half = row / 2;
                std::memcpy(mpOverlay->pixels[1] + half * mpOverlay->pitches[1], v + half * yuv.uv_stride,
                            size_t(width / 2));
                std::memcpy(mpOverlay->pixels[2] + half * mpOverlay->pitches[2], u + half * yuv.uv_stride,
                            size_t(width / 2));
            }
        }
    }
    SDL_UnlockYUVOverlay(mpOverlay);
    SDL_DisplayYUVOverlay(mpOverlay, &mRect);
    mbFrameUnpresented = true;
    ++mulShownFrames;
}

// An SDL 1.2 built over SDL 2 keeps each displayed overlay in a queue until the next update of the
// screen puts it in the window, and some of its versions loop for ever when an overlay still in that
// queue is freed. Every end of a film therefore updates the frame's part of the screen first, which
// empties the queue; the classic library has shown the frame already and loses nothing.
void VideoPlayer::PresentLastFrame()
{
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (mbFrameUnpresented && screen != nullptr) {
        // The library ignores a rectangle that reaches past the screen; 0 by 0 is the whole screen.
        const int left = std::max(0, int(mRect.x));
        const int top = std::max(0, int(mRect.y));
        const int right = std::min(screen->w, mRect.x + int(mRect.w));
        const int bottom = std::min(screen->h, mRect.y + int(mRect.h));
        if (right > left && bottom > top)
            SDL_UpdateRect(screen, left, top, Uint32(right - left), Uint32(bottom - top));
        else
            SDL_UpdateRect(screen, 0, 0, 0, 0);
    }
    mbFrameUnpresented = false;
}
