// A map animation: a picture of the level that plays by itself (smoke, water, a flag, a patch's effect),
// with the outline that tells who stands behind it.
#pragma once

#include "game/elements/OWElement.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"

#include <cstdint>

class OWPatch;
class OWSequenceElement;

class OWElementFX : public OWElement
{
public:
    explicit OWElementFX(OWelementKind kind = OWelementKind::FX);
    ~OWElementFX() override;

    bool Hourglass() override;
    bool Instruct(OWSequenceElement* element) override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool Serialize(ZEFile& file) override;

    // Whether an element stands behind the animation's outline.
    bool IsElementBehind(const OWElement& element) const;
    // Animations at ground level are stamped into the background.
    void InitializeBackgroundRestoration();
    void RestoreBackground();
    void BlitToMap();
    void BlitToBackground();

    uint32_t mulDrawingMode = 1;
    bool mbForcedVisible = false;
    ZEGeoPolyLine2DArray mOutline;
    OWPatch* mpPatch = nullptr;
    OWframeProgression mProgression = OWframeProgression::PROGRESSION_LOOP;
    OWSequenceElement* mpPlayElement = nullptr;   // the play command under way; its sequence's
};
