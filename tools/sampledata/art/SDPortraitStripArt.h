// The pictures of a gang member's portrait in the bottom strip: the plate with his face (the name is
// written on its right part), the life gauge full and empty, the scroll strip, his action buttons, the
// sword laid over the face in a fight; the amulet, guard and trumpet signs, the quick-action slots, the
// information popup and its pips.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "zelibng/resources/ZEResourceType.h"

#include <cstdint>
#include <vector>

namespace SDPortraitStripArt {

// One resource of the strip: its id, its kind (a plain picture when the kind is Picture) and its slots.
struct Resource
{
    int32_t mlId = 0;
    ZEResourceType mType = ZEResourceType::Picture;
    std::vector<SDCanvas> mSlots;
};

std::vector<Resource> Resources();

}   // namespace SDPortraitStripArt
