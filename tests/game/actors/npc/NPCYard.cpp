/*
 * Makes the actors for NPC tests and keeps the engine's lists in step with them. Civilian and
 * Soldier follow one path: construct from a profile, Stand, hand over to Keep, then enter the raw
 * pointer in the engine's lists. SetUp also binds the brains' static frame counter to the
 * engine's, and TearDown undoes both the lists and that binding, so neither carries over into the
 * next test.
 */
#include "NPCYard.h"

#include "game/sight/OWDetectable.h"

OWCivilianProfile NPCYard::MakeCivilian(OWcivilianType type, OWattitude attitude)
{
    OWCivilianProfile profile;
    profile.type = type;
    profile.attitude = attitude;
    profile.exclamationId = 0x4D414E31;
    return profile;
}

OWSoldierProfile NPCYard::MakeSoldier(bool hostile, bool vip)
{
    OWSoldierProfile profile;
    profile.lifePoints = 100;
    profile.shootingAbility = 80;
    profile.fightingAbility = 60;
    profile.endurance = 40;
    profile.exclamationId = 0x53444C31;
    if (hostile)
        profile.flags.Set(OWsoldierFlag::Camp);
    if (vip)
        profile.flags.Set(OWsoldierFlag::VIP);
    return profile;
}

void NPCYard::SetUp()
{
    ActorLevel::SetUp();
    // An NPC's idle orders play the first row, a beggar's revelation three rows of its own, and a
    // soldier drinks.
    AddOrderRows({OWanimation::Bored, OWanimation::RevealStart, OWanimation::Reveal, OWanimation::RevealEnd,
                  OWanimation::DrinkAle});
    // The brains walk only inside the map.
    mpEngine->mMapSize = ZEGeoVector2D(640, 512);
    OWArtificialIntelligence::mpUniversalFrameCounter = &mpEngine->mulFrame;
    // Static, so a depth left by an earlier test would carry over.
    OWArtificialIntelligence::mubThinkMethodRecursionDepth = 0;
    mpEngine->mulFrame = 1000;
}

void NPCYard::AddOrderRows(std::initializer_list<OWanimation> animations)
{
    for (OWanimation animation : animations)
        AddRows(animation, 3, 0, 1);
}

void NPCYard::TearDown()
{
    // The lists hold raw pointers to the actors, so they are emptied before the base takes the
    // level down.
    for (auto& camp : mpEngine->marraySoldiersByCamp)
        camp.Destroy();
    mpEngine->marrayNPCs.Destroy();
    ActorLevel::TearDown();
    // Cleared last, so a brain can still read the frame counter while the base tears down.
    OWArtificialIntelligence::mpUniversalFrameCounter = nullptr;
}

OWElementActorCivilian* NPCYard::Civilian(const OWCivilianProfile& profile, const ZEGeoPoint2D& at)
{
    auto civilian = std::make_unique<OWElementActorCivilian>(false, &profile);
    Stand(*civilian, at);
    OWElementActorCivilian* raw = Keep(std::move(civilian));
    mpEngine->marrayNPCs.InsertLast(raw);
    return raw;
}

OWElementActorSoldier* NPCYard::Soldier(const OWSoldierProfile& profile, const ZEGeoPoint2D& at)
{
    auto soldier = std::make_unique<OWElementActorSoldier>(false, &profile);
    Stand(*soldier, at);
    OWElementActorSoldier* raw = Keep(std::move(soldier));
    mpEngine->marrayNPCs.InsertLast(raw);
    // A soldier stands in two lists; the camp is asked of the finished soldier, not of the
    // profile.
    mpEngine->marraySoldiersByCamp[raw->GetCamp()].InsertLast(raw);
    return raw;
}

std::vector<uint16_t> NPCYard::Said(const OWArtificialIntelligence& brain)
{
    std::vector<uint16_t> remarks;
    for (const OWlogLine& line : brain.mlistLog)
        if (line.mLineType == OWlogLineType::Said)
            remarks.push_back(line.muwLineValue);
    return remarks;
}

void NPCYard::Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        Tick();
}
