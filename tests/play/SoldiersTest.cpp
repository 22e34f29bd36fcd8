// The yard's guards in the real game: one who sees the hero turns on him, a guard's mind saved in
// mid-play comes back as it was when the save is loaded, and the hero fencing with a guard steps about
// with his face to him.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "support/MenuInput.h"

#include <filesystem>

using namespace std::chrono_literals;

namespace {

// The guard on his post at the east end of the yard, facing west.
const ZEGeoPoint2D kPostedGuard{1900, 300};

OWElementActorSoldier* SoldierAt(OWEngine& engine, const ZEGeoPoint2D& point)
{
    for (OWElementActorSoldier* soldier : engine.marraySoldiers)
        if ((soldier->mSprite.mpointMapPosition - point).MaxNorm() < 5.0f)
            return soldier;
    return nullptr;
}

// The hero, the one of the gang at the player's orders; his friends wait in the stocks.
OWElementActorPC* Hero(OWEngine& engine)
{
    for (OWElementActorPC* pc : engine.marrayPCs)
        if (pc->mbPlayable)
            return pc;
    return nullptr;
}

bool SaveExists(const std::string& fileName)
{
    const std::string path = Scenario::SavePath(fileName);
    return !path.empty() && std::filesystem::exists(path);
}

}   // namespace

TEST_F(Scenario, AGuardWhoSeesTheHeroTurnsOnHim)
{
    ASSERT_EQ(PlayReadThrough("Rescue"), 0);
    Run(200ms);
    OWElementActorSoldier* guard = SoldierAt(Engine(), kPostedGuard);
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(Engine().marrayPCs.Size(), 0u);
    OWArtificialMalignity& mind = guard->GetMalignity();
    EXPECT_EQ(mind.mState, OWaIState::Default) << "on his post at first";

    // The hero steps out in front of him.
    OWElementActorPC* hero = Hero(Engine());
    ASSERT_NE(hero, nullptr);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap({kPostedGuard.x - 120, kPostedGuard.y});
    hero->mSprite.ComputePositionAll();
    ASSERT_TRUE(RunUntil([&] { return mind.mState == OWaIState::Attacking; }, 10s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(mind.mreport.mReportType, OWreportType::Enemy);
    EXPECT_EQ(mind.mpEnemy, hero);
    EXPECT_EQ(mind.mAlert, OWalert::Red);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, AGuardsMindSavedInMidPlayComesBackWithTheSave)
{
    ASSERT_EQ(PlayReadThrough("Rescue"), 0);
    Run(200ms);
    OWElementActorSoldier* guard = SoldierAt(Engine(), kPostedGuard);
    ASSERT_NE(guard, nullptr);
    OWArtificialMalignity& mind = guard->GetMalignity();
    mind.muwCompanyNumber = 77;
    mind.mlistDirectionsToWatch.InsertLast(5);
    mind.muwDefaultTaskPriority = 3;
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));

    mind.muwCompanyNumber = 1;
    mind.mlistDirectionsToWatch.Destroy();
    mind.muwDefaultTaskPriority = 0;
    mind.mpositionBeforeDistraction = mind.Position(guard, true);
    Game().msGameMessage.clear();
    Tap(SDLK_F8);
    ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << Result();
    Run(200ms);
    OWElementActorSoldier* loaded = SoldierAt(Engine(), kPostedGuard);
    ASSERT_NE(loaded, nullptr);
    OWArtificialMalignity& back = loaded->GetMalignity();
    EXPECT_EQ(back.muwCompanyNumber, 77);
    ASSERT_EQ(back.mlistDirectionsToWatch.Size(), 1u);
    EXPECT_EQ(back.mlistDirectionsToWatch.Get(0), 5);
    EXPECT_EQ(back.muwDefaultTaskPriority, 3);
    EXPECT_EQ(back.mpositionBeforeDistraction.mpSector, nullptr);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, AWhistleAndAleDrawTheirReactions)
{
    ASSERT_EQ(PlayReadThrough("Rescue"), 0);
    Run(200ms);
    OWElementActorSoldier* guard = SoldierAt(Engine(), kPostedGuard);
    ASSERT_NE(guard, nullptr);
    OWArtificialMalignity& mind = guard->GetMalignity();

    // A whistle behind the wall: he looks that way, and what he heard is in his report.
    OWposition where = mind.Position(guard, true);
    where.x -= 150;
    OWElementActorNPC::Noise(OWnoiseType::Whistle, where);
    ASSERT_TRUE(RunUntil([&] { return mind.mState != OWaIState::Default; }, 2s));
    EXPECT_TRUE(mind.mSubstate == OWsubstate::WonderingHeardWhistling ||
                mind.mSubstate == OWsubstate::SeekingJustWatching)
        << static_cast<int>(mind.mSubstate);
    EXPECT_FLOAT_EQ(mind.mposAlert.x, where.x);
    ASSERT_TRUE(RunUntil([&] { return mind.mState == OWaIState::Default; }, 60s)) << "back to his post";

    // A mug of ale set down in front of him draws him to it.
    auto* ale = new OWElementObject(OWobjectType::Ale, OWaction::None, false);
    Engine().AddElement(ale, false, true);
    ale->mSprite.muwLayer = guard->mSprite.muwLayer;
    ale->mSprite.mpSector = guard->mSprite.mpSector;
    ale->mSprite.SetPositionMap({kPostedGuard.x - 60, kPostedGuard.y});
    ale->mSprite.ComputePositionAll();
    OWElementActorNPC::AddDetectableForAllNPC(ale, OWdetectableType::Object);
    ASSERT_TRUE(RunUntil([&] { return mind.mSubstate == OWsubstate::WonderingAleReactiontime; }, 10s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(mind.mpSeenObject, ale);
    EXPECT_TRUE(RunUntil([&] { return mind.mSubstate == OWsubstate::WonderingApproachingAle; }, 5s))
        << static_cast<int>(mind.mSubstate);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, TheHeroFencingWithAGuardStepsAboutWithHisFaceToHim)
{
    {
        MenuInput input(Input());
        for (int page = 0; page < 6; ++page)
            input.Tap(SDLK_RETURN);
        input.Play();
        ASSERT_EQ(Play("Rescue"), 0);
    }
    Run(200ms);
    OWElementActorSoldier* guard = SoldierAt(Engine(), kPostedGuard);
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(Engine().marrayPCs.Size(), 0u);
    // The mission's script holds the guard: he only fences, as the actors do of themselves.
    guard->GetMalignity().mbScriptLocked = true;

    // The hero steps out in front of him, and they cross swords.
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap({kPostedGuard.x - 50, kPostedGuard.y});
    hero->mSprite.ComputePositionAll();
    ASSERT_TRUE(hero->EnterSwordFight(guard, false, nullptr));
    ASSERT_TRUE(RunUntil([&] { return hero->IsArmed() && guard->IsArmed(); }, 5s));
    const auto sectorFromTo = [](const OWElement* from, const OWElement* to) {
        return ZEGeoVector2D(from->mSprite.mpointMapPosition, to->mSprite.mpointMapPosition)
            .GetSector0to15(kZEGeoViewVerticalScale);
    };
    const uint16_t before = hero->mSprite.muwDirection;
    EXPECT_EQ(before, sectorFromTo(hero, guard)) << "he faces the guard";

    // He steps down the map past the guard's flank, sword in hand.
    const ZEGeoPoint2D goal(kPostedGuard.x - 50, kPostedGuard.y + 60);
    auto* step = new OWSequenceElementMovement(1, OWcommand::Move, hero, OWanimation::Walk, goal,
                                               hero->mSprite.mpSector, hero->mSprite.muwLayer, 0.0f, {});
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, step);
    int swordSteps = 0;
    int turnedTheWayHeGoes = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const OWOrder* order = hero->GetCurrentOrder();
            if (order && order->mAnimation == OWanimation::WalkWithSword) {
                ++swordSteps;
                if (hero->mSprite.muwDirection == 8)
                    ++turnedTheWayHeGoes;
            }
            return swordSteps != 0 && hero->GetCommand() != OWcommand::Move &&
                   hero->GetCommand() != OWcommand::MoveAlongPath;
        },
        10s));
    EXPECT_GT(swordSteps, 0) << "he walked sword in hand";
    EXPECT_EQ(turnedTheWayHeGoes, 0) << "never the way he goes";
    EXPECT_LT((hero->mSprite.mpointMapPosition - goal).MaxNorm(), 5.0f) << "he got where he went";
    Run(400ms);
    // Both have turned as the hero went: each faces the other from where they stand now.
    EXPECT_NE(hero->mSprite.muwDirection, before);
    EXPECT_EQ(hero->mSprite.muwDirection, sectorFromTo(hero, guard));
    EXPECT_EQ(guard->mSprite.muwDirection, sectorFromTo(guard, hero));
    EXPECT_TRUE(hero->HasAsOpponent(guard)) << "and the fight goes on";
    EXPECT_EQ(Result(), 0);
}
