// The missions of the sample campaign that play on the two maps: the hideout in Brackfell, where the gang
// gathers between missions, and the rescue in Greymarch, the first mission, which teaches itself. Each is
// written as its mission file and its compiled script beside it.
#pragma once

#include "sampledata/level/SDLevel.h"
#include "sampledata/level/SDMissionFile.h"
#include "sampledata/script/SDScriptAssembler.h"

#include <filesystem>

namespace SDSampleMissions {

// The mission's records, its map's mission part (script points and zones, tactical points) and its
// script.
struct Mission
{
    SDMissionFile mFile;
    SDLevelMap mMap;
    SDScriptAssembler mScript;
};

Mission Hideout(const SDLevel& brackfell);
Mission Rescue(const SDLevel& greymarch);
Mission Ambush(const SDLevel& brackfell);
Mission Assault(const SDLevel& greymarch);
Mission BrackfellOutro(const SDLevel& brackfell);

// Writes the ".owm" and ".scb" of every mission into the levels folder.
bool Write(const std::filesystem::path& levels, const SDLevel& brackfell, const SDLevel& greymarch);

}   // namespace SDSampleMissions
