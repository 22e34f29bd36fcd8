#include "game/campaign/CampaignFixture.h"

#include "game/campaign/OWStartSlotFilling.h"
#include "game/profiles/OWCharacterProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Ability = OWbeamMeAbility;
using Placements = std::vector<std::pair<size_t, size_t>>;   // slot, team index

OWbeamMe Slot(uint16_t number, ZEFlags<Ability> abilities = {}, OWbeamMeHero hero = OWbeamMeHero::None)
{
    OWbeamMe slot;
    slot.muwSlotNumber = number;
    slot.mAbilities = abilities;
    slot.mRequiredHero = hero;
    return slot;
}

Placements Pairs(const std::vector<OWStartSlotFilling::Placement>& placements)
{
    Placements pairs;
    for (const auto& placement : placements)
        pairs.emplace_back(placement.mSlot, placement.mTeamIndex);
    return pairs;
}

class StartSlots : public ::testing::Test
{
protected:
    StartSlots() : fixture(StandardCharacters(), {Hub()}) {}

    OWPCDescription* Member(const std::string& name)
    {
        descriptions.push_back(
            std::make_unique<OWPCDescription>(fixture.Character(name), false, OWdifficulty::Normal));
        return descriptions.back().get();
    }

    CampaignFixture fixture;
    std::vector<std::unique_ptr<OWPCDescription>> descriptions;
};

}   // namespace

TEST_F(StartSlots, AbilitiesThatASlotAsksFor)
{
    const struct
    {
        const char* name{};
        ZEFlags<Ability> abilities;
        bool fits{};
    } cases[] = {
        {"Tarlen des bois", {Ability::Climb, Ability::Bow}, true},
        {"Tarlen des villes", {Ability::Climb, Ability::Bow}, false},   // climbs, has no bow
        {"Bramlet", {Ability::Hit, Ability::Eat, Ability::Carry, Ability::Tie}, true},
        {"Paysan B", {Ability::Carry}, true},
        {"Paysan A", {Ability::Search, Ability::Eat}, true},
        {"Paysan A", {Ability::Lockpick}, false},
        {"Paysan B", {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OWStartSlotFilling::HasAbilities(*fixture.Character(c.name), c.abilities), c.fits)
            << c.name;
    EXPECT_TRUE(
        OWStartSlotFilling::IsRequiredHero(*fixture.Character("Tarlen des villes"), OWbeamMeHero::Tarlen));
    EXPECT_FALSE(OWStartSlotFilling::IsRequiredHero(*fixture.Character("Bramlet"), OWbeamMeHero::Tarlen));
}

TEST_F(StartSlots, HeroesFirstThenTheOnlyFitThenLooselyThenByForce)
{
    std::vector<OWbeamMe> slots = {Slot(0, Ability::Hit), Slot(1, Ability::Bow),
                                   Slot(2, {}, OWbeamMeHero::Bramlet), Slot(3, Ability::Lockpick)};
    const std::vector<OWPCDescription*> team = {Member("Tarlen des bois"), Member("Bramlet"),
                                                Member("Paysan B"), Member("Paysan A")};
    OWStartSlotFilling filling(slots, team, false);
    EXPECT_EQ(Pairs(filling.PlaceNamedHeroes()), (Placements{{2, 1}}));
    // Two fit the hit slot and one the bow slot: the bow slot goes first, the hit slot in the next pass
    // to the only one left who fits; nobody picks locks, so the last slot is forced.
    EXPECT_EQ(Pairs(filling.MatchByAbilities()), (Placements{{1, 0}, {0, 2}, {3, 3}}));
    EXPECT_EQ(filling.GetSlotsToFill(), 0u);
}

TEST_F(StartSlots, WhenNothingFitsOneLoosePassThenForce)
{
    std::vector<OWbeamMe> slots = {Slot(0, Ability::Lockpick), Slot(1, Ability::Hit), Slot(2, Ability::Hit)};
    const std::vector<OWPCDescription*> team = {Member("Paysan B"), Member("Bramlet"), Member("Paysan A")};
    OWStartSlotFilling filling(slots, team, false);
    // The lockpick slot fits nobody; both hit slots fit two: the loose pass gives slot 1 to the first,
    // and then slot 2 has one fit left.
    EXPECT_EQ(Pairs(filling.MatchByAbilities()), (Placements{{1, 0}, {2, 1}, {0, 2}}));
}

TEST_F(StartSlots, AtMostFiveBeyondTheHeroesOutsideTheHideout)
{
    std::vector<OWbeamMe> slots(8);
    std::vector<OWPCDescription*> team;
    team.reserve(7);
    for (int i = 0; i < 7; ++i)
        team.push_back(Member("Paysan B"));
    OWStartSlotFilling outside(slots, team, false);
    EXPECT_EQ(outside.MatchByAbilities().size(), 5u);
    std::vector<OWbeamMe> hideoutSlots(8);
    OWStartSlotFilling hideout(hideoutSlots, team, true);
    EXPECT_EQ(hideout.MatchByAbilities().size(), 7u);
}

TEST_F(StartSlots, InTheHideoutEachReturnsToHisSlotUnlessItIsGoneOrTaken)
{
    std::vector<OWbeamMe> slots = {Slot(0, {}, OWbeamMeHero::Bramlet), Slot(1, Ability::Lockpick), Slot(2)};
    const std::vector<OWPCDescription*> team = {Member("Bramlet"), Member("Paysan B"), Member("Paysan A")};
    team[0]->mStatus.mwBeamMeIndex = 2;   // placed as a hero already
    team[1]->mStatus.mwBeamMeIndex = 1;   // whatever the slot asks
    team[2]->mStatus.mwBeamMeIndex = 9;   // no such slot here
    OWStartSlotFilling filling(slots, team, true);
    EXPECT_EQ(Pairs(filling.PlaceNamedHeroes()), (Placements{{0, 0}}));
    EXPECT_EQ(Pairs(filling.PlaceReturningMembers()), (Placements{{1, 1}}));
    std::srand(4);
    filling.Shuffle();
    const auto rest = filling.MatchByAbilities();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].mTeamIndex, 2u);
    EXPECT_EQ(slots[rest[0].mSlot].muwSlotNumber, 2);

    std::vector<OWbeamMe> none;
    OWStartSlotFilling empty(none, team, true);
    empty.Shuffle();   // no slot to draw from
    EXPECT_TRUE(empty.MatchByAbilities().empty());
}

// A hero is placed once: a second slot that names him finds no member left who is him, and stays free
// for the matching by abilities.
TEST_F(StartSlots, EverySlotNamingAHeroTakesTheFirstMemberWhoIsHim)
{
    std::vector<OWbeamMe> slots = {Slot(0, {}, OWbeamMeHero::Tarlen), Slot(1, {}, OWbeamMeHero::Tarlen),
                                   Slot(2)};
    const std::vector<OWPCDescription*> team = {Member("Bramlet"), Member("Tarlen des bois")};
    OWStartSlotFilling filling(slots, team, false);
    EXPECT_EQ(Pairs(filling.PlaceNamedHeroes()), (Placements{{0, 1}}));
    EXPECT_EQ(filling.GetSlotsToFill(), 2u);
    // The member whom no hero slot took goes to the first free slot.
    EXPECT_EQ(Pairs(filling.MatchByAbilities()), (Placements{{1, 0}}));
}
