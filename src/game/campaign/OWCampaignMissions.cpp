// The outcome of missions and the rules by which blazons are won, bought or paid for.

#include "game/campaign/OWCampaign.h"

#include "game/profiles/OWMissionProfile.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>

namespace {

// Need of the mission after deductions, before counting blazons already gathered; callers compare
// it with that count. Signed on purpose: required 2, deducted 3 gives -1, which no count from 0 up
// is below.
int32_t BlazonsStillMissing(const OWMission& mission)
{
    return static_cast<int32_t>(mission.mpProfile->blazonsRequired) -
           static_cast<int32_t>(mission.mpProfile->blazonsDeducted);
}

}   // namespace

// A null mission means the current one. Losing the blazon mission also empties the gathered
// blazons, so none carry over to the next one.
void OWCampaign::SetMissionDone(bool won, OWMission* mission)
{
    if (mission == nullptr)
        mission = mpCurrentMission;
    const OWMissionProfile& profile = *mission->mpProfile;
    if (won) {
        SetARES(profile.aresWhenWon);
        mission->mlStatus = OWmissionStatus::Won;
    } else {
        SetARES(profile.aresWhenLost);
        mission->mlStatus = OWmissionStatus::Lost;
        if (mission == mpBlazonMission)
            SetValue(OWCampaignValue::Blazons, 0);
    }
    if (mission == mpBlazonMission && mission->IsPseudo()) {
        mulLastPseudoMissionID = profile.id;
        mlLastPseudoMissionStatus = static_cast<int32_t>(mission->mlStatus);
    }
}

// The deduction counts only while the blazon mission is not the current one: required 5, deducted
// 2 gives 3, but 5 once it is being played.
uint16_t OWCampaign::GetMaxNumberOfBlazons() const
{
    if (mpBlazonMission != nullptr && mpBlazonMission != mpCurrentMission)
        return static_cast<uint16_t>(mpBlazonMission->mpProfile->blazonsRequired -
                                     mpBlazonMission->mpProfile->blazonsDeducted);
    // Without any mission there are none to gather.
    return mpCurrentMission != nullptr ? mpCurrentMission->mpProfile->blazonsRequired : 0;
}

// The age test asks for a turn to spare: with maxAge 5, age 3 passes and age 4 does not, as one
// more turn reaches the age at which SelectMissionsByAge drops a mission.
bool OWCampaign::CanConvertMissionToBlazons(const OWMission& mission) const
{
    return !mPendingMissions.empty() &&
           (mission.muwAge + 1 < mission.mpProfile->maxAge || mission.IsPseudo()) &&
           GetValue(OWCampaignValue::Blazons) < BlazonsStillMissing(mission);
}

bool OWCampaign::CanConvertMoneyToBlazons(const OWMission& mission) const
{
    return mission.muwBlazonPrice <= GetValue(OWCampaignValue::Ransom) &&
           GetValue(OWCampaignValue::Blazons) < BlazonsStillMissing(mission);
}

bool OWCampaign::CanConvertFellhandsToBlazons(const OWMission& mission) const
{
    return GetValue(OWCampaignValue::Blazons) < BlazonsStillMissing(mission) &&
           GetNumberOfPeasantsInGang() >= mission.mpProfile->peasantsPerBlazon;
}

uint16_t OWCampaign::GetNumberOfPeasantsInGang() const
{
    return static_cast<uint16_t>(std::count_if(
        mGang.begin(), mGang.end(), [](const OWPCDescription* member) { return !member->IsVIP(); }));
}

// Needs mpNextMission set. Counts the mission team, not the whole gang, and gives whole blazons'
// worth: 3 peasants per blazon, a team of 10 and 2 blazons missing give 3 * min(3, 2) = 6.
uint16_t OWCampaign::GetNumberOfPeasantsToConvertToBlazons() const
{
    const OWMissionProfile& profile = *mpNextMission->mpProfile;
    const uint16_t perBlazon = profile.peasantsPerBlazon;
    if (perBlazon == 0)
        ZEError(true, __FILE__, __LINE__,
                "ABSOLUT VERBOTEN : The peasant to blazon quotation is zero, this would lead to a division "
                "by zero !");
    const uint16_t team = static_cast<uint16_t>(mMissionTeam.size());
    // Unsigned, so it relies on the gathered blazons not exceeding the need.
    const uint16_t missing = static_cast<uint16_t>(profile.blazonsRequired - profile.blazonsDeducted -
                                                   static_cast<uint16_t>(GetValue(OWCampaignValue::Blazons)));
    return static_cast<uint16_t>(perBlazon *
                                 std::min<uint16_t>(static_cast<uint16_t>(team / perBlazon), missing));
}
