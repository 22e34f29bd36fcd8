// A picture of the screen as the game shows it now, kept in the build folder for a person to look at: how
// a set piece of a sample level looks in play.
#pragma once

#include <string>

void KeepScenePicture(const std::string& name);
