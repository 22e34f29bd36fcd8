// The order in which the elements are drawn, and the small services of the drawing: the colour variant
// of the mission's sprites and a new graphic configuration.
#include "game/elements/OWElementFX.h"
#include "game/hud/OWMinimap.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "zelibng/base/ZENarrow.h"

#include <algorithm>
#include <vector>

namespace {

float OutlineTop(const OWElementFX& animation)
{
    float top = 0.0f;
    bool first = true;
    for (unsigned int i = 0; i < animation.mOutline.Size(); ++i) {
        const float y = animation.mOutline.Get(i).y;
        if (first || y < top)
            top = y;
        first = false;
    }
    return top;
}

OWPlayerProfile* ActiveProfile()
{
    return OWPlayerProfileManager::mInstance.GetActiveProfile();
}

}   // namespace

// The depth key of the sprites, then the creation number: creation numbers are unique, so the order is
// total.
bool OWEngine::PredDisplayNonAnimation(const OWElement* first, const OWElement* second)
{
    return *first < *second;
}

bool OWEngine::PredDisplayAnimations(const OWElementFX* first, const OWElementFX* second)
{
    return OutlineTop(*first) < OutlineTop(*second);
}

// An element is drawn before the first animation, in animation order, that it stands behind; an
// inactive animation is not drawn at all.
void OWEngine::SortForDisplay()
{
    std::sort(marrayNonAnimations.begin(), marrayNonAnimations.end(), PredDisplayNonAnimation);
    marrayDisplayElements.Destroy();
    if (marrayAnimations.Size() == 0) {
        for (OWElement* element : marrayNonAnimations)
            marrayDisplayElements.InsertLast(element);
        return;
    }
    std::vector<OWElement*> remaining(marrayNonAnimations.begin(), marrayNonAnimations.end());
    for (OWElementFX* animation : marrayAnimations) {
        if (!animation->IsActive())
            continue;
        auto kept = remaining.begin();
        for (OWElement* element : remaining) {
            if (element->IsActive() && animation->IsElementBehind(*element))
                marrayDisplayElements.InsertLast(element);
            else
                *kept++ = element;
        }
        remaining.erase(kept, remaining.end());
        marrayDisplayElements.InsertLast(animation);
    }
    for (OWElement* element : remaining)
        marrayDisplayElements.InsertLast(element);
}

void OWEngine::SortAnimations()
{
    std::stable_sort(marrayAnimations.begin(), marrayAnimations.end(), PredDisplayAnimations);
}

bool OWEngine::SortForMinimap()
{
    std::stable_sort(marrayElements.begin(), marrayElements.end(), OWMinimap::PredMinimap);
    return true;
}

OWSpriteVariant OWEngine::GetDefaultVariant() const
{
    switch (static_cast<OWambiance>(muiAmbiance)) {
    case OWambiance::Fog: return OWSpriteVariant::Fog;
    case OWambiance::Night: return OWSpriteVariant::Night;
    default: return OWSpriteVariant::Day;
    }
}

bool OWEngine::ChangeDetailLevel()
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr)
        return true;
    const OWGraphicConfig& config = profile->GetGraphicConfig();
    if (mpShadowPolygon)
        mpShadowPolygon->ChangeAspect(config.PatternsViewFields());
    for (OWElement* element : marrayElements)
        element->SetGraphicConfig(config);
    return true;
}

bool OWEngine::SetShadowPolygonPattern(bool pattern)
{
    OWPlayerProfile* profile = ActiveProfile();
    if (profile == nullptr || !mpShadowPolygon)
        return false;
    const ZEGeoVector2D& size = profile->GetGraphicConfig().GetScreenSize();
    mpShadowPolygon->Initialize(pattern, ZENarrow<uint16_t>(size.x), ZENarrow<uint16_t>(size.y));
    return true;
}
