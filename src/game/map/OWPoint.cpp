/*
 * Fills a point's float coordinates from a level file, x before y, negatives included.
 */
#include "game/map/OWPoint.h"

#include "zelibng/files/ZEFile.h"

void OWPoint::InitializeFromOldLevelFile(ZEFile& file)
{
    int16_t px = 0;
    int16_t py = 0;
    file.Serialize(px);
    file.Serialize(py);
    x = static_cast<float>(px);
    y = static_cast<float>(py);
}
