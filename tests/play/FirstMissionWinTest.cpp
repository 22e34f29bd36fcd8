// The campaign's first mission played as a new player plays it, with nothing but keys and clicks: past
// its opening dialogue and popups the hero walks from the street into the castle yard, to the stocks
// where his friends are held; freed, the whole gang is chosen with one key and walks back into the street,
// and the mission is won. The view is scrolled with the arrow keys, as a player brings a place into
// sight before he clicks on it, and every popup the mission shows on the way is closed with Return.
#include "play/PopupCloser.h"
#include "play/Scenario.h"
#include "play/ViewScroll.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"

#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Where the player clicks: by the stocks, inside the zone that frees the captives; and the corner of the
// street where the gang leaves the town, inside the way out.
const ZEGeoPoint2D kStocks(1300, 440);
const ZEGeoPoint2D kWayOut(380, 1280);
// The keys of the sample key preset: the first portrait, the whole gang.
constexpr SDLKey kFirstPortrait = SDLK_1;
constexpr SDLKey kWholeGang = SDLK_q;
// The hero and the five friends held at the stocks.
constexpr size_t kGangWhenFreed = 6;

}   // namespace

class FirstMission : public Scenario
{
protected:
    // The arrow keys held until the map point lies well inside the view, above the interface bar; then
    // the pointer rests on it and clicks.
    void ClickOnMap(const ZEGeoPoint2D& map)
    {
        ZEGeoPoint2D screen;
        for (int step = 0; step < 400; ++step) {
            const std::vector<SDLKey> keys = KeysTowards(Engine(), map);
            if (keys.empty())
                break;
            for (const SDLKey key : keys)
                Input().KeyDown(key);
            Run(2 * kFrame);
            for (const SDLKey key : keys)
                Input().KeyUp(key);
            Run(kFrame);
        }
        ASSERT_TRUE(Engine().MapToScreen(map, screen)) << "the view never came to " << map.x << ", " << map.y;
        Input().MoveTo(screen);
        Run(200ms);
        Input().Click();
        Run(200ms);
    }

    // The gang members at the player's orders; the captives wait in the stocks, not playable yet.
    size_t Gang()
    {
        size_t playable = 0;
        for (const OWElementActorPC* pc : Engine().marrayPCs)
            playable += pc->mbPlayable ? 1 : 0;
        return playable;
    }

    // The mission's engine outlives the frame that ends it only while the game object holds it.
    bool Won() const { return mpGame->mpEngine != nullptr && mpGame->mpEngine->mbWon; }
};

TEST_F(FirstMission, IsWonWithTheMouseAndTheKeysAlone)
{
    const PopupCloser closer(Input());
    ASSERT_EQ(Play("Rescue"), 0);
    ASSERT_EQ(Gang(), 1u) << "the hero alone";

    Tap(kFirstPortrait);
    Run(200ms);
    ClickOnMap(kStocks);
    ASSERT_TRUE(RunUntil([&] { return Gang() >= kGangWhenFreed; }, 2min))
        << "the hero never came to the stocks";
    ASSERT_EQ(Result(), 0) << "the mission ended in the yard";
    // The freed friends' portraits join the hero's in the bar, which scrolls to show the sixth.
    Run(200ms);
    OWPortraitBar& bar = *Game().mpPortraitBar;
    EXPECT_EQ(bar.GetPortraitNumber(), kGangWhenFreed);
    bar.ShiftPortraitsToRight();
    Run(200ms);
    EXPECT_EQ(bar.mulFirstShown, 1u);
    // Scrolled on by one more, the bar wraps round: its fourth and fifth places show the last portrait
    // and the first, and their keys choose them.
    bar.ShiftPortraitsToRight();
    Run(200ms);
    ASSERT_EQ(bar.mulFirstShown, 2u);
    for (const auto& [key, shown] : {std::pair{SDLK_4, kGangWhenFreed - 1}, std::pair{SDLK_5, size_t{0}}}) {
        Tap(key);
        Run(200ms);
        OWElementActorPC* chosen = bar.mShown[shown]->mpCharacter;
        EXPECT_TRUE(Engine().IsSelected(chosen)) << "key " << SDL_GetKeyName(key) << " chose nobody";
    }
    bar.ShiftPortraitsToLeft();
    bar.ShiftPortraitsToLeft();
    Run(200ms);

    // Far enough from the last click that the next is no double click, then the whole gang.
    std::this_thread::sleep_for(600ms);
    Run(1s);
    Tap(kWholeGang);
    Run(200ms);
    ClickOnMap(kWayOut);
    EXPECT_TRUE(RunUntil([&] { return Won(); }, 2min))
        << "the gang never came back to the street, result " << Result();
    Stop();
}
