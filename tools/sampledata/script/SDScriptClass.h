// One class of a script being assembled: its members, laid out one cell after the other, and its functions
// in the order they are added.

#pragma once

#include "sampledata/script/SDScriptFunction.h"
#include "virtualmachine/ClassInformations.h"

#include <memory>
#include <string>
#include <vector>

class SDScriptClass
{
public:
    explicit SDScriptClass(std::string name);

    const std::string& GetName() const { return mstrName; }

    // A member of the instance. A member of kind NativeType names its type, "Actor", "Scroll" or
    // "Location": saved games keep such members by what they hold, and know no other type.
    SDValue AddMember(const std::string& name, SCType kind, const std::string& typeName = {});

    SDScriptFunction& AddFunction(const std::string& name, int argumentCount = 0);

    // The class as the compiled file holds it. Throws std::invalid_argument when a function calls one
    // the class does not have, or a label is never placed.
    ClassInformations Assemble() const;

private:
    std::string mstrName;
    std::vector<MemberVariable> marrayMembers;
    std::vector<std::unique_ptr<SDScriptFunction>> marrayFunctions;
};
