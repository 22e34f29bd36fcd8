/*
 * Pins down how the text cells of the profile tables become numbers, flags, keywords and packed
 * ids, and how a text is cut at its separators. Most tests run a table of inputs against one
 * converter and name the input when a case fails. Cells that make no sense raise no error:
 * depending on the converter they give zero, false, a default value or an empty optional, and
 * callers have to know which.
 */
#include "game/profiles/OWProfileCells.h"
#include "game/profiles/ZETextSpliter.h"

#include <gtest/gtest.h>

namespace Cells = OWProfileCells;

TEST(ProfileCells, NumbersTakeTheLeadingDigits)
{
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so "12.9" gives 12 and a cell without leading digits gives 0. The absolute form drops
    // the sign: -40 becomes 40.
    const struct
    {
        const char* cell;
        std::int32_t number;
        std::uint32_t absolute;
    } cases[] = {
        {"42", 42, 42}, {"  -40", -40, 40}, {"+7x", 7, 7}, {"", 0, 0}, {"abc", 0, 0}, {"12.9", 12, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cells::Number(c.cell), c.number) << c.cell;
        EXPECT_EQ(Cells::AbsoluteNumber(c.cell), c.absolute) << c.cell;
    }
    EXPECT_FLOAT_EQ(Cells::Float("-5"), -5.0f);
}

TEST(ProfileCells, OnlyYesOrXIsTrue)
{
    for (const char* yes : {"yes", "Yes", "YES", "x", "X"})
        EXPECT_TRUE(Cells::YesNo(yes)) << yes;
    // The whole cell has to match: "yes " with its trailing blank is false, as is "1".
    for (const char* no : {"no", "1", "", "yes ", "true"})
        EXPECT_FALSE(Cells::YesNo(no)) << no;
}

TEST(ProfileCells, KeywordsIgnoreCaseAndUnknownOnesGiveNothing)
{
    EXPECT_EQ(Cells::ThrustKind("Push Aside"), OWthrustKind::PushAside);
    EXPECT_EQ(Cells::ThrustKind("false circle"), OWthrustKind::FalseCircle);
    EXPECT_FALSE(Cells::ThrustKind("spin").has_value());
    EXPECT_EQ(Cells::ThrustTarget("LEGS"), OWthrustTarget::Legs);
    EXPECT_EQ(Cells::ThrustDirection("Right"), OWWeaponThrustDirection::Right);
    // Unknown words are treated in two ways. Directions fall back to None and ranks to Soldier,
    // while thrust kinds and mission types give an empty optional that the caller must test.
    EXPECT_EQ(Cells::ThrustDirection("up"), OWWeaponThrustDirection::None);
    EXPECT_EQ(Cells::WeaponMaterial("steel and wood"), OWWeaponMaterial::SteelAndWood);
    EXPECT_EQ(Cells::ArmorMaterial("Chainmail"), OWArmorMaterial::Chainmail);
    EXPECT_EQ(Cells::CivilianType("old man"), OWcivilianType::OldMan);
    EXPECT_EQ(Cells::Attitude("Hostile"), OWattitude::Hostile);
    EXPECT_EQ(Cells::Rank("KNIGHT"), OWProfileRank::Knight);
    EXPECT_EQ(Cells::Rank("officer"), OWProfileRank::Officer);
    EXPECT_EQ(Cells::Rank("captain"), OWProfileRank::Soldier);
    EXPECT_EQ(Cells::MissionType("HQ"), OWmissionType::Headquarters);
    EXPECT_FALSE(Cells::MissionType("raid").has_value());
    EXPECT_EQ(Cells::MissionLocation("cross 2"), OWmissionLocation::Cross2);
    EXPECT_EQ(Cells::MissionLocation("Brackfell"), OWmissionLocation::Brackfell);
}

TEST(ProfileCells, ActionKeywords)
{
    // Several words may lead to one action, as "hit hard" and "hit harder" do. The word "none"
    // gives a real value, OWaction::None, which is not the same as the empty optional for "end"
    // and "fly".
    const struct
    {
        const char* cell;
        OWaction action;
    } cases[] = {
        {"none", OWaction::None},
        {"hit hard", OWaction::HitHard},
        {"hit harder", OWaction::HitHard},
        {"megajump", OWaction::Jump},
        {"slingshot", OWaction::Stone},
        {"bigger shield", OWaction::BigShield},
        {"execute", OWaction::KillOnGround},
        {"Whistle", OWaction::Whistle},
        {"ale", OWaction::Ale},
        {"net", OWaction::Net},
        {"test", OWaction::Test},
        {"bramlet carry", OWaction::BramletCarry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cells::Action(c.cell), c.action) << c.cell;
    EXPECT_FALSE(Cells::Action("end").has_value());
    EXPECT_FALSE(Cells::Action("fly").has_value());
}

TEST(ProfileCells, ExclamationIdsPackFourCharactersLowByteFirst)
{
    // The first character goes into the lowest byte: "a" is 0x61 and "b" is 0x62, together 0x6261.
    // Of "tarlen" only "tarl" counts, and "none" in either case is reserved for 0 instead of being
    // packed.
    EXPECT_EQ(Cells::ExclamationId("ab"), 0x6261u);
    EXPECT_EQ(Cells::ExclamationId("none"), 0u);
    EXPECT_EQ(Cells::ExclamationId("NONE"), 0u);
    EXPECT_EQ(Cells::ExclamationId("tarlen"), 0x6C726174u);
    EXPECT_EQ(Cells::ExclamationId(""), 0u);
}

TEST(ProfileCells, MissionIdsAreTwoSignedBytes)
{
    // An id is the first character plus 256 times the second, for "H7" 72 + 256 * 55 = 14152. Only
    // a text of exactly two characters is legal, but a shorter or longer one still gives an id
    // from what it has.
    const struct
    {
        const char* text;
        std::uint32_t id;
        bool legal;
    } cases[] = {
        {"H7", 72 + 256 * 55, true}, {"H", 72, false}, {"H70", 72 + 256 * 55, false},
        {"HI", 0x4948, true},        {"", 0, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that never sets it fails the
        // test.
        bool legal = !c.legal;
        EXPECT_EQ(Cells::MissionId(c.text, legal), c.id) << c.text;
        EXPECT_EQ(legal, c.legal) << c.text;
    }
    bool legal = false;
    // 0xE9 is -23 as a signed byte, so it borrows from the upper one: -23 + 256 * 65 = 16617, or
    // 0x40E9 and not 0x41E9. The literal is in two pieces because the hex escape would otherwise
    // take in the "A".
    EXPECT_EQ(Cells::MissionId("\xE9"
                               "A",
                               legal),
              static_cast<std::uint32_t>(-23 + 256 * 65));
}

TEST(TextSpliter, EverySeparatorCutsEvenBetweenNothing)
{
    const struct
    {
        const char* text;
        std::vector<std::string> tokens;
        std::vector<std::string> separators;
    } cases[] = {
        {"", {""}, {}},
        {"HQ", {"HQ"}, {}},
        {"HQ-S1;A1", {"HQ", "S1", "A1"}, {"-", ";"}},
        {"A1-", {"A1", ""}, {"-"}},
        {"-DD", {"", "DD"}, {"-"}},
        {"--", {"", "", ""}, {"-", "-"}},
    };
    for (const auto& c : cases) {
        // There is one token more than there are separators, so even an empty text gives one empty
        // token and "--" gives three.
        ZETextSpliter<char> splitter(c.text, ",;-");
        EXPECT_EQ(splitter.GetTokens(), c.tokens) << c.text;
        EXPECT_EQ(splitter.GetSeparators(), c.separators) << c.text;
    }
}
