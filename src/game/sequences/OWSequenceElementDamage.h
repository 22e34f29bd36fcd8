// An instruction that hurts its owner: a sword strike, an arrow, a stone, a blow, a collision or a net,
// with the wound and the concussion it brings and what caused it.
#pragma once

#include "game/core/OWCombatVocabulary.h"
#include "game/sequences/OWSequenceElement.h"

#include <cstdint>
#include <memory>

class OWElementArrow;
class OWSword;

class OWSequenceElementDamage : public OWSequenceElement
{
public:
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin,
                            uint16_t wound, uint16_t concussion);
    OWSequenceElementDamage();
    ~OWSequenceElementDamage() override;

    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;

    OWElement* mpOrigin = nullptr;   // none for damage without a cause
    uint16_t muwWound = 0;
    uint16_t muwConcussion = 0;
    bool mbHitHarder = false;
    const OWSword* mpSword = nullptr;   // the attacker's
    OWswordStrike mSwordStrike = OWswordStrike::None;
    const OWElementArrow* mpArrow = nullptr;
};
