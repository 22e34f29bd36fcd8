// What the brains' saving code shares: a failed transfer that leaves a brain half read is fatal.
#pragma once

#include "zelibng/base/ZEError.h"

namespace OWBrainRecords {

// A reference, a block or a record of a brain that does not transfer leaves the brain half read.
inline bool Vital(bool ok)
{
    if (!ok)
        ZEError(true, __FILE__, __LINE__, "Serialization failed");
    return ok;
}

}   // namespace OWBrainRecords
