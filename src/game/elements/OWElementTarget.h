// A part of the map that a character may set off: a lever, a bell, a chest, a rope to cut. The filter
// tells what sets it off; its script class answers.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/VMCoreCustom.h"
#include "game/elements/OWElementFX.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/containers/ZEList.h"

#include <cstdint>

using OWtargetFilters = ZEFlags<OWtargetFilter>;

class OWElementTarget : public OWElementFX, public VMCoreCustom
{
public:
    OWElementTarget();
    ~OWElementTarget() override;

    bool Instruct(OWSequenceElement* element) override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;
    bool Serialize(ZEFile& file) override;

    OWtargetFilters mFilter;
    ZEList<OWElementFX*> mlistLinkedAnimations;   // marked with the target; the engine's
};
