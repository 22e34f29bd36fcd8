// An instruction that carries named properties: a time to wait, a message for a script, a point for the
// camera, an animation to play, a speech. Which kind of value a property holds is fixed by its field.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>

class OWDoor;
class OWLine;

// One property's value; references are plain.
using OWfieldValue = std::variant<std::monostate, int32_t, uint32_t, float, bool, ZEGeoPoint2D, ZEGeoPoint3D,
                                  OWElement*, OWDoor*, OWLine*>;

class OWSequenceElementGeneric : public OWSequenceElement
{
public:
    OWSequenceElementGeneric(uint16_t step, OWcommand command, OWElement* owner);
    OWSequenceElementGeneric();
    ~OWSequenceElementGeneric() override;

    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;

    void SetProperty(OWfield field, const OWfieldValue& value) { mmapProperties[field] = value; }
    bool HasProperty(OWfield field) const { return mmapProperties.count(field) != 0; }
    const OWfieldValue* GetProperty(OWfield field) const;
    // Counts a time property down by one tick; true when it has run out.
    bool UpdateProperty(OWfield field);

    std::map<OWfield, OWfieldValue> mmapProperties;
};
