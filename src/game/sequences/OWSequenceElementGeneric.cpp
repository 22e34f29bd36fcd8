/*
 * Stores an instruction's properties in a map from key to a small untyped value, and moves that
 * map to and from saved games. The typed setters pack a number, point or flag into the value's
 * bytes, or put an object in its reference; the getters unpack it again. No type is recorded, so a
 * reader must ask for the kind that was stored. When saving, the key alone decides the form a
 * value takes, through SavedFormOf, and reading relies on the same choice.
 */
#include "game/sequences/OWSequenceElementGeneric.h"

#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <cstring>

namespace {
// The highest key Serialize accepts when reading. A key above it could be written but would make
// the load fail, so this must keep pace with the keys in use.
constexpr uint32_t kLastKey = 42;

// Copies the number to the front of the value; the bytes behind it stay zero. An array keeps its
// length as T, so three floats give 12 bytes, which just fits.
template <class T> OWfieldValue ValueOf(const T& number)
{
    static_assert(sizeof(T) <= OWfieldValue::kSize);
    OWfieldValue value;
    std::memcpy(value.maubBytes.data(), &number, sizeof number);
    return value;
}

// The bytes are copied out instead of being read through a cast pointer, which avoids trouble with
// alignment and aliasing.
template <class T> T Read(const OWfieldValue& value)
{
    T number{};
    std::memcpy(&number, value.maubBytes.data(), sizeof number);
    return number;
}

// The type is lost here, so the pointer must be cast back to exactly the type it had when passed
// in.
OWfieldValue ReferenceTo(void* object)
{
    OWfieldValue value;
    value.mpReference = object;
    return value;
}

enum class SavedForm
{
    Element,
    Line,
    Gate,
    // The twelve bytes in one piece, as they lie in memory.
    Whole,
    // The twelve bytes as three 32-bit numbers.
    Words,
};

// A new key that holds an object must be listed here. Under the default just the bytes are saved,
// and its reference would come back as null. Moving a key to another group changes how existing
// saves are read.
SavedForm SavedFormOf(OWfield key)
{
    switch (key) {
    case OWfield::Reserved6:
    case OWfield::ShieldPartner:
    case OWfield::Opponent:
    case OWfield::Scroll:
    case OWfield::ScrollTaker:
    case OWfield::ScrollHolder: return SavedForm::Element;
    case OWfield::JumpLineEntry:
    case OWfield::JumpLineExit: return SavedForm::Line;
    case OWfield::Reserved35:
    case OWfield::Door: return SavedForm::Gate;
    case OWfield::ActionAvailable:
    case OWfield::CharacterAvailable:
    case OWfield::ShowMap:
    case OWfield::SwordfightFlag:
    case OWfield::Freeze: return SavedForm::Whole;
    default: return SavedForm::Words;
    }
}
}   // namespace

OWSequenceElementGeneric::OWSequenceElementGeneric(uint16_t step, OWcommand command, OWElement* owner)
    : OWSequenceElement(step, command, owner)
{
    mubKind = OWsequenceElementKind::Generic;
}

OWSequenceElementGeneric::OWSequenceElementGeneric()
{
    mubKind = OWsequenceElementKind::Generic;
}

OWSequenceElementGeneric::~OWSequenceElementGeneric() = default;

std::unique_ptr<OWSequenceElement> OWSequenceElementGeneric::CreateCopy() const
{
    auto copy = std::make_unique<OWSequenceElementGeneric>(muwStep, mCommand, mpOwner);
    copy->Copy(*this);
    // The values are copied, but their references still point at the same objects as the source's.
    copy->mmapProperties = mmapProperties;
    return copy;
}

void OWSequenceElementGeneric::SetProperty(OWfield key, OWDoor* door)
{
    // A door is stored as its OWGate base because SerializeProperty and GetPropertyAsDoor both
    // cast the reference back to OWGate.
    AddProperty(key, ReferenceTo(static_cast<OWGate*>(door)));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, OWLine* line)
{
    AddProperty(key, ReferenceTo(line));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, const ZEGeoPoint3D& point)
{
    const float coordinates[] = {point.x, point.y, point.z};
    AddProperty(key, ValueOf(coordinates));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, const ZEGeoPoint2D& point)
{
    // Two floats fill 8 of the 12 bytes, so a reader asking for a 3D point would find z as 0.
    const float coordinates[] = {point.x, point.y};
    AddProperty(key, ValueOf(coordinates));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, OWElement* element)
{
    AddProperty(key, ReferenceTo(element));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, int value)
{
    AddProperty(key, ValueOf(static_cast<int32_t>(value)));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, float value)
{
    AddProperty(key, ValueOf(value));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, unsigned int value)
{
    AddProperty(key, ValueOf(static_cast<uint32_t>(value)));
}

// The narrow integers are widened with zeros, so that 65535 reads back as 65535.
void OWSequenceElementGeneric::SetProperty(OWfield key, unsigned short value)
{
    AddProperty(key, ValueOf(static_cast<uint32_t>(value)));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, unsigned char value)
{
    AddProperty(key, ValueOf(static_cast<uint32_t>(value)));
}

void OWSequenceElementGeneric::SetProperty(OWfield key, bool value)
{
    AddProperty(key, ValueOf(static_cast<uint8_t>(value ? 1 : 0)));
}

// SetProperty cannot change a key that is already held, because emplace leaves an existing entry
// alone; this overwrites the flag's byte.
void OWSequenceElementGeneric::UpdateProperty(OWfield key, bool value)
{
    const auto found = mmapProperties.find(key);
    if (found != mmapProperties.end())
        found->second.maubBytes[0] = value ? 1 : 0;
}

void OWSequenceElementGeneric::UpdateProperty(OWfield key, unsigned int value)
{
    const auto found = mmapProperties.find(key);
    if (found == mmapProperties.end())
        return;
    const auto word = static_cast<uint32_t>(value);
    // Bytes 4 to 11 keep what they held.
    std::memcpy(found->second.maubBytes.data(), &word, sizeof word);
}

OWDoor* OWSequenceElementGeneric::GetPropertyAsDoor(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    return found == mmapProperties.end()
               ? nullptr
               : static_cast<OWDoor*>(static_cast<OWGate*>(found->second.mpReference));
}

OWLine* OWSequenceElementGeneric::GetPropertyAsLine(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    return found == mmapProperties.end() ? nullptr : static_cast<OWLine*>(found->second.mpReference);
}

OWElement* OWSequenceElementGeneric::GetPropertyAsPointerToElement(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    return found == mmapProperties.end() ? nullptr : static_cast<OWElement*>(found->second.mpReference);
}

ZEGeoPoint2D OWSequenceElementGeneric::GetPropertyAs2DPoint(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    if (found == mmapProperties.end())
        return {0.0f, 0.0f};
    const auto coordinates = Read<std::array<float, 2>>(found->second);
    return {coordinates[0], coordinates[1]};
}

ZEGeoVector3D OWSequenceElementGeneric::GetPropertyAs3DPoint(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    if (found == mmapProperties.end())
        return {0.0f, 0.0f, 0.0f};
    const auto coordinates = Read<std::array<float, 3>>(found->second);
    return {coordinates[0], coordinates[1], coordinates[2]};
}

float OWSequenceElementGeneric::GetPropertyAsFloat(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    return found == mmapProperties.end() ? 0.0f : Read<float>(found->second);
}

// An absent key gives the animation whose number is 0, so callers that must tell the two apart
// need HasProperty.
OWanimation OWSequenceElementGeneric::GetPropertyAsAnimation(OWfield key) const
{
    return static_cast<OWanimation>(GetPropertyAsInteger(key));
}

int OWSequenceElementGeneric::GetPropertyAsInteger(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    // The stored bits are read as signed: an unsigned int of 4294967295 comes back as -1, while a
    // widened unsigned short of 65535 stays 65535.
    return found == mmapProperties.end() ? 0 : Read<int32_t>(found->second);
}

bool OWSequenceElementGeneric::GetPropertyAsBoolean(OWfield key) const
{
    const auto found = mmapProperties.find(key);
    // The first byte is where SetProperty and UpdateProperty put a flag.
    return found != mmapProperties.end() && found->second.maubBytes[0] != 0;
}

// The format is a count followed by that many pairs of key and value. The map keeps its keys
// sorted, so they are written in ascending order.
bool OWSequenceElementGeneric::Serialize(ZEFile& file, bool withLinks)
{
    // The base part's result is not looked at: the properties follow it in any case.
    OWSequenceElement::Serialize(file, withLinks);
    // Properties from before the load must go, since AddProperty would keep an old value in place
    // of the loaded one.
    if (file.IsReading())
        mmapProperties.clear();
    uint32_t count = static_cast<uint32_t>(mmapProperties.size());
    if (!ZERecord(file).Field(count).Succeeded())
        return false;

    if (!file.IsReading()) {
        for (auto& [key, value] : mmapProperties) {
            // Map keys are const, and the transfer needs a variable it could also write to.
            OWfield savedKey = key;
            if (!ZERecord(file).Field(savedKey).Succeeded() || !SerializeProperty(file, key, value))
                return false;
        }
        return true;
    }

    // The properties read before a failure stay.
    for (uint32_t index = 0; index < count; ++index) {
        OWfield key = OWfield::Direction;
        // The key is checked before its value is read, because it decides how the value's bytes
        // are to be taken.
        if (!ZERecord(file).Field(key).Succeeded() || static_cast<uint32_t>(key) > kLastKey)
            return false;
        OWfieldValue value;
        if (!SerializeProperty(file, key, value))
            return false;
        // If a key occurs twice in the file, the second value is read past but the first one
        // stays.
        AddProperty(key, value);
    }
    return true;
}

// Serves both directions. For references, a typed local is handed to the transfer and then stored
// back, so a loaded pointer ends up in the value.
bool OWSequenceElementGeneric::SerializeProperty(ZEFile& file, OWfield key, OWfieldValue& value)
{
    switch (SavedFormOf(key)) {
    case SavedForm::Element: {
        auto* element = static_cast<OWElement*>(value.mpReference);
        const bool succeeded = OWEngine::SerializeElementPointer(file, element);
        value.mpReference = element;
        return succeeded;
    }
    case SavedForm::Line: {
        auto* line = static_cast<OWLine*>(value.mpReference);
        // The grid must exist before a line or gate property is saved or loaded, as it is used
        // here without a check.
        const bool succeeded = OWFastFindGrid::mpFastFindGrid->SerializeLinePointer(file, line);
        value.mpReference = line;
        return succeeded;
    }
    case SavedForm::Gate: {
        auto* gate = static_cast<OWGate*>(value.mpReference);
        const bool succeeded = OWFastFindGrid::mpFastFindGrid->SerializeGatePointer(file, gate);
        value.mpReference = gate;
        return succeeded;
    }
    case SavedForm::Whole:
        return ZERecord(file).Bytes(value.maubBytes.data(), OWfieldValue::kSize).Succeeded();
    case SavedForm::Words: {
        uint32_t words[OWfieldValue::kSize / sizeof(uint32_t)];
        std::memcpy(words, value.maubBytes.data(), sizeof words);
        if (!ZERecord(file).Field(words).Succeeded())
            return false;
        std::memcpy(value.maubBytes.data(), words, sizeof words);
        return true;
    }
    }
    // The forms above all return, so this is reached just for a value outside the enum.
    return false;
}
