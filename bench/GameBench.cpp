/*
 * Drives the real game for the benchmarks on top of the play tests' scene. The constructor brings
 * up the services before it sets the screen size, and the destructor takes the scene down before
 * them. Start plays a mission, after which TimedFrame runs it frame by frame and keeps each result
 * in mResult; once that is not zero, it runs no more frames.
 */
#include "GameBench.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWGraphicConfig.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kSettleMs = 5000;
constexpr uint16_t kScreenBits = 16;

}   // namespace

BenchGame::BenchGame(uint16_t width, uint16_t height)
{
    NPCScene::SetUpTestSuite();
    // The screen size the player chose in the options, as the options menu switches to it.
    if (OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile())
        player->GetGraphicConfig().SetScreenSize(ZEGeoVector2D(width, height));
    if (ZEDrawManager* screen = ZEDrawManager::mpDrawManager)
        screen->SwitchScreen(width, height, kScreenBits);
    ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, width, height));
}

BenchGame::~BenchGame()
{
    NPCScene::TearDown();
    NPCScene::TearDownTestSuite();
}

void BenchGame::JoinTheGang()
{
    Join({"Dunmolt", "Quellin", "Ysmere", "Bramlet"});
}

int BenchGame::Start(const std::string& missionFile)
{
    // Set before Play, which starts the mission.
    mbWithoutScript = true;
    return Play(missionFile);
}

void BenchGame::HealTheGang()
{
    if (mpGame == nullptr)
        return;
    for (OWElementActorPC* pc : Engine().marrayPCs)
        if (pc != nullptr && !pc->IsDead())
            pc->SetLifePoints(pc->GetMaxLifePoints(), nullptr, true);
}

double BenchGame::TimedFrame()
{
    if (mpGame == nullptr || mResult != 0)
        return 0.0;
    const auto start = std::chrono::steady_clock::now();
    Input().Pump();
    mResult = mpGame->RunFrame();
    const auto end = std::chrono::steady_clock::now();
    // Waits after the end time is taken, so the wait is not counted.
    OWPathFinder::WaitUntilSettled(kSettleMs);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double BenchGame::Percentile(std::vector<double> times, double fraction)
{
    if (times.empty())
        return 0.0;
    // The times were passed by value, so sorting leaves the caller's order alone.
    std::sort(times.begin(), times.end());
    // Of 500 times, the fraction 0.5 gives rank 250, which is index 249. A fraction of 0 gives
    // rank 0, which the clamp raises to 1.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(times.size())));
    return times[std::clamp<size_t>(rank, 1, times.size()) - 1];
}
