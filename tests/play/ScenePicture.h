// A picture of the game view as it shows now, kept in the build folder for a person to look at: how
// a set piece of a sample level looks in play.
#pragma once

#include <string>

void KeepScenePicture(const std::string& name);
// The screen as the player sees it now, the interface over the view, kept beside the scene pictures.
void KeepScreenPicture(const std::string& name);
