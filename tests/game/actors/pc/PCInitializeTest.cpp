// A character made for a mission from the game's own tables: the hero's outfit for the kind of level,
// the portrait's buttons, counters and disabled slots.
#include "PCFixture.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"

#include "game/campaign/OWPCStatus.h"
#include "game/campaign/OWbeamMe.h"
#include "game/core/OWGlobalOptions.h"
#include "game/hud/OWLoadingScreen.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sprites/OWFrameHolder.h"
#include "sampledata/tables/SDWriteTables.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <filesystem>
#include <functional>

#include <string>

namespace {

using A = OWaction;

// Stands for "no number" in the obstacle and sector fields. A record written with it expects a
// null obstacle and the grid's default motion area.
constexpr uint16_t kNone = 0xFFFF;

// A player character's record of the mission file, followed by a marker that tells how far it was read.
void WriteMissionPC(const std::string& path, int32_t profile, int16_t x, int16_t y, uint32_t direction,
                    uint32_t animation, uint16_t obstacle = kNone, uint16_t sector = kNone)
{
    // The calls below fix the layout of the record, so their order and the widths of the variables
    // must match what CreatePCFromMissionStream reads. The file object is local and gone when the
    // function returns, before a test opens the path again for reading.
    ZEFile file(path, ZEfileMode::Write);
    // If the reader took one field too many or too few, the next two bytes would not be 0x1234.
    uint16_t layer = 0, end = 0x1234;
    uint32_t material = 0, unused = 0xDEADBEEF;
    // With 0 here no script name follows, and the marker comes directly after this byte.
    uint8_t script = 0;
    file.Serialize(x);
    file.Serialize(y);
    file.Serialize(direction);
    file.Serialize(animation);
    file.Serialize(obstacle);
    file.Serialize(sector);
    file.Serialize(layer);
    file.Serialize(material);
    file.Serialize(profile);
    file.Serialize(unused);
    file.Serialize(script);
    file.Serialize(end);
}

}   // namespace

// Fixture that makes characters from the game's real tables. It changes three things that outlive
// a test, the working folder, the global options and the attached resources, and TearDown puts
// them back. Tests add a description to mDescriptions, build an actor on its address and, where
// the level matters, add the actor to the engine before initializing it.
class PCInitialize : public PCTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the end of this method already uses mpEngine, which this
        // class never sets.
        PCTest::SetUp();
        // The portrait's fonts and pictures are the sample's; the tables are copies of the game's own.
        std::filesystem::current_path(TK_SAMPLE_DATA_ROOT);
        // The resource path below is relative, so this works only after the working folder has
        // been changed.
        mpResources = std::make_unique<ZEResourceManager>();
        mpResources->AttachResourceFile("Data/Interface/DEFAULT.RES");
        // Saved before the first assertion that can leave this method. GoogleTest still runs
        // TearDown after a failed SetUp, and it then has real options to restore.
        mSavedOptions = gGlobalOptions;
        gGlobalOptions.SetStartValues();
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
        // The tables must be on disk before the campaign is built on their folder in the next
        // step.
        ASSERT_TRUE(SDWriteTables(mTables.Path() / "Data"));
        mpCampaign = std::make_unique<OWCampaign>((mTables.Path() / "Data/Configuration").string());
        // Catches tables that loaded empty or short here, before the tests look up their
        // characters by key.
        ASSERT_GE(OWProfileManager::GetInstance()->GetCharacterCount(), 8u);
        // The level's one size class.
        mpEngine->mpFastFindGrid->marrayHalfDiagonals.InsertLast(ZEGeoVector2D(6, 3));
    }

    // The base is torn down while the resource manager, the test's options and the sample folder
    // are still in place. The working folder belongs to the whole process, so it has to be reset
    // for the tests that follow.
    void TearDown() override
    {
        PCTest::TearDown();
        gGlobalOptions = mSavedOptions;
        mpResources.reset();
        std::filesystem::current_path(mPreviousFolder);
    }

    // Walks the profile table in order and skips empty entries. An unknown key records a failure
    // that does not stop the test, and gives nullptr.
    const OWCharacterProfile* Profile(const std::string& key) const
    {
        const OWProfileManager* profiles = OWProfileManager::GetInstance();
        for (size_t i = 0; i < profiles->GetCharacterCount(); ++i) {
            const OWCharacterProfile* profile = profiles->GetCharacter(static_cast<int32_t>(i));
            if (profile != nullptr && profile->key == key)
                return profile;
        }
        ADD_FAILURE() << key;
        return nullptr;
    }

    // A gang member of that profile, without ammunition, added to the level and made ready for it.
    OWElementActorPC* Member(const std::string& key)
    {
        // The actor is given the address of this description, so it is kept in the fixture and not
        // in a local variable, which would be gone when Member returns.
        mDescriptions.emplace_back(Profile(key), false, OWdifficulty::Normal);
        auto* pc = new OWElementActorPC(&mDescriptions.back());
        mpEngine->AddElement(pc, false, true);
        pc->Initialize();
        return pc;
    }

    // The initializer runs when the fixture is constructed, before SetUp moves to the sample
    // folder, so it holds the folder to go back to.
    const std::filesystem::path mPreviousFolder = std::filesystem::current_path();
    std::unique_ptr<ZEResourceManager> mpResources;
    OWglobalOptions mSavedOptions;
    OWFrameHolder mHolder;
    TemporaryFolder mTables;
};

TEST_F(PCInitialize, TheHeroWearsTheOutfitOfTheLevelAndTheCampaignKeepsIt)
{
    // All four pairs of stored outfit and kind of level. The first two must change the outfit, the
    // last two must leave it alone, so a rule that always swaps would fail.
    const struct
    {
        const char* stored;
        bool forest;
        const char* worn;
    } cases[] = {
        {"TarlenTown", true, "TarlenKestrow"},
        {"TarlenKestrow", false, "TarlenTown"},
        {"TarlenKestrow", true, "TarlenKestrow"},
        {"TarlenTown", false, "TarlenTown"},
    };
    for (const auto& c : cases) {
        // Set before the hero is constructed. Initialize is not called in this test, so the
        // constructor alone has to choose the outfit.
        mpEngine->mbForestLevel = c.forest;
        OWPCDescription& description =
            mDescriptions.emplace_back(Profile(c.stored), false, OWdifficulty::Normal);
        OWElementActorPC hero(&description);
        EXPECT_TRUE(hero.IsTarlen());
        EXPECT_EQ(hero.mpProfile->key, c.worn) << c.stored << (c.forest ? " in the woods" : " in town");
        EXPECT_EQ(description.mpProfile, hero.mpProfile) << "the campaign's record follows";
    }
    // The flag is still false from the last case. Somebody other than the hero keeps his profile
    // in the same kind of level that would re-dress a hero stored as TarlenKestrow.
    OWElementActorPC other(&mDescriptions.emplace_back(Profile("Bramlet"), false, OWdifficulty::Normal));
    EXPECT_FALSE(other.IsTarlen());
    EXPECT_EQ(other.mpProfile->key, "Bramlet");
}

// Changing outfit for the kind of level changes the profile the hero wears, not the name the campaign
// keeps for him: his portrait, the statistics and the saved campaign go on calling him as before.
TEST_F(PCInitialize, TheHeroKeepsHisCampaignNameInTheOtherOutfit)
{
    // Only the two cases in which the outfit does change, since the name is at risk only there.
    const struct
    {
        const char* stored;
        bool forest;
    } cases[] = {{"TarlenTown", true}, {"TarlenKestrow", false}};
    for (const auto& c : cases) {
        mpEngine->mbForestLevel = c.forest;
        OWPCDescription& description =
            mDescriptions.emplace_back(Profile(c.stored), false, OWdifficulty::Normal);
        description.mStatus.mName = L"The name the campaign gave";
        OWElementActorPC hero(&description);
        // Without a change of outfit the check of the name would pass without proving anything, so
        // the case stops here.
        ASSERT_NE(hero.mpProfile->key, c.stored) << "the hero changed outfit";
        EXPECT_EQ(description.mStatus.mName, L"The name the campaign gave")
            << c.stored << (c.forest ? " in the woods" : " in town");
    }
}

// A slot whose ammunition has a counter at 0 starts disabled, a purse while the ransom is too low; the
// buttons carry the action's tooltip, and a profile without a third action has two buttons.
TEST_F(PCInitialize, ThePortraitShowsTheSlotsAsTheyStand)
{
    // Each row gives the expected state per slot. For a profile with two buttons the third value
    // is not compared, because the loop below stops after two slots.
    const struct
    {
        const char* key;
        int32_t ransom;
        std::array<bool, 3> enabled;
        bool twoButtons;
    } cases[] = {
        {"Quellin", 0, {false, false, true}, false},          // apples and nets at 0; begging counts nothing
        {"TarlenKestrow", 49, {false, true, false}, false},   // no arrows; a purse needs 50
        {"TarlenKestrow", 50, {false, true, false}, false},   // nor purses
        {"FellhandA", 0, {true, false, true}, true},          // no food
    };
    for (const auto& c : cases) {
        // The ransom has to be set before Member runs, because the slots' starting state is worked
        // out while the character is made and initialized.
        mpCampaign->SetValue(OWCampaignValue::Ransom, c.ransom);
        OWElementActorPC* pc = Member(c.key);
        ASSERT_NE(pc->GetPortrait(), nullptr);
        OWWidgetPortrait& portrait = *pc->GetPortrait();
        EXPECT_EQ(portrait.mbTwoButtons, c.twoButtons) << c.key;
        const uint16_t slots = c.twoButtons ? 2 : 3;
        for (uint16_t slot = 0; slot < slots; ++slot) {
            // The actor and its portrait each answer for the slot, and both must agree with the
            // table, so a button cannot look usable while the action is refused.
            EXPECT_EQ(pc->IsActionSlotEnabled(slot), c.enabled[slot]) << c.key << " slot " << slot;
            EXPECT_EQ(portrait.IsActionWidgetEnabled(slot), c.enabled[slot]) << c.key << " slot " << slot;
            const auto& button = portrait.mActionButtons[slot];
            EXPECT_TRUE(button.mbTooltip) << c.key << " slot " << slot;
            EXPECT_EQ(button.mwsTooltip, OWElementActorPC::GetTooltipTextForAction(pc->GetAction(slot)));
        }
    }

    // With purses in hand, the ransom alone decides.
    for (const int32_t ransom : {49, 50}) {
        // Three purses rule out an empty counter as the reason for a disabled slot. At 49 slot 2
        // must be disabled and at 50 enabled, so the limit itself counts as enough.
        mpCampaign->SetValue(OWCampaignValue::Ransom, ransom);
        mDescriptions.emplace_back(Profile("TarlenKestrow"), false, OWdifficulty::Normal);
        mDescriptions.back().mStatus.muwPurses = 3;
        auto* hero = new OWElementActorPC(&mDescriptions.back());
        mpEngine->AddElement(hero, false, true);
        hero->Initialize();
        EXPECT_EQ(hero->IsActionSlotEnabled(2), ransom >= 50) << ransom;
        // The counter shows 3 in both passes: too low a ransom disables the slot but does not hide
        // what the hero carries.
        EXPECT_EQ(hero->GetPortrait()->muwActionCounters[2], 3);
    }
}

// The portrait's buttons send the messages that the level engine turns into selections and drops: a
// slot with drop flags drops one or five units, one without unselects.
TEST_F(PCInitialize, TheSlotButtonsSendTheirMessages)
{
    OWElementActorPC* pc = Member("Quellin");   // apples and nets may be dropped, begging not
    // The message table is addressed by fixed offsets: 0 to 2 select a slot, 3 unselects, 13 to 15
    // drop one unit and 16 to 18 drop five. Slot 1, for instance, uses entries 1, 14 and 17.
    for (uint16_t slot = 0; slot < 3; ++slot) {
        const auto action = static_cast<uint32_t>(pc->GetAction(slot));
        ASSERT_NE(pc->mpPortraitMessages[slot], nullptr);
        EXPECT_EQ(pc->mpPortraitMessages[slot]->GetSubType(), OWsubTypePCMessage::MSG_SELECT_ACTION);
        EXPECT_EQ(pc->mpPortraitMessages[slot]->GetParameter(), action);
        const auto& button = pc->GetPortrait()->mActionButtons[slot];
        // The buttons point at messages held by the character, so the comparison is of addresses:
        // an equal copy of a message would not pass.
        EXPECT_EQ(button.mpSelectMessage, pc->mpPortraitMessages[slot].get());
        EXPECT_EQ(button.mpUnselectMessage, pc->mpPortraitMessages[3].get());
        // A slot whose ammo number in the profile is 0 has nothing to drop. Its two "already
        // unselected" pointers then fall back to entry 3, as for begging in slot 2.
        const bool drops = pc->mpProfile->ammo[slot] != 0;
        EXPECT_EQ(button.mpAlreadyUnselectedMessage, pc->mpPortraitMessages[drops ? 13 + slot : 3].get());
        EXPECT_EQ(button.mpReAlreadyUnselectedMessage, pc->mpPortraitMessages[drops ? 16 + slot : 3].get());
        // The message to drop five exists for every slot, begging included, though the button of a
        // slot without ammunition does not point to it.
        EXPECT_EQ(pc->mpPortraitMessages[16 + slot]->GetSubType(), OWsubTypePCMessage::MSG_DROP_FIVE_AMMO);
        EXPECT_EQ(pc->mpPortraitMessages[16 + slot]->GetParameter(), action);
    }
    EXPECT_EQ(pc->mpPortraitMessages[3]->GetParameter(), 0u);
}

// The weapons come from the profile's numbers counted from 1; a bow number of 0 is no bow, and a number
// that names no row of its table ends the game, naming the profile.
TEST_F(PCInitialize, WeaponsComeFromTheProfilesNumbers)
{
    OWElementActorPC* hero = Member("TarlenKestrow");
    const OWProfileManager* profiles = OWProfileManager::GetInstance();
    ASSERT_NE(hero->mpSword, nullptr);
    // The table's rows count from 0, hence the subtraction: weapon number 1 in the profile is row
    // 0.
    EXPECT_EQ(hero->mpSword->GetProfile(),
              profiles->GetHandToHandWeapon(hero->mpProfile->handToHandWeaponNumber - 1));
    ASSERT_NE(hero->mpBow, nullptr);
    EXPECT_EQ(hero->mpBow->GetProfile(), profiles->GetShootWeapon(hero->mpProfile->shootWeaponNumber - 1));
    OWElementActorPC* bramlet = Member("Bramlet");
    EXPECT_EQ(bramlet->mpProfile->shootWeaponNumber, 0);
    EXPECT_EQ(bramlet->mpBow, nullptr);
    EXPECT_NE(bramlet->mpSword, nullptr);

    // The same for a size class that the level does not have.
    const struct
    {
        // Each change spoils one number of an otherwise valid profile. A sword number of 0 is
        // among them because, unlike the bow's 0, it does not mean "no weapon" but ends the game.
        const char* what;
        std::function<void(OWCharacterProfile&)> damage;
    } damages[] = {
        {"sword", [](OWCharacterProfile& p) { p.handToHandWeaponNumber = 99; }},
        {"sword 0", [](OWCharacterProfile& p) { p.handToHandWeaponNumber = 0; }},
        {"bow", [](OWCharacterProfile& p) { p.shootWeaponNumber = 99; }},
        {"size class", [](OWCharacterProfile& p) { p.sizeClass = 7; }},
    };
    for (const auto& d : damages) {
        // The damage is done to a copy, so the table's own Bramlet stays intact for the next case.
        // The new key is the text that the error output is searched for.
        OWCharacterProfile& damaged = mProfiles.emplace_back(*Profile("Bramlet"));
        damaged.key = "Damaged";
        d.damage(damaged);
        OWPCDescription& description = mDescriptions.emplace_back(&damaged, false, OWdifficulty::Normal);
        // EXPECT_EXIT runs the statement in a child process, so the test survives the exit.
        // Constructor and Initialize are both inside it, and it does not matter which of them
        // finds the bad number.
        EXPECT_EXIT(OWElementActorPC(&description).Initialize(), ::testing::ExitedWithCode(1), "Damaged")
            << d.what;
    }
}

// A character to be rescued, as the mission file gives it.
TEST_F(PCInitialize, AMissionRecordPlacesTheCharacterAndAVIPIsKnownToTheCampaignOnce)
{
    const OWProfileManager* profiles = OWProfileManager::GetInstance();
    // A mission record names its character by position in the profile table, not by key, so the
    // key is turned into an index first.
    const auto indexOf = [&](const std::string& key) {
        for (size_t i = 0; i < profiles->GetCharacterCount(); ++i)
            if (const OWCharacterProfile* each = profiles->GetCharacter(static_cast<int32_t>(i));
                each != nullptr && each->key == key)
                return static_cast<int32_t>(i);
        ADD_FAILURE() << key;
        return int32_t{-1};
    };
    const std::string path = mTables / "pc.owm";
    const auto record = [&](const std::string& key, int16_t x, int16_t y, uint32_t direction,
                            uint32_t animation) {
        WriteMissionPC(path, indexOf(key), x, y, direction, animation);
    };
    // Opens the file anew on each call, so one record can be read several times, as if the same
    // character stood in several missions. The marker is checked each time.
    const auto read = [&] {
        ZEFile file(path, ZEfileMode::Read);
        std::unique_ptr<OWElementActorPC> pc(OWElementActorPC::CreatePCFromMissionStream(file));
        uint16_t end = 0;
        file.Serialize(end);
        EXPECT_EQ(end, 0x1234) << "the unused field is skipped and no script name is read";
        return pc;
    };

    // The values are chosen to be converted: direction 17 is 16 + 1 and must come out as 1, and
    // animation 14 must give the crouched posture.
    record("Bramlet", 130, 210, 17, 14);
    OWPCDescription* known = nullptr;
    {
        std::unique_ptr<OWElementActorPC> pc = read();
        ASSERT_NE(pc, nullptr);
        known = pc->mpDescription;
        ASSERT_NE(known, nullptr);
        // The character's description is the very object the campaign holds, so it is still there
        // when the actor is destroyed at the end of this block.
        EXPECT_EQ(mpCampaign->GetCharacter(Profile("Bramlet")), known);
    }
    // Both values are spoiled on purpose. The second reading must find the same description and
    // reset it to 100 life points and in the level, which a plain reuse would not do.
    known->mStatus.mwLifePoints = 30;
    known->mbInLevel = false;
    {
        std::unique_ptr<OWElementActorPC> pc = read();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->mpDescription, known) << "a VIP is not duplicated";
        EXPECT_EQ(known->mStatus.mwLifePoints, 100);
        EXPECT_TRUE(known->mbInLevel);
        EXPECT_FLOAT_EQ(pc->mSprite.mpointMapPosition.x, 130);
        EXPECT_FLOAT_EQ(pc->mSprite.mpointMapPosition.y, 210);
        EXPECT_EQ(pc->mSprite.muwDirection, 1) << "the low four bits of 17";
        EXPECT_EQ(pc->mSprite.muwWantedDirection, 1);
        EXPECT_EQ(pc->mSprite.mPosture, OWposture::Crouched);
        EXPECT_EQ(pc->mSprite.mpObstacle, nullptr) << "no projection area";
        // The record's sector was kNone, which means the default motion area and not a null
        // sector.
        EXPECT_EQ(pc->mSprite.mpSector,
                  static_cast<OWSector*>(mpEngine->mpFastFindGrid->mpDefaultMotionArea));
    }

    record("FellhandA", 40, 50, 3, 0);
    // Both actors come from one and the same record and are alive together, so differing
    // description addresses really mean two descriptions.
    std::unique_ptr<OWElementActorPC> first = read();
    std::unique_ptr<OWElementActorPC> second = read();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->mpDescription, second->mpDescription) << "anybody else comes anew every time";
    EXPECT_EQ(first->mpDescription->mpProfile, Profile("FellhandA"));
    EXPECT_EQ(first->mSprite.mPosture, OWposture::Upright);
    EXPECT_EQ(first->mActionState, OWactionState::Bored);
}

// The saved and the loaded actors share one description owned by the campaign, so what differs
// between them has to come through the file.
TEST_F(PCInitialize, ASavedCharacterComesBackWithItsSlotsAndWithoutTheSequencesItHeld)
{
    OWPCDescription* description = mpCampaign->AddToCharacters(
        std::make_unique<OWPCDescription>(Profile("Bramlet"), true, OWdifficulty::Normal));
    const auto make = [&] {
        auto* pc = new OWElementActorPC(description);
        mpEngine->AddElement(pc, false, true);
        pc->Initialize();
        return pc;
    };
    OWElementActorPC* saved = make();
    // Slot 0 gets both marks, slot 1 only the temporary one and slot 2 neither. A load that mixed
    // up the two marks or shifted the slots would show.
    saved->DisableAction(0);
    saved->DisableActionTemp(0);
    saved->DisableActionTemp(1);
    saved->mulProductionKind = 7;
    saved->mbImmortal = true;
    saved->muwBeamMeIndex = 3;
    const std::string path = mTables / "pc.sav";

    // The version decides whether the production kind is in the file. At 35 the saved 7 comes
    // back, at 34 the field must take the value for no zone.
    const struct
    {
        uint32_t version;
        uint32_t productionKind;
    } cases[] = {{35, 7}, {34, OWElementActorPC::kNoProductionZone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        {
            // The inner block closes the file before it is read back. The version is set by hand
            // on both sides, because writing and reading must agree on the layout.
            ZEFile file(path, ZEfileMode::Write);
            file.SetVersion(c.version);
            ASSERT_TRUE(saved->Serialize(file));
        }
        OWElementActorPC* loaded = make();
        // The saved actor has no quick action, so this one is given sequences first. They must be
        // gone after loading, which an actor without them could not prove.
        loaded->SetQuickActionSequence(new OWSequence, new OWSequence, 0, 5);
        {
            ZEFile file(path, ZEfileMode::Read);
            file.SetVersion(c.version);
            ASSERT_TRUE(loaded->Serialize(file));
        }
        EXPECT_EQ(loaded->mulProductionKind, c.productionKind) << "an older file holds no production kind";
        EXPECT_TRUE(loaded->mbImmortal);
        EXPECT_EQ(loaded->muwBeamMeIndex, 3);
        EXPECT_TRUE(loaded->mbActionDisabled[0]);
        EXPECT_TRUE(loaded->mbActionTempDisabled[0]);
        EXPECT_FALSE(loaded->mbActionDisabled[1]);
        EXPECT_TRUE(loaded->mbActionTempDisabled[1]);
        EXPECT_FALSE(loaded->mbActionDisabled[2] || loaded->mbActionTempDisabled[2]);
        EXPECT_EQ(loaded->mulCurrentAction, A::None);
        EXPECT_EQ(loaded->mpQuickActionSequence[0], nullptr) << "a slot saved empty is empty after loading";
        EXPECT_EQ(loaded->mpQuickActionPostSeekSequence[0], nullptr);
    }

    // A record cut short is a failure, not a character half read.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    // A cut file makes Serialize return false and leaves the decision to the caller, while a bad
    // mission record, as the next test shows, ends the process.
    OWElementActorPC* cut = make();
    ZEFile file(path, ZEfileMode::Read);
    file.SetVersion(35);
    EXPECT_FALSE(cut->Serialize(file));
}

TEST_F(PCInitialize, AMissionRecordNamingNothingInTheTablesIsADamagedFile)
{
    const std::string path = mTables / "pc.owm";
    const auto count = static_cast<int32_t>(OWProfileManager::GetInstance()->GetCharacterCount());
    // The count is the first index past the table and -1 lies before it. The third case uses the
    // valid profile 0, so that only sector 5 can be at fault.
    const struct
    {
        int32_t profile;
        uint16_t obstacle, sector;
        const char* message;
    } cases[] = {
        {count, kNone, kNone, "has no character profile"},
        {-1, kNone, kNone, "has no character profile"},
        {0, kNone, 5, "sector that does not exist"},
    };
    for (const auto& c : cases) {
        WriteMissionPC(path, c.profile, 60, 70, 0, 3, c.obstacle, c.sector);
        // The record is written by the test and read in the child process, which must exit with
        // code 1 and print the case's message.
        EXPECT_EXIT(
            {
                ZEFile file(path, ZEfileMode::Read);
                OWElementActorPC::CreatePCFromMissionStream(file);
            },
            testing::ExitedWithCode(1), c.message)
            << c.profile << " " << c.obstacle << " " << c.sector;
    }
}

// A projection area past the level's table of sight obstacles is none: the character stands on the
// plain ground, whether the mission file or a start slot placed him.
TEST_F(PCInitialize, AProjectionAreaTheLevelDoesNotHaveIsNone)
{
    // With an empty table number 7 is certainly out of range. Such a number is tolerated, unlike a
    // bad sector or profile, which ends the game.
    ASSERT_EQ(mpEngine->mpFastFindGrid->marraySightObstacles.Size(), 0u);
    const std::string path = mTables / "pc.owm";
    WriteMissionPC(path, 0, 60, 70, 0, 3, 7, kNone);
    {
        ZEFile file(path, ZEfileMode::Read);
        std::unique_ptr<OWElementActorPC> pc(OWElementActorPC::CreatePCFromMissionStream(file));
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->mSprite.mpObstacle, nullptr) << "the mission file's character";
    }
    OWbeamMe slot;
    slot.mPosition = ZEGeoPoint2D(220, 140);
    slot.muwProjectionArea = 7;
    slot.mulAnimation = OWanimation::Idle;
    mDescriptions.emplace_back(Profile("Quellin"), false, OWdifficulty::Normal);
    auto* pc = new OWElementActorPC(&mDescriptions.back());
    mpEngine->AddElement(pc, false, true);
    // For a start slot this call takes the place of Initialize, and like it comes after
    // AddElement.
    pc->InitializeFromTemplate(slot);
    EXPECT_EQ(pc->mSprite.mpObstacle, nullptr) << "the start slot's character";
}

// A slot names the ground it stands on by its place among all the level's sight obstacles, as the engine
// counts it for a reinforcement's door. The grid's table of projection areas starts with the default
// ground the level makes for itself, so the same number there is another area.
TEST_F(PCInitialize, AStartSlotStandsOnTheSightObstacleItNamesAmongAllOfThem)
{
    OWFastFindGrid& grid = *mpEngine->mpFastFindGrid;
    // Both tables must start empty, or the numbers below would not be the ones meant: the floor is
    // 0 among the sight obstacles but 1 among the projection areas.
    ASSERT_EQ(grid.marraySightObstacles.Size(), 0u);
    ASSERT_EQ(grid.marrayProjectionAreas.Size(), 0u);
    OWSightObstacle level{OWsightObstacleTypes(OWsightObstacleType::Ground)};
    level.mScreenBox = ZEGeoBoundingBox2D(0, 0, 2000, 2000);
    OWSightObstacle floor{OWsightObstacleTypes(OWsightObstacleType::Ground)};
    // The slot's point (220, 140) lies in this box and in the level's larger one, so the position
    // alone would not rule out the wrong ground.
    floor.mScreenBox = ZEGeoBoundingBox2D(200, 100, 300, 200);
    // As the sight-obstacle chunk fills them: the raised floor is the level's first sight obstacle.
    grid.marraySightObstacles.InsertLast(&floor);
    grid.marrayProjectionAreas.InsertLast(&level);
    grid.marrayProjectionAreas.InsertLast(&floor);

    OWbeamMe slot;
    slot.mPosition = ZEGeoPoint2D(220, 140);
    // Looked up in the wrong table, 0 would give the level's default ground.
    slot.muwProjectionArea = 0;
    slot.mulAnimation = OWanimation::Idle;
    mDescriptions.emplace_back(Profile("Quellin"), false, OWdifficulty::Normal);
    auto* pc = new OWElementActorPC(&mDescriptions.back());
    mpEngine->AddElement(pc, false, true);
    pc->InitializeFromTemplate(slot);
    EXPECT_EQ(pc->mSprite.mpObstacle, &floor) << "the raised floor, not the level's default ground";

    // The two obstacles are locals of this test while the engine and the character outlive it, so
    // no pointer to them may stay behind.
    pc->mSprite.SetObstacle(nullptr);
    grid.marraySightObstacles.Destroy();
    grid.marrayProjectionAreas.Destroy();
}

TEST_F(PCInitialize, AStartSlotPlacesAMemberOfTheTeamHiddenIfItsAnimationSaysSo)
{
    OWbeamMe slot;
    slot.mPosition = ZEGeoPoint2D(220, 140);
    // Only the low four bits are kept: 18 is 16 + 2, so the direction becomes 2.
    slot.muwDirection = 18;
    slot.muwSlotNumber = 4;
    slot.mulAnimation = static_cast<OWanimation>(134);
    mDescriptions.emplace_back(Profile("Quellin"), false, OWdifficulty::Normal);
    auto* pc = new OWElementActorPC(&mDescriptions.back());
    mpEngine->AddElement(pc, false, true);
    pc->InitializeFromTemplate(slot);

    EXPECT_EQ(pc->muwBeamMeIndex, 4);
    EXPECT_FLOAT_EQ(pc->mSprite.mpointMapPosition.x, 220);
    EXPECT_FLOAT_EQ(pc->mSprite.mpointMapPosition.y, 140);
    EXPECT_EQ(pc->mSprite.muwDirection, 2);
    EXPECT_EQ(pc->mSprite.muwWantedDirection, 2);
    EXPECT_EQ(pc->mSprite.mPosture, OWposture::HiddenUpright);
    EXPECT_EQ(pc->mSprite.mpObstacle, nullptr);
    // Counts the markers that belong to this very character, so another's marker cannot satisfy
    // the check and a second one for him would fail it.
    size_t markers = 0;
    for (const OWtitbitInfo& titbit : OWTitbits::mpTitbitsManager->mlistTitbits)
        markers += titbit.mKind == OWtitbitKind::HiddenPC && titbit.mpElement == pc ? 1 : 0;
    EXPECT_EQ(markers, 1u) << "the marker of a hidden character";
}

TEST_F(PCInitialize, EachMemberMatchedToASlotMovesTheLoadingScreenOn)
{
    OWCampaign& campaign = *mpCampaign;
    for (const char* key : {"Quellin", "Penwick", "Bramlet"})
        campaign.AddToMissionTeam(
            campaign.AddToGang(std::make_unique<OWPCDescription>(Profile(key), false, OWdifficulty::Normal)));
    const size_t team = campaign.GetMissionTeam().size();
    ASSERT_EQ(team, 4u) << "the hero and three";
    // Three slots for a team of four, so one member finds no place and must not move the bar.
    std::vector<OWbeamMe> slots(3);
    for (uint16_t i = 0; i < slots.size(); ++i) {
        slots[i].muwSlotNumber = i;
        slots[i].mPosition = ZEGeoPoint2D(100.0f + 40.0f * i, 140);
    }
    slots[0].mRequiredHero = OWbeamMeHero::Quellin;
    // The progress is a global value. It starts from 0 here so that only this call's steps are
    // measured, and is put back at the end.
    const float before = gLoadingScreen.mfProgress;
    gLoadingScreen.mfProgress = 0.0f;
    // Slot 0 asks for Quellin by name, which leaves two slots to be matched. With a team of four
    // each adds 10 / 4 = 2.5, so 5 is expected.
    campaign.CreatePlayableCharacterSet(mpEngine->marrayElements, slots);
    // The named hero moves nothing; the two matched after him each a tenth of the team.
    EXPECT_FLOAT_EQ(gLoadingScreen.mfProgress, 2 * (10.0f / team));
    gLoadingScreen.mfProgress = before;
}
