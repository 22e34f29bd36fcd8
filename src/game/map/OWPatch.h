// A change of the level between two states: a door that opens, a bridge that falls, a gate that is
// raised. Switching it swaps the masks, sight obstacles and zones of one state for those of the other and
// plays its effect. The grid owns the patches and what they switch; the effect is an element of the
// level engine.
#pragma once

#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElementFX;
class OWMask;
class OWSector;
class OWSightObstacle;
class ZEFile;

class OWPatch
{
public:
    bool InitializeFromProtoStream(ZEFile& file);
    bool Apply(bool byScript);
    void ApplyFinal(bool reverse);
    void ForceReset();
    void SwapObjects();
    bool Serialize(ZEFile& file);

    bool mbApplied = false;
    bool mbOneWay = false;
    bool mbArmed = true;
    bool mbArmedAtReset = true;
    bool mbDoorMode = false;
    uint8_t mubUnused = 0;
    bool mbEffectAllowed = true;
    bool mbBackground = false;
    bool mbFirstStateAnimation = false;
    bool mbTransitionAnimation = false;
    bool mbSecondStateAnimation = false;
    bool mbSwitching = false;
    bool mbLocked = false;
    bool mbPathFinderChange = false;
    uint32_t mulPathFinderState = 0;
    uint16_t muwPathFinderLayer = 0;
    uint16_t muwPathFinderSector = 0;
    OWElementFX* mpEffect = nullptr;   // the level engine's
    ZEList<OWMask*> mlistFirstMasks;
    ZEList<OWMask*> mlistSecondMasks;
    ZEList<OWSightObstacle*> mlistFirstObstacles;
    ZEList<OWSightObstacle*> mlistSecondObstacles;
    ZEList<OWSector*> mlistFirstZones;
    ZEList<OWSector*> mlistSecondZones;
    uint16_t muwLayer = 0;
    ZEGeoPoint2D mPoint;
};
