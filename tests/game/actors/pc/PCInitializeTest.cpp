// A character made for a mission from the game's own tables: the hero's outfit for the kind of level,
// the portrait's buttons, counters and disabled slots.
#include "PCFixture.h"

#include "game/campaign/OWPCStatus.h"
#include "game/core/OWGlobalOptions.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/map/OWFastFindGrid.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sprites/OWFrameHolder.h"
#include "sampledata/tables/SDWriteTables.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <filesystem>

#include <string>

namespace {

using A = OWaction;

}   // namespace

class PCInitialize : public PCTest
{
protected:
    void SetUp() override
    {
        PCTest::SetUp();
        // The portrait's fonts and pictures are the sample's; the tables are copies of the game's own.
        std::filesystem::current_path(TK_SAMPLE_DATA_ROOT);
        mpResources = std::make_unique<ZEResourceManager>();
        mpResources->AttachResourceFile("Data/Interface/DEFAULT.RES");
        mSavedOptions = gGlobalOptions;
        gGlobalOptions.SetStartValues();
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
        ASSERT_TRUE(SDWriteTables(mTables.Path() / "Data"));
        mpCampaign = std::make_unique<OWCampaign>((mTables.Path() / "Data/Configuration").string());
        ASSERT_GE(OWProfileManager::GetInstance()->GetCharacterCount(), 8u);
        // The level's one size class.
        mpEngine->mpFastFindGrid->marrayHalfDiagonals.InsertLast(ZEGeoVector2D(6, 3));
    }

    void TearDown() override
    {
        PCTest::TearDown();
        gGlobalOptions = mSavedOptions;
        mpResources.reset();
        std::filesystem::current_path(mPreviousFolder);
    }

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
        mDescriptions.emplace_back(Profile(key), false, OWdifficulty::Normal);
        auto* pc = new OWElementActorPC(&mDescriptions.back());
        mpEngine->AddElement(pc, false, true);
        pc->Initialize();
        return pc;
    }

    const std::filesystem::path mPreviousFolder = std::filesystem::current_path();
    std::unique_ptr<ZEResourceManager> mpResources;
    OWglobalOptions mSavedOptions;
    OWFrameHolder mHolder;
    TemporaryFolder mTables;
};

TEST_F(PCInitialize, TheHeroWearsTheOutfitOfTheLevelAndTheCampaignKeepsIt)
{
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
        mpEngine->mbForestLevel = c.forest;
        OWPCDescription& description =
            mDescriptions.emplace_back(Profile(c.stored), false, OWdifficulty::Normal);
        OWElementActorPC hero(&description);
        EXPECT_TRUE(hero.IsTarlen());
        EXPECT_EQ(hero.mpProfile->key, c.worn) << c.stored << (c.forest ? " in the woods" : " in town");
        EXPECT_EQ(description.mpProfile, hero.mpProfile) << "the campaign's record follows";
    }
    OWElementActorPC other(&mDescriptions.emplace_back(Profile("Bramlet"), false, OWdifficulty::Normal));
    EXPECT_FALSE(other.IsTarlen());
    EXPECT_EQ(other.mpProfile->key, "Bramlet");
}

// A slot whose ammunition has a counter at 0 starts disabled, a purse while the ransom is too low; the
// buttons carry the action's tooltip, and a profile without a third action has two buttons.
TEST_F(PCInitialize, ThePortraitShowsTheSlotsAsTheyStand)
{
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
        mpCampaign->SetValue(OWCampaignValue::Ransom, c.ransom);
        OWElementActorPC* pc = Member(c.key);
        ASSERT_NE(pc->GetPortrait(), nullptr);
        OWWidgetPortrait& portrait = *pc->GetPortrait();
        EXPECT_EQ(portrait.mbTwoButtons, c.twoButtons) << c.key;
        for (uint16_t slot = 0; slot < (c.twoButtons ? 2 : 3); ++slot) {
            EXPECT_EQ(pc->IsActionSlotEnabled(slot), c.enabled[slot]) << c.key << " slot " << slot;
            EXPECT_EQ(portrait.IsActionWidgetEnabled(slot), c.enabled[slot]) << c.key << " slot " << slot;
            const auto& button = portrait.mActionButtons[slot];
            EXPECT_TRUE(button.mbTooltip) << c.key << " slot " << slot;
            EXPECT_EQ(button.mwsTooltip, OWElementActorPC::GetTooltipTextForAction(pc->GetAction(slot)));
        }
    }

    // With purses in hand, the ransom alone decides.
    for (const int32_t ransom : {49, 50}) {
        mpCampaign->SetValue(OWCampaignValue::Ransom, ransom);
        mDescriptions.emplace_back(Profile("TarlenKestrow"), false, OWdifficulty::Normal);
        mDescriptions.back().mStatus.muwPurses = 3;
        auto* hero = new OWElementActorPC(&mDescriptions.back());
        mpEngine->AddElement(hero, false, true);
        hero->Initialize();
        EXPECT_EQ(hero->IsActionSlotEnabled(2), ransom >= 50) << ransom;
        EXPECT_EQ(hero->GetPortrait()->muwActionCounters[2], 3);
    }
}

// The portrait's buttons send the messages that the level engine turns into selections and drops: a
// slot with drop flags drops one or five units, one without unselects.
TEST_F(PCInitialize, TheSlotButtonsSendTheirMessages)
{
    OWElementActorPC* pc = Member("Quellin");   // apples and nets may be dropped, begging not
    for (uint16_t slot = 0; slot < 3; ++slot) {
        const auto action = static_cast<uint32_t>(pc->GetAction(slot));
        ASSERT_NE(pc->mpPortraitMessages[slot], nullptr);
        EXPECT_EQ(pc->mpPortraitMessages[slot]->GetSubType(), OWsubTypePCMessage::MSG_SELECT_ACTION);
        EXPECT_EQ(pc->mpPortraitMessages[slot]->GetParameter(), action);
        const auto& button = pc->GetPortrait()->mActionButtons[slot];
        EXPECT_EQ(button.mpSelectMessage, pc->mpPortraitMessages[slot].get());
        EXPECT_EQ(button.mpUnselectMessage, pc->mpPortraitMessages[3].get());
        const bool drops = pc->mpProfile->ammo[slot] != 0;
        EXPECT_EQ(button.mpAlreadyUnselectedMessage, pc->mpPortraitMessages[drops ? 13 + slot : 3].get());
        EXPECT_EQ(button.mpReAlreadyUnselectedMessage, pc->mpPortraitMessages[drops ? 16 + slot : 3].get());
        EXPECT_EQ(pc->mpPortraitMessages[16 + slot]->GetSubType(), OWsubTypePCMessage::MSG_DROP_FIVE_AMMO);
        EXPECT_EQ(pc->mpPortraitMessages[16 + slot]->GetParameter(), action);
    }
    EXPECT_EQ(pc->mpPortraitMessages[3]->GetParameter(), 0u);
}
