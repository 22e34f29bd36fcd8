// An instruction that carries named properties: a time to wait, a message for a script, a point for the
// camera, an animation to play, a speech. Which kind of value a property holds is fixed by its key, and
// by the command for the few keys that serve two.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWSequenceVocabulary.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class OWDoor;
class OWLine;

// One property's value: twelve bytes of numbers, points and flags, of which a kind uses the first ones
// and leaves the rest zero. An element, door or line is held beside them, as a plain reference.
struct OWfieldValue
{
    static constexpr std::size_t kSize = 12;

    std::array<uint8_t, kSize> maubBytes{};
    void* mpReference = nullptr;
};

class OWSequenceElementGeneric : public OWSequenceElement
{
public:
    OWSequenceElementGeneric(uint16_t step, OWcommand command, OWElement* owner);
    OWSequenceElementGeneric();
    ~OWSequenceElementGeneric() override;

    std::unique_ptr<OWSequenceElement> CreateCopy() const override;
    bool Serialize(ZEFile& file, bool withLinks) override;

    // Adds a property; a key already held keeps its value.
    void SetProperty(OWfield key, OWDoor* door);
    void SetProperty(OWfield key, OWLine* line);
    void SetProperty(OWfield key, const ZEGeoPoint3D& point);
    void SetProperty(OWfield key, const ZEGeoPoint2D& point);
    void SetProperty(OWfield key, OWElement* element);
    void SetProperty(OWfield key, int value);
    void SetProperty(OWfield key, float value);
    void SetProperty(OWfield key, unsigned int value);
    void SetProperty(OWfield key, unsigned short value);
    void SetProperty(OWfield key, unsigned char value);
    void SetProperty(OWfield key, bool value);

    // Change a held property in place: its first byte, or its first 32 bits. An absent key is left absent.
    void UpdateProperty(OWfield key, bool value);
    void UpdateProperty(OWfield key, unsigned int value);

    bool HasProperty(OWfield key) const { return mmapProperties.count(key) != 0; }

    // An absent key reads as none, zero or false.
    OWDoor* GetPropertyAsDoor(OWfield key) const;
    OWLine* GetPropertyAsLine(OWfield key) const;
    ZEGeoPoint2D GetPropertyAs2DPoint(OWfield key) const;
    ZEGeoVector3D GetPropertyAs3DPoint(OWfield key) const;
    OWElement* GetPropertyAsPointerToElement(OWfield key) const;
    float GetPropertyAsFloat(OWfield key) const;
    OWanimation GetPropertyAsAnimation(OWfield key) const;
    int GetPropertyAsInteger(OWfield key) const;
    bool GetPropertyAsBoolean(OWfield key) const;

    std::map<OWfield, OWfieldValue> mmapProperties;

private:
    void AddProperty(OWfield key, const OWfieldValue& value) { mmapProperties.emplace(key, value); }
    bool SerializeProperty(ZEFile& file, OWfield key, OWfieldValue& value);
};
