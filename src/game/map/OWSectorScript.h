// A zone the mission script watches: it keeps the actors standing in it and, when it names a script
// class, runs that class's events as they come and go. Player characters inside a zone that a hideout
// production sector uses take that production. The characters enter and leave by crossing the zone's
// script lines; the grid fills the zones at level start.
#pragma once

#include "game/core/IZoneScript.h"
#include "game/core/VMCoreCustom.h"
#include "game/map/OWObjectScript.h"
#include "game/map/OWSector.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

class OWElement;
class OWElementActor;

class OWSectorScript : public OWSector, public OWObjectScript, public IZoneScript, public VMCoreCustom
{
public:
    // The production type of a zone that no production sector uses, and a player character's own.
    static constexpr uint32_t kNoProduction = 14;
    static constexpr uint32_t kPCNoProduction = 12;
    // Script zone outlines lie this little below the rows given in the file, which keeps a walker on
    // a row from standing exactly on an edge.
    static constexpr float kEdgeOffset = 0.000348367f;

    OWSectorScript();
    ~OWSectorScript() override;

    void InitializeFromMissionStream(ZEFile& file);
    void Enter(OWElementActor* actor);
    void Leave(OWElementActor* actor);
    // On the zone's floor, in its motion area and inside its outline.
    bool IsReallyInside(const OWElement* element) const;
    // Makes the zone a flat-trajectory zone of that height; it is no script zone any more.
    void TransformIntoSectorApex(float height);
    bool Serialize(ZEFile& file) override;

    uint16_t muwMotionArea = kNoSerial;
    // In order of entry. The level start files any element standing inside, so these are elements.
    ZEList<OWElement*> mlistOccupants;
    float mfApexHeight = 0.0f;
    uint32_t mulProductionType = kNoProduction;

private:
    // The event with the actor as the script's "this" for its length.
    void RunEvent(OWElementActor* actor, bool entering);
};
