// A character's speech with a sound engine that plays: what he says must not keep him quiet for good.
#include "PCFixture.h"

#include "game/core/OWGlobalOptions.h"
#include "game/sound/OWSound.h"
#include "game/sound/OWSoundConfig.h"

#include <string>

namespace {
using A = OWaction;
using S = OWheroSpeech;
}   // namespace

// The cry is still being said when the player switches the sound device option in the options menu,
// which opens the device again; 75 frames later the same cry is heard again all the same.
TEST_F(PCTest, ACryIsHeardAgainAfterTheSoundDeviceWasOpenedAgainMeanwhile)
{
    const bool keptSoundEnabled = gGlobalOptions.bSoundEnabled;
    gGlobalOptions.bSoundEnabled = true;
    mpPlayer->GetSoundConfig().muwFifthSetting = 9;
    const struct
    {
        const char* what;
        bool reopen;
    } cases[] = {{"nothing meanwhile", false}, {"the device opened again meanwhile", true}};
    for (const auto& c : cases) {
        OWSound sound;
        uint32_t reopened = OWSound::kNotReopened;
        std::string error;
        ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
        sound.Activate(nullptr, false);
        ASSERT_TRUE(sound.AreGameSoundsEnabled()) << c.what;

        OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
        guwChorusTimer = 0;
        pc->HeroSpeaking(S::Wounded, 0, OWElementActorPC::kAnyVariant);
        ASSERT_EQ(pc->mHeroExpressions.Size(), 1u) << c.what;
        if (c.reopen) {
            OWSoundConfig& config = mpPlayer->GetSoundConfig();
            config.mbSecondFlag = !config.mbSecondFlag;
            ASSERT_TRUE(sound.ApplySoundSettings(0, false, reopened, error)) << error;
            EXPECT_NE(reopened, OWSound::kNotReopened) << c.what;
        }
        for (int frame = 0; frame < 75; ++frame) {
            sound.Hourglass();
            pc->RefreshHeroMouth();
        }
        guwChorusTimer = 0;
        ASSERT_EQ(pc->mHeroExpressions.Size(), 0u) << c.what;
        pc->HeroSpeaking(S::Wounded, 0, OWElementActorPC::kAnyVariant);
        EXPECT_EQ(pc->mHeroExpressions.Size(), 1u) << c.what << ": heard again";
        sound.Deactivate(true);
    }
    gGlobalOptions.bSoundEnabled = keptSoundEnabled;
}
