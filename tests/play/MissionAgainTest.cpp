// Missions started again in one process after a defeat, as a player starts them: what one game leaves
// behind must neither end nor change the next, and what the campaign keeps of a defeat is all it keeps.
#include "play/CampaignKept.h"
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/level/OWEngine.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <string>

using namespace std::chrono_literals;

namespace {

using Type = OWGameOperationType;

// More than anyone's life.
constexpr uint32_t kDeadlyBlow = 1000;

ZEGeoPoint2D RestartButton()
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D(screen.GetScreenWidth() / 2.0f - 248 + 70,
                        screen.GetScreenHeight() / 2.0f - 231 + 404);
}

class MissionAgain : public Scenario
{
protected:
    // Plays the mission a while; the mission's characters must be there and nothing may end it.
    void PlaysOn(const std::string& mission)
    {
        MenuInput input(Input());
        for (int tap = 0; tap < 6; ++tap)
            input.Tap(SDLK_RETURN);
        input.Play();
        ASSERT_EQ(Play(mission), 0) << mission;
        EXPECT_GT(Engine().marrayPCs.Size(), 0u) << mission;
        Run(2s);
        EXPECT_EQ(Result(), 0) << mission;
        EXPECT_GT(Engine().mulFrame, 40u) << mission;
    }

    // The hero's death without an amulet, which loses the mission: the answer of its debriefing is given.
    void KillTheHero(MenuInput& debriefing)
    {
        ASSERT_GT(Engine().marrayPCs.Size(), 0u);
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Amulets, 0);
        debriefing.Play();
        Engine().marrayPCs.Get(0)->GetWounded(kDeadlyBlow, nullptr);
    }
};

}   // namespace

TEST_F(MissionAgain, ALostAmbushIsPlayedAgainAndSoIsTheAssault)
{
    const CampaignKept kept;
    ASSERT_EQ(Play("Ambush"), 0);
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    Engine().mbLost = true;
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 2s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEndedAlternate));
    Stop();

    for (const char* mission : {"Ambush", "Assault", "Ambush"})
        PlaysOn(mission);
}

TEST_F(MissionAgain, AMissionLostWithItsHeroIsRestartedFromItsDebriefing)
{
    const CampaignKept kept;
    ASSERT_EQ(Play("Ambush"), 0);
    const size_t team = Engine().marrayPCs.Size();
    MenuInput debriefing(Input());
    debriefing.ClickAt(RestartButton());
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Game().mbEnding; }, 2s));
    // The restart reads the mission's start into the running level: the hero is back, and so is the gang.
    EXPECT_TRUE(RunUntil([&] { return !Game().mbEnding; }, 2s));
    Run(1s);
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Engine().marrayPCs.Size(), team);
    EXPECT_GT(Engine().marrayPCs.Get(0)->GetLifePoints(), 0);
    EXPECT_FALSE(OWCampaign::mpCampaign->GetGang().empty());
    EXPECT_NE(OWCampaign::mpCampaign->GetARES(), OWCampaign::kLostCampaign);
    Stop();
    PlaysOn("Assault");
}

TEST_F(MissionAgain, AGangWithNobodyLeftHasLostTheCampaign)
{
    const CampaignKept kept;
    // The fresh campaign's gang is the hero alone.
    ASSERT_EQ(OWCampaign::mpCampaign->GetGang().size(), 1u);
    ASSERT_EQ(Play("Ambush"), 0);
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 3s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEndedAlternate));
    EXPECT_TRUE(OWCampaign::mpCampaign->GetGang().empty());
    EXPECT_EQ(OWCampaign::mpCampaign->GetARES(), OWCampaign::kLostCampaign);
    Stop();

    // No mission is played with nobody: the lost campaign sends the player back to the main menu.
    for (const char* mission : {"Ambush", "Assault"}) {
        MenuInput lost(Input());
        lost.Tap(SDLK_RETURN).Play();
        EXPECT_EQ(Play(mission), static_cast<int>(Type::QuitToMenu)) << mission;
        Stop();
    }
}
