/*
 * Renders the sounds, writes them as wave and Ogg Vorbis files, and writes the banks and tables
 * that refer to them. The groups run one after another; only the mission music is spread over
 * several threads. Many file names come from arrays whose positions are also cast to enum values,
 * so the arrays, the enums and the loops over them must keep one order. A failure does not stop
 * the later steps: each one prints its own line, and the results are combined into the single
 * answer the caller gets.
 */
#include "sampledata/sound/SDWriteSounds.h"

#include "sampledata/resources/SDResourceWriter.h"
#include "sampledata/sound/SDExclamationFile.h"
#include "sampledata/sound/SDMenuMusic.h"
#include "sampledata/sound/SDMissionMusic.h"
#include "sampledata/sound/SDOggVorbis.h"
#include "sampledata/sound/SDSoundBank.h"
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDWaveFile.h"
#include "sampledata/tables/SDVoices.h"

#include <array>
#include <atomic>
#include <cctype>
#include <functional>
#include <future>
#include <iostream>
#include <string>

namespace {

constexpr uint32_t kSwishVariants = 3;
constexpr uint32_t kMaterialCount = 9;   // ground to the ninth, "other"
constexpr float kMusicQuality = 0.3f;
constexpr size_t kEncodingThreads = 3;

// The position is the numeric value of OWmaterial: WriteEffectBank casts the same index to the
// enum to make the sound for the name.
constexpr std::array<const char*, kMaterialCount> kMaterialNames = {
    "ground", "wood", "stone", "grass", "leaves", "water", "bush", "ice", "other"};

// The names of the combat samples are fixed by the game: a family, then the materials involved.
constexpr std::array<const char*, 10> kWeaponPairCodes = {"wowo", "wost", "woci", "wosw", "stst",
                                                          "stci", "stsw", "cici", "cisw", "swsw"};
// Positions here are cast to SDStrikeSound, those of the weapon codes to OWWeaponMaterial and
// those of the armour codes to OWArmorMaterial. Reordering a list would put sounds under the wrong
// names without any error.
constexpr std::array<const char*, 3> kStrikeFamilies = {"ssw", "slp", "shp"};
constexpr std::array<const char*, 4> kWeaponCodes = {"wo", "st", "ci", "sw"};
constexpr std::array<const char*, 3> kArmourCodes = {"lt", "cm", "pl"};
constexpr std::array<const char*, 2> kImpactFamilies = {"ila_", "iha_"};

struct MenuSet
{
    SDMenuSet mSet;
    const char* mpName;
};
constexpr std::array<MenuSet, 4> kMenuSets = {{{SDMenuSet::Button, "button"},
                                               {SDMenuSet::Slider, "slider"},
                                               {SDMenuSet::List, "list"},
                                               {SDMenuSet::InputField, "field"}}};

// Hands back its first argument, so that a write can be reported and its result combined in one
// expression. Without a fault text the line says that the path cannot be written.
bool Report(bool written, const std::filesystem::path& path, const std::string& fault = {})
{
    if (!written)
        std::cerr << path.string() << ": " << (fault.empty() ? "cannot be written" : fault) << '\n';
    return written;
}

bool WriteSample(const SDWaveform& sound, const std::filesystem::path& sounds, const std::string& name)
{
    return Report(SDWriteWaveFile(sound, sounds / name), sounds / name);
}

bool WriteBank(const SDSoundBank& bank, const std::filesystem::path& path)
{
    return Report(bank.Write(path), path, bank.GetFault());
}

bool WriteMenuBank(const std::filesystem::path& sounds)
{
    // The game finds the menu's samples in "Menu/" and names them without the folder.
    SDSoundBank bank;
    // The call stands to the left of "&& written" in the lines below, as it does throughout this
    // code. The other way round, the first failure would short-circuit the rest and the remaining
    // files would not be written.
    bool written = true;
    for (const MenuSet& set : kMenuSets) {
        const std::string selection = std::string(set.mpName) + "_select.wav";
        const std::string focus = std::string(set.mpName) + "_focus.wav";
        // The selection sample comes first and the focus sample second, and the number of the menu
        // set serves as the id of the group.
        bank.AddGroup({SDSoundGroupKind::ByMaterial, static_cast<uint32_t>(set.mSet), 0, {selection, focus}});
        written = WriteSample(SDMenuSelection(set.mSet), sounds / "Menu", selection) && written;
        written = WriteSample(SDMenuFocus(set.mSet), sounds / "Menu", focus) && written;
    }
    return WriteBank(bank, sounds / "Menu" / "menu.fxg") && written;
}

// The names are relative to "Sounds", for example "Effects/step_ground.wav" for the prefix
// "step_". The same strings go into the bank and to WriteSample, so the entry and the file cannot
// drift apart.
std::vector<std::string> MaterialNames(const std::string& prefix)
{
    std::vector<std::string> names;
    names.reserve(kMaterialNames.size());
    for (const char* material : kMaterialNames)
        names.push_back("Effects/" + prefix + material + ".wav");
    return names;
}

bool WriteEffectBank(const std::filesystem::path& sounds)
{
    bool written = true;
    SDSoundBank bank;
    bank.AddGroup(
        {SDSoundGroupKind::Single, static_cast<uint32_t>(SDEffect::Burst), 0, {"Effects/burst.wav"}});
    written = WriteSample(SDBurst(), sounds, "Effects/burst.wav") && written;

    // Everything thrown lands with the sound of the ground it falls on.
    const std::vector<std::string> landings = MaterialNames("land_");
    // The ids 0x3001 to 0x300A make ten groups that share one list of nine files, so each landing
    // sample is written only once, in the loop over the materials.
    for (uint32_t id = static_cast<uint32_t>(SDEffect::FirstLanding);
         id <= static_cast<uint32_t>(SDEffect::LastLanding); ++id)
        bank.AddGroup({SDSoundGroupKind::ByMaterial, id, 0, landings});
    const std::vector<std::string> steps = MaterialNames("step_");
    bank.AddGroup({SDSoundGroupKind::ByMaterial, static_cast<uint32_t>(SDEffect::Step), 0, steps});
    for (uint32_t material = 0; material < kMaterialCount; ++material) {
        written = WriteSample(SDLanding(OWmaterial(material)), sounds, landings[material]) && written;
        written = WriteSample(SDStep(OWmaterial(material)), sounds, steps[material]) && written;
    }

    std::vector<std::string> swishes;
    for (uint32_t variant = 0; variant < kSwishVariants; ++variant) {
        // Variants count from 0 but file names from 1: "swish1.wav" to "swish3.wav".
        swishes.push_back("Effects/swish" + std::to_string(variant + 1) + ".wav");
        written = WriteSample(SDSwish(variant), sounds, swishes.back()) && written;
    }
    bank.AddGroup({SDSoundGroupKind::Random, static_cast<uint32_t>(SDEffect::Swish), 0, swishes});
    bank.AddGroup({SDSoundGroupKind::Single, static_cast<uint32_t>(SDEffect::Thud), 0, {"Effects/thud.wav"}});
    written = WriteSample(SDThud(), sounds, "Effects/thud.wav") && written;
    return WriteBank(bank, sounds / "tarlen kestrow.fxg") && written;
}

// The material pairs in the order of their codes: wood with each, steel with the rest, and so on.
std::vector<std::pair<OWWeaponMaterial, OWWeaponMaterial>> WeaponPairs()
{
    // Starting the second at the first leaves out mirrored pairs: 4 + 3 + 2 + 1 = 10, one for each
    // entry of kWeaponPairCodes. Index 5, for example, is (1, 2), whose code is "stci". A new
    // weapon material needs its new pairs added to the codes in this same order.
    std::vector<std::pair<OWWeaponMaterial, OWWeaponMaterial>> pairs;
    for (int first = 0; first < static_cast<int>(kWeaponCodes.size()); ++first)
        for (int second = first; second < static_cast<int>(kWeaponCodes.size()); ++second)
            pairs.emplace_back(OWWeaponMaterial(first), OWWeaponMaterial(second));
    return pairs;
}

bool WriteCombatSamples(const std::filesystem::path& sounds)
{
    bool written = true;
    const auto pairs = WeaponPairs();
    for (size_t family = 0; family < kStrikeFamilies.size(); ++family)
        for (size_t pair = 0; pair < pairs.size(); ++pair)
            for (uint32_t variant = 0; variant < 2; ++variant) {
                // Three families, ten pairs and two variants make 60 files. Family 0, pair 3 and
                // variant 1 give "ssw2wosw.wav".
                const std::string name = std::string(kStrikeFamilies[family]) + std::to_string(variant + 1) +
                                         kWeaponPairCodes[pair] + ".wav";
                const SDWaveform sound =
                    SDStrike(SDStrikeSound(family), pairs[pair].first, pairs[pair].second, variant);
                written = WriteSample(sound, sounds, name) && written;
            }
    for (size_t family = 0; family < kImpactFamilies.size(); ++family)
        for (size_t weapon = 0; weapon < kWeaponCodes.size(); ++weapon)
            for (size_t armour = 0; armour < kArmourCodes.size(); ++armour) {
                // Two families, four weapons and three armours make 24 files, such as
                // "iha_cipl.wav" for family 1, weapon 2 and armour 2. The flag passed to SDImpact
                // is true for the "iha_" family alone.
                const std::string name = std::string(kImpactFamilies[family]) + kWeaponCodes[weapon] +
                                         kArmourCodes[armour] + ".wav";
                const SDWaveform sound =
                    SDImpact(family == 1, OWWeaponMaterial(weapon), OWArmorMaterial(armour));
                written = WriteSample(sound, sounds, name) && written;
            }
    return written;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return lower;
}

bool WriteVoices(const std::filesystem::path& sounds)
{
    const std::filesystem::path folder = sounds / "Exclamations";
    bool written = true;
    SDResourceWriter tables;
    for (uint32_t voice = 0; voice < kSDVoices.size(); ++voice) {
        // The same id goes into the resource file and into the voice's exclamation file, and so
        // ties the two together; voice 2 gets 3000003.
        const int32_t table = kSDFirstVoiceTable + static_cast<int32_t>(voice);
        std::vector<std::string> babbles;
        for (uint32_t babble = 0; babble < kSDBabbleCount; ++babble) {
            babbles.push_back(LowerCase(kSDVoices[voice]) + "_" + std::to_string(babble + 1) + ".wav");
            written = WriteSample(SDBabble(voice, babble), folder, babbles.back()) && written;
        }
        tables.AddSampleNames(table, babbles);

        // The variants of one exclamation are three different babbles.
        SDExclamationFile exclamations{table, {}};
        for (uint32_t exclamation = 0; exclamation < kSDExclamationCount; ++exclamation) {
            std::vector<uint32_t>& variants = exclamations.mExclamations.emplace_back();
            // The entries are positions in the babbles list, counted from 0, while the file names
            // count from 1. With three variants, exclamation 4 takes 4, 7 and 10, each wrapped
            // into the list by the remainder. The three stay different unless the babble count
            // divides 3 or 6.
            for (uint32_t variant = 0; variant < kSDExclamationVariants; ++variant)
                variants.push_back((exclamation + variant * kSDExclamationVariants) % kSDBabbleCount);
        }
        const std::filesystem::path file = folder / ("actor" + std::string(kSDVoices[voice]) + ".dat");
        written = Report(exclamations.Write(file), file) && written;
    }
    // One resource file holds the sample tables of all voices, so it is written only after the
    // loop has added the last of them.
    const std::filesystem::path resources = folder / "actors.res";
    return Report(tables.Write(resources), resources, tables.GetFault()) && written;
}

bool WriteMenuMusic(const std::filesystem::path& data)
{
    const SDStereo music = SDMenuMusic();
    const std::filesystem::path path = data / "Musics" / "Menu.ogg";
    return Report(SDWriteOggVorbis(music.mLeft, music.mRight, kMusicQuality, path), path);
}

// The mood loops of every mission and the jingles, encoded beside one another.
bool WriteMissionMusic(const std::filesystem::path& data)
{
    // Holds a function rather than finished music, so that the rendering too happens on the worker
    // that takes the piece, and its samples are freed before that worker takes the next.
    struct Piece
    {
        std::function<SDStereo()> mMake;
        std::filesystem::path mPath;
    };
    std::vector<Piece> pieces = {
        {[] { return SDMoodLoop(SDMood::Quiet); }, data / "Musics" / "Quiet.ogg"},
        {[] { return SDMoodLoop(SDMood::Alert); }, data / "Musics" / "Alert.ogg"},
        {[] { return SDMoodLoop(SDMood::Fight); }, data / "Musics" / "Fight.ogg"},
    };
    for (int n = 0; n < kSDJingleCount; ++n) {
        char name[] = "jingle_00.ogg";
        // Replaces the last digit, so n = 0 gives "jingle_01.ogg". One digit suffices up to nine
        // jingles; a tenth would put ':' into the name.
        name[8] = static_cast<char>('1' + n);
        // The number is captured by value because the function runs after this loop has ended.
        pieces.push_back({[n] { return SDJingleSound(static_cast<SDJingle>(n)); }, data / "Sounds" / name});
    }
    // Shared by the workers: each fetch and increment is atomic, so no piece is taken twice, and a
    // long piece holds up only its own worker.
    std::atomic<size_t> next{0};
    std::vector<std::future<bool>> workers;
    // The workers refer to the list and the counter by reference, so the list must not change from
    // here on. Being declared after both, the futures are destroyed first, and a future from
    // std::async waits for its thread.
    for (size_t w = 0; w < kEncodingThreads; ++w)
        workers.push_back(std::async(std::launch::async, [&] {
            bool all = true;
            for (size_t i = next++; i < pieces.size(); i = next++) {
                const SDStereo music = pieces[i].mMake();
                all = Report(SDWriteOggVorbis(music.mLeft, music.mRight, kMusicQuality, pieces[i].mPath),
                             pieces[i].mPath) &&
                      all;
            }
            return all;
        }));
    bool written = true;
    // Waits for every worker, even when an earlier one reported a failure; an exception thrown in
    // a worker comes out of get() here.
    for (std::future<bool>& worker : workers)
        written = worker.get() && written;
    return written;
}

}   // namespace

bool SDWriteSounds(const std::filesystem::path& data)
{
    const std::filesystem::path sounds = data / "Sounds";
    bool written = WriteMenuBank(sounds);
    written = WriteEffectBank(sounds) && written;
    written = WriteCombatSamples(sounds) && written;
    written = WriteVoices(sounds) && written;
    written = WriteMissionMusic(data) && written;
    // The menu music is rendered last, on the calling thread, after the encoding threads have
    // finished.
    return WriteMenuMusic(data) && written;
}
