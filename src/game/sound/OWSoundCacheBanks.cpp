// Reading the sound banks: the effect bank and the menu bank ("FXBK"), the exclamation file of each
// voice ("NEUF"), and the combat samples named by rule. The banks hold names only; no sample is read
// here unless the start-up sample check asks for it.
#include "game/sound/OWSoundCache.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/profiles/OWSoldierProfile.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <array>
#include <cstring>
#include <map>

namespace {

constexpr char kBankMagic[] = "FXBK";
constexpr char kExclamationMagic[] = "NEUF";
constexpr int kMagicSize = 4;
constexpr int kBankHeaderUnused = 8;
constexpr int kGroupUnused = 2;
constexpr int kSampleRecordUnused = 10;
// The skipped bytes and the two-byte length of the name: the size of a record whose name is empty,
// and so the least that each sample takes up in the file.
constexpr int kSampleRecordMinimum = kSampleRecordUnused + 2;
constexpr uint32_t kExclamationVersion = 1;
// The upper half of a voice tells its exclamations from those of other voices; the lower half
// makes room for the exclamation's number.
constexpr uint32_t kVoiceMask = 0xFFFF0000;
constexpr int kIndexBytes = 4;
constexpr size_t kExtensionPosition = 4;   // from the end: where the dot of ".wav" stands

// The fields of one bank file, each read checked: a file that ends early is a damaged bank.
class OWBankReader
{
public:
    // Keeps a reference, so the file must outlive the reader. The position lies in the file, which
    // lets a second reader go on where the first one stopped.
    OWBankReader(ZEFile& file, std::string invalid) : mFile(file), mstrInvalid(std::move(invalid)) {}

    // The type named by the caller decides how many bytes are taken, so it has to match the field
    // in the file exactly.
    template <class T> T Read()
    {
        T value{};
        if (mFile.Serialize(value) != ZEFile::kNoError)
            Refuse();
        return value;
    }
    void Skip(int bytes)
    {
        // The length is tested first, because a seek beyond the end of a file need not fail by
        // itself.
        if (bytes > Left() || mFile.Skip(bytes, ZEseekOrigin::Current) != ZEFile::kNoError)
            Refuse();
    }
    std::string ReadMagic()
    {
        char magic[kMagicSize] = {};
        if (mFile.Serialize(magic, kMagicSize) != ZEFile::kNoError)
            Refuse();
        // The four bytes have no closing zero, so the length is given explicitly.
        return std::string(magic, kMagicSize);
    }
    std::string ReadName()
    {
        const auto length = Read<uint16_t>();
        // Tested before the string is allocated, so a damaged length costs no memory. A length of
        // 0 is valid and gives an empty name.
        if (length > Left())
            Refuse();
        std::string name(length, '\0');
        if (length > 0 && mFile.Serialize(name.data(), length) != ZEFile::kNoError)
            Refuse();
        return name;
    }
    // A count of records of at least `bytes` each must fit in what is left of the file.
    void CheckCount(uint32_t count, int bytes)
    {
        // The product needs 64 bits: 1073741824 indexes of 4 bytes would come to 0 in 32 bits and
        // pass the test.
        if (uint64_t{count} * static_cast<uint64_t>(bytes) > static_cast<uint64_t>(Left()))
            Refuse();
    }
    // The abort keeps the promise of [[noreturn]] whatever ZEError does, since returning from such
    // a function is undefined behaviour.
    [[noreturn]] void Refuse() const
    {
        ZEError(true, __FILE__, __LINE__, "%s", mstrInvalid.c_str());
        std::abort();
    }

private:
    int Left() const { return mFile.GetSize() - mFile.GetPosition(); }

    ZEFile& mFile;
    std::string mstrInvalid;
};

// Bank names without an extension are wave files.
std::string SampleName(std::string name)
{
    // Looks for a dot four places from the end: "step.ogg" stays as it is, while "door01" has an
    // 'o' there and becomes "door01.wav".
    if (name.size() > kExtensionPosition && name[name.size() - kExtensionPosition] != '.')
        name += ".wav";
    return name;
}

// For samples inside a counted group. The name of a single sample follows its group header
// directly and is read without this skip.
std::string ReadSampleRecord(OWBankReader& reader)
{
    reader.Skip(kSampleRecordUnused);
    return SampleName(reader.ReadName());
}

// Material codes inside the combat sample names.
constexpr std::array<const char*, 10> kWeaponPairCodes = {"wowo", "wost", "woci", "wosw", "stst",
                                                          "stci", "stsw", "cici", "cisw", "swsw"};
// The order is part of the ids that RegisterCombatEffects gives out, so moving a code would attach
// its sample to another id.
constexpr std::array<const char*, 12> kImpactCodes = {"wolt", "wocm", "wopl", "stlt", "stcm", "stpl",
                                                      "cilt", "cicm", "cipl", "swlt", "swcm", "swpl"};
constexpr std::array<const char*, 3> kStrikeFamilies = {"ssw", "slp", "shp"};
constexpr std::array<const char*, 2> kImpactFamilies = {"ila_", "iha_"};
// Ten weapon pairs with two samples each; it must grow with the table of pairs, or the families
// would overlap.
constexpr uint32_t kStrikeFamilySize = 20;
// The first id after the three strike families, which take 0 to 59. The impacts follow with 60 to
// 71 and 72 to 83.
constexpr uint32_t kFirstImpact = 60;

}   // namespace

void OWSoundCache::InitializeMenuCache()
{
    ReadFXBank(gGlobalOptions.strSoundsFolder + "/Menu/menu.fxg", true);
}

void OWSoundCache::InitializeFXCache()
{
    ReadFXBank(gGlobalOptions.strSoundsFolder + "/tarlen kestrow.fxg", false);
    RegisterCombatEffects();
}

// Reads the header, then group after group until the announced number of records is used up. Menu
// groups become entries under a computed key; effect groups become a list of indexes into
// mEffectEntries.
void OWSoundCache::ReadFXBank(const std::string& path, bool menu)
{
    ZEFile file;
    if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__,
                menu ? "Unable to open menu sound bank !" : "Unable to open FX bank");
    OWBankReader header(file, "Invalid FX ID bank file");
    const std::string magic = header.ReadMagic();
    header.Skip(kBankHeaderUnused);
    if (magic != kBankMagic)
        header.Refuse();
    OWBankReader reader(file, menu ? "Invalid menu sound bank file !" : "Invalid FX ID bank file");
    // Counts the samples of counted groups as well as the groups: a random group with 3 samples
    // uses up 4 records, a single one just 1.
    const auto records = reader.Read<uint32_t>();
    uint32_t read = 0;
    while (read < records) {
        const auto kind = static_cast<OWsoundGroupType>(reader.Read<uint32_t>());
        const auto id = reader.Read<uint32_t>();
        reader.Skip(kGroupUnused);
        ++read;
        // The limit also keeps the menu key within 32 bits, as the id is shifted up by 16 there.
        if (id > kMaxEffectID)
            ZEError(true, __FILE__, __LINE__, "Found an invalid FX ID : %x", id);
        if (menu && kind != OWsoundGroupType::ByMaterial)
            reader.Refuse();
        // Of a group of unknown kind only the kind, the id and the two unused bytes are consumed;
        // the next record is expected right after them.
        if (kind != OWsoundGroupType::ByMaterial && kind != OWsoundGroupType::Random &&
            kind != OWsoundGroupType::Single)
            continue;
        uint16_t silence = 0;
        uint32_t count = 1;
        if (kind != OWsoundGroupType::Single) {
            // Both counted kinds store this field, so it must be read for material groups too,
            // although the weight is kept for random ones alone.
            silence = reader.Read<uint16_t>();
            count = reader.Read<uint32_t>();
            reader.CheckCount(count, kSampleRecordMinimum);
            read += count;
        }
        if (menu) {
            // The menu knows two variants of each sound; groups with fewer keep those they have.
            for (uint32_t variant = 0; variant < count; ++variant) {
                // Read before the variant is tested, because a surplus record must still be
                // consumed for the next group to start at the right place.
                const std::string name = ReadSampleRecord(reader);
                if (variant >= kMenuVariants)
                    continue;
                // Group 3, variant 1 gets the key 3 * 65536 + 1 = 196609. A group that appears
                // twice replaces its earlier entries, whereas a repeated effect group is an error.
                auto& slot = mMenuSamples[(id << kMenuGroupShift) + variant];
                slot = std::make_unique<OWSoundCacheEntry>("/Menu/" + name);
                Register(*slot);
            }
            continue;
        }
        auto& group = mEffectGroups[id];
        if (group != nullptr)
            ZEError(true, __FILE__, __LINE__, "FATAL: Sound group %u already allocated.", id);
        group = std::make_unique<OWsoundGroup>();
        group->mKind = kind;
        group->muwSilenceWeight = kind == OWsoundGroupType::Random ? silence : 0;
        for (uint32_t i = 0; i < count; ++i) {
            const std::string name =
                kind == OWsoundGroupType::Single ? SampleName(reader.ReadName()) : ReadSampleRecord(reader);
            // The size before the insertion is the index the new entry will have, so this line
            // must stay ahead of the push_back below. In a material group the position in the list
            // is the material's value.
            group->mSamples.push_back(static_cast<uint32_t>(mEffectEntries.size()));
            mEffectEntries.push_back(std::make_unique<OWSoundCacheEntry>(name));
            Register(*mEffectEntries.back());
        }
    }
}

// Derives id and file name from the tables alone, so it needs no bank file. GetCombatFXSample
// expects exactly this numbering.
void OWSoundCache::RegisterCombatEffects()
{
    const auto add = [this](uint32_t id, const std::string& name) {
        auto& slot = mCombatEffects[id];
        slot = std::make_unique<OWSoundCacheEntry>(name + ".wav");
        Register(*slot);
    };
    for (uint32_t family = 0; family < kStrikeFamilies.size(); ++family) {
        for (uint32_t pair = 0; pair < kWeaponPairCodes.size(); ++pair) {
            // As a std::string it can be joined with the literals below; two plain character
            // pointers could not be added.
            const std::string prefix = kStrikeFamilies[family];
            // Family 1 with pair 3 gives id 20 + 6 = 26 for "slp1wosw.wav" and 27 for
            // "slp2wosw.wav".
            add(kStrikeFamilySize * family + 2 * pair, prefix + "1" + kWeaponPairCodes[pair]);
            add(kStrikeFamilySize * family + 2 * pair + 1, prefix + "2" + kWeaponPairCodes[pair]);
        }
    }
    for (uint32_t family = 0; family < kImpactFamilies.size(); ++family) {
        for (uint32_t code = 0; code < kImpactCodes.size(); ++code)
            add(kFirstImpact + static_cast<uint32_t>(kImpactCodes.size()) * family + code,
                std::string(kImpactFamilies[family]) + kImpactCodes[code]);
    }
}

// Collects the voices as they come, with repeats and zeros; the other overload sorts those out.
void OWSoundCache::InitializeExclamationCache(const OWProfileManager& profiles)
{
    std::vector<uint32_t> voices;
    for (size_t i = 0; i < profiles.GetCharacterCount(); ++i)
        voices.push_back(profiles.GetCharacter(static_cast<int32_t>(i))->exclamationId);
    for (size_t i = 0; i < profiles.GetSoldierCount(); ++i)
        voices.push_back(profiles.GetSoldier(static_cast<int32_t>(i))->exclamationId);
    for (size_t i = 0; i < profiles.GetCivilianCount(); ++i)
        voices.push_back(profiles.GetCivilian(static_cast<int32_t>(i))->exclamationId);
    InitializeExclamationCache(voices);
}

void OWSoundCache::InitializeExclamationCache(const std::vector<uint32_t>& voices)
{
    // Keyed by voice, so a voice shared by many profiles is read once. A second reading would stop
    // at the check for groups already allocated.
    std::map<uint32_t, std::string> files;
    for (const uint32_t voice : voices) {
        if (voice == 0)
            continue;
        // The voice's characters as they lie in memory, up to the first zero.
        char characters[sizeof voice + 1] = {};
        // The buffer is one byte longer than the voice and filled with zeros, so the text always
        // ends. On a little-endian machine 0x44434241 gives "actorABCD.dat".
        std::memcpy(characters, &voice, sizeof voice);
        files.emplace(voice, std::string("actor") + characters + ".dat");
    }
    for (const auto& [voice, name] : files)
        ReadExclamationFile(voice, name);
}

// After the magic, version and collection come the exclamations, each with a count of variants and
// one sample index per variant. The names behind the indexes come from the resource manager, not
// from this file.
void OWSoundCache::ReadExclamationFile(uint32_t voice, const std::string& fileName)
{
    const std::string path = gGlobalOptions.strSoundsFolder + "/Exclamations/" + fileName;
    ZEFile file;
    if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError)
        ZEError(true, __FILE__, __LINE__, "Missing exclamation file %s", path.c_str());
    OWBankReader reader(file, "Invalid file " + path);
    if (reader.ReadMagic() != kExclamationMagic)
        reader.Refuse();
    if (reader.Read<uint32_t>() != kExclamationVersion)
        ZEError(true, __FILE__, __LINE__, "Invalid file version for %s", path.c_str());
    const auto collection = reader.Read<int32_t>();
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    // Without a resource manager this is 0, so the index test below fails first and the null
    // pointer is never used.
    const uint32_t available =
        resources != nullptr ? resources->GetNumberOfSampleOfCollection(collection) : 0;
    // Two different voices with the same upper half would get the same ids and end in the error
    // for groups already allocated.
    const uint32_t base = voice & kVoiceMask;
    const auto exclamations = reader.Read<uint32_t>();
    reader.CheckCount(exclamations, kIndexBytes);
    for (uint32_t i = 0; i < exclamations; ++i) {
        // With a base of 0x44430000, exclamation 5 gets 0x44430005. The cast keeps the number in
        // the lower half; entry 65536 would come round to 0 and be caught as a duplicate.
        const uint32_t id = base + static_cast<uint16_t>(i);
        auto& group = mExclamationGroups[id];
        if (group != nullptr)
            ZEError(true, __FILE__, __LINE__, "FATAL: Sound group %u already allocated.", id);
        group = std::make_unique<OWsoundGroup>();
        // GetExclamationSample accepts no other kind. The silence weight stays 0, so a random draw
        // from a group with variants always yields one of them.
        group->mKind = OWsoundGroupType::Random;
        const auto variants = reader.Read<uint32_t>();
        // Checked anew for each exclamation, because the count above covered just one four-byte
        // field for each.
        reader.CheckCount(variants, kIndexBytes);
        for (uint32_t variant = 0; variant < variants; ++variant) {
            const auto index = reader.Read<uint32_t>();
            std::string sample;
            if (index >= available || !resources->GetSampleForResource(collection, index, sample))
                ZEError(true, __FILE__, __LINE__,
                        "Invalid exclamation resource index ! (ID = %u, Exclamation = %u, Variant = %u)",
                        (base >> 16) & 0xFF, i, variant);
            group->mSamples.push_back(static_cast<uint32_t>(mExclamationEntries.size()));
            mExclamationEntries.push_back(std::make_unique<OWSoundCacheEntry>("Exclamations/" + sample));
            Register(*mExclamationEntries.back());
        }
    }
}
