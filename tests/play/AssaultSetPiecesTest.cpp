// The storming of Greymarch played for its set pieces: every way of setting off the yard's targets is
// answered by the mission's script as the player sees it (the gate opens, money is found, the middle gate
// is left unlocked, the wounded forester moans and goes home when healed); then the hero, sent about the
// yard with the mouse alone, pulls the gate's lever and walks into the four blazon zones, which wins the
// night.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementTarget.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWposition.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/profiles/OWProfileManager.h"
#include "game/script/OWScriptOperations.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/script/SDSampleScripts.h"
#include "sampledata/text/SDMissionTexts.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/ui/ZEUI.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

namespace Globals = SDSampleScripts::AssaultGlobals;
using Filter = OWtargetFilter;

constexpr SDLKey kFirstPortrait = SDLK_1;
constexpr int32_t kRansom = 500;
constexpr size_t kBlazons = 4;
// By the east edge of the yard, where the guard and the shield bearers stand.
const ZEGeoPoint2D kBesideTheGarrison(1760, 420);
// At the top of the archers' ground, below the west end of their path where an archer keeps watch.
const ZEGeoPoint2D kBelowTheArchersPost(1200, 685);
// Just inside the yard, past the gate at the west end of the town wall.
const ZEGeoPoint2D kInsideTheWestGate(600, 760);
constexpr float kYardEnd = 820;
// A click on the stone foot of a lever.
constexpr float kOnTheLeversFoot = 3;
// Where one stands to use a target: this far in front of its foot.
constexpr float kUseStep = 16;

// The screen of the game's window in the size of the pictures taken, and back as it was at the end.
class Screen
{
public:
    Screen()
        : mulWidth(ZEDrawManager::mpDrawManager->GetScreenWidth()),
          mulHeight(ZEDrawManager::mpDrawManager->GetScreenHeight())
    {
        Switch(kShotWidth, kShotHeight);
    }
    ~Screen() { Switch(mulWidth, mulHeight); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

private:
    static constexpr uint16_t kShotWidth = 800;
    static constexpr uint16_t kShotHeight = 600;
    static void Switch(uint16_t width, uint16_t height)
    {
        if (OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile())
            profile->GetGraphicConfig().SetScreenSize(ZEGeoVector2D(width, height));
        ZEDrawManager::mpDrawManager->SwitchScreen(width, height, 16);
        ZEThreadedInput::SetTheClippingBox(ZEGeoBoundingBox2D(0, 0, width, height));
    }
    uint16_t mulWidth;
    uint16_t mulHeight;
};

// What the screen shows, kept in the build folder to be looked at.
void Shoot(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "assault-pictures";
    std::filesystem::create_directories(folder);
    ZEPictureTarga picture;
    if (picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        picture.SaveToFile((folder / (name + ".tga")).string());
}

ZEGeoPoint2D CentreOf(const ZEGeoBoundingBox2D& box)
{
    return box.GetMin() + (box.GetMax() - box.GetMin()) * 0.5f;
}

OWElementTarget* TargetWith(OWEngine& engine, Filter filter)
{
    for (OWElement* element : engine.marrayElements)
        if (auto* target = dynamic_cast<OWElementTarget*>(element);
            target != nullptr && target->mFilter.Has(filter))
            return target;
    return nullptr;
}

std::vector<OWElementBonus*> Blazons(OWEngine& engine)
{
    std::vector<OWElementBonus*> blazons;
    for (OWElement* element : engine.marrayElements)
        if (auto* bonus = dynamic_cast<OWElementBonus*>(element); bonus != nullptr && bonus->IsBlazon())
            blazons.push_back(bonus);
    return blazons;
}

OWPatch* GatePatch()
{
    const OWFastFindGrid& grid = *OWFastFindGrid::mpFastFindGrid;
    for (unsigned p = 0; p < grid.marrayPatches.Size(); ++p)
        if (grid.marrayPatches.Get(p)->mbPathFinderChange)
            return grid.marrayPatches.Get(p);
    return nullptr;
}

// The doors locked for the gang.
std::vector<const OWDoor*> LockedDoors()
{
    std::vector<const OWDoor*> doors;
    const OWFastFindGrid& grid = *OWFastFindGrid::mpFastFindGrid;
    for (unsigned g = 0; g < grid.marrayGates.Size(); ++g)
        if (const OWGate* gate = grid.marrayGates.Get(g); gate->mKind == OWgateKind::Door)
            if (const auto* door = static_cast<const OWDoor*>(gate); door->mAccess.mbLockedForPCs)
                doors.push_back(door);
    return doors;
}

}   // namespace

class AssaultSetPieces : public Scenario
{
protected:
    void SetUp() override
    {
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        mKeptRansom = campaign.GetValue(OWCampaignValue::Ransom);
        mKeptBlazons = campaign.GetValue(OWCampaignValue::Blazons);
        campaign.SetValue(OWCampaignValue::Ransom, kRansom);
        campaign.SetValue(OWCampaignValue::Blazons, 0);
    }

    void TearDown() override
    {
        Scenario::TearDown();
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        campaign.SetValue(OWCampaignValue::Ransom, mKeptRansom);
        campaign.SetValue(OWCampaignValue::Blazons, mKeptBlazons);
    }

    OWElementActorPC* Hero()
    {
        for (OWElementActorPC* pc : Engine().marrayPCs)
            if (pc->IsTarlen())
                return pc;
        ADD_FAILURE() << "no hero in the street";
        return nullptr;
    }

    int Global(int32_t global) { return Engine().GetScriptGlobal(static_cast<uint32_t>(global)); }
    int32_t Ransom() const { return OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom); }

    // A click at a point of the map, the pointer first resting there; then far enough in time from the
    // next that the two make no double click.
    void ClickOnMap(const ZEGeoPoint2D& map)
    {
        Scenario::ClickOnMap(map);
        std::this_thread::sleep_for(600ms);
    }

    int32_t mKeptRansom = 0;
    int32_t mKeptBlazons = 0;
    const Screen mScreen;
};

TEST_F(AssaultSetPieces, EveryWayOfSettingOffTheYardsTargetsIsAnswered)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    OWEngine& engine = Engine();
    // The archers' path across the yard, with its two shooting points; the place where reinforcements
    // come in, the garrison's ambush and search points; the hero at the head of the gang.
    ASSERT_EQ(OWArtificialIntelligence::marrayArcherySectors.Size(), 1u);
    EXPECT_EQ(OWArtificialIntelligence::marrayArcherySectors.Get(0)->muwShootingPointCount, 2u);
    EXPECT_EQ(OWFastFindGrid::mpFastFindGrid->marrayReinforcementDoors.Size(), 1u);
    EXPECT_EQ(OWArtificialIntelligence::marrayAmbushPoints.Size(), 1u);
    EXPECT_GE(OWArtificialIntelligence::marraySeekPoints.Size(), 1u);
    // The garrison: every row of the soldiers' table, three shield bearers and two archers among them,
    // and the foresters on the gang's side.
    std::vector<int> rows(8, 0);
    const OWProfileManager& profiles = *OWProfileManager::GetInstance();
    for (const OWElementActorSoldier* soldier : engine.marraySoldiers)
        for (int row = 0; row < 8; ++row)
            rows[static_cast<size_t>(row)] += soldier->GetProfile() == profiles.GetSoldier(row) ? 1 : 0;
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 2, 3, 1, 1, 1, 2}));

    // The night in the yard: the garrison, the bell, the straw man and the blazons.
    engine.CenterOn(ZEGeoPoint2D(1200, 560));
    Run(3s);
    Shoot("yard");

    OWElementTarget* lever = TargetWith(engine, Filter::Lever);
    OWElementTarget* bell = TargetWith(engine, Filter::Arrow);
    OWElementTarget* strawMan = TargetWith(engine, Filter::Sword);
    OWElementTarget* chest = TargetWith(engine, Filter::Take);
    OWElementTarget* barrel = TargetWith(engine, Filter::Search);
    OWElementTarget* bowl = TargetWith(engine, Filter::Money);
    OWElementTarget* wounded = TargetWith(engine, Filter::Heal);
    ASSERT_TRUE(lever && bell && strawMan && chest && barrel && bowl && wounded);
    EXPECT_EQ(TargetWith(engine, Filter::Stone), bell);
    EXPECT_EQ(TargetWith(engine, Filter::Apple), bell);
    EXPECT_EQ(TargetWith(engine, Filter::Listen), wounded);

    // The lever opens the wooden gate for good, and ticks its briefing.
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->mbApplied);
    lever->Activate(OWcommand::ActivateByLever, hero);
    EXPECT_TRUE(gate->mbSwitching);
    EXPECT_EQ(Global(Globals::kGateOpened), 1);
    EXPECT_TRUE(RunUntil([&] { return gate->mbApplied && !gate->mbSwitching; }, 5s))
        << "the gate swings open";
    lever->Activate(OWcommand::ActivateByHand, hero);
    Run(2s);
    EXPECT_TRUE(gate->mbApplied) << "and stays open";

    // The bell rings for an arrow, a stone and an apple; the straw man creaks when struck.
    for (const OWcommand hit :
         {OWcommand::ActivateByArrow, OWcommand::ActivateByStone, OWcommand::ActivateByApple})
        bell->Activate(hit, hero);
    EXPECT_EQ(Global(Globals::kBellRung), 3);
    strawMan->Activate(OWcommand::ActivateBySword, hero);
    EXPECT_EQ(Global(Globals::kStrawManStruck), 1);

    // The chest and the barrel give their money once each.
    chest->Activate(OWcommand::ActivateByHand, hero);
    EXPECT_EQ(Ransom(), kRansom + SDSampleScripts::kChestMoney);
    chest->Activate(OWcommand::ActivateByHand, hero);
    barrel->Activate(OWcommand::ActivateBySearch, hero);
    barrel->Activate(OWcommand::ActivateBySearch, hero);
    EXPECT_EQ(Ransom(), kRansom + SDSampleScripts::kChestMoney + SDSampleScripts::kBarrelMoney);

    // Alms at the bowl leave the middle gate unlocked for the gang.
    const std::vector<const OWDoor*> locked = LockedDoors();
    ASSERT_EQ(locked.size(), 1u);
    bowl->Activate(OWcommand::ActivateByMoney, hero);
    EXPECT_FALSE(locked[0]->mAccess.mbLockedForPCs);

    // A listener hears the wounded forester once, which asks the gang to heal him; healed, he goes.
    OWShortBriefings& briefings = engine.GetShortBriefings();
    EXPECT_FALSE(briefings.HasShortBriefing(SDAssaultTexts::kHealTheForester));
    EXPECT_NE(wounded->Heard(hero), 0);
    EXPECT_TRUE(briefings.HasShortBriefing(SDAssaultTexts::kHealTheForester));
    EXPECT_EQ(wounded->Heard(hero), 0) << "heard only once";
    EXPECT_TRUE(wounded->IsActive());
    wounded->Activate(OWcommand::ActivateByHeal, hero);
    EXPECT_FALSE(wounded->IsActive());
    EXPECT_EQ(Global(Globals::kForesterHealed), 1);
    EXPECT_EQ(Result(), 0);
}

TEST_F(AssaultSetPieces, TheLeverOpensTheGateAndTheFourBlazonZonesWinTheNight)
{
    ASSERT_EQ(Play("Assault"), 0);
    // The garrison looks the other way tonight.
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        soldier->SetActive(false);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const std::vector<OWElementBonus*> blazons = Blazons(Engine());
    ASSERT_EQ(blazons.size(), kBlazons);
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    OWElementTarget* lever = TargetWith(Engine(), Filter::Lever);
    ASSERT_NE(lever, nullptr);

    // The zones as the mission file places them, the gateway's last.
    const SDLevel greymarch = SDSampleMaps::Greymarch();
    const SDSampleMissions::Mission mission = SDSampleMissions::Assault(greymarch);
    std::vector<ZEGeoPoint2D> zones;
    for (const SDScriptZone& zone : mission.mMap.mScriptZones)
        if (zone.mstrScriptClass.rfind(SDSampleScripts::AssaultClasses::kBlazonZone, 0) == 0) {
            float x = 0, y = 0;
            for (const auto& point : zone.mOutline.mPoints) {
                x += point.x;
                y += point.y;
            }
            zones.emplace_back(x / zone.mOutline.mPoints.size(), y / zone.mOutline.mPoints.size());
        }
    ASSERT_EQ(zones.size(), kBlazons);

    Tap(kFirstPortrait);
    Run(200ms);
    ASSERT_TRUE(Engine().IsSelected(hero));
    // Into the yard by the open gate at the west end of the wall, then a click on the lever sends the
    // hero to pull it.
    ClickOnMap(kInsideTheWestGate);
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mpointMapPosition.y < kYardEnd; }, 60s))
        << "the hero never came into the yard: " << hero->mSprite.mpointMapPosition.x << ", "
        << hero->mSprite.mpointMapPosition.y;
    Run(1s);
    // The lever's picture stands on its 3D point, a step behind where one stands to pull it.
    const ZEGeoPoint3D picture = lever->mSprite.mpoint3DPosition;
    ClickOnMap(ZEGeoPoint2D(picture.x, picture.y - picture.z - kOnTheLeversFoot));
    Run(300ms);
    Shoot("lever-pulled");
    ASSERT_TRUE(RunUntil([&] { return gate->mbApplied; }, 90s))
        << "the hero never pulled the lever; he stands at " << hero->mSprite.mpointMapPosition.x << ", "
        << hero->mSprite.mpointMapPosition.y;

    const size_t order[] = {3, 1, 2, 0};
    for (size_t n = 0; n < kBlazons; ++n) {
        SCOPED_TRACE(n);
        const size_t b = order[n];
        ClickOnMap(zones[b]);
        EXPECT_TRUE(RunUntil([&] { return !blazons[b]->IsActive() || Result() != 0; }, 90s))
            << "the hero never came into the zone at " << zones[b].x << ", " << zones[b].y;
        Run(200ms);
        Shoot("blazon-" + std::to_string(b));
        if (n + 1 < kBlazons) {
            EXPECT_FALSE(Engine().mbWon);
        }
    }
    EXPECT_EQ(OWCampaign::mpCampaign->GetValue(OWCampaignValue::Blazons), static_cast<int32_t>(kBlazons));
    EXPECT_TRUE(mpGame->mpEngine != nullptr && mpGame->mpEngine->mbWon);
}

// The signs of the game view over the night's yard: the hero, slipped in beside the garrison, is seen
// and the soldiers' emoticons rise over them; his ring pulses under him, the mark of where he is sent
// lies on the ground, stars and a number rise over him, and the pointer resting on a button names it.
TEST_F(AssaultSetPieces, TheSignsOfTheGameViewShowOverTheYard)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_GT(Engine().marraySoldiers.Size(), 0u);
    const OWElementActorSoldier* guard = Engine().marraySoldiers.Get(0);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap(kBesideTheGarrison);
    hero->mSprite.ComputePositionAll();
    Engine().CenterOn(kBesideTheGarrison);
    Tap(kFirstPortrait);
    Run(200ms);
    ASSERT_TRUE(Engine().IsSelected(hero));
    // The garrison sees him: the emoticons of those who do stand over them.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const OWElementActorSoldier* soldier : Engine().marraySoldiers)
                if (!soldier->mbBlip) {
                    OWemoticonType type = OWemoticonType::None;
                    uint16_t size = 0;
                    soldier->GetBrain().GetCurrentEmoticonTypeAndSize(type, size);
                    if (type != OWemoticonType::None)
                        return true;
                }
            return false;
        },
        10s))
        << "nobody of the garrison noticed the hero";

    OWTitbits& titbits = *Engine().mpTitbits;
    const ZEGeoPoint2D at = hero->mSprite.mpointMapPosition;
    constexpr uint16_t kStarTicks = 40;
    constexpr uint16_t kLifeLost = 25;
    titbits.AddTitbit(ZEGeoPoint3D(at.x + 40, at.y, 60), hero->mSprite.muwLayer,
                      OWtitbitKind::UnconsciousStars, nullptr, kStarTicks, nullptr, false);
    EXPECT_NE(titbits.AddTitbit(ZEGeoPoint3D(0, 0, 2), 0, OWtitbitKind::RisingNumber, hero, kLifeLost,
                                nullptr, false),
              OWTitbits::kNoID);
    Engine().mpGroundMark->AddGroundMark(ZEGeoPoint2D(at.x - 60, at.y + 30), hero->mSprite.muwLayer);
    Run(200ms);
    Shoot("signs-rising");
    Input().MoveTo(CentreOf(Game().mpHUD->mZoomIn.GetBox()));
    ASSERT_TRUE(RunUntil([&] { return Game().mpUI->IsTooltipShown(); }, 3s));
    EXPECT_EQ(Game().mpUI->GetTooltipText(), L"Zoom in");
    Shoot("signs");
}

// The hero comes out at the top of the archers' ground by night: the archer on post at the end of their
// path sees him, runs along it to a shooting point, turns to the ground it covers and shoots at him.
TEST_F(AssaultSetPieces, AnArcherShootsFromHisPathAtTheHeroOnTheGroundItCovers)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(OWArtificialIntelligence::marrayArcherySectors.Size(), 1u);
    const OWSectorArchery& archery = *OWArtificialIntelligence::marrayArcherySectors.Get(0);
    const OWElementActorSoldier* guard = Engine().marraySoldiers.Get(0);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap(kBelowTheArchersPost);
    hero->mSprite.ComputePositionAll();
    OWposition there;
    there.SetPoint(kBelowTheArchersPost);
    there.mpSector = hero->mSprite.mpSector;
    there.muwLayer = hero->mSprite.muwLayer;
    ASSERT_TRUE(archery.IsInside(there));
    Engine().CenterOn(kBelowTheArchersPost);
    const int16_t life = hero->GetLifePoints();

    // Seen, the archer takes a shooting point of the path, runs to it and shoots from it.
    const OWElementActorSoldier* archer = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const OWElementActorSoldier* soldier : Engine().marraySoldiers) {
                const OWArtificialMalignity& brain = soldier->GetMalignity();
                const OWPointArchery* point = brain.mpShootingPoint;
                if (point != nullptr && brain.mSubstate == OWsubstate::AttackingBowShooting &&
                    ZEGeoVector2D(soldier->mSprite.mpointMapPosition, *point).Norm() < 2.0f)
                    archer = soldier;
            }
            return archer != nullptr;
        },
        30s))
        << "no archer shot from a shooting point of the path";
    EXPECT_TRUE(archer->GetMalignity().mpShootingPoint->mbShootingPoint);
    EXPECT_EQ(archer->GetMalignity().mpShootingPoint->mpArcher, archer);
    EXPECT_EQ(archery.mswArchers, 1);
    EXPECT_TRUE(RunUntil([&] { return hero->GetLifePoints() < life || Result() != 0; }, 20s))
        << "his arrows never hit the hero";
    Shoot("archer-on-his-shooting-point");
}

// The yard's targets are drawn where they stand: the foot of each picture is the place the mission gives.
TEST_F(AssaultSetPieces, TheTargetsStandOnTheirPlaces)
{
    ASSERT_EQ(Play("Assault"), 0);
    const SDLevel greymarch = SDSampleMaps::Greymarch();
    const SDSampleMissions::Mission mission = SDSampleMissions::Assault(greymarch);
    std::vector<const OWElementTarget*> targets;
    for (OWElement* element : Engine().marrayElements)
        if (const auto* target = dynamic_cast<const OWElementTarget*>(element))
            targets.push_back(target);
    ASSERT_EQ(targets.size(), mission.mFile.mTargets.size());
    for (const SDTarget& written : mission.mFile.mTargets) {
        // The one who uses a target stands a step in front of its foot.
        const ZEGeoPoint2D foot(written.mPlace.x, written.mPlace.y - kUseStep);
        const bool placed = std::any_of(targets.begin(), targets.end(), [&](const OWElementTarget* target) {
            const ZEGeoPoint3D at = target->mSprite.mpoint3DPosition;
            return std::abs(at.x - foot.x) <= 1 && std::abs(at.y - foot.y) <= 1;
        });
        EXPECT_TRUE(placed) << written.mstrScriptClass << " is not drawn on " << foot.x << ", " << foot.y;
    }
    Engine().CenterOn(ZEGeoPoint2D(1000, 300));
    Run(500ms);
    Shoot("targets");
}

// The shut wooden gate stands between the yard and the blazon beyond it: the blazon is drawn first and
// the gate over it, and the hero on the yard's side over the gate.
TEST_F(AssaultSetPieces, TheShutGateIsDrawnOverTheBlazonBeyondIt)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gate->mpEffect, nullptr);
    const OWElement* beyond = nullptr;
    for (const OWElementBonus* blazon : Blazons(Engine()))
        if (blazon->mSprite.mpoint3DPosition.y < gate->mPoint.y &&
            std::abs(blazon->mSprite.mpoint3DPosition.x - gate->mPoint.x) < 1.0f)
            beyond = blazon;
    ASSERT_NE(beyond, nullptr) << "no blazon beyond the gate";
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    const OWElementActorSoldier* guard = Engine().marraySoldiers.Get(0);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap(ZEGeoPoint2D(gate->mPoint.x - 20, gate->mPoint.y + 30));
    hero->mSprite.ComputePositionAll();
    Engine().CenterOn(gate->mPoint);
    Run(300ms);
    Shoot("gate-shut");
    const ZEArray<OWElement*>& order = Engine().marrayDisplayElements;
    const int gateAt = order.Find(gate->mpEffect);
    ASSERT_GE(gateAt, 0) << "the gate is drawn as the ground under everything";
    EXPECT_LT(order.Find(const_cast<OWElement*>(beyond)), gateAt);
    EXPECT_GT(order.Find(hero), gateAt);
}

// The gate's change of the path graph turns a field over: a reset undoes it for an open gate, and leaves
// the ways of a shut one as they are.
TEST_F(AssaultSetPieces, AResetGateLeavesTheWaysOfTheShutGate)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    const std::vector<std::vector<uint32_t>> shut = OWPathFinder::marrayStates;
    gate->ForceReset();
    EXPECT_EQ(OWPathFinder::marrayStates, shut) << "reset while shut";
    gate->Apply();
    ASSERT_TRUE(RunUntil([&] { return gate->mbApplied && !gate->mbSwitching; }, 5s));
    EXPECT_NE(OWPathFinder::marrayStates, shut);
    gate->ForceReset();
    EXPECT_FALSE(gate->mbApplied);
    EXPECT_EQ(OWPathFinder::marrayStates, shut) << "reset while open";
}

// The level script's switch of a patch asks the next frame for a new background, as the patch's own
// restore does, also while the patch only starts its transition.
TEST_F(AssaultSetPieces, AScriptSwitchingThePatchRebuildsTheBackground)
{
    ASSERT_EQ(Play("Assault"), 0);
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    const OWscriptHandle handle = OWScriptHandles::Get(OWhandleKind::Patch, gate);
    for (bool (*operation)(OWscriptHandle) :
         {&OWScriptOperations::ApplyPatch, &OWScriptOperations::ResetPatch}) {
        Run(100ms);
        ASSERT_TRUE(Engine().mbBackgroundUnchanged);
        EXPECT_TRUE(operation(handle));
        EXPECT_FALSE(Engine().mbBackgroundUnchanged);
    }
    EXPECT_FALSE(gate->mbApplied);
}

// Sent from the street straight to the lever, the hero takes the short way, through the town wall's
// locked middle gate: he stops there to pick its lock, and a second click takes him on to the lever.
TEST_F(AssaultSetPieces, FromTheStreetTheHeroPicksTheWallsLockAndThenPullsTheLever)
{
    ASSERT_EQ(Play("Assault"), 0);
    for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
        soldier->SetActive(false);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    OWPatch* gate = GatePatch();
    ASSERT_NE(gate, nullptr);
    OWElementTarget* lever = TargetWith(Engine(), Filter::Lever);
    ASSERT_NE(lever, nullptr);
    Tap(kFirstPortrait);
    Run(200ms);
    ASSERT_TRUE(Engine().IsSelected(hero));
    const std::vector<const OWDoor*> locked = LockedDoors();
    ASSERT_EQ(locked.size(), 1u);
    const ZEGeoPoint3D picture = lever->mSprite.mpoint3DPosition;
    const ZEGeoPoint2D onTheLever(picture.x, picture.y - picture.z - kOnTheLeversFoot);
    ClickOnMap(onTheLever);
    ASSERT_TRUE(RunUntil([&] { return !locked[0]->mAccess.mbLockedForPCs; }, 120s))
        << "the hero stands at " << hero->mSprite.mpointMapPosition.x << ", "
        << hero->mSprite.mpointMapPosition.y;
    EXPECT_FALSE(gate->mbApplied) << "his walk ends at the lock he picked";
    ClickOnMap(onTheLever);
    const bool pulled = RunUntil([&] { return gate->mbApplied; }, 120s);
    Shoot("lever-from-the-street");
    EXPECT_TRUE(pulled) << "the hero stands at " << hero->mSprite.mpointMapPosition.x << ", "
                        << hero->mSprite.mpointMapPosition.y;
}
