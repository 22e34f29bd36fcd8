/*
 * Decides whether the campaign may offer a mission and writes or reads the mission's record. The
 * rules compare limits from the profile with current values of the one campaign object, so both
 * mpProfile and OWCampaign::mpCampaign must be set before they run. IsAccessible tests the plain
 * limits first, then asks AreRequiredMissionStatusValid twice, for the required and for the
 * excluding missions. The orderings read nothing but the two profiles.
 */
#include "game/campaign/OWMission.h"

#include "game/campaign/OWCampaign.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "zelibng/files/ZERecord.h"

#include <cstring>

namespace {

// Bytes the record keeps free.
constexpr int kReservedBytes = 4;

}   // namespace

// The profile must not be null, as its blazon price is copied here. From then on the mission has a
// price of its own, which the record stores.
OWMission::OWMission(const OWMissionProfile* profile)
    : mpProfile(profile), muwBlazonPrice(profile->blazonPrice)
{}

bool OWMission::IsAccessible() const
{
    std::string reason;
    return IsAccessible(reason);
}

// The first test that fails sets the reason, so a mission with several obstacles reports just one.
// The gang limits are inclusive but the age limit is not: with maxAge 3, ages 0 to 2 pass and 3 is
// refused.
bool OWMission::IsAccessible(std::string& reason) const
{
    const OWCampaign& campaign = *OWCampaign::mpCampaign;
    const OWMissionProfile& profile = *mpProfile;
    // A debt reads as a great fortune: the ransom is compared unsigned.
    const uint32_t ransom = static_cast<uint32_t>(campaign.GetValue(OWCampaignValue::Ransom));
    const size_t gang = campaign.GetGang().size();
    // Matters only to missions that depend on it. kNoARES passes; any other value is checked
    // against the range of aresAllowed before it serves as an index.
    const int8_t ares = campaign.GetARES();
    if (ransom < static_cast<uint32_t>(profile.minRansom))
        reason = "Not enough money";
    else if (ransom > static_cast<uint32_t>(profile.maxRansom) &&
             profile.maxRansom != OWMissionProfile::kNoRansomLimit)
        reason = "Too much money";
    else if (gang < profile.minGangSize)
        reason = "Not enough gang members";
    else if (gang > profile.maxGangSize)
        reason = "Too many gang members";
    else if (muwAge >= profile.maxAge)
        reason = "Age limit exceeded";
    else if (profile.aresDependent && ares != OWCampaign::kNoARES &&
             (ares < 0 || ares >= OWMissionProfile::kAresStateCount || !profile.aresAllowed[ares]))
        reason = "Incompatible with ARES state";
    else if (!AreRequiredMissionStatusValid(true))
        reason = "Some missions are required to be played";
    else if (!AreRequiredMissionStatusValid(false))
        reason = "Some missions are required not to be played";
    else {
        reason = "OK";
        return true;
    }
    return false;
}

// A lost mission counts as played, since only NotPlayed is told apart. An empty list passes either
// way. An unknown id therefore blocks the mission when it is required and does nothing when it is
// excluding.
bool OWMission::AreRequiredMissionStatusValid(bool played) const
{
    OWCampaign& campaign = *OWCampaign::mpCampaign;
    const auto& ids = played ? mpProfile->requiredMissions : mpProfile->excludingMissions;
    for (uint32_t id : ids) {
        // An id that names no mission counts as a mission never played.
        const OWMission* mission = campaign.GetMission(id);
        const bool wasPlayed = mission != nullptr && mission->mlStatus != OWmissionStatus::NotPlayed;
        if (wasPlayed != played)
            return false;
    }
    return true;
}

bool OWMission::RequireBlazons() const
{
    return mpProfile->RequiresBlazons();
}

bool OWMission::ProduceBlazons() const
{
    return mpProfile->ProducesBlazons();
}

bool OWMission::IsPseudo() const
{
    return mpProfile->type == OWmissionType::Pseudo;
}

uint32_t OWMission::GetID() const
{
    return mpProfile->id;
}

// Two obligatory missions, or two that are not, compare as equal, so only a stable sort keeps
// their former order.
bool OWMission::CompareByObligation(const OWMission* a, const OWMission* b)
{
    return a->mpProfile->isObligatory && !b->mpProfile->isObligatory;
}

// Missions of one level become neighbours, the lower priority number first: 1 comes before 2.
bool OWMission::CompareByLocationAndPriority(const OWMission* a, const OWMission* b)
{
    const int order = std::strcmp(a->mpProfile->levelName.c_str(), b->mpProfile->levelName.c_str());
    return order < 0 || (order == 0 && a->mpProfile->priority < b->mpProfile->priority);
}

void OWMission::WinEmptyPseudoMission(OWMission* mission)
{
    if (mission->IsPseudo() && mission->mpProfile->blazonsRequired == 0)
        OWCampaign::mpCampaign->SetMissionDone(true, mission);
}

bool OWMission::Serialize(ZEFile& file)
{
    const OWProfileManager& manager = *OWProfileManager::GetInstance();
    // Read into a local first, so mpProfile keeps its old value when the record fails.
    const OWMissionProfile* profile = mpProfile;
    ZERecord record(file, "OWMission");
    record.Field(muwAge).Field(muwBlazonPrice).Field(mlStatus).Reserved(kReservedBytes);
    record.With([&](ZEFile& stream) { return manager.SerializeProfilePointer(stream, profile); });
    // A record read without its profile is refused, whichever field broke off: the campaign reads its
    // missions into fresh entries, which have no profile to keep, and every rule of a mission reads it.
    if (!record.Succeeded())
        return false;
    if (record.IsReading())
        mpProfile = profile;
    return true;
}
