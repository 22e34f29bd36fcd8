// What actually reaches the loudspeakers, through SDL's disk audio driver, which writes the mixed
// output to a file.
#include "SoundFixture.h"

#include <SDL/SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

class DiskAudio : public SoundFixture
{
protected:
    // The loudest sample written while an effect at that point played for a while.
    int PeakOfEffectAt(const ZEGeoPoint2D& point, const std::string& output)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "20", 1);
        OWSound& sound = StartEngine();
        sound.PlayFx(kLongEffect, point, OWmaterial::None);
        sound.Hourglass();
        SDL_Delay(600);
        StopEngine();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);

        const std::string bytes = mFolder.Read(output.substr(output.rfind('/') + 1));
        int peak = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            int16_t value = 0;
            std::memcpy(&value, bytes.data() + i, sizeof value);
            peak = std::max(peak, std::abs(static_cast<int>(value)));
        }
        return peak;
    }
};

}   // namespace

TEST_F(DiskAudio, AnEffectIsHeardAndQuieterAtADistance)
{
    const int near = PeakOfEffectAt(ZEGeoPoint2D(0, 0), mFolder / "near.raw");
    const int far = PeakOfEffectAt(ZEGeoPoint2D(520, 0), mFolder / "far.raw");
    EXPECT_GT(near, 6000) << "the tone is written at about its own level";
    EXPECT_GT(far, 1000);
    EXPECT_NEAR(static_cast<double>(far) / near, 0.5, 0.1) << "a quarter of the range away: half as loud";
    const int silent = PeakOfEffectAt(ZEGeoPoint2D(2000, 0), mFolder / "silent.raw");
    EXPECT_EQ(silent, 0);
}
