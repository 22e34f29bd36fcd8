/*
 * Maps a member kind to its printable name through one switch.
 */
#include "virtualmachine/SCType.h"

#include <cstdio>

std::string GetTypeName(SCType kind, const std::string& nativeTypeName)
{
    switch (kind) {
    case SCType::Boolean: return "bool";
    case SCType::Integer: return "int";
    case SCType::Float: return "float";
    case SCType::Void: return "void";
    case SCType::NativeType: return nativeTypeName;
    case SCType::Undefined:
    case SCType::Event:
    case SCType::ScriptFunction:
    case SCType::NativeFunction: break;
    }
    // SerializeMember casts any byte to a kind, so 200 matches no case and ends here too.
    std::puts("SCType::GetTypeName: Case not expected.");
    return "NotExpected";
}
