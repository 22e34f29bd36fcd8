/*
 * Turns the text of a table cell into a typed value; the calls share nothing but the constant
 * keyword tables. The enumeration readers hand their table to FindKeyword, and most pass its empty
 * result on to the caller, while ThrustDirection and Rank put a default in its place.
 * AbsoluteNumber and Float both go through Number and so inherit its cut to 32 bits. The two id
 * readers pack characters into an integer, each with its own treatment of the bytes.
 */
#include "game/profiles/OWProfileCells.h"

#include <cstdlib>
#include <strings.h>

namespace {

// Several entries may share a value, so a table leads from words to values but not back to one
// word.
template <class Enum> struct Keyword
{
    const char* text;
    Enum value;
};

// N is deduced from the table, so an entry can be added without a count or an end mark. Entries
// are tried in order and the first match wins. The whole cell is compared, without regard to case:
// "hit hard" does not stop at "hit", and "hit" followed by a blank matches nothing.
template <class Enum, std::size_t N>
std::optional<Enum> FindKeyword(const Keyword<Enum> (&keywords)[N], const std::string& cell)
{
    for (const Keyword<Enum>& keyword : keywords)
        if (strcasecmp(keyword.text, cell.c_str()) == 0)
            return keyword.value;
    return std::nullopt;
}

const Keyword<OWthrustKind> kThrustKinds[] = {
    {"straight", OWthrustKind::Straight},        {"lateral", OWthrustKind::Lateral},
    {"push aside", OWthrustKind::PushAside},     {"true half circle", OWthrustKind::TrueHalfCircle},
    {"true circle", OWthrustKind::TrueCircle},   {"false half circle", OWthrustKind::FalseHalfCircle},
    {"false circle", OWthrustKind::FalseCircle},
};

const Keyword<OWthrustTarget> kThrustTargets[] = {
    {"head", OWthrustTarget::Head}, {"throat", OWthrustTarget::Throat}, {"chest", OWthrustTarget::Chest},
    {"back", OWthrustTarget::Back}, {"legs", OWthrustTarget::Legs},
};

// None has no word here; a cell reaches it through the default in ThrustDirection.
const Keyword<OWWeaponThrustDirection> kThrustDirections[] = {
    {"left", OWWeaponThrustDirection::Left},
    {"right", OWWeaponThrustDirection::Right},
};

const Keyword<OWWeaponMaterial> kWeaponMaterials[] = {
    {"wood", OWWeaponMaterial::Wood},
    {"steel", OWWeaponMaterial::Steel},
    {"cast iron", OWWeaponMaterial::CastIron},
    {"steel and wood", OWWeaponMaterial::SteelAndWood},
};

const Keyword<OWArmorMaterial> kArmorMaterials[] = {
    {"leather", OWArmorMaterial::Leather},
    {"chainmail", OWArmorMaterial::Chainmail},
    {"plate", OWArmorMaterial::Plate},
};

const Keyword<OWcivilianType> kCivilianTypes[] = {
    {"man", OWcivilianType::Man},     {"woman", OWcivilianType::Woman},   {"old man", OWcivilianType::OldMan},
    {"child", OWcivilianType::Child}, {"beggar", OWcivilianType::Beggar}, {"vip", OWcivilianType::Vip},
};

const Keyword<OWattitude> kAttitudes[] = {
    {"hostile", OWattitude::Hostile},
    {"friendly", OWattitude::Friendly},
};

// Soldier is left out because Rank gives it for a cell without a match, the word "soldier"
// included.
const Keyword<OWProfileRank> kRanks[] = {
    {"officer", OWProfileRank::Officer},
    {"knight", OWProfileRank::Knight},
};

// Headquarters is only known as "hq": a cell that spells the word out finds nothing.
const Keyword<OWmissionType> kMissionTypes[] = {
    {"historical", OWmissionType::Historical}, {"attack", OWmissionType::Attack},
    {"rescue", OWmissionType::Rescue},         {"ambush", OWmissionType::Ambush},
    {"hq", OWmissionType::Headquarters},       {"pseudo", OWmissionType::Pseudo},
    {"tactical", OWmissionType::Tactical},
};

const Keyword<OWmissionLocation> kMissionLocations[] = {
    {"Cross 1", OWmissionLocation::Cross1},      {"Cross 2", OWmissionLocation::Cross2},
    {"Cross 3", OWmissionLocation::Cross3},      {"Ostmere", OWmissionLocation::Ostmere},
    {"Caldwick", OWmissionLocation::Caldwick},   {"Thornholt", OWmissionLocation::Thornholt},
    {"Greymarch", OWmissionLocation::Greymarch}, {"Brackfell", OWmissionLocation::Brackfell},
    {"Wyke", OWmissionLocation::Wyke},
};

// In the order they are tried; several words name one action.
const Keyword<OWaction> kActions[] = {
    {"none", OWaction::None},
    {"bow", OWaction::Bow},
    {"hit", OWaction::Hit},
    {"hit hard", OWaction::HitHard},
    {"hit harder", OWaction::HitHard},
    {"purse", OWaction::Purse},
    {"stone", OWaction::Stone},
    {"slingshot", OWaction::Stone},
    {"shield", OWaction::Shield},
    {"big shield", OWaction::BigShield},
    {"bigger shield", OWaction::BigShield},
    {"strangle", OWaction::Strangle},
    {"lever", OWaction::Lever},
    {"help to climb", OWaction::HelpToClimb},
    {"apple", OWaction::Apple},
    {"eat", OWaction::Eat},
    {"guzzle", OWaction::Guzzle},
    {"listen", OWaction::Listen},
    {"heal", OWaction::Heal},
    {"net", OWaction::Net},
    {"beggar", OWaction::Beggar},
    {"wasp", OWaction::Wasp},
    {"climb", OWaction::Climb},
    {"jump", OWaction::Jump},
    {"megajump", OWaction::Jump},
    {"search", OWaction::Search},
    {"resuscitate", OWaction::Resuscitate},
    {"bramlet carry", OWaction::BramletCarry},
    {"farmer carry", OWaction::FarmerCarry},
    {"tie", OWaction::Tie},
    {"lockpick", OWaction::Lockpick},
    {"kill on ground", OWaction::KillOnGround},
    {"ale", OWaction::Ale},
    {"execute", OWaction::KillOnGround},
    {"whistle", OWaction::Whistle},
    {"test", OWaction::Test},
};

const char* const kNoExclamation = "NONE";
// Four bytes fill the 32-bit id exactly; a larger count would shift past its width.
const int kExclamationIdLength = 4;
const int kMissionIdLength = 2;
const int kBitsPerByte = 8;
const int kDecimal = 10;

}   // namespace

namespace OWProfileCells {

// Reading stops at the first character that does not belong to the number: "12 men" gives 12.
// Because the text is read in 64 bits and cut afterwards, 4294967297 comes out as 1.
std::int32_t Number(const std::string& cell)
{
    // Beyond 32 bits the number keeps its low bits, as the narrower fields do.
    return static_cast<std::int32_t>(std::strtoll(cell.c_str(), nullptr, kDecimal));
}

std::uint32_t AbsoluteNumber(const std::string& cell)
{
    // Widened before the sign is turned: -2147483648 has no positive counterpart in a signed
    // 32-bit number, but its magnitude fits the unsigned result.
    const std::int64_t number = Number(cell);
    return static_cast<std::uint32_t>(number < 0 ? -number : number);
}

float Float(const std::string& cell)
{
    // "2.7" gives 2, since Number stops at the point. Beyond 16777216 a float cannot hold every
    // whole number, so large values may be rounded.
    return static_cast<float>(Number(cell));
}

bool YesNo(const std::string& cell)
{
    return strcasecmp(cell.c_str(), "yes") == 0 || strcasecmp(cell.c_str(), "x") == 0;
}

std::optional<OWthrustKind> ThrustKind(const std::string& cell)
{
    return FindKeyword(kThrustKinds, cell);
}

std::optional<OWthrustTarget> ThrustTarget(const std::string& cell)
{
    return FindKeyword(kThrustTargets, cell);
}

OWWeaponThrustDirection ThrustDirection(const std::string& cell)
{
    return FindKeyword(kThrustDirections, cell).value_or(OWWeaponThrustDirection::None);
}

std::optional<OWWeaponMaterial> WeaponMaterial(const std::string& cell)
{
    return FindKeyword(kWeaponMaterials, cell);
}

std::optional<OWArmorMaterial> ArmorMaterial(const std::string& cell)
{
    return FindKeyword(kArmorMaterials, cell);
}

std::optional<OWcivilianType> CivilianType(const std::string& cell)
{
    return FindKeyword(kCivilianTypes, cell);
}

std::optional<OWattitude> Attitude(const std::string& cell)
{
    return FindKeyword(kAttitudes, cell);
}

OWProfileRank Rank(const std::string& cell)
{
    return FindKeyword(kRanks, cell).value_or(OWProfileRank::Soldier);
}

std::optional<OWmissionType> MissionType(const std::string& cell)
{
    return FindKeyword(kMissionTypes, cell);
}

std::optional<OWmissionLocation> MissionLocation(const std::string& cell)
{
    return FindKeyword(kMissionLocations, cell);
}

std::optional<OWaction> Action(const std::string& cell)
{
    return FindKeyword(kActions, cell);
}

std::uint32_t ExclamationId(const std::string& text)
{
    // Tested before the packing, which would otherwise turn the word itself into an id, as it has
    // four characters.
    if (strcasecmp(text.c_str(), kNoExclamation) == 0)
        return 0;
    std::uint32_t id = 0;
    // A shorter text leaves the high bytes 0, and characters past the fourth are ignored: "AB12"
    // gives 0x32314241. The cast to unsigned char keeps a byte above 0x7F from being widened with
    // ones, which would overwrite the bytes above it.
    for (int i = 0; i < kExclamationIdLength && i < static_cast<int>(text.size()); ++i)
        id |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]))
              << (kBitsPerByte * i);
    return id;
}

std::uint32_t MissionId(const std::string& text, bool& legal)
{
    // The length is only reported, and the id is computed all the same: "012" gives the id of "01"
    // with legal false, so the caller has to look at the flag.
    legal = text.size() == kMissionIdLength;
    std::int32_t value = 0;
    std::int32_t weight = 1;
    for (int i = 0; i < kMissionIdLength && i < static_cast<int>(text.size()); ++i) {
        // "01" gives 48 + 256 * 49 = 12592. A byte above 0x7F counts as negative, 0xE9 as -23, and
        // so lowers the sum instead of just filling its own byte; ids only compare equal when they
        // are built by this same rule.
        value += weight * static_cast<std::int8_t>(text[static_cast<std::size_t>(i)]);
        weight <<= kBitsPerByte;
    }
    // A negative sum wraps around: -23 becomes 4294967273.
    return static_cast<std::uint32_t>(value);
}

}   // namespace OWProfileCells
