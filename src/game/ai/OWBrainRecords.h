// What the brains' saving code shares: a failed transfer that leaves a brain half read is fatal, and a
// count read back must fit in what is left of the file.
#pragma once

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstdint>

namespace OWBrainRecords {

// A reference, a block or a record of a brain that does not transfer leaves the brain half read.
inline bool Vital(bool ok)
{
    if (!ok)
        ZEError(true, __FILE__, __LINE__, "Serialization failed");
    return ok;
}

// A count read back cannot promise more entries than the rest of the file holds.
inline bool CountFits(const ZEFile& file, uint32_t count, int bytesEach)
{
    return !file.IsReading() || static_cast<int64_t>(count) * bytesEach <=
                                    static_cast<int64_t>(file.GetSize()) - file.GetPosition();
}

}   // namespace OWBrainRecords
