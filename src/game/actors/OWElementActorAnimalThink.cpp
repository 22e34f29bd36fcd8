// How an animal reacts: its period of watching every 16 ticks, the stimuli that make it walk, start,
// grow restless and flee, and the walks and flights that follow.
#include "game/actors/OWElementActorAnimal.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSeekPoint.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

#include <cstdlib>

namespace {

using State = OWElementActorAnimal::State;
using Stimulus = OWElementActorAnimal::Stimulus;

// An animal has its turn when (tick - 3 * register number) & 15 equals 7. Number 0 watches at
// ticks 7, 23 and 39, number 1 at 10 and 26. As 3 and 16 share no factor, sixteen consecutive
// numbers fall on sixteen different ticks, which spreads the scans out.
constexpr uint32_t kPeriodMask = 15;
constexpr uint32_t kPeriodPhase = 7;
constexpr uint32_t kPeriodStagger = 3;
constexpr uint16_t kMaxTurnBonus = 8;
constexpr uint16_t kDirectionCount = 16;
constexpr int kFleeTries = 20;
constexpr int kFleeLength = 50;
constexpr int16_t kSeekPointScatter = 50;
constexpr unsigned kFarSeekPointExtra = 50;
constexpr unsigned kFarSeekPointMask = 1000;
// The walks of an animal carry this flag too; its GoTo does not read it.
constexpr uint16_t kGoToAway = 0x4;
constexpr uint16_t kWalkFlags = OWElementActorAnimal::kGoToStraight | kGoToAway;
constexpr uint16_t kRunFlags = kWalkFlags | OWElementActorAnimal::kGoToRun;

unsigned Draw()
{
    return static_cast<unsigned>(std::rand());
}

bool SameFloor(const OWElement& a, const OWElement& b)
{
    return a.mSprite.mpSector == b.mSprite.mpSector && a.mSprite.muwLayer == b.mSprite.muwLayer;
}

ZEGeoVector2D SectorVector(uint16_t sector)
{
    ZEGeoVector2D vector;
    // The remainder lets callers pass sums beyond 15: Flee may pass 15 + 16 + 2 - 1 = 32, which
    // becomes sector 0.
    vector.SetSector0to15(static_cast<uint8_t>(sector % kDirectionCount), kZEGeoNoVerticalScale);
    return vector;
}

}   // namespace

bool OWElementActorAnimal::Hourglass()
{
    if (!OWElementActor::Hourglass())
        return false;
    const uint32_t tick = mpUniversalFrameCounter != nullptr ? *mpUniversalFrameCounter : 0;
    // The subtraction may wrap below zero early on; the masked low bits still come out right,
    // since 16 divides the range of uint32_t.
    if (mbActive && ((tick - kPeriodStagger * muwRegisterNumber) & kPeriodMask) == kPeriodPhase)
        The16thFrame();
    return true;
}

bool OWElementActorAnimal::IsStartlable() const
{
    // These are the species whose entry in marrStartleBoxEdgeLength is not 0. A species given a
    // startle box there must be added here too, or Startle ignores it.
    return mulSpecies == OWspecies::Species1 || mulSpecies == OWspecies::Species3 ||
           mulSpecies == OWspecies::Species5;
}

// One pass of watching: actors in the startle box first, then player characters in the restless
// box, and last the countdowns. The order matters, because a stimulus that takes the animal out of
// Idle during the scans also keeps the last step from starting an ordinary walk in the same pass.
void OWElementActorAnimal::The16thFrame()
{
    // The old value marks an arrival: Restless is sent when a player character is in the box now
    // and none was at the last pass, so one that stays near does not set off a noise at each pass.
    const bool wasNear = mbPCNear;
    mbPCNear = false;
    OWEngine* engine = OWEngine::mpEngine;
    // Without a restless box neither scan runs, the one for startling included. Both boxes are
    // kept relative to the animal and are moved to its position here.
    if (mRestlessBox.IsSomewhere() && engine != nullptr) {
        const ZEGeoVector2D here(mSprite.mpointMapPosition);
        const ZEGeoBoundingBox2D restless = mRestlessBox + here;
        const ZEGeoBoundingBox2D startle = mStartleBox + here;
        const uint16_t size = GetAnimalSize();
        // A stimulus may change the list; walk it by index.
        for (unsigned i = 0; i < engine->marrayElements.Size(); ++i) {
            OWElement* element = engine->marrayElements.Get(i);
            if (element == this || !IsActor(element->GetKind()) || !SameFloor(*this, *element))
                continue;
            if (size != 0 && element->GetAnimalSize() == 0)
                continue;
            if (startle.IsInside(element->mSprite.mpointMapPosition)) {
                // The point must be set before Think, as Startle reads it to find the direction of
                // escape.
                mStimulusPoint = element->mSprite.mpointMapPosition;
                Think(Stimulus::Startle);
            }
        }
        for (unsigned i = 0; i < engine->marrayPCs.Size(); ++i) {
            OWElementActorPC* pc = engine->marrayPCs.Get(i);
            if (!SameFloor(*this, *pc) || !restless.IsInside(pc->mSprite.mpointMapPosition))
                continue;
            mbPCNear = true;
            if (!wasNear) {
                mStimulusPoint = pc->mSprite.mpointMapPosition;
                Think(Stimulus::Restless);
            }
        }
    }
    // Counts passes, not ticks: a value of 3 runs out on the third pass, within 48 ticks. 0 means
    // that no flight is pending. Think acts on Flee in the two fleeing states and drops it in the
    // others.
    if (muwFleeCountdown != 0 && --muwFleeCountdown == 0)
        Think(Stimulus::Flee);
    if (mulState == State::Idle && !IsTiedUp() && mulSpecies != OWspecies::Species7) {
        // A wait of 2 is used up in two passes and the walk starts in the third. Waiting also
        // clears the turn bonus, which builds up over failed walks because these leave no wait
        // between them.
        if (muwWaitCountdown == 0)
            Think(Stimulus::Walk);
        else {
            --muwWaitCountdown;
            muwTurnBonus = 0;
        }
    }
}

void OWElementActorAnimal::Think(Stimulus stimulus)
{
    // A locked animal drops the stimulus rather than keeping it for later. The16thFrame goes on
    // watching meanwhile, so a player character that arrived during the lock is not announced
    // again while it stays near.
    if (mbLocked)
        return;
    switch (mulState) {
    case State::Idle:
    case State::Restless:
        switch (stimulus) {
        case Stimulus::MovementDone:
            // A restless animal chains one walk to the next for as long as a player character is
            // near, and calms down at the end of the first walk that finds none.
            if (mulState == State::Restless) {
                if (mbPCNear)
                    WalkSomewhere();
                else
                    mulState = State::Idle;
            }
            break;
        case Stimulus::MovementEnded: ThisIsYourNewHome(); break;
        case Stimulus::Walk: WalkSomewhere(); break;
        case Stimulus::Startle: Startle(); break;
        case Stimulus::Restless: GetRestless(); break;
        case Stimulus::Flee: break;
        }
        break;
    case State::Walking:
    case State::Startled:
        switch (stimulus) {
        case Stimulus::MovementDone: mulState = State::Idle; break;
        case Stimulus::MovementEnded: ThisIsYourNewHome(); break;
        case Stimulus::Startle: Startle(); break;
        case Stimulus::Restless: GetRestless(); break;
        default: break;
        }
        break;
    case State::FleeingToo:
    case State::Fleeing:
        switch (stimulus) {
        case Stimulus::MovementDone:
            // These two species settle after one flight. The others go through Flee again, which
            // runs on if the fright is still within muwFleeRange and stays put if not.
            if (mulSpecies == OWspecies::Species0 || mulSpecies == OWspecies::Species7)
                mulState = State::Idle;
            else
                Flee(false);
            break;
        case Stimulus::MovementEnded: ThisIsYourNewHome(); break;
        case Stimulus::Flee:
            mulState = State::Fleeing;
            Flee(false);
            break;
        default: break;
        }
        break;
    }
    if (mulState != mulLastState)
        muwFleeCountdown = 0;
}

void OWElementActorAnimal::WalkSomewhere()
{
    const size_t species = SpeciesIndex();
    const ZEGeoPoint2D here = mSprite.mpointMapPosition;
    // Outside its territory the animal makes for the centre instead of drawing a direction, so a
    // startle or flight that carried it off is followed by a return.
    if (!mTerritoryBox.IsInside(here)) {
        GoTo(mTerritoryBox.GetCenter(), 0);
        mulState = State::Walking;
        muwWaitCountdown = static_cast<uint16_t>(Draw() % marrWaitTime[species]);
        return;
    }
    // The new sector lies within turn steps either side of the present one. Facing 2 with a turn
    // of 4 gives 2 - 4 + 16 = 14 plus 0 to 8, thus sectors 14 round to 6. Adding 16 keeps the sum
    // from going below zero, as turn is at most 8 + 8.
    const unsigned turn = (marrMaxTurnAngle[species] & 0xFF) + muwTurnBonus;
    const unsigned sector =
        (mSprite.muwDirection - turn + kDirectionCount + Draw() % (2 * turn + 1)) % kDirectionCount;
    const ZEGeoVector2D direction = SectorVector(static_cast<uint16_t>(sector));
    const unsigned distance = marrWalkDistance[species];
    // A walk distance of 80 gives 16 + 0 to 79, so 16 to 95; a run adds another 80, so 96 to 175.
    // The table must not hold 0, as it is used as a divisor.
    unsigned length = distance / 5 + Draw() % distance;
    uint16_t flags = kWalkFlags;
    if (mbPCNear || Draw() % 100 < marrRunProbability[species]) {
        length += distance;
        flags = kRunFlags;
    }
    if (!GoTo(here + direction * static_cast<float>(length), flags)) {
        // After a failed walk the state stays as it was, and an idle animal tries again at the
        // next pass with a wider turn, so that it can work its way out of a corner.
        if (muwTurnBonus < kMaxTurnBonus) {
            ++muwTurnBonus;
            muwWaitCountdown = 0;
        }
        return;
    }
    // A restless animal keeps its state here, otherwise the chain of walks in Think would break.
    // The wait drawn for an idle one starts to count when the walk is over and it is Idle again.
    if (mulState == State::Idle) {
        mulState = State::Walking;
        muwWaitCountdown = static_cast<uint16_t>(Draw() % marrWaitTime[species]);
    } else {
        muwTurnBonus = 0;
    }
}

void OWElementActorAnimal::Startle()
{
    if (!IsStartlable())
        return;
    ZEGeoVector2D away(mStimulusPoint, mSprite.mpointMapPosition);
    // An actor on the very same spot gives no direction to run in, and a vector of length zero
    // cannot be normalized.
    if (away.x == 0.0f && away.y == 0.0f)
        return;
    away.Normalize();
    GoTo(mSprite.mpointMapPosition + away * static_cast<float>(marrWalkDistance[SpeciesIndex()]), kRunFlags);
    mulState = State::Startled;
}

void OWElementActorAnimal::GetRestless()
{
    OWnoiseType type = OWnoiseType::None;
    switch (mulSpecies) {
    case OWspecies::Species1: type = OWnoiseType::Species1; break;
    case OWspecies::Species3: type = OWnoiseType::Species3; break;
    case OWspecies::Species5: type = OWnoiseType::Species5; break;
    // Species4 has a restless box but ends here: it makes no noise and keeps its state, though
    // mbPCNear still turns its walks into runs.
    default: return;
    }
    OWposition where;
    mSprite.GetPosition(where);
    OWElementActorNPC::Noise(type, where, mSprite.mpoint3DPosition.z, nullptr);
    mulState = State::Restless;
    // Sending MovementDone to itself starts the first restless walk at once. The state must be
    // Restless by then, since Think ignores this stimulus in Idle.
    Think(Stimulus::MovementDone);
}

void OWElementActorAnimal::Flee(bool fast)
{
    if (!mbActive)
        return;
    const ZEGeoPoint2D here = mSprite.mpointMapPosition;
    const ZEGeoVector2D away(mStimulusPoint, here);
    auto runAway = [&] {
        for (int attempt = 0; attempt < kFleeTries; ++attempt) {
            // The direction is the one away from the fright, or one sector to either side; the
            // length is 50 to 99. Each try draws both anew, so a blocked line does not end the
            // flight.
            const unsigned turn = Draw() % 3;
            const ZEGeoVector2D direction = SectorVector(static_cast<uint16_t>(
                away.GetSector0to15(kZEGeoNoVerticalScale) + kDirectionCount + turn - 1));
            const auto length = static_cast<float>(kFleeLength + static_cast<int>(Draw() % kFleeLength));
            if (GoTo(here + direction * length, kRunFlags))
                return;
        }
    };
    auto flightTo = [&](OWSeekPoint* point, uint16_t step, float distance, OWSequence* sequence) {
        const OWposition& goal = point->mPosition;
        if (!sequence->AppendMoveToSequence(step, this, OWanimation::Run, here, mSprite.mpSector,
                                            mSprite.muwLayer, goal.GetPoint(), goal.mpSector, goal.muwLayer,
                                            nullptr, distance, 0, 1.0f) ||
            OWSequenceManager::mpInstance == nullptr) {
            // A sequence that cannot be launched is still owned here and must be deleted; after
            // LaunchSequence it is no longer touched.
            delete sequence;
            return;
        }
        OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
    };

    if (mulSpecies == OWspecies::Species0) {
        OWSeekPoint* point =
            fast ? GetNearestSeekPoint(kSeekPointScatter)
                 : GetFarestSeekPoint(mStimulusPoint,
                                      static_cast<float>((Draw() + kFarSeekPointExtra) & kFarSeekPointMask));
        mbFledToSeekPoint = true;
        auto* sequence = new OWSequence;
        sequence->Append(new OWSequenceElement(1, OWcommand::TakeFright, this));
        mulState = State::Fleeing;
        if (point == nullptr) {
            // With nowhere to hide, it runs straight away from what frightened it.
            delete sequence;
            runAway();
            return;
        }
        // The 1 added below avoids a remainder by zero. With the fright 100 away, reach is 50 and
        // the distance passed on is 0 to 50.
        const auto reach = static_cast<unsigned>(away.MaxNorm() * 0.5f);
        flightTo(point, 2, static_cast<float>(Draw() % (1 + reach)), sequence);
        return;
    }
    if (!fast) {
        mulState = State::Fleeing;
        if (away.MaxNorm() > static_cast<float>(muwFleeRange))
            return;
        runAway();
        return;
    }
    OWSeekPoint* point = GetNearestSeekPoint(kSeekPointScatter);
    mbFledToSeekPoint = true;
    mulState = State::Fleeing;
    if (point != nullptr)
        flightTo(point, 1, 0.0f, new OWSequence);
}

OWSeekPoint* OWElementActorAnimal::GetNearestSeekPoint(int16_t range) const
{
    const auto& points = OWArtificialIntelligence::marraySeekPoints;
    if (points.Size() == 0)
        return nullptr;
    // The range does not limit the search; it shifts the point measured from, so that the animal
    // does not pick the same refuge each time. 50 gives shifts of -50 to 49. It must be greater
    // than 0, as the span is a divisor.
    const auto span = static_cast<unsigned>(2 * range);
    const float dx = static_cast<float>(static_cast<int>(Draw() % span) - range);
    const float dy = static_cast<float>(static_cast<int>(Draw() % span) - range);
    const ZEGeoPoint2D from = mSprite.mpointMapPosition + ZEGeoVector2D(dx, dy);
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    OWSeekPoint* nearest = nullptr;
    float best = 0.0f;
    for (OWSeekPoint* point : points) {
        const OWposition& there = point->mPosition;
        const float distance = ZEGeoVector2D(from, there.GetPoint()).MaxNorm();
        // The cheap test of distance comes before the search for a route, so routes are sought
        // just for points that would win. Of two equally near points the earlier one stays.
        if (nearest != nullptr && distance >= best)
            continue;
        // A point in another sector counts only if a way through the gates leads there from the
        // animal's true position, not the shifted one. Without a grid just the points of its own
        // sector remain.
        if (there.mpSector != mSprite.mpSector) {
            ZEList<OWGate*> route;
            if (grid == nullptr ||
                !grid->FindPathGates(route, const_cast<OWElementActorAnimal*>(this),
                                     mSprite.mpointMapPosition, mSprite.mpSector, mSprite.muwLayer,
                                     there.GetPoint(), there.mpSector, there.muwLayer, false))
                continue;
        }
        nearest = point;
        best = distance;
    }
    return nearest;
}
