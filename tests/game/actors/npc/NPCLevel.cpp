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
    mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
    return AddPC(mDescriptions.back(), at);
}

std::vector<OWStimulus>& NPCLevel::Heard(OWElementActorNPC* npc)
{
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
        mpEngine->mulFrame = mulFrame;
        npc->RefreshView();
        npc->RefreshDetection();
    }
}

void NPCLevel::AddAnimation(OWanimation animation, uint16_t frames, uint16_t actionFrame)
{
    mTable[static_cast<size_t>(animation)] = static_cast<uint16_t>(mRows.size());
    for (uint16_t facing = 0; facing < OWPositionInterface::kDirectionCount; ++facing) {
        OWSpriteScript script;
        script.SetFrameCount(frames);
        for (uint16_t frame = 0; frame < frames; ++frame) {
            script.mvWaitTimes[frame] = 0;
            script.mvDistances[frame] = 0;
        }
        script.muwActionDone = actionFrame;
        mRows.push_back(script);
    }
}
