// A hand-to-hand weapon in a human's hand: its strikes, their reach and the damage they do, and the
// protection it gives its bearer. The human owns its sword; the profile belongs to the profile manager.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWCombatVocabulary.h"

#include <cstdint>

class OWElementActorHuman;
class ZEFile;
struct OWHtHWeaponProfile;

class OWSword
{
public:
    explicit OWSword(const OWHtHWeaponProfile* profile);

    const OWHtHWeaponProfile* GetProfile() const { return mpProfile; }
    // Percentages count at most 100.
    uint16_t GetRange(OWWeaponDistance distance) const;
    bool IsChargeWeapon() const;
    bool HasShield() const;

    // Beyond the charge a strike has no row: it is plain, reaches the default distance and does nothing.
    OWthrustTarget GetStrikeTarget(OWswordStrike strike) const;
    OWthrustKind GetStrikeKind(OWswordStrike strike) const;
    OWWeaponThrustDirection GetStrikeDirection(OWswordStrike strike) const;
    uint16_t GetStrikeMinimalDistance(OWswordStrike strike) const;
    uint16_t GetStrikeMaximalDistance(OWswordStrike strike) const;
    // The cut grows with the wielder's fighting skill: half of it at skill 0.
    uint32_t GetStrikeCuttingEffect(OWswordStrike strike, const OWElementActorHuman& wielder) const;
    uint16_t GetStrikeStunningEffect(OWswordStrike strike) const;
    // Degrees either side of the facing that a sweeping strike covers.
    uint16_t GetStrikeInitialAngle(OWswordStrike strike) const;
    uint16_t GetStrikeFinalAngle(OWswordStrike strike) const;
    uint16_t GetStrikeRepulsion(OWswordStrike strike) const;
    uint16_t GetStrikeStumbleProbability(OWswordStrike strike) const;
    // What the strike costs its striker in exhaustion.
    uint16_t GetStrikeEnergy(OWswordStrike strike) const;
    // The percentage of a blow that the defender's weapon takes away, by where the attacker stands.
    uint16_t GetProtection(const OWElementActorHuman& defender, const OWElementActorHuman& attacker,
                           uint16_t direction) const;
    void ComputeDamage(OWswordStrike strike, const OWElementActorHuman& striker,
                       const OWElementActorHuman& victim, double& cut, double& stun) const;

    // A saved reference: a presence byte, then the profile's place in its table. A sword made by
    // reading is kept by the level engine until the level ends.
    static bool SerializePointer(ZEFile& file, const OWSword*& sword);

private:
    bool HasRow(OWswordStrike strike) const;

    const OWHtHWeaponProfile* mpProfile;
};
