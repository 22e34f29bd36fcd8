/*
 * Builds the soldier table, one row for each of eight kinds of soldier. A default Soldier
 * describes an ordinary man of the garrison, and Soldiers makes eight of them and changes only
 * what differs. Headings and Row then write 37 cells each in the same order: 27 of their own,
 * seven for the body from the helpers shared with the character table, and three at the end. A
 * column added to one must be added to the other at the same place, and counted in
 * kSDSoldierColumns.
 */
#include "sampledata/tables/SDProfileCells.h"
#include "sampledata/tables/SDProfileTables.h"
#include "sampledata/tables/SDVoices.h"

#include <array>

namespace {

// Written for every soldier, with a bow or without. It matches the skill of the middle row of
// chances in the bow table.
constexpr long kShootingAbility = 50;
constexpr long kConcussionHealingSpeed = 100;   // a punch keeps a soldier down for some 48 s
constexpr long kMoveValue = 5;
constexpr long kChaseValue = 6;
constexpr long kEventValue = 60;

// What sets a soldier apart from the guard; the guard's own figures are these defaults.
struct Soldier
{
    const char* mpKey = "Guard";
    const char* mpName = "Guard";
    const char* mpTitle = "Guard of the castle";
    long mlLife = 60;
    long mlIntelligence = 50;    // above 30 checks ambush points, above 70 attacks from behind
    long mlBattleValue = 60;     // courage; 40 or more charges
    long mlQuestionValue = 60;   // 50 or more searches on its own
    long mlPride = 0;            // 0 is never too proud to fight beside another
    bool mbCombatPositions = false;
    long mlFighting = 40;
    long mlEndurance = 50;
    const char* mpRank = "soldier";
    // Views a constant of the program, so copying a Soldier never leaves it dangling.
    std::string_view mVoice = kSDSoldierVoice;
    bool mbEnemy = true;
    bool mbRider = false;
    bool mbHeavy = false;
    bool mbVIP = false;
    bool mbStaysOnPost = false;
    long mlMoneyFightValue = 50;   // 0 ignores money lying about
    long mlExecuteValue = 40;      // how strong an ale it takes; 0 never drinks
    SDHandToHandWeapon mSword = SDHandToHandWeapon::SoldierSword;
    SDShootWeapon mBow = SDShootWeapon::None;
    // Set apart from mbRider; neither follows from the other, so a mounted soldier has to set
    // both.
    SDSizeClass mSize = SDSizeClass::OnFoot;
    const char* mpArmour = "leather";
};

constexpr long kOfficerLife = 80;
constexpr long kKnightLife = 140;
constexpr long kOfficerFighting = 60;
constexpr long kKnightFighting = 85;
// Above both thresholds of mlIntelligence: whoever has it checks ambush points and attacks from
// behind. The default of 50 passes the first threshold only.
constexpr long kShrewd = 80;

// Each kind starts from a fresh Soldier and not from the guard below, so a changed default reaches
// every kind that does not set that member itself, while a change to the guard stays with the
// guard.
std::vector<Soldier> Soldiers()
{
    Soldier guard;
    // Under the 50 from which a soldier searches on its own. The other seven keep the default of
    // 60 and do search.
    guard.mlQuestionValue = 40;

    Soldier officer;
    officer.mpKey = officer.mpName = "Officer";
    officer.mpTitle = "Sergeant of the watch";
    officer.mlLife = kOfficerLife;
    officer.mlIntelligence = kShrewd;
    officer.mlFighting = kOfficerFighting;
    officer.mlEndurance = 55;
    officer.mpRank = "officer";
    // With this and the ale value at 0 an officer is drawn by neither money nor drink; the other
    // kinds keep 50 and 40.
    officer.mlMoneyFightValue = 0;
    officer.mlExecuteValue = 0;
    officer.mpArmour = "chainmail";

    // Courage of 30 stays under the 40 from which a soldier charges, in line with staying on post.
    // The sword is not set, so an archer has the soldier's sword beside the bow.
    Soldier archer;
    archer.mpKey = archer.mpName = "Archer";
    archer.mpTitle = "Archer of the walls";
    archer.mlBattleValue = 30;
    archer.mlEndurance = 45;
    archer.mbStaysOnPost = true;
    archer.mBow = SDShootWeapon::ArcherBow;

    // The one kind that takes combat positions. Life, fighting and rank remain those of a plain
    // soldier; the gain lies in endurance, shield and chainmail.
    Soldier shieldBearer;
    shieldBearer.mpKey = "ShieldBearer";
    shieldBearer.mpName = "Shield bearer";
    shieldBearer.mpTitle = "Shield bearer of the garrison";
    shieldBearer.mbCombatPositions = true;
    shieldBearer.mlEndurance = 60;
    shieldBearer.mSword = SDHandToHandWeapon::SwordAndShield;
    shieldBearer.mpArmour = "chainmail";

    // The one kind with any pride and the one marked heavy. Money and ale keep their defaults, so
    // a knight, unlike an officer, can still be tempted.
    Soldier knight;
    knight.mpKey = knight.mpName = "Knight";
    knight.mpTitle = "Knight of the Sheriff";
    knight.mlLife = kKnightLife;
    knight.mlIntelligence = kShrewd;
    knight.mlPride = 50;
    knight.mlFighting = kKnightFighting;
    knight.mlEndurance = 70;
    knight.mpRank = "knight";
    knight.mbHeavy = true;
    knight.mSword = SDHandToHandWeapon::KnightSword;
    knight.mpArmour = "plate";

    // Has a knight's life, fighting and sword but the default intelligence, pride and rank.
    // Mounted changes the size class cell alone: SDAddBodyCells writes the same box and foot point
    // for both sizes.
    Soldier rider;
    rider.mpKey = rider.mpName = "Rider";
    rider.mpTitle = "Mounted man-at-arms";
    rider.mlLife = kKnightLife;
    rider.mlFighting = kKnightFighting;
    rider.mlEndurance = 65;
    rider.mbRider = true;
    rider.mSword = SDHandToHandWeapon::KnightSword;
    rider.mSize = SDSizeClass::Mounted;
    rider.mpArmour = "chainmail";

    // Stays an enemy with the rank "soldier"; the VIP flag and the noble voice mark the lord out,
    // beside a knight's life, fighting and sword.
    Soldier lord;
    lord.mpKey = "Lord";
    lord.mpName = "Lord Aldred";
    lord.mpTitle = "Lord of Greymarch";
    lord.mlLife = kKnightLife;
    lord.mlFighting = kKnightFighting;
    lord.mlEndurance = 60;
    lord.mVoice = kSDNobleVoice;
    lord.mbVIP = true;
    lord.mSword = SDHandToHandWeapon::KnightSword;
    lord.mpArmour = "plate";

    // Fights with the plain soldier's figures; the enemy flag is what changes sides.
    Soldier ally;
    ally.mpKey = "Ally";
    ally.mpName = "Forester";
    ally.mpTitle = "Forester of Brackfell";
    ally.mbEnemy = false;

    // The order here is the order of the rows.
    return {guard, officer, archer, shieldBearer, knight, rider, lord, ally};
}

std::vector<std::string> Headings()
{
    std::vector<std::string> cells = {"key",
                                      "name",
                                      "title",
                                      "life",
                                      "intelligence",
                                      "battle",
                                      "question",
                                      "pride",
                                      "forms lines",
                                      "shooting",
                                      "fighting",
                                      "endurance",
                                      "rank",
                                      "voice",
                                      "move",
                                      "enemy",
                                      "rider",
                                      "heavy",
                                      "VIP",
                                      "stays on post",
                                      "fights for money",
                                      "chases",
                                      "drinks",
                                      "hears",
                                      "can be strangled",
                                      "sword",
                                      "bow"};
    SDAddBodyHeadings(cells);
    for (const char* heading : {"concussion healing", "weapon material", "armour"})
        cells.push_back(heading);
    return cells;
}

// Shooting, move, chase, event and healing values come from the constants above, so they cannot
// differ between soldiers without a new member in Soldier.
std::vector<std::string> Row(const Soldier& soldier)
{
    // The voice needs its explicit std::string because a string_view does not convert to one by
    // itself, as the plain character pointers do. The two weapons go through their own SDCell
    // overloads, since an enum class does not turn into a number unasked.
    std::vector<std::string> cells = {soldier.mpKey,
                                      soldier.mpName,
                                      soldier.mpTitle,
                                      SDCell(soldier.mlLife),
                                      SDCell(soldier.mlIntelligence),
                                      SDCell(soldier.mlBattleValue),
                                      SDCell(soldier.mlQuestionValue),
                                      SDCell(soldier.mlPride),
                                      SDYesNo(soldier.mbCombatPositions),
                                      SDCell(kShootingAbility),
                                      SDCell(soldier.mlFighting),
                                      SDCell(soldier.mlEndurance),
                                      soldier.mpRank,
                                      std::string(soldier.mVoice),
                                      SDCell(kMoveValue),
                                      SDYesNo(soldier.mbEnemy),
                                      SDYesNo(soldier.mbRider),
                                      SDYesNo(soldier.mbHeavy),
                                      SDYesNo(soldier.mbVIP),
                                      SDYesNo(soldier.mbStaysOnPost),
                                      SDCell(soldier.mlMoneyFightValue),
                                      SDCell(kChaseValue),
                                      SDCell(soldier.mlExecuteValue),
                                      SDCell(kEventValue),
                                      SDYesNo(true),   // without it strangling does not kill
                                      SDCell(soldier.mSword),
                                      SDCell(soldier.mBow)};
    // Seven cells that line up with those of SDAddBodyHeadings, called at the same point in
    // Headings.
    SDAddBodyCells(cells, soldier.mSize);
    cells.push_back(SDCell(kConcussionHealingSpeed));
    cells.push_back("steel");
    cells.push_back(soldier.mpArmour);
    return cells;
}

}   // namespace

SDCsvTable SDSoldierTable()
{
    SDCsvTable table(kSDSoldierColumns);
    table.AddRow(Headings());
    // The vector that Soldiers returns lives until the loop ends, so the references into it hold.
    // The headings are the one row before the soldiers; there is no title row as in the mission
    // table.
    for (const Soldier& soldier : Soldiers())
        table.AddRow(Row(soldier));
    return table;
}
