// The view field of an NPC as the player sees it: the part of the ground the NPC can see, cut by the
// obstacles between, painted over the view through a stencil. The level engine owns the one renderer.
#pragma once

#include "game/sight/OWviewParameters.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <cstdint>
#include <vector>

class OWElementActor;

class OWShadowPolygon
{
public:
    OWShadowPolygon();
    OWShadowPolygon(const OWShadowPolygon&) = delete;
    OWShadowPolygon& operator=(const OWShadowPolygon&) = delete;
    ~OWShadowPolygon();

    // For a level: a patterned or a plain field, and the stencil of the screen's size.
    void Initialize(bool pattern, uint16_t width, uint16_t height);
    void Resize(uint16_t width, uint16_t height);
    void ChangeAspect(bool pattern);
    // Computes and paints one viewer's field for this frame.
    void DisplayDebug(const ZEGeoBoundingBox2D& view, float zoom, OWElementActor* viewer,
                      const ZEGeoPoint3D& eye, const OWviewParameters& parameters, uint32_t surface);
    // The view volume of the last field, as ellipses.
    void DisplaySphere();

    std::vector<uint8_t> maubStencil;
    uint32_t mulStencilPitch = 0;
    bool mbPattern = false;
};
