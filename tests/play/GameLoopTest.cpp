/*
 * Plays short missions on small yards through the Scenario fixture and checks what surrounds play:
 * the saves, the messages that keys send, the portrait's slots, and what one mission leaves behind
 * for the next. The tests start with Play(), which must return 0, then send keys or messages and
 * let time pass with Run() or RunUntil() before they look at the result. Much of what they look at
 * lives in objects shared by the whole program, such as the messenger, the player profile, the
 * global options and the script cache. What a test changes there reaches the tests after it unless
 * it is put back.
 */
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "sampledata/level/SDLevel.h"
#include "sampledata/level/SDMissionFile.h"
#include "support/MenuInput.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Simple = OWsubTypeSimpleMessage;

// Listens after the engine and the game, and keeps the simple messages that came through.
class Listener : public OWReceiverInterface
{
public:
    Listener() { OWMessenger::GetInstance()->Subscribe(this); }
    ~Listener() override { OWMessenger::GetInstance()->Unsubscribe(this); }
    // The messenger knows a listener by its address. A copy would never have subscribed, yet its
    // destructor would unsubscribe it.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void ReceiveMessage(const OWMessage& message) override
    {
        if (const OWMessageSimple* simple = message.AsSimple())
            mHeard.push_back({simple->GetSubType(), simple->GetParameter()});
    }

    struct Heard
    {
        Simple subType;
        uint32_t parameter;
    };
    // In order of arrival and never emptied, so a test that must not see older messages makes a
    // new listener.
    std::vector<Heard> mHeard;
};

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The size is asked first, and file_size throws if there is no file, so callers wait for
    // SaveExists() before they read. Binary mode keeps the bytes as they are, which lets two saves
    // be compared.
    std::string bytes(std::filesystem::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool SaveExists(const std::string& fileName)
{
    // An empty path counts as no save, just as a path with no file behind it does.
    const std::string path = Scenario::SavePath(fileName);
    return !path.empty() && std::filesystem::exists(path);
}

float Distance(const ZEGeoPoint2D& a, const ZEGeoPoint2D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}   // namespace

TEST_F(Scenario, AMissionStartsWithItsRestartSaveAndPlaysOn)
{
    ASSERT_EQ(Play(kYardMission), 0);
    EXPECT_TRUE(SaveExists("Restart")) << "the start of every mission outside the hideout can be replayed";
    EXPECT_GT(Engine().marrayPCs.Size(), 0u) << "the hero came to the yard's start slot";
    Run(2s);
    // Still zero after two seconds: nothing has ended the mission. The damaged save further down
    // is the case where it turns non-zero.
    EXPECT_EQ(Result(), 0);
    EXPECT_TRUE(Game().mbPostInitialized);
}

TEST_F(Scenario, ANewGameDropsTheBankFramesThatTheLastMissionPagedIn)
{
    // Frames in memory less those that cannot be paged out: 50 held with 12 unpageable gives 38,
    // and 0 means that only unpageable ones are left.
    const auto framesHeld = [] {
        OWframeCacheInfo info;
        OWFrameHolder::mpFrameHolder->GetFrameCacheInformation(info);
        return info.mulNonPagedFrames - info.mulUnpageableFrames;
    };
    ASSERT_EQ(Play(kYardMission), 0);
    Run(1s);
    ASSERT_GT(framesHeld(), 0u) << "the yard's characters were drawn from the bank";
    // Fetched while the game still stands, because Stop() ends it and the next game is built from
    // the same profile.
    const OWMissionProfile* mission = Game().mpMissionProfile;
    Stop();
    // Building the game is enough to drop the frames; it is never played, and the count is read
    // while it exists.
    const OWGame next(mission, OWSound::mpSound);
    EXPECT_EQ(framesHeld(), 0u);
}

TEST_F(Scenario, AMissionsSpriteScriptsGoWithIt)
{
    // Profiles are cached by file and profile name alone: a night mission after a day one must read its
    // map animations again.
    ASSERT_EQ(Play(kYardMission), 0);
    Run(1s);
    // Without this the zero after Stop() would prove nothing, since a cache that was never filled
    // is empty too.
    ASSERT_GT(OWSpriteScriptor::GetInstance()->GetCacheSize(), 0u) << "the yard's sprites read their scripts";
    Stop();
    EXPECT_EQ(OWSpriteScriptor::GetInstance()->GetCacheSize(), 0u);
}

TEST_F(Scenario, ADifficultyForcedAtStartUpHoldsForTheGameThatStarts)
{
    OWPlayerProfile& player = *OWPlayerProfileManager::mInstance.GetActiveProfile();
    const OWdifficulty kept = player.GetDifficultyLevel();
    // 0 leaves the player's own choice; 1 to 3 are easy, normal and hard.
    const struct
    {
        uint16_t mForced;
        OWdifficulty mBefore;
        OWdifficulty mAfter;
    } cases[] = {{0, OWdifficulty::Hard, OWdifficulty::Hard},
                 {1, OWdifficulty::Hard, OWdifficulty::Easy},
                 {3, OWdifficulty::Easy, OWdifficulty::Hard}};
    // The forced value is written into the player's own profile: 1 turns Hard into Easy, 3 turns
    // Easy into Hard, and 0 leaves Hard alone. The level before is set anew for each row, as the
    // row before has changed it.
    for (const auto& row : cases) {
        player.SetDifficultyLevel(row.mBefore);
        gGlobalOptions.uwForcedDifficulty = row.mForced;
        const int result = Play(kYardMission);
        // Cleared before the assertion, which leaves the test on failure; otherwise later tests
        // would start with a forced difficulty.
        gGlobalOptions.uwForcedDifficulty = 0;
        ASSERT_EQ(result, 0);
        EXPECT_EQ(player.GetDifficultyLevel(), row.mAfter) << row.mForced;
        Stop();
    }
    player.SetDifficultyLevel(kept);
}

TEST_F(Scenario, TheKeysOfTheFirstPresetSendTheirMessages)
{
    ASSERT_EQ(Play(kYardMission), 0);
    const struct
    {
        const char* what;
        SDLKey key;
        Simple expected;
        // Has to match together with the subtype: a zoom message that carried 0 would not count as
        // heard.
        uint32_t parameter;
    } cases[] = {
        {"zoom in", SDLK_KP_PLUS, Simple::MSG_ZOOM_UP, 1},
        {"zoom out", SDLK_KP_MINUS, Simple::MSG_ZOOM_DOWN, 1},
        {"outlines", SDLK_o, Simple::MSG_TOGGLE_OUTLINES, 0},
        {"menu, on release", SDLK_ESCAPE, Simple::MSG_DISPLAY_MENU, 0},
        {"screenshot", SDLK_PRINT, Simple::MSG_PRINT_SCREEN, 0},
        {"multi-selection held", SDLK_LSHIFT, Simple::MSG_MULTI_SELECT_PRESSED, 0},
        {"multi-selection let go", SDLK_LSHIFT, Simple::MSG_MULTI_SELECT_RELEASED, 0},
        {"follow choice held", SDLK_MENU, Simple::MSG_FOLLOW_CHOICE_ON, 0},
    };
    for (const auto& c : cases) {
        // New for each case, so that a message from the case before cannot pass for this one. Left
        // Shift is tapped in two cases, once for its press and once for its release.
        Listener listener;
        // The menu opens at once; Escape in it goes on with the mission.
        MenuInput menu(Input());
        // Set up ahead of the tap below, which is what opens the menu.
        if (c.expected == Simple::MSG_DISPLAY_MENU)
            menu.Tap(SDLK_ESCAPE).Play();
        Tap(c.key);
        Run(200ms);
        bool heard = false;
        // One match is enough; whatever else was sent in those 200 ms is ignored.
        for (const Listener::Heard& h : listener.mHeard)
            heard = heard || (h.subType == c.expected && h.parameter == c.parameter);
        EXPECT_TRUE(heard) << c.what;
    }
    // The developer keys stay unbound until the console binds them.
    Listener listener;
    Tap(SDLK_F9);
    Run(200ms);
    for (const Listener::Heard& h : listener.mHeard)
        EXPECT_NE(h.subType, Simple::MSG_SLOW_MOTION);
    EXPECT_FALSE(Game().mbSlowMotion);
}

TEST_F(Scenario, TheQuickActionSlotsOfThePortraitFollowRecordingAndDeleting)
{
    using PC = OWsubTypePCMessage;
    ASSERT_EQ(Play(kYardMission), 0);
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetPortrait(), nullptr);
    auto& slot = hero->GetPortrait()->mQuickActionSlots[0];
    const int32_t normal = slot.GetRenderer().GetResource();
    // The recording messages name no character, so the hero has to be chosen before they are sent.
    Choose(hero);
    OWMessenger& messenger = *OWMessenger::GetInstance();
    messenger.ForwardMessage(OWMessagePC(PC::MSG_START_RECORDING_MACRO, nullptr));
    Frame();
    EXPECT_NE(slot.GetRenderer().GetResource(), normal) << "the slot being recorded shows its other picture";
    EXPECT_FALSE(slot.mbEnabled);
    messenger.ForwardMessage(OWMessagePC(PC::MSG_STOP_RECORDING_MACRO, nullptr));
    Frame();
    EXPECT_EQ(slot.GetRenderer().GetResource(), normal);
    EXPECT_FALSE(slot.mbEnabled) << "nothing was recorded into it";
    // Set by hand because nothing was recorded; on a slot already disabled the deletion would have
    // nothing to show.
    slot.mbEnabled = true;
    // No frame runs before the check, so the slot has to be cleared while the message is being
    // forwarded.
    messenger.ForwardMessage(OWMessagePC(PC::MSG_DELETE_MACRO, hero, 0));
    EXPECT_FALSE(slot.mbEnabled);
    // Deleting them all (the key and the button's right click send no slot) clears every slot.
    for (auto& each : hero->GetPortrait()->mQuickActionSlots)
        each.mbEnabled = true;
    messenger.ForwardMessage(OWMessagePC(PC::MSG_DELETE_ALL_MACROS, nullptr));
    for (const auto& each : hero->GetPortrait()->mQuickActionSlots)
        EXPECT_FALSE(each.mbEnabled);
}

TEST_F(Scenario, QuickSaveKeepsThePreviousOne)
{
    ASSERT_EQ(Play(kYardMission), 0);
    Run(400ms);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));
    EXPECT_FALSE(SaveExists("ExQuickSave"));
    // Read before the second F5, after which QuickSave holds the newer save and these bytes are
    // expected in ExQuickSave.
    const std::string firstSave = Bytes(SavePath("QuickSave"));

    Run(400ms);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("ExQuickSave"); }, 1s)) << "the older quick save is kept";
    EXPECT_EQ(Bytes(SavePath("ExQuickSave")), firstSave);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, QuickLoadInMidPlayLetsPlayGoOn)
{
    ASSERT_EQ(Play(kYardMission), 0);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));
    Run(400ms);
    // The load acts on the release of its key, and the mission goes on from the save.
    Game().msGameMessage.clear();
    // The text was cleared just before, so any text that appears now came after the key and tells
    // that the load has run.
    Tap(SDLK_F8);
    ASSERT_TRUE(RunUntil([&] { return !Game().msGameMessage.empty(); }, 1s)) << Result();
    EXPECT_EQ(Game().mOperation.mType, OWGameOperationType::None);
    Run(1s);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, AWalkSavedAndLoadedOnTheWayStillEndsWhereItWasSent)
{
    ASSERT_EQ(Play(kYardMission), 0);
    ASSERT_GT(Engine().marrayPCs.Size(), 0u);
    // A load makes the characters anew: the hero is looked up every time.
    const auto hero = [&] { return Engine().marrayPCs.Get(0)->mSprite.mpointMapPosition; };
    const ZEGeoPoint2D start = hero();
    // About 323 units from the start (the root of 300² + 120²), which leaves room to save on the
    // way and still walk on.
    const ZEGeoPoint2D goal(start.x + 300, start.y + 120);
    ZEGeoPoint2D screen;
    ASSERT_TRUE(Engine().MapToScreen(goal, screen));
    Input().MoveTo(screen);
    Run(200ms);
    Input().Click();
    const auto walked = [&] { return Distance(hero(), start); };
    ASSERT_TRUE(RunUntil([&] { return walked() > 60; }, 3s)) << "the hero set off";

    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));
    const float savedAt = walked();
    // Say he was saved at 70: he must first pass 130, and the load must then bring him back under
    // 100. The gap between the two limits means that a hero who merely stood still could not pass
    // for a loaded one.
    ASSERT_TRUE(RunUntil([&] { return walked() > savedAt + 60; }, 3s)) << "the walk went on past the save";
    Tap(SDLK_F8);
    // The size is asked first, because hero() reads the first character and needs one to be there.
    ASSERT_TRUE(RunUntil([&] { return Engine().marrayPCs.Size() > 0 && walked() < savedAt + 30; }, 2s))
        << "the load put the hero back where he was saved; result " << Result();
    EXPECT_TRUE(RunUntil([&] { return Distance(hero(), goal) < 8; }, 10s))
        << "the loaded walk ends at the place clicked";
    EXPECT_EQ(Result(), 0);
}

TEST_F(Scenario, ADamagedQuickSaveEndsTheMissionInsteadOfPlayingOnHalfRead)
{
    ASSERT_EQ(Play(kYardMission), 0);
    Tap(SDLK_F5);
    ASSERT_TRUE(RunUntil([] { return SaveExists("QuickSave"); }, 1s));
    // Cut off in the level part's last fields: the campaign records and most of the level read, the rest
    // not. (A cut through a record's signature would be a fatal error instead.)
    const std::string path = SavePath("QuickSave");
    // Only the last 8 bytes go, and they go before F8 is tapped, so the load meets the shortened
    // file.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 8);
    Tap(SDLK_F8);
    EXPECT_TRUE(RunUntil([&] { return Result() != 0; }, 1s));
    EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::QuitToMenu));
}

// A second yard of another size, played as a forced mission of its own: forced missions share id 0, so
// only the mission the game was given tells the two yards apart.
class MissionsInARow : public Scenario
{
public:
    static constexpr const char* kNarrowYard = "NarrowYard";
    static constexpr int16_t kNarrowWidth = 832;
    static constexpr int16_t kNarrowHeight = 640;

    // This hides the base's function of the same name, so the base's set-up has to be called by
    // hand, and it comes first.
    static void SetUpTestSuite()
    {
        Scenario::SetUpTestSuite();
        SDLevel level(kNarrowYard, 0x4E59, kNarrowWidth, kNarrowHeight);
        level.Derive();
        ASSERT_TRUE(level.Write("Data/Levels", "narrowyard"));
        SDMissionFile mission;
        // The number the level was made with above; the background likewise repeats the name the
        // level was written under.
        mission.mulLevelId = 0x4E59;
        mission.mstrBackground = "narrowyard";
        SDStartSlot& slot = mission.mSlots.emplace_back();
        slot.mPlace.x = kNarrowWidth / 2;
        slot.mPlace.y = kNarrowHeight / 2;
        // The ground area's serial comes from the level itself, so the level must be derived
        // before the slot is filled. The slot lies in the middle of the yard, at 416, 320.
        slot.mPlace.muwArea = level.GroundSerial();
        ASSERT_TRUE(mission.Write(std::string("Data/Levels/") + kNarrowYard + ".owm", level.mMap));
        OWCampaign::mpCampaign->ForceNextMission(kNarrowYard, kNarrowYard, true);
    }
};

TEST_F(MissionsInARow, EachMissionOfARowPlaysItsOwnLevel)
{
    const struct
    {
        const char* mission;
        float width;
        float height;
    } row[] = {
        {kYardMission, 1000.0f, 700.0f},
        {kNarrowYard, kNarrowWidth, kNarrowHeight},
        {kYardMission, 1000.0f, 700.0f},
    };
    // The yard comes back after the narrow one, so a level left over from the mission before would
    // show by its size in either direction: 832 by 640 where 1000 by 700 is due, or the reverse.
    for (const auto& played : row) {
        ASSERT_EQ(Play(played.mission), 0) << played.mission;
        EXPECT_EQ(Engine().mMapSize.x, played.width) << played.mission;
        EXPECT_EQ(Engine().mMapSize.y, played.height) << played.mission;
        EXPECT_GT(Engine().marrayPCs.Size(), 0u) << played.mission;
        Run(1s);
        EXPECT_EQ(Result(), 0) << played.mission;
        EXPECT_EQ(OWGame::mpInstance, &Game());
        Stop();
        // The instance pointer is set while a game plays and null again once it is stopped, before
        // the next mission of the row begins.
        EXPECT_EQ(OWGame::mpInstance, nullptr);
    }
}
