#include "sampledata/level/SDSampleMissions.h"

#include "game/core/OWElementVocabulary.h"
#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSightObstacleRecord.h"
#include "sampledata/script/SDSampleScripts.h"
#include "zelibng/base/ZEFlags.h"

#include <array>
#include <string>

namespace {

// Rows of the profile tables.
constexpr uint32_t kGuard = 0;
constexpr uint32_t kOfficer = 1;
constexpr uint32_t kArcher = 2;
constexpr uint32_t kAlly = 7;
constexpr std::array<uint32_t, 5> kFriends = {2, 3, 4, 5, 6};   // Bramlet, Dunmolt, Quellin, Penwick, Ysmere
constexpr uint32_t kCivilianRows = 7;
constexpr uint32_t kBeggarRow = 4;
constexpr uint32_t kHostileManRow = 6;
constexpr uint32_t kCarterRow = 0;

// Facings, in sixteenths of a turn from straight up.
constexpr uint16_t kUp = 0;
constexpr uint16_t kRight = 4;
constexpr uint16_t kDown = 8;
constexpr uint16_t kLeft = 12;

// The hideout: twenty places for the gang round the fire; twelve workshops of three places each and
// the relics' shelf of seven, all on the road that crosses the camp.
constexpr size_t kHideoutSlots = 20;
constexpr size_t kSlotsPerRow = 10;
constexpr int16_t kSlotLeft = 740;
constexpr int16_t kSlotStep = 46;
constexpr std::array<int16_t, 2> kSlotRows = {570, 660};
constexpr size_t kWorkshops = 12;
constexpr size_t kPointsPerWorkshop = 3;
constexpr size_t kRelicPoints = 7;
constexpr int16_t kWorkshopLeft = 30;
constexpr int16_t kWorkshopStep = 152;
constexpr int16_t kWorkshopWidth = 128;
constexpr int16_t kWorkshopTop = 690;
constexpr int16_t kWorkshopBottom = 772;
constexpr int16_t kWorkshopPointsY = 731;
constexpr SDMapPoint kTrainer = {1260, 600};

constexpr uint32_t kDrunk = 80;
// What each of the rescue's guards carries, and the dead carter of its yard too.
constexpr uint32_t kGuardsMoney = 10;
// The rescue's check on a comrade: the end of the officer's beat where he looks out for the yard's first
// guard, and for how many check periods.
constexpr size_t kCheckingCorner = 1;
constexpr size_t kGuardOnPost = 0;
constexpr uint16_t kCheckTime = 100;
// Where the rescue's opening looks while the captives call: west of the stocks, so that on the wider
// screens the stocks show beside the dialogue's scroll in the middle of the screen, not under it.
constexpr SDMapPoint kOpeningCamera = {static_cast<int16_t>(SDSampleMaps::kGreymarchStocks.x - 330), 400};
// Of the seven relics, the rescue holds the first three.
constexpr size_t kRescueRelics = 3;
// The ambush: the pit by the road and the barrel, a little way off, whose rope holds up its cover; a player
// character's place before the barrel; the blazon and how far from it its zone reaches; the cart's way along
// the road, the waypoint where it stops, and its speed in map pixels a tick.
constexpr SDMapPoint kPit = {1250, 690};
const SDOutline kPitZone = SDOutline::Box(1222, 672, 1278, 708);
constexpr SDMapPoint kBarrel = {1180, 655};
constexpr int16_t kBeforeTarget = 20;
constexpr SDMapPoint kBlazon = {500, 480};
constexpr int16_t kBlazonReach = 30;
constexpr std::array<SDMapPoint, 5> kCartRoad = {
    {{120, 727}, {500, 700}, {1000, 753}, {1380, 735}, {1900, 750}}};
constexpr size_t kCartStop = 3;
constexpr float kCartSpeed = 2.5f;

// What a start slot may ask of whoever stands there, by its place in the list of asks.
constexpr size_t kAsksClimb = 0;
constexpr size_t kAsksBow = 3;
// The start animation of one who begins hidden.
constexpr uint32_t kStartsHidden = 136;
// The codes of the heroes that a slot may require, the hero himself among them.
constexpr uint8_t kFirstHeroCode = 1;
constexpr uint8_t kHeroCodes = 6;
// The gang of a raid: at most five beyond the named heroes.
constexpr size_t kRaidSlots = 5;
// How far from the map's edge the zone that covers the whole map stays.
constexpr int16_t kWholeMapMargin = 16;
// The tithe cart's escort and what each carries.
constexpr uint32_t kGuardsPurse = 25;
constexpr uint32_t kOfficersPurse = 50;

SDPlacement At(int16_t x, int16_t y, uint16_t facing, uint16_t area, uint16_t layer = SDLevel::kGroundFloor,
               uint16_t obstacle = kSDNone)
{
    return {x, y, facing, area, layer, obstacle};
}

// The line along the foot of a picture on the map, left to right: what stands behind it is drawn first.
SDOutline BaseLine(int16_t left, int16_t right, int16_t y)
{
    return {{{left, y}, {right, y}}};
}

int32_t Id(size_t value)
{
    return static_cast<int32_t>(value);
}

SDMissionFile Header(const SDLevel& level, SDAmbiance ambiance, uint32_t levelId)
{
    SDMissionFile file;
    file.mulLevelId = levelId;
    file.mAmbiance = ambiance;
    file.mstrBackground = level.GetName();
    file.muwMapElements = level.GetElementCount();
    return file;
}

}   // namespace

SDSampleMissions::Mission SDSampleMissions::Hideout(const SDLevel& brackfell)
{
    Mission mission{Header(brackfell, SDAmbiance::Day, SDSampleMaps::kBrackfellId), brackfell.mMap, {}};
    const uint16_t ground = brackfell.GroundSerial();
    for (size_t s = 0; s < kHideoutSlots; ++s) {
        SDStartSlot slot;
        slot.mPlace = At(static_cast<int16_t>(kSlotLeft + kSlotStep * (s % kSlotsPerRow)),
                         kSlotRows[s / kSlotsPerRow], kDown, ground);
        mission.mFile.mSlots.push_back(slot);
    }

    SDSoldier trainer;
    trainer.mPlace = At(kTrainer.x, kTrainer.y, kLeft, ground);
    trainer.mulProfile = kAlly;
    mission.mFile.mSoldiers.push_back(trainer);

    // The points come first among the locations, then the zones.
    SDSampleScripts::HideoutPlaces places;
    places.mTrainer = mission.mFile.SoldierElement(0);
    for (size_t z = 0; z <= kWorkshops; ++z) {
        const auto left = static_cast<int16_t>(kWorkshopLeft + kWorkshopStep * z);
        const size_t points = z < kWorkshops ? kPointsPerWorkshop : kRelicPoints;
        std::vector<int32_t>& ids = places.mPoints.emplace_back();
        for (size_t p = 0; p < points; ++p) {
            const auto x = static_cast<int16_t>(left + kWorkshopWidth * (2 * p + 1) / (2 * points));
            ids.push_back(Id(mission.mMap.mScriptPoints.size()));
            mission.mMap.mScriptPoints.push_back({x, kWorkshopPointsY, ground, SDLevel::kGroundFloor});
        }
    }
    for (size_t z = 0; z <= kWorkshops; ++z) {
        const auto left = static_cast<int16_t>(kWorkshopLeft + kWorkshopStep * z);
        places.mZones.push_back(Id(mission.mMap.mScriptPoints.size() + mission.mMap.mScriptZones.size()));
        mission.mMap.mScriptZones.push_back(
            {SDOutline::Box(left, kWorkshopTop, static_cast<int16_t>(left + kWorkshopWidth), kWorkshopBottom),
             ground, SDLevel::kGroundFloor, ""});
    }
    mission.mScript = SDSampleScripts::Hideout(places);
    return mission;
}

SDSampleMissions::Mission SDSampleMissions::Rescue(const SDLevel& greymarch)
{
    Mission mission{Header(greymarch, SDAmbiance::Day, SDSampleMaps::kGreymarchId), greymarch.mMap, {}};
    SDMissionFile& file = mission.mFile;
    const uint16_t yard = greymarch.GroundSerial(0);
    const uint16_t street = greymarch.GroundSerial(1);
    constexpr size_t kRampart = 0;

    SDStartSlot hero;
    hero.mPlace = At(SDSampleMaps::kGreymarchStreet.x, SDSampleMaps::kGreymarchStreet.y, kUp, street);
    file.mSlots.push_back(hero);

    // The town's people along the street, well away from where the gang goes.
    for (uint32_t row = 0; row < kCivilianRows; ++row) {
        SDCivilian& civilian = file.mCivilians.emplace_back();
        civilian.mPlace = At(static_cast<int16_t>(1000 + 140 * row), 1300, kLeft, street);
        civilian.mulProfile = row;
        civilian.mbBeggar = row == kBeggarRow;
        civilian.mulMoney = row == kHostileManRow ? 20 : 0;
    }
    // A carter who lies dead in the yard from the start, a purse on him: a body to search and carry off.
    // He is a townsman and no soldier, so that a gang that hurts nobody hears it spared every soldier.
    SDCivilian& corpse = file.mCivilians.emplace_back();
    corpse.mPlace = At(1650, 300, kDown, yard);
    corpse.mAction = SDNpcAction::Dead;
    corpse.mulProfile = kCarterRow;
    corpse.mulMoney = kGuardsMoney;

    // The yard's guards: one on his post, one sitting, one asleep by the stocks, one drunk, and the archer
    // on the rampart.
    const auto guard = [&](SDPlacement place, SDNpcAction action, uint32_t profile) -> SDSoldier& {
        SDSoldier& soldier = file.mSoldiers.emplace_back();
        soldier.mPlace = place;
        soldier.mAction = action;
        soldier.mulProfile = profile;
        soldier.mulMoney = kGuardsMoney;
        return soldier;
    };
    guard(At(1900, 300, kLeft, yard), SDNpcAction::OnPost, kGuard);
    guard(At(700, 400, kLeft, yard), SDNpcAction::Sitting, kGuard);
    guard(At(1480, 420, kLeft, yard), SDNpcAction::Asleep, kGuard);
    guard(At(200, 400, kRight, yard), SDNpcAction::OnPost, kGuard).mulBloodAlcohol = kDrunk;
    guard(At(800, 80, kUp, greymarch.TopSerial(kRampart), SDLevel::kRaisedFloor,
             static_cast<uint16_t>(kRampart)),
          SDNpcAction::OnPost, kArcher)
        .mbTowerGuard = true;
    // The officer walks his beat up and down the yard's east edge, stopping at either end; at its north
    // end he faces the guard on his post and looks out for him, and raises the alarm when he is not
    // there. He never faces the stocks: a gang that came unseen has the time to free its friends and
    // lead them away, however long the player lingers.
    std::vector<SDWaypoint>& round = file.mPaths.emplace_back();
    for (const SDMapPoint corner : {SDMapPoint{1870, 790}, SDMapPoint{1870, 520}})
        round.push_back({corner.x, corner.y, yard, SDLevel::kGroundFloor, "", SDWaitASecond()});
    round[kCheckingCorner].maubCommands = SDCheckFor(file.SoldierElement(kGuardOnPost), kCheckTime);
    guard(At(1870, 790, kUp, yard), SDNpcAction::OnPost, kOfficer).muwPatrolPath = 0;
    // The stone house's tenants: an officer and three guards.
    std::vector<uint16_t> tenants;
    for (uint32_t profile : {kOfficer, kGuard, kGuard, kGuard}) {
        tenants.push_back(file.SoldierElement(file.mSoldiers.size()));
        guard(At(static_cast<int16_t>(1500 + 30 * tenants.size()), 1200, kDown, street), SDNpcAction::OnPost,
              profile);
    }
    file.mTenants = {{}, tenants};

    SDSampleScripts::RescuePlaces places;
    for (size_t k = 0; k < kFriends.size(); ++k) {
        SDCaptive captive;
        captive.mPlace = At(static_cast<int16_t>(1240 + 30 * k), 372, kDown, yard);
        captive.mulProfile = kFriends[k];
        file.mCaptives.push_back(captive);
        places.mCaptives.push_back(file.CaptiveElement(k));
    }

    // A scroll lying in the yard, one the hostile man carries, one hidden in the street that the beggar
    // tells of; every ammunition, the amulet, the ransom's gold and three relics.
    file.mScrolls.push_back({At(1000, 500, kUp, yard), true, true, false, SDSampleScripts::kScrollClass});
    file.mScrolls.push_back(
        {At(0, 0, kUp, kSDNone, kSDNone), true, true, false, SDSampleScripts::kScrollClass});
    file.mScrolls.push_back({At(1300, 1460, kUp, street), true, false, false, SDSampleScripts::kScrollClass});
    file.mCivilians[kBeggarRow].mScrollGroups = {{2}};
    places.mCarriedScroll = file.ScrollElement(1);
    places.mScrollCarrier = file.CivilianElement(kHostileManRow);
    const struct
    {
        SDBonusKind mKind{};
        uint16_t muwQuantity{};
        SDMapPoint mAt;
        uint16_t muwArea{};
    } bonuses[] = {
        {SDBonusKind::Ale, 6, {700, 1460}, street},        {SDBonusKind::Arrows, 12, {760, 1460}, street},
        {SDBonusKind::Apples, 6, {820, 1460}, street},     {SDBonusKind::Nets, 6, {880, 1460}, street},
        {SDBonusKind::Stones, 6, {940, 1460}, street},     {SDBonusKind::WaspsNest, 6, {1000, 1460}, street},
        {SDBonusKind::LegOfLamb, 6, {1060, 1460}, street}, {SDBonusKind::Plants, 6, {1120, 1460}, street},
        {SDBonusKind::MoneyBag, 6, {1180, 1460}, street},  {SDBonusKind::Clover, 1, {1240, 1460}, street},
        {SDBonusKind::Gold, 300, {150, 500}, yard},
    };
    for (const auto& bonus : bonuses)
        file.mBonuses.push_back({static_cast<uint16_t>(bonus.mKind), bonus.muwQuantity,
                                 At(bonus.mAt.x, bonus.mAt.y, kUp, bonus.muwArea)});
    // The relics lie in the open yard on the way to the stocks, out of the posted guard's sight: beside
    // him a player could take none of them without a fight that the hero alone loses.
    for (size_t r = 0; r < kRescueRelics; ++r)
        file.mBonuses.push_back({static_cast<uint16_t>(static_cast<uint16_t>(SDBonusKind::FirstRelic) + r), 1,
                                 At(static_cast<int16_t>(1050 + 50 * r), 560, kUp, yard)});

    auto& points = mission.mMap.mScriptPoints;
    auto& zones = mission.mMap.mScriptZones;
    places.mStocksPoint = Id(points.size());
    points.push_back({kOpeningCamera.x, kOpeningCamera.y, yard, SDLevel::kGroundFloor});
    places.mStartPoint = Id(points.size());
    points.push_back(
        {SDSampleMaps::kGreymarchStreet.x, SDSampleMaps::kGreymarchStreet.y, street, SDLevel::kGroundFloor});
    places.mYardZone = Id(points.size() + zones.size());
    zones.push_back(
        {SDOutline::Box(500, 700, 1900, 815), yard, SDLevel::kGroundFloor, SDSampleScripts::kYardZoneClass});
    places.mFreeZone = Id(points.size() + zones.size());
    zones.push_back(
        {SDOutline::Box(1200, 355, 1400, 460), yard, SDLevel::kGroundFloor, SDSampleScripts::kFreeZoneClass});
    places.mExitZone = Id(points.size() + zones.size());
    // The way out is the paved square where the gang came in, which the texts name and the ground shows.
    zones.push_back({SDOutline::Box(SDSampleMaps::kGreymarchSquareMin.x, SDSampleMaps::kGreymarchSquareMin.y,
                                    SDSampleMaps::kGreymarchSquareMax.x, SDSampleMaps::kGreymarchSquareMax.y),
                     street, SDLevel::kGroundFloor, ""});
    mission.mScript = SDSampleScripts::Rescue(places);
    return mission;
}

SDSampleMissions::Mission SDSampleMissions::Ambush(const SDLevel& brackfell)
{
    Mission mission{Header(brackfell, SDAmbiance::Fog, SDSampleMaps::kBrackfellId), brackfell.mMap, {}};
    SDMissionFile& file = mission.mFile;
    SDLevelMap& map = mission.mMap;
    const uint16_t ground = brackfell.GroundSerial();
    SDSampleScripts::AmbushPlaces places;

    // The pit that the gang dug beside the road, under a cover of branches held up by a rope to a barrel:
    // the mission's own patch, whose effect is an element before every actor.
    places.mPitPatch = Id(map.mPatches.size() + map.mMissionPatches.size());
    SDPatch pit;
    pit.maubEffect = SDLevel::AnimationRecord(SDMapAnimation::Standing(
        SDLevelSprites::kTrap, kPit.x, kPit.y,
        BaseLine(kPitZone.mPoints[0].x, kPitZone.mPoints[1].x, kPitZone.mPoints[0].y)));
    pit.mbFirstStateAnimation = pit.mbTransitionAnimation = pit.mbSecondStateAnimation = true;
    pit.mPoint = kPit;
    pit.mbReversible = false;
    map.mMissionPatches.push_back(pit);
    file.muwMapElements = static_cast<uint16_t>(file.muwMapElements + map.mMissionPatches.size());

    // The gang waits by the road: one who climbs, one with a bow, one hidden in the undergrowth.
    for (size_t s = 0; s < kRaidSlots; ++s) {
        SDStartSlot& slot = file.mSlots.emplace_back();
        slot.mPlace = At(static_cast<int16_t>(kSlotLeft + kSlotStep * s), kSlotRows[0], kDown, ground);
    }
    file.mSlots[0].mbAsks[kAsksClimb] = true;
    file.mSlots[1].mbAsks[kAsksBow] = true;
    file.mSlots[2].mulAnimation = kStartsHidden;

    // The cart's escort waits for it at the ford with the tithe's money on them, each on his own so that a
    // purse or a noise draws one at a time: two guards keep watch on the branches over the pit, a third
    // stands on the south bank within earshot of it, the officer keeps back beyond the ford and a fourth
    // guard holds the far bank. No rider: the gang's swords cannot meet a charge, and a gang that has only
    // just come together would lose one of its own to it.
    const struct
    {
        uint32_t mulProfile{};
        SDMapPoint mAt;
        uint16_t muwFacing{};
        uint32_t mulMoney{};
    } escort[] = {
        {kGuard, kPit, kDown, kGuardsPurse},              // on the cover
        {kGuard, {1266, 700}, kLeft, kGuardsPurse},       // on the cover
        {kGuard, {1400, 800}, kLeft, kGuardsPurse},       // the south bank
        {kOfficer, {1560, 620}, kLeft, kOfficersPurse},   // beyond the ford
        {kGuard, {1700, 760}, kLeft, kGuardsPurse},       // the far bank
    };
    for (const auto& e : escort) {
        SDSoldier& soldier = file.mSoldiers.emplace_back();
        soldier.mPlace = At(e.mAt.x, e.mAt.y, e.muwFacing, ground);
        soldier.mulProfile = e.mulProfile;
        soldier.mulMoney = e.mulMoney;
    }

    // The barrel that the cover's rope is tied to: an arrow or a blade knocks it over.
    SDTarget& barrel = file.mTargets.emplace_back();
    barrel.mPicture = SDMapAnimation::Standing(SDLevelSprites::kBarrel, kBarrel.x, kBarrel.y,
                                               BaseLine(kBarrel.x - 10, kBarrel.x + 10, kBarrel.y));
    barrel.mPlace = At(kBarrel.x, static_cast<int16_t>(kBarrel.y - kBeforeTarget), kDown, ground);
    barrel.mulFilter = ZEFlags<OWtargetFilter>{OWtargetFilter::Arrow, OWtargetFilter::Sword}.GetBits();
    barrel.mstrScriptClass = SDSampleScripts::kBarrelClass;

    // The blazon of the first crossing, hung at the foot of the lookout rock; it is won by coming to it.
    places.mBlazon = file.BonusElement(file.mBonuses.size());
    file.mBonuses.push_back(
        {static_cast<uint16_t>(SDBonusKind::Blazon), 1, At(kBlazon.x, kBlazon.y, kUp, ground)});

    // The tithe cart comes along the road from the west and stops at the ford, where its waypoint's
    // script tells of it.
    const uint16_t road = static_cast<uint16_t>(file.mPaths.size());
    std::vector<SDWaypoint>& way = file.mPaths.emplace_back();
    for (const SDMapPoint point : kCartRoad)
        way.push_back({point.x, point.y, ground, SDLevel::kGroundFloor, "", SDWaitASecond()});
    way[kCartStop].maubCommands.clear();
    way[kCartStop].mstrScriptClass = SDSampleScripts::kCartStopClass;
    SDCart& cart = file.mCarts.emplace_back();
    cart.mPlace = At(kCartRoad[0].x, kCartRoad[0].y, kRight, ground);
    cart.muwPath = road;
    cart.mfSpeed = kCartSpeed;
    // The wagon ahead of the cart's point, the horse ahead of the wagon: the point lies behind both, where
    // a lever is pulled.
    cart.mFootprint = SDOutline::Box(8, -12, 102, 12);
    SDSightObstacleRecord bed;
    bed.mCorners = SDOutline::Box(10, -10, 46, 10);
    bed.mfTop = 20;
    bed.mubMaterial = static_cast<uint8_t>(SDMaterial::Wood);
    cart.mObstacles.push_back(bed.Bytes());
    cart.mParts = {{SDLevelSprites::kWagon.mpFile, SDLevelSprites::kWagon.mpProfile, 28, 0},
                   {SDLevelSprites::kCartHorse.mpFile, SDLevelSprites::kCartHorse.mpProfile, 72, 0}};

    // Reinforcements come along the road from the west; soldiers lie in wait and search beside it.
    map.mReinforcementPoints.push_back({{60, 730}, kRight, SDLevelMap::kNoSerial, SDLevel::kGroundFloor});
    map.mAmbushPoints.push_back({{600, 650}, ground, SDLevel::kGroundFloor});
    map.mAmbushPoints.push_back({{1300, 840}, ground, SDLevel::kGroundFloor});
    map.mSearchDirections.push_back({{1000, 700}, ground, SDLevel::kGroundFloor, kDown});

    places.mPitPoint = Id(map.mScriptPoints.size());
    map.mScriptPoints.push_back({kPit.x, kPit.y, ground, SDLevel::kGroundFloor});
    const auto zone = [&map, ground](const SDOutline& outline, const char* scriptClass) {
        const int32_t id = Id(map.mScriptPoints.size() + map.mScriptZones.size());
        map.mScriptZones.push_back({outline, ground, SDLevel::kGroundFloor, scriptClass});
        return id;
    };
    places.mWholeMap = zone(SDOutline::Box(kWholeMapMargin, kWholeMapMargin,
                                           static_cast<int16_t>(brackfell.GetWidth() - kWholeMapMargin),
                                           static_cast<int16_t>(brackfell.GetHeight() - kWholeMapMargin)),
                            "");
    places.mPitZone = zone(kPitZone, "");
    zone(SDOutline::Box(kBlazon.x - kBlazonReach, kBlazon.y - kBlazonReach, kBlazon.x + kBlazonReach,
                        kBlazon.y + kBlazonReach),
         SDSampleScripts::kBlazonZoneClass);
    mission.mScript = SDSampleScripts::Ambush(places);
    return mission;
}

SDSampleMissions::Mission SDSampleMissions::BrackfellOutro(const SDLevel& brackfell)
{
    Mission mission{Header(brackfell, SDAmbiance::Day, SDSampleMaps::kBrackfellId), brackfell.mMap, {}};
    const uint16_t ground = brackfell.GroundSerial();
    // Every hero by the fire, each on his own place.
    for (uint8_t h = 0; h < kHeroCodes; ++h) {
        SDStartSlot& slot = mission.mFile.mSlots.emplace_back();
        slot.mPlace = At(static_cast<int16_t>(kSlotLeft + kSlotStep * h), kSlotRows[0], kDown, ground);
        slot.mubRequiredHero = static_cast<uint8_t>(kFirstHeroCode + h);
    }
    mission.mScript = SDSampleScripts::Outro();
    return mission;
}

bool SDSampleMissions::Write(const std::filesystem::path& levels, const SDLevel& brackfell,
                             const SDLevel& greymarch)
{
    const struct
    {
        const char* mpName{};
        Mission mMission;
    } missions[] = {{"Hideout", Hideout(brackfell)},
                    {"Rescue", Rescue(greymarch)},
                    {"Ambush", Ambush(brackfell)},
                    {"Assault", Assault(greymarch)},
                    {"BrackfellOutro", BrackfellOutro(brackfell)}};
    for (const auto& [name, mission] : missions)
        if (!mission.mFile.Write(levels / (std::string(name) + ".owm"), mission.mMap) ||
            !mission.mScript.Write((levels / name).string()))
            return false;
    return true;
}
