// The records of the profile tables: the characters of the gang, the soldiers, the civilians, the
// weapons and the missions, as read from the configuration. The profile manager owns every record;
// the game points at them.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Missions hold plain pointers to these records, so a record must stay at its address for as long
// as a mission can name it. The import finds a character by name, not by key, and ignores case.
struct OWCharacterProfile
{
    static constexpr size_t kActionCount = 3;
    static constexpr size_t kContextualActionCount = 4;

    int32_t index = 0;   // 0 is the hero, 1 the hero in his town clothes
    std::string key;
    std::string name;
    std::string alternateSprite;
    bool hasAlternateSprite = false;
    bool isVIP = false;
    uint16_t shootingAbility = 0;
    uint16_t fightingAbility = 0;
    uint16_t endurance = 0;
    // The text "ABCD" is stored as 0x44434241.
    uint32_t exclamationId = 0;           // four characters, the first in the low byte
    int32_t handToHandWeaponNumber = 0;   // from 1
    int32_t shootWeaponNumber = 0;        // from 1; 0 for none
    std::array<OWaction, kActionCount> actions{};
    std::array<uint16_t, kActionCount> ammo{};
    std::array<OWaction, kContextualActionCount> contextualActions{};
    uint8_t sizeClass = 0;
    ZEGeoBoundingBox2D zone;
    ZEGeoPoint2D point;
    uint16_t priority = 0;
    uint16_t concussionHealingSpeed = 0;
    uint16_t visibilityTown = 0;
    uint16_t visibilityWoods = 0;
    OWWeaponMaterial weaponMaterial = OWWeaponMaterial::Wood;
    OWArmorMaterial armorMaterial = OWArmorMaterial::Leather;
};

struct OWSoldierProfile
{
    // The bits of flags.
    static constexpr uint8_t kCampBit = 0x1;
    // The bits combine, so a rider who is also a VIP has 0x2 | 0x8 = 0xA in flags.
    static constexpr uint8_t kRiderBit = 0x2;
    static constexpr uint8_t kHeavyBit = 0x4;
    static constexpr uint8_t kVIPBit = 0x8;

    std::string key;
    std::string name;
    std::string thirdName;
    uint16_t lifePoints = 0;
    uint16_t intelligence = 0;
    uint16_t battleValue = 0;
    uint16_t questionValue = 0;
    uint16_t pride = 0;
    bool combatPositions = false;
    uint16_t shootingAbility = 0;
    uint16_t fightingAbility = 0;
    uint16_t endurance = 0;
    uint16_t moveValue = 0;
    uint32_t exclamationId = 0;
    int32_t handToHandWeaponNumber = 0;
    int32_t shootWeaponNumber = 0;
    uint16_t executeValue = 0;
    uint16_t chaseValue = 0;
    uint16_t moneyFightValue = 0;
    uint16_t eventValue = 0;
    OWProfileRank rank = OWProfileRank::Soldier;
    uint8_t flags = 0;
    uint8_t sizeClass = 0;
    ZEGeoBoundingBox2D zone;
    ZEGeoPoint2D point;
    uint16_t concussionHealingSpeed = 0;
    OWWeaponMaterial weaponMaterial = OWWeaponMaterial::Wood;
    OWArmorMaterial armorMaterial = OWArmorMaterial::Leather;
};

// A record that the table has not yet filled describes a hostile man, as those are the defaults.
struct OWCivilianProfile
{
    std::string key;
    std::string name;
    std::string thirdName;
    OWcivilianType type = OWcivilianType::Man;
    OWattitude attitude = OWattitude::Hostile;
    uint32_t exclamationId = 0;
};

struct OWStrikeProfile
{
    OWthrustTarget target = OWthrustTarget::Head;
    OWthrustKind kind = OWthrustKind::Straight;
    OWWeaponThrustDirection direction = OWWeaponThrustDirection::None;
};

// Both arrays are indexed by enumerators, so their counts must keep pace with the two
// enumerations: a distance must stay below 11 and a strike below 10.
struct OWHtHWeaponProfile
{
    static constexpr size_t kRangeCount = 11;
    static constexpr size_t kStrikeCount = 10;

    std::array<uint16_t, kRangeCount> ranges{};   // by OWWeaponDistance
    bool isChargeWeapon = false;
    bool hasShield = false;
    uint16_t shieldHeight = 0;
    uint16_t shieldWidth = 0;
    std::array<OWStrikeProfile, kStrikeCount> strikes{};   // by OWswordStrike
};

// Filled in two steps: the mission table gives most fields, then the mission file gives slotCount
// and requiredActions. A field whose column is absent from the row keeps the default written here.
struct OWMissionProfile
{
    static constexpr size_t kARESStateCount = 10;
    static constexpr int32_t kNoRansomLimit = 200000;

    // The id "A1" is stored as 0x3141, which is 12609.
    uint32_t id = 0;   // two characters, the first in the low byte
    std::string levelName;
    std::string missionFile;
    std::string missionName;
    OWmissionType type = OWmissionType::None;
    bool viaHideout = false;
    OWmissionLocation location = OWmissionLocation::None;
    int32_t minRansom = 0;
    int32_t maxRansom = 0;
    uint16_t minGangSize = 0;
    uint16_t maxGangSize = 0;
    uint16_t maxAge = 0;
    uint16_t accessChance = 0;
    uint16_t priority = 0;
    uint16_t productionValue = 0;
    bool aresDependent = false;
    // Index 0 comes from table column 21 and index 9 from column 30.
    std::array<bool, kARESStateCount> aresAllowed{};
    bool isObligatory = false;
    // The starting value -1 lies outside the indexes 0 to 9 of aresAllowed, so test it before
    // using this field or the next two as an index.
    int8_t aresWhenWon = -1;
    int8_t aresWhenLost = -1;
    int8_t aresWhenExpired = -1;
    uint16_t minNewPeasants = 0;
    uint16_t maxNewPeasants = 0;
    uint16_t blazonsRequired = 0;
    uint16_t blazonsDeducted = 0;
    uint16_t blazonPrice = 0;
    uint16_t blazonPriceRise = 0;
    uint16_t peasantsPerBlazon = 0;
    // Stays 0 until a mission file is read, and is 5 when the file's slot data is out of date,
    // whatever the file holds.
    uint16_t slotCount = 0;
    // Not owned: these point into the character table. Names that the table lacks were left out.
    std::vector<const OWCharacterProfile*> requiredCharacters;
    // One entry per slot and action, in slot order, so the same action may occur several times.
    std::vector<OWaction> requiredActions;
    // An id reported as illegal during the import is still in the list, so an entry need not match
    // an existing mission.
    std::vector<uint32_t> requiredMissions;
    std::vector<uint32_t> excludingMissions;
    std::string greenMusic;
    std::string yellowMusic;
    std::string redMusic;
};
