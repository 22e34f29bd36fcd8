// One function of a script being assembled. Code is written as calls that read like the script: locals,
// temporaries and constants are allocated as they are asked for, jumps go to labels and calls name their
// function or native, so no offset or quad index is ever counted by hand. BeginFunction opens the code
// with the sizes that the function ends up needing, and EndFunction closes it. Mistakes (an unknown
// native, a wrong argument count, a label never placed) throw std::invalid_argument.

#pragma once

#include "virtualmachine/VMQuad.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A cell the code can name: a member, a local, a temporary.
struct SDValue
{
    std::uint16_t muwOperand = 0;
};

struct SDLabel
{
    int mslIndex = -1;
};

class SDScriptFunction
{
public:
    SDScriptFunction(std::string name, int argumentCount);

    const std::string& GetName() const { return mstrName; }

    SDValue Local();
    SDValue Temporary();
    // A new local holding argument INDEX (0 for the first).
    SDValue Argument(int index);
    // A new temporary holding the constant.
    SDValue Constant(std::int32_t value);
    SDValue Constant(float value);

    void Set(SDValue target, SDValue source);
    void Set(SDValue target, std::int32_t value);
    void Set(SDValue target, float value);

    // An instruction of one source (Affect0..., Affect1...) or of two (Affect2...), into a new temporary.
    SDValue Apply(VMopcode opcode, SDValue b);
    SDValue Apply(VMopcode opcode, SDValue b, SDValue c);
    // The same into TARGET.
    void ApplyTo(SDValue target, VMopcode opcode, SDValue b);
    void ApplyTo(SDValue target, VMopcode opcode, SDValue b, SDValue c);

    SDLabel NewLabel();
    // The label stands for the next instruction written.
    void Mark(SDLabel label);
    void Goto(SDLabel label);
    void IfZeroGoto(SDValue value, SDLabel label);
    void IfNotZeroGoto(SDValue value, SDLabel label);

    // A function of the same class, by name; its result in a new temporary.
    SDValue Call(const std::string& function, std::initializer_list<SDValue> arguments = {});
    // A native, by name; its result in a new temporary.
    SDValue Native(const std::string& native, std::initializer_list<SDValue> arguments = {});
    void SetParam(int index, SDValue value);

    void Return();
    void ReturnVal(SDValue value);

    // A quad as it is, for code that the helpers above would refuse to write.
    void Emit(const VMQuad& quad);

    // The function's quads as they lie from quad BASE of the class, with ENTRYOF giving the first quad of
    // each function called.
    std::vector<VMQuad> Assemble(int base, const std::function<int(const std::string&)>& entryOf) const;
    std::uint16_t GetVolatileSize() const;

private:
    enum class Fixup : std::uint8_t
    {
        None,
        Label,      // K names a label
        Function,   // K names an entry of maFunctionCalls
    };

    struct Line
    {
        VMQuad mQuad;
        Fixup mFixup = Fixup::None;
        int mslReference = 0;
    };

    void Write(VMopcode opcode, std::uint16_t a = 0, std::uint16_t b = 0, std::uint16_t c = 0);
    void WriteK(VMopcode opcode, std::uint16_t a, std::int32_t k);
    void WriteJump(VMopcode opcode, std::uint16_t a, SDLabel label);
    std::uint16_t Allocate(VMstorage storage, int& count);

    std::string mstrName;
    int mslArgumentCount;
    int mslLocals = 0;
    int mslTemporaries = 0;
    std::vector<Line> marrayLines;
    std::vector<int> marrayLabels;   // the line of each label, -1 until placed
    std::vector<std::string> marrayFunctionCalls;
};
