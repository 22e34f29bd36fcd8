// A map animation: a picture of the level that plays by itself (smoke, water, a flag, a patch's effect),
// with the outline that tells who stands behind it. Scripts may play its other animations.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/elements/OWElement.h"
#include "zelibng/geometry/ZEGeoPolyLine2DArray.h"

#include <cstdint>

class OWPatch;
class OWSequenceElement;

class OWElementFX : public OWElement
{
public:
    enum class DrawingMode : uint32_t
    {
        Plain = 0,     // a keyed blit
        Blended = 1,   // alpha keying, when the graphic configuration allows it
    };

    // The fill of the zone of a patch's present state while the pointer is over the patch.
    static constexpr uint32_t kHighlightColour = 0x0060D0;
    static constexpr uint32_t kHighlightAlpha = 96;

    explicit OWElementFX(OWelementKind kind = OWelementKind::FX);
    ~OWElementFX() override;

    // The animation's own record of the proto-level file or of a patch.
    void InitializeFromProtoStream(ZEFile& file) override;
    bool Hourglass() override;
    bool Instruct(OWSequenceElement* element) override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    void SendCondolationCard(OWSequenceElement* element) override;
    bool Serialize(ZEFile& file) override;

    // Whether an element stands behind the animation's outline.
    bool IsElementBehind(const OWElement& element) const;
    // The smallest y of the outline, which orders the animations.
    float GetOutlineTop() const;
    // Animations at ground level are stamped into the background.
    void InitializeBackgroundRestoration();
    void RestoreBackground();
    void BlitToMap();
    void BlitToBackground(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags);
    // Map animations of the ground are hidden when the player turns them off.
    bool IsShownByConfiguration() const;

    uint32_t mulDrawingMode = static_cast<uint32_t>(DrawingMode::Blended);
    bool mbForcedVisible = false;
    ZEGeoPolyLine2DArray mOutline;
    OWPatch* mpPatch = nullptr;
    OWframeProgression mProgression = OWframeProgression::PROGRESSION_LOOP;
    OWSequenceElement* mpPlayElement = nullptr;   // the play command under way; its sequence's

protected:
    // Ends the play command under way as done.
    void EndPlayElement();
    virtual OWrenderingMaskKind GetMaskKind() const;

private:
    bool SaveBackground();
    uint32_t muiSavedBackground = 0;
    ZEGeoBoundingBox2D mboxSavedBackground;
};
