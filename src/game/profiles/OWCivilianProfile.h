// A civilian of the civilian table: its names, its kind, whether it is hostile, and its voice.
#pragma once

#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>
#include <string>

struct OWCivilianProfile
{
    std::string key;
    std::string name;
    std::string thirdName;
    OWcivilianType type = OWcivilianType::Man;
    OWattitude attitude = OWattitude::Hostile;
    std::uint32_t exclamationId = 0;
};
