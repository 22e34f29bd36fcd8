/*
 * Feeds hand-made mission tables to a campaign and follows them from the accessibility rules to
 * the offered list, the choice of the next mission and the bookkeeping after it. Determining the
 * missions filters the table into accessible and pending lists and picks the blazon mission;
 * reporting a mission as done then updates history, blazons, progression and the ARES state. These
 * steps build on each other, so the tests call them in that order. Resetting the campaign puts the
 * missions back to unplayed, so whatever a case relies on is set again afterwards. Random choices
 * are seeded.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/profiles/OWMissionProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Everything not passed in keeps the default of the row, the location included. Two rows that
// should be offered side by side therefore need different locations, or the filter for one place
// drops one of them.
MissionRow Row(const std::string& id, const std::string& level, const std::string& required = "")
{
    MissionRow row;
    row.id = id;
    row.level = level;
    row.required = required;
    return row;
}

// An id packs two characters into 16 bits, the first in the low byte: "M1" is 0x4D and 0x31 and is
// stored as 0x314D. Unpacking in that order gives back the text used in the rows and keeps the
// order of the list.
std::vector<std::string> Ids(const OWCampaign::MissionList& list)
{
    std::vector<std::string> ids;
    for (const OWMission* mission : list)
        ids.push_back({static_cast<char>(mission->GetID() & 0xFF), static_cast<char>(mission->GetID() >> 8)});
    return ids;
}

// The braces choose the constructor that takes a list of characters, so the result has exactly two
// of them, whatever their values are.
std::string IdText(const OWMission* mission)
{
    return {static_cast<char>(mission->GetID() & 0xFF), static_cast<char>(mission->GetID() >> 8)};
}

}   // namespace

// A chain of missions that each need the one before is played through without the hideout, each one
// chosen by the rules alone; when nothing is left the gang goes home.
TEST(MissionSelection, ASmallCampaignIsWalkedFromFirstMissionToLast)
{
    MissionRow second = Row("M2", "Caldwick", "M1");
    second.location = "Caldwick";
    MissionRow third = Row("M3", "Thornholt", "M2");
    third.location = "Thornholt";
    MissionRow first = Row("M1", "Ostmere");
    // A mission offered again is unplayed again: each one excludes itself once played.
    first.excluding = "M1";
    second.excluding = "M2";
    third.excluding = "M3";
    CampaignFixture fixture(StandardCharacters(), {Hub(), first, second, third});
    OWCampaign& campaign = fixture.Campaign();
    std::srand(1);

    std::vector<std::string> played;
    // Six turns are more than the three missions need, so a campaign that never reaches the
    // hideout ends as a failed comparison and not as an endless loop.
    for (int turn = 0; turn < 6; ++turn) {
        OWMission* mission = campaign.DetermineNextMission();
        // The hideout as the next mission means that nothing is left to play, so it is not
        // recorded as played.
        if (mission == campaign.GetHub())
            break;
        played.push_back(IdText(mission));
        // Without this report the mission would stay unplayed and the ones that require it would
        // never open.
        campaign.SetMissionDone(true, nullptr);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(campaign.GetCurrentMission(), campaign.GetHub());
    // The history is copied into a list only to reuse the helper. Coming home adds no entry to it.
    EXPECT_EQ(Ids({campaign.GetHistory().begin(), campaign.GetHistory().end()}),
              (std::vector<std::string>{"M1", "M2", "M3"}));
    EXPECT_EQ(campaign.GetNumberOfMissionsDone(), 3u);
    EXPECT_EQ(campaign.GetProgression(), 75u);   // three of four, the hub counted
}

TEST(MissionSelection, TwoMissionsOnOfferSendTheGangToTheHideoutAndTheOtherAges)
{
    MissionRow a = Row("AA", "Ostmere");
    MissionRow b = Row("BB", "Caldwick");
    b.location = "Caldwick";
    b.type = "attack";
    // An attack mission that asks for blazons becomes the blazon mission of the offer. With a
    // greatest age of 1 it survives being passed over just once.
    b.blazonsRequired = 2;
    b.maxAge = 1;
    CampaignFixture fixture(StandardCharacters(), {Hub(), a, b});
    OWCampaign& campaign = fixture.Campaign();
    std::srand(7);

    // With more than one mission on offer the choice is the player's, so the gang goes to the
    // hideout and the history stays empty.
    EXPECT_EQ(campaign.DetermineNextMission(), campaign.GetHub());
    EXPECT_TRUE(campaign.GetHistory().empty());
    EXPECT_EQ(Ids(campaign.GetAccessibleMissions()),
              (std::vector<std::string>{"BB", "AA"}));   // by level name
    EXPECT_EQ(campaign.GetBlazonMission(), fixture.Mission("BB"));

    // Choosing one mission ages the one left behind, here from 0 to 1, which is its limit. The
    // choice is kept: the next call answers with it and does not filter the table afresh.
    campaign.SelectNextMission(fixture.Mission("AA"));
    EXPECT_EQ(campaign.GetNextMission(), fixture.Mission("AA"));
    EXPECT_EQ(fixture.Mission("BB")->muwAge, 1);
    EXPECT_EQ(campaign.DetermineNextMission(), fixture.Mission("AA"));
    campaign.SetMissionDone(true, nullptr);

    // The attack mission reached its greatest age unplayed: it is dropped and counted as lost.
    campaign.DetermineNextMission();
    EXPECT_EQ(fixture.Mission("BB")->mlStatus, OWmissionStatus::Lost);
}

TEST(MissionSelection, FiltersOfTheOfferedList)
{
    // Tactical missions wait while a blazon mission is offered, and come back on the map's click.
    MissionRow attack = Row("AT", "Caldwick");
    attack.type = "attack";
    attack.location = "Caldwick";
    MissionRow tactical = Row("TA", "Ostmere");
    tactical.type = "tactical";
    // Two of one place: the lower priority number stays.
    MissionRow near = Row("N1", "Thornholt");
    near.location = "Thornholt";
    near.priority = 1;
    MissionRow far = Row("N2", "Thornholt");
    far.location = "Thornholt";
    far.priority = 2;
    CampaignFixture fixture(StandardCharacters(), {Hub(), attack, tactical, near, far});
    OWCampaign& campaign = fixture.Campaign();
    std::srand(3);

    campaign.DetermineAccessibleMissions();
    // The second mission at Thornholt appears in neither list: losing its place to a lower number
    // is not the same as waiting.
    EXPECT_EQ(Ids(campaign.GetAccessibleMissions()), (std::vector<std::string>{"AT", "N1"}));
    EXPECT_EQ(Ids(campaign.GetPendingMissions()), (std::vector<std::string>{"TA"}));
    EXPECT_TRUE(campaign.CanConvertMissionToBlazons(*fixture.Mission("AT")) == false);   // needs no blazon
    campaign.SwapPendingToAccessibleMissions();
    // The waiting mission is put at the end and not sorted in: by level name Ostmere would stand
    // before Thornholt.
    EXPECT_EQ(Ids(campaign.GetAccessibleMissions()), (std::vector<std::string>{"AT", "N1", "TA"}));
    EXPECT_TRUE(campaign.GetPendingMissions().empty());
}

TEST(MissionSelection, APlaceNumberedZeroFromADamagedTableIsFilteredLikeAnyOther)
{
    // No table text names place 0, but a compiled table may hold it: the first such mission starts
    // the place and the one behind it with a higher number gives way.
    MissionRow first = Row("Z1", "Alder");
    first.priority = 1;
    MissionRow second = Row("Z2", "Birch");
    second.priority = 2;
    CampaignFixture fixture(StandardCharacters(), {Hub(), first, second});
    // The place is written straight into the profile because a row cannot express it. This has to
    // happen before the missions are determined, since the filter reads the place there.
    for (const char* id : {"Z1", "Z2"})
        const_cast<OWMissionProfile*>(fixture.Mission(id)->mpProfile)->location =
            static_cast<OWmissionLocation>(0);
    // An age that the mission must lose: giving way to another one at the same place sets it back
    // to 0, as the last check shows.
    fixture.Mission("Z2")->muwAge = 1;
    std::srand(7);
    fixture.Campaign().DetermineAccessibleMissions();
    EXPECT_EQ(Ids(fixture.Campaign().GetAccessibleMissions()), (std::vector<std::string>{"Z1"}));
    EXPECT_EQ(fixture.Mission("Z2")->muwAge, 0);
}

TEST(MissionSelection, AHistoricalMissionAtItsLastChanceIsOfferedAlone)
{
    MissionRow old = Row("OL", "Ostmere");
    old.maxAge = 3;
    MissionRow other = Row("OT", "Caldwick");
    other.location = "Caldwick";
    CampaignFixture fixture(StandardCharacters(), {Hub(), old, other});
    // One below the limit of 3 is the last chance, because age 3 is already refused. That pushes
    // everything else off the offer for this turn.
    fixture.Mission("OL")->muwAge = 2;
    std::srand(5);
    fixture.Campaign().DetermineAccessibleMissions();
    EXPECT_EQ(Ids(fixture.Campaign().GetAccessibleMissions()), (std::vector<std::string>{"OL"}));
    // The mission pushed aside does not age, so it loses none of its own time.
    EXPECT_EQ(fixture.Mission("OT")->muwAge, 0);
}

// The answer comes as a text that names the rule which refused the mission, or OK. The limits for
// money are inclusive at both ends, while the age must stay below its limit: 2 passes and 3 does
// not.
TEST(MissionAccessibility, EachRuleWithItsReason)
{
    MissionRow m = Row("MM", "Ostmere", "RQ");
    m.minRansom = 100;
    m.maxRansom = 500;
    m.minGang = 1;
    m.maxGang = 2;
    m.maxAge = 3;
    m.aresDependent = true;
    // One letter for each ARES state from 0 to 9, so only state 0 is refused here. State 10 has no
    // letter and is refused too, while -1 stands for no state and skips the rule.
    m.aresAllowed = "nyyyyyyyyy";
    MissionRow required = Row("RQ", "Caldwick");
    required.location = "Caldwick";
    CampaignFixture fixture(StandardCharacters(), {Hub(), m, required});
    OWCampaign& campaign = fixture.Campaign();
    OWMission& mission = *fixture.Mission("MM");
    fixture.Mission("RQ")->mlStatus = OWmissionStatus::Lost;   // a lost mission counts as played

    // In each row at most one value breaks a rule, so the reason cannot depend on the order in
    // which the rules are tested. A ransom of -1 is not below the minimum of 100 but above the
    // maximum of 500.
    const struct
    {
        const char* what;
        int32_t ransom;
        int extraMembers;
        uint16_t age;
        int8_t ares;
        const char* reason;
    } cases[] = {
        {"exactly the least money", 100, 0, 0, -1, "OK"},
        {"exactly the most money", 500, 0, 0, -1, "OK"},
        {"too poor", 99, 0, 0, -1, "Not enough money"},
        {"a debt is a fortune", -1, 0, 0, -1, "Too much money"},
        {"too many", 100, 2, 0, -1, "Too many gang members"},
        {"one short of the age", 100, 0, 2, -1, "OK"},
        {"too old", 100, 0, 3, -1, "Age limit exceeded"},
        {"no ARES state passes", 100, 0, 0, -1, "OK"},
        {"a refused state", 100, 0, 0, 0, "Incompatible with ARES state"},
        {"an allowed state", 100, 0, 0, 1, "OK"},
        {"the end of the campaign", 100, 0, 0, 10, "Incompatible with ARES state"},
    };
    for (const auto& c : cases) {
        // The reset sends away the peasants of the previous row and makes the required mission
        // unplayed again, which is why its status is set anew on the next line.
        campaign.Reset();
        fixture.Mission("RQ")->mlStatus = OWmissionStatus::Lost;
        campaign.SetValue(OWCampaignValue::Ransom, c.ransom);
        // The reset leaves one hero, so two extra members make a gang of three against the limit
        // of two.
        for (int i = 0; i < c.extraMembers; ++i)
            campaign.AddNewPeasantToGang();
        mission.muwAge = c.age;
        campaign.SetARES(c.ares);
        std::string reason;
        mission.IsAccessible(reason);
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    // Here the status is not set again, so the requirement is open. The starting ransom of 100
    // meets the minimum exactly and cannot be the reason for the refusal.
    campaign.Reset();
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), 100);
    std::string reason;
    mission.IsAccessible(reason);
    EXPECT_EQ(reason, "Some missions are required to be played");
}

TEST(MissionAccessibility, AnIdThatNamesNoMissionCountsAsUnplayed)
{
    MissionRow needy = Row("NE", "Ostmere", "ZZ");
    MissionRow shy = Row("SH", "Caldwick");
    shy.excluding = "ZZ";
    CampaignFixture fixture(StandardCharacters(), {Hub(), needy, shy});
    // The same missing id has opposite effects: as a requirement it can never be met and blocks
    // the mission, as an exclusion it never applies and lets the mission through.
    EXPECT_FALSE(fixture.Mission("NE")->IsAccessible());
    EXPECT_TRUE(fixture.Mission("SH")->IsAccessible());
}

TEST(MissionOutcome, LosingTheOfferedBlazonMissionClearsTheBlazonsAndRecordsAPseudoMission)
{
    MissionRow pseudo = Row("PS", "Ostmere");
    pseudo.type = "pseudo";
    pseudo.blazonsRequired = 3;
    pseudo.aresLost = 4;
    MissionRow other = Row("OT", "Caldwick");
    other.location = "Caldwick";
    CampaignFixture fixture(StandardCharacters(), {Hub(), pseudo, other});
    OWCampaign& campaign = fixture.Campaign();
    campaign.SetValue(OWCampaignValue::Blazons, 2);
    // Losing a mission that is not the blazon mission leaves the blazons already gathered alone.
    campaign.SetMissionDone(false, fixture.Mission("OT"));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 2);
    std::srand(2);
    // This call is what puts the blazon mission in place; the loss below is measured against it.
    campaign.DetermineAccessibleMissions();
    ASSERT_EQ(campaign.GetBlazonMission(), fixture.Mission("PS"));
    campaign.SetMissionDone(false, fixture.Mission("PS"));
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Blazons), 0);
    // The state comes from the row's value for a lost mission. The outcome is also kept apart from
    // the mission itself, as status 2 with the id.
    EXPECT_EQ(campaign.GetARES(), 4);
    EXPECT_EQ(campaign.GetLastPseudoMissionStatus(), 2);
    EXPECT_EQ(campaign.GetLastPseudoMissionID(), CampaignFixture::IdOf("PS"));
}

TEST(MissionOutcome, PeasantsToConvertIntoBlazons)
{
    MissionRow attack = Row("AT", "Ostmere");
    attack.type = "attack";
    attack.blazonsRequired = 3;
    attack.peasantsPerBlazon = 2;
    CampaignFixture fixture(StandardCharacters(), {Hub(), attack});
    OWCampaign& campaign = fixture.Campaign();
    // The answer is the smaller of what the mission still takes and the peasants at hand: 3
    // blazons at 2 peasants each need 6. A team of 5 has 4 besides the hero, a team of 10 has
    // enough for the 6, and the hero alone gives 0.
    const struct
    {
        int team;
        uint16_t expected;
    } cases[] = {{5, 4}, {10, 6}, {1, 0}};
    for (const auto& c : cases) {
        campaign.Reset();
        // Counting starts at 1 because the reset already left the hero in the gang.
        for (int i = 1; i < c.team; ++i)
            campaign.AddNewPeasantToGang();
        campaign.ForceNextMission(fixture.Mission("AT"));
        EXPECT_EQ(campaign.GetNumberOfPeasantsToConvertToBlazons(), c.expected) << c.team;
    }
}

TEST(MissionSelection, AForcedMissionKeepsTheOthersInPlace)
{
    CampaignFixture fixture(StandardCharacters(), {Hub(), Row("AA", "Ostmere")});
    OWCampaign& campaign = fixture.Campaign();
    OWMission* before = fixture.Mission("AA");
    campaign.ForceNextMission("BrackfellOutro", "Brackfell", true);
    ASSERT_NE(campaign.GetNextMission(), nullptr);
    EXPECT_EQ(campaign.GetNextMission()->mpProfile->missionFile, "BrackfellOutro");
    EXPECT_EQ(fixture.Mission("AA"), before);
    // Adding a mission must not move the existing ones in memory, because the campaign's lists
    // hold plain pointers to them.
    EXPECT_EQ(&campaign.GetMissions()[1], before);
    // Found again by names in any letter case, without a second copy.
    campaign.ForceNextMission("brackfelloutro", "BRACKFELL", true);
    // The hideout, the mission from the row and the forced one make three, even after the second
    // call.
    EXPECT_EQ(campaign.GetMissions().size(), 3u);
}

// A mission that the table lacks, played directly, leaves the campaign's state as it stood whether it is
// won or lost; the epilogue made the same way ends the campaign either way.
TEST(MissionOutcome, AForcedMissionKeepsTheCampaignStateAndTheEpilogueEndsIt)
{
    CampaignFixture fixture(StandardCharacters(), {Hub(), Row("AA", "Ostmere")});
    OWCampaign& campaign = fixture.Campaign();
    const struct
    {
        const char* file;
        bool won;
        int8_t ares;
    } cases[] = {{"Elsewhere", true, 5},
                 {"Elsewhere", false, 5},
                 {"BrackfellOutro", true, 11},
                 {"BrackfellOutro", false, 11}};
    for (const auto& c : cases) {
        // Set again for each row, because the epilogue leaves 11 behind and the other mission has
        // to be seen keeping the 5.
        campaign.SetARES(5);
        campaign.ForceNextMission(c.file, "Brackfell", true);
        OWMission* forced = campaign.GetNextMission();
        ASSERT_NE(forced, nullptr);
        ASSERT_EQ(forced->mpProfile->missionFile, c.file);
        campaign.SetMissionDone(c.won, forced);
        EXPECT_EQ(campaign.GetARES(), c.ares) << c.file << (c.won ? " won" : " lost");
    }
}

TEST(MissionOutcome, ProgressionOfTablesWithoutCountedMissionsAndWithTheFinalOne)
{
    // Ambushes and tactical missions alone give nothing to divide by; a fresh campaign has no
    // pseudo mission to report.
    {
        MissionRow hub = Hub();
        hub.type = "ambush";
        MissionRow tactical = Row("TA", "Ostmere");
        tactical.type = "tactical";
        CampaignFixture uncounted(StandardCharacters(), {hub, tactical});
        // Won and still not counted: with an ambush and a tactical mission the divisor would be 0,
        // so the answer must be a plain 0 and not a division.
        uncounted.Mission("TA")->mlStatus = OWmissionStatus::Won;
        EXPECT_EQ(uncounted.Campaign().GetProgression(), 0u);
        EXPECT_EQ(uncounted.Campaign().GetLastPseudoMissionID(), 0u);
    }

    MissionRow finale = Row("HI", "Ostmere");
    MissionRow other = Row("OT", "Caldwick");
    other.location = "Caldwick";
    CampaignFixture ending(StandardCharacters(), {Hub(), finale, other});
    ending.Mission("HI")->mlStatus = OWmissionStatus::Won;
    // Winning this mission fills the progression whatever else is open. By counting alone, one of
    // three missions would give 33.
    EXPECT_EQ(ending.Campaign().GetProgression(), 100u);
}
