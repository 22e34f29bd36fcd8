// Small questions that every part of a brain asks of the elements it deals with: what kind they are,
// what the engine's clock says, and the sector of a vector as the view and the map see it.
#pragma once

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/core/OWAIVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "game/elements/OWElement.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPath.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWSoldierProfile.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

namespace OWBrainToolbox {

constexpr uint32_t kSoldierKind = static_cast<uint32_t>(OWelementKind::Soldier);
constexpr uint32_t kPCKind = static_cast<uint32_t>(OWelementKind::PC);

inline bool IsSoldier(const OWElement* element)
{
    return element &&
           (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kCivilianMask) == kSoldierKind;
}
inline bool IsCivilian(const OWElement* element)
{
    return element && ::IsCivilian(element->GetKind());
}
inline bool IsNPC(const OWElement* element)
{
    return element && ::IsNPC(element->GetKind());
}
inline bool IsPC(const OWElement* element)
{
    return element && (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kNPCMask) == kPCKind;
}

// A soldier's rank and a civilian's standing, from their profiles.
inline OWProfileRank SoldierRank(const OWElement* soldier)
{
    const auto* actor = dynamic_cast<const OWElementActorSoldier*>(soldier);
    const OWSoldierProfile* profile = actor ? actor->GetProfile() : nullptr;
    return profile ? profile->rank : OWProfileRank::Soldier;
}
inline bool IsVipCivilian(const OWElement* element)
{
    const auto* civilian = dynamic_cast<const OWElementActorCivilian*>(element);
    return civilian && civilian->IsCivilianVIP();
}

// The direction sector of a vector as seen on the screen, and as measured on the map.
inline uint16_t ViewSector(const ZEGeoVector2D& vector)
{
    return vector.GetSector0to15(kZEGeoViewVerticalScale);
}
inline uint16_t MapSector(const ZEGeoVector2D& vector)
{
    return vector.GetSector0to15(kZEGeoNoVerticalScale);
}
inline ZEGeoVector2D SectorVector(uint16_t sector, float scale)
{
    ZEGeoVector2D vector;
    vector.SetSector0to15(static_cast<uint8_t>(sector), scale);
    return vector;
}

// A float measure cut to 16 bits, as the brains keep their costs and distances.
inline uint16_t TruncatedWord(float value)
{
    return ZENarrow<uint16_t>(value);
}

// The waypoints of the path a cursor is on, and the one it heads for; none without a path or on an
// empty one.
inline size_t WaypointCount(const OWPath& path)
{
    return path.mpPath ? path.mpPath->mWaypoints.size() : 0;
}
inline OWWaypoint* CurrentWaypoint(const OWPath& path)
{
    if (path.mubCurrent >= WaypointCount(path))
        return nullptr;
    return path.mpPath->mWaypoints[path.mubCurrent].get();
}
inline OWposition WaypointPosition(const OWWaypoint& waypoint)
{
    OWposition position;
    position.x = static_cast<float>(waypoint.mwX);
    position.y = static_cast<float>(waypoint.mwY);
    position.mpSector = waypoint.mpSector;
    position.muwLayer = waypoint.muwLayer;
    return position;
}
// A waypoint with a program for the walker: its commands, or a script's class. A waypoint of the level
// holds data for one or the other; one whose script flag comes with no data has nothing to run and is
// walked through.
inline bool HasMacro(const OWWaypoint& waypoint)
{
    return !waypoint.maubCommands.empty() || (waypoint.mbScripted && !waypoint.mstrScriptClass.empty());
}

// A civilian cannot go backward, sword in hand, charging, galloping or riding: walking flags that ask for
// any of these keep only the others.
inline uint16_t CivilianGoToFlags(uint16_t flags)
{
    constexpr uint16_t kForbidden =
        static_cast<uint16_t>(OWgoToFlag::Backward) | static_cast<uint16_t>(OWgoToFlag::WithSword) |
        static_cast<uint16_t>(OWgoToFlag::Charge) | static_cast<uint16_t>(OWgoToFlag::Gallop) |
        static_cast<uint16_t>(OWgoToFlag::Rider);
    return (flags & kForbidden) != 0 ? static_cast<uint16_t>(flags & ~kForbidden) : flags;
}

}   // namespace OWBrainToolbox
