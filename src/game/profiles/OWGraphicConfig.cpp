#include "game/profiles/OWGraphicConfig.h"

#include "zelibng/files/ZERecord.h"

#include <cmath>

namespace {

const char* const kRecordName = "OWGraphicConfig";

bool IsUsableSide(float side)
{
    return std::isfinite(side) && side >= 1.0f;
}

}   // namespace

bool OWGraphicConfig::Serialize(ZEFile& file)
{
    // The titbits flag is stored before the view-field one.
    ZERecord record(file, kRecordName);
    record.Field(mubMapAnimations)
        .Field(mubAlphaBlending)
        .Field(mubTitbits)
        .Field(mubPatternedViewFields)
        .Field(mScreenSize.x)
        .Field(mScreenSize.y);
    if (!record.Succeeded())
        return false;
    if (file.IsReading() && (!IsUsableSide(mScreenSize.x) || !IsUsableSide(mScreenSize.y)))
        mScreenSize = ZEGeoVector2D(kDefaultWidth, kDefaultHeight);
    return true;
}
