#include "game/level/OWEngine.h"

#include "support/TestScreen.h"

#include <gtest/gtest.h>

TEST(LevelEngine, Builds)
{
    OWEngine engine(&TestScreen(), nullptr);
    EXPECT_EQ(OWEngine::mpEngine, &engine);
}

TEST(LevelEngine, LinksAll)
{
    if (OWEngine::mpEngine) {
        OWEngine::mpEngine->InitializeFromMission(nullptr);
        OWEngine::mpEngine->Initialize();
        OWEngine::mpEngine->ProcessPathRequests({});
        OWEngine::mpEngine->PerformPathFinderStateChange(0, 0, 0, true);
        OWEngine::mpEngine->TurnPathFinderOn();
        OWEngine::mpEngine->TurnPathFinderOff();
        OWEngine::mpEngine->LoadStaticElementFromResource();
        OWEngine::mpEngine->InitializeElementSoundSources();
        OWEngine::mpEngine->RemovePC(nullptr);
        OWEngine::mpEngine->GetDynResources(0);
        OWEngine::mpEngine->CreateMasters();
    }
}
