#include "game/map/OWGate.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "zelibng/files/ZEFile.h"

ZEList<OWlinkGate*> glistAllGateLinks;

namespace {

// What a route pays on top of the distance for jumping.
constexpr float kJumpCost = 200.0f;
// The posture a PC must be in to jump up onto a steep line: on a friend's shoulders.
constexpr OWposture kSteepJumpPosture = OWposture::OnShoulders;

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return ZEGeoVector2D(a, b).Norm(1.0f);
}

void AddLink(OWGate* maker, bool makerSideB, OWGate* other, bool otherSideB, OWSector* area, float cost)
{
    auto* link = new OWlinkGate{other, maker, area, cost};
    maker->AddLinkedGate(link, makerSideB);
    other->AddLinkedGate(link, otherSideB);
    glistAllGateLinks.InsertLast(link);
}

}   // namespace

OWGate::OWGate() = default;

OWGate::~OWGate() = default;

bool OWGate::IsActorAutorized(bool, OWElementActor*, bool, bool, bool) const
{
    return false;
}

bool OWGate::Serialize(ZEFile&)
{
    return true;
}

void OWGate::Link(OWGate* other)
{
    // Each test stands alone: two gates between the same pair of areas are linked twice.
    if (mpAreaB == other->mpAreaB)
        AddLink(this, true, other, true, mpAreaB, Distance(mPointB, other->mPointB));
    if (mpAreaB == other->mpAreaA)
        AddLink(this, true, other, false, mpAreaB, Distance(mPointB, other->mPointA));
    if (mpAreaA == other->mpAreaB)
        AddLink(this, false, other, true, mpAreaA, Distance(mPointA, other->mPointB));
    if (mpAreaA == other->mpAreaA)
        AddLink(this, false, other, false, mpAreaA, Distance(mPointA, other->mPointA));
}

void OWGate::AddLinkedGate(OWlinkGate* link, bool sideB)
{
    (sideB ? mlistLinksB : mlistLinksA).InsertLast(link);
}

OWGateJump::OWGateJump(OWLineJump* first, OWLineJump* second) : mpLine1(first), mpLine2(second)
{
    mKind = OWgateKind::Jump;
    mbActive = true;
    mPointB = first->GetMiddle();
    mPointA = second->GetMiddle();
    OWSectorMotionArea* areaB = first->GetMotionArea();
    OWSectorMotionArea* areaA = second->GetMotionArea();
    mpAreaB = areaB;
    mpAreaA = areaA;
    if (areaB)
        areaB->AddGate(this, false);
    if (areaA)
        areaA->AddGate(this, true);
    muwLayerB = first->muwLayer;
    muwLayerA = second->muwLayer;
    mfCost = Distance(mPointA, mPointB) + kJumpCost;
}

bool OWGateJump::IsActorAutorized(bool towardB, OWElementActor* actor, bool realJump, bool steepAnswer,
                                  bool) const
{
    if (!actor || actor->GetKind() != OWelementKind::PC ||
        !static_cast<const OWElementActorPC*>(actor)->HasContextualAction(OWaction::Jump))
        return false;
    const OWLineJump* destination = towardB ? mpLine1 : mpLine2;
    if (!destination->mbSteep)
        return true;
    // Onto a steep line a real jump is taken only from a friend's shoulders.
    return realJump ? actor->mSprite.mPosture == kSteepJumpPosture : steepAnswer;
}
