// The run loop and the instructions.

#include "virtualmachine/VMCore.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t kIntegerMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kFloatSignBit = 0x80000000u;
constexpr std::uint32_t kTrue = 1;
constexpr std::uint32_t kFloatTrue = 0x3F800000u;   // 1.0f
constexpr std::uint32_t kFalse = 0;
// 2^31, exact as a float: the first value above the 32-bit range.
constexpr float kTwoToThe31 = 2147483648.0f;

std::uint32_t ReadCell(const std::uint8_t* cell)
{
    std::uint32_t word = 0;
    std::memcpy(&word, cell, sizeof word);
    return word;
}

void WriteCell(std::uint8_t* cell, std::uint32_t word)
{
    std::memcpy(cell, &word, sizeof word);
}

float AsFloat(std::uint32_t word)
{
    return std::bit_cast<float>(word);
}

std::uint32_t FromFloat(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

std::int32_t AsInteger(std::uint32_t word)
{
    return static_cast<std::int32_t>(word);
}

// Truncation toward zero; NaN and every value outside the 32-bit range give the smallest integer.
std::int32_t CastToInteger(float value)
{
    if (!(value >= -kTwoToThe31 && value < kTwoToThe31))
        return kIntegerMin;
    return static_cast<std::int32_t>(value);
}

std::uint32_t IntegerTest(bool result)
{
    return result ? kTrue : kFalse;
}

std::uint32_t FloatTest(bool result)
{
    return result ? kFloatTrue : kFalse;
}

}   // namespace

std::uint8_t* VMCore::GetSymbolValuePtr(std::uint16_t operand)
{
    VMArray* storage = nullptr;
    switch (static_cast<VMstorage>(operand >> kOperandStorageShift)) {
    case VMstorage::Static: storage = mpStaticArea; break;
    case VMstorage::Members: storage = &mInstanceMembers; break;
    case VMstorage::Volatile:
        if (mStack.mlRecords.empty())
            return nullptr;
        storage = &mStack.mlRecords.back().mVolatile;
        break;
    case VMstorage::Temporaries:
        if (mStack.mlRecords.empty())
            return nullptr;
        storage = &mStack.mlRecords.back().mTemporaries;
        break;
    }
    const std::int32_t offset = operand & kOperandOffsetMask;
    if (offset + kCellSize > storage->Size())
        return nullptr;
    return storage->GetPtr(offset);
}

template <class Operation> VMCore::VMfault VMCore::Unary(const VMQuad& quad, Operation operation)
{
    std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = GetSymbolValuePtr(quad.GetB());
    if (a == nullptr || b == nullptr)
        return VMfault::Operand;
    WriteCell(a, operation(ReadCell(b)));
    ++mslPosition;
    return VMfault::None;
}

template <class Operation> VMCore::VMfault VMCore::Binary(const VMQuad& quad, Operation operation)
{
    std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = GetSymbolValuePtr(quad.GetB());
    const std::uint8_t* c = GetSymbolValuePtr(quad.GetC());
    if (a == nullptr || b == nullptr || c == nullptr)
        return VMfault::Operand;
    WriteCell(a, operation(ReadCell(b), ReadCell(c)));
    ++mslPosition;
    return VMfault::None;
}

void VMCore::Run(std::size_t hostDepth)
{
    for (;;) {
        // Fetched afresh each time: a native may have re-bound the machine.
        const ClassInformations* information = mpBoundClass;
        if (information == nullptr || mslPosition < 0 ||
            static_cast<std::size_t>(mslPosition) >= information->marrayQuads.size())
            return Stop(hostDepth, VMfault::Position);
        mCurrentQuad = information->marrayQuads[static_cast<std::size_t>(mslPosition)];
        const VMfault fault = Execute(mCurrentQuad);
        if (fault != VMfault::None)
            return Stop(hostDepth, fault);
        // Only a return goes back to the host; any other way to position -1 faults at the next fetch.
        const VMopcode opcode = mCurrentQuad.GetOpcode();
        if (mslPosition == VMActivationRecord::kReturnToHost &&
            (opcode == VMopcode::Return || opcode == VMopcode::ReturnVal))
            return;
    }
}

VMCore::VMfault VMCore::Execute(const VMQuad& quad)
{
    switch (quad.GetOpcode()) {
    case VMopcode::Empty: return VMfault::Empty;
    case VMopcode::Nop: ++mslPosition; return VMfault::None;
    case VMopcode::Param: {
        const std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        mStack.mPendingParameters.Append(a, kCellSize);
        ++mslPosition;
        return VMfault::None;
    }
    case VMopcode::BeginFunction: {
        if (mStack.mlRecords.empty())
            return VMfault::NoRecord;
        VMActivationRecord& record = mStack.mlRecords.back();
        record.mVolatile.Resize(quad.GetVolatileSize(), false);
        record.mTemporaries.Resize(quad.GetTemporariesSize(), false);
        ++mslPosition;
        return VMfault::None;
    }
    case VMopcode::EndFunction: return VMfault::EndFunction;
    case VMopcode::Call: return CallFunction(quad);
    case VMopcode::Return:
    case VMopcode::ReturnVal: return ReturnFromFunction(quad);
    case VMopcode::GetParam: return AccessParameter(quad, true);
    case VMopcode::SetParam: return AccessParameter(quad, false);
    case VMopcode::GetReturn: {
        std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        if (mStack.mlRecords.empty())
            return VMfault::NoRecord;
        WriteCell(a, static_cast<std::uint32_t>(mStack.mlRecords.back().mslReturnValue));
        ++mslPosition;
        return VMfault::None;
    }
    case VMopcode::NativeParam: return NativeParam(quad);
    case VMopcode::NativeCall: return NativeCall(quad);
    case VMopcode::NativeGetReturn: {
        std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        WriteCell(a, static_cast<std::uint32_t>(mslLastNativeResult));
        ++mslPosition;
        return VMfault::None;
    }
    case VMopcode::Goto: mslPosition = quad.GetTarget(); return VMfault::None;
    case VMopcode::IfNotZeroGoto: return Jump(quad, false);
    case VMopcode::IfZeroGoto: return Jump(quad, true);
    case VMopcode::Affect0Integer:
    case VMopcode::Affect0Float: return Unary(quad, [](std::uint32_t b) { return b; });
    case VMopcode::Affect0ConstantInteger:
    case VMopcode::Affect0ConstantFloat: {
        std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        WriteCell(a, static_cast<std::uint32_t>(quad.GetK()));
        ++mslPosition;
        return VMfault::None;
    }
    case VMopcode::Affect1MinusInteger: return Unary(quad, [](std::uint32_t b) { return 0u - b; });
    case VMopcode::Affect1MinusFloat: return Unary(quad, [](std::uint32_t b) { return b ^ kFloatSignBit; });
    case VMopcode::Affect1CastToInteger:
        return Unary(quad,
                     [](std::uint32_t b) { return static_cast<std::uint32_t>(CastToInteger(AsFloat(b))); });
    case VMopcode::Affect1CastToFloat:
        return Unary(quad, [](std::uint32_t b) { return FromFloat(static_cast<float>(AsInteger(b))); });
    case VMopcode::Affect2IntegerAdd:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b + c; });
    case VMopcode::Affect2IntegerSub:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b - c; });
    case VMopcode::Affect2IntegerMult:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b * c; });
    case VMopcode::Affect2IntegerDiv: return IntegerDivide(quad);
    case VMopcode::Affect2IntegerArithmeticOr:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b | c; });
    case VMopcode::Affect2IntegerArithmeticAnd:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b & c; });
    case VMopcode::Affect2IntegerArithmeticXor:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return b ^ c; });
    case VMopcode::Affect2FloatAdd:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) + AsFloat(c)); });
    case VMopcode::Affect2FloatSub:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) - AsFloat(c)); });
    case VMopcode::Affect2FloatMult:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) * AsFloat(c)); });
    case VMopcode::Affect2FloatDiv:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) / AsFloat(c)); });
    case VMopcode::Affect2IntegerInfEq:
        return Binary(
            quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(AsInteger(b) <= AsInteger(c)); });
    case VMopcode::Affect2IntegerInf:
        return Binary(
            quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(AsInteger(b) < AsInteger(c)); });
    case VMopcode::Affect2IntegerSupEq:
        return Binary(
            quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(AsInteger(b) >= AsInteger(c)); });
    case VMopcode::Affect2IntegerSup:
        return Binary(
            quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(AsInteger(b) > AsInteger(c)); });
    case VMopcode::Affect2IntegerNEq:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(b != c); });
    case VMopcode::Affect2IntegerEq:
        return Binary(quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(b == c); });
    case VMopcode::Affect2FloatInfEq:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) <= AsFloat(c)); });
    case VMopcode::Affect2FloatInf:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) < AsFloat(c)); });
    case VMopcode::Affect2FloatSupEq:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) >= AsFloat(c)); });
    case VMopcode::Affect2FloatSup:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) > AsFloat(c)); });
    case VMopcode::Affect2FloatNEq:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) != AsFloat(c)); });
    case VMopcode::Affect2FloatEq:
        return Binary(quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) == AsFloat(c)); });
    }
    return VMfault::UnexpectedQuad;
}

VMCore::VMfault VMCore::CallFunction(const VMQuad& quad)
{
    VMActivationRecord& record = mStack.mlRecords.emplace_back();
    record.mParameters = std::move(mStack.mPendingParameters);
    mStack.mPendingParameters = VMArray();
    record.mslReturnPosition = mslPosition + 1;
    mslPosition = quad.GetTarget();
    return VMfault::None;
}

VMCore::VMfault VMCore::ReturnFromFunction(const VMQuad& quad)
{
    if (mStack.mlRecords.empty())
        return VMfault::NoRecord;
    if (quad.GetOpcode() == VMopcode::ReturnVal) {
        const std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        mslHostReturnValue = AsInteger(ReadCell(a));
        const std::size_t depth = mStack.mlRecords.size();
        if (depth > 1)
            mStack.mlRecords[depth - 2].mslReturnValue = mslHostReturnValue;
    }
    mslPosition = mStack.mlRecords.back().mslReturnPosition;
    mStack.mlRecords.pop_back();
    return VMfault::None;
}

VMCore::VMfault VMCore::AccessParameter(const VMQuad& quad, bool read)
{
    std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    if (a == nullptr)
        return VMfault::Operand;
    if (mStack.mlRecords.empty())
        return VMfault::NoRecord;
    VMArray& parameters = mStack.mlRecords.back().mParameters;
    const std::int32_t offset = quad.GetK();
    if (!parameters.Holds(offset, kCellSize))
        return VMfault::Parameter;
    if (read)
        std::memcpy(a, parameters.GetPtr(offset), kCellSize);
    else
        std::memcpy(parameters.GetPtr(offset), a, kCellSize);
    ++mslPosition;
    return VMfault::None;
}

VMCore::VMfault VMCore::NativeParam(const VMQuad& quad)
{
    const std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    if (a == nullptr)
        return VMfault::Operand;
    if (mNativeStack.mslTop + kCellSize > VMNativeStack::kBufferSize)
        return VMfault::NativeBufferFull;
    std::memcpy(mNativeStack.mpBuffer + mNativeStack.mslTop, a, kCellSize);
    mNativeStack.mslTop += kCellSize;
    ++mslPosition;
    return VMfault::None;
}

VMCore::VMfault VMCore::NativeCall(const VMQuad& quad)
{
    const std::int32_t index = quad.GetTarget();
    if (index < 0 || index >= GetNativeFunctionsCount())
        return VMfault::NativeIndex;
    const VMNative native = mparrayNativeFunctions[static_cast<std::size_t>(index)];
    if (native.mpFunction == nullptr)
        return VMfault::NativeIndex;
    if (native.mslWordCount * kCellSize > mNativeStack.mslTop)
        return VMfault::NativeArguments;
    // The native may run events of this very machine; the run goes on after the call whatever they did.
    const std::int32_t resume = mslPosition + 1;
    mslLastNativeResult = native.mpFunction(&mNativeStack);
    mslPosition = resume;
    return VMfault::None;
}

VMCore::VMfault VMCore::Jump(const VMQuad& quad, bool whenZero)
{
    const std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    if (a == nullptr)
        return VMfault::Operand;
    const bool zero = ReadCell(a) == 0;
    mslPosition = zero == whenZero ? quad.GetK() : mslPosition + 1;
    return VMfault::None;
}

VMCore::VMfault VMCore::IntegerDivide(const VMQuad& quad)
{
    std::uint8_t* a = GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = GetSymbolValuePtr(quad.GetB());
    const std::uint8_t* c = GetSymbolValuePtr(quad.GetC());
    if (a == nullptr || b == nullptr || c == nullptr)
        return VMfault::Operand;
    const std::int32_t dividend = AsInteger(ReadCell(b));
    const std::int32_t divisor = AsInteger(ReadCell(c));
    if (divisor == 0 || (dividend == kIntegerMin && divisor == -1))
        return VMfault::Division;
    WriteCell(a, static_cast<std::uint32_t>(dividend / divisor));
    ++mslPosition;
    return VMfault::None;
}
