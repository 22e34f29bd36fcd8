// The targets of a mission's own files: the mission built from them as the game starts it, and played
// for a few frames. The compiled script's target runs the mission's script, the pages of its opening
// read through.
#pragma once

#include "FuzzInput.h"

#include <string>

FuzzTarget MakeMissionTarget(const std::string& file, bool withScript);
