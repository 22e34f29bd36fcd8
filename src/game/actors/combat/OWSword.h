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
    uint16_t GetRange(OWWeaponDistance distance) const;
    bool IsChargeWeapon() const;
    bool HasShield() const;

    OWthrustTarget GetStrikeTarget(OWswordStrike strike) const;
    OWthrustKind GetStrikeKind(OWswordStrike strike) const;
    OWWeaponThrustDirection GetStrikeDirection(OWswordStrike strike) const;
    uint16_t GetStrikeMaximalDistance(OWswordStrike strike) const;
    uint32_t GetStrikeCuttingEffect(OWswordStrike strike, const OWElementActorHuman& wielder) const;
    // The percentage of a blow that the defender's weapon takes away, by where the attacker stands.
    uint16_t GetProtection(const OWElementActorHuman& defender, const OWElementActorHuman& attacker,
                           uint16_t direction) const;
    void ComputeDamage(OWswordStrike strike, const OWElementActorHuman& striker,
                       const OWElementActorHuman& victim, double& cut, double& stun) const;

    // A saved reference: a presence byte, then the profile's place in its table. A sword made by
    // reading is kept by the level engine until the level ends.
    static bool SerializePointer(ZEFile& file, const OWSword*& sword);

private:
    const OWHtHWeaponProfile* mpProfile;
};
