// The instance members of a bound machine in a saved game.
#include "virtualmachine/VMCore.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>

void VMCore::RegisterSerializerForType(std::string_view typeName, VMTypeSerializer serializer)
{
    // Every level registers the game's serialisers again; the same pair twice would change nothing.
    for (const VMtypeSerializerEntry& entry : mlTypeSerializer)
        if (entry.mstrTypeName == typeName && entry.mpSerializer == serializer)
            return;
    mlTypeSerializer.push_back({std::string(typeName), serializer});
}

bool VMCore::SerializeMemberVariable(ZEFile& file)
{
    if (mpBoundClass == nullptr)
        return false;
    const bool reading = file.IsReading();
    for (const MemberVariable& member : mpBoundClass->marrayMembers) {
        // The loader refuses a class whose members do not lie inside its instance; a member that still
        // did not would end the pass here rather than touch memory outside the members.
        if (!mInstanceMembers.Holds(member.mslOffset, kCellSize))
            return false;
        std::uint8_t* bytes = mInstanceMembers.GetPtr(member.mslOffset);
        std::int32_t cell = 0;
        std::memcpy(&cell, bytes, sizeof cell);
        if (member.mType == SCType::NativeType) {
            VMTypeSerializer serializer = nullptr;
            for (const VMtypeSerializerEntry& entry : mlTypeSerializer) {
                if (entry.mstrTypeName == member.mstrTypeName) {
                    serializer = entry.mpSerializer;
                    break;
                }
            }
            if (serializer == nullptr) {
                ZEError(false, __FILE__, __LINE__, "No serializer found for native type");
                return false;
            }
            std::int32_t value = reading ? 0 : cell;
            if (!serializer(file, value))
                return false;
            if (reading)
                std::memcpy(bytes, &value, sizeof value);
            continue;
        }
        if (file.Serialize(cell) != ZEFile::kNoError)
            return false;
        if (reading)
            std::memcpy(bytes, &cell, sizeof cell);
    }
    return true;
}
