// The developer console in a running mission, typed as a developer types it: the console key opens it,
// each line runs a command, an empty line closes it, and the world goes on with what the commands did.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/console/OWConsole.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

class ConsolePlay : public Scenario
{
protected:
    void SetUp() override
    {
        const std::string digest =
            Toolbox::MD5_string(reinterpret_cast<const unsigned char*>("OPENSESAME")).hex_digest();
        setenv("TARLENKESTROW_CONSOLE_DIGEST", digest.c_str(), 1);
        // The rescue's opening dialogues and popups would wait for the player.
        mbWithoutScript = true;
    }
    void TearDown() override
    {
        Scenario::TearDown();
        unsetenv("TARLENKESTROW_CONSOLE_DIGEST");
    }

    // Opens the console with its key (a line of more than a few dozen keys would not fit SDL's queue), types
    // the lines, closes it with an empty line unless a line closes it, and plays a frame.
    void Type(const std::vector<std::string>& lines, bool closeItself = false)
    {
        Input().Tap(SDLK_F1);
        for (const std::string& line : lines) {
            for (char c : line)
                Input().Tap(static_cast<SDLKey>(c), static_cast<Uint16>(c));
            Input().Tap(SDLK_RETURN, '\r');
        }
        if (!closeItself)
            Input().Tap(SDLK_RETURN, '\r');
        Frame();
        // The frame after the console forgets the input held meanwhile.
        Frame();
    }

    OWElementActorNPC* FirstSoldier()
    {
        for (OWElementActorNPC* npc : Engine().marrayNPCs)
            if (npc->GetKind() == OWelementKind::Soldier && npc->IsActive())
                return npc;
        return nullptr;
    }
};

}   // namespace

TEST_F(ConsolePlay, CommandsTypedInTheConsoleChangeTheGame)
{
    ASSERT_EQ(Play("Rescue"), 0);
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    OWEngine& engine = Engine();
    ASSERT_NE(engine.marrayPCs.Size(), 0u);
    OWElementActorPC* hero = engine.marrayPCs.Get(0);

    // Restricted, only the codes work.
    int32_t ransom = campaign.GetValue(OWCampaignValue::Ransom);
    Type({"ezb 250", "dubs 500"});
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), ransom + 500);
    EXPECT_TRUE(OWConsole::GetInstance()->IsRestricted());
    Type({"opensesame"});
    ASSERT_FALSE(OWConsole::GetInstance()->IsRestricted());

    struct Case
    {
        std::string line;
        std::function<bool()> done;
    };
    OWElementActorNPC* soldier = FirstSoldier();
    ASSERT_NE(soldier, nullptr);
    const bool attributes = OWArtificialIntelligence::mbAttributeDisplay;
    const int32_t blazons = campaign.GetValue(OWCampaignValue::Blazons);
    ransom = campaign.GetValue(OWCampaignValue::Ransom);
    char handle[16];
    std::snprintf(handle, sizeof handle, "%x", static_cast<unsigned>(hero->GetCreationNumber()));
    const Case cases[] = {
        {"ai", [&] { return OWArtificialIntelligence::mbAttributeDisplay != attributes; }},
        {"motion", [&] { return engine.mbDisplayLines && engine.mbDisplayDoors; }},
        {"fps", [] { return OWMessenger::GetInstance()->IsFrameRateDisplayed(); }},
        {"ezb 250", [&] { return campaign.GetValue(OWCampaignValue::Ransom) == ransom + 250; }},
        {"wappen 2", [&] { return campaign.GetValue(OWCampaignValue::Blazons) == blazons + 2; }},
        {"highlander", [&] { return hero->mbInvulnerable; }},
        {"highlander2", [&] { return soldier->mbInvulnerable; }},
        {std::string("call ") + handle + " hideinterface", [&] { return !hero->IsInterfaceDisplayed(); }},
    };
    for (const Case& c : cases) {
        Type({c.line});
        EXPECT_TRUE(c.done()) << c.line;
    }
    Type({std::string("call ") + handle + " displayinterface"});
    EXPECT_TRUE(hero->IsInterfaceDisplayed());

    // An NPC in the view cone goes on holiday and comes back.
    engine.mpViewElement = soldier;
    Type({"honolulu"});
    EXPECT_FALSE(soldier->IsActive());
    engine.mpViewElement = nullptr;
    Type({"honolulu"});
    EXPECT_TRUE(soldier->IsActive());

    // Knocked out; then every soldier is nuked and dies in the next ticks.
    for (OWElementActorHuman* foe : engine.marrayHumansByCamp[1])
        foe->mbInvulnerable = false;
    Type({"oxbrawl"});
    Run(200ms);
    EXPECT_TRUE(soldier->mbUnconscious);
    Type({"nuke"});
    Run(400ms);
    for (OWElementActorSoldier* each : engine.marraySoldiers)
        EXPECT_TRUE(each->IsDead() || !each->IsActive());

    // Winning closes the console after its line and wins the mission.
    Type({"win"}, true);
    EXPECT_TRUE(engine.mbWon);
    EXPECT_STREQ(OWConsole::GetInstance()->GetLine(), "");
    OWArtificialIntelligence::mbAttributeDisplay = attributes;
}

TEST_F(ConsolePlay, EveryDebugDisplayDrawsOverABusyLevel)
{
    ASSERT_EQ(Play("Rescue"), 0);
    // SDL's event queue holds a few dozen keys: the commands go in a few at a time.
    const std::vector<std::vector<std::string>> batches = {
        {"opensesame"},
        {"ai", "companies", "quillock"},
        {"elevation", "bridgecount"},
        {"motion", "projection", "railroad"},
        {"shadow", "sphere", "anim", "light"},
        {"pcsight", "noise"},
        {"cestlazone"},
        {"seekanddestroy"},
        {"big brother", "babylon", "fps"},
        {"status framecache"},
        {"status hardware"},
        {"status shadow", "optimize"},
    };
    for (const auto& batch : batches)
        Type(batch);
    OWEngine& engine = Engine();
    for (bool flag : {engine.mbDisplayCompanyNumbers, engine.mbDisplayObstacles, engine.mbDisplayElevation,
                      engine.mbDisplayPathFindGraph, engine.mbDisplayLines, engine.mbDisplayProjectionAreas,
                      engine.mbDisplayRails, engine.mbDisplayFreeShadow, engine.mbDebugShadowMode,
                      engine.mbDisplayAnimationLines, engine.mbDisplayLightZones, engine.mbDisplayPCSight,
                      engine.mbDisplayNoises, engine.mbDisplayScriptZones, engine.mbSeekAndDestroy,
                      engine.mbDisplayActorInfo})
        EXPECT_TRUE(flag);
    // The busy level draws every one of them for a while, its soldiers and civilians going about.
    Run(2s);
    EXPECT_EQ(Result(), 0);
    Type({"ai", "babylon"});
    EXPECT_FALSE(OWArtificialIntelligence::mbAttributeDisplay);
    EXPECT_FALSE(OWArtificialIntelligence::mbSpeechDisplay);
}

TEST_F(ConsolePlay, TheRestrictedConsoleStaysShutWhileThePointerRestsOnTheCrouchArrow)
{
    ASSERT_EQ(Play("Rescue"), 0);
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    ASSERT_TRUE(OWConsole::GetInstance()->IsRestricted());
    OWElementActorPC* hero = nullptr;
    for (OWElementActorPC* pc : Engine().marrayPCs)
        if (hero == nullptr && pc->IsSelectable())
            hero = pc;
    ASSERT_NE(hero, nullptr);
    OWMessenger::GetInstance()->ForwardMessage(
        OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, hero));
    Frame();
    const OWWindowHUD& hud = *Game().mpHUD;
    ASSERT_TRUE(hud.mCrouch.mbEnabled);

    // The pointer on the arrow: the console key does nothing, the keys typed after it go to the game,
    // and the drawing goes on.
    const ZEGeoBoundingBox2D arrow = hud.mCrouch.GetBox();
    Input().MoveTo(arrow.GetMin() + (arrow.GetMax() - arrow.GetMin()) * 0.5f);
    Run(200ms);
    EXPECT_FALSE(Game().IsCrouchArrowAtRest());
    const int32_t ransom = campaign.GetValue(OWCampaignValue::Ransom);
    Type({"dubs 500"});
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), ransom);
    EXPECT_FALSE(OWMessenger::GetInstance()->IsDrawingSuspended());

    // Elsewhere it opens.
    Input().MoveTo(ZEGeoPoint2D(300, 200));
    Run(200ms);
    EXPECT_TRUE(Game().IsCrouchArrowAtRest());
    Type({"dubs 500"});
    EXPECT_EQ(campaign.GetValue(OWCampaignValue::Ransom), ransom + 500);
}

TEST_F(ConsolePlay, TheEngineConsoleShowingNothingLeavesTheGameInSight)
{
    gGlobalOptions.bEngineConsole = true;
    const int result = Play("Rescue");
    gGlobalOptions.bEngineConsole = false;
    ASSERT_EQ(result, 0);
    Frame();
    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    SDL_Surface* shown = screen.GetSurface(ZEDrawManager::kScreen);
    ASSERT_NE(shown, nullptr);
    const auto picture = [shown] {
        SDL_LockSurface(shown);
        const auto* bytes = static_cast<const uint8_t*>(shown->pixels);
        std::vector<uint8_t> rows(bytes, bytes + static_cast<std::ptrdiff_t>(shown->h) * shown->pitch);
        SDL_UnlockSurface(shown);
        return rows;
    };
    const std::vector<uint8_t> game = picture();
    ASSERT_NE(std::count(game.begin(), game.end(), 0), static_cast<std::ptrdiff_t>(game.size()));

    // The console opens as the unlocked one does, as it stands, and as the locked one does, cleared:
    // either way it prints nothing, and the game stays on the screen under it.
    for (const bool cleared : {false, true}) {
        if (cleared)
            screen.ClearConsole();
        screen.DisplayConsole(true);
        screen.Flip();
        screen.DisplayConsole(false);
        EXPECT_TRUE(picture() == game) << (cleared ? "cleared" : "as it stands");
    }
}
