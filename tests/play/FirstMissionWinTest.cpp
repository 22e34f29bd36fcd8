// The campaign's first mission played as a new player plays it, with nothing but keys and clicks, as the
// briefing tells him: past its opening dialogue and popups the hero crouches with the interface's arrow
// and sneaks through the open gate into the castle yard, behind the back of the guard who sits there,
// to the stocks where his friends are held. Freed, they stand while the player reads and looks at the
// bar; then the whole gang is chosen with one key and walks back to the paved square in the street (the
// hero by the locked gate, whose lock he picks on the way), and the mission is won without a blow.
// However long the player lingers on the way, the guards give him the time he needs. The view is
// scrolled with the arrow keys, as a player brings a place into sight before he clicks on it, and every
// popup the mission shows on the way is closed with Return.
#include "play/PopupCloser.h"
#include "play/Scenario.h"
#include "play/ScenePicture.h"
#include "play/ViewScroll.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"

#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Where the player clicks: in the street before the open gate; inside it, behind the sitting guard's
// back; by the stocks, inside the zone that frees the captives; and the paved square of the street
// where the gang came in, the way out.
const ZEGeoPoint2D kBeforeTheGate(600, 900);
const ZEGeoPoint2D kBehindTheSittingGuard(780, 470);
const ZEGeoPoint2D kStocks(1300, 440);
const ZEGeoPoint2D kWayOut(380, 1280);
// The yard's side of the wall's locked middle gate.
const ZEGeoPoint2D kMiddleGate(1240, 780);
// The middle of the square, a little north, so that the bar leaves the gang in sight.
const ZEGeoPoint2D kSquare(400, 1330);
const ZEGeoBoundingBox2D kSquareBox(224, 1184, 568, 1364);
// How long the player takes from his click before the gate, and from his click behind the sitting guard,
// in the cases played: the walks there, crouched, and what time he lingers; then how long he stands with
// his friends once they are free, reading the popup.
struct Pace
{
    std::chrono::seconds mAtTheGate, mBehindTheGuard;
};
constexpr Pace kPaces[] = {{40s, 40s}, {30s, 45s}, {40s, 60s}};
constexpr auto kReadingTime = 12s;
// Nobody is hurt who has a whole life.
constexpr int16_t kWholeLife = 100;
// Near enough to a point clicked on to have come to it: the click lands a little off the point while the
// view glides on.
constexpr float kNear = 60.0f;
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

    // The hero, the one at the player's orders before his friends are free.
    const OWElementActorPC* Hero()
    {
        for (const OWElementActorPC* pc : Engine().marrayPCs)
            if (pc->mbPlayable)
                return pc;
        return nullptr;
    }

    // Everybody stands on the paved square.
    bool AllOnTheSquare()
    {
        for (const OWElementActorPC* pc : Engine().marrayPCs)
            if (!kSquareBox.IsInside(pc->mSprite.mpointMapPosition))
                return false;
        return true;
    }

    // The hero and his friends, all at their whole life.
    bool NobodyHurt()
    {
        for (const OWElementActorPC* pc : Engine().marrayPCs)
            if (pc->GetLifePoints() < kWholeLife)
                return false;
        return true;
    }
};

TEST_F(FirstMission, IsWonByANewPlayerWhoSneaksInAsTheBriefingSays)
{
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(testing::Message() << "at the gate " << pace.mAtTheGate.count()
                                        << " s, behind the guard " << pace.mBehindTheGuard.count() << " s");
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
        ASSERT_EQ(Gang(), 1u) << "the hero alone";

        Tap(kFirstPortrait);
        Run(200ms);
        ClickAt(Game().mpHUD->mCrouch.GetBox().GetCenter());
        Run(200ms);
        Pause();
        ClickOnMap(kBeforeTheGate);
        Run(pace.mAtTheGate);
        const OWElementActorPC* hero = Hero();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->mSprite.mpointMapPosition.IsNear(kBeforeTheGate, kNear)) << "not at the gate yet";
        std::this_thread::sleep_for(600ms);
        ClickOnMap(kBehindTheSittingGuard);
        Run(pace.mBehindTheGuard);
        ASSERT_TRUE(hero->mSprite.mpointMapPosition.IsNear(kBehindTheSittingGuard, kNear))
            << "not behind the guard yet";
        std::this_thread::sleep_for(600ms);
        ClickOnMap(kStocks);
        ASSERT_TRUE(RunUntil([&] { return Gang() >= kGangWhenFreed; }, 1min))
            << "the hero never came to the stocks";
        ASSERT_EQ(Result(), 0) << "the mission ended in the yard";
        // The friends stand while the player reads the popup and finds how to choose them all.
        Run(kReadingTime);
        EXPECT_TRUE(NobodyHurt()) << "a guard came for the gang at the stocks";

        Tap(kWholeGang);
        Run(200ms);
        ClickOnMap(kWayOut);
        // On the way the player looks at the bar: its friends' portraits join the hero's, and it scrolls
        // to show the sixth. Scrolled on by one more it wraps round: its fourth and fifth places show the
        // last portrait and the first, and their keys choose them.
        OWPortraitBar& bar = *Game().mpPortraitBar;
        EXPECT_EQ(bar.GetPortraitNumber(), kGangWhenFreed);
        bar.ShiftPortraitsToRight();
        Run(200ms);
        EXPECT_EQ(bar.mulFirstShown, 1u);
        bar.ShiftPortraitsToRight();
        Run(200ms);
        ASSERT_EQ(bar.mulFirstShown, 2u);
        for (const auto& [key, shown] :
             {std::pair{SDLK_4, kGangWhenFreed - 1}, std::pair{SDLK_5, size_t{0}}}) {
            Tap(key);
            Run(200ms);
            OWElementActorPC* chosen = bar.mShown[shown]->mpCharacter;
            EXPECT_TRUE(Engine().IsSelected(chosen)) << "key " << SDL_GetKeyName(key) << " chose nobody";
        }
        bar.ShiftPortraitsToLeft();
        bar.ShiftPortraitsToLeft();
        // The hero picks locks, so his way out is the short one, through the wall's locked middle gate,
        // and his walk ends there once he has picked it; his friends go round by the open gate. The player
        // sees him stand at the gate and sends the gang on once more.
        if (!RunUntil([&] { return AllOnTheSquare() || Won(); }, 1min)) {
            for (const OWElementActorPC* pc : Engine().marrayPCs) {
                const ZEGeoPoint2D& at = pc->mSprite.mpointMapPosition;
                EXPECT_TRUE(kSquareBox.IsInside(at) || at.IsNear(kMiddleGate, kNear))
                    << "one of the gang stopped at " << at.x << ", " << at.y;
            }
            Tap(kWholeGang);
            Run(200ms);
            ClickOnMap(kWayOut);
        }
        if (&pace == &kPaces[0] && RunUntil([&] { return AllOnTheSquare() || Won(); }, 2min)) {
            // The gang back on the square, as the player sees it.
            Engine().CenterOn(kSquare);
            Run(120ms);
            KeepScreenPicture("first-mission-exit");
        }
        EXPECT_TRUE(RunUntil([&] { return Won(); }, 2min))
            << "the gang never came back to the square, result " << Result();
        EXPECT_TRUE(NobodyHurt()) << "a guard came for the gang on its way out";
        Stop();
    }
}
