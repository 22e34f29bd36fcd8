// The prototypes of the items, made once per mission before any element is read.
#include "game/elements/OWElementObjectMaster.h"
#include "game/level/OWEngine.h"

#include <array>
#include <memory>

namespace {

// Builds the item prototypes of a mission from a fixed table. CreateMasters walks the table from
// top to bottom, makes one OWElementObjectMaster out of each row and hands it to the static
// AddMasterObject, so nothing is kept in the engine itself. Each row ties a record code and an
// object type to two strings and a flag, and the row order matters because registration follows
// it.
struct MasterRow
{
    OWrecordCode mCode;
    OWobjectType mType;
    // Both names are plain pointers of the same type, so swapping them in a row still compiles.
    // They point to string literals, which live as long as the program.
    const char* mpFile;
    // Cannot be derived from mpFile: "BONUS_Ale" goes with "BONUS Ale", but "BONUS_Shield" goes
    // with "Shield".
    const char* mpProfile;
    // True for the ten ACCESSORIES rows, false for the BONUS and RELIC rows.
    bool mbColourVariant;
};

// In the order of creation; a later row of the same type would replace an earlier one.
constexpr std::array<MasterRow, 30> kMasters{{
    {OWrecordCode::Arrow, OWobjectType::Arrow, "ACCESSORIES_Arrow", "ACCESSOIRES Fleche", true},
    {OWrecordCode::Stone, OWobjectType::Stone, "ACCESSORIES_Stone", "ACCESSOIRES Cailloux", true},
    {OWrecordCode::Ale, OWobjectType::Ale, "ACCESSORIES_Ale", "ACCESSOIRES Ale", true},
    {OWrecordCode::Apple, OWobjectType::Apple, "ACCESSORIES_Apple", "ACCESSOIRES Pomme", true},
    {OWrecordCode::Purse, OWobjectType::Purse, "ACCESSORIES_MoneyBag", "ACCESSOIRES Bourse d'argent", true},
    {OWrecordCode::WaspNest, OWobjectType::WaspNest, "ACCESSORIES_Wasp", "ACCESSOIRES Guepes", true},
    {OWrecordCode::Cape, OWobjectType::Cape, "ACCESSORIES_Coat", "Manteau", true},
    {OWrecordCode::Net, OWobjectType::Net, "ACCESSORIES_Net", "ACCESSOIRES Filet", true},
    {OWrecordCode::Coin, OWobjectType::Coin, "ACCESSORIES_Coin", "ACCESSOIRES Piece d'or", true},
    {OWrecordCode::Wasp, OWobjectType::Wasp, "ACCESSORIES_WaspSting", "Guepe", true},
    {OWrecordCode::BonusAle, OWobjectType::BonusAle, "BONUS_Ale", "BONUS Ale", false},
    {OWrecordCode::BonusAmulet, OWobjectType::BonusAmulet, "BONUS_FourLeavedClover", "BONUS Trefle", false},
    {OWrecordCode::BonusApples, OWobjectType::BonusApples, "BONUS_Apples", "BONUS Pommes", false},
    {OWrecordCode::BonusArrows, OWobjectType::BonusArrows, "BONUS_Arrows", "BONUS Fleches", false},
    {OWrecordCode::BonusBlazon, OWobjectType::BonusBlazon, "BONUS_Shield", "Shield", false},
    {OWrecordCode::BonusLegOfLamb, OWobjectType::BonusLegOfLamb, "BONUS_LegOfLamb", "BONUS Gigots", false},
    {OWrecordCode::BonusNets, OWobjectType::BonusNets, "BONUS_Nets", "BONUS Filets", false},
    {OWrecordCode::BonusPlants, OWobjectType::BonusPlants, "BONUS_Plants", "BONUS Plantes", false},
    {OWrecordCode::BonusPurses, OWobjectType::BonusPurses, "BONUS_MoneyBag", "BONUS Bourses d'argent", false},
    {OWrecordCode::BonusStones, OWobjectType::BonusStones, "BONUS_Stones", "BONUS Cailloux", false},
    {OWrecordCode::BonusWaspNests, OWobjectType::BonusWaspNests, "BONUS_WaspsNest", "BONUS Guepes", false},
    {OWrecordCode::Scroll, OWobjectType::Scroll, "BONUS_Parchment", "BONUS Parchemin", false},
    {OWrecordCode::BonusRansom, OWobjectType::BonusRansom, "BONUS_GoldBagsRansom", "BONUS Sac d'or rancon",
     false},
    {OWrecordCode::RelicAmpulla, OWobjectType::RelicAmpulla, "RELIC_Ampulla", "Huile", false},
    {OWrecordCode::RelicSpoon, OWobjectType::RelicSpoon, "RELIC_Spoon", "Cuillere", false},
    {OWrecordCode::RelicCrown, OWobjectType::RelicCrown, "RELIC_Crown", "Couronne", false},
    {OWrecordCode::RelicStamp, OWobjectType::RelicStamp, "RELIC_Stamp", "Sceau", false},
    {OWrecordCode::RelicSceptre, OWobjectType::RelicSceptre, "RELIC_Sceptre", "Sceptre", false},
    {OWrecordCode::RelicBook, OWobjectType::RelicBook, "RELIC_Book", "Registre", false},
    {OWrecordCode::RelicSword, OWobjectType::RelicSword, "RELIC_Sword", "Epee", false},
}};

}   // namespace

void OWEngine::CreateMasters()
{
    // The constructor wants the names first and the code and type after them, unlike the row. The
    // array size is written out as 30: an extra row without raising it fails to compile, while a
    // missing row leaves an entry with null names that this loop would still register.
    for (const MasterRow& row : kMasters)
        OWElementObjectMaster::AddMasterObject(std::make_unique<OWElementObjectMaster>(
            row.mpFile, row.mpProfile, row.mCode, row.mType, row.mbColourVariant));
}
