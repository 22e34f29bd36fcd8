// A human's saved record, the bodies a player character may pick up under the pointer, and the
// rider's charge that runs down whoever stands in its way.
#include "game/actors/OWElementActorHuman.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWCombatRules.h"
#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/elements/OWChange.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <algorithm>

namespace {

using A = OWanimation;
using P = OWposture;

// What a saved opponent takes at least: an element reference and a line reference.
constexpr int64_t kOpponentBytes = 8;
// A lift distance of 20 gives a reach of 30, while one of 30 gives 35 and not 40, since the limit
// cuts off what the slack adds beyond it.
constexpr float kBodyReachSlack = 10.0f;
constexpr float kBodyReachLimit = 35.0f;
// The rider runs down whoever stands this close to its way and this far to its right.
constexpr float kChargeHalfWidth = 20.0f;
constexpr float kChargeReach = 65.0f;
// Stretches the y part of a map difference before it is measured. The way to the goal and the way
// to each actor must both be stretched by it, or their products would mix two different spaces.
constexpr float kGroundScale = 1.7434468f;

}   // namespace

// Reading and writing run through the same chain, so the order of the calls is the layout of the
// record: moving, adding or dropping one changes what older records mean. The shield and the
// repulsive point are called directly and must exist by then.
bool OWElementActorHuman::Serialize(ZEFile& file)
{
    if (!OWElementActor::Serialize(file))
        return false;
    return ZERecord(file, "OWElementActorHuman")
        .Field(mbUnconscious)
        .Field(mbInvulnerable)
        .Field(mbDeadFromStart)
        .Field(mbKnownToAllNPC)
        .Field(muwConcussion)
        .Field(muwConcussionRest)
        .Field(muwExhaustion)
        .Field(muwNetCount)
        .With([&](ZEFile& f) { return OWElement::SerializeReference(f, mpCarrier); })
        .With([&](ZEFile& f) { return SerializeWeapons(f); })
        .With([&](ZEFile& f) { return SerializeOpponents(f); })
        .Field(mLastStrike)
        .Field(mLastButOneStrike)
        .With([&](ZEFile& f) { return SerializeShots(f); })
        .Field(mbChargeStruck)
        .With([&](ZEFile& f) { return mpShield->Serialize(f); })
        .With([&](ZEFile& f) { return mpRepulsivePoint->Serialize(f); })
        .Field(mbInvisible)
        .Field(mbIntersectingCorpse)
        .Field(muwHulkCountdown)
        .Field(muwHulkLength)
        .Field(mbHulkFading)
        .Field(mfHulkFactor)
        .Field(muwHulkIntensity)
        .Succeeded();
}

// The file holds the profiles and not the weapons. Both slots are passed on even when empty, so a
// human without a bow still fills the bow's place in the stream.
bool OWElementActorHuman::SerializeWeapons(ZEFile& file)
{
    const OWProfileManager* profiles = OWProfileManager::GetInstance();
    const OWHtHWeaponProfile* sword = mpSword ? mpSword->GetProfile() : nullptr;
    const OWBowProfile* bow = mpBow ? mpBow->GetProfile() : nullptr;
    if (!profiles->SerializeProfilePointer(file, sword) || !profiles->SerializeProfilePointer(file, bow))
        return false;
    // Reading replaces both weapons, and a null profile empties its slot. The old objects are
    // destroyed here, so a raw pointer taken earlier from mpSword or mpBow must not be used
    // afterwards. Writing leaves the weapons alone.
    if (file.IsReading()) {
        mpSword = sword ? std::make_unique<OWSword>(sword) : nullptr;
        mpBow = bow ? std::make_unique<OWBow>(bow) : nullptr;
    }
    return true;
}

void OWElementActorHuman::InitializeWeapons(int32_t swordRow, int32_t bowRow)
{
    const OWProfileManager* profiles = OWProfileManager::GetInstance();
    const OWHtHWeaponProfile* sword = profiles->GetHandToHandWeapon(swordRow);
    mpSword = sword ? std::make_unique<OWSword>(sword) : nullptr;
    // The row kNoProfile is caught before the lookup and leaves the human without a bow. The
    // sword's row goes to its lookup as it is, and there a null profile has the same effect.
    const OWBowProfile* bow =
        bowRow == OWProfileManager::kNoProfile ? nullptr : profiles->GetShootWeapon(bowRow);
    mpBow = bow ? std::make_unique<OWBow>(bow) : nullptr;
}

// The order of the list carries meaning, because the first entry is the principal opponent.
// Entries are therefore written from the front and appended when read.
bool OWElementActorHuman::SerializeOpponents(ZEFile& file)
{
    uint32_t count = mlistOpponents.Size();
    // A failed count returns before the old list is destroyed, so the human keeps its opponents in
    // that case. A failure later in the loop leaves a partly filled list.
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kOpponentBytes))
        return false;
    if (file.IsReading())
        mlistOpponents.Destroy();
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    for (uint32_t i = 0; i < count; ++i) {
        OWSwordfightOpponent entry;
        if (!file.IsReading())
            entry = mlistOpponents[i];
        if (!OWElement::SerializeReference(file, entry.mpOpponent))
            return false;
        if (grid) {
            if (!grid->SerializeLinePointer(file, entry.mpLine))
                return false;
        } else {
            // Without a grid no line can be looked up, yet the reference still has its place in
            // the stream. The placeholder is written or read over so that the next opponent starts
            // at the right byte, and the entry goes without a line.
            int32_t none = -1;
            if (file.Serialize(none) != ZEFile::kNoError)
                return false;
            entry.mpLine = nullptr;
        }
        // An opponent that comes back as null is dropped after its bytes have been consumed, so
        // the list may end up shorter than the saved count. The swordfight code follows mpOpponent
        // without testing it and relies on this.
        if (file.IsReading() && entry.mpOpponent)
            mlistOpponents.InsertLast(entry);
    }
    return true;
}

bool OWElementActorHuman::SerializeShots(ZEFile& file)
{
    uint32_t count = mlistShots.Size();
    if (file.Serialize(count) != ZEFile::kNoError || !ZEFileHolds(file, count, kReferenceBytes))
        return false;
    if (file.IsReading())
        mlistShots.Destroy();
    for (uint32_t i = 0; i < count; ++i) {
        // The reference works on a local copy, so writing does not touch the list. Reading starts
        // from null and appends just the targets that were found.
        OWElement* target = file.IsReading() ? nullptr : mlistShots[i];
        if (!OWElement::SerializeReference(file, target))
            return false;
        if (file.IsReading() && target)
            mlistShots.InsertLast(target);
    }
    return true;
}

// A body that a player character may pick up.
bool OWElementActorHuman::IsBodyToCarry(const OWElementActorPC* pc) const
{
    const OWposture posture = mSprite.mPosture;
    const bool lying =
        posture == P::Lying || posture == P::Dead || posture == P::DeadOnBack || posture == P::Tied;
    // The character is tested before its actions are asked for, so a null one simply gives false.
    // Being dead or unconscious is not enough: the posture must be a lying one too, and no net may
    // be counted on the body.
    return IsActive() && !mbBlip && (IsDead() || mbUnconscious) && lying && muwNetCount == 0 && !IsRider() &&
           !mbCrushed && pc &&
           (pc->HasContextualAction(OWaction::BramletCarry) ||
            pc->HasContextualAction(OWaction::FarmerCarry));
}

bool OWElementActorHuman::IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const
{
    // The test of the pixel comes last in each case, after the state of the human has been
    // settled. Use shares its rule with MouseFocus and MouseClicked, so the three agree on what
    // can be carried.
    switch (focus) {
    case OWfocus::Use: return IsBodyToCarry(pc) && IsPixelOfElement(point);
    case OWfocus::ChooseNPC: return IsActive() && OWcombat::IsNPC(this) && IsPixelOfElement(point);
    case OWfocus::Record: return IsActive() && IsPixelOfElement(point);
    default: return false;
    }
}

OWChange* OWElementActorHuman::MouseFocus(OWElementActorPC* pc)
{
    if (IsBodyToCarry(pc)) {
        Mark();
        mChange.SetAsMouseChange(OWcursor::Carry, 0, nullptr);
    } else {
        mChange.SetAsMouseChange(OWcursor::Default, 0, nullptr);
    }
    // The caller gets the address of a member, and the next call overwrites what it points to.
    return &mChange;
}

bool OWElementActorHuman::MouseClicked(const ZEGeoPoint2D&, uint32_t, OWElementActorPC* pc)
{
    // The rule is asked again at the click, since the body may have changed after the pointer's
    // last look. False means that nothing was launched.
    if (!IsBodyToCarry(pc))
        return false;
    // A lift distance of 17.6 gives 27.6, which the cast below cuts to 27.
    const float reach = std::min(pc->GetActionDistance(A::LiftBody) + kBodyReachSlack, kBodyReachLimit);
    pc->AddInteractionWithSeek(new OWSequenceElementInteraction(1, OWcommand::TakeBody, pc, this), false,
                               static_cast<unsigned int>(reach), 0, false, false, 0);
    return true;
}

OWorderResult OWElementActorHuman::ExecuteRiderCharge(OWOrder* order)
{
    // The flag lets one charge strike one human at most. It is cleared on the first tick, or a
    // rider who had struck once would strike nobody on later charges.
    if (mbFirstTick)
        mbChargeStruck = false;
    OWOrder* next = mpCurrentElement ? mpCurrentElement->GetNextOrder() : nullptr;
    mSprite.Turn();
    const OWanimation shown = HasAnimation(A::Charge) ? A::Charge : A::Run;
    float speed = mpCurrentElement ? mpCurrentElement->GetSpeedFactor() : 1.0f;
    // A speed factor of zero is played as 1, the same speed as without an element.
    if (speed == 0.0f)
        speed = 1.0f;
    const OWorderResult result = mSprite.PerformMotion(order, next, shown, OWmotionMethod::Run, speed,
                                                       OWframeProgression::PROGRESSION_LOOP, false);
    if (result == OWorderResult::Started)
        SetStates(P::Upright, OWactionState::Running);
    // The search follows the motion, so it measures from where this tick has left the rider. A
    // sword is required because the damage element is given it.
    if (!mbChargeStruck && mpSword && OWEngine::mpEngine)
        StrikeWhoeverIsRunDown(order->mPoint);
    return result;
}

void OWElementActorHuman::StrikeWhoeverIsRunDown(const ZEGeoPoint2D& goal)
{
    const ZEGeoPoint2D& here = mSprite.mpointMapPosition;
    ZEGeoVector2D e(goal.x - here.x, (goal.y - here.y) * kGroundScale);
    e.Normalize();
    if (e.x == 0.0f && e.y == 0.0f)
        return;
    // Each actor's offset is split into a part along the way and a part to its right. With the way
    // along positive x, an actor 10 further in x and 20 in y has 10 along and about 35 aside and
    // is hit. At 5 in negative y it would be on the left and spared.
    const ZEGeoVector2D right(-e.y, e.x);
    for (OWElementActor* actor : OWEngine::mpEngine->marrayActors) {
        // The cast below is valid just for humans, so the kind must be settled first.
        if (actor == this || !(OWcombat::IsPC(actor) || OWcombat::IsSoldier(actor)))
            continue;
        auto* human = static_cast<OWElementActorHuman*>(actor);
        if (human->mSprite.muwLayer != mSprite.muwLayer || !human->IsActive() || human->IsDead() ||
            human->IsDown())
            continue;
        const ZEGeoPoint2D& there = human->mSprite.mpointMapPosition;
        const ZEGeoVector2D v(there.x - here.x, (there.y - here.y) * kGroundScale);
        const float along = v * e;
        const float aside = v * right;
        if (along < -kChargeHalfWidth || along > kChargeHalfWidth || aside < 0.0f || aside > kChargeReach)
            continue;
        OWSequenceManager::mpInstance->LaunchSequenceElement(
            "", 0,
            new OWSequenceElementDamage(1, OWcommand::SwordDamage, human, this, mpSword.get(),
                                        OWswordStrike::Charge));
        // The first match in the engine's array is taken, which need not be the nearest. The flag
        // then ends the search for the remaining ticks of this charge.
        mbChargeStruck = true;
        return;
    }
}
