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
    record.Field(mubMapAnimations).Field(mubAlphaBlending).Field(mubTitbits).Field(mubPatternedViewFields);
    if (!record.Succeeded())
        return false;
    // A size cut short is not the record's failure: what the file held is taken.
    static_cast<void>(file.Serialize(mScreenSize.x));
    static_cast<void>(file.Serialize(mScreenSize.y));
    // Start-up opens the screen at this size: a side of no pixels, or one that is no number, converted
    // to the video mode's integers, gives no screen to play on.
    if (file.IsReading() && (!IsUsableSide(mScreenSize.x) || !IsUsableSide(mScreenSize.y)))
        mScreenSize = ZEGeoVector2D(kDefaultWidth, kDefaultHeight);
    return true;
}
