// Missions started again in one process after a defeat, as a player starts them: what one game leaves
// behind must neither end nor change the next, and what the campaign keeps of a defeat is all it keeps.
#include "play/CampaignKept.h"
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWSaveGame.h"
#include "game/campaign/OWSaveGameManager.h"
#include "game/core/OWMessage.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWMenuDebriefing.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "launcher/OWLauncher.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <string>

using namespace std::chrono_literals;

namespace {

using Type = OWGameOperationType;

// More than anyone's life.
constexpr uint32_t kDeadlyBlow = 1000;

OWSaveGame* QuickSave()
{
    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return player != nullptr ? player->GetSaveGames().GetSaveGame(OWSaveGameManager::sSaveGameFileQuick)
                             : nullptr;
}

// The hero alive in the gang, and the campaign not lost.
void ExpectTheHeroBack(OWEngine& engine)
{
    const OWCampaign& campaign = *OWCampaign::mpCampaign;
    EXPECT_FALSE(campaign.GetGang().empty());
    EXPECT_NE(campaign.GetARES(), OWCampaign::kLostCampaign);
    ASSERT_GT(engine.marrayPCs.Size(), 0u);
    EXPECT_GT(engine.marrayPCs.Get(0)->GetLifePoints(), 0);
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

    // Saves the game by its key.
    void SaveQuickly()
    {
        Tap(SDLK_F5);
        ASSERT_TRUE(RunUntil([] { return QuickSave() != nullptr; }, 1s));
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
    debriefing.ClickAt(MenuRestartButton());
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Game().mbEnding; }, 2s));
    // The restart reads the mission's start into the running level: the hero is back, and so is the gang.
    EXPECT_TRUE(RunUntil([&] { return !Game().mbEnding; }, 2s));
    Run(1s);
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Engine().marrayPCs.Size(), team);
    ExpectTheHeroBack(Engine());
    Stop();
    PlaysOn("Assault");
}

TEST_F(MissionAgain, AQuickLoadInTheDebriefingOfADefeatPlaysOnFromTheSave)
{
    const CampaignKept kept;
    ASSERT_EQ(Play("Ambush"), 0);
    SaveQuickly();
    // The quick-load key acts in the debriefing too.
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_F8);
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Game().mbEnding; }, 2s));
    EXPECT_TRUE(RunUntil([&] { return !Game().mbEnding; }, 2s));
    Run(1s);
    EXPECT_EQ(Result(), 0);
    ExpectTheHeroBack(Engine());
}

TEST_F(MissionAgain, AWonMissionLeavesTheNextToPlayOn)
{
    const CampaignKept kept;
    ASSERT_EQ(Play("Ambush"), 0);
    // The win is confirmed in the mission-state window; the debriefing's pages each take a Return.
    MenuInput input(Input());
    input.ClickAt(MenuYesButton()).Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    Engine().Win(true);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 3s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEnded));
    Stop();
    for (const char* mission : {"Assault", "Ambush"})
        PlaysOn(mission);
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
    // The lost campaign tells why: the failure of the mission that lost it, not that of a pseudo
    // mission that nobody played.
    const std::wstring why = OWMenuDebriefing::GetLostCampaignText();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why,
              OWMenuDebriefing::GetMissionText(OWCampaign::mpCampaign->GetCurrentMission()->GetID(), false));
    EXPECT_NE(why, Toolbox::GetMenuText(OWCampaignMenuText::kPseudoMissionLost));

    // No mission is played with nobody: the lost campaign sends the player back to the main menu.
    for (const char* mission : {"Ambush", "Assault"}) {
        // The level loads before its debriefing shows, as long as that takes: Return until it is read.
        MenuInput lost(Input());
        lost.TapUntilDone(SDLK_RETURN).Play();
        EXPECT_EQ(Play(mission), static_cast<int>(Type::QuitToMenu)) << mission;
        Stop();
    }
}

TEST_F(MissionAgain, AGangThatLostItsHeroInASideMissionHasLostTheCampaign)
{
    const CampaignKept kept;
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    for (int peasant = 0; peasant < 2; ++peasant)
        campaign.AddNewPeasantToGang();
    // The ford at the second crossing, which loses the campaign nothing when it is lost.
    const uint32_t ford = 'T' | '1' << 8;
    ASSERT_EQ(Play("Ambush", ford), 0);
    ASSERT_EQ(campaign.GetCurrentMission()->GetID(), ford);
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 3s));
    EXPECT_EQ(Result(), static_cast<int>(Type::MissionEndedAlternate));
    // The peasants go on, but the storming of Greymarch cannot be won without him.
    EXPECT_EQ(campaign.GetGang().size(), 2u);
    EXPECT_TRUE(campaign.HasLostItsHero());
    EXPECT_EQ(campaign.GetARES(), OWCampaign::kLostCampaign);
    Stop();

    // The hideout that follows tells the player why and sends him back to the main menu.
    EXPECT_EQ(OWMenuDebriefing::GetLostCampaignText(), OWMenuDebriefing::GetMissionText(ford, false));
    MenuInput lost(Input());
    lost.TapUntilDone(SDLK_RETURN).Play();
    EXPECT_EQ(Play("Hideout"), static_cast<int>(Type::QuitToMenu));
}

TEST_F(MissionAgain, WhatTheInterfaceAndTheLevelHeldEndsWithTheGame)
{
    ASSERT_EQ(Play(kYardMission), 0);
    // A scripted sequence has locked the user when the player leaves, the view cones and outlines shown.
    OWMessenger& messenger = *OWMessenger::GetInstance();
    for (auto message : {OWsubTypeSimpleMessage::MSG_LOCK_USER, OWsubTypeSimpleMessage::MSG_VIEW_CONE_MODE_ON,
                         OWsubTypeSimpleMessage::MSG_TOGGLE_OUTLINES})
        messenger.ForwardMessage(OWMessageSimple(message));
    ASSERT_TRUE(messenger.IsUserLocked());
    Stop();

    ASSERT_EQ(Play(kYardMission), 0);
    EXPECT_FALSE(messenger.IsUserLocked());
    EXPECT_FALSE(messenger.IsViewConeMode());
    EXPECT_FALSE(messenger.IsOutlineDisplay());
    // The first portrait's key selects the hero.
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    messenger.ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, hero));
    ASSERT_FALSE(Engine().IsSelected(hero));
    Tap(SDLK_1);
    Run(200ms);
    EXPECT_TRUE(Engine().IsSelected(hero));
}

TEST_F(MissionAgain, ASaveLoadedFromTheMainMenuAfterTheCampaignWasLostPlaysOn)
{
    const CampaignKept kept;
    ASSERT_EQ(Play("Ambush"), 0);
    SaveQuickly();
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN);
    KillTheHero(debriefing);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 3s));
    ASSERT_EQ(OWCampaign::mpCampaign->GetARES(), OWCampaign::kLostCampaign);
    Stop();

    // The outer loop reads the save's campaign and hands the save to the game it builds.
    OWSaveGame* save = QuickSave();
    ASSERT_NE(save, nullptr);
    OWLauncher& launcher = Launcher();
    ASSERT_TRUE(launcher.PrepareLoad(save));
    ASSERT_TRUE(launcher.LoadPendingSave());
    ASSERT_NE(launcher.GetNextMission(), nullptr);
    mpGame = std::make_unique<OWGame>(launcher.GetNextMission()->mpProfile, OWSound::mpSound);
    mpGame->mOperation = launcher.GetPendingOperation();
    mResult = mpGame->Begin();
    OWPathFinder::WaitUntilSettled(5000);
    ASSERT_EQ(mResult, 0);
    Run(2s);
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Game().mOperation.mType, Type::None);
    ExpectTheHeroBack(Engine());
}
