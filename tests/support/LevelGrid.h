#pragma once
// The map side of a written level read into an engine's grid and path graph, as the engine's own
// loading does, without the rest of the level: motion areas, materials, sight obstacles, elevation
// lines, lifts, buildings and jumps. The pathfinder is turned on afterwards. A failure is a test failure.
#include <filesystem>

class OWEngine;

void ReadLevelGrid(OWEngine& engine, const std::filesystem::path& protoFile, int width, int height);
