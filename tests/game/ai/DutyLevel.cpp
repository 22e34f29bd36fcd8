/*
 * Puts NPCs, patrol paths and waypoint macros on the yard and reads back what the brains did with
 * them. Each NPC is placed, handed to Keep and then entered in the engine's NPC array by the raw
 * pointer Keep returns. Paths go into the engine's hiking guide and are known afterwards by their
 * index there. The base's SetUp has to run first, because this one writes to the engine and the
 * animation table; TearDown goes the other way round and clears the remark lists before the
 * base's.
 */
#include "DutyLevel.h"

#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceManager.h"

#include <algorithm>

namespace {

constexpr float kMapWidth = 640.0f;
constexpr float kMapHeight = 512.0f;
// Far enough to see across the yard.
constexpr uint16_t kViewReach = 400;

}   // namespace

void DutyLevel::SetUp()
{
    BrainLevel::SetUp();
    mpEngine->mMapSize = ZEGeoVector2D(kMapWidth, kMapHeight);
    // The brains read their clock through this shared pointer, so a test can measure a timer's end
    // against mulFrame.
    OWArtificialIntelligence::mpUniversalFrameCounter = &mpEngine->mulFrame;
    // A villager idles, fidgets and sits where the yard's walker only stands: those show as standing.
    const uint16_t missing = mTable[static_cast<size_t>(OWanimation::Bored)];
    const uint16_t idle = mTable[static_cast<size_t>(OWanimation::Idle)];
    // Both values are copies, so the loop can overwrite Bored's own entry and still recognise the
    // later ones that share its row.
    for (uint16_t& row : mTable)
        if (row == missing)
            row = idle;
}

void DutyLevel::TearDown()
{
    // The remark lists belong to the class, not to one brain, and outlast the fixture. Deleting
    // the remarks without emptying the lists would leave the next test with dangling pointers.
    for (OWscreenRemark* remark : OWArtificialIntelligence::mlistScreenRemarks)
        delete remark;
    OWArtificialIntelligence::mlistScreenRemarks.Destroy();
    for (OWforbiddenRemark* forbid : OWArtificialIntelligence::mlistForbiddenRemarks)
        delete forbid;
    OWArtificialIntelligence::mlistForbiddenRemarks.Destroy();
    BrainLevel::TearDown();
}

OWElementActorNPC* DutyLevel::OnDuty(OWelementKind kind, const ZEGeoPoint2D& at)
{
    auto npc = std::make_unique<OWElementActorNPC>(kind, false, nullptr, std::make_unique<PlainBrain>());
    PlainBrain& brain = static_cast<PlainBrain&>(npc->GetBrain());
    brain.SetBrainOwner(npc.get());
    Stand(*npc, at);
    npc->mViewParameters.muwEffectiveRadius = kViewReach;
    // The handler is stored in the very brain it captures by reference, so it cannot outlive it.
    // The stimulus arrives const, hence the copy for the shared brain.
    brain.mHandle = [&brain](const OWStimulus& stimulus) {
        OWStimulus copy = stimulus;
        switch (stimulus.mType) {
        case OWstimulusType::EventReturnToDuty: brain.ReturnToDutyCommonStuff(0); return;
        case OWstimulusType::CallPatrolCoordinate: brain.CoordinatePatrol(stimulus.minfo); return;
        default: brain.ThinkExpectedEventCommonStuff(copy); return;
        }
    };
    OWElementActorNPC* raw = Keep(std::move(npc));
    mpEngine->marrayNPCs.InsertLast(raw);
    return raw;
}

OWElementActorCivilian* DutyLevel::Villager(const ZEGeoPoint2D& at, const OWCivilianProfile* profile)
{
    auto npc = std::make_unique<OWElementActorCivilian>(false, profile ? profile : &mVillagerProfile);
    Stand(*npc, at);
    npc->mViewParameters.muwEffectiveRadius = kViewReach;
    OWElementActorCivilian* raw = Keep(std::move(npc));
    mpEngine->marrayNPCs.InsertLast(raw);
    return raw;
}

OWElementActorSoldier* DutyLevel::Guard(const ZEGeoPoint2D& at, const OWSoldierProfile* profile)
{
    auto npc = std::make_unique<OWElementActorSoldier>(false, profile);
    Stand(*npc, at);
    OWElementActorSoldier* raw = Keep(std::move(npc));
    mpEngine->marrayNPCs.InsertLast(raw);
    return raw;
}

uint16_t DutyLevel::AddPath(const std::vector<ZEGeoPoint2D>& points,
                            const std::vector<std::vector<uint8_t>>& macros)
{
    auto path = std::make_unique<OWPatrolPath>();
    for (size_t i = 0; i < points.size(); ++i) {
        auto waypoint = std::make_unique<OWWaypoint>();
        // The cast drops fractions: 100.7 is stored as 100.
        waypoint->mwX = static_cast<int16_t>(points[i].x);
        waypoint->mwY = static_cast<int16_t>(points[i].y);
        waypoint->mpSector = Yard();
        waypoint->muwLayer = Yard()->GetLayer();
        // Macros are matched to points by index; a shorter list leaves the later waypoints without
        // one.
        if (i < macros.size())
            waypoint->maubCommands = macros[i];
        path->mWaypoints.push_back(std::move(waypoint));
    }
    auto& paths = mpEngine->mpHikingGuide->mPaths;
    paths.push_back(std::move(path));
    return static_cast<uint16_t>(paths.size() - 1);
}

std::vector<uint8_t> DutyLevel::Macro(const std::vector<uint8_t>& commands)
{
    // One branch at offset 2 for both senses, its table at 5, one alternative at 7 of weight 100,
    // its list at 10.
    std::vector<uint8_t> block = {1, 0, 0, 5, 0, 1, 0, 100, 10, 0};
    // The count is cut to one byte, so it matches only lists of up to 255 commands. Three commands
    // give a block of 15 bytes: 10 of header, the 3, a zero and the commands.
    block.push_back(static_cast<uint8_t>(commands.size()));
    block.push_back(0);
    block.insert(block.end(), commands.begin(), commands.end());
    return block;
}

OWposition DutyLevel::At(const ZEGeoPoint2D& point, OWSector* area)
{
    OWposition position;
    position.SetPoint(point);
    position.mpSector = area;
    position.muwLayer = area ? area->GetLayer() : 0;
    return position;
}

std::vector<OWSequenceElement*> DutyLevel::LastLaunched(const OWElementActor* actor) const
{
    std::vector<OWSequenceElement*> elements;
    const auto& sequences = OWSequenceManager::mpInstance->mlistSequences;
    // Walks from the newest sequence back; the decrement inside the test keeps the unsigned index
    // from wrapping on an empty list. An actor who owns no sequence gets an empty result.
    for (unsigned int i = sequences.Size(); i-- > 0;) {
        OWSequence* sequence = sequences[i];
        if (!sequence->HasOwner(actor))
            continue;
        for (OWSequenceElement* element : sequence->mlistElements)
            elements.push_back(element);
        break;
    }
    return elements;
}

bool DutyLevel::Handled(OWElementActorNPC* npc, OWstimulusType type) const
{
    const auto& handled = Brain(npc).mlistHandled;
    return std::find(handled.begin(), handled.end(), type) != handled.end();
}
