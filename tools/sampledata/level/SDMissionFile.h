// The mission file of a level (".owm"): what one mission places on its map. The header names the level,
// the ambiance and the background; then the patrol paths, the script points and zones, the tactical
// points and the mission's patches come from the map; then the actors: the start slots of the gang,
// civilians, soldiers, the gang members waiting to be freed; then the tenants of the buildings. The
// records are written in the order that the game numbers its elements by (civilians, soldiers, then
// the captives), which a script's actor ids follow.
#pragma once

#include "sampledata/level/SDLevel.h"
#include "sampledata/level/SDLevelMap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr uint16_t kSDNone = 0xFFFF;
// A material above the last one: the level's own ground.
inline constexpr uint32_t kSDDefaultMaterial = 9;

// The ambiance of a mission, one bit.
enum class SDAmbiance : uint32_t
{
    Day = 1,
    Fog = 2,
    Night = 4,
};

// Where a character stands: the map point, its facing (0 up, clockwise in sixteenths), its motion area and
// floor, and the walkable top that holds it (none on the ground).
struct SDPlacement
{
    int16_t x = 0, y = 0;
    uint16_t muwFacing = 0;
    uint16_t muwArea = 0;
    uint16_t muwLayer = 0;
    uint16_t muwObstacle = kSDNone;
};

// A start slot of the gang: the actions it asks of whoever stands there (climb, jump, lockpick, bow,
// carry, tie, hit, lever, eat, search), the script class of the PC and the hero it requires (0 none).
struct SDStartSlot
{
    SDPlacement mPlace;
    uint32_t mulAnimation = 3;
    std::vector<bool> mbAsks = std::vector<bool>(10, false);
    std::string mstrScriptClass;
    uint8_t mubRequiredHero = 0;
};

// The mission actions an NPC starts with.
enum class SDNpcAction : uint32_t
{
    OnPost = 0,
    Dead = 45,
    DeadOnBack = 47,
    Unconscious = 48,
    Sitting = 159,
    Asleep = 162,
    Leaning = 270,
};

struct SDCivilian
{
    SDPlacement mPlace;
    SDNpcAction mAction = SDNpcAction::OnPost;
    uint32_t mulProfile = 0;   // row of the civilian table
    uint16_t muwPatrolPath = kSDNone;
    uint32_t mulMoney = 0;
    bool mbBeggar = false;
    std::vector<std::vector<uint16_t>> mScrollGroups;   // a beggar's ten groups of scroll numbers
    std::string mstrScriptClass;
};

struct SDSoldier
{
    SDPlacement mPlace;
    SDNpcAction mAction = SDNpcAction::OnPost;
    uint32_t mulProfile = 0;   // row of the soldier table
    bool mbTowerGuard = false;
    uint32_t mulCompany = 0;
    uint32_t mulBloodAlcohol = 0;
    uint32_t mulMoney = 0;
    std::vector<uint16_t> muwPatrolMembers;
    uint16_t muwPatrolPath = kSDNone;
    uint16_t muwAlertPath = kSDNone;
    std::string mstrScriptClass;
};

// A gang member held in the level, to be freed and taken into the gang.
struct SDCaptive
{
    SDPlacement mPlace;
    uint32_t mulAnimation = 3;
    uint32_t mulProfile = 0;   // row of the character table
    std::string mstrScriptClass;
};

// A target: a picture on the map that the gang sets off, with what sets it off (the bits of
// OWtargetFilter) and the script class that answers. Its picture is a level sprite placed as a map
// animation is, its outline the line that tells who stands behind it; its map place is where a player
// character stands to use it.
struct SDTarget
{
    SDMapAnimation mPicture;
    SDPlacement mPlace;
    uint32_t mulFilter = 0;
    std::string mstrScriptClass;
};

// A scroll: lying on the map, or carried by an NPC (then its area and floor are none, and the script
// hands it over); hidden ones are revealed by beggars. A scroll without a script class is never taken.
struct SDScroll
{
    SDPlacement mPlace;
    bool mbActive = true;
    bool mbRevealed = true;
    bool mbAmulet = false;
    std::string mstrScriptClass;
};

// What a bonus holds, by its record code.
enum class SDBonusKind : uint16_t
{
    Ale = 0x4001,
    Clover = 0x4002,   // the amulet
    Arrows = 0x4003,
    Apples = 0x4004,
    LegOfLamb = 0x4006,
    Nets = 0x4007,
    Plants = 0x4008,
    MoneyBag = 0x4009,
    Stones = 0x400A,
    WaspsNest = 0x400B,
    Blazon = 0x4005,
    Gold = 0x400D,
    FirstRelic = 0x400E,
};

struct SDBonus
{
    uint16_t muwKind = 0;
    uint16_t muwQuantity = 1;
    SDPlacement mPlace;
    bool mbActive = true;
    bool mbBlip = false;
};

// A waypoint of a patrol path: where it lies, and what the walker does there: the commands of its data,
// or the events of a script class.
struct SDWaypoint
{
    int16_t x = 0, y = 0;
    uint16_t muwArea = 0;
    uint16_t muwLayer = 0;
    std::string mstrScriptClass;
    std::vector<uint8_t> maubCommands;
};

// A part of a cart, drawn at its offset from the cart's point: a sprite of "Animations/Day" by its file
// and profile.
struct SDCartPart
{
    std::string mstrFile;
    std::string mstrProfile;
    int16_t mwDx = 0, mwDy = 0;
};

// A cart that rolls along a patrol path at its speed (map pixels a tick). Its footprint, which stops
// walkers, and its parts are given relative to its point, which should lie outside the footprint, where a
// player character stands to pull its lever; its sound is a one-point source of the level by its place.
// The carts come last of all the mission's elements.
struct SDCart
{
    SDPlacement mPlace;
    bool mbActive = true;
    bool mbHalted = false;
    uint16_t muwPath = kSDNone;
    float mfSpeed = 1.0f;
    uint16_t muwSoundSource = kSDNone;
    SDOutline mFootprint;
    std::vector<std::vector<uint8_t>> mObstacles;   // sight obstacles' level records, relative too
    std::vector<SDCartPart> mParts;
};

// The commands of a waypoint where the walker waits a second before going on.
std::vector<uint8_t> SDWaitASecond();
// The commands of a waypoint where a soldier looks out for a comrade (by element index) for that many
// check periods, then waits a second before going on.
std::vector<uint8_t> SDCheckFor(uint16_t comrade, uint16_t checkTime);

class SDMissionFile
{
public:
    uint32_t mulLevelId = 0;
    SDAmbiance mAmbiance = SDAmbiance::Day;
    std::string mstrBackground;
    std::vector<SDStartSlot> mSlots;
    std::vector<SDCivilian> mCivilians;
    std::vector<SDSoldier> mSoldiers;
    std::vector<SDCaptive> mCaptives;
    std::vector<SDTarget> mTargets;
    std::vector<SDScroll> mScrolls;
    std::vector<SDBonus> mBonuses;
    // Patrol paths, at most 256 waypoints each, straight and free between neighbours.
    std::vector<std::vector<SDWaypoint>> mPaths;
    // Per building of the map, the element indexes of the NPCs inside it.
    std::vector<std::vector<uint16_t>> mTenants;
    std::vector<SDCart> mCarts;

    // The element index of civilian c, soldier s, captive k, target t, scroll and bonus, in load order
    // after the map's own elements (its animations and patch effects).
    uint16_t CivilianElement(size_t c) const { return static_cast<uint16_t>(muwMapElements + c); }
    uint16_t SoldierElement(size_t s) const
    {
        return static_cast<uint16_t>(muwMapElements + mCivilians.size() + s);
    }
    uint16_t CaptiveElement(size_t k) const
    {
        return static_cast<uint16_t>(muwMapElements + mCivilians.size() + mSoldiers.size() + k);
    }
    uint16_t TargetElement(size_t t) const
    {
        return static_cast<uint16_t>(CaptiveElement(mCaptives.size()) + t);
    }
    uint16_t ScrollElement(size_t k) const
    {
        return static_cast<uint16_t>(TargetElement(mTargets.size()) + k);
    }
    uint16_t BonusElement(size_t k) const
    {
        return static_cast<uint16_t>(ScrollElement(mScrolls.size()) + k);
    }
    // The map's elements, then the effects of the mission's own patches; an element's index is also the
    // script's actor id of any element before the carts.
    uint16_t muwMapElements = 0;

    // The mission's script points and zones, tactical points and patches come from the map.
    std::vector<uint8_t> Bytes(const SDLevelMap& map) const;
    bool Write(const std::filesystem::path& path, const SDLevelMap& map) const;
};
