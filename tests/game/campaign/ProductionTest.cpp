/*
 * Puts workers into the hideout's sectors and checks what comes out: goods, stock laid out on the
 * ground, experience and healing. A sector's output grows with its value, its valid occupants and
 * the production of the mission just played, which must have been won. The text formatter and the
 * hideout report, which turn results into sentences, are tested here as well.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/campaign/OWBrackfellStat.h"
#include "game/campaign/OWTextFormat.h"

#include <gtest/gtest.h>

namespace {

// The campaign in the fixture owns the three characters; the pointers are only borrowed and stay
// valid as long as it lives. They join after the usual hero in town, so the gang has four members.
// The mission is marked as won because a lost one yields nothing.
class Production : public ::testing::Test
{
protected:
    Production() : fixture(StandardCharacters(), {Hub(), Won()})
    {
        mission = fixture.Mission("WN");
        mission->mlStatus = OWmissionStatus::Won;
        OWCampaign& campaign = fixture.Campaign();
        hero = campaign.AddToGang(std::make_unique<OWPCDescription>(fixture.Character("Tarlen des bois"),
                                                                    false, OWdifficulty::Normal));
        peasant = campaign.AddNewPeasantToGang(0);
        dunmolt = campaign.AddToGang(
            std::make_unique<OWPCDescription>(fixture.Character("Bramlet"), false, OWdifficulty::Normal));
    }

    static MissionRow Won()
    {
        MissionRow row;
        row.id = "WN";
        row.level = "Ostmere";
        // Together with the sector's value this scales the output. Ten keeps the sums short: a
        // value of 100 and one plain worker come to 10 points of healing.
        row.production = 10;
        return row;
    }

    // A sector bound with its value, as the hideout script binds it, with workers.
    OWSectorProduction Sector(OWSectorProductionType type, uint16_t value,
                              const std::vector<OWPCDescription*>& workers)
    {
        OWSectorProduction sector(type);
        // The value has to be attached before any output is computed. No script sector is needed
        // for that, so null is passed.
        sector.AttachToScriptSector(nullptr, value);
        for (OWPCDescription* worker : workers)
            sector.AddOccupant({worker, {}, OWSectorProduction::kNoObstacle});
        return sector;
    }

    CampaignFixture fixture;
    OWMission* mission = nullptr;
    OWPCDescription* hero = nullptr;
    OWPCDescription* peasant = nullptr;
    OWPCDescription* dunmolt = nullptr;
};

}   // namespace

TEST_F(Production, AWorkshopMakesMoreWithItsSpecialist)
{
    // Two ordinary workers at a value of 100 make 2 arrows. A specialist counts twice, so the same
    // number of people makes 1 + 2 = 3 further down.
    OWSectorProduction plain = Sector(OWSectorProductionType::Arrows, 100, {peasant, dunmolt});
    plain.UpdateAmount(mission);
    EXPECT_EQ(plain.GetProducedAmount(), 2);
    EXPECT_EQ(plain.GetAmount(), 2);
    OWSectorProduction special = Sector(OWSectorProductionType::Arrows, 100, {peasant, hero});
    EXPECT_EQ(special.GetSpecialist(), hero);
    special.UpdateAmount(mission);
    EXPECT_EQ(special.GetProducedAmount(), 3);

    mission->mlStatus = OWmissionStatus::Lost;
    OWSectorProduction idle = Sector(OWSectorProductionType::Arrows, 100, {peasant, hero});
    // A stock from before shows that a lost mission adds nothing but also takes nothing away.
    idle.SetAmount(7);
    idle.UpdateAmount(mission);
    EXPECT_EQ(idle.GetProducedAmount(), 0);
    EXPECT_EQ(idle.GetAmount(), 7);
    EXPECT_EQ(idle.ComputeExperience(mission), 0);
    EXPECT_EQ(idle.ComputeProduction(nullptr), 0);
}

TEST_F(Production, TheStockIsLaidOutFiveItemsAPoint)
{
    // Three points hold at most 15 items. A stock of 12 gives 5, 5 and 2; of 20 the last 5 are not
    // laid out. An empty stock gives an empty list and no zeros.
    const struct
    {
        uint16_t stock;
        std::vector<uint16_t> laid;
    } cases[] = {{12, {5, 5, 2}}, {15, {5, 5, 5}}, {20, {5, 5, 5}}, {0, {}}};
    for (const auto& c : cases) {
        OWSectorProduction sector(OWSectorProductionType::Stones);
        for (int i = 0; i < 3; ++i)
            sector.AddProductionPoint(OWSectorProduction::Point{});
        sector.SetAmount(c.stock);
        EXPECT_EQ(sector.DistributeAmount(), c.laid) << c.stock;
    }
}

TEST_F(Production, TrainingGroundsGiveExperienceToThoseWhoMayTrain)
{
    // The peasant is put in on purpose although he may not train here: sitting in the sector must
    // neither give him experience nor add to the hero's 60.
    OWSectorProduction archery = Sector(OWSectorProductionType::ArcheryTraining, 300, {hero, peasant});
    EXPECT_TRUE(archery.IsOccupantValid(*hero));
    EXPECT_FALSE(archery.IsOccupantValid(*peasant));
    archery.UpdateExperience(mission);   // 300 / 100 x 2 (the specialist) x 10
    // Sixty is less than a hundred, so the capacity does not move yet.
    EXPECT_EQ(hero->mStatus.GetCapacity(OWSkillName::Shooting), 10u + 0u);
    EXPECT_EQ(hero->mStatus.GetExperience(OWSkillName::Shooting), 60u);
    EXPECT_EQ(peasant->mStatus.GetExperience(OWSkillName::Shooting), 0u);

    OWSectorProduction fighting = Sector(OWSectorProductionType::FightingTraining, 500, {peasant});
    // No specialist this time: 500 / 100 x 1 x 10 = 50.
    fighting.UpdateExperience(mission);
    EXPECT_EQ(peasant->mStatus.GetCapacity(OWSkillName::Fighting), 20u + 0u);
    EXPECT_EQ(peasant->mStatus.GetExperience(OWSkillName::Fighting), 50u);
    EXPECT_FALSE(OWSectorProduction(OWSectorProductionType::RelicPlace).IsOccupantValid(*hero));
    OWSectorProduction infirmary = Sector(OWSectorProductionType::Infirmary, 100, {dunmolt});
    EXPECT_EQ(infirmary.ComputeHealing(mission), 10);
    EXPECT_EQ(OWSectorProduction::ConvertTypeToAction(OWSectorProductionType::Wasps), OWaction::Wasp);
    // A sector whose product is not carried as ammunition has no action, so callers must be ready
    // for none.
    EXPECT_EQ(OWSectorProduction::ConvertTypeToAction(OWSectorProductionType::Infirmary), OWaction::None);
}

// The arguments are checked against the whole format. One mismatch returns the format as it
// stands, so "%d and %d" with a single number does not even fill in the first. A width taken from
// the arguments and the writing conversion %n are refused in the same way.
TEST(TextFormat, ConversionsAreOnlyCarriedOutForTheirArguments)
{
    const struct
    {
        const wchar_t* format{};
        // Initialising the member directly in the table keeps the argument arrays alive as long as
        // the table; assigning such a list later would leave it dangling.
        std::initializer_list<OWTextArgument> arguments;
        const wchar_t* text{};
    } cases[] = {
        {L"%d coins", {int32_t{12}}, L"12 coins"},
        {L"%s joins, %i%%", {std::wstring(L"Odo"), int32_t{5}}, L"Odo joins, 5%"},
        {L"[%5d|%-4ls]", {int32_t{7}, std::wstring(L"ab")}, L"[    7|ab  ]"},
        {L"%s", {int32_t{3}}, L"%s"},                 // a number for a text
        {L"%d and %d", {int32_t{3}}, L"%d and %d"},   // too few arguments
        {L"%n", {int32_t{3}}, L"%n"},
        {L"%*d", {int32_t{3}}, L"%*d"},
        {L"no conversion", {int32_t{3}}, L"no conversion"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWFormatText(c.format, c.arguments), c.text) << c.format;
}

TEST_F(Production, TheHideoutReportWithNothingDone)
{
    // Without the interface texts every sentence reads as the missing-text mark.
    const std::wstring mark = L"Bad menu text ID...";
    const std::wstring report = OWBrackfellStat({10, 50, 60}).GetText();
    // Five sentences remain when nothing was done: two share the first line, and three follow
    // after an empty line.
    EXPECT_EQ(report, mark + L" " + mark + L"\n\n" + mark + L"\n" + mark + L"\n" + mark + L"\n");
}
