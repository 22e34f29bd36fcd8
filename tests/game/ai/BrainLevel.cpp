/*
 * Supplies a minimal brain and the yard fixture its tests run on. Think logs every stimulus, lets
 * StartThink decide whether it passes, and only then records it and runs the test's handler. The
 * fixture points the brains' static clock at its own mulFrame, which a test can move by hand, and
 * Civilian seats such a brain in an NPC known to the engine.
 */
#include "BrainLevel.h"

#include "zelibng/files/ZEFile.h"

int PlainBrain::Think(const OWStimulus& stimulus)
{
    RegisterLogLine(OWlogLineType::Stimulus, static_cast<uint16_t>(stimulus.mType));
    // A refused stimulus stays in the log but never reaches mlistHandled, and EndThink still
    // closes the thought.
    if (!StartThink(stimulus)) {
        EndThink();
        return 1;
    }
    mlistHandled.push_back(stimulus.mType);
    if (mHandle)
        mHandle(stimulus);
    EndThink();
    return 1;
}

void PlainBrain::SetState(OWaIState state, OWsubstate substate)
{
    RegisterLogLine(OWlogLineType::State, static_cast<uint16_t>(substate));
    mState = state;
    mSubstate = substate;
}

void PlainBrain::ReturnToDuty(uint16_t)
{
    ++mnReturnsToDuty;
}

bool PlainBrain::SerializeExactlyThisAI(ZEFile& file)
{
    return file.Serialize(mulOwnData) == ZEFile::kNoError;
}

void BrainLevel::SetUp()
{
    ActorLevel::SetUp();
    OWArtificialIntelligence::mpUniversalFrameCounter = &mulFrame;
    OWArtificialIntelligence::mubThinkMethodRecursionDepth = 0;
    OWArtificialIntelligence::mbFreeze = false;
}

void BrainLevel::TearDown()
{
    OWArtificialIntelligence::mpUniversalFrameCounter = nullptr;
    ActorLevel::TearDown();
}

OWElementActorNPC* BrainLevel::Civilian(const ZEGeoPoint2D& at)
{
    auto npc = std::make_unique<OWElementActorNPC>(OWelementKind::Civilian, false, nullptr,
                                                   std::make_unique<PlainBrain>());
    // The brain is made before its NPC exists, so it learns its owner only here.
    npc->GetBrain().SetBrainOwner(npc.get());
    Stand(*npc, at);
    OWElementActorNPC* raw = Keep(std::move(npc));
    mpEngine->marrayNPCs.InsertLast(raw);
    return raw;
}

std::vector<uint16_t> BrainLevel::Refusals(const OWArtificialIntelligence& brain)
{
    std::vector<uint16_t> codes;
    for (const OWlogLine& line : brain.mlistLog)
        if (line.mLineType == OWlogLineType::Refused)
            codes.push_back(line.muwLineValue);
    return codes;
}
