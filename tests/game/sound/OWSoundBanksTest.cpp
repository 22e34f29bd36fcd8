/*
 * Writes small sound banks, wave files and exclamation files into a temporary folder and checks
 * how the sound cache reads them, which sample it then picks and how long that sample stays
 * loaded. Files that cannot be used must end the process with exit code 1 and a fitting message.
 * The other tests start the engine on valid files, written beforehand because start-up reads the
 * banks, and ask it for samples by effect, combat or exclamation id.
 */
#include "SoundFixture.h"
#include "SoundTestFiles.h"

#include "game/core/OWGlobalOptions.h"
#include "zelibng/resources/ZEResourceManager.h"

using namespace SoundTestFiles;

namespace {

// A resource file holding one table of sample names.
std::string SampleTable(int32_t id, const std::vector<std::string>& names)
{
    std::string bytes = "SRES";
    U32(bytes, 256);
    U32(bytes, 1);
    bytes += "WAVE";
    U32(bytes, static_cast<uint32_t>(id));
    U32(bytes, 0);
    // The count of names and the length before each name are narrowed to 16 bits, so neither may
    // pass 65535. The names carry no terminator; a reader finds the next one by the length.
    U16(bytes, static_cast<uint16_t>(names.size()));
    for (const std::string& name : names) {
        U16(bytes, static_cast<uint16_t>(name.size()));
        bytes += name;
    }
    return bytes;
}

}   // namespace

using SoundBanks = SoundFixture;

// Each case spoils one thing in a bank that is otherwise well formed, so the expected message can
// be traced to that single fault. The number in the message for the id 70000 is hexadecimal: 70000
// is 0x11170.
TEST_F(SoundBanks, DamagedBanksAreRefused)
{
    // The cases below cut this bank at fixed offsets. Its first record has its sample count at
    // byte 30, so keeping 30 bytes and adding four more replaces the count with 0x0FFFFFFF, far
    // more names than the file could hold.
    const std::string good = Bank({{1, 7, 0, {"abcde", "fghij"}}});
    const struct
    {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"another magic", "FXBQ" + good.substr(4), "Invalid FX ID bank file"},
        {"a header cut short", good.substr(0, 10), "Invalid FX ID bank file"},
        {"a count of records beyond the file", Bank({{1, 7, 0, {"abcde"}}}, 5), "Invalid FX ID bank file"},
        {"a sample count beyond the file", good.substr(0, 30) + std::string("\xff\xff\xff\x0f", 4),
         "Invalid FX ID bank file"},
        {"a name cut short", good.substr(0, good.size() - 3), "Invalid FX ID bank file"},
        {"an id above 65535", Bank({{2, 70000, 0, {"abcde"}}}), "Found an invalid FX ID : 11170"},
        {"a group given twice", Bank({{2, 7, 0, {"abcde"}}, {2, 7, 0, {"fghij"}}}),
         "FATAL: Sound group 7 already allocated."},
    };
    for (const auto& c : cases) {
        mFolder.Write("Data/Sounds/tarlen kestrow.fxg", c.bytes);
        OWSoundCache cache;
        // EXPECT_EXIT runs the call in a child process, so the exit does not end the test and
        // whatever the child did to the cache is lost to the parent. The message is matched as a
        // regular expression against the child's error output.
        EXPECT_EXIT(cache.InitializeFXCache(), testing::ExitedWithCode(1), c.message) << c.what;
    }
    // The last case left its bank on disk, and it has to go before the message for an absent file
    // can appear. The path is relative, so this counts on the working directory being the
    // fixture's folder.
    std::filesystem::remove("Data/Sounds/tarlen kestrow.fxg");
    OWSoundCache cache;
    EXPECT_EXIT(cache.InitializeFXCache(), testing::ExitedWithCode(1), "Unable to open FX bank");

    mFolder.Write("Data/Sounds/Menu/menu.fxg", Bank({{1, 1, 0, {"abcde"}}}));
    EXPECT_EXIT(cache.InitializeMenuCache(), testing::ExitedWithCode(1), "Invalid menu sound bank file !");
    // This bank has 0 in the leading field, where the one refused above has 1, and ends just
    // before its sample count. The cut is thus tested apart from the field, although both give the
    // same message.
    mFolder.Write("Data/Sounds/Menu/menu.fxg", Bank({{0, 1, 0, {"abcde"}}}).substr(0, 30));
    EXPECT_EXIT(cache.InitializeMenuCache(), testing::ExitedWithCode(1), "Invalid menu sound bank file !");
}

// The records hold a kind, a group id, a weight for silence and the sample names. Kind 0 chooses
// by material, which serves as an index into the names: Ground takes the first, and Wood, in a
// group of one name, finds nothing.
TEST_F(SoundBanks, NamesAndGroups)
{
    mFolder.Write("Data/Sounds/tarlen kestrow.fxg", Bank({{2, 10, 0, {"short"}},
                                                          {2, 11, 0, {"abcd.ogg"}},
                                                          {2, 12, 0, {"abcd"}},
                                                          {1, 13, 1, {"short", "ground", "timber"}},
                                                          {0, 14, 0, {"ground"}}}));
    OWSound& sound = StartEngine();
    const struct
    {
        const char* what;
        uint32_t id;
        OWmaterial material;
        const char* name;
    } cases[] = {
        {"five characters get .wav", 10, OWmaterial::None, "short.wav"},
        {"a dot four from the end is an extension", 11, OWmaterial::None, "abcd.ogg"},
        {"four characters stay", 12, OWmaterial::None, "abcd"},
        {"by material", 14, OWmaterial::Ground, "ground.wav"},
    };
    for (const auto& c : cases) {
        const OWSoundCacheEntry* entry = sound.GetFXSample(false, c.id, c.material);
        ASSERT_NE(entry, nullptr) << c.what;
        EXPECT_EQ(entry->mstrName, c.name) << c.what;
    }
    EXPECT_EQ(sound.GetFXSample(false, 14, OWmaterial::Wood), nullptr) << "beyond the group's samples";
    EXPECT_TRUE(sound.IsMaterialFX(14));
    EXPECT_FALSE(sound.IsMaterialFX(13));

    // Three samples and a silence weight of one: silence about one draw in four.
    int silent = 0;
    for (int i = 0; i < 4000; ++i)
        silent += sound.GetFXSample(false, 13, OWmaterial::None) == nullptr ? 1 : 0;
    // The expected count is 4000 / (3 + 1) = 1000 with a standard deviation of about 27, so the
    // limits lie more than five deviations away and a correct random choice practically never
    // fails here.
    EXPECT_GT(silent, 850);
    EXPECT_LT(silent, 1150);

    // Swing ids are twice the pair of weapon materials plus the variant. 2 * 6 + 1 is pair 6,
    // variant 1, and the file name counts variants from one, hence the 2 in "ssw2".
    const OWSoundCacheEntry* strike = sound.GetCombatFXSample(false, 2 * 6 + 1);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->mstrName, "ssw2stsw.wav");
    ASSERT_NE(sound.GetCombatFXSample(false, 83), nullptr);
    EXPECT_EQ(sound.GetCombatFXSample(false, 83)->mstrName, "iha_swpl.wav");
    // Combat ids run from 0 to 83, so 84 is the first one without an entry.
    EXPECT_EQ(sound.GetCombatFXSample(false, 84), nullptr);
}

// Follows one cache entry from its first load until it ages out. The entry itself outlives its
// sample data, which is why the pointer can still be asked for IsLoaded after the data is gone.
TEST_F(SoundBanks, SamplesLoadWhenNeededAndAgeOut)
{
    OWSound& sound = StartEngine();
    sound.Activate(nullptr, false);
    std::array<OWsampleCacheStats, OWSoundCache::kStatsCount> stats;
    OWSoundCacheEntry* entry = sound.GetFXSample(false, kShortEffect, OWmaterial::None);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsLoaded()) << "its length had to be learnt";
    EXPECT_EQ(entry->mulLength, 200u);
    // 200 ms are a fifth of a second, and a second takes 44100 frames of 4 bytes, which makes
    // 35280 bytes.
    EXPECT_EQ(entry->mulSize, 44100u * 4 / 5);
    sound.OWSoundCache::GetCacheStats(stats);
    EXPECT_EQ(stats[0].mulLoads, 1u);
    EXPECT_EQ(stats[0].mulBytes, entry->mulSize);
    sound.GetFXSample(true, kShortEffect, OWmaterial::None);
    sound.OWSoundCache::GetCacheStats(stats);
    EXPECT_EQ(stats[0].mulHits, 1u);
    EXPECT_EQ(entry->muwTimeToLive, 600);

    // 600 steps of 5 are 120 frames.
    for (int frame = 0; frame < 119; ++frame)
        sound.UpdateCacheState();
    // After 119 frames 600 - 119 * 5 = 5 is left, so the sample must still be there; the next
    // update brings it to zero and unloads it.
    EXPECT_TRUE(entry->IsLoaded());
    sound.UpdateCacheState();
    EXPECT_FALSE(entry->IsLoaded());
    sound.OWSoundCache::GetCacheStats(stats);
    EXPECT_EQ(stats[0].mulBytes, 0u);

    // A sample a channel plays is never aged away.
    sound.PlayFx(kLongEffect, ZEGeoPoint2D(0, 0), OWmaterial::None);
    sound.Hourglass();
    OWSoundCacheEntry* playing = sound.GetFXSample(false, kLongEffect, OWmaterial::None);
    for (int frame = 0; frame < 200; ++frame)
        sound.UpdateCacheState();
    // 200 frames are well past the 120 after which an idle sample is dropped, so it is the playing
    // channel that keeps this one loaded.
    EXPECT_TRUE(playing->IsLoaded());
}

// Guards the arithmetic of long samples. At 176400 bytes a second, 100 seconds take 17640000
// bytes, and that number times 1000 no longer fits in 32 bits.
TEST_F(SoundBanks, ALongSampleHasItsLength)
{
    mFolder.Write("Data/Sounds/lasting.wav", Wave(100000, 0));
    OWSound& sound = StartEngine();
    const OWSoundCacheEntry* entry = sound.GetFXSample(false, kLongEffect, OWmaterial::None);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mulLength, 100000u);
}

TEST_F(SoundBanks, ExclamationFiles)
{
    mFolder.Write("Data/Interface/actors.res", SampleTable(kVoiceCollection, {"ab12_a.wav", "ab12_b.wav"}));
    mFolder.Write("Data/Sounds/Exclamations/ab12_a.wav", Wave(300));
    mFolder.Write("Data/Sounds/Exclamations/ab12_b.wav", Wave(300));
    // The inner lists are the variants of exclamations 0, 1 and 2, each given as an index into the
    // table of sample names. Exclamation 1 lists 1 before 0, so its variant 0 is "ab12_b.wav"; a
    // reader that ignored the indices would return "ab12_a.wav".
    mFolder.Write("Data/Sounds/Exclamations/actorAB12.dat",
                  Exclamations(kVoiceCollection, {{0}, {1, 0}, {}}));
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile("Data/Interface/actors.res"));
    OWSound& sound = StartEngine();
    // A voice of zero and a voice given twice must both be accepted, without ending the process.
    sound.InitializeExclamationCache({kVoice, 0, kVoice});

    const uint32_t group = kVoice & 0xFFFF0000;
    // The high half of a voice id holds the two digits of the file name, the first in the low
    // byte: '1' is 0x31 and '2' is 0x32, which gives 0x3231. The low half then selects the
    // exclamation.
    EXPECT_EQ(group >> 16, uint32_t{'1'} | uint32_t{'2'} << 8);
    ASSERT_NE(sound.GetExclamationSample(false, group + 1, 0), nullptr);
    EXPECT_EQ(sound.GetExclamationSample(false, group + 1, 0)->mstrName, "Exclamations/ab12_b.wav");
    EXPECT_EQ(sound.GetExclamationSample(false, group + 1, 2), nullptr) << "no third variant";
    EXPECT_NE(sound.GetExclamationSample(false, group + 0, -1), nullptr) << "random among one";
    EXPECT_EQ(sound.GetExclamationSample(false, group + 2, -1), nullptr) << "no variant at all";
    EXPECT_EQ(sound.GetExclamationSample(false, group + 3, -1), nullptr) << "no such exclamation";

    // A player character's own voice sounds where the player listens, wherever he stands.
    sound.Activate(nullptr, false);
    sound.SetListenPoint(ZEGeoPoint2D(100, 100), 1.0f);
    sound.PlayExclamation(OWexclamationGroup::PC, kVoice, 1, 0, ZEGeoPoint2D(5000, 5000), nullptr);
    sound.PlayExclamation(OWexclamationGroup::NPC, kVoice, 1, 1, ZEGeoPoint2D(5000, 5000), nullptr);
    sound.Hourglass();
    const std::vector<int> speaking = ChannelsOf(OWSSType::Exclamation);
    ASSERT_EQ(speaking.size(), 1u);
    EXPECT_EQ(Mix_Volume(speaking[0], -1), 127);
    EXPECT_EQ(sound.GetChannelInfo(speaking[0]).mulValue, group + 1);
    int pending = 0;
    std::array<OWsampleCacheStats, OWSoundCache::kStatsCount> stats;
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 2) << "the far one waits where it cannot be heard";

    // Stopping a speaker stops what he says and forgets one of his pending exclamations, untold.
    EXPECT_TRUE(sound.StopExclamation(nullptr));
    EXPECT_EQ(Mix_Playing(speaking[0]), 0);
    // Both exclamations were given a null speaker and so match the same call, yet the pending
    // count falls by one, from 2 to 1.
    sound.GetCacheStats(stats, pending);
    EXPECT_EQ(pending, 1);
}

TEST_F(SoundBanks, DamagedExclamationFilesAreRefused)
{
    // The table has a single name, so index 1 in the last case lies beyond it. The message counts
    // from zero: the second exclamation and its second variant are both reported as 1.
    mFolder.Write("Data/Interface/actors.res", SampleTable(kVoiceCollection, {"ab12_a.wav"}));
    ZEResourceManager resources;
    ASSERT_TRUE(resources.AttachResourceFile("Data/Interface/actors.res"));
    const std::string path = "Data/Sounds/Exclamations/actorAB12.dat";
    const std::string good = Exclamations(kVoiceCollection, {{0}, {0}});
    const struct
    {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"another magic", "NEUE" + good.substr(4), "Invalid file Data/Sounds/Exclamations/actorAB12.dat"},
        {"another version", Exclamations(kVoiceCollection, {{0}}, 2), "Invalid file version for"},
        {"cut short", good.substr(0, good.size() - 2), "Invalid file Data/Sounds/Exclamations/actorAB12.dat"},
        {"too many exclamations", good.substr(0, 12) + std::string("\xff\xff\xff\x0f", 4), "Invalid file"},
        {"a resource beyond the table", Exclamations(kVoiceCollection, {{0}, {0, 1}}),
         "Invalid exclamation resource index ! \\(ID = 49, Exclamation = 1, Variant = 1\\)"},
    };
    for (const auto& c : cases) {
        mFolder.Write(path, c.bytes);
        OWSoundCache cache;
        EXPECT_EXIT(cache.InitializeExclamationCache({kVoice}), testing::ExitedWithCode(1), c.message)
            << c.what;
    }
    std::filesystem::remove(path);
    OWSoundCache cache;
    EXPECT_EXIT(cache.InitializeExclamationCache({kVoice}), testing::ExitedWithCode(1),
                "Missing exclamation file Data/Sounds/Exclamations/actorAB12.dat");
}

TEST_F(SoundBanks, TheStartUpCheckFindsMissingSamples)
{
    gGlobalOptions.bCheckSoundData = true;
    OWSound& sound = StartEngine();
    EXPECT_FALSE(sound.AreAllSamplesPresent()) << "the missing effect and most combat samples";
    EXPECT_EXIT(sound.Activate(nullptr, false), testing::ExitedWithCode(1),
                "FATAL: OWSound: Some samples are missing !");
    // The options are global, so the flag must be put back or the tests that run later in this
    // process would check their samples too.
    gGlobalOptions.bCheckSoundData = false;
}
