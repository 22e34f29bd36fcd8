// An instruction that hurts its owner: a sword strike, an arrow, a stone, a blow, a collision or a net,
// with the wound and the concussion it brings and what caused it. It only carries the facts; the owner
// applies them.
#pragma once

#include "game/core/OWCombatVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/sequences/OWSequenceElement.h"

#include <cstdint>
#include <memory>

class OWElementArrow;
class OWSword;

class OWSequenceElementDamage : public OWSequenceElement
{
public:
    // A sword strike.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin,
                            const OWSword* sword, OWswordStrike strike);
    // A blow: its amount is concussion, and a hard hit is harder.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin,
                            uint16_t amount, OWaction action);
    // Damage without a cause.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, uint16_t wound,
                            uint16_t concussion);
    // An arrow: its amount is wound.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin,
                            const OWElementArrow* arrow, uint16_t amount);
    // A stone, a collision or a cheat.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin,
                            uint16_t wound, uint16_t concussion);
    // A net.
    OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner, OWElement* origin);
    // The form a saved game is read into.
    OWSequenceElementDamage();
    ~OWSequenceElementDamage() override;

    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;

    OWElement* GetOrigin() const { return mpOrigin; }
    const OWSword* GetSword() const { return mpSword; }
    const OWElementArrow* GetArrow() const { return mpArrow; }
    OWswordStrike GetSwordStrike() const { return mSwordStrike; }
    bool IsHitHarder() const { return mbHitHarder; }

    OWElement* mpOrigin = nullptr;   // none for damage without a cause
    uint16_t muwWound = 0;
    uint16_t muwConcussion = 0;
    bool mbHitHarder = false;
    const OWSword* mpSword = nullptr;   // the attacker's
    OWswordStrike mSwordStrike = OWswordStrike::None;
    const OWElementArrow* mpArrow = nullptr;
};
