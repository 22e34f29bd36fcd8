// What the menu tests stand on: a 640 x 480 screen, the interface pictures the front menus use (plain
// coloured boxes of the sizes of the sample data), the menu texts, and the player profiles reset to one
// profile. A menu runs its own modal loop, so the player's input is played into SDL's queue by a second
// thread at the times a script gives, while the test's thread sits in the menu.
#pragma once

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

// Input to come: steps played one after another, each after its delay, on a thread of its own. The
// destructor waits for the last step.
class MenuInput
{
public:
    explicit MenuInput(ZEEventDriver& driver) : mDriver(driver) {}
    ~MenuInput();
    MenuInput(const MenuInput&) = delete;
    MenuInput& operator=(const MenuInput&) = delete;

    // Taps of one key in a row come far enough apart not to count as double presses.
    MenuInput& Tap(SDLKey key, Uint16 unicode = 0);
    MenuInput& Type(const std::wstring& text);
    MenuInput& ClickAt(const ZEGeoPoint2D& point);
    MenuInput& MoveTo(const ZEGeoPoint2D& point);
    // Starts playing; the steps given after this are not played.
    void Play();

private:
    struct Step
    {
        std::uint32_t mulDelay;
        std::function<void(ZEEventDriver&)> mAction;
    };

    ZEEventDriver& mDriver;
    std::vector<Step> mSteps;
    ZEGeoPoint2D mptCursor;   // where the cursor will be when the steps so far have been played
    SDLKey mLastKey = SDLK_UNKNOWN;
    std::thread mThread;
};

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
