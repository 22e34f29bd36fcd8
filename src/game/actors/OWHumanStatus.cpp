/*
 * Keeps an experience counter and a capacity for each of two skills and turns the one into the
 * other. The constructors take the capacities from a profile. Adding or scaling experience changes
 * the counter and then runs a shared carry step, which moves whole hundreds into capacity and
 * keeps the rest.
 */
#include "game/actors/OWHumanStatus.h"

#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWSoldierProfile.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <cmath>

OWHumanStatus::OWHumanStatus(const OWCharacterProfile& profile)
{
    maulCapacity[Index(OWSkillName::Fighting)] = profile.fightingAbility;
    maulCapacity[Index(OWSkillName::Shooting)] = profile.shootingAbility;
}

OWHumanStatus::OWHumanStatus(const OWSoldierProfile& profile)
{
    maulCapacity[Index(OWSkillName::Fighting)] = profile.fightingAbility;
    maulCapacity[Index(OWSkillName::Shooting)] = profile.shootingAbility;
}

bool OWHumanStatus::Serialize(ZEFile& file)
{
    const size_t fighting = Index(OWSkillName::Fighting);
    const size_t shooting = Index(OWSkillName::Shooting);
    return ZERecord(file, "OWHumanStatus")
        .Field(maulCapacity[fighting])
        .Field(maulExperience[fighting])
        .Field(maulCapacity[shooting])
        .Field(maulExperience[shooting])
        .Succeeded();
}

void OWHumanStatus::AddExperience(OWSkillName skill, uint32_t points)
{
    maulExperience[Index(skill)] += points;
    CarryIntoCapacity(skill);
}

void OWHumanStatus::ScaleExperience(OWSkillName skill, float factor)
{
    uint32_t& experience = maulExperience[Index(skill)];
    // 75 points times 1.5 is 112.5, cut to 112; the carry then gives one point of capacity and
    // leaves 12. The negated test below also turns a NaN into 0.
    const float scaled = std::trunc(static_cast<float>(experience) * factor);
    // Beyond what 32 bits hold the experience stays at the greatest value rather than wrapping.
    experience = !(scaled > 0.0f) ? 0 : scaled >= 4294967296.0f ? UINT32_MAX : static_cast<uint32_t>(scaled);
    CarryIntoCapacity(skill);
}

void OWHumanStatus::CarryIntoCapacity(OWSkillName skill)
{
    uint32_t& experience = maulExperience[Index(skill)];
    uint32_t& capacity = maulCapacity[Index(skill)];
    // At full capacity the experience is left alone and goes on growing.
    if (capacity >= kMaximalCapacity || experience < kExperiencePerCapacity)
        return;
    // Capacity 98 with 350 points becomes 100, not 101, and 50 points remain; the surplus is
    // dropped.
    capacity = std::min(kMaximalCapacity, capacity + experience / kExperiencePerCapacity);
    experience %= kExperiencePerCapacity;
}
