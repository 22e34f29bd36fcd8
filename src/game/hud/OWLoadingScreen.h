// The picture shown while a mission loads: the mission's own background with a line of text and a bar
// that fills as the level's files are read. The level loader sets the text and the progress.
#pragma once

#include <cstdint>

class OWMission;

class OWLoadingScreen
{
public:
    void Initialize(const OWMission* mission, uint32_t ambiance, float fullProgress);
    void Refresh();
    void Close();

    uint32_t mulText = 0;      // an entry of the screen's string table
    float mfProgress = 0.0f;   // out of the full progress
};

extern OWLoadingScreen gLoadingScreen;
