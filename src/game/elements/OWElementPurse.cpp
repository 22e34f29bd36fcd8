/*
 * Drops coins round a landed purse and later withdraws those still lying about. Land fills mCoins
 * through SpillCoin, and HasBeenTaken and Serialize walk that list afterwards. The pointers in it
 * are borrowed: AddElement hands each coin to the engine, so nothing here deletes a listed coin.
 */
#include "game/elements/OWElementPurse.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/elements/OWElementCoin.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/files/ZERecord.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318531f;

}   // namespace

OWElementPurse::OWElementPurse(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Purse, OWaction::Purse, thrower)
{}

OWElementPurse::~OWElementPurse() = default;

OWnoiseType OWElementPurse::GetLandingNoise() const
{
    return OWnoiseType::Purse;
}

bool OWElementPurse::Land()
{
    if (!OWElementProjectile::Land())
        return false;
    OWElementActorNPC::AddDetectableForAllNPC(this, OWdetectableType::Object);
    for (const uint16_t direction : kSpillDirections)
        SpillCoin(direction);
    // One coin went out for each of the four spill directions, so 5 - 4 = 1 is left. The number is
    // written by hand and has to follow kStartingCoins and kSpillDirections.
    muwCoins = 1;
    return true;
}

void OWElementPurse::SpillCoin(uint16_t direction)
{
    // Direction 0 points towards negative y, and a quarter of kDirectionCount gives the angle
    // pi/2, an offset of (+25, 0).
    const float angle = kTwoPi * static_cast<float>(direction) / OWPositionInterface::kDirectionCount;
    const ZEGeoPoint3D& here = mLandingPoint;
    ZEGeoPoint3D aim(here.x + kSpillDistance * std::sin(angle), here.y - kSpillDistance * std::cos(angle),
                     here.z);
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    // The grid is asked in flat coordinates with the height taken off y: y 100 at z 20 becomes y
    // 80.
    const ZEGeoPoint2D from(here.x, here.y - here.z);
    const ZEGeoPoint2D to(aim.x, aim.y - aim.z);
    // With no grid, or no way to the point on the landing layer, the coin falls at the purse
    // itself.
    if (grid == nullptr || !grid->IsReachable(from, to, mLanding.muwLayer))
        aim = here;
    const ZEGeoPoint3D start(here.x, here.y, here.z + kSpillHeight);

    auto* coin = new OWElementCoin(mpThrower);
    coin->Create(true);
    coin->SetQuantity(1);
    const ZEGeoVector3D velocity =
        ComputeInitialThrowVelocity(ZEGeoVector3D(start, aim), kCoinRise, kCoinGravity, 0, nullptr);
    coin->ComputeTrajectory(start, velocity);
    coin->Hourglass();
    coin->mThrownFrom = mLanding;
    OWEngine* engine = OWEngine::mpEngine;
    // Without an engine nobody would own the coin, so it is freed here and stays out of mCoins.
    if (engine == nullptr) {
        delete coin;
        return;
    }
    engine->AddElement(coin, false, true);
    mCoins.push_back(coin);
}

uint16_t OWElementPurse::HasBeenTaken()
{
    uint16_t worth = 0;
    // Entries can be null after loading. Three active coins give 30, and since they are switched
    // off here, asking again straight away gives 0.
    for (OWElementCoin* coin : mCoins)
        if (coin != nullptr && coin->IsActive()) {
            coin->SetActive(false);
            worth = static_cast<uint16_t>(worth + kCoinWorth);
        }
    return worth;
}

bool OWElementPurse::Serialize(ZEFile& file)
{
    if (!OWElementProjectile::Serialize(file))
        return false;
    auto count = static_cast<uint32_t>(mCoins.size());
    ZERecord record(file, "OWElementPurse");
    record.Field(muwCoins).Field(count);
    if (!record.Succeeded())
        return false;
    if (file.IsReading()) {
        // The count comes from the file, so it is checked against what the file holds before the
        // list is sized by it.
        if (!ZEFileHolds(file, count, kReferenceBytes))
            return false;
        mCoins.assign(count, nullptr);
    }
    for (OWElementCoin*& coin : mCoins)
        record.With([&coin](ZEFile& stream) { return SerializeReference(stream, coin); });
    return record.Succeeded();
}
