// The values of a character that a script reads and changes by number and that the level's saved state
// keeps: ammunition, money, life, concussion and a player character's name.
#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/Toolbox.h"
#include "game/script/OWScriptHelpers.h"
#include "game/script/OWScriptOperations.h"

#include <array>

using namespace OWscriptCheck;

namespace {

using Property = OWpersistentProperty;

constexpr unsigned kFirstNameText = 250;
constexpr int32_t kNameCount = 3;

// What each property is held by and the reports of a character of another kind.
struct PropertyRow
{
    enum class Holder
    {
        Human,
        NPC,
        PC,
    } holder;
    OWaction action;   // the ammunition of the PC properties
    const char* getReport;
    const char* setReport;
};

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

bool Holds(const PropertyRow& row, OWElement* element)
{
    switch (row.holder) {
    case PropertyRow::Holder::Human: return AsHuman(element) != nullptr;
    case PropertyRow::Holder::NPC:
        return IsNPC(element) && dynamic_cast<OWElementActorNPC*>(element) != nullptr;
    case PropertyRow::Holder::PC: return AsPC(element) != nullptr;
    }
    return false;
}

}   // namespace

int32_t OWScriptOperations::GetPersistentProperty(OWscriptHandle element, int32_t property)
{
    OWElement* character = Actor(element);
    if (character == nullptr) {
        Report("Script Error: Trying to get the property of an invalid actor.");
        return -1;
    }
    if (property < 0 || property >= static_cast<int32_t>(Property::Name)) {
        Report("Script Error: Trying to get invalid property.");
        return -1;
    }
    const PropertyRow& row = kRows[static_cast<std::size_t>(property)];
    if (!Holds(row, character)) {
        Report(row.getReport);
        return -1;
    }
    switch (static_cast<Property>(property)) {
    case Property::Arrows: {
        const OWElementActorHuman* human = AsHuman(character);
        return human->mpBow ? human->GetAmmoAmount(OWaction::Bow) : 0;
    }
    case Property::Money:
        return static_cast<int32_t>(static_cast<OWElementActorNPC*>(AsHuman(character))->mulMoney);
    case Property::LifePoints: return AsHuman(character)->GetLifePoints();
    case Property::Concussion: return AsHuman(character)->muwConcussion;
    default: return AsPC(character)->GetAmmoAmount(row.action);
    }
}

bool OWScriptOperations::SetPersistentProperty(OWscriptHandle element, int32_t property, int32_t value)
{
    OWElement* character = Actor(element);
    if (character == nullptr)
        return Report("Script Error: Trying to set the property of an invalid actor.");
    if (property < 0 || property > static_cast<int32_t>(Property::Name))
        return Report("Script Error: Trying to set invalid property.");
    const PropertyRow& row = kRows[static_cast<std::size_t>(property)];
    if (!Holds(row, character))
        return Report(row.setReport);
    const auto amount = static_cast<uint16_t>(value);
    switch (static_cast<Property>(property)) {
    case Property::Arrows: {
        OWElementActorHuman* human = AsHuman(character);
        if (!human->mpBow)
            return false;
        human->SetAmmoAmount(OWaction::Bow, amount);
        return true;
    }
    case Property::Money:
        static_cast<OWElementActorNPC*>(AsHuman(character))->mulMoney = static_cast<uint32_t>(value);
        return true;
    case Property::LifePoints:
        AsHuman(character)->SetLifePoints(static_cast<int16_t>(value), nullptr, false);
        return true;
    case Property::Concussion:
        AsHuman(character)->SetConcussionOfTheBrain(amount, nullptr, true);
        return true;
    case Property::Name: {
        if (value < 0 || value >= kNameCount)
            return Report("Script Error: Trying to set the property 'name' with invalid name ID.");
        OWElementActorPC* pc = AsPC(character);
        const std::wstring name = Toolbox::GetMenuText(kFirstNameText + static_cast<unsigned>(value));
        if (pc->mpDescription != nullptr)
            pc->mpDescription->mStatus.mName = name;
        else if (pc->mpStatus != nullptr)
            pc->mpStatus->mName = name;
        return true;
    }
    default: AsPC(character)->SetAmmoAmount(row.action, amount); return true;
    }
}
