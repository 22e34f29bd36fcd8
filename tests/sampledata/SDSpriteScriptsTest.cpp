/*
 * Writes the complete sample bank with its scripts once, then loads scripts through
 * OWSpriteScriptor and follows their rows to frames in the shared OWFrameHolder. The checks go
 * from raw frame data, through the rows of people, items and level sprites, to the engine's item
 * prototypes and the reproducibility of the files. Bank, folder and load results are static and
 * shared by the tests, while the global folder settings are swapped in before each test and put
 * back after it.
 */
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/level/OWEngine.h"
#include "game/sprites/OWFrameDecoding.h"
#include "game/sprites/OWFrameDictionary.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/bank/SDWriteSpriteBank.h"
#include "sampledata/figures/SDCharacterSprites.h"
#include "sampledata/figures/SDItemSprites.h"
#include "sampledata/figures/SDLevelAnimations.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

constexpr uint16_t kAnimations = 283;
// Facings are consecutive rows of an animation, so four steps make a quarter turn.
constexpr uint16_t kFacings = 16;
constexpr uint16_t kStand = 3;
constexpr uint16_t kStartParry = 65;
constexpr uint16_t kPatchFirst = 148;
constexpr uint16_t kStepSound = 9001;
// The feet's position in a person's picture, which LoadSpriteScript must report as the sprite
// offset and from which the hand points below are measured.
constexpr float kFootX = 48;
constexpr float kFootY = 80;

// The whole bank and its scripts, written once for every test here into a folder that is the working
// folder, with the game's bank loaded from it and its folders pointed there.
class SampleSprites : public testing::Test
{
protected:
    // The order matters: the folder must be the working folder before "Data" is written and before
    // the holder looks for it. Results are kept as flags and asserted in SetUp, so that a failed
    // write or load stops each test before its body.
    static void SetUpTestSuite()
    {
        mpFolder = std::make_unique<TemporaryFolder>();
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mpFolder->Path());
        mbWritten = SDWriteSpriteBank("Data", nullptr);
        mpHolder = std::make_unique<OWFrameHolder>();
        mbLoaded = mpHolder->InitializeSpriteBank();
    }
    static void TearDownTestSuite()
    {
        // The scriptor instance goes before the holder, and the working folder is restored before
        // the temporary folder is destroyed.
        OWSpriteScriptor::DeleteInstance();
        mpHolder.reset();
        std::filesystem::current_path(mPrevious);
        mpFolder.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(mbWritten);
        ASSERT_TRUE(mbLoaded);
        // The game reaches the bank through this global pointer; ownership stays with mpHolder.
        OWFrameHolder::mpFrameHolder = mpHolder.get();
        // The old folders are saved before they are overwritten, so that TearDown can hand the
        // settings back to other tests in the same program.
        mCharacters = gGlobalOptions.strCharactersFolder;
        mAnimations = gGlobalOptions.strAnimationsFolder;
        gGlobalOptions.strCharactersFolder = "Data/Characters";
        gGlobalOptions.strAnimationsFolder = "Data/Animations";
    }
    void TearDown() override
    {
        gGlobalOptions.strCharactersFolder = mCharacters;
        gGlobalOptions.strAnimationsFolder = mAnimations;
    }

    static OWSpriteInfo Load(OWframeKind kind, const std::string& file, const std::string& profile)
    {
        return OWSpriteScriptor::GetInstance()->LoadSpriteScript(kind, file, profile);
    }
    // The conversion table gives the first row of an animation and the facing is added to it. For
    // a person, animation 3 starts at row 48, so facing 8 is row 56. The animation must have rows:
    // kNoAnimationRow is not checked here and would be used as an index.
    static const OWSpriteScript& Row(const OWSpriteInfo& info, uint16_t animation, uint16_t facing = 0)
    {
        return (*info.mpRows)[(*info.mpConversion)[animation] + facing];
    }
    // The frame's pixels as the game decodes them.
    static std::vector<uint16_t> Decoded(uint32_t frame)
    {
        const uint16_t width = mpHolder->GetSpriteWidth(frame);
        const uint16_t height = mpHolder->GetSpriteHeight(frame);
        std::vector<uint16_t> pixels(size_t(width) * height);
        // This decoder takes RLE data and no dictionary. A frame that has a dictionary must go
        // through UncompressVectorFrame instead.
        AsmUncompressFrame(mpHolder->GetPackedData(frame), pixels.data(), 0, width, height,
                           OWpixel::kTransparent);
        return pixels;
    }

    // Static because googletest makes a new fixture object for each test, while writing the bank
    // is meant to happen once.
    static std::unique_ptr<TemporaryFolder> mpFolder;
    static std::filesystem::path mPrevious;
    static std::unique_ptr<OWFrameHolder> mpHolder;
    static bool mbWritten;
    static bool mbLoaded;
    std::string mCharacters;
    std::string mAnimations;
};

std::unique_ptr<TemporaryFolder> SampleSprites::mpFolder;
std::filesystem::path SampleSprites::mPrevious;
std::unique_ptr<OWFrameHolder> SampleSprites::mpHolder;
bool SampleSprites::mbWritten = false;
bool SampleSprites::mbLoaded = false;

}   // namespace

TEST_F(SampleSprites, EveryFrameOfTheBankIsOneTheGameCanDraw)
{
    EXPECT_EQ(mpHolder->mulBankStamp, SDSpriteBank::kStamp);
    // A lower bound that keeps the loop below from passing on a bank that is nearly empty.
    ASSERT_GT(mpHolder->GetNumberOfFrames(), 1000u);
    size_t vectorFrames = 0;
    for (uint32_t frame = 0; frame < mpHolder->GetNumberOfFrames(); ++frame) {
        const uint16_t width = mpHolder->GetSpriteWidth(frame);
        const uint16_t height = mpHolder->GetSpriteHeight(frame);
        const OWFrameDictionary* dictionary = mpHolder->GetDictionaryForSprite(frame);
        const uint16_t* data = mpHolder->GetPackedData(frame);
        const size_t length = mpHolder->mPackedSprites[frame].mulLength;
        // A frame without a dictionary is RLE and is checked by the validator; the rest of the
        // loop is for vector frames.
        if (dictionary == nullptr) {
            ASSERT_TRUE(IsValidRleFrame(data, length, width, height)) << frame;
            continue;
        }
        ++vectorFrames;
        ASSERT_EQ(width % 4, 0) << frame;
        // Each group of four pixels is one 16-bit index, and the length is in bytes. A frame of 8
        // x 4 has 2 * 4 = 8 indices and so 16 bytes.
        ASSERT_EQ(length, size_t(width / 4) * height * 2) << frame;
        // An index at or past the entry count would make the decoder read beyond the dictionary.
        for (size_t i = 0; i < length / 2; ++i)
            ASSERT_LT(data[i], dictionary->muwEntryCount) << frame;
    }
    EXPECT_GT(vectorFrames, 0u) << "one map animation is drawn from a dictionary";

    // The first frame is the tuft of grass, with its shadow and its blades.
    const std::vector<uint16_t> tuft = Decoded(0);
    const auto count = [&](uint16_t value) { return std::count(tuft.begin(), tuft.end(), value); };
    EXPECT_GT(count(OWpixel::kShadowMarker), 0);
    // What is neither shadow nor transparent is a coloured pixel. The size is cast to a signed
    // type so that the subtraction cannot wrap around.
    EXPECT_GT(long(tuft.size()) - count(OWpixel::kShadowMarker) - count(OWpixel::kTransparent), 10);
}

TEST_F(SampleSprites, EveryPersonHoldsEveryAnimationInSixteenFacings)
{
    const std::vector<SDPersonSprite> persons = SDPersonSprites();
    ASSERT_EQ(persons.size(), 10u + 8u + 7u + 1u) << "characters, soldiers, civilians and the blip";
    // The blip must stay last in the list, as the checks on its names take the last entry.
    EXPECT_EQ(persons.back().mstrFile, "blip00");
    EXPECT_EQ(persons.back().mstrProfile, "Blip 00");
    for (const SDPersonSprite& person : persons) {
        const OWSpriteInfo info = Load(OWframeKind::Character, person.mstrFile, person.mstrProfile);
        // 283 animations in 16 facings make 4528 rows.
        ASSERT_EQ(info.mpRows->size(), size_t(kAnimations) * kFacings) << person.mstrFile;
        EXPECT_EQ(info.mvectorSpriteOffset.x, kFootX) << person.mstrFile;
        EXPECT_EQ(info.mvectorSpriteOffset.y, kFootY) << person.mstrFile;
        for (uint16_t animation = 0; animation < kAnimations; ++animation) {
            // People have no gaps: animation n starts at row n * 16, so 65 starts at row 1040.
            ASSERT_EQ((*info.mpConversion)[animation], animation * kFacings) << person.mstrFile;
            for (uint16_t facing = 0; facing < kFacings; ++facing) {
                const OWSpriteScript& row = Row(info, animation, facing);
                const uint16_t frames = row.GetFrameCount();
                // With fewer than three frames there would be no place for an action that is
                // neither first nor last. With exactly three, only frame 1 passes the two checks
                // below.
                ASSERT_GE(frames, 3) << person.mstrFile << " " << animation;
                // The action is neither on the first frame nor on the last, where it would be hidden.
                EXPECT_GE(row.muwActionDone, 1) << person.mstrFile << " " << animation;
                EXPECT_LE(row.muwActionDone, frames - 2) << person.mstrFile << " " << animation;
                // The start of the parry is exempt because it has three frames; the other
                // animations need an even count.
                if (animation != kStartParry) {
                    EXPECT_EQ(frames % 2, 0) << person.mstrFile << " " << animation;
                }
                for (uint16_t j = 0; j < frames; ++j) {
                    const uint32_t bank = row.mvBankIDs[j];
                    // Asserted before the id is used, since the size lookups below index the bank
                    // with it.
                    ASSERT_LT(bank, mpHolder->GetNumberOfFrames());
                    // The script's largest frame size must bound each frame that its rows use.
                    EXPECT_LE(mpHolder->GetSpriteWidth(bank), info.mvectorMaxFrameSize.x);
                    EXPECT_LE(mpHolder->GetSpriteHeight(bank), info.mvectorMaxFrameSize.y);
                    EXPECT_GT(row.mvDistances[j], 0) << "a moving order would never arrive";
                }
            }
        }
    }
}

TEST_F(SampleSprites, RowsKeepTheTimingsOfWalkingAndFighting)
{
    const OWSpriteInfo hero = Load(OWframeKind::Character, "TarlenKestrow", "Tarlen des bois");
    const struct
    {
        uint16_t animation;
        // Wait and distance are expected to be the same on each frame of the row, while the action
        // is the index of one frame. Running, for example, has 8 frames of distance 5, which add
        // up to 40 for one cycle, against 16 for walking.
        uint16_t frames, wait, action, distance;
        bool footsteps;
    } cases[] = {
        {0, 6, 1, 3, 2, false},     // the default row
        {6, 8, 0, 3, 2, true},      // walking
        {143, 8, 0, 3, 2, true},    // walking on guard
        {10, 8, 0, 3, 5, true},     // running
        {156, 8, 0, 3, 5, true},    // the charge
        {16, 8, 0, 3, 1, false},    // creeping
        {35, 8, 0, 3, 1, false},    // up a ladder
        {59, 8, 1, 5, 2, false},    // a short strike
        {75, 12, 1, 7, 2, false},   // a long one
        {65, 3, 0, 1, 2, false},    // quick enough to parry in time
        {104, 4, 1, 2, 2, false},   // hurt while armed
    };
    for (const auto& c : cases) {
        const OWSpriteScript& row = Row(hero, c.animation);
        ASSERT_EQ(row.GetFrameCount(), c.frames) << c.animation;
        EXPECT_EQ(row.muwActionDone, c.action) << c.animation;
        size_t steps = 0;
        for (uint16_t j = 0; j < c.frames; ++j) {
            EXPECT_EQ(row.mvWaitTimes[j], c.wait) << c.animation;
            EXPECT_EQ(row.mvDistances[j], c.distance) << c.animation;
            // Adds one for each frame that carries the step sound. The other frames must carry 0,
            // so a stray sound fails as well.
            steps += row.mvSoundIDs[j] == kStepSound;
            if (row.mvSoundIDs[j] != kStepSound) {
                EXPECT_EQ(row.mvSoundIDs[j], 0) << c.animation;
            }
        }
        // A cycle with footsteps has exactly two, one for each foot.
        EXPECT_EQ(steps, c.footsteps ? 2u : 0u) << c.animation;
    }
    // The hand reaches 20 pixels ahead of the feet, on the ground as the view shortens it.
    EXPECT_EQ(Row(hero, kStand, 0).mptPoint.x, kFootX);
    // Facing 0 points up the picture: 20 * 0.574 is 11.48, and 80 - 11.48 = 68.52 rounds to 69.
    EXPECT_EQ(Row(hero, kStand, 0).mptPoint.y, std::lround(kFootY - 20 * 0.574f));
    // Facing 4 points to the right, where nothing is shortened: 48 + 20 = 68.
    EXPECT_EQ(Row(hero, kStand, 4).mptPoint.x, kFootX + 20);
    // Facing 8 points down the picture, towards the viewer: 80 + 11.48 = 91.48 rounds to 91.
    EXPECT_EQ(Row(hero, kStand, 8).mptPoint.y, std::lround(kFootY + 20 * 0.574f));
}

TEST_F(SampleSprites, FacingsAndKindsOfPeopleAreToldApart)
{
    const OWSpriteInfo hero = Load(OWframeKind::Character, "TarlenKestrow", "Tarlen des bois");
    std::set<uint32_t> facings;
    // The bank stores equal frames once, so two facings that shared a frame would share its id and
    // leave the set with fewer than 16.
    for (uint16_t facing = 0; facing < kFacings; ++facing)
        facings.insert(Row(hero, kStand, facing).mvBankIDs[0]);
    EXPECT_EQ(facings.size(), kFacings);

    // The same pose of the gang, a soldier, an officer, a townsman and the blip, facing the viewer.
    const std::pair<const char*, const char*> persons[] = {{"TarlenKestrow", "Tarlen des bois"},
                                                           {"Guard", "Guard"},
                                                           {"Officer", "Officer"},
                                                           {"Villager", "Villager"},
                                                           {"blip00", "Blip 00"}};
    // Decoded pixels are compared instead of ids, so the five must differ in what is seen. Two
    // that looked the same would fall together in the set.
    std::set<std::vector<uint16_t>> looks;
    for (const auto& [file, profile] : persons)
        looks.insert(Decoded(Row(Load(OWframeKind::Character, file, profile), kStand, 8).mvBankIDs[0]));
    EXPECT_EQ(looks.size(), std::size(persons));

    // The blip is grey all over.
    const std::vector<uint16_t> blip =
        Decoded(Row(Load(OWframeKind::Character, "blip00", "Blip 00"), kStand, 8).mvBankIDs[0]);
    for (const uint16_t pixel : blip) {
        if (pixel == OWpixel::kTransparent || pixel == OWpixel::kShadowMarker)
            continue;
        // Pixels are 5 bits red, 6 green and 5 blue. Doubling red and blue brings them to the
        // scale of green: 0x8410 gives 32, 32 and 32, a pure grey. The tolerance of 4 leaves room
        // for the coarser steps of the 5-bit channels.
        const int red = (pixel >> 11) * 2, green = (pixel >> 5) & 0x3F, blue = (pixel & 0x1F) * 2;
        ASSERT_LE(std::abs(red - green), 4) << std::hex << pixel;
        ASSERT_LE(std::abs(blue - green), 4) << std::hex << pixel;
    }
}

TEST_F(SampleSprites, ItemsAndLevelSpritesHaveTheAnimationsTheirElementsPlay)
{
    // True if the script has the listed animations and no further rows. The total is compared too,
    // so an extra animation fails: the arrow with two animations in 16 facings must have exactly
    // 32 rows.
    const auto has = [](const OWSpriteInfo& info, std::initializer_list<uint16_t> animations,
                        size_t rowsEach) {
        size_t rows = 0;
        for (const uint16_t animation : animations) {
            const uint16_t first = (*info.mpConversion)[animation];
            if (first == kNoAnimationRow)
                return false;
            rows += rowsEach;
        }
        return info.mpRows->size() == rows;
    };
    ASSERT_EQ(SDItemSprites().size(), 30u);
    for (const SDItemSprite& item : SDItemSprites()) {
        const OWSpriteInfo info = Load(OWframeKind::Object, item.mpFile, item.mpProfile);
        // The first matching branch decides, so the arrow and the net must come before the general
        // cases. Searching backwards from position 0 with rfind finds the word only at the start
        // of the name. Names without that prefix need animation 0 alone, and the remaining
        // accessories need 0 and 1.
        const std::string file = item.mpFile;
        if (file == "ACCESSORIES_Arrow")
            EXPECT_TRUE(has(info, {0, 1}, kFacings)) << file;
        else if (file == "ACCESSORIES_Net")
            EXPECT_TRUE(has(info, {0, 1, 2}, 1)) << file;
        else if (file == "ACCESSORIES_Ale" || file == "ACCESSORIES_WaspSting" ||
                 file.rfind("ACCESSORIES", 0) != 0)
            EXPECT_TRUE(has(info, {0}, 1)) << file;
        else
            EXPECT_TRUE(has(info, {0, 1}, 1)) << file;
    }
    // A net spread over the ground covers about 70 by 40 in its last frame, the one that is held.
    const OWSpriteScript& spread = Row(Load(OWframeKind::Object, "ACCESSORIES_Net", "ACCESSOIRES Filet"), 2);
    // The last frame is at the count less one, so the animation must have at least one frame.
    const uint32_t spreadOut = spread.mvBankIDs[spread.GetFrameCount() - 1u];
    EXPECT_NEAR(mpHolder->GetSpriteWidth(spreadOut), 70, 4);
    EXPECT_NEAR(mpHolder->GetSpriteHeight(spreadOut), 40, 4);

    using namespace SDLevelSprites;
    // Animations are numbers in the script's conversion table. Doors, gates, bridges and traps use
    // 148 to 150 and nothing below, so animation 0 would not find a row for them.
    const struct
    {
        SDLevelSprite sprite{};
        std::initializer_list<uint16_t> animations;
        size_t rowsEach{};
    } levels[] = {
        {kFire, {0}, 1},
        {kRipples, {0}, 1},
        {kBanner, {0}, 1},
        {kDoor, {kPatchFirst, kPatchFirst + 1, kPatchFirst + 2}, 1},
        {kGate, {kPatchFirst, kPatchFirst + 1, kPatchFirst + 2}, 1},
        {kBridge, {kPatchFirst, kPatchFirst + 1, kPatchFirst + 2}, 1},
        {kTrap, {kPatchFirst, kPatchFirst + 1, kPatchFirst + 2}, 1},
        {kLever, {0, 1, 2}, 1},
        {kBell, {0, 1, 2}, 1},
        {kChest, {0, 1, 2}, 1},
        {kDummy, {0, 1, 2}, 1},
        {kWounded, {0, 1, 2}, 1},
        {kAlmsBowl, {0, 1, 2}, 1},
        // Its script knocks it over with animation 1.
        {kBarrel, {0, 1, 2}, 1},
        {kWagon, {0}, kFacings},
        {kCartHorse, {0}, kFacings},
    };
    // A sprite added to the level list without a line in this table fails here, instead of going
    // untested.
    EXPECT_EQ(std::size(levels), SDAllLevelSprites().size()) << "every sprite that a level places";
    for (const auto& level : levels)
        EXPECT_TRUE(has(Load(OWframeKind::LevelAnimation, level.sprite.mpFile, level.sprite.mpProfile),
                        level.animations, level.rowsEach))
            << level.sprite.mpFile;
    for (const SDLevelSprite& sprite : SDAllLevelSprites())
        EXPECT_LE(std::string(sprite.mpFile).size(), 63u);

    // The ripples are drawn from one dictionary.
    const OWSpriteScript& ripples =
        Row(Load(OWframeKind::LevelAnimation, kRipples.mpFile, kRipples.mpProfile), 0);
    std::set<uint16_t> dictionaries;
    for (const uint32_t frame : ripples.mvBankIDs)
        dictionaries.insert(mpHolder->GetDictionnary(frame));
    // One slot for all frames is not enough by itself: frames without a dictionary would also
    // agree, on kNoDictionary, hence the second check.
    ASSERT_EQ(dictionaries.size(), 1u);
    EXPECT_NE(*dictionaries.begin(), SDSpriteBank::kNoDictionary);
}

TEST_F(SampleSprites, TheEngineMakesEveryItemPrototypeFromTheseSprites)
{
    OWEngine::CreateMasters();
    // Walks the enumeration by number with both ends included, so it relies on the item types
    // lying without gaps between Ale and RelicSword.
    for (uint32_t type = uint32_t(OWobjectType::Ale); type <= uint32_t(OWobjectType::RelicSword); ++type) {
        const OWElementObjectMaster* master = OWElementObjectMaster::GetMaster(OWobjectType(type));
        ASSERT_NE(master, nullptr) << type;
        EXPECT_GT(master->mSprite.GetMaxWidth(), 0) << type;
        // Asserted because the next line dereferences the table to see that animation 0, the one
        // an item needs first, has a row.
        ASSERT_NE(master->mSprite.mpMainConversion, nullptr) << type;
        EXPECT_NE((*master->mSprite.mpMainConversion)[0], kNoAnimationRow) << type;
    }
    OWElementObjectMaster::DeleteMasters();
}

TEST_F(SampleSprites, TheSameBytesOnEveryRun)
{
    TemporaryFolder again;
    // The writer gets the folder itself here, while the suite wrote into "Data" below its own
    // folder. That is why the second path in the comparison has the prefix and the first has not.
    ASSERT_TRUE(SDWriteSpriteBank(again.Path(), nullptr));
    for (const char* file : {"tarlenkestrow.bks", "tarlenkestrow.dic", "Characters/Guard.ows",
                             "Characters/ACCESSORIES_Net.ows", "Animations/Day/MAP_Ripples.ows"})
        EXPECT_TRUE(again.Read(file) == mpFolder->Read(std::string("Data/") + file)) << file;
}

// A player picks up a bonus or a relic with a click on it: the middle of its picture, where the eye
// falls, is a pixel of the picture in every frame.
TEST_F(SampleSprites, EveryBonusAndRelicCoversTheMiddleOfItsPicture)
{
    for (const SDItemSprite& item : SDItemSprites()) {
        const std::string file = item.mpFile;
        // Other items are skipped; the rule is for names that start with one of these two
        // prefixes.
        if (file.rfind("BONUS_", 0) != 0 && file.rfind("RELIC_", 0) != 0)
            continue;
        const OWSpriteScript& resting = Row(Load(OWframeKind::Object, item.mpFile, item.mpProfile), 0);
        for (const uint32_t frame : resting.mvBankIDs) {
            const uint16_t width = mpHolder->GetSpriteWidth(frame);
            const uint16_t height = mpHolder->GetSpriteHeight(frame);
            const std::vector<uint16_t> pixels = Decoded(frame);
            // Halves round down: in a picture of 5 by 4 the middle is column 2 of row 2, index 2 *
            // 5 + 2 = 12. A shadow pixel also passes, as only transparency is refused.
            EXPECT_NE(pixels[size_t(height / 2) * width + width / 2], OWpixel::kTransparent)
                << file << " is " << width << " by " << height;
        }
    }
}
