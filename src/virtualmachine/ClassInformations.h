// One class of a compiled script as it was read: its names, its member variables, its functions and its
// quads. The code manager owns the loaded classes; machines observe the one they are bound to.

#pragma once

#include "virtualmachine/SCType.h"
#include "virtualmachine/VMQuad.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MemberVariable
{
    SCType mType = SCType::Undefined;
    std::string mstrTypeName;   // the native type's name when the kind is NativeType
    std::string mstrName;
    std::int32_t mslOffset = 0;   // byte offset in the instance members
};

struct FunctionInformations
{
    std::string mstrName;
    std::int32_t mslEntryQuad = 0;   // index of the function's BeginFunction in the class's quads
    // Only the script compiler gives these a meaning; they are read and written back unchanged.
    std::array<std::int32_t, 3> maslReserved{};
    // The volatile area a host call starts with, before BeginFunction sizes it for good.
    std::int32_t mslInitialVolatileSize = 0;
    std::int32_t mslReservedLast = 0;
};

struct ClassInformations
{
    std::string mstrFirstName;   // kept with the class; nothing at run time reads it
    std::string mstrClassName;   // the name objects bind by
    std::vector<MemberVariable> marrayMembers;
    std::int32_t mslInstanceSize = 0;
    std::vector<FunctionInformations> marrayFunctions;
    std::vector<VMQuad> marrayQuads;
};
