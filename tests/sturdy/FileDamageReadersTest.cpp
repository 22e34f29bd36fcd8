// Every kind of file that the game reads on its own, without a mission: each reader given damaged
// copies of a sample file, one process per copy.

#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWFontManager.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/hud/OWLoadingScreen.h"
#include "game/profiles/OWKeyConfig.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "launcher/OWStartUp.h"
#include "resdescr/CResDescrManager.h"
#include "sturdy/FileDamage.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "virtualmachine/VMCodeManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passed through VariantsPerKind, whose result sets how many copies of each kind are played;
// variants are numbered from 0, so a longer sweep repeats the shorter one first.
constexpr uint32_t kShortVariants = 24;
constexpr unsigned kReaderSeconds = 60;
// Like the other data paths given to the readers, this is relative to the working folder, so it
// holds only once SetUpTestSuite has moved into the test's game folder.
constexpr const char* kConfiguration = "Data/Configuration";
// Also compared as text with FileKind::file to single out the row of the compiled tables, which is
// restored differently from the others.
constexpr const char* kCompiledTables = "Data/Configuration/profile.cpf";

// Removing a file that is not there is no error, so this may run when an earlier reader has
// already removed the tables.
void RemoveCompiledTables()
{
    std::filesystem::remove(kCompiledTables);
}

void ReadResources(const std::string& path)
{
    ZEResourceManager resources;
    resources.AttachResourceFile(path);
}

// Serves the rows of both the configuration and the font: whichever of the two is damaged, the
// same names are looked up.
void ReadFonts()
{
    OWFontManager fonts("Data/Interface/Fonts/manager.cfg");
    for (const char* name : {"Default", "MissionTitle", "ListDefault", "PopupScroll", "PCPortrait"})
        fonts.GetFont(name);
}

void ReadScript()
{
    VMCodeManager code;
    code.Load("Data/Levels/Rescue");
}

void ReadBank()
{
    OWFrameHolder holder;
    // A refused bank is an ordinary outcome: the reader returns and its process ends with status
    // 0.
    if (!holder.InitializeSpriteBank())
        return;
    // Every frame is asked for, since the damage may lie in the data of a single one.
    for (uint32_t frame = 0; frame < holder.GetNumberOfFrames(); ++frame)
        holder.GetPackedData(frame);
}

// The sprite scripts read against the sample bank, loaded once before the readers start.
void ReadSpriteScript()
{
    OWSpriteScriptor::GetInstance()->LoadSpriteScript(OWframeKind::Character, "TarlenKestrow",
                                                      "Tarlen des bois");
}

void ReadSoundBanks()
{
    ZEResourceManager resources;
    resources.AttachResourceFile("Data/Sounds/Exclamations/actors.res");
    OWProfileManager profiles(kConfiguration);
    // Set in the reader's own process, so the readers that follow do not see the change.
    gGlobalOptions.bSoundEnabled = true;
    OWSound sound;
    std::string error;
    // The error text is dropped, as the test judges a reader by how its process ends.
    sound.InitializeSoundEngine(error);
}

// The loading screen's pictures and its sand, drawn once half way.
void ReadLoadingPictures()
{
    OWLoadingScreen screen;
    screen.Initialize(nullptr, 0, 2.0f);
    screen.Refresh();
    screen.Close();
}

// Every slide shown for no longer than one look at the input.
void ReadSlideShow()
{
    Toolbox::PlaySlide("Slideshow_in.pak", 0);
}

void ReadStartPicture()
{
    Toolbox::DisplayPicture("Data/Interface/Start.sxt", false);
}

void ReadKeySets()
{
    for (std::uint16_t preset = 0; preset < OWKeyConfig::PresetCount; ++preset) {
        const OWKeyConfig keys(preset);
        keys.GetKeyIndex(0);
    }
}

void ReadTables()
{
    // Deletes the file on the shared disk, not just for this process, which is why PlayVariant
    // writes the compiled tables again before each variant.
    RemoveCompiledTables();
    OWProfileManager profiles(kConfiguration);
}

void ReadCompiledTables()
{
    OWProfileManager profiles(kConfiguration);
}

void ReadDescriptions()
{
    // Paths relative to the game folder stop working after this. It does no harm because the
    // reader runs in a process of its own, and the parent keeps its working folder.
    std::filesystem::current_path("Data/Text");
    CResDescrManager descriptions;
    // The two letters are packed with the first in the low byte: "S1" is 0x53 and 0x31, which
    // gives 0x3153.
    for (const char* id : {"HQ", "S1", "A1", "T1", "DD", "H1", "HI", "EP"})
        descriptions.Load(static_cast<uint32_t>(id[0]) | static_cast<uint32_t>(id[1]) << 8);
}

void ReadProfileArchive()
{
    OWPlayerProfileManager& players = OWPlayerProfileManager::mInstance;
    players.Load();
    for (unsigned i = 0; i < players.GetProfileCount(); ++i)
        if (OWPlayerProfile* player = players.GetProfile(i))
            player->GetSaveGames().GetSaveGameCount();
}

struct FileKind
{
    const char* name;   // for the test's name
    // Empty for the profile archive, whose place PathOf asks of the profile manager.
    std::string file;   // below the game folder
    // Runs in the child process and takes no path, so it has to open the same file that the row
    // names; otherwise the damage would go unread.
    std::function<void()> read;
};

// The list is built at the first call and kept, so references into it stay valid. Tests are
// numbered by their position in it.
const std::vector<FileKind>& Kinds()
{
    static const std::vector<FileKind> kinds = {
        {"InterfaceResources", "Data/Interface/DEFAULT.RES",
         [] { ReadResources("Data/Interface/DEFAULT.RES"); }},
        {"TextResources", "Data/Text/Level.res", [] { ReadResources("Data/Text/Level.res"); }},
        {"SoundResources", "Data/Sounds/Exclamations/actors.res",
         [] { ReadResources("Data/Sounds/Exclamations/actors.res"); }},
        {"FontConfiguration", "Data/Interface/Fonts/manager.cfg", ReadFonts},
        {"Font", "Data/Interface/Fonts/Menu.fnt", ReadFonts},
        {"CompiledScript", "Data/Levels/Rescue.scb", ReadScript},
        {"Bank", "Data/tarlenkestrow.bks", ReadBank},
        {"BankIndex", "Data/tarlenkestrow.dic", ReadBank},
        {"SpriteScript", "Data/Characters/TarlenKestrow.ows", ReadSpriteScript},
        {"LoadingPictures", "Data/Interface/Loading.pak", ReadLoadingPictures},
        {"SlideShow", "Data/Interface/Slideshow_in.pak", ReadSlideShow},
        {"StartPicture", "Data/Interface/Start.sxt", ReadStartPicture},
        {"KeySet", "Data/Configuration/keyset1.cfg", ReadKeySets},
        {"SecondKeySet", "Data/Configuration/keyset2.cfg", ReadKeySets},
        {"Exclamations", "Data/Sounds/Exclamations/actorPC01.dat", ReadSoundBanks},
        {"MenuSoundBank", "Data/Sounds/Menu/menu.fxg", ReadSoundBanks},
        {"GameSoundBank", "Data/Sounds/tarlen kestrow.fxg", ReadSoundBanks},
        {"MissionTable", "Data/Configuration/Missions.csv", ReadTables},
        {"CharacterTable", "Data/Configuration/characters.csv", ReadTables},
        {"SoldierTable", "Data/Configuration/soldiers.csv", ReadTables},
        {"WeaponTable", "Data/Configuration/Shoot Weapon.csv", ReadTables},
        {"CompiledTables", kCompiledTables, ReadCompiledTables},
        {"Descriptions", "Data/Text/OWLevelS1.red", ReadDescriptions},
        {"ProfileArchive", "", ReadProfileArchive},
    };
    return kinds;
}

// Variants that once found a fault, played on every run besides the short sweep: kind and number.
struct FoundVariant
{
    // Compared as text with FileKind::name, so it must be spelled exactly as in Kinds().
    const char* kind;
    uint32_t variant;
};
const std::vector<FoundVariant> kFound = {};

// The parameter is an index into Kinds(). The folder, the bank and the compiled tables are shared
// by all the tests of the suite, so each test puts back the files it changed.
class FileDamage : public ::testing::TestWithParam<size_t>
{
protected:
    static void SetUpTestSuite()
    {
        spFolder = std::make_unique<TemporaryFolder>();
        // Kept before the move into the temporary folder, so that the teardown can return there.
        sPrevious = std::filesystem::current_path();
        // The sample Data seen through links from a game folder of the test's own, as the game reads it;
        // the file being damaged is a copy of its own in that folder.
        spFolder->LinkFolder(std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "Data", "Data");
        std::filesystem::current_path(spFolder->Path());
        gGlobalOptions.SetStartValues();
        gGlobalOptions.bCheckSoundData = true;
        TestScreen();
        // The tables compiled once, and a profile archive as a first start writes it.
        {
            OWProfileManager profiles(kConfiguration);
        }
        ASSERT_TRUE(CreateUserDirectories());
        OWPlayerProfileManager::mInstance.Load();
        ASSERT_TRUE(OWPlayerProfileManager::mInstance.Save());
        // Read only after the block above has had the tables compiled; this copy is what later
        // restores them.
        sCompiledTables = ReadBytes(kCompiledTables);
        spBank = std::make_unique<OWFrameHolder>();
        ASSERT_TRUE(spBank->InitializeSpriteBank());
        // A plain pointer to a bank that spBank still owns, valid only until the teardown resets
        // it.
        OWFrameHolder::mpFrameHolder = spBank.get();
    }
    static void TearDownTestSuite()
    {
        // The scriptor goes before the bank that its scripts were read against, and the working
        // folder is left before the temporary folder is deleted.
        OWSpriteScriptor::DeleteInstance();
        spBank.reset();
        std::filesystem::current_path(sPrevious);
        spFolder.reset();
    }

    static std::filesystem::path PathOf(const FileKind& kind)
    {
        if (kind.file.empty())
            return OWPlayerProfileManager::GetProfilesDirectory() + OWPlayerProfileManager::kArchiveName;
        return spFolder->Path() / kind.file;
    }

    static inline std::unique_ptr<TemporaryFolder> spFolder;
    static inline std::filesystem::path sPrevious;
    // The tables as compiled from the sample: a reader of damaged tables compiles them anew.
    static inline FileBytes sCompiledTables;
    static inline std::unique_ptr<OWFrameHolder> spBank;
};

void PlayVariant(const FileKind& kind, const std::filesystem::path& path, const FileBytes& original,
                 uint32_t variant, const FileBytes& compiledTables)
{
    // An earlier variant may have removed the tables or compiled them from damaged input. The row
    // of the compiled tables needs no restoring, as its damaged copy is written over that very
    // file.
    if (kind.file != kCompiledTables)
        WriteBytes(kCompiledTables, compiledTables);
    // Each variant starts from the undamaged bytes, so damage never adds up and a variant can be
    // replayed alone by its number.
    const DamagedFile damaged = Damage(original, variant);
    WriteBytes(path, damaged.bytes);
    // The reader returning counts as a good ending only because _Exit(0) follows; a statement that
    // merely returned would fail the check. _Exit also skips the static destructors and exit
    // handlers.
    EXPECT_EXIT(
        {
            GuardReader(kReaderSeconds);
            kind.read();
            std::_Exit(0);
        },
        EndedSoundly, "")
        << kind.file << ", variant " << variant << ": " << damaged.description;
}

}   // namespace

TEST_P(FileDamage, EndsInPlayARefusalOrTheFatalReport)
{
    const FileKind& kind = Kinds()[GetParam()];
    const std::filesystem::path path = PathOf(kind);
    const bool compiled = kind.file == kCompiledTables;
    // The compiled tables come from the copy taken in the setup, not from the disk, where table
    // readers delete and rewrite them.
    const FileBytes original = compiled ? sCompiledTables : ReadBytes(path);
    ASSERT_FALSE(original.empty()) << path;
    // The undamaged file reads without a fatal report.
    WriteBytes(path, original);
    // Stricter than for damaged copies: only status 0 passes, so a refusal by fatal report that a
    // damaged copy may end in is a failure here.
    EXPECT_EXIT(
        {
            GuardReader(kReaderSeconds);
            kind.read();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << kind.file;

    const uint32_t variants = VariantsPerKind(kShortVariants);
    for (uint32_t variant = 0; variant < variants; ++variant)
        PlayVariant(kind, path, original, variant, sCompiledTables);
    for (const FoundVariant& found : kFound)
        if (std::string(found.kind) == kind.name)
            PlayVariant(kind, path, original, found.variant, sCompiledTables);
    // The expectations above do not leave the test when they fail, so the next kind finds both
    // files whole even after a failure.
    WriteBytes(path, original);
    WriteBytes(kCompiledTables, sCompiledTables);
    TellEndings(kind.name);
}

// The end of the range is excluded, so the indices run from 0 to the last row, and a row added to
// Kinds() becomes a test by itself.
INSTANTIATE_TEST_SUITE_P(Kinds, FileDamage, ::testing::Range<size_t>(0, Kinds().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once, which binds the names in Kinds(); index 0
                             // gives "InterfaceResources".
                             return std::string(Kinds()[param.param].name);
                         });
