// The prototype of an object type, never placed on the map. The prototypes are made once per mission,
// before any element is read, and the table that holds them owns them until the level engine ends.
#pragma once

#include "game/elements/OWElementObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class OWElementObjectMaster : public OWElementObject
{
public:
    static constexpr size_t kObjectTypeCount = static_cast<size_t>(OWobjectType::RelicSword) + 1;

    OWElementObjectMaster(const std::string& spriteFile, const std::string& profile, OWrecordCode code,
                          OWobjectType type, bool colourVariant);
    ~OWElementObjectMaster() override;

    // Replaces an earlier prototype of the same type.
    static void AddMasterObject(std::unique_ptr<OWElementObjectMaster> master);
    static OWElementObjectMaster* GetMaster(OWobjectType type);
    // The prototype of the items saved under the code.
    static OWElementObjectMaster* GetMaster(OWrecordCode code);
    static void DeleteMasters();

private:
    inline static std::array<std::unique_ptr<OWElementObjectMaster>, kObjectTypeCount> maMasters;
};
