// A change of the level between two states: a door that opens, a bridge that falls, a plank that breaks.
// Switching it swaps the masks, sight obstacles and zones of one state for those of the other, swaps the
// access rights of its doors, may change what the pathfinder thinks of an area, and plays its effect,
// whose last frame can be stamped into the background. The grid owns the patches and what they switch;
// the effect is an element of the level engine.
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWDoor;
class OWElementActor;
class OWElementFX;
class OWFastFindGrid;
class OWMask;
class OWSector;
class OWSectorPatch;
class OWSightObstacle;
class ZEFile;

class OWPatch
{
public:
    // The effect's animations: in the first state, while switching (backward toward the first state),
    // and in the second state.
    static constexpr OWanimation kFirstStateAnimation = OWanimation::PatchFirstState;
    static constexpr OWanimation kTransitionAnimation = OWanimation::PatchTransition;
    static constexpr OWanimation kSecondStateAnimation = OWanimation::PatchSecondState;

    OWPatch();
    // Frees the patch's own lists; what they name belongs to the grid and the level engine.
    ~OWPatch();
    OWPatch(const OWPatch&) = delete;
    OWPatch& operator=(const OWPatch&) = delete;

    // Reads a patch record of a level file and answers the bytes it took. The grid resolves the masks,
    // obstacles and doors it names; a name that resolves to nothing is fatal.
    int InitializeFromProtoStream(ZEFile& file, OWFastFindGrid* grid);

    // Switches toward the other state, at once or through the transition animation.
    void Apply();
    // Ends a switch; the flag goes to SwapObjects.
    void ApplyFinal(bool flag);
    // Back to the first state at once.
    void ForceReset();
    // Switches on the objects of the state entered and off those of the other; with a pathfinder change,
    // tells the level engine, the flag turned over.
    void SwapObjects(bool entering, bool flag);
    // Stamps the effect's last frame into the background (true) or restores what was under it.
    void SwapBackground(bool towardApplied);
    void SwapDoors();

    // The actors standing in the trigger zone; a player character brings the body it carries.
    void Enter(OWElementActor* actor);
    void Leave(OWElementActor* actor);
    bool HasOccupants() const { return mlistOccupants.Size() > 0; }

    bool Serialize(ZEFile& file);

    bool mbApplied = false;
    bool mbOneWay = false;
    bool mbArmed = false;
    bool mbArmedAtReset = true;
    bool mbDoorMode = false;   // the doors carry the patch rather than being swapped by it
    uint8_t mubUnused = 0;
    bool mbEffectAllowed = true;
    bool mbBackground = false;
    bool mbFirstStateAnimation = false;
    bool mbTransitionAnimation = false;
    bool mbSecondStateAnimation = false;
    bool mbSwitching = false;
    bool mbLocked = false;   // kept for the level script; switching does not test it
    // Raised by the view for one frame while the pointer shows the patch: its effect draws highlighted.
    bool mbHighlighted = false;
    bool mbPathFinderChange = false;
    uint32_t mulPathFinderState = 0;
    uint16_t muwPathFinderSector = 0;
    uint16_t muwPathFinderLayer = 0;
    OWElementFX* mpEffect = nullptr;   // the level engine's
    ZEList<OWMask*> mlistFirstMasks;
    ZEList<OWMask*> mlistSecondMasks;
    ZEList<OWSightObstacle*> mlistFirstObstacles;
    ZEList<OWSightObstacle*> mlistSecondObstacles;
    ZEList<OWSector*> mlistFirstZones;
    ZEList<OWSector*> mlistSecondZones;
    uint16_t muwLayer = 0;
    // The motion area that a click on the patch sends people to; OWSector::kNoSerial: the default one.
    uint16_t muwDestinationSector = 0xFFFF;
    ZEGeoPoint2D mPoint;
    OWSectorPatch* mpTriggerZone = nullptr;
    OWSectorPatch* mpSecondTriggerZone = nullptr;
    OWSectorPatch* mpFirstStateZone = nullptr;
    OWSectorPatch* mpSecondStateZone = nullptr;
    ZEArray<OWDoor*> marrayDoors;
    ZEList<OWElementActor*> mlistOccupants;   // newest first
    uint8_t mubLast = 0;

private:
    // The effect shown with an animation from its first frame or from its end, or hidden.
    void ShowEffect(bool shown, OWanimation animation, bool fromEnd);
    void SetStateObjects(bool entering);
    void ChangePathFinder(bool flag);
    bool SerializeOccupants(ZEFile& file);
};
