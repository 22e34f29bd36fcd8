/*
 * Builds small campaigns through the fixture and checks how a character's status, the gang, the
 * reservists and the mission team change together. Experience, ammunition and names are tried on
 * single status records first; the gang tests then move characters between the lists and compare
 * the pointers that come back. The gang override is a global that a campaign reads when it is
 * reset, so a test sets it, resets, and clears it before anything else can pick it up. Random
 * draws are seeded or kept down to one possible answer.
 */
#include "game/campaign/CampaignFixture.h"

#include "game/core/OWGlobalOptions.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

// Scaled experience pays one point of capacity per full hundred and keeps the rest: 250 x 1.5 =
// 375, so capacity 10 becomes 13 and 75 remain. At 98 the nine points of 900 stop at 100 and the
// remainder is dropped, while a skill that is already full is left untouched, its 500 included.
TEST(HumanStatus, ExperienceTurnsIntoCapacity)
{
    const struct
    {
        const char* what;
        uint32_t capacity, experience;
        float factor;
        uint32_t capacityAfter, experienceAfter;
    } cases[] = {
        {"below a hundred", 10, 60, 1.5f, 10, 90},
        {"hundreds carried", 10, 250, 1.5f, 13, 75},
        {"never above full", 98, 900, 1.0f, 100, 0},
        {"full capacity keeps its experience", 100, 500, 1.0f, 100, 500},
    };
    for (const auto& c : cases) {
        OWHumanStatus status;
        status.SetCapacity(OWSkillName::Shooting, c.capacity);
        // Slot 1 of the experience array belongs to shooting, slot 0 to fighting; the check on
        // fighting below shows that scaling one skill leaves the other alone.
        status.maulExperience[1] = c.experience;
        status.ScaleExperience(OWSkillName::Shooting, c.factor);
        EXPECT_EQ(status.GetCapacity(OWSkillName::Shooting), c.capacityAfter) << c.what;
        EXPECT_EQ(status.GetExperience(OWSkillName::Shooting), c.experienceAfter) << c.what;
        EXPECT_EQ(status.GetCapacity(OWSkillName::Fighting), 0u) << c.what;
    }
    OWHumanStatus status;
    // Plain adding converts by the same hundreds: 230 gives 2 points and leaves 30.
    status.AddExperience(OWSkillName::Fighting, 230);
    EXPECT_EQ(status.GetCapacity(OWSkillName::Fighting), 2u);
    EXPECT_EQ(status.GetExperience(OWSkillName::Fighting), 30u);
}

TEST(CharacterStatus, StartingAmmunitionFollowsTheDifficulty)
{
    // The adjustment is not one ratio: easy adds 2 to 6 but 3 to 12, hard takes 2 from 6 and 3
    // from 12. An amount such as 7 passes unchanged at both difficulties.
    const struct
    {
        uint16_t amount;
        OWdifficulty difficulty;
        uint16_t expected;
    } cases[] = {{6, OWdifficulty::Easy, 8},  {12, OWdifficulty::Easy, 15}, {6, OWdifficulty::Hard, 4},
                 {12, OWdifficulty::Hard, 9}, {6, OWdifficulty::Normal, 6}, {7, OWdifficulty::Easy, 7},
                 {7, OWdifficulty::Hard, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(OWPCStatus::AdjustStartingAmmo(c.amount, c.difficulty), c.expected)
            << c.amount << " " << static_cast<int>(c.difficulty);

    CampaignFixture fixture(StandardCharacters(), {Hub()});
    // Eat and guzzle share the food counter: the later amount stays.
    OWPCStatus status(*fixture.Character("Paysan A"), true, OWdifficulty::Easy);
    EXPECT_EQ(status.muwStones, 15);
    EXPECT_EQ(status.muwFood, 7);
    EXPECT_EQ(status.mwLifePoints, 100);
    EXPECT_EQ(status.GetCapacity(OWSkillName::Fighting), 20u);
    // Taken before the start slot is set, so that the later changes to the source cannot reach it.
    OWPCStatus copy(status);
    status.mwBeamMeIndex = 4;
    // Copying a status deliberately leaves the start slot behind: the source holds 4, the copy has
    // none. Code that needs the slot must carry it over itself.
    EXPECT_EQ(OWPCStatus(status).mwBeamMeIndex, OWPCStatus::kNoStartSlot);
    EXPECT_EQ(copy.muwStones, 15);

    std::ostringstream captured;
    // The stream buffer has to be put back before the captured stream goes out of scope, otherwise
    // later error output would write into a destroyed buffer.
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    status.SetAmmoAmount(OWaction::Climb, 3);
    status.SetAmmoAmount(OWaction::Hit, 3);
    std::cerr.rdbuf(old);
    // Two calls leave a single message, so one of the two actions is accepted silently and the
    // other is only reported, without an exception.
    EXPECT_EQ(captured.str(), "Unknown action 21\n.");
}

TEST(CharacterStatus, HeroesAreNamedByTheirTextAndPeasantsFallBackWhenNamesRunOut)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    // Without interface texts every drawn name is the same one: the second peasant gets the fallback.
    OWPCDescription* first = campaign.AddNewPeasantToGang(0);
    OWPCDescription* second = campaign.AddNewPeasantToGang(0);
    EXPECT_NE(first->mStatus.mName, L"Misteryman");
    EXPECT_EQ(second->mStatus.mName, L"Misteryman");
    EXPECT_TRUE(campaign.IsPeasantNameRegistered(first->mStatus.mName));
    // The fallback name is not entered in the register, so it can be handed out to more than one
    // peasant.
    EXPECT_FALSE(campaign.IsPeasantNameRegistered(L"Misteryman"));
    OWCharacterProfile stranger = *fixture.Character("Bramlet");
    stranger.name = "Somebody";
    // A profile name without a text of its own gets a fixed name instead of failing.
    EXPECT_EQ(OWPCStatus::GenerateName(stranger), L"Super Star !");
}

TEST(Gang, ANewCampaignHasTheHeroInTownAlone)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    ASSERT_EQ(campaign.GetGang().size(), 1u);
    EXPECT_EQ(campaign.GetGang()[0]->mpProfile->name, "Tarlen des villes");
    EXPECT_EQ(campaign.GetGang()[0]->mStatus.muwPurses, 6);
    // After a reset the team already holds the hero, so a mission can start without anybody being
    // picked.
    EXPECT_EQ(campaign.GetMissionTeam(), campaign.GetGang());

    // The letters are turned into members in their order, here two heroes and a peasant. They
    // replace the usual start, which is why the hero in town is missing from the list.
    gGlobalOptions.strGangOverride = "tlA";
    campaign.Reset();
    gGlobalOptions.strGangOverride.clear();
    ASSERT_EQ(campaign.GetGang().size(), 3u);
    EXPECT_EQ(campaign.GetGang()[0]->mpProfile->name, "Tarlen des bois");
    EXPECT_EQ(campaign.GetGang()[1]->mpProfile->name, "Bramlet");
    EXPECT_EQ(campaign.GetGang()[2]->mpProfile->name, "Paysan A");
    // The override fills the gang only; the team still starts with one member.
    EXPECT_EQ(campaign.GetMissionTeam().size(), 1u);
}

TEST(Gang, AReservistComesBackStrongerWithoutAmmunition)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    OWPCDescription* peasant = campaign.AddNewPeasantToGang(0);
    // Values that the return has to correct: more life than the full 100, stones left over and a
    // start slot from an earlier mission.
    peasant->mStatus.mwLifePoints = 130;
    peasant->mStatus.muwStones = 4;
    peasant->mStatus.mwBeamMeIndex = 2;
    peasant->mStatus.maulExperience = {250, 10};
    campaign.MoveFromGangToReservists(peasant);
    EXPECT_EQ(campaign.GetGang().size(), 1u);
    ASSERT_EQ(campaign.GetReservists().size(), 1u);

    // One call in two brings a reservist back; the others recruit a peasant.
    int back = 0;
    // A fixed seed makes the draws repeatable on one C library. The 40 calls are only an upper
    // bound; the loop ends as soon as the reservist has left his list.
    std::srand(11);
    for (int call = 0; call < 40 && campaign.GetReservists().size() == 1; ++call) {
        // Cleared before each call, so that a set flag can only come from the call just made. It
        // must stay clear when a fresh peasant is recruited.
        campaign.mbSecretAgentsAreBack = false;
        OWPCDescription* joined = campaign.AddNewPeasantToGang();
        if (joined == peasant)
            back = call + 1;
        else
            EXPECT_FALSE(campaign.mbSecretAgentsAreBack);
    }
    ASSERT_NE(back, 0);
    EXPECT_TRUE(campaign.mbSecretAgentsAreBack);
    EXPECT_EQ(peasant->mStatus.mwLifePoints, 100);
    EXPECT_EQ(peasant->mStatus.muwStones, 0);
    EXPECT_EQ(peasant->mStatus.mwBeamMeIndex, -1);
    // The return scales experience by 1.5: 250 becomes 375, which adds 3 to the capacity of 20 and
    // leaves 75.
    EXPECT_EQ(peasant->mStatus.GetExperience(OWSkillName::Fighting), 75u);
    EXPECT_EQ(peasant->mStatus.GetCapacity(OWSkillName::Fighting), 23u);
}

TEST(Gang, TheTeamAndTheMissionsRequirements)
{
    MissionRow mission;
    mission.id = "RQ";
    mission.level = "Ostmere";
    CampaignFixture fixture(StandardCharacters(), {Hub(), mission});
    OWCampaign& campaign = fixture.Campaign();
    OWPCDescription* hero = campaign.GetGang()[0];
    OWPCDescription* bramlet = campaign.AddToGang(
        std::make_unique<OWPCDescription>(fixture.Character("Bramlet"), false, OWdifficulty::Normal));
    OWPCDescription* peasant = campaign.AddNewPeasantToGang(1);   // Paysan B: hit, farmer carry

    // The second call must change nothing: a character stands in the team once, and the order of
    // joining is kept.
    campaign.AddToMissionTeam(bramlet);
    campaign.AddToMissionTeam(bramlet);
    EXPECT_EQ(campaign.GetMissionTeam(), (OWCampaign::CharacterList{hero, bramlet}));
    const struct
    {
        OWaction action;
        OWCampaign::CharacterList team;
        bool found;
    } cases[] = {
        {OWaction::Hit, {bramlet}, true},   // hit hard counts for hit
        {OWaction::Eat, {bramlet}, true},
        {OWaction::HitHard, {peasant}, false},       // not the other way round
        {OWaction::BramletCarry, {peasant}, true},   // either carry
        {OWaction::FarmerCarry, {bramlet}, false},
        {OWaction::Climb, {hero}, true},
        {OWaction::Tie, {hero, peasant}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWCampaign::FindAction(c.action, c.team), c.found) << static_cast<int>(c.action);

    // Forcing a mission takes the whole gang along, so the peasant who was never added is now in
    // the team as well.
    campaign.ForceNextMission(fixture.Mission("RQ"));
    EXPECT_EQ(campaign.GetMissionTeam().size(), 3u);
    EXPECT_TRUE(campaign.IsMissionTeamValid());
    // Despite its name this also removes: the peasant drops out and the two heroes remain.
    campaign.AddAllVIPsToMissionTeam();
    EXPECT_EQ(campaign.GetMissionTeam(), (OWCampaign::CharacterList{hero, bramlet}));

    // The reinforcement from the hideout is never a hero nor somebody in the level.
    EXPECT_EQ(campaign.GetRandomPeasantFromGang(nullptr), peasant);
    // Being in the level rules out the only candidate, and the answer is then null, which a caller
    // has to expect. The same flag decides whether somebody counts as being in the hideout.
    peasant->mbInLevel = true;
    EXPECT_EQ(campaign.GetRandomPeasantFromGang(nullptr), nullptr);
    EXPECT_FALSE(campaign.IsInBrackfell(peasant->mpProfile));
    EXPECT_TRUE(campaign.IsInBrackfell(bramlet->mpProfile));
}

// The loss is remembered when the hero is removed, not worked out from his absence: a gang that
// never had him has not lost him. The rows run on one campaign, so a reset must also clear the
// loss left by the row before.
TEST(Gang, OnlyAHeroWhoFellLeavesTheGangWithoutHim)
{
    CampaignFixture fixture(StandardCharacters(), {Hub()});
    OWCampaign& campaign = fixture.Campaign();
    const struct
    {
        const char* gang;
        size_t fallen;   // the member who dies, or past the gang for none
        bool lost;
    } cases[] = {
        {"", 0, true},       // the hero in town, alone
        {"tA", 0, true},     // the hero in the woods, his peasant going on
        {"tA", 1, false},    // a peasant
        {"tLA", 9, false},   // nobody
        {"LA", 0, false},    // a gang that never had him
    };
    for (const auto& c : cases) {
        gGlobalOptions.strGangOverride = c.gang;
        campaign.Reset();
        gGlobalOptions.strGangOverride.clear();
        // An index past the gang means nobody dies: 9 is beyond the three members of that row, so
        // the removal is skipped.
        if (c.fallen < campaign.GetGang().size())
            campaign.RemoveFromGang(campaign.GetGang()[c.fallen]);
        EXPECT_EQ(campaign.HasLostItsHero(), c.lost) << c.gang << " " << c.fallen;
    }
}
