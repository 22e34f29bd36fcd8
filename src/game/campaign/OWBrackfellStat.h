// The hideout report: what each production sector made, trained or healed the last time it worked,
// then the player's score, spared percentage and playing time.
#pragma once

#include "game/campaign/OWDebriefingStat.h"

#include <cstdint>
#include <string>

class OWSectorProduction;

class OWBrackfellStat : public OWDebriefingStat
{
public:
    // The active player profile's figures that close the report.
    struct ProfileFigures
    {
        int32_t mlScore = 0;
        int32_t mlSparedPercentage = 0;
        uint32_t mulPlayingTime = 0;   // seconds
    };

    explicit OWBrackfellStat(const ProfileFigures& figures) : mFigures(figures) {}

    std::wstring GetText() const override;
    static void GetProductionText(const OWSectorProduction& sector, std::wstring& text);
    static void GetTrainHealText(const OWSectorProduction& sector, std::wstring& text);
    static std::wstring GetAmmoText(const OWSectorProduction& sector);
    void GetScoreText(std::wstring& text) const;

private:
    ProfileFigures mFigures;
};
