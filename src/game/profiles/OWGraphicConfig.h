// The graphic options of a player profile and the size of the screen it plays on. The level engine
// and the elements read the options; start-up and the graphics menu use the size.
#pragma once

#include "zelibng/geometry/ZEGeoVector2D.h"

#include <cstdint>

class ZEFile;

class OWGraphicConfig
{
public:
    static constexpr float kDefaultWidth = 800.0f;
    static constexpr float kDefaultHeight = 600.0f;

    OWGraphicConfig() = default;

    // Map animations that stand on the ground, are neither forced visible nor masked, are drawn only
    // with this set.
    bool ShowsMapAnimations() const { return mubMapAnimations != 0; }
    bool UsesAlphaBlending() const { return mubAlphaBlending != 0; }
    // The NPC view fields are filled with a pattern instead of plainly.
    bool PatternsViewFields() const { return mubPatternedViewFields != 0; }
    // Titbits of kinds 5 to 7 are shown only with this set.
    bool ShowsTitbits() const { return mubTitbits != 0; }
    void SetShowsMapAnimations(bool on) { mubMapAnimations = on ? 1 : 0; }
    void SetUsesAlphaBlending(bool on) { mubAlphaBlending = on ? 1 : 0; }
    void SetPatternsViewFields(bool on) { mubPatternedViewFields = on ? 1 : 0; }
    void SetShowsTitbits(bool on) { mubTitbits = on ? 1 : 0; }

    const ZEGeoVector2D& GetScreenSize() const { return mScreenSize; }
    void SetScreenSize(const ZEGeoVector2D& size) { mScreenSize = size; }

    // The record of the profile archive. A screen size that no screen can have is read as 800 by 600.
    bool Serialize(ZEFile& file);

private:
    std::uint8_t mubMapAnimations = 1;
    std::uint8_t mubAlphaBlending = 1;
    std::uint8_t mubPatternedViewFields = 0;
    std::uint8_t mubTitbits = 1;
    ZEGeoVector2D mScreenSize = ZEGeoVector2D(kDefaultWidth, kDefaultHeight);
};
