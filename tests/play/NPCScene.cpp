#include "play/NPCScene.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "sampledata/level/SDLevel.h"

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int16_t kWallHeight = 80;
constexpr size_t kSlots = 5;
constexpr int16_t kFirstSlotX = 100;
constexpr int16_t kSlotStep = 50;
constexpr int16_t kSlotY = 660;
// Within this of a point, an NPC of the mission is the one placed there.
constexpr float kNear = 40.0f;
constexpr float kApproach = 60.0f;

std::unique_ptr<SDLevel> gLevel;

}   // namespace

void NPCScene::SetUpTestSuite()
{
    Scenario::SetUpTestSuite();
    if (gLevel != nullptr)
        return;
    gLevel = std::make_unique<SDLevel>(kLevelName, kLevelId, kWidth, kHeight);
    gLevel->AddBlock({SDOutline::Box(kWallLeft, kWallTop, kWallRight, kWallBottom), kWallHeight,
                      SDBlockLook::StoneWall, SDMaterial::Stone});
    gLevel->Derive();
    ASSERT_TRUE(gLevel->Write("Data/Levels", "npcyard"));
}

void NPCScene::TearDownTestSuite()
{
    Scenario::TearDownTestSuite();
    gLevel.reset();
}

SDPlacement NPCScene::At(int16_t x, int16_t y, uint16_t facing)
{
    return {x, y, facing, Ground(), SDLevel::kGroundFloor, kSDNone};
}

uint16_t NPCScene::Ground()
{
    return gLevel->GroundSerial();
}

SDMissionFile NPCScene::Mission()
{
    SDMissionFile mission;
    mission.mulLevelId = kLevelId;
    mission.mstrBackground = "npcyard";
    mission.muwMapElements = gLevel->GetElementCount();
    for (size_t s = 0; s < kSlots; ++s) {
        SDStartSlot& slot = mission.mSlots.emplace_back();
        slot.mPlace = At(static_cast<int16_t>(kFirstSlotX + kSlotStep * s), kSlotY, kUp);
    }
    return mission;
}

SDSoldier& NPCScene::AddGuard(SDMissionFile& mission, int16_t x, int16_t y, uint16_t facing)
{
    SDSoldier& guard = mission.mSoldiers.emplace_back();
    guard.mPlace = At(x, y, facing);
    guard.mulProfile = kGuardRow;
    return guard;
}

void NPCScene::WriteMission(const SDMissionFile& mission, const std::string& name)
{
    ASSERT_TRUE(mission.Write("Data/Levels/" + name + ".owm", gLevel->mMap));
    OWCampaign::mpCampaign->ForceNextMission(name, kLevelName, true);
}

OWElementActorSoldier* NPCScene::SoldierNear(const ZEGeoPoint2D& point)
{
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        if ((soldier->mSprite.mpointMapPosition - point).MaxNorm() < kNear)
            return soldier;
    ADD_FAILURE() << "no soldier at " << point.x << ", " << point.y;
    return nullptr;
}

OWElementActorCivilian* NPCScene::CivilianNear(const ZEGeoPoint2D& point)
{
    for (OWElementActorNPC* npc : Engine().marrayNPCs)
        if (auto* civilian = dynamic_cast<OWElementActorCivilian*>(npc);
            civilian != nullptr && (civilian->mSprite.mpointMapPosition - point).MaxNorm() < kNear)
            return civilian;
    ADD_FAILURE() << "no civilian at " << point.x << ", " << point.y;
    return nullptr;
}

void NPCScene::Put(OWElementActorPC* pc, const ZEGeoPoint2D& point)
{
    pc->Stop(OWpriority::Normal);
    pc->mSprite.SetPositionMap(point);
    pc->mSprite.ComputePositionAll();
    pc->mSprite.mpoint3DPositionPrevious = pc->mSprite.mpoint3DPosition;
    pc->mSprite.mpointMapPositionPrevious = point;
}

ZEGeoPoint2D NPCScene::OnFigure(OWElementActorNPC* npc, OWElementActorPC* pc, OWfocus focus)
{
    // The figure is drawn into the NPC's box but does not fill it: the points that take the pointer are
    // looked for on a grid, and the middle one of them is pointed at.
    Engine().CenterOn(npc->mSprite.mpointMapPosition);
    Run(120ms);
    // Away from the greenwood an NPC shows as a blip, whom no action takes, until one of the gang has seen
    // him: the scenes act on NPCs the gang has already seen.
    if (npc->mbBlip)
        npc->RevealBlip();
    const ZEGeoBoundingBox2D box = npc->GetBoundingBox();
    std::vector<ZEGeoPoint2D> hits;
    for (float y = box.GetMin().y; y <= box.GetMax().y; y += 2.0f)
        for (float x = box.GetMin().x; x <= box.GetMax().x; x += 2.0f)
            if (npc->IsFocusable({x, y}, pc, focus))
                hits.emplace_back(x, y);
    EXPECT_FALSE(hits.empty()) << "the NPC takes no pointer";
    return hits.empty() ? box.GetCenter() : hits[hits.size() / 2];
}

void NPCScene::PointAt(const ZEGeoPoint2D& map)
{
    ZEGeoPoint2D screen;
    ASSERT_TRUE(CenterOnMap(map, screen));
    // The hand comes onto the point from beside it, as the view may have moved under a pointer at rest.
    Input().MoveTo(ZEGeoPoint2D(screen.x + kApproach, screen.y + kApproach));
    Run(80ms);
    Input().MoveTo(screen);
    Run(200ms);
}

void NPCScene::ClickOnMap(const ZEGeoPoint2D& map)
{
    PointAt(map);
    Input().Click();
    Run(120ms);
}

void NPCScene::DoubleClickOnMap(const ZEGeoPoint2D& map)
{
    PointAt(map);
    Input().Click();
    Frame();
    Input().Click();
    Run(120ms);
}
