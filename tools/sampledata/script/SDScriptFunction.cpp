#include "sampledata/script/SDScriptFunction.h"

#include "sampledata/script/SDNativeTable.h"

#include <bit>
#include <stdexcept>

namespace {

// Cells are 4 bytes and the largest operand offset is 0x3FFF.
constexpr int kMostCells = (kOperandOffsetMask + 1) / kCellSize;

// The range test relies on the enumerators from Affect1MinusInteger to Affect1CastToFloat staying
// contiguous, with no opcode of another operand shape placed between them. The two Affect0 moves
// lie outside that test and are named one by one.
bool IsUnary(VMopcode opcode)
{
    const auto code = static_cast<int>(opcode);
    return code == static_cast<int>(VMopcode::Affect0Integer) ||
           code == static_cast<int>(VMopcode::Affect0Float) ||
           (code >= static_cast<int>(VMopcode::Affect1MinusInteger) &&
            code <= static_cast<int>(VMopcode::Affect1CastToFloat));
}

bool IsBinary(VMopcode opcode)
{
    const auto code = static_cast<int>(opcode);
    return code >= static_cast<int>(VMopcode::Affect2IntegerAdd) &&
           code <= static_cast<int>(VMopcode::Affect2FloatEq);
}

}   // namespace

SDScriptFunction::SDScriptFunction(std::string name, int argumentCount)
    : mstrName(std::move(name)), mslArgumentCount(argumentCount)
{
    // The sizes are filled in when the function is assembled.
    Write(VMopcode::BeginFunction);
}

// Hands out the next free cell and advances the caller's counter: the third cell asked for lies at
// byte offset 8. The check comes first, so a refused request leaves the counter as it was. 4096
// cells fit, the last at offset 16380.
std::uint16_t SDScriptFunction::Allocate(VMstorage storage, int& count)
{
    if (count >= kMostCells)
        throw std::invalid_argument("function " + mstrName + " needs more cells than operands can name");
    return MakeOperand(storage, static_cast<std::uint16_t>(kCellSize * count++));
}

SDValue SDScriptFunction::Local()
{
    return {Allocate(VMstorage::Volatile, mslLocals)};
}

SDValue SDScriptFunction::Temporary()
{
    return {Allocate(VMstorage::Temporaries, mslTemporaries)};
}

// The copy happens where this is called in the code, not at function entry. Asking twice for the
// same argument gives two separate locals, each loaded by its own GetParam.
SDValue SDScriptFunction::Argument(int index)
{
    if (index < 0 || index >= mslArgumentCount)
        throw std::invalid_argument("function " + mstrName + " has no argument " + std::to_string(index));
    const SDValue local = Local();
    // The instruction takes a byte offset, not an index: argument 2 is read at 8.
    WriteK(VMopcode::GetParam, local.muwOperand, kCellSize * index);
    return local;
}

SDValue SDScriptFunction::Constant(std::int32_t value)
{
    const SDValue temporary = Temporary();
    Set(temporary, value);
    return temporary;
}

SDValue SDScriptFunction::Constant(float value)
{
    const SDValue temporary = Temporary();
    Set(temporary, value);
    return temporary;
}

// SDValue carries no type, so the integer move is written whatever the cells hold.
void SDScriptFunction::Set(SDValue target, SDValue source)
{
    Write(VMopcode::Affect0Integer, target.muwOperand, source.muwOperand);
}

void SDScriptFunction::Set(SDValue target, std::int32_t value)
{
    WriteK(VMopcode::Affect0ConstantInteger, target.muwOperand, value);
}

void SDScriptFunction::Set(SDValue target, float value)
{
    // The operand slot is an integer, so the float travels as its bit pattern: 1.0f is stored as
    // 0x3F800000, not as 1.
    WriteK(VMopcode::Affect0ConstantFloat, target.muwOperand, std::bit_cast<std::int32_t>(value));
}

SDValue SDScriptFunction::Apply(VMopcode opcode, SDValue b)
{
    const SDValue temporary = Temporary();
    ApplyTo(temporary, opcode, b);
    return temporary;
}

SDValue SDScriptFunction::Apply(VMopcode opcode, SDValue b, SDValue c)
{
    const SDValue temporary = Temporary();
    ApplyTo(temporary, opcode, b, c);
    return temporary;
}

void SDScriptFunction::ApplyTo(SDValue target, VMopcode opcode, SDValue b)
{
    if (!IsUnary(opcode))
        throw std::invalid_argument("opcode " + std::to_string(static_cast<int>(opcode)) +
                                    " takes two sources");
    Write(opcode, target.muwOperand, b.muwOperand);
}

void SDScriptFunction::ApplyTo(SDValue target, VMopcode opcode, SDValue b, SDValue c)
{
    if (!IsBinary(opcode))
        throw std::invalid_argument("opcode " + std::to_string(static_cast<int>(opcode)) +
                                    " is not of two sources");
    Write(opcode, target.muwOperand, b.muwOperand, c.muwOperand);
}

SDLabel SDScriptFunction::NewLabel()
{
    marrayLabels.push_back(-1);
    return {static_cast<int>(marrayLabels.size()) - 1};
}

// Records the index of the line that will be written next. A label marked after the last
// instruction is still valid: it resolves to the EndFunction that Assemble appends.
void SDScriptFunction::Mark(SDLabel label)
{
    if (label.mslIndex < 0 || label.mslIndex >= static_cast<int>(marrayLabels.size()))
        throw std::invalid_argument("function " + mstrName + " has no such label");
    if (marrayLabels[label.mslIndex] >= 0)
        throw std::invalid_argument("function " + mstrName + " places a label twice");
    marrayLabels[label.mslIndex] = static_cast<int>(marrayLines.size());
}

// The label may still be unplaced here, which is what makes forward jumps possible; Assemble
// checks it.
void SDScriptFunction::Goto(SDLabel label)
{
    Write(VMopcode::Goto);
    marrayLines.back().mFixup = Fixup::Label;
    marrayLines.back().mslReference = label.mslIndex;
}

void SDScriptFunction::IfZeroGoto(SDValue value, SDLabel label)
{
    WriteJump(VMopcode::IfZeroGoto, value.muwOperand, label);
}

void SDScriptFunction::IfNotZeroGoto(SDValue value, SDLabel label)
{
    WriteJump(VMopcode::IfNotZeroGoto, value.muwOperand, label);
}

// Parameters are written in list order directly before the call, and GetReturn directly after it.
// The name is not checked here, so a function may call one that is added later, or itself.
SDValue SDScriptFunction::Call(const std::string& function, std::initializer_list<SDValue> arguments)
{
    for (const SDValue argument : arguments)
        Write(VMopcode::Param, argument.muwOperand);
    Write(VMopcode::Call);
    marrayLines.back().mFixup = Fixup::Function;
    // Taken before the push, so it is the index the name is about to get: 0 for the first call.
    marrayLines.back().mslReference = static_cast<int>(marrayFunctionCalls.size());
    marrayFunctionCalls.push_back(function);
    const SDValue result = Temporary();
    Write(VMopcode::GetReturn, result.muwOperand);
    return result;
}

// Both checks run before anything is written, so a refused native leaves the code unchanged. The
// table already gives the index, so the target is set at once and needs no fixup, unlike in Call.
SDValue SDScriptFunction::Native(const std::string& native, std::initializer_list<SDValue> arguments)
{
    const auto found = SearchNative(native);
    if (!found)
        throw std::invalid_argument("no native named " + native);
    if (static_cast<int>(arguments.size()) != found->mslArgumentCount)
        throw std::invalid_argument("native " + native + " takes " + std::to_string(found->mslArgumentCount) +
                                    " arguments");
    for (const SDValue argument : arguments)
        Write(VMopcode::NativeParam, argument.muwOperand);
    Write(VMopcode::NativeCall);
    marrayLines.back().mQuad.SetTarget(found->mslIndex);
    const SDValue result = Temporary();
    Write(VMopcode::NativeGetReturn, result.muwOperand);
    return result;
}

void SDScriptFunction::SetParam(int index, SDValue value)
{
    if (index < 0 || index >= mslArgumentCount)
        throw std::invalid_argument("function " + mstrName + " has no argument " + std::to_string(index));
    WriteK(VMopcode::SetParam, value.muwOperand, kCellSize * index);
}

void SDScriptFunction::Return()
{
    Write(VMopcode::Return);
}

void SDScriptFunction::ReturnVal(SDValue value)
{
    Write(VMopcode::ReturnVal, value.muwOperand);
}

// The quad gets no fixup, so a jump or call target in it must already count from the start of the
// class. Cells it names are not counted in the frame sizes either.
void SDScriptFunction::Emit(const VMQuad& quad)
{
    marrayLines.push_back({quad});
}

std::uint16_t SDScriptFunction::GetVolatileSize() const
{
    return static_cast<std::uint16_t>(kCellSize * mslLocals);
}

// Works on copies of the lines, so the same function can be assembled again at another base.
std::vector<VMQuad> SDScriptFunction::Assemble(int base,
                                               const std::function<int(const std::string&)>& entryOf) const
{
    std::vector<VMQuad> quads;
    quads.reserve(marrayLines.size() + 1);
    for (const Line& line : marrayLines) {
        VMQuad quad = line.mQuad;
        if (line.mFixup != Fixup::None) {
            std::int32_t target = 0;
            if (line.mFixup == Fixup::Function) {
                target = entryOf(marrayFunctionCalls[static_cast<std::size_t>(line.mslReference)]);
            } else {
                // A default SDLabel has index -1, and a label made but not marked has line -1;
                // both end up as -1 here and throw.
                const int reference = line.mslReference;
                const bool known = reference >= 0 && reference < static_cast<int>(marrayLabels.size());
                const int placed = known ? marrayLabels[static_cast<std::size_t>(reference)] : -1;
                if (placed < 0)
                    throw std::invalid_argument("function " + mstrName + " jumps to a label never placed");
                target = base + placed;
            }
            // Goto and Call carry their target in bytes 0 to 3, the conditional jumps in bytes 4 to 7.
            if (quad.GetOpcode() == VMopcode::Goto || quad.GetOpcode() == VMopcode::Call)
                quad.SetTarget(target);
            else
                quad.SetK(target);
        }
        quads.push_back(quad);
    }
    // The sizes are known now that the code is written. The first quad exists even for an empty
    // body, because the constructor wrote it.
    quads.front().SetSizes(GetVolatileSize(), static_cast<std::uint16_t>(kCellSize * mslTemporaries));
    VMQuad end;
    end.mubOpcode = static_cast<std::uint8_t>(VMopcode::EndFunction);
    quads.push_back(end);
    return quads;
}

void SDScriptFunction::Write(VMopcode opcode, std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    Line line;
    line.mQuad.mubOpcode = static_cast<std::uint8_t>(opcode);
    line.mQuad.SetA(a);
    line.mQuad.SetB(b);
    line.mQuad.SetC(c);
    marrayLines.push_back(line);
}

void SDScriptFunction::WriteK(VMopcode opcode, std::uint16_t a, std::int32_t k)
{
    Write(opcode, a);
    marrayLines.back().mQuad.SetK(k);
}

void SDScriptFunction::WriteJump(VMopcode opcode, std::uint16_t a, SDLabel label)
{
    Write(opcode, a);
    marrayLines.back().mFixup = Fixup::Label;
    marrayLines.back().mslReference = label.mslIndex;
}
