// The prototypes from which every item of a mission is copied: the accessories that characters throw,
// drop or wear, the bonuses of the mission file and the relics. They are made once per mission, before
// any element is read.
#include "game/level/OWEngine.h"

#include "game/elements/OWElement.h"
#include "game/elements/OWElementObjectMaster.h"

#include <memory>

namespace {

struct OWmasterRow
{
    const char* spriteFile;
    const char* profile;
    OWrecordCode code;
    OWobjectType type;
    bool colourVariant;   // drawn in the night or fog colours of the ambiance
};

const OWmasterRow kMasters[] = {
    {"ACCESSORIES_Arrow", "ACCESSOIRES Fleche", OWrecordCode::Arrow, OWobjectType::Arrow, true},
    {"ACCESSORIES_Stone", "ACCESSOIRES Cailloux", OWrecordCode::Stone, OWobjectType::Stone, true},
    {"ACCESSORIES_Ale", "ACCESSOIRES Ale", OWrecordCode::Ale, OWobjectType::Ale, true},
    {"ACCESSORIES_Apple", "ACCESSOIRES Pomme", OWrecordCode::Apple, OWobjectType::Apple, true},
    {"ACCESSORIES_MoneyBag", "ACCESSOIRES Bourse d'argent", OWrecordCode::Purse, OWobjectType::Purse, true},
    {"ACCESSORIES_Wasp", "ACCESSOIRES Guepes", OWrecordCode::WaspNest, OWobjectType::WaspNest, true},
    {"ACCESSORIES_Coat", "Manteau", OWrecordCode::Cape, OWobjectType::Cape, true},
    {"ACCESSORIES_Net", "ACCESSOIRES Filet", OWrecordCode::Net, OWobjectType::Net, true},
    {"ACCESSORIES_Coin", "ACCESSOIRES Piece d'or", OWrecordCode::Coin, OWobjectType::Coin, true},
    {"ACCESSORIES_WaspSting", "Guepe", OWrecordCode::Wasp, OWobjectType::Wasp, true},
    {"BONUS_Ale", "BONUS Ale", OWrecordCode::BonusAle, OWobjectType::BonusAle, false},
    {"BONUS_FourLeavedClover", "BONUS Trefle", OWrecordCode::BonusAmulet, OWobjectType::BonusAmulet, false},
    {"BONUS_Apples", "BONUS Pommes", OWrecordCode::BonusApples, OWobjectType::BonusApples, false},
    {"BONUS_Arrows", "BONUS Fleches", OWrecordCode::BonusArrows, OWobjectType::BonusArrows, false},
    {"BONUS_Shield", "Shield", OWrecordCode::BonusBlazon, OWobjectType::BonusBlazon, false},
    {"BONUS_LegOfLamb", "BONUS Gigots", OWrecordCode::BonusLegOfLamb, OWobjectType::BonusLegOfLamb, false},
    {"BONUS_Nets", "BONUS Filets", OWrecordCode::BonusNets, OWobjectType::BonusNets, false},
    {"BONUS_Plants", "BONUS Plantes", OWrecordCode::BonusPlants, OWobjectType::BonusPlants, false},
    {"BONUS_MoneyBag", "BONUS Bourses d'argent", OWrecordCode::BonusPurses, OWobjectType::BonusPurses, false},
    {"BONUS_Stones", "BONUS Cailloux", OWrecordCode::BonusStones, OWobjectType::BonusStones, false},
    {"BONUS_WaspsNest", "BONUS Guepes", OWrecordCode::BonusWaspNests, OWobjectType::BonusWaspNests, false},
    {"BONUS_Parchment", "BONUS Parchemin", OWrecordCode::Scroll, OWobjectType::Scroll, false},
    {"BONUS_GoldBagsRansom", "BONUS Sac d'or rancon", OWrecordCode::BonusRansom, OWobjectType::BonusRansom,
     false},
    {"RELIC_Ampulla", "Huile", OWrecordCode::RelicAmpulla, OWobjectType::RelicAmpulla, false},
    {"RELIC_Spoon", "Cuillere", OWrecordCode::RelicSpoon, OWobjectType::RelicSpoon, false},
    {"RELIC_Crown", "Couronne", OWrecordCode::RelicCrown, OWobjectType::RelicCrown, false},
    {"RELIC_Stamp", "Sceau", OWrecordCode::RelicStamp, OWobjectType::RelicStamp, false},
    {"RELIC_Sceptre", "Sceptre", OWrecordCode::RelicSceptre, OWobjectType::RelicSceptre, false},
    {"RELIC_Book", "Registre", OWrecordCode::RelicBook, OWobjectType::RelicBook, false},
    {"RELIC_Sword", "Epee", OWrecordCode::RelicSword, OWobjectType::RelicSword, false},
};

}   // namespace

void OWEngine::CreateMasters()
{
    for (const OWmasterRow& row : kMasters)
        OWElementObjectMaster::AddMasterObject(std::make_unique<OWElementObjectMaster>(
            row.spriteFile, row.profile, row.code, row.type, row.colourVariant));
}
