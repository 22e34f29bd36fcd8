/*
 * Builds one class of a script: members get consecutive cells, and the functions' code is joined
 * into a single run of quads. Assembling takes two passes, the first to learn where each function
 * starts, the second to produce code whose calls use those starts.
 */
#include "sampledata/script/SDScriptClass.h"

#include <stdexcept>

SDScriptClass::SDScriptClass(std::string name) : mstrName(std::move(name)) {}

SDValue SDScriptClass::AddMember(const std::string& name, SCType kind, const std::string& typeName)
{
    // The new member's own offset: the third one added gets twice kCellSize.
    const int offset = kCellSize * static_cast<int>(marrayMembers.size());
    if (offset > kOperandOffsetMask)
        throw std::invalid_argument("class " + mstrName + " has more members than operands can name");
    // True for a native type without a type name and for any other kind with one; both are refused
    // before the member is stored.
    if ((kind == SCType::NativeType) == typeName.empty())
        throw std::invalid_argument("member " + name +
                                    ": a type name goes with a native type, and only there");
    // Saved games know how to keep only these; any other native type cuts a save short.
    if (kind == SCType::NativeType && typeName != "Actor" && typeName != "Scroll" && typeName != "Location")
        throw std::invalid_argument("member " + name + ": saved games cannot keep a " + typeName);
    marrayMembers.push_back({kind, typeName, name, offset});
    return {MakeOperand(VMstorage::Members, static_cast<std::uint16_t>(offset))};
}

SDScriptFunction& SDScriptClass::AddFunction(const std::string& name, int argumentCount)
{
    marrayFunctions.push_back(std::make_unique<SDScriptFunction>(name, argumentCount));
    return *marrayFunctions.back();
}

ClassInformations SDScriptClass::Assemble() const
{
    ClassInformations information;
    information.mstrClassName = mstrName;
    information.marrayMembers = marrayMembers;
    information.mslInstanceSize = kCellSize * static_cast<std::int32_t>(marrayMembers.size());

    // Every function's code goes after the one before, each ending with its EndFunction.
    std::vector<int> entries;
    int next = 0;
    for (const auto& function : marrayFunctions) {
        entries.push_back(next);
        // Only the size matters here, so every call resolves to 0. A function must come out
        // equally long in both passes, or the entries after it would be wrong. Functions of 5 and
        // 3 quads get entries 0 and 5.
        next += static_cast<int>(function->Assemble(0, [](const std::string&) { return 0; }).size());
    }
    // With all entries known, a function can call itself or one added later. Of two with the same
    // name, the first is found; an unknown name throws.
    const auto entryOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < marrayFunctions.size(); ++i)
            if (marrayFunctions[i]->GetName() == name)
                return entries[i];
        throw std::invalid_argument("class " + mstrName + " has no function " + name);
    };
    for (std::size_t i = 0; i < marrayFunctions.size(); ++i) {
        const SDScriptFunction& function = *marrayFunctions[i];
        const std::vector<VMQuad> quads = function.Assemble(entries[i], entryOf);
        information.marrayQuads.insert(information.marrayQuads.end(), quads.begin(), quads.end());
        FunctionInformations record;
        record.mstrName = function.GetName();
        record.mslEntryQuad = entries[i];
        record.mslInitialVolatileSize = function.GetVolatileSize();
        information.marrayFunctions.push_back(record);
    }
    return information;
}
