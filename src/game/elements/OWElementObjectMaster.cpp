/*
 * Builds the item prototypes and keeps them in one static table indexed by object type. The table
 * owns what AddMasterObject moves into it, both GetMaster overloads hand out plain pointers into
 * it, and DeleteMasters destroys the prototypes, so those pointers must not be kept past that call
 * or past a replacement.
 */
#include "game/elements/OWElementObjectMaster.h"

#include "game/core/OWMapVocabulary.h"

#include <utility>

OWElementObjectMaster::OWElementObjectMaster(const std::string& spriteFile, const std::string& profile,
                                             OWrecordCode code, OWobjectType type, bool colourVariant)
    : OWElementObject(type, ActionOfType(type), false, OWelementKind::ObjectMaster)
{
    muwRecordCode = code;
    mbColourVariant = colourVariant;
    mSprite.LoadFrameInfo(OWframeKind::Object, spriteFile, profile, false);
    CreateSurfaces();
}

OWElementObjectMaster::~OWElementObjectMaster() = default;

void OWElementObjectMaster::AddMasterObject(std::unique_ptr<OWElementObjectMaster> master)
{
    const auto type = static_cast<size_t>(master->mObjectType);
    // A type beyond the table is not stored, and its prototype is destroyed on return.
    if (type < maMasters.size())
        maMasters[type] = std::move(master);
}

OWElementObjectMaster* OWElementObjectMaster::GetMaster(OWobjectType type)
{
    const auto index = static_cast<size_t>(type);
    return index < maMasters.size() ? maMasters[index].get() : nullptr;
}

// Searches in order of type, so the lowest type wins if two share a code.
OWElementObjectMaster* OWElementObjectMaster::GetMaster(OWrecordCode code)
{
    for (const auto& master : maMasters)
        if (master && master->muwRecordCode == code)
            return master.get();
    return nullptr;
}

void OWElementObjectMaster::DeleteMasters()
{
    for (auto& master : maMasters)
        master.reset();
}
