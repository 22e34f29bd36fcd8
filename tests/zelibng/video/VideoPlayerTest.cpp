#include "zelibng/video/VideoPlayer.h"

#include "FilmWriter.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// A screen to show the overlay on and, for the films with sound, an open mixer to drain it.
class Film : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(kScreenWidth, kScreenHeight, 16, SDL_SWSURFACE), nullptr)
            << SDL_GetError();
        mbMixer = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0;
        mPath = (std::filesystem::temp_directory_path() /
                 ("film-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name() + ".ogg"))
                    .string();
    }
    void TearDown() override
    {
        std::filesystem::remove(mPath);
        if (mbMixer)
            Mix_CloseAudio();
        SDL_Quit();
    }

    // Plays the film to the end of its file; answers the frames shown.
    uint32_t PlayToEnd(VideoPlayer& player)
    {
        const uint32_t start = SDL_GetTicks();
        while (!player.IsAtEnd() && SDL_GetTicks() - start < kTimeout)
            player.do_frame();
        EXPECT_TRUE(player.IsAtEnd());
        mulElapsed = SDL_GetTicks() - start;
        return player.GetShownFrames();
    }

    static constexpr uint32_t kTimeout = 20000;
    uint32_t mulElapsed = 0;
    bool mbMixer = false;
    std::string mPath;
};

TEST_F(Film, PlaysAFilmWithSoundToTheEndOfItsFile)
{
    ASSERT_TRUE(mbMixer) << "the dummy sound device should open";
    FilmSpec shape;
    shape.frames = 50;
    ASSERT_TRUE(WriteFilm(mPath, shape));

    VideoPlayer player(mPath);
    EXPECT_TRUE(player.HasVideo());
    EXPECT_TRUE(player.HasAudio());
    EXPECT_EQ(player.GetFrameDuration(), 40u);
    const uint32_t shown = PlayToEnd(player);
    // The file is read ahead of what is shown, so it ends before its last frames; those shown keep pace.
    EXPECT_GT(shown, 10u);
    EXPECT_LE(shown, 50u);
    EXPECT_GE(mulElapsed, (shown - 1) * 40 * 3 / 4);
}

TEST_F(Film, AFilmWithoutSoundIsPacedByTheClockAndEnds)
{
    FilmSpec shape;
    shape.frames = 20;
    shape.withSound = false;
    shape.rateNumerator = 30000;
    shape.rateDenominator = 1001;
    ASSERT_TRUE(WriteFilm(mPath, shape));

    VideoPlayer player(mPath);
    EXPECT_FALSE(player.HasAudio());
    EXPECT_EQ(player.GetFrameDuration(), 33u);
    const uint32_t shown = PlayToEnd(player);
    EXPECT_GT(shown, 10u);
    EXPECT_GE(mulElapsed, (shown - 1) * 33 * 3 / 4);
}

// The Ogg checksum of a page: CRC-32 of polynomial 0x04C11DB7, not reflected, over the page with its
// checksum field zero.
uint32_t PageChecksum(const std::string& page)
{
    uint32_t crc = 0;
    for (const unsigned char byte : page) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The pages of an Ogg film: the offset of each, its first packet's offset and whether a packet goes on
// from the page before.
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kPageChecksum = 22;

struct Page
{
    size_t at;
    size_t payload;
    size_t size;
    bool continued;
};

std::vector<Page> Pages(const std::string& film)
{
    constexpr size_t kSegmentCount = 26;
    constexpr size_t kTypeFlags = 5;
    std::vector<Page> pages;
    for (size_t at = film.find("OggS"); at != std::string::npos; at = film.find("OggS", at + 1)) {
        const auto segments = static_cast<unsigned char>(film[at + kSegmentCount]);
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s)
            body += static_cast<unsigned char>(film[at + kPageHeaderBytes + s]);
        pages.push_back({at, at + kPageHeaderBytes + segments, kPageHeaderBytes + segments + body,
                         (film[at + kTypeFlags] & 0x01) != 0});
    }
    return pages;
}

// The checksum of the page made good again after a change.
std::string Sealed(std::string film, const Page& page)
{
    std::string copy = film.substr(page.at, page.size);
    copy.replace(kPageChecksum, 4, 4, '\0');
    const uint32_t crc = PageChecksum(copy);
    for (size_t byte = 0; byte < 4; ++byte)
        film[page.at + kPageChecksum + byte] = static_cast<char>(crc >> (8 * byte));
    return film;
}

// The byte of the film changed, and the checksum of its page made good again.
std::string Changed(std::string film, const Page& page, size_t at, unsigned char bits)
{
    film[at] = static_cast<char>(film[at] | bits);
    return Sealed(std::move(film), page);
}

std::string ReadFilm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

constexpr unsigned char kHeaderPacket = 0x80;

TEST_F(Film, AFilmWhoseFirstFrameDoesNotDecodeShowsTheOthers)
{
    FilmSpec shape;
    shape.withSound = false;
    ASSERT_TRUE(WriteFilm(mPath, shape));
    // The first frame marked as a header: that packet does not decode, and before it the decoder has no
    // picture at all.
    const std::string film = ReadFilm(mPath);
    for (const Page& page : Pages(film)) {
        if (page.continued || page.payload >= page.at + page.size ||
            (film[page.payload] & kHeaderPacket) != 0)
            continue;
        std::ofstream(mPath, std::ios::binary | std::ios::trunc)
            << Changed(film, page, page.payload, kHeaderPacket);
        break;
    }

    VideoPlayer player(mPath);
    EXPECT_TRUE(player.HasVideo());
    EXPECT_GT(PlayToEnd(player), 0u);
}

TEST_F(Film, AFilmOfSoundAloneEndsWithoutASoundDevice)
{
    Mix_CloseAudio();
    mbMixer = false;
    FilmSpec shape;
    shape.frames = 50;
    ASSERT_TRUE(WriteFilm(mPath, shape));
    // The video stream's first header no longer names its codec: the film is its sound alone.
    const std::string film = ReadFilm(mPath);
    const Page first = Pages(film).front();
    ASSERT_EQ(film.compare(first.payload, 7, "\x80theora"), 0);
    std::ofstream(mPath, std::ios::binary | std::ios::trunc) << Changed(film, first, first.payload + 1, 0x01);

    VideoPlayer player(mPath);
    EXPECT_FALSE(player.HasVideo());
    EXPECT_TRUE(player.HasAudio());
    EXPECT_EQ(PlayToEnd(player), 0u);
}

TEST_F(Film, OpeningFailuresAreThrownAsTexts)
{
    const struct
    {
        const char* what;
        std::string contents;   // empty: no file at all
        std::string text;
    } cases[] = {
        {"missing", "", "Unable to open " + mPath + " for reading."},
        {"not an Ogg file", std::string(40000, 'x'), "End of file while searching for codec headers.\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(mPath);
        if (!c.contents.empty())
            std::ofstream(mPath, std::ios::binary) << c.contents;
        try {
            VideoPlayer player(mPath);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::string& text) {
            EXPECT_EQ(text, c.text) << c.what;
        }
    }
}

// The video stream's identification header, big-endian: the frame's width and height in macroblocks
// of 16 pixels, then the picture's width and height in pixels.
constexpr size_t kFrameWidthAt = 10;
constexpr size_t kPictureWidthAt = 14;
constexpr unsigned kMacroblock = 16;

void PutBigEndian(std::string& film, size_t at, uint32_t value, size_t bytes)
{
    for (size_t byte = 0; byte < bytes; ++byte)
        film[at + byte] = static_cast<char>(value >> (8 * (bytes - 1 - byte)));
}

TEST_F(Film, FramesBeyondAnyFilmOfTheGameAreRefusedBeforeAnythingIsMade)
{
    FilmSpec shape;
    shape.withSound = false;
    shape.frames = 2;
    ASSERT_TRUE(WriteFilm(mPath, shape));
    const std::string film = ReadFilm(mPath);
    const Page first = Pages(film).front();
    ASSERT_EQ(film.compare(first.payload, 7, "\x80theora"), 0);

    // A claimed size: believed, frames far beyond any film of the game take gigabytes; the largest that
    // a film may have still opens.
    const struct
    {
        const char* what;
        uint32_t width, height;
        bool opens;
    } cases[] = {
        {"16384 x 16384", 16384, 16384, false},
        {"4096 x 4112", 4096, 4112, false},
        {"4112 x 4096", 4112, 4096, false},
        {"4096 x 4096", 4096, 4096, true},
    };
    for (const auto& c : cases) {
        std::string changed = film;
        const size_t header = first.payload;
        PutBigEndian(changed, header + kFrameWidthAt, c.width / kMacroblock, 2);
        PutBigEndian(changed, header + kFrameWidthAt + 2, c.height / kMacroblock, 2);
        PutBigEndian(changed, header + kPictureWidthAt, c.width, 3);
        PutBigEndian(changed, header + kPictureWidthAt + 3, c.height, 3);
        std::ofstream(mPath, std::ios::binary | std::ios::trunc) << Sealed(changed, first);
        try {
            VideoPlayer player(mPath);
            EXPECT_TRUE(c.opens) << c.what;
            EXPECT_TRUE(player.HasVideo()) << c.what;
        } catch (const std::string& text) {
            EXPECT_FALSE(c.opens) << c.what << ": " << text;
            EXPECT_EQ(text, "Error parsing Theora stream headers; corrupt stream?\n") << c.what;
        }
    }
}

TEST_F(Film, TheHookTakesBytesFromTheFrontOnceTheSoundHasStarted)
{
    VideoPlayer::AudioBuffer audio;
    audio.mpData = std::make_unique<uint8_t[]>(VideoPlayer::kAudioBufferSize);
    for (uint8_t i = 0; i < 10; ++i)
        audio.mpData[i] = i;
    audio.mulFill = 10;
    uint8_t out[6] = {};

    VideoPlayer::AudioHook(&audio, out, sizeof out);
    EXPECT_EQ(audio.mulFill, 10u) << "nothing is taken before the start";

    audio.mbStarted = true;
    VideoPlayer::AudioHook(&audio, out, sizeof out);
    EXPECT_EQ(out[5], 5);
    EXPECT_EQ(audio.mulFill, 4u);
    EXPECT_EQ(audio.mpData[0], 6) << "the rest moves to the front";
    VideoPlayer::AudioHook(&audio, out, sizeof out);
    EXPECT_EQ(audio.mulFill, 0u);
    EXPECT_EQ(audio.mulPlayed.load(), 10u);
}

}   // namespace
