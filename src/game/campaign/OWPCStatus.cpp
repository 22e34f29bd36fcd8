/*
 * Creates, copies and stores the changing state of a gang member. A new status takes its name from
 * GenerateName, which may register it with the campaign, and its ammunition from the profile by
 * way of AdjustStartingAmmo and SetAmmoAmount. GetAmmoCounter is the one place that ties an action
 * to its counter.
 */
#include "game/campaign/OWPCStatus.h"

#include "game/campaign/OWCampaign.h"
#include "game/core/Toolbox.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZERecord.h"

#include <cstdlib>
#include <iostream>
#include <strings.h>

namespace {

// The interface texts that name characters.
constexpr unsigned kFirstNameTexts = 100;
// First names take texts 100 to 121 and last names 122 to 143, so the two ranges meet without
// overlapping and end just before the VIP names at 144.
constexpr unsigned kLastNameTexts = 122;
constexpr unsigned kNameTextCount = 22;
constexpr int kNameAttempts = 10;
const wchar_t* const kUnknownVIPName = L"Super Star !";
const wchar_t* const kNamelessPeasant = L"Misteryman";

struct VIPName
{
    const char* profileName;
    unsigned text;
};
// Keyed by the profile's name, compared without regard to case. A VIP profile missing here gets
// kUnknownVIPName and an error report.
const VIPName kVIPNames[] = {
    {"Tarlen des bois", 144}, {"Tarlen des villes", 145}, {"Penwick", 146},
    {"Bramlet", 147},         {"Dunmolt", 148},           {"Ysmere", 149},
    {"Quellin", 150},
};

// The usual starting amounts and what they become on the easy and the hard level.
struct AmmoAdjustment
{
    uint16_t amount;
    uint16_t easy;
    uint16_t hard;
};
// Only these exact amounts are adjusted: 6 becomes 8 or 4 and 12 becomes 15 or 9, while 7 stays 7
// at every difficulty.
const AmmoAdjustment kAmmoAdjustments[] = {{6, 8, 4}, {12, 15, 9}};

// The highest action number that may carry ammunition.
constexpr uint32_t kLastAmmoAction = static_cast<uint32_t>(OWaction::Whistle);

}   // namespace

OWPCStatus::OWPCStatus(const OWCharacterProfile& profile, bool withStartingAmmo, OWdifficulty difficulty)
    : OWHumanStatus(profile), mName(GenerateName(profile))
{
    // Actions that share a counter overwrite each other here, so with both Eat and Guzzle in a
    // profile the later one's amount stands.
    for (int i = 0; i < OWCharacterProfile::kActionCount; ++i) {
        const uint16_t amount = withStartingAmmo ? AdjustStartingAmmo(profile.ammo[i], difficulty) : 0;
        SetAmmoAmount(profile.actions[i], amount);
    }
}

OWPCStatus::OWPCStatus(const OWPCStatus& other) : OWPCStatus()
{
    *this = other;
    // Assignment copies the slot as well, so it has to be cleared after it. Plain assignment
    // between two statuses keeps the slot.
    mwBeamMeIndex = kNoStartSlot;
}

uint16_t OWPCStatus::AdjustStartingAmmo(uint16_t amount, OWdifficulty difficulty)
{
    for (const AmmoAdjustment& adjustment : kAmmoAdjustments) {
        if (adjustment.amount != amount)
            continue;
        if (difficulty == OWdifficulty::Easy)
            return adjustment.easy;
        if (difficulty == OWdifficulty::Hard)
            return adjustment.hard;
    }
    return amount;
}

uint16_t* OWPCStatus::GetAmmoCounter(OWaction action)
{
    // The cast only takes away the const added for the call, as this overload runs on an object
    // that may be changed.
    return const_cast<uint16_t*>(static_cast<const OWPCStatus*>(this)->GetAmmoCounter(action));
}

const uint16_t* OWPCStatus::GetAmmoCounter(OWaction action) const
{
    switch (action) {
    case OWaction::Ale: return &muwAle;
    case OWaction::Bow: return &muwArrows;
    case OWaction::Apple: return &muwApples;
    case OWaction::Eat:
    case OWaction::Guzzle: return &muwFood;
    case OWaction::Stone: return &muwStones;
    case OWaction::Wasp: return &muwWasps;
    case OWaction::Net: return &muwNets;
    case OWaction::Heal: return &muwHeals;
    case OWaction::Purse: return &muwPurses;
    default: return nullptr;
    }
}

void OWPCStatus::SetAmmoAmount(OWaction action, uint16_t amount)
{
    // Numbers past the last ammunition action are reported and dropped. A lower one without a
    // counter gets null below and is passed over silently.
    if (static_cast<uint32_t>(action) > kLastAmmoAction) {
        std::cerr << "Unknown action " << static_cast<uint32_t>(action) << "\n.";
        return;
    }
    if (uint16_t* counter = GetAmmoCounter(action))
        *counter = amount;
}

void OWPCStatus::ResetAmmoAmounts()
{
    for (uint16_t* counter :
         {&muwAle, &muwArrows, &muwApples, &muwFood, &muwStones, &muwWasps, &muwNets, &muwHeals, &muwPurses})
        *counter = 0;
}

// The result lies in first to first + count - 1, and count must not be zero. With first 100, count
// 22 and a random 45, the remainder 1 picks text 101.
std::wstring OWPCStatus::ChooseRandomMenuText(unsigned first, unsigned count)
{
    return Toolbox::GetMenuText(first + static_cast<unsigned>(std::rand()) % count);
}

// Calling this for a peasant has a lasting effect: the name returned is registered with the
// campaign, so later calls avoid it. VIP names and the fallback name are not registered.
std::wstring OWPCStatus::GenerateName(const OWCharacterProfile& profile)
{
    if (profile.isVIP) {
        for (const VIPName& vip : kVIPNames)
            if (strcasecmp(vip.profileName, profile.name.c_str()) == 0)
                return Toolbox::GetMenuText(vip.text);
        ZEError(false, __FILE__, __LINE__,
                "OWPCStatus : unable to retrive the right VIP name for the profile '%s'",
                profile.name.c_str());
        return kUnknownVIPName;
    }
    OWCampaign* campaign = OWCampaign::mpCampaign;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::wstring name = ChooseRandomMenuText(kFirstNameTexts, kNameTextCount);
        name += L' ';
        name += ChooseRandomMenuText(kLastNameTexts, kNameTextCount);
        // With no campaign there is no register to check, so the first name drawn is taken.
        if (campaign == nullptr)
            return name;
        // A name already in use costs one attempt. After kNameAttempts such draws the peasant gets
        // the fallback name, which several may then share.
        if (!campaign->IsPeasantNameRegistered(name)) {
            campaign->RegisterPeasantName(name);
            return name;
        }
    }
    ZEError(false, __FILE__, __LINE__, "PCStatus : unable to build a new PC name.");
    return kNamelessPeasant;
}

// The skills of the base class come first, then the counters, then the name. Reading must follow
// the same order as writing.
bool OWPCStatus::Serialize(ZEFile& file)
{
    if (!OWHumanStatus::Serialize(file))
        return false;
    // The stored order differs from the members' own: the apple counter comes before the arrows.
    ZERecord record(file, "OWPCStatus");
    record.Field(mwLifePoints)
        .Field(mbInComa)
        .Field(muwAle)
        .Field(muwApples)
        .Field(muwArrows)
        .Field(muwNets)
        .Field(muwHeals)
        .Field(muwPurses)
        .Field(muwFood)
        .Field(muwStones)
        .Field(muwWasps)
        .Field(mwBeamMeIndex);
    if (!record.Succeeded())
        return false;
    // A name cut short is no failure of the record: it keeps what was read before.
    static_cast<void>(Toolbox::SerializeWideString(file, mName));
    return true;
}
