// Mission selection: which missions the campaign map offers after a mission, and which one comes next.

#include "game/campaign/OWCampaign.h"

#include "game/profiles/OWMissionProfile.h"
#include "zelibng/base/ZEError.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace {

// A selection that keeps coming out empty is forced after this many attempts.
constexpr int kSelectionAttempts = 10;
// Chance draws give 0 to 100 inclusive.
constexpr int kChanceDraws = 101;
// Only a starting value: SelectMissionsByLocation replaces it with the first mission's priority
// before any comparison.
constexpr uint16_t kNoPriority = 0xFFFF;
// A mission whose greatest age reaches this does not keep ageing once it is on offer.
constexpr uint16_t kEndlessAge = 1000;

bool Contains(const OWCampaign::MissionList& list, const OWMission* mission)
{
    return std::find(list.begin(), list.end(), mission) != list.end();
}

void Erase(OWCampaign::MissionList& list, const OWMission* mission)
{
    list.erase(std::remove(list.begin(), list.end(), mission), list.end());
}

// The list becomes that mission alone; the others leave it with age 0.
void KeepAlone(OWCampaign::MissionList& list, OWMission* kept)
{
    for (OWMission* mission : list)
        if (mission != kept)
            mission->muwAge = 0;
    list.assign(1, kept);
}

bool DrawAgainstChance(OWMission* mission)
{
    // An accessChance of 100 passes every draw; 30 passes draws 0 to 30 and fails 31 to 100.
    const int draw = std::rand() % kChanceDraws;
    if (draw <= mission->mpProfile->accessChance)
        return false;
    mission->muwAge = 0;
    return true;
}

}   // namespace

// Moves the campaign one mission on. A mission already set in mpNextMission is taken as it is;
// otherwise the offer is rebuilt, and the result is either its single mission or the hub, where
// the player goes on choosing.
OWMission* OWCampaign::DetermineNextMission()
{
    if (mpNextMission != nullptr) {
        mpPreviousMission = mpCurrentMission;
        mpCurrentMission = mpNextMission;
        // Cleared so that the next call builds a new offer instead of repeating this mission.
        mpNextMission = nullptr;
    } else {
        DetermineAccessibleMissions();
        // Winning a pseudo mission can change the list under the walk: walk a copy.
        const MissionList accessible = mAccessibleMissions;
        for (OWMission* mission : accessible)
            OWMission::WinEmptyPseudoMission(mission);
        AddAllToMissionTeam();
        mpPreviousMission = mpCurrentMission;
        // A single mission starts at once unless its profile sends it through the hideout. An
        // empty offer or several missions lead to the hub.
        const bool direct =
            mAccessibleMissions.size() == 1 && !mAccessibleMissions.front()->mpProfile->viaHideout;
        mpCurrentMission = direct ? mAccessibleMissions.front() : GetHub();
    }
    // The hub is no offered mission: in the history it would only push out missions that
    // SelectMissionsByRepetition has to know.
    if (mpCurrentMission != GetHub()) {
        RemoveAccessibleMission(mpCurrentMission);
        AddToHistory(mpCurrentMission);
    }
    return mpCurrentMission;
}

// Newest at the back, oldest dropped from the front, the order SelectMissionsByRepetition relies
// on.
void OWCampaign::AddToHistory(OWMission* mission)
{
    mHistory.push_back(mission);
    if (mHistory.size() > kHistoryLength)
        mHistory.pop_front();
}

// Starts at 1 because entry 0 is the hub. Missions still on offer from an earlier turn are not
// added twice and keep their age and status.
void OWCampaign::DetermineAccessibleMissions()
{
    for (size_t i = 1; i < mMissions.size(); ++i) {
        OWMission* mission = &mMissions[i];
        if (mission->IsAccessible() && !Contains(mAccessibleMissions, mission)) {
            mAccessibleMissions.push_back(mission);
            // Offered again, a mission played before may be played again.
            mission->mlStatus = OWmissionStatus::NotPlayed;
        }
    }
    // The accessible list goes first: its blazon step can refill the pending list, which the
    // second pass then narrows.
    SelectMissions(false);
    SelectMissions(true);
}

// Runs the filters from age to location, most of them only while more than one mission is left, so
// that they narrow a choice rather than remove the last candidate.
void OWCampaign::SelectMissions(bool pending)
{
    MissionList& target = pending ? mPendingMissions : mAccessibleMissions;
    for (int attempt = 0; attempt < kSelectionAttempts; ++attempt) {
        if (pending && target.empty())
            return;
        // The filters work on a copy, so an attempt that leaves nothing does not lose the list.
        // Their changes to the missions do stay and can make the next attempt succeed: two
        // missions both at a maxAge of 4 are dropped and set to age 0, and the second attempt
        // finds them young again.
        MissionList copy = target;
        if (copy.size() > 1) {
            SelectMissionsByAge(copy);
            if (copy.size() > 1)
                SelectMissionsByObligation(copy);
        }
        if (!pending) {
            if (copy.size() > 1)
                SelectBlazonMissionsByChance(copy);
            // Runs even for one mission or none, because it also sets mpBlazonMission.
            SelectMissionsByBlazons(copy);
        }
        if (copy.size() > 1) {
            SelectMissionsByRepetition(copy);
            if (copy.size() > 1)
                SelectNonBlazonMissionsByChance(copy);
            if (copy.size() > 1)
                SelectMissionsByLocation(copy);
        }
        if (!copy.empty()) {
            target = copy;
            return;
        }
    }
    ZEError(false, __FILE__, __LINE__,
            "OWCampaign: unable to determine accessible mission (see following report) !");
    LogReport();
    ZEError(false, __FILE__, __LINE__, "OWCampaign: forcing mission !");
    // Reached with an empty accessible list too, which then stays empty. Otherwise the blazon step
    // runs again so that mpBlazonMission matches this list before one mission is drawn.
    MissionList copy = target;
    if (!pending)
        SelectMissionsByBlazons(copy);
    if (copy.size() <= 1) {
        target = copy;
        return;
    }
    OWMission* chosen = copy[static_cast<size_t>(std::rand()) % copy.size()];
    if (!pending)
        KeepAlone(target, chosen);
    else
        target.assign(1, chosen);
}

// Drops missions that have reached their greatest age. A historical mission on its last turn, such
// as age 4 with maxAge 5, ends the walk and becomes the only choice.
void OWCampaign::SelectMissionsByAge(MissionList& list)
{
    for (size_t i = 0; i < list.size();) {
        OWMission* mission = list[i];
        const int maxAge = mission->mpProfile->maxAge;
        if (mission->mpProfile->type == OWmissionType::Historical && mission->muwAge == maxAge - 1) {
            KeepAlone(list, mission);
            return;
        }
        if (mission->muwAge != maxAge) {
            ++i;
            continue;
        }
        mission->muwAge = 0;
        // The index stays put, as the next mission moves into this place.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // A blazon mission that expires unplayed counts as lost, with the ARES change and status
        // that SetMissionDone applies.
        if (mission->mlStatus == OWmissionStatus::NotPlayed && mission->RequireBlazons())
            SetMissionDone(false, mission);
    }
}

// Relies on the comparison putting obligatory missions first: only the first two entries are
// looked at.
void OWCampaign::SelectMissionsByObligation(MissionList& list)
{
    std::stable_sort(list.begin(), list.end(), OWMission::CompareByObligation);
    if (list.size() < 2 || !list[0]->mpProfile->isObligatory)
        return;
    if (list[1]->mpProfile->isObligatory)
        ZEError(true, __FILE__, __LINE__,
                "OWCampaign: when building the accessible mission list, more than one obligatory missions "
                "have been "
                "encountered !\n");
    KeepAlone(list, list[0]);
}

// Only blazon missions of age 0 face the draw; one that has aged on offer keeps its place. If
// every mission fails, the whole list comes back.
void OWCampaign::SelectBlazonMissionsByChance(MissionList& list)
{
    const MissionList copy = list;
    list.clear();
    for (OWMission* mission : copy)
        if (!HasBlazonMissionNoAccessChance(mission))
            list.push_back(mission);
    if (list.empty())
        list = copy;
}

// The counterpart for missions that need no blazons, with the same return of the full list when
// nothing passes.
void OWCampaign::SelectNonBlazonMissionsByChance(MissionList& list)
{
    const MissionList copy = list;
    list.clear();
    for (OWMission* mission : copy)
        if (!HasNonBlazonMissionNoAccessChance(mission))
            list.push_back(mission);
    if (list.empty())
        list = copy;
}

bool OWCampaign::HasBlazonMissionNoAccessChance(OWMission* mission)
{
    if (!mission->RequireBlazons() || mission->muwAge != 0)
        return false;
    return DrawAgainstChance(mission);
}

bool OWCampaign::HasNonBlazonMissionNoAccessChance(OWMission* mission)
{
    if (mission->RequireBlazons() || mission->muwAge != 0)
        return false;
    return DrawAgainstChance(mission);
}

// Leaves at most one mission that requires blazons, the first in the list. From A and B requiring
// blazons, C producing them and D doing neither, A and D stay, B goes back to age 0 and C becomes
// pending.
void OWCampaign::SelectMissionsByBlazons(MissionList& list)
{
    // With no choice to make, the pending list is left as it stands.
    if (list.size() <= 1) {
        mpBlazonMission = list.size() == 1 && list[0]->RequireBlazons() ? list[0] : nullptr;
        return;
    }
    ClearAccessibleMissions(mPendingMissions);
    mpBlazonMission = nullptr;
    for (OWMission* mission : list)
        if (mission->RequireBlazons()) {
            mpBlazonMission = mission;
            break;
        }
    MissionList kept;
    for (OWMission* mission : list) {
        const bool offered = mission == mpBlazonMission;
        if (!offered && mission->RequireBlazons()) {
            mission->muwAge = 0;
        } else if (!offered && mission->ProduceBlazons()) {
            // While a blazon mission is offered, the missions that give blazons wait on the campaign map.
            if (mpBlazonMission == nullptr)
                mission->muwAge = 0;
            else
                mPendingMissions.push_back(mission);
        } else {
            kept.push_back(mission);
        }
    }
    list = kept;
}

// Walks the history from the newest entry and stops at one mission. For A, B and C, played in that
// order, C and then B go, leaving A, the one played longest ago.
void OWCampaign::SelectMissionsByRepetition(MissionList& list)
{
    for (auto entry = mHistory.rbegin(); entry != mHistory.rend() && list.size() > 1; ++entry)
        if (Contains(list, *entry)) {
            (*entry)->muwAge = 0;
            Erase(list, *entry);
        }
}

// Compares each mission only with the last one kept, so the sort must bring missions of one
// location together.
void OWCampaign::SelectMissionsByLocation(MissionList& list)
{
    std::stable_sort(list.begin(), list.end(), OWMission::CompareByLocationAndPriority);
    MissionList kept;
    OWmissionLocation location = static_cast<OWmissionLocation>(0);
    uint16_t priority = kNoPriority;
    for (OWMission* mission : list) {
        const OWMissionProfile& profile = *mission->mpProfile;
        // The first mission always starts a place, even one stored with the starting place's number.
        if (kept.empty() || profile.location != location) {
            location = profile.location;
            priority = profile.priority;
            kept.push_back(mission);
        } else if (profile.priority == priority) {
            ZEError(
                true, __FILE__, __LINE__,
                "OWCampaign: two candidate missions have the same location and the same priority. Ach !\n");
        } else if (profile.priority > priority) {
            mission->muwAge = 0;
        } else {
            // A lower number on another level of the same place wins it: one mission per place.
            kept.back()->muwAge = 0;
            kept.back() = mission;
            priority = profile.priority;
        }
    }
    list = kept;
}

// Takes the chosen mission off the offer and ages the others by a turn. Null stands for the
// mission already in mpNextMission.
void OWCampaign::SelectNextMission(OWMission* mission)
{
    if (mission == nullptr)
        mission = mpNextMission;
    // A copy, since the chosen mission is erased from the real list during the walk.
    const MissionList accessible = mAccessibleMissions;
    for (OWMission* other : accessible) {
        if (other == mission) {
            mpNextMission = mission;
            mission->muwAge = 0;
            Erase(mAccessibleMissions, mission);
            continue;
        }
        const uint16_t maxAge = other->mpProfile->maxAge;
        // A mission with an endless age only goes from 0 to 1, enough to spare it the chance draws
        // made at age 0.
        if (maxAge < kEndlessAge || other->muwAge == 0)
            ++other->muwAge;
        // Applies past the limit, not at it: with maxAge 3, the step from 3 to 4 triggers it.
        if (other->muwAge > maxAge)
            SetARES(other->mpProfile->aresWhenExpired);
    }
}

// A mission that is not on offer keeps its age.
void OWCampaign::RemoveAccessibleMission(OWMission* mission)
{
    if (!Contains(mAccessibleMissions, mission))
        return;
    mission->muwAge = 0;
    Erase(mAccessibleMissions, mission);
}

void OWCampaign::ClearAccessibleMissions(MissionList& list)
{
    for (OWMission* mission : list)
        mission->muwAge = 0;
    list.clear();
}

// The pending missions join those already on offer and keep their ages.
void OWCampaign::SwapPendingToAccessibleMissions()
{
    mAccessibleMissions.insert(mAccessibleMissions.end(), mPendingMissions.begin(), mPendingMissions.end());
    mPendingMissions.clear();
}

// DetermineNextMission takes this mission without any selection, so the team is filled here
// instead.
void OWCampaign::ForceNextMission(OWMission* mission)
{
    mpNextMission = mission;
    AddAllToMissionTeam();
}

// Both names must match, ignoring case. When nothing matches and add is false, mpNextMission keeps
// its earlier value, but the team is still filled.
void OWCampaign::ForceNextMission(const std::string& missionFile, const std::string& levelName, bool add)
{
    OWMission* found = nullptr;
    for (OWMission& mission : mMissions)
        if (strcasecmp(mission.mpProfile->levelName.c_str(), levelName.c_str()) == 0 &&
            strcasecmp(mission.mpProfile->missionFile.c_str(), missionFile.c_str()) == 0) {
            found = &mission;
            break;
        }
    if (found == nullptr && add) {
        mMissions.emplace_back(mProfileManager.AddForcedMission(levelName, missionFile, missionFile));
        found = &mMissions.back();
    }
    if (found != nullptr)
        mpNextMission = found;
    AddAllToMissionTeam();
}
