#include "game/elements/OWElementNet.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWSenseVocabulary.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementDamage.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/files/ZERecord.h"

#include <array>
#include <cmath>

namespace {

constexpr OWanimation kSpreadAnimation = static_cast<OWanimation>(2);
constexpr OWremark kCaughtRemark = static_cast<OWremark>(26);
constexpr OWremark kCaughtRemarkVIP = static_cast<OWremark>(116);
constexpr float kTwoPi = 6.28318531f;

// Those already lying, climbing, carried, in the air or on shoulders cannot be caught.
constexpr std::array kUncatchablePostures{OWposture::OnLadder, OWposture::OnWall, OWposture::Carried,
                                          OWposture::Airborne, OWposture::OnShoulders};

}   // namespace

OWElementNet::OWElementNet(OWElementActorHuman* thrower)
    : OWElementProjectile(OWobjectType::Net, OWaction::Net, thrower)
{}

OWElementNet::~OWElementNet() = default;

float OWElementNet::GetRadius() const
{
    return IsSpread() ? kSpreadRadius : 0.0f;
}

OWframeProgression OWElementNet::GetProgression() const
{
    return IsSpread() ? OWframeProgression::PROGRESSION_ONCE : OWframeProgression::PROGRESSION_LOOP;
}

void OWElementNet::InitializeTrajectory()
{
    mbCannotSpread = false;
    if (mLanding.muwLayer == OWPositionInterface::kNoLayer) {
        mbCannotSpread = true;
        return;
    }
    if (mpLandingObstacle != nullptr) {
        const ZEGeoPlane3D& plane = mpLandingObstacle->mTopPlane;
        // The ground z = a x + b y + c has the normal (-a, -b, 1).
        const float normalZ = 1.0f / std::sqrt(plane.a * plane.a + plane.b * plane.b + 1.0f);
        if (normalZ < kFlatGroundNormal) {
            mbCannotSpread = true;
            return;
        }
    }
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    if (grid == nullptr)
        return;
    const ZEGeoPoint3D centre(mLandingPoint.x, mLandingPoint.y, mLandingPoint.z + kSpreadTestHeight);
    for (uint16_t point = 0; point < kSpreadTestPoints; ++point) {
        const float angle = kTwoPi * static_cast<float>(point) / kSpreadTestPoints;
        const ZEGeoPoint3D edge(centre.x + kSpreadRadius * std::sin(angle),
                                centre.y - kSpreadRadius * std::cos(angle), centre.z);
        if (!grid->IsReachable(centre, edge, OWsightObstacleType::Projectiles)) {
            mbCannotSpread = true;
            return;
        }
    }
}

OWnoiseType OWElementNet::GetLandingNoise() const
{
    return mbCannotSpread ? OWnoiseType::Net : OWnoiseType::None;
}

bool OWElementNet::CanBeCaught(const OWElementActorHuman& human)
{
    if (!human.IsActive() || human.IsDead() || human.IsRider() || human.IsInsideBuilding())
        return false;
    for (const OWposture posture : kUncatchablePostures)
        if (human.mSprite.mPosture == posture)
            return false;
    return true;
}

bool OWElementNet::Land()
{
    if (!OWElementProjectile::Land())
        return false;
    if (mbCannotSpread)
        return true;
    PlayAnimation(kSpreadAnimation);
    OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return true;
    for (OWElementActor* actor : engine->marrayActors) {
        if (!IsHuman(actor->GetKind()) || actor->mSprite.muwLayer != mLanding.muwLayer)
            continue;
        auto* human = static_cast<OWElementActorHuman*>(actor);
        if (CanBeCaught(*human) &&
            GroundDistance(human->mSprite.mpoint3DPosition, mLandingPoint) <= kSpreadRadius)
            Catch(*human);
    }
    return true;
}

void OWElementNet::Catch(OWElementActorHuman& human)
{
    mlistVictims.InsertLast(&human);
    ++human.muwNetCount;
    if (IsNPC(human.GetKind())) {
        auto& npc = static_cast<OWElementActorNPC&>(human);
        Think(npc, OWstimulusType::EventNet, nullptr, this);
        npc.MyDearFriendsPleasePleaseDetectMe();
        if (npc.GetKind() == OWelementKind::Soldier && !npc.mbUnconscious && npc.mpBrain)
            npc.GetBrain().Say(npc.IsVIP() ? kCaughtRemarkVIP : kCaughtRemark, 0);
    }
    LaunchElement(new OWSequenceElementDamage(1, OWcommand::NetDamage, &human, this));
}

void OWElementNet::ReleaseVictims()
{
    for (OWElementActorHuman* human : mlistVictims) {
        if (human->muwNetCount > 0)
            --human->muwNetCount;
        if (human->muwNetCount != 0 || human->IsDead() || human->mbUnconscious)
            continue;
        LaunchElement(new OWSequenceElement(1, OWcommand::Recover, human));
        if (IsNPC(human->GetKind())) {
            auto& npc = static_cast<OWElementActorNPC&>(*human);
            npc.InformEveryoneOnMyResurrection();
            Think(npc, OWstimulusType::EventNetAway, nullptr, this);
        }
    }
    mlistVictims.Destroy();
}

bool OWElementNet::Hourglass()
{
    if (!mbActive) {
        // A net that lies on the ground flies no more: only the element's own tick, not the projectile's.
        OWElement::Hourglass();   // NOLINT(bugprone-parent-virtual-call)
        if (mlistVictims.Size() > 0)
            ReleaseVictims();
        return false;
    }
    return OWElementProjectile::Hourglass();
}

OWChange* OWElementNet::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags)
{
    // A spread net lies over its victims.
    for (const OWElementActorHuman* victim : mlistVictims)
        if (victim->mSprite.mfDisplayOrder >= mSprite.mfDisplayOrder)
            mSprite.ComputeDisplayOrder(victim, false);
    return OWElementProjectile::Refresh(surface, zoom, view, flags);
}

bool OWElementNet::Serialize(ZEFile& file)
{
    if (!OWElementProjectile::Serialize(file))
        return false;
    auto count = static_cast<uint32_t>(mlistVictims.Size());
    ZERecord record(file, "OWElementNet");
    record.Field(mbCannotSpread).Field(count);
    if (!record.Succeeded())
        return false;
    if (!file.IsReading()) {
        for (OWElementActorHuman* victim : mlistVictims)
            record.With([&victim](ZEFile& stream) { return SerializeReference(stream, victim); });
        return record.Succeeded();
    }
    if (!ZEFileHolds(file, count, kReferenceBytes))
        return false;
    mlistVictims.Destroy();
    for (uint32_t i = 0; i < count && record.Succeeded(); ++i) {
        OWElementActorHuman* victim = nullptr;
        record.With([&victim](ZEFile& stream) { return SerializeReference(stream, victim); });
        if (record.Succeeded() && victim != nullptr)
            mlistVictims.InsertLast(victim);
    }
    return record.Succeeded();
}
