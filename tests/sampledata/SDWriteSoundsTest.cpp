/*
 * Checks the generated sounds from two sides. The fixture writes sounds and tables into a
 * temporary folder, starts the real OWSound engine on them and asks for samples by the keys the
 * game uses, or opens music through SDL_mixer. The plain tests need no audio device: they measure
 * the waveforms directly, compare two complete runs byte for byte and feed SDSoundBank groups that
 * it must refuse.
 */
#include "sampledata/sound/SDWriteSounds.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSound.h"
#include "sampledata/sound/SDMenuMusic.h"
#include "sampledata/sound/SDMissionMusic.h"
#include "sampledata/sound/SDSoundBank.h"
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/tables/SDVoices.h"
#include "sampledata/tables/SDWriteTables.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr uint32_t kMenuSelection = 0;
constexpr uint32_t kMenuFocus = 1;

// Packs the characters with the first in the lowest byte, so "so02" becomes 0x32306F73. The text
// may have at most four characters, since a shift by 32 is undefined. The cast to uint8_t keeps a
// negative char from setting the higher bits.
uint32_t VoiceId(std::string_view voice)
{
    uint32_t id = 0;
    for (size_t i = 0; i < voice.size(); ++i)
        id |= uint32_t(uint8_t(voice[i])) << (8 * i);
    return id;
}

// The sound of the Data tree, and the tables that name its voices, in a folder that is the working
// folder; the sound engine starts on SDL's dummy driver with every sample checked as it is registered.
class Sounds : public testing::Test
{
protected:
    void SetUp() override
    {
        mPrevious = std::filesystem::current_path();
        // The paths below are relative, so the folder must be current before anything is written.
        std::filesystem::current_path(mFolder.Path());
        ASSERT_TRUE(SDWriteSounds("Data"));
        ASSERT_TRUE(SDWriteTables("Data"));
        // SDL reads this when it opens audio, so it must be set before the engine starts; the
        // tests then run on a machine without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        gGlobalOptions.bSoundEnabled = true;
        gGlobalOptions.bCheckSoundData = true;
        gGlobalOptions.strSoundsFolder = "Data/Sounds";
        gGlobalOptions.strMusicsFolder = "Data/Musics";
        TestScreen();
    }
    void TearDown() override
    {
        // Torn down in the reverse order of StartEngine, and before the folder with their files is
        // left.
        mpEngine.reset();
        mpProfiles.reset();
        mpResources.reset();
        gGlobalOptions.bCheckSoundData = false;
        std::filesystem::current_path(mPrevious);
    }

    // Checks with EXPECT because googletest's ASSERT macros cannot be used in a function that
    // returns a value. The engine stays owned by the fixture, so the reference holds until
    // TearDown.
    OWSound& StartEngine()
    {
        mpResources = std::make_unique<ZEResourceManager>();
        EXPECT_TRUE(mpResources->AttachResourceFile("Data/Sounds/Exclamations/actors.res"));
        mpProfiles = std::make_unique<OWProfileManager>("Data/Configuration");
        mpEngine = std::make_unique<OWSound>();
        std::string error;
        EXPECT_TRUE(mpEngine->InitializeSoundEngine(error)) << error;
        return *mpEngine;
    }

    TemporaryFolder mFolder;
    std::filesystem::path mPrevious;
    std::unique_ptr<ZEResourceManager> mpResources;
    std::unique_ptr<OWProfileManager> mpProfiles;
    std::unique_ptr<OWSound> mpEngine;
};

}   // namespace

TEST_F(Sounds, TheEngineFindsEverySampleItIsTold)
{
    OWSound& engine = StartEngine();
    EXPECT_TRUE(engine.AreAllSamplesPresent()) << "a sample that a bank names is missing";

    for (const SDMenuSet set : {SDMenuSet::Button, SDMenuSet::Slider, SDMenuSet::List, SDMenuSet::InputField})
        for (const uint32_t sound : {kMenuSelection, kMenuFocus}) {
            // The key has the control set in the high bits and the kind of sound in the low ones;
            // the shift binds tighter than the bitwise or.
            const OWSoundCacheEntry* entry =
                engine.GetMenuSample(static_cast<uint32_t>(set) << OWSoundCache::kMenuGroupShift | sound);
            ASSERT_NE(entry, nullptr) << static_cast<uint32_t>(set);
            EXPECT_GT(entry->mulLength, 0u) << entry->mstrName;
        }

    const struct
    {
        // Pairs an effect and a material with the file that must answer. Steps and landings change
        // with the material, whereas the burst is asked for with None.
        SDEffect effect;
        OWmaterial material;
        const char* name;
    } effects[] = {
        {SDEffect::Step, OWmaterial::Water, "Effects/step_water.wav"},
        {SDEffect::Step, OWmaterial::Other, "Effects/step_other.wav"},
        {SDEffect::FirstLanding, OWmaterial::Stone, "Effects/land_stone.wav"},
        {SDEffect::LastLanding, OWmaterial::Grass, "Effects/land_grass.wav"},
        {SDEffect::Burst, OWmaterial::None, "Effects/burst.wav"},
        {SDEffect::Thud, OWmaterial::Ground, "Effects/thud.wav"},
    };
    for (const auto& e : effects) {
        const OWSoundCacheEntry* entry =
            engine.GetFXSample(true, static_cast<uint32_t>(e.effect), e.material);
        ASSERT_NE(entry, nullptr) << e.name;
        EXPECT_EQ(entry->mstrName, e.name);
        EXPECT_GT(entry->mulLength, 0u) << e.name;
    }
    EXPECT_TRUE(engine.IsMaterialFX(static_cast<uint32_t>(SDEffect::Step)));
    EXPECT_FALSE(engine.IsMaterialFX(static_cast<uint32_t>(SDEffect::Swish)))
        << "the swish is drawn at random";

    // The soldiers' busiest exclamation has three variants, each a babble of its own voice.
    const uint32_t soldier = VoiceId(kSDSoldierVoice) & 0xFFFF0000;
    for (int variant = 0; variant < 3; ++variant) {
        const OWSoundCacheEntry* entry = engine.GetExclamationSample(true, soldier + 50, variant);
        ASSERT_NE(entry, nullptr) << variant;
        EXPECT_EQ(entry->mstrName.rfind("Exclamations/so02_", 0), 0u) << entry->mstrName;
        EXPECT_GE(entry->mulLength, 450u) << entry->mstrName;
        EXPECT_LE(entry->mulLength, 1050u) << entry->mstrName;
    }
    for (const uint32_t combat : {0u, 59u, 60u, 83u})
        EXPECT_NE(engine.GetCombatFXSample(true, combat), nullptr) << combat;
}

TEST_F(Sounds, TheMenuMusicIsAQuietLoopTheMixerPlays)
{
    // The mixer must be open before music can be loaded, and starting the engine sees to that.
    StartEngine();
    Mix_Music* music = Mix_LoadMUS("Data/Musics/Menu.ogg");
    ASSERT_NE(music, nullptr) << Mix_GetError();
    Mix_FreeMusic(music);
    // The join and the loudness are measured on the generated waveform, not on the encoded file,
    // which is only checked to load.
    const SDStereo loop = SDMenuMusic();
    // The end runs into the start without a step.
    for (const SDWaveform* side : {&loop.mLeft, &loop.mRight}) {
        // Played in a loop, the last sample is followed by the first, so a large difference
        // between them would be heard as a click.
        EXPECT_LT(std::fabs((*side)[0] - (*side)[side->GetLength() - 1]), 0.05f);
        float loudest = 0;
        for (const float sample : side->GetSamples())
            loudest = std::max(loudest, std::fabs(sample));
        EXPECT_LE(loudest, 0.51f);
        EXPECT_GT(loudest, 0.2f);
    }
}

TEST_F(Sounds, TheMoodLoopsAndTheJinglesPlay)
{
    StartEngine();
    for (const char* loop : {"Quiet", "Alert", "Fight"}) {
        Mix_Music* music = Mix_LoadMUS((std::string("Data/Musics/") + loop + ".ogg").c_str());
        // EXPECT lets the remaining loops be tried after a failure, and Mix_FreeMusic accepts a
        // null pointer.
        EXPECT_NE(music, nullptr) << loop << ": " << Mix_GetError();
        Mix_FreeMusic(music);
    }
    // Opened as the game opens a jingle: by its exact name, as a sample.
    for (int n = 1; n <= kSDJingleCount; ++n) {
        // The fixed zero in the name suits single digits, so the count must stay below ten.
        const std::string path = "Data/Sounds/jingle_0" + std::to_string(n) + ".ogg";
        // The final 1 makes the mixer close the file handle, also when loading fails.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << path;
        Mix_FreeChunk(chunk);
    }
}

TEST(MissionMusic, LoopsRunOnWithoutAStepAndJinglesAreShort)
{
    for (const SDMood mood : {SDMood::Quiet, SDMood::Alert, SDMood::Fight}) {
        const SDStereo loop = SDMoodLoop(mood);
        EXPECT_GT(loop.mLeft.GetDuration(), 8.0) << int(mood);
        for (const SDWaveform* side : {&loop.mLeft, &loop.mRight}) {
            // Loops need not start at zero, they need only meet themselves; jingles, which play
            // once, are held to exact zeros below.
            EXPECT_LT(std::fabs((*side)[0] - (*side)[side->GetLength() - 1]), 0.05f) << int(mood);
            float loudest = 0;
            for (const float sample : side->GetSamples())
                loudest = std::max(loudest, std::fabs(sample));
            EXPECT_LE(loudest, 0.51f) << int(mood);
        }
    }
    // Jingles are counted from 0 as enumeration values here, while their file names count from 1.
    for (int n = 0; n < kSDJingleCount; ++n) {
        const SDStereo jingle = SDJingleSound(static_cast<SDJingle>(n));
        EXPECT_GT(jingle.mLeft.GetDuration(), 0.2) << n;
        EXPECT_LT(jingle.mLeft.GetDuration(), 5.0) << n;
        EXPECT_EQ(jingle.mLeft[0], 0.0f) << n << " starts with a click";
        EXPECT_EQ(jingle.mRight[jingle.mRight.GetLength() - 1], 0.0f) << n << " ends with a click";
    }
}

TEST(SoundDesigns, SamplesAreGentleAndCleanAtTheirEnds)
{
    std::vector<std::pair<std::string, SDWaveform>> sounds;
    // Goes through the materials by number up to and including Other, so a material placed after
    // it would be left out.
    for (uint32_t material = 0; material <= uint32_t(OWmaterial::Other); ++material) {
        sounds.emplace_back("step " + std::to_string(material), SDStep(OWmaterial(material)));
        sounds.emplace_back("landing " + std::to_string(material), SDLanding(OWmaterial(material)));
    }
    for (uint32_t voice = 0; voice < kSDVoices.size(); ++voice)
        for (uint32_t babble = 0; babble < kSDBabbleCount; ++babble)
            sounds.emplace_back("babble " + std::to_string(voice) + "." + std::to_string(babble),
                                SDBabble(voice, babble));
    sounds.emplace_back("heavy parry", SDStrike(SDStrikeSound::HeavyParry, OWWeaponMaterial::Steel,
                                                OWWeaponMaterial::CastIron, 1));
    sounds.emplace_back("plate", SDImpact(true, OWWeaponMaterial::Steel, OWArmorMaterial::Plate));
    sounds.emplace_back("button", SDMenuSelection(SDMenuSet::Button));
    for (const auto& [what, sound] : sounds) {
        ASSERT_GT(sound.GetLength(), 0u) << what;
        float loudest = 0;
        for (const float sample : sound.GetSamples())
            loudest = std::max(loudest, std::fabs(sample));
        // The peak has to lie above 0.1 and at most at 0.61 of full scale.
        EXPECT_GT(loudest, 0.1f) << what << " is all but silent";
        EXPECT_LE(loudest, 0.61f) << what << " is loud";
        // Exact zeros are possible to ask for because silence is a sample value of 0; any other
        // value would make the speaker jump from rest.
        EXPECT_EQ(sound[0], 0.0f) << what << " starts with a click";
        EXPECT_EQ(sound[sound.GetLength() - 1], 0.0f) << what << " ends with a click";
    }
    for (uint32_t babble = 0; babble < kSDBabbleCount; ++babble) {
        const double seconds = SDBabble(0, babble).GetDuration();
        EXPECT_GE(seconds, 0.5) << babble;
        EXPECT_LE(seconds, 1.0) << babble;
    }
}

TEST(SoundFiles, TheSameBytesOnEveryRun)
{
    TemporaryFolder first, second;
    ASSERT_TRUE(SDWriteSounds(first.Path()));
    ASSERT_TRUE(SDWriteSounds(second.Path()));
    // Counted so that an empty folder, for which the loop compares nothing, cannot pass.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(first.Path())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        // The path below the first folder also names the counterpart in the second. A file found
        // only in the second folder would go unnoticed.
        const auto relative = std::filesystem::relative(entry.path(), first.Path());
        EXPECT_EQ(first.Read(relative.string()), second.Read(relative.string())) << relative;
    }
    EXPECT_GT(files, 100u);
}

TEST(SoundBankFile, RefusesWhatTheGameWouldStopOn)
{
    // Each group is wrong in one way when it joins a bank that already holds id 7: 65536 is one
    // past the largest id, 7 is taken, and a single group may have one name only.
    const struct
    {
        const char* what{};
        SDSoundGroup group;
    } cases[] = {
        {"an id beyond 65535", {SDSoundGroupKind::Single, 65536, 0, {"a.wav"}}},
        {"an id twice", {SDSoundGroupKind::Random, 7, 0, {"b.wav"}}},
        {"a single group of two names", {SDSoundGroupKind::Single, 8, 0, {"a.wav", "b.wav"}}},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        SDSoundBank bank;
        // A valid group goes in first, so the fault can come only from the group of the case.
        bank.AddGroup({SDSoundGroupKind::Single, 7, 0, {"a.wav"}});
        bank.AddGroup(c.group);
        EXPECT_FALSE(bank.GetFault().empty()) << c.what;
        EXPECT_FALSE(bank.Write(folder.Path() / "refused.fxg")) << c.what;
    }
}
