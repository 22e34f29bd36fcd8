// The storming of Greymarch by night. The gang comes in from the street, where two foresters wait with
// it; the whole garrison holds the yard, its shield bearers standing before its archers, who shoot from
// a path behind them at whoever comes through the gates. The town's four blazons lie about the yard, the
// last at the wooden gate that its lever opens; the yard's targets answer every way of setting them off.
#include "game/core/OWElementVocabulary.h"
#include "sampledata/figures/SDLevelAnimations.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/script/SDSampleScripts.h"
#include "zelibng/base/ZEFlags.h"

#include <iterator>
#include <string>
#include <utility>

namespace {

namespace Classes = SDSampleScripts::AssaultClasses;

// Rows of the soldier table.
constexpr uint32_t kGuard = 0;
constexpr uint32_t kOfficer = 1;
constexpr uint32_t kArcher = 2;
constexpr uint32_t kShieldBearer = 3;
constexpr uint32_t kKnight = 4;
constexpr uint32_t kRider = 5;
constexpr uint32_t kLord = 6;
constexpr uint32_t kAlly = 7;

// Facings, in sixteenths of a turn from straight up.
constexpr uint16_t kUp = 0;
constexpr uint16_t kRight = 4;
constexpr uint16_t kDown = 8;
constexpr uint16_t kLeft = 12;

// Five places for the gang in the street, side by side; the first is the hero's.
constexpr size_t kSlots = 5;
constexpr int16_t kSlotStep = 40;
constexpr uint8_t kTarlen = 4;

// The relics kept in the yard are the last four of the seven; the rescue holds the first three.
constexpr size_t kRelics = 4;
constexpr size_t kRelicsBefore = 3;

// Where a player character stands to use a target: this far in front of its picture.
constexpr int16_t kUseStep = 16;
constexpr int16_t kDepthLineHalf = 20;

// The archers' path across the yard, from its west end to its east end, and the ground it covers along
// the town wall. An archer on post at either end, looking down, sees the top of that ground in the dark;
// the ground begins far enough below the path that he never stands too near to shoot at whoever is on it.
constexpr int16_t kArcheryPathY = 520;
constexpr int16_t kArcheryPathWest = 1180;
constexpr int16_t kArcheryPathEast = 1480;
constexpr int16_t kArcheryGroundTop = kArcheryPathY + 150;
constexpr int16_t kArcheryGroundBottom = 812;
constexpr uint16_t kShootingDirection = kDown;

// The blazon at the wooden gate hangs beyond it, far enough back to show over the shut gate's top; the
// zone that wins it is the gateway, which only one who stands where the gate stood can enter.
constexpr int16_t kGateBlazonY = 112;
constexpr int16_t kGatewayTop = 147;

SDPlacement At(int16_t x, int16_t y, uint16_t facing, uint16_t area, uint16_t layer = SDLevel::kGroundFloor)
{
    return {x, y, facing, area, layer, kSDNone};
}

int32_t Id(size_t value)
{
    return static_cast<int32_t>(value);
}

SDTarget Target(const SDLevelSprite& sprite, int16_t x, int16_t y, uint16_t area,
                ZEFlags<OWtargetFilter> filter, const char* scriptClass)
{
    SDTarget target;
    // The picture stands with its foot on the target's place.
    target.mPicture = SDMapAnimation::Standing(
        sprite, x, y,
        {{{static_cast<int16_t>(x - kDepthLineHalf), y}, {static_cast<int16_t>(x + kDepthLineHalf), y}}});
    target.mPlace = At(x, static_cast<int16_t>(y + kUseStep), kUp, area);
    target.mulFilter = filter.GetBits();
    target.mstrScriptClass = scriptClass;
    return target;
}

// The patch of the map that changes the ways when it is applied: the wooden gate.
int32_t GatePatch(const SDLevel& level)
{
    for (size_t p = 0; p < level.mMap.mPatches.size(); ++p)
        if (level.mMap.mPatches[p].mulPathFinderValue != 0)
            return Id(p);
    return -1;
}

// The door of the town wall that is locked for the gang: doors count lift doors first, then those of the
// buildings, then the others.
int32_t LockedGate(const SDLevel& level)
{
    size_t doors = 0;
    for (const SDLiftSettings& lift : level.mMap.mLifts)
        doors += lift.mDoors.size();
    for (const SDBuilding& building : level.mMap.mBuildings)
        doors += building.mDoors.size();
    for (size_t d = 0; d < level.mMap.mOutsideDoors.size(); ++d)
        if (level.mMap.mOutsideDoors[d].maubAccess[0] != 0)
            return Id(doors + d);
    return -1;
}

void Garrison(SDMissionFile& file, uint16_t yard, uint16_t street)
{
    // The whole garrison holds the yard: the three shield bearers before the two archers, who keep watch
    // at the ends of their path.
    const struct
    {
        uint32_t mulProfile{};
        SDMapPoint mAt;
        uint16_t muwFacing{};
    } garrison[] = {
        {kGuard, {1900, 300}, kLeft},
        {kOfficer, {700, 400}, kDown},
        {kShieldBearer, {1600, 500}, kLeft},
        {kShieldBearer, {1850, 500}, kLeft},
        {kShieldBearer, {1850, 750}, kLeft},
        {kArcher, {kArcheryPathWest, kArcheryPathY}, kDown},
        {kArcher, {kArcheryPathEast, kArcheryPathY}, kDown},
        {kKnight, {1600, 750}, kUp},
        {kRider, {200, 400}, kRight},
        {kLord, {1000, 500}, kDown},
    };
    for (const auto& g : garrison) {
        SDSoldier& soldier = file.mSoldiers.emplace_back();
        soldier.mPlace = At(g.mAt.x, g.mAt.y, g.muwFacing, yard);
        soldier.mulProfile = g.mulProfile;
    }
    // Foresters of Brackfell come along.
    for (int16_t x : {1000, 1140}) {
        SDSoldier& ally = file.mSoldiers.emplace_back();
        ally.mPlace = At(x, 1300, kLeft, street);
        ally.mulProfile = kAlly;
    }
}

void Tactics(SDLevelMap& map, uint16_t yard)
{
    // Reinforcements come down the street from the east; the garrison lies in wait and searches in the yard.
    map.mReinforcementPoints.push_back({{1990, 1300}, kLeft, SDLevelMap::kNoSerial, SDLevel::kGroundFloor});
    map.mAmbushPoints.push_back({{1000, 650}, yard, SDLevel::kGroundFloor});
    map.mSearchDirections.push_back({{1400, 650}, yard, SDLevel::kGroundFloor, kUp});
    // The archers walk their path, with two shooting points between its ends, and shoot at whoever
    // stands between it and the town wall. Each shooting point lies a few steps from an archer's post, so
    // that whoever he saw from there is still in his sight when he shoots.
    SDArcheryZone& archery = map.mArcheryZones.emplace_back();
    archery.muwArea = yard;
    archery.mOutline = SDOutline::Box(400, kArcheryGroundTop, 2000, kArcheryGroundBottom);
    for (const auto& [x, shooting] : {std::pair<int16_t, bool>{kArcheryPathWest, false},
                                      {1220, true},
                                      {1440, true},
                                      {kArcheryPathEast, false}})
        archery.mPoints.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(kArcheryPathY), yard,
                                   shooting, kShootingDirection});
}

}   // namespace

SDSampleMissions::Mission SDSampleMissions::Assault(const SDLevel& greymarch)
{
    Mission mission;
    SDMissionFile& file = mission.mFile;
    file.mulLevelId = SDSampleMaps::kGreymarchId;
    file.mAmbiance = SDAmbiance::Night;
    file.mstrBackground = greymarch.GetName();
    file.muwMapElements = greymarch.GetElementCount();
    mission.mMap = greymarch.mMap;
    const uint16_t yard = greymarch.GroundSerial(0);
    const uint16_t street = greymarch.GroundSerial(1);

    for (size_t s = 0; s < kSlots; ++s) {
        SDStartSlot& slot = file.mSlots.emplace_back();
        slot.mPlace = At(static_cast<int16_t>(SDSampleMaps::kGreymarchStreet.x + kSlotStep * s),
                         SDSampleMaps::kGreymarchStreet.y, kUp, street);
    }
    file.mSlots[0].mubRequiredHero = kTarlen;
    Garrison(file, yard, street);
    Tactics(mission.mMap, yard);

    // The targets: the gate's lever, a bell that rings for whatever hits it, a straw man to strike, a
    // chest and a barrel with money in them, an alms bowl by the middle gate and a wounded forester.
    using F = OWtargetFilter;
    using namespace SDLevelSprites;
    file.mTargets = {
        Target(kLever, 1650, 190, yard, {F::Lever, F::Handle}, Classes::kGateLever),
        Target(kBell, 1000, 260, yard, {F::Arrow, F::Stone, F::Apple}, Classes::kBell),
        Target(kDummy, 800, 700, yard, F::Sword, Classes::kStrawMan),
        Target(kChest, 520, 300, yard, F::Take, Classes::kChest),
        Target(kBarrel, 150, 700, yard, F::Search, Classes::kBarrel),
        Target(kAlmsBowl, 1320, 900, street, F::Money, Classes::kAlmsBowl),
        Target(kWounded, 700, 1200, street, {F::Heal, F::Listen}, Classes::kWounded),
    };

    // The four relics that the rescue left, kept in the castle yard's far corner: with the rescue's three
    // they make the seven.
    for (size_t r = 0; r < kRelics; ++r)
        file.mBonuses.push_back(
            {static_cast<uint16_t>(static_cast<uint16_t>(SDBonusKind::FirstRelic) + kRelicsBefore + r), 1,
             At(static_cast<int16_t>(1860 + 40 * r), 150, kUp, yard)});

    SDSampleScripts::AssaultPlaces places;
    places.mGatePatch = GatePatch(greymarch);
    places.mLockedGate = LockedGate(greymarch);
    auto& points = mission.mMap.mScriptPoints;
    auto& zones = mission.mMap.mScriptZones;
    places.mBellPoint = Id(points.size());
    points.push_back({1000, 280, yard, SDLevel::kGroundFloor});
    places.mStrawManPoint = Id(points.size());
    points.push_back({800, 720, yard, SDLevel::kGroundFloor});

    // The blazons, each worth one, and the zones that win them: behind the washing, by the stocks, in the
    // middle of the yard and in the wooden gate's gateway.
    const struct
    {
        SDMapPoint mAt;
        SDOutline mZone;
    } blazons[] = {
        {{380, 600}, SDOutline::Box(320, 550, 440, 660)},
        {{1300, 390}, SDOutline::Box(1240, 360, 1360, 430)},
        {{1000, 620}, SDOutline::Box(940, 580, 1060, 690)},
        {{1750, kGateBlazonY}, SDOutline::Box(1704, kGatewayTop, 1796, 170)},
    };
    for (size_t b = 0; b < std::size(blazons); ++b) {
        places.mBlazons.push_back(file.BonusElement(file.mBonuses.size()));
        file.mBonuses.push_back({static_cast<uint16_t>(SDBonusKind::Blazon), 1,
                                 At(blazons[b].mAt.x, blazons[b].mAt.y, kUp, yard)});
        zones.push_back({blazons[b].mZone, yard, SDLevel::kGroundFloor,
                         std::string(Classes::kBlazonZone) + std::to_string(b)});
    }
    mission.mScript = SDSampleScripts::Assault(places);
    return mission;
}
