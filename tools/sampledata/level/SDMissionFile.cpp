/*
 * Lays out one mission as chunked bytes and saves them to a file. Bytes opens an outer chunk and
 * fills it in a fixed order: header, paths, the parts the map writes itself, actors, scrolls,
 * bonuses, tenants and carts. One small function writes each kind of record field by field, and
 * Part wraps a list of such records in a tagged, versioned chunk. The fields carry no names, so
 * their order is the format. Counts go out as 16 bits, so a list may hold at most 65535 entries.
 */
#include "sampledata/level/SDMissionFile.h"

#include "sampledata/resources/SDOutputFile.h"

#include <cstring>

namespace {

// Begin gets each of these beside a chunk's tag. The record layouts below belong to these numbers,
// so a layout and its version change together.
constexpr uint32_t kMissionVersion = 2;
constexpr uint32_t kHeaderVersion = 4;
constexpr uint32_t kPathsVersion = 3;
constexpr uint32_t kActorsVersion = 3;
constexpr uint32_t kSlotsVersion = 4;
constexpr uint32_t kCiviliansVersion = 3;
constexpr uint32_t kSoldiersVersion = 4;
constexpr uint32_t kCaptivesVersion = 2;
constexpr uint32_t kTargetsVersion = 5;
constexpr uint32_t kScrollsVersion = 4;
constexpr uint32_t kBonusesVersion = 2;
constexpr uint32_t kTenantsVersion = 3;
constexpr uint32_t kCartsVersion = 3;
// Must equal the number of Part calls between Begin and End of "BOYZ", at present slots,
// civilians, soldiers, captives and targets.
constexpr uint16_t kActorParts = 5;
constexpr size_t kScrollGroups = 10;

// The length goes first and no terminator follows, so an empty text is just a zero count.
void Text(SDChunkWriter& out, const std::string& text)
{
    out.U16(static_cast<uint16_t>(text.size()));
    out.Bytes({text.begin(), text.end()});
}

// A flag byte tells whether a name follows: the class "Ab" gives 1, the count 2 and two letters,
// while no class gives a lone 0.
void Script(SDChunkWriter& out, const std::string& scriptClass)
{
    out.U8(scriptClass.empty() ? 0 : 1);
    if (!scriptClass.empty())
        Text(out, scriptClass);
}

// Where an NPC or a captive stands, as their records begin: point, facing, then after the first
// 32-bit value of their own, the walkable top, area, floor and ground material.
void PlaceStart(SDChunkWriter& out, const SDPlacement& place)
{
    out.I16(place.x);
    out.I16(place.y);
    out.U32(place.muwFacing);
}

// A placement has no field for the material, so everyone gets the level's own ground.
void PlaceRest(SDChunkWriter& out, const SDPlacement& place)
{
    out.U16(place.muwObstacle);
    out.U16(place.muwArea);
    out.U16(place.muwLayer);
    out.U32(kSDDefaultMaterial);
}

void WriteSlot(SDChunkWriter& out, const SDStartSlot& slot)
{
    // The cast keeps the bits: -1 goes out as 0xFFFF, just as a signed write would give.
    out.U16(static_cast<uint16_t>(slot.mPlace.x));
    out.U16(static_cast<uint16_t>(slot.mPlace.y));
    out.U32(slot.mPlace.muwFacing);
    out.U32(slot.mulAnimation);
    out.U16(slot.mPlace.muwObstacle);
    out.U16(slot.mPlace.muwArea);
    out.U16(slot.mPlace.muwLayer);
    out.U32(kSDDefaultMaterial);
    // No count is written for these flags, so mbAsks must keep its ten entries. Any other size
    // would shift the script and the hero behind them.
    for (bool asked : slot.mbAsks)
        out.U8(asked ? 1 : 0);
    Script(out, slot.mstrScriptClass);
    out.U8(slot.mubRequiredHero);
}

void WriteCivilian(SDChunkWriter& out, const SDCivilian& civilian)
{
    PlaceStart(out, civilian.mPlace);
    out.U32(static_cast<uint32_t>(civilian.mAction));
    PlaceRest(out, civilian.mPlace);
    out.U32(civilian.mulProfile);
    out.U16(civilian.muwPatrolPath);
    out.U32(civilian.mulMoney);
    // Only a beggar's record has the groups; for others not even a zero stands here.
    if (civilian.mbBeggar)
        for (size_t g = 0; g < kScrollGroups; ++g) {
            // Stands in for groups that were not filled. The number of groups is not written, so a
            // beggar with three groups still gets ten counts, the last seven of them zero, and
            // groups past the tenth are left out.
            const std::vector<uint16_t> none;
            const auto& group = g < civilian.mScrollGroups.size() ? civilian.mScrollGroups[g] : none;
            out.U16(static_cast<uint16_t>(group.size()));
            for (uint16_t scroll : group)
                out.U16(scroll);
        }
    Script(out, civilian.mstrScriptClass);
}

void WriteSoldier(SDChunkWriter& out, const SDSoldier& soldier)
{
    PlaceStart(out, soldier.mPlace);
    out.U32(static_cast<uint32_t>(soldier.mAction));
    PlaceRest(out, soldier.mPlace);
    out.U32(soldier.mulProfile);
    out.U8(soldier.mbTowerGuard ? 1 : 0);
    out.U32(soldier.mulCompany);
    out.U32(soldier.mulBloodAlcohol);
    out.U32(soldier.mulMoney);
    out.U16(static_cast<uint16_t>(soldier.muwPatrolMembers.size()));
    for (uint16_t member : soldier.muwPatrolMembers)
        out.U16(member);
    out.U16(soldier.muwPatrolPath);
    out.U16(soldier.muwAlertPath);
    Script(out, soldier.mstrScriptClass);
}

void WriteCaptive(SDChunkWriter& out, const SDCaptive& captive)
{
    PlaceStart(out, captive.mPlace);
    out.U32(captive.mulAnimation);
    PlaceRest(out, captive.mPlace);
    out.U32(captive.mulProfile);
    out.U32(0);
    Script(out, captive.mstrScriptClass);
}

// Unlike the records of people, a target begins with its picture and has neither a walkable top
// nor a material.
void WriteTarget(SDChunkWriter& out, const SDTarget& target)
{
    out.Bytes(SDLevel::AnimationRecord(target.mPicture));
    out.I16(target.mPlace.x);
    out.I16(target.mPlace.y);
    out.U16(target.mPlace.muwArea);
    out.U16(target.mPlace.muwLayer);
    // One byte is enough, as facings count sixteenths of a turn, 0 to 15.
    out.U8(static_cast<uint8_t>(target.mPlace.muwFacing));
    out.U32(target.mulFilter);
    Script(out, target.mstrScriptClass);
}

// A lying element's place: map point, area and floor.
void Place(SDChunkWriter& out, const SDPlacement& place)
{
    out.I16(place.x);
    out.I16(place.y);
    out.U16(place.muwArea);
    out.U16(place.muwLayer);
}

void WriteScroll(SDChunkWriter& out, const SDScroll& scroll)
{
    Place(out, scroll.mPlace);
    out.U8(scroll.mbActive ? 1 : 0);
    out.U8(scroll.mbRevealed ? 1 : 0);
    out.U8(scroll.mbAmulet ? 1 : 0);
    Script(out, scroll.mstrScriptClass);
}

void WriteBonus(SDChunkWriter& out, const SDBonus& bonus)
{
    out.U16(bonus.muwKind);
    out.U16(bonus.muwQuantity);
    Place(out, bonus.mPlace);
    out.U8(bonus.mbActive ? 1 : 0);
    out.U8(bonus.mbBlip ? 1 : 0);
}

void WriteCart(SDChunkWriter& out, const SDCart& cart)
{
    Place(out, cart.mPlace);
    out.U8(static_cast<uint8_t>(cart.mPlace.muwFacing));
    out.U8(cart.mbActive ? 1 : 0);
    out.U8(cart.mbHalted ? 1 : 0);
    out.U16(cart.muwPath);
    uint32_t speed = 0;
    // Copies the float's bits instead of converting its value: a speed of 1.0 goes out as
    // 0x3F800000, not as 1.
    std::memcpy(&speed, &cart.mfSpeed, sizeof speed);
    out.U32(speed);
    out.U16(cart.muwSoundSource);
    cart.mFootprint.Write(out);
    out.U16(static_cast<uint16_t>(cart.mObstacles.size()));
    // Only the number of obstacles is written, not the length of each, so every entry must already
    // be one complete record.
    for (const std::vector<uint8_t>& obstacle : cart.mObstacles)
        out.Bytes(obstacle);
    out.U16(static_cast<uint16_t>(cart.mParts.size()));
    for (const SDCartPart& part : cart.mParts) {
        Text(out, part.mstrFile);
        Text(out, part.mstrProfile);
        out.I16(part.mwDx);
        out.I16(part.mwDy);
    }
}

// An empty list still gives its chunk, with a count of zero, so the sequence of chunks is the same
// for every mission.
template <class Record, class WriteOne>
void Part(SDChunkWriter& out, const char* tag, uint32_t version, const std::vector<Record>& records,
          WriteOne write)
{
    out.Begin(tag, version);
    out.U16(static_cast<uint16_t>(records.size()));
    for (const Record& record : records)
        write(out, record);
    out.End();
}

}   // namespace

std::vector<uint8_t> SDWaitASecond()
{
    // One command: wait 25 ticks.
    return {0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x64, 0x0A, 0x00, 0x03, 0x00, 0x04, 0x19, 0x00};
}

std::vector<uint8_t> SDCheckFor(uint16_t comrade, uint16_t checkTime)
{
    // One branch for both directions, one alternative, a list of eight bytes: CheckFor, then wait 25 ticks.
    std::vector<uint8_t> bytes = {0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00,
                                  0x64, 0x0A, 0x00, 0x08, 0x00, 0x05};
    // Both values go low byte first: 0x0123 becomes 0x23, 0x01. With the command byte before them
    // and the three bytes of the wait they make the eight announced above (1 + 4 + 3), so another
    // command here needs a new length too.
    for (const uint16_t value : {comrade, checkTime}) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    bytes.insert(bytes.end(), {0x04, 0x19, 0x00});
    return bytes;
}

std::vector<uint8_t> SDMissionFile::Bytes(const SDLevelMap& map) const
{
    SDChunkWriter out;
    out.Begin("DUTY", kMissionVersion);
    out.Begin("FOOT", kHeaderVersion);
    out.U32(mulLevelId);
    out.U32(static_cast<uint32_t>(mAmbiance));
    Text(out, mstrBackground);
    out.U32(0);
    out.End();
    out.Begin("RAIL", kPathsVersion);
    out.U16(static_cast<uint16_t>(mPaths.size()));
    for (const std::vector<SDWaypoint>& path : mPaths) {
        out.U16(static_cast<uint16_t>(path.size()));
        for (const SDWaypoint& waypoint : path) {
            out.I16(waypoint.x);
            out.I16(waypoint.y);
            out.U16(waypoint.muwArea);
            out.U16(waypoint.muwLayer);
            // A waypoint has either a script class or commands. When both are set, the class wins
            // and the commands are not written.
            const bool scripted = !waypoint.mstrScriptClass.empty();
            out.U8(scripted ? 1 : 0);
            if (scripted)
                Text(out, waypoint.mstrScriptClass);
            else {
                out.U16(static_cast<uint16_t>(waypoint.maubCommands.size()));
                out.Bytes(waypoint.maubCommands);
            }
        }
    }
    out.End();
    map.WriteScriptStuff(out);
    map.WriteTactics(out);
    map.WriteMissionPatches(out);

    out.Begin("BOYZ", kActorsVersion);
    out.U16(kActorParts);
    // The order of these parts fixes the element indexes that CivilianElement and its fellows
    // compute. With 20 map elements, 3 civilians and 2 soldiers, the first captive is element 25.
    // Slots do not count in those sums.
    Part(out, "SCOT", kSlotsVersion, mSlots, WriteSlot);
    Part(out, "OILE", kCiviliansVersion, mCivilians, WriteCivilian);
    Part(out, "BORG", kSoldiersVersion, mSoldiers, WriteSoldier);
    Part(out, "TOTO", kCaptivesVersion, mCaptives, WriteCaptive);
    Part(out, "BOOM", kTargetsVersion, mTargets, WriteTarget);
    out.End();

    Part(out, "SKRO", kScrollsVersion, mScrolls, WriteScroll);
    Part(out, "ZORG", kBonusesVersion, mBonuses, WriteBonus);
    out.Begin("CAVE", kTenantsVersion);
    out.U16(static_cast<uint16_t>(map.mBuildings.size()));
    // Runs over the map's buildings, not over mTenants: with four buildings and two lists, the
    // last two buildings are written as empty, and lists beyond the last building are ignored.
    for (size_t b = 0; b < map.mBuildings.size(); ++b) {
        const std::vector<uint16_t> none;
        const auto& tenants = b < mTenants.size() ? mTenants[b] : none;
        out.U16(static_cast<uint16_t>(tenants.size()));
        for (uint16_t tenant : tenants)
            out.U16(tenant);
        out.U8(0);
    }
    out.End();
    // Written after the other elements, so adding a cart leaves their indexes as they were.
    Part(out, "TING", kCartsVersion, mCarts, WriteCart);
    out.End();
    return out.GetBytes();
}

bool SDMissionFile::Write(const std::filesystem::path& path, const SDLevelMap& map) const
{
    SDOutputFile out(path);
    out.PutBytes(Bytes(map));
    return out.Finish();
}
