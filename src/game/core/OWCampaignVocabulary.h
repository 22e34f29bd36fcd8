// Words of the campaign: the values it counts, the kinds and places of missions, the tables of the
// profiles and the sectors of the hideout.
#pragma once

#include <cstdint>

// Indexes of the campaign's values. Script value i is ScriptValue0 + i.
enum class OWCampaignValue : uint32_t
{
    Amulets = 0,
    Ransom = 1,   // the gang's money
    Score = 2,
    Blazons = 3,
    EnemiesLeftAlive = 4,   // summed over the won missions
    EnemiesDead = 5,
    PlayingTime = 6,
    ScriptValue0 = 7,
    ScriptValue19 = 26,
};

constexpr uint32_t kCampaignValueCount = 27;
constexpr uint32_t kScriptValueCount = 20;

enum class OWmissionStatus : uint32_t
{
    NotPlayed = 0,
    Won = 1,
    Lost = 2,
};

enum class OWmissionType : int32_t
{
    Historical = 0,
    Attack = 1,
    Rescue = 2,
    Ambush = 3,
    Headquarters = 4,
    Pseudo = 5,
    Tactical = 6,
    None = 7,
};

enum class OWmissionLocation : int32_t
{
    Cross1 = 1,
    Cross2 = 2,
    Cross3 = 3,
    Ostmere = 4,
    Caldwick = 5,
    Thornholt = 6,
    Greymarch = 7,
    Brackfell = 8,   // the hideout
    Wyke = 9,
    None = 10,
};

enum class OWthrustKind : int32_t
{
    Straight = 0,
    Lateral = 1,
    PushAside = 2,
    TrueHalfCircle = 3,
    TrueCircle = 4,
    FalseHalfCircle = 5,
    FalseCircle = 6,
};

enum class OWthrustTarget : int32_t
{
    Head = 0,
    Throat = 1,
    Chest = 2,
    Back = 3,
    Legs = 4,
};

enum class OWWeaponThrustDirection : int32_t
{
    Left = 0,
    Right = 1,
    None = 2,
};

enum class OWWeaponMaterial : int32_t
{
    Wood = 0,
    Steel = 1,
    CastIron = 2,
    SteelAndWood = 3,
};

enum class OWArmorMaterial : int32_t
{
    Leather = 0,
    Chainmail = 1,
    Plate = 2,
};

enum class OWcivilianType : int32_t
{
    Man = 0,
    Woman = 1,
    OldMan = 2,
    Child = 3,
    Beggar = 4,
    Vip = 5,
};

enum class OWattitude : int32_t
{
    Hostile = 0,
    Friendly = 1,
};

enum class OWProfileRank : int32_t
{
    Soldier = 0,
    Officer = 1,
    Knight = 2,
};

// The sectors of the hideout where the gang works.
enum class OWSectorProductionType : uint32_t
{
    Arrows = 0,
    Purses = 1,
    Stones = 2,
    Apples = 3,
    Ale = 4,
    Food = 5,
    Healing = 6,
    Nets = 7,
    Wasps = 8,
    ArcheryTraining = 9,
    FightingTraining = 10,
    Infirmary = 11,
    RelicPlace = 12,
    None = 14,   // a script zone that is no production sector
};

constexpr uint32_t kProductionSectorCount = 13;
