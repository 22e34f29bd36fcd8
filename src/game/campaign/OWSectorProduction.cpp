// A production sector's rules and record; what it does in the running hideout level is in
// OWSectorProductionLevel.cpp.

#include "game/campaign/OWSectorProduction.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWContainerToolbox.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWPCDescription.h"
#include "game/map/OWSectorScript.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/files/ZERecord.h"

#include <algorithm>
#include <strings.h>

namespace {

// The stream versions that changed the worker's record.
constexpr uint32_t kSinceDroppedObstacle = 46;
constexpr uint32_t kSinceObstacle = 47;
// The sum of 12 leaves out the obstacle index, which streams before version 46 do not hold.
constexpr int kOccupantBytes = 4 + 4 + 4;

// A workshop's strength is counted in thousandths of an item per worker; training and healing in
// hundredths of a point. A specialist multiplies by the numerator over the denominator.
constexpr uint64_t kItemScale = 1000;
constexpr uint64_t kPointScale = 100;
// Kept as a fraction so that the formulas stay in whole numbers and round down once, at their
// final division.
struct Bonus
{
    uint64_t numerator;
    uint64_t denominator;
};
constexpr Bonus kWorkshopSpecialist{3, 2};
constexpr Bonus kTrainerSpecialist{2, 1};
constexpr Bonus kHealerSpecialist{3, 2};
constexpr Bonus kNoSpecialist{1, 1};

struct SectorKind
{
    OWaction action;
    const char* specialist;
};
// The row is picked by the numeric value of the sector type, so the rows must keep the order of
// the enumeration. An action of None marks a sector that makes no items, and a null name one
// without a specialist.
const SectorKind kKinds[kProductionSectorCount] = {
    {OWaction::Bow, "Tarlen des bois"},  {OWaction::Purse, "Tarlen des bois"}, {OWaction::Stone, "Penwick"},
    {OWaction::Apple, "Quellin"},        {OWaction::Ale, "Dunmolt"},           {OWaction::Eat, "Dunmolt"},
    {OWaction::Heal, "Ysmere"},          {OWaction::Net, "Quellin"},           {OWaction::Wasp, "Dunmolt"},
    {OWaction::None, "Tarlen des bois"}, {OWaction::None, "Bramlet"},          {OWaction::None, "Dunmolt"},
    {OWaction::None, nullptr},
};

// A missing mission counts as not won, so the callers may pass null and need no test of their own
// before they read the mission's profile.
bool IsWon(const OWMission* mission)
{
    return mission != nullptr && mission->mlStatus == OWmissionStatus::Won;
}

}   // namespace

OWSectorProduction::OWSectorProduction(Type type) : mType(type) {}

const char* OWSectorProduction::GetSpecialistName(Type type)
{
    // The type can come straight from an archive. The unsigned cast turns a negative value into a
    // large one, so a single comparison keeps every bad index out of the table.
    const auto index = static_cast<uint32_t>(type);
    return index < kProductionSectorCount ? kKinds[index].specialist : nullptr;
}

OWaction OWSectorProduction::ConvertTypeToAction(Type type)
{
    const auto index = static_cast<uint32_t>(type);
    return index < kProductionSectorCount ? kKinds[index].action : OWaction::None;
}

bool OWSectorProduction::IsWorkshop() const
{
    return ConvertTypeToAction(mType) != OWaction::None;
}

// Compares profile names without regard to case and stops at the first match. A second specialist
// therefore adds nothing, as the formulas only ask whether there is one.
OWPCDescription* OWSectorProduction::GetSpecialist() const
{
    const char* name = GetSpecialistName(mType);
    if (name == nullptr)
        return nullptr;
    for (const Occupant& occupant : mOccupants)
        if (occupant.mpCharacter != nullptr &&
            strcasecmp(occupant.mpCharacter->mpProfile->name.c_str(), name) == 0)
            return occupant.mpCharacter;
    return nullptr;
}

// RecordOccupants asks this before it lists a worker, so the relic place ends up with an empty
// list and the archery ground with bow users only.
bool OWSectorProduction::IsOccupantValid(const OWPCDescription& description) const
{
    switch (mType) {
    case Type::ArcheryTraining: return description.HasAction(OWaction::Bow);
    case Type::RelicPlace: return false;
    default: return true;
    }
}

// Multiplies everything before dividing, in 64 bits, so that small strengths are not rounded away
// early. With a value of 500, three workers and a production value of 1, the result is 1500 / 1000
// = 1 item; with the specialist among them it is 4500 / 2000 = 2. No workers make nothing.
uint16_t OWSectorProduction::ComputeProduction(const OWMission* mission) const
{
    if (!IsWon(mission))
        return 0;
    const Bonus bonus = GetSpecialist() != nullptr ? kWorkshopSpecialist : kNoSpecialist;
    return static_cast<uint16_t>(uint64_t{muwValue} * bonus.numerator * mOccupants.size() *
                                 mission->mpProfile->productionValue / (kItemScale * bonus.denominator));
}

// The points are for each worker, so the head count plays no part. With a value of 150 and a
// production value of 1, a worker gets 150 / 100 = 1 point, or 300 / 100 = 3 when the specialist
// is there.
uint16_t OWSectorProduction::ComputeExperience(const OWMission* mission) const
{
    if (!IsWon(mission))
        return 0;
    const Bonus bonus = GetSpecialist() != nullptr ? kTrainerSpecialist : kNoSpecialist;
    return static_cast<uint16_t>(uint64_t{muwValue} * bonus.numerator * mission->mpProfile->productionValue /
                                 (kPointScale * bonus.denominator));
}

// Life points for each worker, again without the head count. With a value of 250 and a production
// value of 1 this gives 250 / 100 = 2, or 750 / 200 = 3 with the specialist.
uint16_t OWSectorProduction::ComputeHealing(const OWMission* mission) const
{
    if (!IsWon(mission))
        return 0;
    const Bonus bonus = GetSpecialist() != nullptr ? kHealerSpecialist : kNoSpecialist;
    return static_cast<uint16_t>(uint64_t{muwValue} * bonus.numerator * mission->mpProfile->productionValue /
                                 (kPointScale * bonus.denominator));
}

void OWSectorProduction::UpdateAmount(const OWMission* mission)
{
    // A visit after a mission that makes nothing is a visit in which nothing was made: left as it was,
    // the amount of an earlier visit would be reported again as this one's.
    if (!IsWon(mission)) {
        muwProducedAmount = 0;
        return;
    }
    muwProducedAmount = ComputeProduction(mission);
    // Added to what is there already, which GetDataFromCurrentMission counted in the level when
    // the gang left.
    muwAmount = static_cast<uint16_t>(muwAmount + muwProducedAmount);
}

void OWSectorProduction::UpdateExperience(const OWMission* mission)
{
    if (!IsWon(mission))
        return;
    const uint16_t experience = ComputeExperience(mission);
    const OWSkillName skill = mType == Type::ArcheryTraining ? OWSkillName::Shooting : OWSkillName::Fighting;
    for (const Occupant& occupant : mOccupants) {
        if (occupant.mpCharacter == nullptr)
            continue;
        // Tested again here because workers also arrive through AddOccupant and the archive,
        // neither of which asks IsOccupantValid.
        if (skill == OWSkillName::Shooting && !occupant.mpCharacter->HasAction(OWaction::Bow))
            continue;
        occupant.mpCharacter->mStatus.AddExperience(skill, experience);
    }
}

// Fills the points one after another up to kItemsPerPoint. A stock of 12 on four points gives 5, 5
// and 2, with no entry for the fourth; on two points it gives 5 and 5, and the other 2 are not
// laid out. The result is never longer than mPoints, which lets SetAmountToCurrentMission use the
// same index for both.
std::vector<uint16_t> OWSectorProduction::DistributeAmount() const
{
    std::vector<uint16_t> quantities;
    uint16_t remaining = muwAmount;
    for (size_t point = 0; point < mPoints.size() && remaining != 0; ++point) {
        const uint16_t quantity = std::min(remaining, kItemsPerPoint);
        quantities.push_back(quantity);
        remaining = static_cast<uint16_t>(remaining - quantity);
    }
    return quantities;
}

OWSectorProduction::Type OWSectorProduction::AttachToScriptSector(OWSectorScript* zone, uint16_t value)
{
    mpScriptSector = zone;
    muwValue = value;
    if (zone != nullptr)
        zone->mulProductionType = static_cast<uint32_t>(mType);
    return mType;
}

// The points go with the zone, since both belong to the level that is being left. Workers and
// stock stay, as they are what the record keeps until the next visit.
OWSectorScript* OWSectorProduction::DetachFromScriptSector()
{
    OWSectorScript* zone = mpScriptSector;
    mpScriptSector = nullptr;
    mPoints.clear();
    return zone;
}

bool OWSectorProduction::SerializeOccupant(ZEFile& file, Occupant& occupant)
{
    if (!OWCampaign::mpCampaign->SerializePCDescriptionPointer(file, occupant.mpCharacter))
        return false;
    ZERecord record(file);
    record.Field(occupant.mPosition.x).Field(occupant.mPosition.y);
    // Reading must take exactly the bytes that the stream's version holds. Version 48 fills the
    // obstacle, version 46 has a value that is read only to get past it, and version 45 has none,
    // so the last two end with kNoObstacle.
    if (file.GetVersion() >= kSinceObstacle) {
        record.Field(occupant.muwObstacle);
    } else if (file.GetVersion() >= kSinceDroppedObstacle) {
        uint16_t dropped = kNoObstacle;
        record.Field(dropped);
        occupant.muwObstacle = kNoObstacle;
    } else {
        occupant.muwObstacle = kNoObstacle;
    }
    return record.Succeeded();
}

// The zone and the production points are not recorded, as the level supplies them anew. The order
// of the fields is the file format, and the worker list is not touched when the head has failed.
bool OWSectorProduction::Serialize(ZEFile& file)
{
    const bool head = ZERecord(file, "OWSectorProduction")
                          .Field(mType)
                          .Field(muwValue)
                          .Field(muwAmount)
                          .Field(muwProducedAmount)
                          .Field(mbMaxAmountReached)
                          .Succeeded();
    // A worker list that breaks off fails the sector, and with it the campaign record: answered true, the
    // record would read its next sector from the middle of the broken worker, and everything after it
    // from the wrong place.
    return head &&
           OWContainerToolbox::SerializeContainer(
               file, mOccupants,
               [this](ZEFile& stream, Occupant& occupant) { return SerializeOccupant(stream, occupant); },
               kOccupantBytes);
}
