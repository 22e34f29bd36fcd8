// The kinds of member a compiled script declares, as its files number them.

#pragma once

#include <cstdint>
#include <string>

enum class SCType : std::uint8_t
{
    Undefined = 0,
    Boolean = 1,
    Integer = 2,
    Float = 3,
    Void = 4,
    Event = 5,
    ScriptFunction = 6,
    NativeType = 7,   // a game object type known to the natives, named by the member's type name
    NativeFunction = 8,
};

// The name the script format gives a kind: its own word for the plain kinds, NATIVETYPENAME for a native
// type, and "NotExpected" (with a line on standard output) for the rest.
std::string GetTypeName(SCType kind, const std::string& nativeTypeName);
