/*
 * Writes the two films once for the whole suite and plays them back through the game's
 * VideoPlayer. Each test opens SDL's screen and mixer for itself and closes them again, while the
 * folder with the films is shared through a static pointer. One test only inspects the streams,
 * the other plays the intro in real time.
 */
#include "sampledata/films/SDFilms.h"

#include "support/TemporaryFolder.h"
#include "zelibng/video/VideoPlayer.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// Ends the playing loop after 30 seconds, so a player that never reaches its end fails the test
// instead of hanging it.
constexpr uint32_t kTimeout = 30000;

// Both films, and a screen and a mixer to play them on, as the game has them.
class Films : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        mpFolder = new TemporaryFolder;
        ASSERT_TRUE(SDFilms().Write(mpFolder->Path().string()));
    }
    static void TearDownTestSuite() { delete mpFolder; }

    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(kScreenWidth, kScreenHeight, 16, SDL_SWSURFACE), nullptr)
            << SDL_GetError();
        // A mixer that does not open is only noted here; the test that plays a film insists on it.
        mbMixer = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0;
    }
    void TearDown() override
    {
        // The mixer is closed before SDL_Quit shuts down the audio beneath it, and only if it was
        // opened.
        if (mbMixer)
            Mix_CloseAudio();
        SDL_Quit();
    }

    static inline TemporaryFolder* mpFolder = nullptr;
    bool mbMixer = false;
};

TEST_F(Films, BothFilmsHaveTheirPicturesAndSoundAtTheirRate)
{
    for (const char* film : {SDFilms::kIntro, SDFilms::kOutro}) {
        VideoPlayer player(*mpFolder / film);
        EXPECT_TRUE(player.HasVideo()) << film;
        EXPECT_TRUE(player.HasAudio()) << film;
        // The duration is in whole milliseconds, and the division drops the remainder.
        EXPECT_EQ(player.GetFrameDuration(), 1000u / uint32_t(SDFilms::Shape().miFramesPerSecond)) << film;
    }
}

TEST_F(Films, TheProloguePlaysForSeveralSecondsAndShowsMostOfItsFrames)
{
    ASSERT_TRUE(mbMixer) << "the dummy sound device should open";
    VideoPlayer player(*mpFolder / SDFilms::kIntro);
    const uint32_t start = SDL_GetTicks();
    while (!player.IsAtEnd() && SDL_GetTicks() - start < kTimeout)
        player.do_frame();
    const uint32_t elapsed = SDL_GetTicks() - start;
    ASSERT_TRUE(player.IsAtEnd());
    const SDFilmShape shape = SDFilms::Shape();
    // Playback stops once the file is read, before what is still buffered is shown.
    EXPECT_GT(elapsed, 3000u);
    EXPECT_GT(player.GetShownFrames(), uint32_t(shape.miFrames / 2));
}

}   // namespace
