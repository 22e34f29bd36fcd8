/*
 * Makes bonuses either from an action, from an object type or from a mission record. Both
 * constructors work out the missing half of the action and type pair, and the stream reader uses
 * the type of the prototype it finds for the record's code. The reader must take its fields in
 * file order: code, quantity, place, active flag, blip flag.
 */
#include "game/elements/OWElementBonus.h"

#include "game/elements/OWElementObjectMaster.h"
#include "game/map/OWLevelReferences.h"
#include "zelibng/base/ZEError.h"

namespace {

constexpr const char* kRecord = "bonus";

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

bool IsBonusCode(OWrecordCode code)
{
    // The scroll's code lies inside the range of bonus codes, so it has to be excluded by itself.
    return code >= OWrecordCode::BonusAle && code <= OWrecordCode::RelicSword && code != OWrecordCode::Scroll;
}

}   // namespace

OWElementBonus::OWElementBonus(OWaction action, bool blip, uint16_t quantity)
    : OWElementObject(BonusTypeOfAction(action), action, blip)
{
    muwQuantity = quantity;
    Create();
}

OWElementBonus::OWElementBonus(OWobjectType type, bool blip, uint16_t quantity)
    : OWElementObject(type, ActionOfType(type), blip)
{
    muwQuantity = quantity;
    Create();
}

OWElementBonus::~OWElementBonus() = default;

bool OWElementBonus::IsRelic() const
{
    return OWElementObject::IsRelic(mObjectType);
}

OWElementBonus* OWElementBonus::CreateBonusFromMissionStream(ZEFile& file)
{
    const auto code = static_cast<OWrecordCode>(Read<uint16_t>(file));
    const auto quantity = Read<uint16_t>(file);
    const OWElementObjectMaster* master =
        IsBonusCode(code) ? OWElementObjectMaster::GetMaster(code) : nullptr;
    // A code without its prototype leaves nothing to make the bonus from: a damaged file.
    if (master == nullptr) {
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : Unknown bonus code 0x%04X !",
                static_cast<unsigned>(code));
        return nullptr;
    }
    auto* bonus = new OWElementBonus(master->mObjectType, false, quantity);
    bonus->ReadPlaceFromStream(file, kRecord);
    bonus->mbActive = Read<uint8_t>(file) != 0;
    bonus->mbBlip = Read<uint8_t>(file) != 0;
    // A blip gets minimap code 0 and any other bonus gets 1, replacing whatever construction with
    // blip false left there.
    bonus->muwMinimapCode = bonus->mbBlip ? 0 : 1;
    return bonus;
}
