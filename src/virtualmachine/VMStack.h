// The call stack of a script machine: the parameters pushed for the next call, and the calls in progress,
// oldest first; the last one is the current call.

#pragma once

#include "virtualmachine/VMActivationRecord.h"

#include <vector>

struct VMStack
{
    VMArray mPendingParameters;
    std::vector<VMActivationRecord> mlRecords;
};
