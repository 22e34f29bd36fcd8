// A mixed battle left to run for 20,000 ticks: swordsmen, an officer, archers, shield bearers and a
// rider against a band of the other camp. At the end, every soldier still able to act has gone back to
// duty or rests in a state that is meant to last.
#include "BattleYard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

using Sub = OWsubstate;
constexpr int kSoakTicks = 20000;

class MixedBattle : public BattleYard
{
protected:
    // One world tick as the engine runs it: the path traffic, every element, an element that is done
    // taken out of play, then the queued sequence elements.
    void WorldTick()
    {
        ++mpEngine->mulFrame;
        mpEngine->ProcessPathRequests(ZEGeoBoundingBox2D(0, 0, 640, 512));
        for (unsigned i = 0; i < mpEngine->marrayElements.Size(); ++i) {
            OWElement* element = mpEngine->marrayElements.Get(i);
            if (element->IsActive() && !element->Hourglass())
                mpEngine->RemoveElement(element, false, true);
        }
        OWSequenceManager::mpInstance->Hourglass();
        // The pathfinder's worker answers in its own time.
        if (mpEngine->mpPathFinder->GetRequestCount() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    OWElementActorSoldier* Posted(const ZEGeoPoint2D& at, uint32_t camp, uint16_t facing)
    {
        OWElementActorSoldier* soldier = Soldier(at, camp, facing);
        soldier->mPostPosition = at;
        soldier->mpPostSector = Yard();
        soldier->muwPostLayer = 0;
        return soldier;
    }
    // Able to act: alive, awake, free and on the map.
    static bool AbleToAct(const OWElementActorSoldier* soldier)
    {
        return soldier->IsActive() && !soldier->IsDead() && !soldier->mbUnconscious &&
               !soldier->IsCarried() && soldier->muwNetCount == 0;
    }
    // Back on duty, or in a state that lasts until something new befalls him.
    static bool AtRest(const OWArtificialMalignity& brain)
    {
        switch (brain.mState) {
        case OWaIState::Default:
        case OWaIState::Sleeping: return true;
        default: return false;
        }
    }
};

TEST_F(MixedBattle, EverySoldierLeftStandingEndsOnDutyOrAtRest)
{
    std::vector<OWElementActorSoldier*> them;
    std::vector<OWElementActorSoldier*> us;
    // The other camp's band, in the east of the field.
    for (const ZEGeoPoint2D at : {ZEGeoPoint2D(560, 260), ZEGeoPoint2D(580, 330), ZEGeoPoint2D(560, 400)})
        them.push_back(Posted(at, 0, 12));
    // Two swordsmen and an officer, two shield bearers, an archer and a rider.
    for (const ZEGeoPoint2D at : {ZEGeoPoint2D(380, 280), ZEGeoPoint2D(380, 380), ZEGeoPoint2D(360, 330)})
        us.push_back(Posted(at, 1, 4));
    Profile(us[2]).rank = OWProfileRank::Officer;
    for (const ZEGeoPoint2D at : {ZEGeoPoint2D(420, 320), ZEGeoPoint2D(420, 345)}) {
        us.push_back(Posted(at, 1, 4));
        GiveShield(us.back());
    }
    us.push_back(Posted({350, 450}, 1, 4));
    GiveBow(*us.back());
    us.push_back(Posted({350, 230}, 1, 4));
    Profile(us.back()).flags.Set(OWsoldierFlag::Rider);
    GiveBow(*them.front());

    for (auto* side : {&us, &them}) {
        for (OWElementActorSoldier* soldier : *side) {
            OWArtificialMalignity& brain = Brain(soldier);
            for (OWElementActorSoldier* enemy : side == &us ? them : us)
                brain.mlistThem.InsertLast(enemy);
            brain.BattleDecisions();
        }
    }
    for (int tick = 0; tick < kSoakTicks; ++tick)
        WorldTick();

    // The battle was fought: blows fell on both sides.
    int wounded[2] = {0, 0};
    std::ostringstream restless;
    for (auto* side : {&us, &them})
        for (OWElementActorSoldier* soldier : *side) {
            if (soldier->GetLifePoints() < 100)
                ++wounded[soldier->GetCamp()];
            if (AbleToAct(soldier) && !AtRest(Brain(soldier)))
                restless << " " << soldier->GetCreationNumber() << ":"
                         << static_cast<uint32_t>(Brain(soldier).mState) << "/"
                         << static_cast<uint32_t>(Brain(soldier).mSubstate);
        }
    EXPECT_GT(wounded[0], 0);
    EXPECT_GT(wounded[1], 0);
    EXPECT_EQ(restless.str(), "");
}

}   // namespace
