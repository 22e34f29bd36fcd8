// The mission table of the sample campaign: which level and mission file each mission plays, when it
// is offered, what it costs in blazons and what it does to the state of the campaign when it ends.
#pragma once

#include "sampledata/tables/SDCsvTable.h"

inline constexpr size_t kSDMissionColumns = 44;

SDCsvTable SDMissionTable();
