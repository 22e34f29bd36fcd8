// Each window of a mission at each screen size, drawn over the game view, with a picture of it kept in
// the build folder for a person to look at.
#include "play/CampaignKept.h"
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/hud/OWInfoPopup.h"
#include "game/hud/OWPortraitBar.h"
#include "game/level/OWEngine.h"
#include "game/menus/OWMenuDialogue.h"
#include "game/menus/OWMenuPopupScroll.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "support/MenuInput.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Shots makes this folder when it takes its first picture. Each picture's name ends in the screen
// size, so those of the three sizes lie side by side.
const std::filesystem::path kPictures = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "window-pictures";

struct ScreenSize
{
    uint16_t width;
    uint16_t height;
};

// The profile's configuration, the draw manager and the input's clipping box must agree on one
// size, so all three are set here together. The ASSERT macros return without a value, so this has
// to stay a void function.
void SwitchTo(const ScreenSize& size)
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    ASSERT_NE(profile, nullptr);
    profile->GetGraphicConfig().SetScreenSize(ZEGeoVector2D(size.width, size.height));
    ASSERT_TRUE(ZEDrawManager::mpDrawManager->SwitchScreen(size.width, size.height, 16));
    ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, size.width, size.height));
}

// The screen as it shows now, and how many of its pixels differ from another picture of it.
class Shots
{
public:
    // The lock is taken only for the map: the wait, the copy of the screen and the writing of the
    // file are done before it. If the copy fails no file is written, but the name still gets its
    // entry. Taking the same name again replaces the earlier picture.
    void Take(const std::string& name)
    {
        // Time for the window to be drawn after the input that opened it.
        std::this_thread::sleep_for(400ms);
        auto picture = std::make_unique<ZEPictureTarga>();
        const bool taken = picture->LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen);
        std::filesystem::create_directories(kPictures);
        if (taken)
            picture->SaveToFile((kPictures / (name + ".tga")).string());
        const std::lock_guard<std::mutex> lock(mMutex);
        mShots[name] = std::move(picture);
    }

    // Counts the pixels that differ between two shots at the same position. A missing shot or
    // another width gives 0, so the checks for "greater than" fail on it and do not pass by
    // accident. Looking up an unknown name adds an empty entry to the map, which reads as null
    // here.
    uint32_t Differing(const std::string& a, const std::string& b)
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        const ZEPicture* first = mShots[a].get();
        const ZEPicture* second = mShots[b].get();
        if (first == nullptr || second == nullptr || first->GetWidth() != second->GetWidth())
            return 0;
        uint32_t count = 0;
        for (uint16_t y = 0; y < first->GetHeight(); ++y)
            for (uint16_t x = 0; x < first->GetWidth(); ++x)
                count += first->GetPixel16(x, y) != second->GetPixel16(x, y) ? 1 : 0;
        return count;
    }

private:
    std::mutex mMutex;
    std::map<std::string, std::unique_ptr<ZEPicture>> mShots;
};

// At 640 by 480 there are 307200 pixels, so this asks that about one in fifteen changed; at 1024
// by 768 it is about one in forty.
constexpr uint32_t kWindowPixels = 20000;   // far fewer than any of the windows covers

}   // namespace

TEST_F(Scenario, EveryWindowOfAMissionIsDrawnAtEachScreenSize)
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    // Read before the first switch, so that the last line of the test can put the size back.
    const ScreenSize before{screen.GetScreenWidth(), screen.GetScreenHeight()};
    for (const ScreenSize& size : {ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768}}) {
        const CampaignKept kept;
        SwitchTo(size);
        // Ends the name of each shot and marks the failure messages: at 640 by 480 it is
        // "-640x480", which makes "view-640x480.tga".
        std::string at = "-";
        at += std::to_string(size.width);
        at += 'x';
        at += std::to_string(size.height);
        ASSERT_EQ(Play(kYardMission), 0) << at;
        OWElementActorPC* hero = Engine().marrayPCs.Get(0);
        ASSERT_NE(hero, nullptr);
        // The hero's portrait in the bar, opened as when the hero is selected. The hero of a start slot
        // is set up without one yet: its set-up makes it.
        if (hero->GetPortrait() == nullptr)
            hero->Initialize();
        ASSERT_NE(hero->GetPortrait(), nullptr);
        Game().AddPortrait(hero->GetPortrait());
        Run(200ms);
        Game().mpPortraitBar->SetAllPortraitOpened(true);
        Shots shots;
        Run(200ms);
        // The picture the windows are compared with. The portraits are opened first, so that the
        // bar's own change is not counted as part of a window.
        shots.Take("view" + at);

        {
            MenuInput input(Input());
            // The shot and the key that follows it are set going before the next line opens the
            // menu, so the answer is already on its way when the window comes up.
            input.Then([&] { shots.Take("pause-menu" + at); }).Tap(SDLK_ESCAPE).Play();
            Tap(SDLK_ESCAPE);
            Run(200ms);
        }
        {
            MenuInput input(Input());
            input.Then([&] { shots.Take("popup-scroll" + at); }).Tap(SDLK_RETURN);
            input.Then([&] { shots.Take("popup-scroll-next" + at); }).Tap(SDLK_RETURN);
            // Whatever pages are left.
            for (int page = 0; page < 6; ++page)
                input.Tap(SDLK_RETURN);
            input.Play();
            std::wstring text;
            // Twenty times 80 characters makes 1600, meant to overflow one page: the check further
            // down needs the second page to look different from the first.
            for (int i = 0; i < 20; ++i)
                text += L"The reeve's men ride out at dawn; the mill stands empty and its wheel is still. ";
            OWMenuPopupScroll::Display(text, "", ZETextLayout::Justified);
        }
        {
            MenuInput input(Input());
            input.Then([&] { shots.Take("dialogue" + at); }).Tap(SDLK_ESCAPE).Play();
            OWMenuDialogue::Display(0u);
        }
        {
            // The win: the mission-state window grows, asks, and the debriefing follows.
            MenuInput input(Input());
            input.Then([&] { shots.Take("mission-state" + at); }).ClickAt(MenuYesButton());
            input.Then([&] { shots.Take("debriefing" + at); }).Tap(SDLK_RETURN);
            input.Then([&] { shots.Take("debriefing-figures" + at); }).Tap(SDLK_RETURN).Play();
            Engine().Win(true);
            // The window must be seen growing before its picture is taken: the four frames after
            // this let it grow a little. That picture is only kept to be looked at; no check below
            // compares it.
            ASSERT_TRUE(RunUntil([&] { return Game().IsMissionStateTransitionRunning(); }, 200ms)) << at;
            for (int frame = 0; frame < 4; ++frame)
                Frame();
            shots.Take("mission-state-growing" + at);
            // What RunUntil returns is not used, because the check of Result() on the next line
            // fails just as well when the time runs out.
            RunUntil([&] { return Result() != 0; }, 3s);
            EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::MissionEnded)) << at;
        }
        // Each name is joined with the size, so "pause-menu-640x480" is held against
        // "view-640x480". A window that never opened leaves a picture close to the plain view and
        // stays under the threshold.
        for (const char* window :
             {"pause-menu", "popup-scroll", "popup-scroll-next", "dialogue", "mission-state", "debriefing"})
            EXPECT_GT(shots.Differing("view" + at, window + at), kWindowPixels) << window << at;
        // Both shots show the same window, and only its contents change with the page, so any
        // difference at all is enough here and for the debriefing's figures.
        EXPECT_GT(shots.Differing("popup-scroll" + at, "popup-scroll-next" + at), 0u)
            << "a second page" << at;
        EXPECT_GT(shots.Differing("debriefing" + at, "debriefing-figures" + at), 0u) << at;
        // The mission is stopped before the next pass switches the screen to another size.
        Stop();
    }
    SwitchTo(before);
}
