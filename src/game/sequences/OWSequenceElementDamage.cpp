/*
 * Builds, copies and saves the record of one hit. Each constructor fits one kind of cause and
 * fills just the fields that cause needs, leaving the rest at their defaults of zero, false or
 * none. Readers can therefore tell the cause by which of origin, sword and arrow are set.
 * CreateCopy and Serialize must both know the full set of fields, so a new field has to be added
 * to each of them.
 */
#include "game/sequences/OWSequenceElementDamage.h"

#include "game/actors/combat/OWSword.h"
#include "game/elements/OWElementArrow.h"
#include "game/level/OWEngine.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 OWElement* origin, const OWSword* sword,
                                                 OWswordStrike strike)
    : OWSequenceElement(step, command, owner), mpOrigin(origin), mpSword(sword), mSwordStrike(strike)
{
    // The base constructor leaves the kind at Plain, so each constructor here sets it.
    mubKind = OWsequenceElementKind::Damage;
}

// An amount of 30 with HitHard gives concussion 30, wound 0 and mbHitHarder true; another action
// gives the same amounts with the flag false.
OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 OWElement* origin, uint16_t amount, OWaction action)
    : OWSequenceElement(step, command, owner), mpOrigin(origin), muwConcussion(amount),
      mbHitHarder(action == OWaction::HitHard)
{
    mubKind = OWsequenceElementKind::Damage;
}

OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 uint16_t wound, uint16_t concussion)
    : OWSequenceElement(step, command, owner), muwWound(wound), muwConcussion(concussion)
{
    mubKind = OWsequenceElementKind::Damage;
}

OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 OWElement* origin, const OWElementArrow* arrow,
                                                 uint16_t amount)
    : OWSequenceElement(step, command, owner), mpOrigin(origin), muwWound(amount), mpArrow(arrow)
{
    mubKind = OWsequenceElementKind::Damage;
}

OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 OWElement* origin, uint16_t wound, uint16_t concussion)
    : OWSequenceElement(step, command, owner), mpOrigin(origin), muwWound(wound), muwConcussion(concussion)
{
    mubKind = OWsequenceElementKind::Damage;
}

OWSequenceElementDamage::OWSequenceElementDamage(uint16_t step, OWcommand command, OWElement* owner,
                                                 OWElement* origin)
    : OWSequenceElement(step, command, owner), mpOrigin(origin)
{
    mubKind = OWsequenceElementKind::Damage;
}

OWSequenceElementDamage::OWSequenceElementDamage()
{
    mubKind = OWsequenceElementKind::Damage;
}

// Origin, sword and arrow are plain pointers to things owned elsewhere, so nothing is freed here.
OWSequenceElementDamage::~OWSequenceElementDamage() = default;

std::unique_ptr<OWSequenceElement> OWSequenceElementDamage::CreateCopy() const
{
    // The sword constructor serves for hits of all causes: it passes on origin, sword and strike,
    // even when they are none, and the remaining fields are assigned below.
    auto copy = std::make_unique<OWSequenceElementDamage>(muwStep, mCommand, mpOwner, mpOrigin, mpSword,
                                                          mSwordStrike);
    copy->Copy(*this);
    copy->muwWound = muwWound;
    copy->muwConcussion = muwConcussion;
    copy->mbHitHarder = mbHitHarder;
    copy->mpArrow = mpArrow;
    return copy;
}

bool OWSequenceElementDamage::Serialize(ZEFile& file, bool withLinks)
{
    // The base part's result is not looked at: the damage's fields follow it in any case.
    OWSequenceElement::Serialize(file, withLinks);
    // Only the flag and the two amounts decide the result. The strike and the references are transferred
    // whatever they give: a sword whose profile the game lacks leaves the hit without a sword.
    if (!ZERecord(file).Field(mbHitHarder).Succeeded())
        return false;
    ZERecord(file).Field(mSwordStrike);
    // Concussion comes before wound in the file. The order of these transfers is the saved format,
    // so swapping two of them would make existing saves read wrongly.
    if (!ZERecord(file).Field(muwConcussion).Field(muwWound).Succeeded())
        return false;
    // The transfer needs a pointer it can change, while mpArrow points to a const arrow. When
    // reading, the local receives the loaded arrow, so it must be stored back afterwards.
    auto* arrow = const_cast<OWElementArrow*>(mpArrow);
    OWEngine::SerializeElementPointer(file, mpOrigin);
    OWSword::SerializePointer(file, mpSword);
    OWEngine::SerializeElementPointer(file, arrow);
    mpArrow = arrow;
    return true;
}
