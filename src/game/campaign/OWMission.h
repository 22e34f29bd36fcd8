// A mission of the campaign: its profile, how long it has been offered, the price of its blazons and
// whether it was won or lost. The campaign holds one per mission profile and decides by the rules here
// whether a mission may be offered.
#pragma once

#include "game/core/OWCampaignVocabulary.h"

#include <cstdint>
#include <string>

struct OWMissionProfile;
class ZEFile;

class OWMission
{
public:
    OWMission() = default;
    explicit OWMission(const OWMissionProfile* profile);
    OWMission(const OWMission&) = default;
    OWMission& operator=(const OWMission&) = default;

    // Whether the campaign may offer the mission now; the second form tells why not.
    bool IsAccessible() const;
    bool IsAccessible(std::string& reason) const;
    // With true: every required mission has been played. With false: no excluding mission has.
    bool AreRequiredMissionStatusValid(bool played) const;

    bool RequireBlazons() const;
    bool ProduceBlazons() const;
    bool IsPseudo() const;
    uint32_t GetID() const;
    static bool DoesRequireBlazons(const OWMission* mission) { return mission->RequireBlazons(); }
    // Orderings of mission selection: obligatory first; by level name, then by priority.
    static bool CompareByObligation(const OWMission* a, const OWMission* b);
    static bool CompareByLocationAndPriority(const OWMission* a, const OWMission* b);
    // A pseudo mission that asks for no blazon is won at once.
    static void WinEmptyPseudoMission(OWMission* mission);

    bool Serialize(ZEFile& file);

    const OWMissionProfile* mpProfile = nullptr;   // the profile manager's
    uint16_t muwAge = 0;
    uint16_t muwBlazonPrice = 0;
    OWmissionStatus mlStatus = OWmissionStatus::NotPlayed;
};
