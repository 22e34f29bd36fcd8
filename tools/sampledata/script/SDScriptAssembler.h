// A compiled script being assembled: the classes of one mission's script, written out as the game's
// ".scb" file. A sample level or a test writes its script like this:
//
//     SDScriptAssembler script;
//     SDScriptClass& level = script.AddClass("StartUp");
//     SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
//     const SDLabel goOn = check.NewLabel();
//     check.IfZeroGoto(check.Native("AreAllBlazonsWon"), goOn);
//     check.ReturnVal(check.Constant(1));
//     check.Mark(goOn);
//     check.ReturnVal(check.Constant(0));
//     script.Write("Data/Levels/Assault");

#pragma once

#include "sampledata/script/SDScriptClass.h"

#include <memory>
#include <string>
#include <vector>

class SDScriptAssembler
{
public:
    SDScriptClass& AddClass(const std::string& name);

    // Every class as the compiled file holds it, in the order they were added.
    std::vector<ClassInformations> Assemble() const;

    // Writes the file PATH with ".scb" appended; false when it cannot be written.
    bool Write(const std::string& path) const;

private:
    std::vector<std::unique_ptr<SDScriptClass>> marrayClasses;
};
