// The values of a character that a script reads and changes by number and that the level's saved state
// keeps: ammunition, money, life, concussion and a player character's name.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/Toolbox.h"
#include "game/script/OWScriptLookup.h"
#include "game/script/OWScriptOperations.h"

#include <array>

using namespace OWScriptLookup;

namespace {

using Property = OWpersistentProperty;

// Menu text of name ID 0; the three names take texts 250 to 252.
constexpr unsigned kFirstNameText = 250;
constexpr int32_t kNameCount = 3;

// What each property is held by and the reports of a character of another kind.
struct PropertyRow
{
    // Names the pointer in Holders that must be set before the property may be read or written.
    enum class Holder
    {
        Human,
        NPC,
        PC,
    } holder;
    // Used only by the default cases of Read and Write. Arrows name the bow there directly, and
    // rows that hold no ammunition carry None.
    OWaction action;   // the ammunition of the PC properties
    // Null for the name, which GetPersistentProperty turns away by its number before it looks at a
    // row.
    const char* getReport;
    const char* setReport;
};

// The property number is the index into this table, so the rows must stay in the order of
// OWpersistentProperty. Number 4, for example, takes the purses row; a row inserted before it
// would shift the holder, action and reports of everything after.
constexpr std::array<PropertyRow, 13> kRows = {{
    {PropertyRow::Holder::Human, OWaction::Bow,
     "Script Error: Trying to get the property 'arrows' of a non-human.",
     "Script Error: Trying to set the property 'arrows' of a non-human."},
    {PropertyRow::Holder::NPC, OWaction::None,
     "Script Error: Trying to get the property 'money' of a non-NPC.",
     "Script Error: Trying to set the property 'money' of a non-NPC."},
    {PropertyRow::Holder::Human, OWaction::None,
     "Script Error: Trying to get the property 'life points' of a non-human.",
     "Script Error: Trying to set the property 'life points' of a non-human."},
    {PropertyRow::Holder::Human, OWaction::None,
     "Script Error: Trying to get the property 'concussion' of a non-human.",
     "Script Error: Trying to set the property 'concussion' of a non-human."},
    {PropertyRow::Holder::PC, OWaction::Purse,
     "Script Error: Trying to get the property 'purses' of a non-PC.",
     "Script Error: Trying to set the property 'purses' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Stone,
     "Script Error: Trying to get the property 'stones' of a non-PC.",
     "Script Error: Trying to set the property 'stones' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Apple,
     "Script Error: Trying to get the property 'apples' of a non-PC.",
     "Script Error: Trying to set the property 'apples' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Ale, "Script Error: Trying to get the property 'ales' of a non-PC.",
     "Script Error: Trying to set the property 'ales' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Eat, "Script Error: Trying to get the property 'legs' of a non-PC.",
     "Script Error: Trying to set the property 'legs' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Heal,
     "Script Error: Trying to get the property 'plants' of a non-PC.",
     "Script Error: Trying to set the property 'plants' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Net, "Script Error: Trying to get the property 'nets' of a non-PC.",
     "Script Error: Trying to set the property 'nets' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::Wasp,
     "Script Error: Trying to get the property 'wasp nests' of a non-PC.",
     "Script Error: Trying to set the property 'wasp nests' of a non-PC."},
    {PropertyRow::Holder::PC, OWaction::None, nullptr,
     "Script Error: Trying to set the property 'name' of a non-PC."},
}};

// The character seen as each kind of holder; null where it is not one.
struct Holders
{
    // Each pointer is found by its own test on the same element, so one character can fill
    // several. Read and Write need mpHuman even for money and the PC properties.
    explicit Holders(OWElement* element)
        : mpHuman(As<OWElementActorHuman>(element, IsHuman)), mpNPC(As<OWElementActorNPC>(element, IsNPC)),
          mpPC(As<OWElementActorPC>(element, IsPC))
    {}

    bool Hold(const PropertyRow& row) const
    {
        switch (row.holder) {
        case PropertyRow::Holder::Human: return mpHuman != nullptr;
        case PropertyRow::Holder::NPC: return mpNPC != nullptr;
        case PropertyRow::Holder::PC: return mpPC != nullptr;
        }
        // Reached only by a holder value outside the enumeration, which then counts as not held.
        return false;
    }

    OWElementActorHuman* mpHuman;
    OWElementActorNPC* mpNPC;
    OWElementActorPC* mpPC;
};

// Expects the row that belongs to the property. A character of the wrong kind gives -1, the same
// value GetPersistentProperty returns after a refusal.
int32_t Read(const Holders& holders, Property property, const PropertyRow& row)
{
    if (holders.mpHuman == nullptr)
        return -1;
    const OWElementActorHuman& human = *holders.mpHuman;
    switch (property) {
    // A human without a bow reads as 0 arrows, which is not treated as a failure; Write, in
    // contrast, returns false for one.
    case Property::Arrows: return human.mpBow ? human.GetAmmoAmount(OWaction::Bow) : 0;
    case Property::Money: return holders.mpNPC ? static_cast<int32_t>(holders.mpNPC->mulMoney) : -1;
    case Property::LifePoints: return human.GetLifePoints();
    case Property::Concussion: return human.muwConcussion;
    // All the PC ammunition shares this case and the row tells it apart: stones are read with
    // OWaction::Stone.
    default: return holders.mpPC ? holders.mpPC->GetAmmoAmount(row.action) : -1;
    }
}

// A false result can come without a report, as for arrows without a bow; only a bad name ID is
// reported from here.
bool Write(const Holders& holders, Property property, const PropertyRow& row, int32_t value)
{
    if (holders.mpHuman == nullptr)
        return false;
    OWElementActorHuman& human = *holders.mpHuman;
    // Ammunition and concussion take only the low 16 bits, so 65537 is passed on as 1. Money uses
    // the full value instead, and life points are cast to a signed 16-bit number.
    const auto amount = static_cast<uint16_t>(value);
    switch (property) {
    case Property::Arrows:
        if (!human.mpBow)
            return false;
        human.SetAmmoAmount(OWaction::Bow, amount);
        return true;
    case Property::Money:
        if (holders.mpNPC == nullptr)
            return false;
        holders.mpNPC->mulMoney = static_cast<uint32_t>(value);
        return true;
    case Property::LifePoints: human.SetLifePoints(static_cast<int16_t>(value), nullptr, false); return true;
    case Property::Concussion: human.SetConcussionOfTheBrain(amount, nullptr, true); return true;
    case Property::Name: {
        // Checked before the text lookup, so that the unsigned sum below stays within the three
        // name texts; ID 2 gives text 252.
        if (value < 0 || value >= kNameCount)
            return Refuse("Script Error: Trying to set the property 'name' with invalid name ID.");
        OWElementActorPC* pc = holders.mpPC;
        if (pc == nullptr)
            return false;
        const std::wstring name = Toolbox::GetMenuText(kFirstNameText + static_cast<unsigned>(value));
        // The description takes precedence, and the status gets the name only when there is no
        // description. The two are never both written here.
        if (pc->mpDescription != nullptr)
            pc->mpDescription->mStatus.mName = name;
        else if (pc->mpStatus != nullptr)
            pc->mpStatus->mName = name;
        return true;
    }
    default:
        if (holders.mpPC == nullptr)
            return false;
        // The counterpart of the default case in Read: the row's action picks which ammunition is
        // set.
        holders.mpPC->SetAmmoAmount(row.action, amount);
        return true;
    }
}

}   // namespace

// The checks run from actor to number to holder, and each failure has its own report and returns
// -1.
int32_t OWScriptOperations::GetPersistentProperty(OWscriptHandle element, int32_t property)
{
    OWElement* character = Actor(element);
    if (character == nullptr) {
        Refuse("Script Error: Trying to get the property of an invalid actor.");
        return -1;
    }
    // The name is excluded as well, because the result is a number. The check must come before the
    // table access, where a negative property would become a huge index.
    if (property < 0 || property >= static_cast<int32_t>(Property::Name)) {
        Refuse("Script Error: Trying to get invalid property.");
        return -1;
    }
    const PropertyRow& row = kRows[static_cast<std::size_t>(property)];
    const Holders holders(character);
    if (!holders.Hold(row)) {
        Refuse(row.getReport);
        return -1;
    }
    return Read(holders, static_cast<Property>(property), row);
}

bool OWScriptOperations::SetPersistentProperty(OWscriptHandle element, int32_t property, int32_t value)
{
    OWElement* character = Actor(element);
    if (character == nullptr)
        return Refuse("Script Error: Trying to set the property of an invalid actor.");
    // Unlike in the getter, the name is allowed here; its value is a name ID from 0 to 2.
    if (property < 0 || property > static_cast<int32_t>(Property::Name))
        return Refuse("Script Error: Trying to set invalid property.");
    const PropertyRow& row = kRows[static_cast<std::size_t>(property)];
    const Holders holders(character);
    // Refusing the wrong kind here lets the report name the property; the null tests in Write give
    // no report.
    if (!holders.Hold(row))
        return Refuse(row.setReport);
    return Write(holders, static_cast<Property>(property), row, value);
}
