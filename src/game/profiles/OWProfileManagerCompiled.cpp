// The compiled profile file: the six tables one after the other, each an i32 count and its records, with
// neither header nor version. One routine per table serves both directions. A file that is damaged in
// any way is given up whole, and the tables are imported from the CSV files again.

#include "game/profiles/OWProfileManager.h"
#include "game/profiles/ToolboxArrays.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

namespace {

// The fewest bytes a record can take (every string empty, every list empty); a count that the rest of
// the file cannot hold is refused before anything is made.
const std::int64_t kHandToHandWeaponBytes = 348;
// Two shoot types of twenty 16-bit values each (the range, three times six chances, the damage)
// and one byte for the long-shot flag: 2 * 40 + 1 = 81. The record holds no string or list, so
// this is its exact size, and the constant must change with the fields of SerializeShootRecord.
const std::int64_t kShootWeaponBytes = 81;
const std::int64_t kCharacterMinimalBytes = 100;
const std::int64_t kSoldierMinimalBytes = 86;
const std::int64_t kMissionMinimalBytes = 85;
const std::int64_t kCivilianMinimalBytes = 18;
const std::int64_t kListEntryBytes = 4;
// The compiled file keeps the ARES flags of the states 0 to 8 only.
const int kStoredAresStates = 9;

// The failure is reported without stopping the program: the first argument is false here, where
// ReadTable passes true for its fatal error. The caller still has to return false so that the file
// is given up.
void ReportFailure(const char* reason)
{
    ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", reason);
}

// The count of a table or list: written from the container, read and checked against the bytes left.
bool SerializeCount(ZEFile& file, std::size_t size, std::int64_t minimalEntryBytes, std::int32_t& count)
{
    count = static_cast<std::int32_t>(size);
    if (file.Serialize(count) != ZEFile::kNoError) {
        ReportFailure(file.TranslateLastError().c_str());
        return false;
    }
    if (!file.IsReading())
        return true;
    const std::int64_t left = static_cast<std::int64_t>(file.GetSize()) - file.Tell();
    // The division rounds down: with 809 bytes left and 81 per shoot weapon, a count of 9 is
    // accepted and 10 is refused. A negative count would pass that comparison, hence its own test.
    // This is a bound and no proof, since records with strings can need more than their minimum
    // and may still run out of data later.
    if (count < 0 || count > left / minimalEntryBytes) {
        ReportFailure("a count that the file cannot hold");
        return false;
    }
    return true;
}

// Both directions of a table whose records need nothing but the file.
template <class Profile, class Record>
bool SerializeTable(ZEFile& file, std::vector<std::unique_ptr<Profile>>& table, std::int64_t minimalBytes,
                    Record&& record)
{
    std::int32_t count = 0;
    if (!SerializeCount(file, table.size(), minimalBytes, count))
        return false;
    if (!file.IsReading()) {
        for (std::int32_t i = 0; i < count; ++i)
            if (!record(file, *table[static_cast<std::size_t>(i)], i))
                return false;
        return true;
    }
    // Reading replaces the table. Starting from empty makes i the position at which the record
    // will stand, which the character routine relies on for its index and priority.
    table.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        auto profile = std::make_unique<Profile>();
        if (!record(file, *profile, i))
            return false;
        // A record enters the table after it has been read whole; one that fails is freed by its
        // unique_ptr. The records before it stay in the table until LoadCompiledFile removes them.
        table.push_back(std::move(profile));
    }
    return true;
}

ZERecord& Box(ZERecord& record, ZEGeoBoundingBox2D& box)
{
    return record.With([&box](ZEFile& file) { return box.Serialize(file); });
}

ZERecord& Point(ZERecord& record, ZEGeoPoint2D& point)
{
    return record.Field(point.x).Field(point.y);
}

// The order and the types of these fields are the file format. As the file has no version, a
// change here makes files written earlier unreadable or, when the sizes still agree, readable with
// wrong values. The unnamed position is there because SerializeTable passes one to its record
// routines.
bool SerializeHandToHandRecord(ZEFile& file, OWHtHWeaponProfile& weapon, std::int32_t)
{
    ZERecord record(file);
    record.Field(weapon.ranges).Field(weapon.isChargeWeapon).Field(weapon.hasShield);
    record.Field(weapon.shieldHeight).Field(weapon.shieldWidth);
    for (OWStrikeProfile& strike : weapon.strikes) {
        record.Field(strike.target)
            .Field(strike.stunningEffect)
            .Field(strike.cuttingEffect)
            .Field(strike.minimalDistance)
            .Field(strike.maximalDistance)
            .Field(strike.kind)
            .Field(strike.direction)
            .Field(strike.initialAngle)
            .Field(strike.finalAngle)
            .Field(strike.rotationAngle)
            .Field(strike.repulsion)
            .Field(strike.stumbleProbability)
            .Field(strike.energy);
    }
    return record.Succeeded();
}

// The file turns the chances of the CSV table round: there the six distances of one skill stand
// side by side. The third chance in the file is hitChance[2][0], which ImportShootWeapon takes
// from column 13 for the first shoot type.
void ShootType(ZERecord& record, OWBowProfile::ShootType& type)
{
    record.Field(type.range);
    // Column by column: the three skills of one distance together.
    for (int distance = 0; distance < OWBowProfile::kDistanceColumnCount; ++distance)
        for (int skill = 0; skill < OWBowProfile::kSkillRowCount; ++skill)
            record.Field(type.hitChance[skill][distance]);
    record.Field(type.damage);
}

// The flag stands between the two shoot types, as in the CSV table. The second type is transferred
// whatever the flag says, which keeps the record at a fixed size.
bool SerializeShootRecord(ZEFile& file, OWBowProfile& bow, std::int32_t)
{
    ZERecord record(file);
    ShootType(record, bow.shootTypes[0]);
    record.Field(bow.hasLongShot);
    ShootType(record, bow.shootTypes[1]);
    return record.Succeeded();
}

bool SerializeCivilianRecord(ZEFile& file, OWCivilianProfile& profile, std::int32_t)
{
    return ZERecord(file)
        .Field(profile.key)
        .Field(profile.name)
        .Field(profile.thirdName)
        .Field(profile.type)
        .Field(profile.attitude)
        .Field(profile.exclamationId)
        .Succeeded();
}

}   // namespace

// Three conditions must hold, in this order: the file opens, the six tables read without failure,
// and the reading position is then at the end. The last one refuses a file with bytes left over,
// which a layout with other field sizes could leave.
bool OWProfileManager::LoadCompiledFile(const std::string& path)
{
    ZEFile file(path, ZEfileMode::Read);
    if (file.IsOpen() && Serialize(file) && file.Tell() == file.GetSize())
        return true;
    ZEError(false, __FILE__, __LINE__, "The compiled profile file %s is damaged; importing the tables again",
            path.c_str());
    // The records read before the failure must go: the CSV import appends to what is there, and
    // leftovers would shift the weapon numbers and the character positions.
    ClearTables();
    return false;
}

void OWProfileManager::WriteCompiledFile(const std::string& path)
{
    // Either the whole file is there or none of it: the replacement removes what it wrote on failure.
    ZEFileReplacement replacement(path);
    // Commit is reached after a complete Serialize, as || stops at the first failure. A failed
    // write is reported and nothing more; the tables in memory are not touched.
    if (!Serialize(replacement.GetFile()) || !replacement.Commit())
        ZEError(false, __FILE__, __LINE__, "Unable to write the compiled profile file %s", path.c_str());
}

// The characters must come before the missions, whose required characters are read as positions in
// the character table. The first table that fails stops the chain.
bool OWProfileManager::Serialize(ZEFile& file)
{
    return SerializeHandToHandWeapon(file) && SerializeShootWeapon(file) && SerializeCharacters(file) &&
           SerializeSoldiers(file) && SerializeMissions(file) && SerializeCivilians(file);
}

bool OWProfileManager::SerializeHandToHandWeapon(ZEFile& file)
{
    return SerializeTable(file, mHandToHandWeapons, kHandToHandWeaponBytes, SerializeHandToHandRecord);
}

bool OWProfileManager::SerializeShootWeapon(ZEFile& file)
{
    return SerializeTable(file, mShootWeapons, kShootWeaponBytes, SerializeShootRecord);
}

bool OWProfileManager::SerializeCivilians(ZEFile& file)
{
    return SerializeTable(file, mCivilians, kCivilianMinimalBytes, SerializeCivilianRecord);
}

// Index and priority are not in the file; they follow from the position, as in ImportCharacters.
// The weapon numbers are transferred without a look at the weapon tables, so a number outside them
// is not noticed here.
bool OWProfileManager::SerializeCharacters(ZEFile& file)
{
    return SerializeTable(file, mCharacters, kCharacterMinimalBytes,
                          [](ZEFile& stream, OWCharacterProfile& profile, std::int32_t position) {
                              profile.index = position;
                              profile.priority = OWCharacterProfile::PriorityOfPosition(position);
                              ZERecord record(stream);
                              record.Field(profile.key)
                                  .Field(profile.name)
                                  .Field(profile.alternateSprite)
                                  .Field(profile.hasAlternateSprite)
                                  .Field(profile.isVIP)
                                  .Field(profile.shootingAbility)
                                  .Field(profile.fightingAbility)
                                  .Field(profile.endurance)
                                  .Field(profile.exclamationId)
                                  .Field(profile.handToHandWeaponNumber)
                                  .Field(profile.shootWeaponNumber);
                              for (int i = 0; i < OWCharacterProfile::kActionCount; ++i)
                                  record.Field(profile.actions[i]).Field(profile.ammo[i]);
                              record.Field(profile.contextualActions).Field(profile.sizeClass);
                              Box(record, profile.zone);
                              Point(record, profile.point);
                              return record.Field(profile.concussionHealingSpeed)
                                  .Field(profile.weaponMaterial)
                                  .Field(profile.armorMaterial)
                                  .Field(profile.visibilityWoods)
                                  .Field(profile.visibilityTown)
                                  .Succeeded();
                          });
}

bool OWProfileManager::SerializeSoldiers(ZEFile& file)
{
    return SerializeTable(
        file, mSoldiers, kSoldierMinimalBytes, [](ZEFile& stream, OWSoldierProfile& profile, std::int32_t) {
            // The flags travel as one byte, through a local copy. The mask keeps bits outside
            // kStoredFlagBits out of the file.
            std::uint8_t flags = profile.flags.GetBits() & OWSoldierProfile::kStoredFlagBits;
            ZERecord record(stream);
            record.Field(profile.key)
                .Field(profile.name)
                .Field(profile.thirdName)
                .Field(profile.lifePoints)
                .Field(profile.intelligence)
                .Field(profile.battleValue)
                .Field(profile.questionValue)
                .Field(profile.pride)
                .Field(profile.combatPositions)
                .Field(profile.shootingAbility)
                .Field(profile.fightingAbility)
                .Field(profile.endurance)
                .Field(profile.rank)
                .Field(profile.exclamationId)
                .Field(profile.moveValue)
                .Field(flags)
                .Field(profile.moneyFightValue)
                .Field(profile.chaseValue)
                .Field(profile.executeValue)
                .Field(profile.eventValue)
                .Field(profile.handToHandWeaponNumber)
                .Field(profile.shootWeaponNumber)
                .Field(profile.sizeClass);
            Box(record, profile.zone);
            Point(record, profile.point);
            record.Field(profile.concussionHealingSpeed)
                .Field(profile.weaponMaterial)
                .Field(profile.armorMaterial);
            // The flags are set after a complete read and not before. The mask is applied again,
            // so stray bits of the file cannot reach the profile; when writing, the profile is
            // left as it is.
            if (record.Succeeded() && stream.IsReading())
                profile.flags = ZEFlags<OWsoldierFlag>::FromBits(flags & OWSoldierProfile::kStoredFlagBits);
            return record.Succeeded();
        });
}

// The required characters are pointers, which mean nothing in a file, so they go through
// SerializeRequiredCharacters as positions, while the other fields are transferred by value.
bool OWProfileManager::SerializeMission(ZEFile& file, OWMissionProfile& mission)
{
    ZERecord record(file);
    record.Field(mission.id)
        .Field(mission.levelName)
        .Field(mission.missionFile)
        .Field(mission.missionName)
        .Field(mission.type)
        .Field(mission.location)
        .Field(mission.viaHideout)
        .Field(mission.maxAge)
        .Field(mission.isObligatory)
        .Field(mission.productionValue)
        .Field(mission.minRansom)
        .Field(mission.maxRansom)
        .With(
            [&mission](ZEFile& stream) { return Toolbox::SerializeArray(stream, mission.requiredMissions); })
        .With(
            [&mission](ZEFile& stream) { return Toolbox::SerializeArray(stream, mission.excludingMissions); })
        .Field(mission.minGangSize)
        .Field(mission.maxGangSize)
        .Field(mission.accessChance)
        .Field(mission.priority)
        .With([this, &mission](ZEFile& stream) { return SerializeRequiredCharacters(stream, mission); })
        .Field(mission.aresDependent);
    // A mission that is read keeps, for later states, the values with which OWMissionProfile was
    // made. Storing more states would change the record size and kMissionMinimalBytes with it.
    for (int state = 0; state < kStoredAresStates; ++state)
        record.Field(mission.aresAllowed[state]);
    return record.Field(mission.aresWhenWon)
        .Field(mission.aresWhenLost)
        .Field(mission.aresWhenExpired)
        .Field(mission.minNewPeasants)
        .Field(mission.maxNewPeasants)
        .Field(mission.blazonsRequired)
        .Field(mission.blazonsDeducted)
        .Field(mission.blazonPrice)
        .Field(mission.blazonPriceRise)
        .Field(mission.peasantsPerBlazon)
        .Field(mission.greenMusic)
        .Field(mission.yellowMusic)
        .Field(mission.redMusic)
        .Succeeded();
}

bool OWProfileManager::SerializeRequiredCharacters(ZEFile& file, OWMissionProfile& mission)
{
    std::int32_t count = 0;
    if (!SerializeCount(file, mission.requiredCharacters.size(), kListEntryBytes, count))
        return false;
    if (!file.IsReading()) {
        ZERecord record(file);
        for (const OWCharacterProfile* character : mission.requiredCharacters) {
            std::int32_t position = GetProfileIndex(character);
            if (position == kNoProfile)
                AddWarning("In mission profile : character not recognized (%s) defaulting to none\n",
                           character != nullptr ? character->name.c_str() : "");
            record.Field(position);
        }
        return record.Succeeded();
    }
    mission.requiredCharacters.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t position = kNoProfile;
        if (file.Serialize(position) != ZEFile::kNoError) {
            ReportFailure(file.TranslateLastError().c_str());
            return false;
        }
        // GetCharacter answers none for a negative position and for one past the end, so this one
        // test covers both. It needs the character table to be filled already.
        const OWCharacterProfile* character = GetCharacter(position);
        if (character == nullptr) {
            ReportFailure("a required character outside the character table");
            return false;
        }
        // The pointer stays valid while the manager keeps the record, since a growing table moves
        // its unique_ptr and not the character.
        mission.requiredCharacters.push_back(character);
    }
    return true;
}

bool OWProfileManager::SerializeMissions(ZEFile& file)
{
    if (!SerializeTable(file, mMissions, kMissionMinimalBytes,
                        [this](ZEFile& stream, OWMissionProfile& mission, std::int32_t) {
                            return SerializeMission(stream, mission);
                        }))
        return false;
    // The start slots are not part of the compiled file, so reading fetches them from the mission
    // files once the table is complete. Pseudo missions and missions without a file are passed
    // over. ImportBeamMes returns nothing, so its outcome does not make the compiled file count as
    // damaged.
    if (file.IsReading())
        for (const auto& mission : mMissions)
            if (mission->type != OWmissionType::Pseudo && mission->HasMissionFile())
                ImportBeamMes(*mission);
    return true;
}
