// A part of the map that a character may set off: a lever, a bell, a chest, a rope to cut. The filter
// tells what sets it off; its script class answers. Its picture stands where the map animation's record
// puts it, while its map position is where a player character stands to use it.
#pragma once

#include "game/core/OWCommand.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/VMCoreCustom.h"
#include "game/elements/OWElementFX.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

using OWtargetFilters = ZEFlags<OWtargetFilter>;

class OWElementActor;

class OWElementTarget : public OWElementFX, public VMCoreCustom
{
public:
    // A player character comes this near to use a target.
    static constexpr float kUseDistance = 10.0f;
    static constexpr int32_t kMinimumRansom = 50;

    OWElementTarget();
    ~OWElementTarget() override;

    void InitializeFromMissionStream(ZEFile& file) override;
    bool Instruct(OWSequenceElement* element) override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;
    bool Serialize(ZEFile& file) override;

    // Runs the script's event for what set the target off, the target being the script's current element.
    int Activate(OWcommand command, OWElementActor* actor);
    // A listening PC hears what the target hides, once.
    int Heard(OWElementActorPC* pc);
    // Marks the target and its linked animations.
    void MarkWithLinks();

    // A use of the target by the pointer; the first row the filter and the PC allow is the one.
    struct UseRow;
    const UseRow* FindUseRow(const OWElementActorPC* pc) const;

    OWtargetFilters mFilter;
    ZEList<OWElementFX*> mlistLinkedAnimations;   // marked with the target; the engine's
};
