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
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sight/OWDetectable.h"
#include "zelibng/files/ZEFile.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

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

// The campaign's record as a save holds it, but for the playing time, which runs on with the frames.
std::vector<char> CampaignRecord(OWCampaign& campaign)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
    if (stream == nullptr)
        return {};
    {
        const int32_t seconds = campaign.GetValue(OWCampaignValue::PlayingTime);
        campaign.SetValue(OWCampaignValue::PlayingTime, 0);
        ZEFile file(stream.get(), false);
        file.SetVersion(OWCampaign::kVersion);
        const bool written = campaign.Serialize(file);
        campaign.SetValue(OWCampaignValue::PlayingTime, seconds);
        if (!written)
            return {};
    }
    std::fflush(stream.get());
    std::vector<char> bytes(static_cast<size_t>(std::ftell(stream.get())));
    std::rewind(stream.get());
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size())
        return {};
    return bytes;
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

// The save's campaign breaks off among its characters, after the record of the mission's start has read
// and the campaign's characters have been replaced: the campaign comes back whole, with a gang of its own
// characters, and the next mission is built with it.
TEST_F(QuickLoadRefused, ACampaignThatBreaksOffLeavesTheCampaignAsItWas)
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    mbWithoutScript = true;
    ASSERT_EQ(Play(kMission), 0);
    Run(200ms);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return QuickSave() != nullptr; }, 2s));
    Tap(SDLK_F8);
    Run(400ms);
    ASSERT_EQ(Result(), 0) << "the mission's own quick save loads";
    ASSERT_FALSE(campaign.GetGang().empty());
    const std::vector<char> before = CampaignRecord(campaign);
    ASSERT_FALSE(before.empty());

    // A character whose profile is not in the table is saved without one, and never read back.
    OWPCDescription& hero = *campaign.GetGang().front();
    const OWCharacterProfile* profile = hero.mpProfile;
    const OWCharacterProfile stranger = *profile;
    hero.mpProfile = &stranger;
    const bool written = QuickSave()->WriteFile(Game().mpMissionProfile->id, campaign, &Engine());
    hero.mpProfile = profile;
    ASSERT_TRUE(written);

    Tap(SDLK_F8);
    RunUntil([&] { return Result() != 0; }, 2s);
    EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::QuitToMenu));
    for (const OWPCDescription* member : campaign.GetGang())
        EXPECT_TRUE(campaign.IsInCharacters(member)) << "the gang holds the campaign's own characters";
    EXPECT_TRUE(CampaignRecord(campaign) == before) << "the campaign is as it was before the load";
    Stop();

    ASSERT_EQ(Play(kMission), 0);
    ASSERT_GT(Engine().marrayPCs.Size(), 0u);
    EXPECT_EQ(campaign.GetGang().front()->mpProfile, profile);
    Stop();
}
