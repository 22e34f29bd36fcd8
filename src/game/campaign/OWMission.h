// A mission of the campaign: its profile, how long it has been offered, the price of its blazons and
// whether it was won or lost. The campaign holds one per mission profile.
#pragma once

#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>

struct OWMissionProfile;

struct OWMission
{
    const OWMissionProfile* mpProfile = nullptr;   // the profile manager's
    uint16_t muwAge = 0;
    uint16_t muwBlazonPrice = 0;
    OWmissionStatus mStatus = OWmissionStatus::NotPlayed;
};
