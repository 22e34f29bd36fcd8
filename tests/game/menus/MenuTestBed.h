// What the menu tests stand on: a 640 x 480 screen, the interface pictures the front menus use (plain
// coloured boxes of the sizes of the sample data), the menu texts, and the player profiles reset to one
// profile. A menu runs its own modal loop, so the player's input is played into SDL's queue by a second
// thread at the times a script gives, while the test's thread sits in the menu.
#pragma once

#include "support/MenuInput.h"
#include "support/TemporaryFolder.h"
#include "support/ZEEventDriver.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class OWPlayerProfile;
class ZEDrawManager;

class MenuTestBed : public testing::Test
{
protected:
    MenuTestBed();
    ~MenuTestBed() override;

    OWPlayerProfile& ActiveProfile();
    // Drops every profile and makes one, active, as a new installation has.
    static void ResetProfiles();

    // First, so that the screen is up before the event driver looks for video, which it would otherwise
    // start and take down with it.
    ZEDrawManager& mScreen;
    // The folder that stands for the game's folder while the test runs: it holds Data/Configuration.
    TemporaryFolder mFolder;
    ZEEventDriver mDriver;
    std::unique_ptr<ZEResourceManager> mpResources;
    std::filesystem::path mPreviousFolder;
};
