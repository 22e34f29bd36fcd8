// What a human has learnt: for fighting and for shooting, the experience gained and the capacity it
// has reached. A player character's status lives on in the campaign; an NPC's ends with the level.
#pragma once

#include "game/core/OWCombatVocabulary.h"

#include <array>
#include <cstddef>
#include <cstdint>

class ZEFile;

class OWHumanStatus
{
public:
    static constexpr size_t kSkillCount = 2;

    OWHumanStatus() = default;
    OWHumanStatus(const OWHumanStatus&) = default;
    OWHumanStatus& operator=(const OWHumanStatus&) = default;
    virtual ~OWHumanStatus() = default;

    virtual bool Serialize(ZEFile& file);

    uint32_t GetExperience(OWSkillName skill) const { return maulExperience[static_cast<size_t>(skill)]; }
    uint32_t GetCapacity(OWSkillName skill) const { return maulCapacity[static_cast<size_t>(skill)]; }

    std::array<uint32_t, kSkillCount> maulExperience{};
    std::array<uint32_t, kSkillCount> maulCapacity{};
};
