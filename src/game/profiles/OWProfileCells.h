// How the cells of the profile tables turn into values: numbers by their leading digits, yes/no flags,
// the keywords of the enumerations, actions, exclamation ids and mission ids. A keyword that is not
// known gives no value, and the importer decides the default and the warning.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace OWProfileCells {

// The decimal number at the start of the cell (blanks and a sign allowed), 0 without digits, kept in
// 32 bits; the importer truncates it to its field's width.
std::int32_t Number(const std::string& cell);
// The number cut to the width of its field.
template <class T> T NumberAs(const std::string& cell)
{
    return static_cast<T>(Number(cell));
}
// The number's magnitude.
std::uint32_t AbsoluteNumber(const std::string& cell);
// The number as a float: the tables only hold whole numbers there.
float Float(const std::string& cell);
// "yes" or "x" in any case is true, anything else false.
bool YesNo(const std::string& cell);

std::optional<OWthrustKind> ThrustKind(const std::string& cell);
std::optional<OWthrustTarget> ThrustTarget(const std::string& cell);
// Left, right, and no direction for any other text.
OWWeaponThrustDirection ThrustDirection(const std::string& cell);
std::optional<OWWeaponMaterial> WeaponMaterial(const std::string& cell);
std::optional<OWArmorMaterial> ArmorMaterial(const std::string& cell);
std::optional<OWcivilianType> CivilianType(const std::string& cell);
std::optional<OWattitude> Attitude(const std::string& cell);
// Officer, knight, and a plain soldier for any other text.
OWProfileRank Rank(const std::string& cell);
std::optional<OWmissionType> MissionType(const std::string& cell);
std::optional<OWmissionLocation> MissionLocation(const std::string& cell);
std::optional<OWaction> Action(const std::string& cell);

// "NONE" in any case is 0; otherwise the first four characters, the first in the low byte.
std::uint32_t ExclamationId(const std::string& text);
// The first character plus 256 times the second, both as signed bytes; a missing one counts as 0.
// legal tells whether the text had exactly two characters.
std::uint32_t MissionId(const std::string& text, bool& legal);

}   // namespace OWProfileCells
