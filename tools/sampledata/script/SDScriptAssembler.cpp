/*
 * Gathers a script's classes and passes them, assembled in the order they were added, to the
 * serializer that writes the file.
 */
#include "sampledata/script/SDScriptAssembler.h"

#include "virtualmachine/SCSerialize.h"

SDScriptClass& SDScriptAssembler::AddClass(const std::string& name)
{
    // Held by pointer, so the reference returned stays valid as more classes are added.
    marrayClasses.push_back(std::make_unique<SDScriptClass>(name));
    return *marrayClasses.back();
}

std::vector<ClassInformations> SDScriptAssembler::Assemble() const
{
    std::vector<ClassInformations> classes;
    for (const auto& scriptClass : marrayClasses)
        classes.push_back(scriptClass->Assemble());
    return classes;
}

bool SDScriptAssembler::Write(const std::string& path) const
{
    SCSerialize file;
    for (ClassInformations& information : Assemble())
        file.AddClass(std::move(information));
    if (!file.OpenSCB(path, false))
        return false;
    // Kept until after the close, so a failed write still reaches the caller.
    const bool written = file.WriteSCB();
    file.CloseSCB();
    return written;
}
