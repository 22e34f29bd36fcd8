// A mission of the mission table: the level and mission file it plays, its kind and place on the
// campaign map, the conditions under which it is offered, what it costs in blazons, what it changes in
// the ARES state, the characters and actions it needs and the music it plays. The start slot count and
// the required actions come from the mission file, not from the table.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"

#include <cstdint>
#include <string>
#include <vector>

struct OWCharacterProfile;

struct OWMissionProfile
{
    static constexpr int kAresStateCount = 10;
    static constexpr std::int32_t kNoRansomLimit = 200000;
    static constexpr std::int8_t kAresUnchanged = -1;
    // The pseudo mission file of a mission that has no file.
    static constexpr const char* kImpossibleMissionFile = "Impossible_mission";

    std::uint32_t id = 0;   // two characters, the first in the low byte
    std::string levelName;
    std::string missionFile;   // without folder and extension
    std::string missionName;
    OWmissionType type = OWmissionType::None;
    bool viaHideout = false;
    OWmissionLocation location = OWmissionLocation::None;
    std::int32_t minRansom = 0;
    std::int32_t maxRansom = 0;
    std::uint16_t minGangSize = 0;
    std::uint16_t maxGangSize = 0;
    std::uint16_t maxAge = 0;
    std::uint16_t accessChance = 0;
    std::uint16_t priority = 0;   // order among the missions of one level
    std::uint16_t productionValue = 0;
    bool aresDependent = false;
    bool aresAllowed[kAresStateCount] = {};
    bool isObligatory = false;
    std::int8_t aresWhenWon = 0;
    std::int8_t aresWhenLost = 0;
    std::int8_t aresWhenExpired = 0;
    std::uint16_t minNewPeasants = 0;
    std::uint16_t maxNewPeasants = 0;
    std::uint16_t blazonsRequired = 0;
    std::uint16_t blazonsDeducted = 0;
    std::uint16_t blazonPrice = 0;
    std::uint16_t blazonPriceRise = 0;
    std::uint16_t peasantsPerBlazon = 0;
    std::uint16_t slotCount = 0;
    std::vector<const OWCharacterProfile*> requiredCharacters;
    std::vector<OWaction> requiredActions;
    std::vector<std::uint32_t> requiredMissions;
    std::vector<std::uint32_t> excludingMissions;
    std::string greenMusic;    // quiet
    std::string yellowMusic;   // alert
    std::string redMusic;      // fight

    bool RequiresBlazons() const { return type == OWmissionType::Attack || type == OWmissionType::Pseudo; }
    bool ProducesBlazons() const { return type == OWmissionType::Attack || type == OWmissionType::Tactical; }
    bool HasMissionFile() const { return missionFile != kImpossibleMissionFile; }
};
