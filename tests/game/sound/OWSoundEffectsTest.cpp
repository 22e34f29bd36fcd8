/*
 * Plays effects, combat sounds, menu sounds and exclamations through the engine and looks at the
 * mixer's channels to see what is heard and how loudly. Effects and exclamations are queued by
 * their Play call and reach a channel in Hourglass, the step done once a frame, while combat and
 * menu sounds take a channel at once. The tests therefore depend on the order of requests, moves
 * of the listener and calls to Hourglass.
 */
#include "SoundFixture.h"

#include <SDL/SDL.h>

namespace {

// A volume of -1 makes Mix_Volume report the current value without changing it.
int ChannelVolume(int channel)
{
    return Mix_Volume(channel, -1);
}

}   // namespace

using SoundEffects = SoundFixture;

TEST_F(SoundEffects, AnEffectIsHeardAndQuieterAtADistance)
{
    OWSound& sound = StartEngine();
    ASSERT_TRUE(sound.IsSoundOn());
    EXPECT_TRUE(sound.PlayFx(kShortEffect, ZEGeoPoint2D(0, 0), OWmaterial::None));
    EXPECT_TRUE(sound.PlayFx(kShortEffect, ZEGeoPoint2D(520, 0), OWmaterial::None));
    // The result of PlayFx tells whether a sample was found, not whether it can be heard: this one
    // gives true and still gets no channel below.
    EXPECT_TRUE(sound.PlayFx(kShortEffect, ZEGeoPoint2D(900, 0), OWmaterial::None)) << "inaudible, yet found";
    EXPECT_TRUE(ChannelsOf(OWSSType::Effect).empty()) << "short effects wait for the next frame";
    sound.Hourglass();

    const std::vector<int> channels = ChannelsOf(OWSSType::Effect);
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(ChannelVolume(channels[0]), 127);
    EXPECT_EQ(ChannelVolume(channels[1]), 63);
    // Both channels play the same cache entry, which counts its players; the request out of
    // hearing is not counted.
    EXPECT_EQ(sound.GetChannelInfo(channels[0]).mpEntry->muwPlayingCount, 2);
}

// A short effect waits in the queue until Hourglass, so here it is still waiting when the level is
// deactivated. It has to be dropped whether or not the sources are cleared, or the next level's
// first frame would play it.
TEST_F(SoundEffects, AnEffectAskedForAsALevelEndsIsNotHeardInTheNext)
{
    OWSound& sound = StartEngine();
    for (bool clearSources : {true, false}) {
        sound.Activate(nullptr, false);
        ASSERT_TRUE(sound.PlayFx(kShortEffect, ZEGeoPoint2D(0, 0), OWmaterial::None));
        sound.Deactivate(clearSources);
        sound.Activate(nullptr, false);
        sound.Hourglass();
        EXPECT_TRUE(ChannelsOf(OWSSType::Effect).empty()) << clearSources;
    }
}

TEST_F(SoundEffects, SamplesThatCannotPlay)
{
    OWSound& sound = StartEngine();
    const struct
    {
        const char* what;
        uint32_t effect;
        OWmaterial material;
    } cases[] = {
        {"no such effect", 99, OWmaterial::None},
        {"its file is missing", kMissingEffect, OWmaterial::None},
        {"a material the group has no sample for", kMaterialEffect, OWmaterial::Water},
        {"no material at all", kMaterialEffect, OWmaterial::None},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(sound.PlayFx(c.effect, ZEGeoPoint2D(0, 0), c.material)) << c.what;
    EXPECT_TRUE(sound.PlayFx(kMaterialEffect, ZEGeoPoint2D(0, 0), OWmaterial::Wood));
}

// The listener moves between the requests and the first frame. The short effect keeps the volume
// worked out when it was asked for, while the long one is measured again in each frame and already
// starts at the lower volume.
TEST_F(SoundEffects, ALongEffectFollowsTheListenerAShortOneDoesNot)
{
    OWSound& sound = StartEngine();
    ASSERT_TRUE(sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None));
    ASSERT_TRUE(sound.PlayFx(kShortEffect, ZEGeoPoint2D(0, 0), OWmaterial::None));
    sound.SetListenPoint(ZEGeoPoint2D(520, 0), 1.0f);
    sound.Hourglass();
    // This relies on the short effect getting the first of the channels, although the long one was
    // asked for earlier.
    const int shortChannel = ChannelsOf(OWSSType::Effect).at(0);
    EXPECT_EQ(ChannelVolume(shortChannel), 127) << "played at the volume of its request";
    int longChannel = -1;
    for (const int channel : ChannelsOf(OWSSType::Effect))
        if (channel != shortChannel)
            longChannel = channel;
    ASSERT_NE(longChannel, -1);
    EXPECT_EQ(ChannelVolume(longChannel), 63);

    sound.SetListenPoint(ZEGeoPoint2D(0, 0), 1.0f);
    sound.Hourglass();
    EXPECT_EQ(ChannelVolume(longChannel), 127);

    // Out of hearing the channel stops; back in hearing the effect starts again.
    sound.SetListenPoint(ZEGeoPoint2D(5000, 0), 1.0f);
    sound.Hourglass();
    EXPECT_EQ(Mix_Playing(longChannel), 0);
    std::array<OWsampleCacheStats, OWSoundCache::kStatsCount> stats;
    int pending = 0;
    sound.GetCacheStats(stats, pending);
    // The channel has stopped but the request stays pending, and that is what lets the effect
    // start again when the listener returns.
    EXPECT_EQ(pending, 1);
    sound.SetListenPoint(ZEGeoPoint2D(0, 0), 1.0f);
    sound.Hourglass();
    EXPECT_FALSE(ChannelsOf(OWSSType::Effect).empty());

    // The long effect lasts 1500 ms, so the wait has to be longer than that for the request to
    // expire.
    SDL_Delay(1600);
    sound.Hourglass();
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 0) << "its time is up";
}

TEST_F(SoundEffects, APendingSoundEndsByTheClockNotByTheFrames)
{
    OWSound& sound = StartEngine();
    ASSERT_TRUE(sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None));
    std::array<OWsampleCacheStats, OWSoundCache::kStatsCount> stats;
    int pending = 0;
    sound.Hourglass();   // the first frame that sees it takes the time and its length, 1500 ms
    sound.GetCacheStats(stats, pending);
    ASSERT_EQ(pending, 1);
    // The wait must come after the first Hourglass, because time is counted from the frame that
    // first sees the sound. With a single frame after it, a countdown by frames would not have
    // finished.
    SDL_Delay(1600);
    sound.Hourglass();
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 0) << "1600 ms on the clock since it was first seen, in two frames";
}

TEST_F(SoundEffects, CombatSounds)
{
    OWSound& sound = StartEngine();
    // Steel against wood is pair 1 ("wost"), the order of the two weapons aside; of its variants 0 and 1
    // only "ssw1wost" exists.
    int heard = 0;
    for (int i = 0; i < 40; ++i) {
        // The call succeeds even when the draw names the variant that has no file, so the channels
        // have to be counted to learn whether anything was heard.
        EXPECT_TRUE(sound.PlayStrikeFx(OWStrikeKind::Swing, OWWeaponMaterial::Steel, OWWeaponMaterial::Wood,
                                       ZEGeoPoint2D(0, 0)));
        heard += static_cast<int>(ChannelsOf(OWSSType::CombatEffect).size());
        // Halting the channels and refreshing their records lets each round count its own sound
        // alone; otherwise earlier strikes would be counted again and the eight channels would
        // fill up.
        Mix_HaltChannel(-1);
        sound.UpdateAllChannelsInfo();
    }
    // Half of 40 draws is 20, with a standard deviation of about 3, so these limits leave over
    // four deviations on either side.
    EXPECT_GT(heard, 5);
    EXPECT_LT(heard, 35) << "half of the draws name the missing second variant";

    EXPECT_TRUE(sound.PlayImpactFx(OWImpactKind::Heavy, OWWeaponMaterial::SteelAndWood,
                                   OWArmorMaterial::Plate, ZEGeoPoint2D(0, 0)));
    EXPECT_EQ(ChannelsOf(OWSSType::CombatEffect).size(), 1u) << "combat id 83 is the last heavy impact";
    EXPECT_FALSE(sound.PlayImpactFx(OWImpactKind::Light, OWWeaponMaterial::Wood, OWArmorMaterial::Leather,
                                    ZEGeoPoint2D(3000, 0)));
}

TEST_F(SoundEffects, NineSoundsForEightChannels)
{
    OWSound& sound = StartEngine();
    for (int i = 0; i < 9; ++i)
        sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None);
    sound.Hourglass();
    EXPECT_EQ(ChannelsOf(OWSSType::Effect).size(), 8u);
    // Halting a channel frees it at once. A count of eight rather than seven after the next frame
    // shows that a waiting sound took the place.
    Mix_HaltChannel(3);
    sound.Hourglass();
    EXPECT_EQ(ChannelsOf(OWSSType::Effect).size(), 8u) << "the ninth starts when a channel frees";
}

// A menu sound id has the group in its high 16 bits and the variant in the low ones, so (1u << 16)
// + 1 is the second variant of group 1.
TEST_F(SoundEffects, MenuSounds)
{
    OWSound& sound = StartEngine();
    EXPECT_TRUE(sound.PlayMenuSound((1u << 16) + 0));
    EXPECT_TRUE(sound.PlayMenuSound((1u << 16) + 1));
    EXPECT_FALSE(sound.PlayMenuSound((1u << 16) + 2)) << "the menu knows two variants of a sound";
    EXPECT_TRUE(sound.PlayMenuSound((2u << 16) + 0));
    EXPECT_FALSE(sound.PlayMenuSound((2u << 16) + 1)) << "a group of one sample has one variant";
    EXPECT_EQ(ChannelsOf(OWSSType::MenuSound).size(), 3u);

    // A level's end keeps the menu sounds; freeing the samples stops them, and their count of
    // players stays at zero rather than wrapping.
    sound.Activate(nullptr, false);
    sound.Deactivate(false);
    sound.Activate(nullptr, false);
    sound.Hourglass();
    OWSoundCacheEntry* entry = sound.GetMenuSample(1u << 16);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->muwPlayingCount, 0);

    // Opening the device again forgets what the channels played; the sample must still age.
    ASSERT_TRUE(sound.PlayMenuSound(1u << 16));
    EXPECT_EQ(entry->muwPlayingCount, 1);
    uint32_t reopened = OWSound::kNotReopened;
    std::string error;
    // Applying the settings also frees the samples. The entry stays valid, so the test can see
    // that its count of players was reset and its data unloaded.
    ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
    EXPECT_EQ(entry->muwPlayingCount, 0);
    EXPECT_FALSE(entry->IsLoaded());
}

TEST_F(SoundEffects, PendingExclamationsEnd)
{
    OWSound& sound = StartEngine();
    sound.Activate(nullptr, false);
    std::array<OWsampleCacheStats, OWSoundCache::kStatsCount> stats;
    int pending = 0;
    sound.PlayExclamation(OWexclamationGroup::NPC, kVoice, 3, -1, ZEGeoPoint2D(0, 0), nullptr);
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 1);
    sound.Hourglass();
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 0) << "a voice without exclamations ends at the first frame";

    sound.PlayExclamation(OWexclamationGroup::NPC, kVoice, 3, -1, ZEGeoPoint2D(0, 0), nullptr);
    // The result tells whether a channel was stopped. The pending exclamation is dropped all the
    // same, as the count of zero shows without a frame in between.
    EXPECT_FALSE(sound.StopExclamation(nullptr)) << "not started yet: no channel";
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 0);
}
