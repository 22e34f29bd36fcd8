// What a human has learnt: for fighting and for shooting, the experience gained and the capacity it
// has reached. A player character's status lives on in the campaign; an NPC's ends with the level.
#pragma once

#include "game/core/OWCombatVocabulary.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct OWCharacterProfile;
struct OWSoldierProfile;
class ZEFile;

class OWHumanStatus
{
public:
    static constexpr size_t kSkillCount = 2;
    // Every hundred points of experience make one point of capacity, up to the greatest capacity.
    static constexpr uint32_t kExperiencePerCapacity = 100;
    static constexpr uint32_t kMaximalCapacity = 100;

    OWHumanStatus() = default;
    // The capacities are the profile's fighting and shooting abilities; no experience yet.
    explicit OWHumanStatus(const OWCharacterProfile& profile);
    explicit OWHumanStatus(const OWSoldierProfile& profile);
    OWHumanStatus(const OWHumanStatus&) = default;
    OWHumanStatus& operator=(const OWHumanStatus&) = default;
    virtual ~OWHumanStatus() = default;

    virtual bool Serialize(ZEFile& file);

    uint32_t GetExperience(OWSkillName skill) const { return maulExperience[Index(skill)]; }
    uint32_t GetCapacity(OWSkillName skill) const { return maulCapacity[Index(skill)]; }
    void SetCapacity(OWSkillName skill, uint32_t capacity) { maulCapacity[Index(skill)] = capacity; }

    // Adds the points, then turns whole hundreds into capacity.
    void AddExperience(OWSkillName skill, uint32_t points);
    // The experience times the factor (truncated), then whole hundreds into capacity.
    void ScaleExperience(OWSkillName skill, float factor);

    std::array<uint32_t, kSkillCount> maulExperience{};
    std::array<uint32_t, kSkillCount> maulCapacity{};

private:
    static size_t Index(OWSkillName skill) { return static_cast<size_t>(skill); }
    void CarryIntoCapacity(OWSkillName skill);
};
