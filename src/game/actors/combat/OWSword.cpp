// The sword's answers from its row of the weapon table, and the damage one of its strikes does.
#include "game/actors/combat/OWSword.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>

namespace {

// Capping protection here keeps the share of damage that gets through, 100 less the protection,
// from turning negative and healing the victim.
constexpr uint16_t kFullProtection = 100;
constexpr uint32_t kSkillBase = 50;
constexpr uint32_t kPercent = 100;
constexpr int kSectors = 16;
// How far a side strike turns the sector that the defender must cover.
constexpr int kSideTurn = 3;

}   // namespace

// Only the nine strikes and the charge have a row; any other strike is plain and reaches the default
// distance. A sword without a profile has no rows and no ranges.
bool OWSword::HasRow(OWswordStrike strike) const
{
    return mpProfile && static_cast<uint32_t>(strike) <= static_cast<uint32_t>(OWswordStrike::Charge);
}

// The sword keeps the pointer and no copy of the row, so the profile must outlive it. Null is
// accepted and answered with defaults.
OWSword::OWSword(const OWHtHWeaponProfile* profile) : mpProfile(profile) {}

uint16_t OWSword::GetRange(OWWeaponDistance distance) const
{
    if (!mpProfile)
        return 0;
    const uint16_t value = mpProfile->GetRange(distance);
    switch (distance) {
    case OWWeaponDistance::ProtectionFront:
    case OWWeaponDistance::ProtectionLeft:
    case OWWeaponDistance::ProtectionRight:
    case OWWeaponDistance::ProtectionBack:
    // Just these five values are percentages and are capped. The others are distances and pass
    // unchanged.
    case OWWeaponDistance::StunDamping: return std::min(value, kFullProtection);
    default: return value;
    }
}

bool OWSword::IsChargeWeapon() const
{
    return mpProfile && mpProfile->isChargeWeapon;
}

bool OWSword::HasShield() const
{
    return mpProfile && mpProfile->hasShield;
}

OWthrustTarget OWSword::GetStrikeTarget(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).target : OWthrustTarget::Head;
}

OWthrustKind OWSword::GetStrikeKind(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).kind : OWthrustKind::Straight;
}

OWWeaponThrustDirection OWSword::GetStrikeDirection(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).direction : OWWeaponThrustDirection::None;
}

uint16_t OWSword::GetStrikeMinimalDistance(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).minimalDistance : 0;
}

uint16_t OWSword::GetStrikeMaximalDistance(OWswordStrike strike) const
{
    // A strike without a row still has a reach, the sword's default distance, while its other
    // numbers fall back to 0.
    return HasRow(strike) ? mpProfile->GetStrike(strike).maximalDistance
                          : GetRange(OWWeaponDistance::Default);
}

uint16_t OWSword::GetStrikeStunningEffect(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).stunningEffect : 0;
}

uint32_t OWSword::GetStrikeCuttingEffect(OWswordStrike strike, const OWElementActorHuman& wielder) const
{
    if (!HasRow(strike))
        return 0;
    const uint32_t cut = mpProfile->GetStrike(strike).cuttingEffect;
    // A skill of 50 gives the table's value, 0 gives half and 100 gives one and a half times as
    // much: 40 becomes 20 at no skill and 60 at full. The product is taken before the division, so
    // just the final fraction is lost.
    return cut * (kSkillBase + wielder.GetSkill(OWSkillName::Fighting)) / kPercent;
}

uint16_t OWSword::GetStrikeInitialAngle(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).initialAngle : 0;
}

uint16_t OWSword::GetStrikeFinalAngle(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).finalAngle : 0;
}

uint16_t OWSword::GetStrikeRepulsion(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).repulsion : 0;
}

uint16_t OWSword::GetStrikeStumbleProbability(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).stumbleProbability : 0;
}

uint16_t OWSword::GetStrikeEnergy(OWswordStrike strike) const
{
    return HasRow(strike) ? mpProfile->GetStrike(strike).energy : 0;
}

// Asked of the defender's sword. The sector towards the attacker, counted from the defender's
// facing, chooses which of the four protections applies.
uint16_t OWSword::GetProtection(const OWElementActorHuman& defender, const OWElementActorHuman& attacker,
                                uint16_t direction) const
{
    const ZEGeoVector2D toAttacker = attacker.mSprite.mpointMapPosition - defender.mSprite.mpointMapPosition;
    int r =
        toAttacker.GetSector0to15(kZEGeoViewVerticalScale) - static_cast<int>(defender.mSprite.muwDirection);
    // A side strike lands beside the line between the two. From straight ahead, a left strike
    // moves sector 0 to 3 and meets the right protection, and a right strike moves it to 13 and
    // meets the left.
    if (direction == static_cast<uint16_t>(OWWeaponThrustDirection::Left))
        r += kSideTurn;
    else if (direction == static_cast<uint16_t>(OWWeaponThrustDirection::Right))
        r -= kSideTurn;
    // The remainder of a negative number is negative in C++, so -3 stays -3 and needs the added 16
    // to become 13.
    r = ((r % kSectors) + kSectors) % kSectors;
    // Front covers the sectors no test below names: 14, 15, 0, 1 and 2. Back has five as well, and
    // each side three.
    OWWeaponDistance side = OWWeaponDistance::ProtectionFront;
    if (r >= 3 && r <= 5)
        side = OWWeaponDistance::ProtectionRight;
    else if (r >= 6 && r <= 10)
        side = OWWeaponDistance::ProtectionBack;
    else if (r >= 11 && r <= 13)
        side = OWWeaponDistance::ProtectionLeft;
    return GetRange(side);
}

void OWSword::ComputeDamage(OWswordStrike strike, const OWElementActorHuman& striker,
                            const OWElementActorHuman& victim, double& cut, double& stun) const
{
    const auto direction = static_cast<uint16_t>(GetStrikeDirection(strike));
    // A victim without a sword has no protection and takes the full cut. With a protection of 25,
    // a cutting effect of 40 leaves 30.
    const double protection =
        victim.mpSword ? victim.mpSword->GetProtection(victim, striker, direction) : 0.0;
    const double damping = GetRange(OWWeaponDistance::StunDamping);
    cut = (100.0 - protection) * GetStrikeCuttingEffect(strike, striker) * 0.01;
    stun = GetStrikeStunningEffect(strike) * 0.01 * (100.0 - damping);
}

bool OWSword::SerializePointer(ZEFile& file, const OWSword*& sword)
{
    // One byte tells whether a sword follows, so a null pointer takes up nothing more in the file.
    uint8_t present = sword ? 1 : 0;
    if (file.Serialize(present) != ZEFile::kNoError)
        return false;
    if (!present) {
        sword = nullptr;
        return true;
    }
    OWProfileManager* profiles = OWProfileManager::GetInstance();
    const OWHtHWeaponProfile* profile = file.IsReading() ? nullptr : sword->GetProfile();
    if (!profiles->SerializeProfilePointer(file, profile))
        return false;
    if (file.IsReading()) {
        // The byte promised a sword, so a missing profile means that the record cannot be read,
        // unlike the null pointer above.
        if (!profile)
            return false;
        OWEngine* engine = OWEngine::mpEngine;
        if (!engine)
            return false;
        // Reading makes a new sword from the profile and does not find the one some human holds.
        // The engine owns it, and the pointer handed out stays valid when the vector grows,
        // because just the owning pointers move.
        engine->mvReadSwords.push_back(std::make_unique<OWSword>(profile));
        sword = engine->mvReadSwords.back().get();
    }
    return true;
}
