// A picture of the game view as it shows now, kept in the build folder for a person to look at: how
// a set piece of a sample level looks in play.
#pragma once

#include <string>

void KeepScenePicture(const std::string& name);
