// The bow's answers from its row of the weapon table.
#include "game/actors/combat/OWBow.h"

#include "game/profiles/OWBowProfile.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <cmath>

namespace {

// Guards the table lookup: other shoot types have no row, and their range and damage are 0.
bool IsTableType(OWBowShootType type)
{
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < OWBowProfile::kTableShootTypeCount;
}

constexpr float kFullSkill = 100.0f;

}   // namespace

OWBow::OWBow(const Profile* profile) : mpProfile(profile) {}

uint16_t OWBow::GetRange(ShootType type) const
{
    return IsTableType(type) ? mpProfile->Get(type).range : 0;
}

uint16_t OWBow::GetMaxRange() const
{
    return mpProfile->GetMaximalRange();
}

bool OWBow::HasLongShot() const
{
    return mpProfile->hasLongShot;
}

uint16_t OWBow::GetDamage(ShootType type) const
{
    return IsTableType(type) ? mpProfile->Get(type).damage : 0;
}

uint16_t OWBow::GetHitChance(ShootType type, uint16_t skill, float distance) const
{
    // A zero range also covers types outside the table, so the lookup below gets a valid type and
    // the division a nonzero range.
    const uint16_t range = GetRange(type);
    if (range == 0)
        return 0;
    const auto& chances = mpProfile->Get(type).hitChance;
    // The rows stand at skills 0, 50 and 100, the columns at every fifth of the range.
    const float s = std::min(static_cast<float>(skill), kFullSkill) / kFullSkill *
                    static_cast<float>(OWBowProfile::kSkillRowCount - 1);
    // With a range of 200, a distance of 50 gives column 1.25: column 1 and a fraction of 0.25.
    const float d = std::clamp(distance, 0.0f, static_cast<float>(range)) / static_cast<float>(range) *
                    static_cast<float>(OWBowProfile::kDistanceColumnCount - 1);
    // The lower index stops one short of the last, so that index + 1 stays in the table. Skill 100
    // gives row 1 with a fraction of 1, which is the last row in full.
    const int s0 = std::min(static_cast<int>(s), OWBowProfile::kSkillRowCount - 2);
    const int d0 = std::min(static_cast<int>(d), OWBowProfile::kDistanceColumnCount - 2);
    const float fs = s - static_cast<float>(s0);
    const float fd = d - static_cast<float>(d0);
    const auto at = [&](int row, int column) { return static_cast<float>(chances[row][column]); };
    // Blends along the distance in both skill rows first, then between the two rows by skill.
    const float low = at(s0, d0) + (at(s0, d0 + 1) - at(s0, d0)) * fd;
    const float high = at(s0 + 1, d0) + (at(s0 + 1, d0 + 1) - at(s0 + 1, d0)) * fd;
    return ZENarrow<uint16_t>(std::round(low + (high - low) * fs));
}
