// Plays one Ogg film of a Theora video stream and a Vorbis audio stream: demultiplexes the file,
// decodes both streams, shows each frame through a YV12 overlay centred on the screen and feeds the
// sound to the mixer's music hook. Frames are paced against the sound actually played, or against the
// clock when the film has no sound or the sound device is closed.

#pragma once

#include <ogg/ogg.h>
#include <theora/theora.h>
#include <vorbis/codec.h>

#include <SDL/SDL.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class VideoPlayer
{
public:
    static constexpr uint32_t kDefaultFrameDuration = 40;   // ms, until the stream tells its rate
    static constexpr size_t kReadSize = 16384;
    static constexpr size_t kAudioBufferSize = 262144;
    static constexpr size_t kAudioRefillBelow = 65536;   // decoding resumes at this fill or less
    static constexpr size_t kAudioFillTarget = 196608;   // and stops here
    static constexpr uint32_t kPacingSlack = 5;          // ms the video may run ahead without a wait

    // What the music hook shares with the main thread. Appends happen under the audio lock; the hook
    // takes bytes from the front and counts them.
    struct AudioBuffer
    {
        std::unique_ptr<uint8_t[]> mpData;
        size_t mulFill = 0;
        std::atomic<uint64_t> mulPlayed{0};
        std::atomic<bool> mbStarted{false};
    };

    // Opens the film and reads its headers; throws a text on failure.
    explicit VideoPlayer(const std::string& path);
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;
    ~VideoPlayer();

    // Advances playback by at most one shown frame.
    void do_frame();
    // True once the whole file has been read; what is still buffered is not shown.
    bool IsAtEnd() const;

    uint32_t GetFrameDuration() const { return mulFrameDuration; }
    uint32_t GetShownFrames() const { return mulShownFrames; }
    bool HasVideo() const { return miTheora != 0; }
    bool HasAudio() const { return miVorbis != 0; }

    static void AudioHook(void* record, Uint8* output, int length);

private:
    void Open(const std::string& path);
    void ReadHeaders();
    void Release();

    size_t buffer_data();
    void queue_page();
    void QueueAllPages();
    void open_audio();
    void open_video();
    void video_write();
    void PresentLastFrame();

    void DecodeAudio();
    void AppendSamples(float** pcm, int frames);
    // Milliseconds of sound played, or of time passed when the film plays without sound.
    uint32_t GetAudioClock() const;

    SDL_Overlay* mpOverlay = nullptr;
    SDL_Rect mRect{};

    int miTheora = 0;   // header packets read; 0 without a Theora stream
    int miVorbis = 0;
    bool mbHeadersDone = false;
    bool mbAudioOut = false;   // the sound goes to the mixer; otherwise the clock paces the film
    uint32_t mulStartTicks = 0;

    uint32_t mulVideoClock = 0;
    uint32_t mulFrameDuration = kDefaultFrameDuration;
    bool mbFrameReady = false;
    bool mbPictureDecoded = false;   // a packet has decoded: the decoder has a picture to give
    uint32_t mulShownFrames = 0;
    bool mbFrameUnpresented = false;   // displayed since the screen was last updated

    AudioBuffer mAudio;
    uint32_t mulBytesPerMillisecond = 0;

    ogg_sync_state mSync{};
    ogg_page mPage{};
    ogg_stream_state mTheoraStream{};
    ogg_stream_state mVorbisStream{};
    theora_info mTheoraInfo{};
    theora_comment mTheoraComment{};
    theora_state mTheoraState{};
    vorbis_info mVorbisInfo{};
    vorbis_comment mVorbisComment{};
    vorbis_dsp_state mVorbisState{};
    vorbis_block mVorbisBlock{};
    bool mbTheoraDecoding = false;
    bool mbVorbisDecoding = false;
    bool mbHooked = false;

    std::FILE* mpFile = nullptr;
};
