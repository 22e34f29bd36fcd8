// A quick save that the game itself would never write, loaded with F8 in the running mission: the load
// is refused, the mission is left for the menu, and the level is not read on meanwhile. Each save is the
// mission's own quick save written again with one thing of the level changed for that write only.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWGameVocabulary.h"
#include "game/elements/OWElementBonus.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sight/OWDetectable.h"

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr const char* kMission = "Rescue";

OWSaveGame* QuickSave()
{
    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player != nullptr ? player->GetSaveGames().GetSaveGame(OWSaveGameManager::sSaveGameFileQuick)
                             : nullptr;
}

OWElementActorNPC* FirstSoldier(OWEngine& engine)
{
    for (OWElementActorNPC* npc : engine.marrayNPCs)
        if (npc->GetKind() == OWelementKind::Soldier && npc->mpBrain)
            return npc;
    return nullptr;
}

OWElement* FirstBonus(OWEngine& engine)
{
    for (OWElement* element : engine.marrayElements)
        if (dynamic_cast<OWElementBonus*>(element))
            return element;
    return nullptr;
}

// One damage: it changes the level and answers what puts it back.
using Change = std::function<std::function<void()>(OWEngine&, OWElementActorNPC& soldier, OWElement& bonus)>;

class QuickLoadRefused : public Scenario
{};

}   // namespace

TEST_F(QuickLoadRefused, ASaveThatCannotBePlayedOnLeavesTheMissionUnread)
{
    const struct
    {
        const char* what;
        Change change;
    } cases[] = {
        {"a view without a zoom factor",
         [](OWEngine& engine, OWElementActorNPC&, OWElement&) {
             const float zoom = engine.mfZoom;
             engine.mfZoom = 0.0f;
             return [&engine, zoom] { engine.mfZoom = zoom; };
         }},
        {"a soldier's record of an enemy that names a bonus",
         [](OWEngine&, OWElementActorNPC& soldier, OWElement& bonus) {
             auto& enemies = soldier.marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)];
             enemies.InsertLast(new OWDetectable(&bonus, OWdetectableType::Enemy));
             return [&enemies] {
                 delete enemies.Get(enemies.Size() - 1);
                 enemies.Delete(enemies.Size() - 1);
             };
         }},
        {"a soldier's enemy that is a bonus",
         [](OWEngine&, OWElementActorNPC& soldier, OWElement& bonus) {
             OWElement* enemy = soldier.GetBrain().mpEnemy;
             soldier.GetBrain().mpEnemy = &bonus;
             return [&soldier, enemy] { soldier.GetBrain().mpEnemy = enemy; };
         }},
    };
    for (const auto& c : cases) {
        mbWithoutScript = true;
        ASSERT_EQ(Play(kMission), 0) << c.what;
        Run(200ms);
        Tap(SDLK_F5);
        ASSERT_TRUE(RunUntil([] { return QuickSave() != nullptr; }, 2s)) << c.what;
        OWEngine& engine = Engine();
        OWElementActorNPC* soldier = FirstSoldier(engine);
        OWElement* bonus = FirstBonus(engine);
        ASSERT_NE(soldier, nullptr) << c.what;
        ASSERT_NE(bonus, nullptr) << c.what;
        const float zoom = engine.mfZoom;

        const std::function<void()> undo = c.change(engine, *soldier, *bonus);
        const bool written =
            QuickSave()->WriteFile(Game().mpMissionProfile->id, *OWCampaign::mpCampaign, &engine);
        undo();
        ASSERT_TRUE(written) << c.what;

        Tap(SDLK_F8);
        RunUntil([&] { return Result() != 0; }, 2s);
        EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::QuitToMenu)) << c.what;
        EXPECT_EQ(engine.mfZoom, zoom) << c.what << ": the view stays the level's own";
        Stop();
    }
}
