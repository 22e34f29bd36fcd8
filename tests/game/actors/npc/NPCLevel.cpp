/*
 * Builds guards and heroes for the sense tests, records what their brains handle and drives the
 * senses tick by tick. Guard, Hero and Heard set the scene before Sense runs.
 */
#include "NPCLevel.h"

void NPCLevel::SetUp()
{
    BrainLevel::SetUp();
    mpEngine->muwViewRadius = kViewRadius;
    // The gang's hero stands out in full, in town and in the woods.
    mCharacter.visibilityTown = 100;
    mCharacter.visibilityWoods = 100;
}

OWElementActorNPC* NPCLevel::Guard(const ZEGeoPoint2D& at, uint16_t facing)
{
    OWElementActorNPC* npc = Civilian(at);
    npc->mSprite.muwDirection = npc->mSprite.muwWantedDirection = facing;
    npc->muwLastViewDirection = facing;
    npc->InitViewRadius();
    npc->RefreshView();
    return npc;
}

OWElementActorPC* NPCLevel::Hero(const ZEGeoPoint2D& at)
{
    // A deque keeps earlier descriptions in place as it grows, so the references handed to AddPC
    // stay valid.
    mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
    return AddPC(mDescriptions.back(), at);
}

std::vector<OWStimulus>& NPCLevel::Heard(OWElementActorNPC* npc)
{
    // The handler and the caller keep this reference, so each vector sits behind its own pointer,
    // unmoved when mHeard grows.
    auto& kept = *mHeard.emplace_back(std::make_unique<std::vector<OWStimulus>>());
    Brain(npc).mHandle = [&kept](const OWStimulus& stimulus) { kept.push_back(stimulus); };
    return kept;
}

std::vector<OWstimulusType> NPCLevel::Types(OWElementActorNPC* npc)
{
    return Brain(npc).mlistHandled;
}

void NPCLevel::Sense(OWElementActorNPC* npc, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        ++mulFrame;
        // Fixture and engine counters must agree before the senses run.
        mpEngine->mulFrame = mulFrame;
        npc->RefreshView();
        npc->RefreshDetection();
    }
}
