// One call in progress on a script machine: its parameters, the slot where the functions it calls leave
// their results, where its caller resumes, and its own local variables and temporaries.

#pragma once

#include "virtualmachine/VMArray.h"

#include <cstdint>

struct VMActivationRecord
{
    // Where a call made by the host resumes: back to the host.
    static constexpr std::int32_t kReturnToHost = -1;

    VMArray mParameters;               // 4 bytes a parameter, in push order
    std::int32_t mslReturnValue = 0;   // set by the ReturnVal of a callee, read by GetReturn
    std::int32_t mslReturnPosition = kReturnToHost;
    VMArray mVolatile;      // local variables
    VMArray mTemporaries;   // expression temporaries
};
