// Alms: a passer-by who throws a coin to a begging player character, and the clever soldiers who start
// watching a player character who begs.
#include "game/actors/npc/OWElementActorNPC.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementCoin.h"
#include "game/elements/OWElementProjectile.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"

namespace {

using Sub = OWsubstate;

// Only one who carries this much gives, and he gives one coin's worth.
constexpr uint32_t kMoneyToGive = 200;
constexpr uint32_t kCoinWorth = 10;
// The beggar faces the spot this far ahead of the passer-by, and stands this near it.
constexpr float kSpotAhead = 20.0f;
constexpr float kSpotReach = 70.0f;
constexpr float kHandAhead = 5.0f;
constexpr float kCoinRise = 1.0f;
constexpr float kCoinGravity = 0.1f;
constexpr uint16_t kDirectionMask = 0xF;
constexpr uint16_t kWatchingIQ = 30;

ZEGeoVector2D Facing(const OWElement& element)
{
    ZEGeoVector2D unit;
    unit.SetSector0to15(static_cast<uint8_t>(element.mSprite.muwDirection), kZEGeoViewVerticalScale);
    return unit;
}

}   // namespace

bool OWElementActorNPC::CanGiveMoneyToBeggar(const OWElementActorHuman* beggar) const
{
    if (mbGaveMoneyToBeggar || GetBrain().mState != OWaIState::Default ||
        GetKind() == OWelementKind::Soldier || mulMoney < kMoneyToGive)
        return false;
    const ZEGeoPoint3D& now = mSprite.mpoint3DPosition;
    const ZEGeoPoint3D& before = mSprite.mpoint3DPositionPrevious;
    if (now.x == before.x && now.y == before.y && now.z == before.z)
        return false;
    if (beggar->GetKind() == OWelementKind::PC && GetBrain().mbPatrolReserved)
        return false;
    if (mSprite.mpSector != beggar->mSprite.mpSector)
        return false;
    const ZEGeoPoint2D spot = mSprite.mpointMapPosition + Facing(*this) * kSpotAhead;
    const ZEGeoVector2D toSpot(beggar->mSprite.mpointMapPosition, spot);
    if (toSpot.MaxNorm() > kSpotReach)
        return false;
    const uint16_t difference =
        (toSpot.GetSector0to15(kZEGeoViewVerticalScale) - beggar->mSprite.muwDirection) & kDirectionMask;
    return difference == 0 || difference == 1 || difference == kDirectionMask;
}

void OWElementActorNPC::GiveMoneyToBeggar(OWElementActorHuman* beggar)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    const ZEGeoVector2D ahead = Facing(*this) * kHandAhead;
    ZEGeoPoint3D start = ComputeBeltPoint();
    start.x += ahead.x;
    start.y += ahead.y;
    const ZEGeoPoint3D& end = beggar->mSprite.mpoint3DPosition;
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    ZEGeoPoint3D aim = start;
    if (grid != nullptr &&
        grid->IsStraightMovementAutorized(mSprite.mpointMapPosition, beggar->mSprite.mpointMapPosition,
                                          mSprite.muwLayer, mSprite.GetMoveBox(mSprite.mPosture)))
        aim = ZEGeoPoint3D((start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, (start.z + end.z) * 0.5f);

    auto* coin = new OWElementCoin(this);
    coin->Create(true);
    coin->SetQuantity(1);
    const ZEGeoVector3D velocity = OWElementProjectile::ComputeInitialThrowVelocity(
        ZEGeoVector3D(start, aim), kCoinRise, kCoinGravity, 0, nullptr);
    coin->ComputeTrajectory(start, velocity);
    coin->Hourglass();
    // The position a thrown thing has of its own is where it was thrown from: its sprite follows the
    // flight, and the landing's noise takes the sector and layer of this one.
    mSprite.GetPosition(coin->mThrownFrom);
    engine->AddElement(coin, false, true);
    coin->mbHiddenFromNPCs = true;

    if (mulMoney >= kCoinWorth)
        mulMoney -= kCoinWorth;
    mbGaveMoneyToBeggar = true;
}

void OWElementActorNPC::AddBeggarForAllIntelligentSeekingSoldiers(OWElementActorHuman* beggar)
{
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return;
    for (unsigned i = 0; i < engine->marrayNPCs.Size(); ++i) {
        OWElementActorNPC* npc = engine->marrayNPCs.Get(i);
        if (npc->GetKind() != OWelementKind::Soldier)
            continue;
        const OWArtificialMalignity& brain = static_cast<OWElementActorSoldier*>(npc)->GetMalignity();
        const auto substate = static_cast<uint32_t>(brain.mSubstate);
        if (brain.GetIQ() >= kWatchingIQ && substate >= static_cast<uint32_t>(Sub::SeekingSeekpoint) &&
            substate <= static_cast<uint32_t>(Sub::SeekingSeekpointIdentifyingBeggar2))
            npc->AddDetectable(beggar, OWdetectableType::Beggar);
    }
}
