// A motion area: a zone of one floor where people walk. It knows the gates that lead out of it, the
// jump lines on its edges and the sight obstacles whose ground gives the height of its points. The grid
// owns the areas and everything they list.
#pragma once

#include "game/map/OWSector.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWGate;
class OWLineJump;
class OWSightObstacle;

class OWSectorMotionArea : public OWSector
{
public:
    OWSectorMotionArea();
    ~OWSectorMotionArea() override;

    // Fills the zones of the area's active doors.
    void DisplayDoors(ZEDrawManager* drawManager, uint32_t surface, const ZEGeoBoundingBox2D& view,
                      float zoom, uint16_t colour) const override;

    void AddGate(OWGate* gate, bool sideA);
    void AddJumpLine(OWLineJump* line);
    bool HasDoor() const;
    bool IsLinkedByGate(const OWSectorMotionArea* other) const;
    // The projection area whose ground lies under the point, or null; where several do, the highest.
    OWSightObstacle* GetProjectionArea(const ZEGeoPoint2D& point) const;

    ZEList<OWGate*> mlistGates;
    ZEList<bool> mlistGateSides;   // true where this area is the gate's side A
    ZEList<OWSightObstacle*> mlistProjectionAreas;
    ZEList<OWLineJump*> mlistJumpLines;
    bool mbRestricted = false;   // nobody is switched to running here

protected:
    explicit OWSectorMotionArea(OWsectorTypes kind);
    // The door zones of the gates, filled as the level engine shows doors.
    void FillDoorZones(bool doorsOnly) const;
};
