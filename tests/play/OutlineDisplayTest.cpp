// The outline key in play: the gang stands behind a tree of Greymarch's yard, and the parts of them that
// the tree hides show as their outline in the gang's colour, at every zoom.
#include "play/Scenario.h"
#include "play/ScenePicture.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The tree on the yard's west edge, its trunk standing at this point, and the drunk guard near it.
const ZEGeoPoint2D kTree(90, 650);
const ZEGeoPoint2D kDrunkGuard(200, 400);

// The pixels of the screen in that colour.
size_t PixelsOfColour(uint16_t colour)
{
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    ZEDrawViewport viewport;
    if (screen == nullptr || !screen->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0))
        return 0;
    size_t count = 0;
    for (uint16_t y = 0; y < viewport.muwHeight; ++y) {
        const uint16_t* row = viewport.mpPixels + static_cast<size_t>(y) * (viewport.mulPitch / 2);
        count += static_cast<size_t>(std::count(row, row + viewport.muwWidth, colour));
    }
    screen->ReleaseSurfaceViewport(viewport);
    return count;
}

}   // namespace

class OutlineDisplay : public Scenario
{
protected:
    void SetUp() override { Join({"Dunmolt", "Quellin"}); }
};

TEST_F(OutlineDisplay, TheGangBehindATreeShowsItsOutlineAtEveryZoom)
{
    mbWithoutScript = true;
    ASSERT_EQ(Play("Rescue"), 0);
    OWElementActorSoldier* guard = nullptr;
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        if ((soldier->mSprite.mpointMapPosition - kDrunkGuard).MaxNorm() < 5.0f)
            guard = soldier;
    ASSERT_NE(guard, nullptr);
    const std::pair<const char*, ZEGeoPoint2D> gang[] = {
        {"TarlenTown", ZEGeoPoint2D(kTree.x, kTree.y - 10)},
        {"Dunmolt", ZEGeoPoint2D(kTree.x + 24, kTree.y - 22)},
        {"Quellin", ZEGeoPoint2D(kTree.x - 22, kTree.y - 30)}};
    for (const auto& [key, at] : gang) {
        OWElementActorPC* pc = Member(key);
        ASSERT_NE(pc, nullptr);
        pc->Stop(OWpriority::Normal);
        pc->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
        pc->mSprite.SetPositionMap(at);
        pc->mSprite.ComputePositionAll();
    }
    Engine().CenterOn(ZEGeoPoint2D(kTree.x + 200, kTree.y - 40));
    Input().MoveTo(ZEGeoPoint2D(600, 150));
    Run(200ms);
    KeepScreenPicture("outline-off-zoom-1");
    Tap(SDLK_o);
    Run(200ms);
    ASSERT_TRUE(OWMessenger::GetInstance()->IsOutlineDisplay());
    KeepScreenPicture("outline-on-zoom-1");
    OWElementActorPC* hero = Member("TarlenTown");
    const uint16_t colour = hero->mauwOutlineColours[hero->muwOutlineIndex];
    const size_t whole = PixelsOfColour(colour);
    EXPECT_GT(whole, 100u) << "the three hidden bodies show their edges";
    Input().MoveTo(Game().mpHUD->mZoomOut.GetBox().GetCenter());
    Input().Click();
    Frame();
    Run(800ms);
    Input().MoveTo(ZEGeoPoint2D(600, 150));
    Run(200ms);
    KeepScreenPicture("outline-on-zoom-half");
    ASSERT_EQ(Engine().mfZoom, 0.5f);
    // Halved, the view shows every other row of the bodies, and each row still both its edges: about
    // half the pixels. A one-pixel edge on the columns that the halving skips would lose a third more.
    EXPECT_GE(PixelsOfColour(colour) * 100, whole * 45) << "the outline breaks up into dots";
    Stop();
}
