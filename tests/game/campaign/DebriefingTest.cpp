/*
 * Builds a small campaign, sets mission results and sector work by hand, and compares the whole
 * text of the mission and hideout reports. With no interface texts loaded, only line breaks,
 * names, figures and the number of sentences can differ. The hideout report is handed no campaign,
 * yet it follows the state of the fixture's sectors, so that state has to be set before the text
 * is asked for.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/campaign/OWBrackfellStat.h"
#include "game/campaign/OWMissionStat.h"

#include <gtest/gtest.h>

namespace {

// Without the interface texts every sentence reads as the missing-text mark, which shows the report's
// shape: which sentences come, in which order, with which joints.
const std::wstring kMark = L"Bad menu text ID...";

std::wstring Line()
{
    return kMark + L"\n";
}

}   // namespace

TEST(Debriefing, TheSentencesOfAMissionWithAndWithoutMoney)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWMissionStat quiet;
    EXPECT_EQ(quiet.GetText(), L"\n" + Line() + Line() + Line() + L"\n" + Line() + Line());

    OWMissionStat busy;
    busy.mlBonusMoney = 40;
    busy.mlCampZeroKilled = 2;
    OWPCDescription recruit(fixture.Character("Paysan B"), false, OWdifficulty::Normal);
    recruit.mStatus.mName = L"Ann Holt";
    OWPCDescription fallen(fixture.Character("Paysan A"), false, OWdifficulty::Normal);
    fallen.mStatus.mName = L"Bo Reed";
    busy.AddNewPC(recruit);
    busy.AddNewPC(fallen);
    busy.RemoveNewPC(fallen);   // recruited and killed in the same mission
    // Compared with the quiet report, one sentence comes before the first blank line and the
    // middle part grows from three lines to five. Ann Holt is named and Bo Reed is not, since his
    // removal cancelled his recruitment.
    EXPECT_EQ(busy.GetText(), Line() + L"\n" + Line() + Line() + L"Ann Holt " + Line() + Line() + Line() +
                                  L"\n" + Line() + Line());
}

TEST(Debriefing, TheHideoutReportNamesTheSpecialistAmongSeveralWorkers)
{
    MissionRow won;
    won.id = "WN";
    won.level = "Ostmere";
    CampaignFixture fixture(StandardCharacters(), {Hub(), won});
    OWCampaign& campaign = fixture.Campaign();
    OWMission* mission = fixture.Mission("WN");
    // The status is set before UpdateAmount, because a sector produces only for a mission that was
    // won.
    mission->mlStatus = OWmissionStatus::Won;
    OWPCDescription* hero = campaign.GetGang().front();   // not the stones' specialist
    OWPCDescription* one = campaign.AddNewPeasantToGang(0);
    OWPCDescription* two = campaign.AddNewPeasantToGang(1);

    OWSectorProduction& stones = campaign.GetProductionSector(OWSectorProductionType::Stones);
    stones.AttachToScriptSector(nullptr, 1000);
    stones.AddOccupant({hero, {}, OWSectorProduction::kNoObstacle});
    stones.UpdateAmount(mission);   // 1000 / 1000 x 1 worker x 10
    OWSectorProduction& infirmary = campaign.GetProductionSector(OWSectorProductionType::Infirmary);
    // Two workers in this sector against one at the stones, so that the report covers both cases.
    for (OWPCDescription* worker : {one, two})
        infirmary.AddOccupant({worker, {}, OWSectorProduction::kNoObstacle});

    const std::wstring report = OWBrackfellStat({}).GetText();
    const std::wstring sectors = kMark + L" " + kMark + L" 1 " + kMark + L".\n" + kMark + L".\n";
    EXPECT_EQ(report, kMark + L"\n" + sectors + L"\n" + Line() + Line() + Line());
}

TEST(Debriefing, AVisitAfterAMissionThatMakesNothingReportsNothingMade)
{
    MissionRow won;
    won.id = "WN";
    won.level = "Ostmere";
    won.production = 20;
    MissionRow other;
    other.id = "OT";
    other.level = "Wexby";
    // Has the same production as the won mission, so a result of 0 below can come only from its
    // status.
    other.production = 20;
    CampaignFixture fixture(StandardCharacters(), {Hub(), won, other});
    OWCampaign& campaign = fixture.Campaign();
    OWPCDescription* cook = campaign.AddNewPeasantToGang(0);
    OWSectorProduction& food = campaign.GetProductionSector(OWSectorProductionType::Food);
    food.AttachToScriptSector(nullptr, 100);
    food.AddOccupant({cook, {}, OWSectorProduction::kNoObstacle});
    // Taken with the cook already at work but before any update, so the later reports can differ
    // from it only by what was made.
    const std::wstring nothing = OWBrackfellStat({}).GetText();

    // A lost mission, one played again and so unplayed, and none at all make nothing: the meals of the
    // visit before are in the stock, not in this visit's report.
    const struct
    {
        const char* what;
        OWMission* mission;
        OWmissionStatus status;
    } cases[] = {{"lost", fixture.Mission("OT"), OWmissionStatus::Lost},
                 {"played again", fixture.Mission("OT"), OWmissionStatus::NotPlayed},
                 {"none", nullptr, OWmissionStatus::NotPlayed}};
    for (const auto& c : cases) {
        OWMission* before = fixture.Mission("WN");
        before->mlStatus = OWmissionStatus::Won;
        // Empties the stock, so that each round starts alike and ends with the same 2 meals.
        food.SetAmount(0);
        food.UpdateAmount(before);   // 100 / 1000 x 1 worker x 20
        // 100 / 1000 x 1 x 20 = 2. Without something made first, the fall to 0 below would prove
        // nothing.
        ASSERT_EQ(food.GetProducedAmount(), 2);
        // Shows that the report does change when meals are made, which gives the final comparison
        // its meaning.
        ASSERT_NE(OWBrackfellStat({}).GetText(), nothing);

        // The last row has no mission to mark and passes the null pointer on to UpdateAmount.
        if (c.mission != nullptr)
            c.mission->mlStatus = c.status;
        food.UpdateAmount(c.mission);
        EXPECT_EQ(food.GetProducedAmount(), 0) << c.what;
        // The amount made is set anew at each update, while the stock carries over: 0 made, 2
        // still there.
        EXPECT_EQ(food.GetAmount(), 2) << c.what;
        EXPECT_EQ(OWBrackfellStat({}).GetText(), nothing) << c.what;
    }
}
