// The run loop and the instructions.

#include "virtualmachine/VMCore.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Serves as the result of casts that do not fit and as the one dividend that overflows when
// divided by -1.
constexpr std::int32_t kIntegerMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kFloatSignBit = 0x80000000u;
constexpr std::uint32_t kTrue = 1;
constexpr std::uint32_t kFloatTrue = 0x3F800000u;   // 1.0f
// All bits zero is both integer 0 and 0.0f, so the two kinds of test share one false value but
// need separate true values.
constexpr std::uint32_t kFalse = 0;
// 2^31, exact as a float: the first value above the 32-bit range.
constexpr float kTwoToThe31 = 2147483648.0f;

// Copies the bytes because a cell is a place in a byte array; reading through a cast pointer would
// assume alignment and a type that the array does not promise.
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

// Keeps the bits and changes the type: 0x3F800000 gives 1.0f, where a numeric conversion would
// give 1065353216.0f.
float AsFloat(std::uint32_t word)
{
    return std::bit_cast<float>(word);
}

std::uint32_t FromFloat(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Reads the word as two's complement, so 0xFFFFFFFF becomes -1.
std::int32_t AsInteger(std::uint32_t word)
{
    return static_cast<std::int32_t>(word);
}

// Truncation toward zero; NaN and every value outside the 32-bit range give the smallest integer.
std::int32_t CastToInteger(float value)
{
    // The condition is written as a negation because comparisons with NaN are false, which sends
    // NaN down this path as well. -2147483648.0f passes and converts exactly; 2147483648.0f does
    // not pass.
    if (!(value >= -kTwoToThe31 && value < kTwoToThe31))
        return kIntegerMin;
    return static_cast<std::int32_t>(value);
}

// IEEE division, with the zero divisor spelt out so that it is defined for the compiler too: an infinity
// of the quotient's sign, or NaN for 0/0 and NaN/0.
float FloatDivide(float dividend, float divisor)
{
    // Negative zero compares equal to 0.0f, so both zeros go on to the code below, while a NaN
    // divisor takes the plain division and yields NaN.
    if (divisor != 0.0f)
        return dividend / divisor;
    if (dividend == 0.0f || std::isnan(dividend))
        return std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // signbit sees the sign of a zero, which a comparison would miss: 1.0f divided by -0.0f gives
    // minus infinity.
    return std::signbit(dividend) != std::signbit(divisor) ? -infinity : infinity;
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

// Points the run at the current storages. Without an activation record the volatile and temporary
// storages get size 0, so an operand naming them fails the bounds test in GetSymbolValuePtr
// instead of reaching a null pointer.
void VMCore::Refresh(VMRun& run)
{
    const auto set = [&](VMstorage storage, VMArray* area) {
        const auto index = static_cast<std::size_t>(storage);
        run.apStorage[index] = area != nullptr ? area->GetPtr(0) : nullptr;
        run.aslStorageSize[index] = area != nullptr ? area->Size() : 0;
    };
    VMActivationRecord* record = mStack.mlRecords.empty() ? nullptr : &mStack.mlRecords.back();
    set(VMstorage::Static, mpStaticArea);
    set(VMstorage::Members, &mInstanceMembers);
    set(VMstorage::Volatile, record != nullptr ? &record->mVolatile : nullptr);
    set(VMstorage::Temporaries, record != nullptr ? &record->mTemporaries : nullptr);
}

// Both cells are resolved before anything is written, so a fault leaves the storages and the
// position unchanged. The source is read before the destination is written, which lets A and B
// name the same cell.
template <class Operation> VMCore::VMfault VMCore::Unary(VMRun& run, const VMQuad& quad, Operation operation)
{
    std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = run.GetSymbolValuePtr(quad.GetB());
    if (a == nullptr || b == nullptr)
        return VMfault::Operand;
    WriteCell(a, operation(ReadCell(b)));
    ++run.slPosition;
    return VMfault::None;
}

// Works like Unary with two sources. Operations receive unsigned words, so integer add, subtract
// and multiply wrap instead of running into undefined signed overflow: 0x7FFFFFFF + 1 gives
// 0x80000000, the smallest integer.
template <class Operation> VMCore::VMfault VMCore::Binary(VMRun& run, const VMQuad& quad, Operation operation)
{
    std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = run.GetSymbolValuePtr(quad.GetB());
    const std::uint8_t* c = run.GetSymbolValuePtr(quad.GetC());
    if (a == nullptr || b == nullptr || c == nullptr)
        return VMfault::Operand;
    WriteCell(a, operation(ReadCell(b), ReadCell(c)));
    ++run.slPosition;
    return VMfault::None;
}

// Forced into the run loop, like the jumps: a call for each instruction would halve the machine's speed.
[[gnu::always_inline]] inline VMCore::VMfault VMCore::Execute(VMRun& run, const VMQuad& quad)
{
    // A case that succeeds must set the next position itself, by stepping or by jumping; the loop
    // in Run does not advance it, so a case that forgot would execute the same quad again.
    switch (quad.GetOpcode()) {
    case VMopcode::Empty: return VMfault::Empty;
    case VMopcode::Nop: ++run.slPosition; return VMfault::None;
    case VMopcode::Param: {
        const std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        // Script calls gather their arguments in the same pending array as PushParameter does for
        // the host; the next call takes the whole array.
        mStack.mPendingParameters.Append(a, kCellSize);
        ++run.slPosition;
        return VMfault::None;
    }
    case VMopcode::BeginFunction: {
        if (mStack.mlRecords.empty())
            return VMfault::NoRecord;
        // Sizes the storages of the function just entered. Resizing may move their bytes, so
        // pointers taken earlier are stale until Run refreshes them.
        VMActivationRecord& record = mStack.mlRecords.back();
        record.mVolatile.Resize(quad.GetVolatileSize(), false);
        record.mTemporaries.Resize(quad.GetTemporariesSize(), false);
        ++run.slPosition;
        return VMfault::None;
    }
    case VMopcode::EndFunction: return VMfault::EndFunction;
    case VMopcode::Call: return CallFunction(run, quad);
    case VMopcode::Return:
    case VMopcode::ReturnVal: return ReturnFromFunction(run, quad);
    case VMopcode::GetParam: return AccessParameter(run, quad, true);
    case VMopcode::SetParam: return AccessParameter(run, quad, false);
    case VMopcode::GetReturn: {
        std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        if (mStack.mlRecords.empty())
            return VMfault::NoRecord;
        // The callee's record is already popped, so the top record is the caller's, where
        // ReturnVal left the value.
        WriteCell(a, static_cast<std::uint32_t>(mStack.mlRecords.back().mslReturnValue));
        ++run.slPosition;
        return VMfault::None;
    }
    case VMopcode::NativeParam: return NativeParam(run, quad);
    case VMopcode::NativeCall: return NativeCall(run, quad);
    case VMopcode::NativeGetReturn: {
        std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        WriteCell(a, static_cast<std::uint32_t>(mslLastNativeResult));
        ++run.slPosition;
        return VMfault::None;
    }
    // The target is not checked here; the fetch in Run refuses a position outside the class's
    // quads.
    case VMopcode::Goto: run.slPosition = quad.GetTarget(); return VMfault::None;
    case VMopcode::IfNotZeroGoto: return Jump(run, quad, false);
    case VMopcode::IfZeroGoto: return Jump(run, quad, true);
    case VMopcode::Affect0Integer:
    // A copy moves the bits untouched, so integers and floats can share it.
    case VMopcode::Affect0Float: return Unary(run, quad, [](std::uint32_t b) { return b; });
    case VMopcode::Affect0ConstantInteger:
    case VMopcode::Affect0ConstantFloat: {
        std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        WriteCell(a, static_cast<std::uint32_t>(quad.GetK()));
        ++run.slPosition;
        return VMfault::None;
    }
    // Unsigned subtraction makes the smallest integer its own negation, where negating it as a
    // signed value would be undefined.
    case VMopcode::Affect1MinusInteger: return Unary(run, quad, [](std::uint32_t b) { return 0u - b; });
    case VMopcode::Affect1MinusFloat:
        // Flipping the sign bit turns 0.0f into -0.0f; subtracting from zero would give 0.0f.
        return Unary(run, quad, [](std::uint32_t b) { return b ^ kFloatSignBit; });
    case VMopcode::Affect1CastToInteger:
        return Unary(run, quad,
                     [](std::uint32_t b) { return static_cast<std::uint32_t>(CastToInteger(AsFloat(b))); });
    case VMopcode::Affect1CastToFloat:
        // A float holds 24 significant bits, so large integers are rounded: 16777217 becomes
        // 16777216.0f.
        return Unary(run, quad, [](std::uint32_t b) { return FromFloat(static_cast<float>(AsInteger(b))); });
    case VMopcode::Affect2IntegerAdd:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b + c; });
    case VMopcode::Affect2IntegerSub:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b - c; });
    case VMopcode::Affect2IntegerMult:
        // The low 32 bits of a product are the same for signed and unsigned factors, so this
        // serves signed values too.
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b * c; });
    case VMopcode::Affect2IntegerDiv: return IntegerDivide(run, quad);
    case VMopcode::Affect2IntegerArithmeticOr:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b | c; });
    case VMopcode::Affect2IntegerArithmeticAnd:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b & c; });
    case VMopcode::Affect2IntegerArithmeticXor:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return b ^ c; });
    case VMopcode::Affect2FloatAdd:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) + AsFloat(c)); });
    case VMopcode::Affect2FloatSub:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) - AsFloat(c)); });
    case VMopcode::Affect2FloatMult:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FromFloat(AsFloat(b) * AsFloat(c)); });
    case VMopcode::Affect2FloatDiv:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) {
            return FromFloat(FloatDivide(AsFloat(b), AsFloat(c)));
        });
    case VMopcode::Affect2IntegerInfEq:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) {
            // The ordering tests must compare signed values: as unsigned words, -1 would be
            // 4294967295 and rank above 1.
            return IntegerTest(AsInteger(b) <= AsInteger(c));
        });
    case VMopcode::Affect2IntegerInf:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) {
            return IntegerTest(AsInteger(b) < AsInteger(c));
        });
    case VMopcode::Affect2IntegerSupEq:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) {
            return IntegerTest(AsInteger(b) >= AsInteger(c));
        });
    case VMopcode::Affect2IntegerSup:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) {
            return IntegerTest(AsInteger(b) > AsInteger(c));
        });
    case VMopcode::Affect2IntegerNEq:
        // Equality does not depend on the sign, so the raw words are compared.
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(b != c); });
    case VMopcode::Affect2IntegerEq:
        return Binary(run, quad, [](std::uint32_t b, std::uint32_t c) { return IntegerTest(b == c); });
    case VMopcode::Affect2FloatInfEq:
        // With a NaN on either side the four ordering tests and the equality test give 0.
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) <= AsFloat(c)); });
    case VMopcode::Affect2FloatInf:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) < AsFloat(c)); });
    case VMopcode::Affect2FloatSupEq:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) >= AsFloat(c)); });
    case VMopcode::Affect2FloatSup:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) > AsFloat(c)); });
    case VMopcode::Affect2FloatNEq:
        // Compared as floats and not as words: 0.0f and -0.0f count as equal although their bits
        // differ, and a NaN differs even from itself.
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) != AsFloat(c)); });
    case VMopcode::Affect2FloatEq:
        return Binary(run, quad,
                      [](std::uint32_t b, std::uint32_t c) { return FloatTest(AsFloat(b) == AsFloat(c)); });
    }
    // Reached when the opcode matches none of the cases above.
    return VMfault::UnexpectedQuad;
}

// Opens a record for a script function: the pending parameters become its own, and the quad after
// the call is where it returns. A call at quad 10 stores 11. Its volatile and temporary storages
// get their sizes later, from BeginFunction.
VMCore::VMfault VMCore::CallFunction(VMRun& run, const VMQuad& quad)
{
    VMActivationRecord& record = mStack.mlRecords.emplace_back();
    record.mParameters = std::move(mStack.mPendingParameters);
    // Gives the next call a fresh array to fill, instead of relying on what the move left behind.
    mStack.mPendingParameters = VMArray();
    record.mslReturnPosition = run.slPosition + 1;
    run.slPosition = quad.GetTarget();
    return VMfault::None;
}

// Ends the top record and resumes at the position it stored. A returned value goes to two places:
// the machine's host value, read by GetReturnValue, and the record below, read by GetReturn.
VMCore::VMfault VMCore::ReturnFromFunction(VMRun& run, const VMQuad& quad)
{
    if (mStack.mlRecords.empty())
        return VMfault::NoRecord;
    if (quad.GetOpcode() == VMopcode::ReturnVal) {
        const std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
        if (a == nullptr)
            return VMfault::Operand;
        // The value must be read before the record is popped, since the operand may name a cell in
        // that record's own storages.
        mslHostReturnValue = AsInteger(ReadCell(a));
        const std::size_t depth = mStack.mlRecords.size();
        // The caller's record lies just below the top: at depth 3 the value goes to index 1. At
        // depth 1 there is no record below and the host value alone is set.
        if (depth > 1)
            mStack.mlRecords[depth - 2].mslReturnValue = mslHostReturnValue;
    }
    // Taken before pop_back, which destroys the record that holds it.
    run.slPosition = mStack.mlRecords.back().mslReturnPosition;
    mStack.mlRecords.pop_back();
    return VMfault::None;
}

// Copies one cell between a storage and the current call's parameters, in the direction given by
// read. K is a byte offset, so the second 4-byte parameter is at 4. Writing changes this call's
// own array, which goes away with its record; the caller's cells stay as they were.
VMCore::VMfault VMCore::AccessParameter(VMRun& run, const VMQuad& quad, bool read)
{
    std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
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
    ++run.slPosition;
    return VMfault::None;
}

VMCore::VMfault VMCore::NativeParam(VMRun& run, const VMQuad& quad)
{
    const std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
    if (a == nullptr)
        return VMfault::Operand;
    // The buffer holds 48 bytes. With mslTop at 44 the last word still fits, since 44 + 4 is 48;
    // at 48 the next word is refused.
    if (mNativeStack.mslTop + kCellSize > VMNativeStack::kBufferSize)
        return VMfault::NativeBufferFull;
    std::memcpy(mNativeStack.mpBuffer + mNativeStack.mslTop, a, kCellSize);
    mNativeStack.mslTop += kCellSize;
    ++run.slPosition;
    return VMfault::None;
}

// Calls a native by its index in the shared table. The words stay in the buffer until the native
// pops them, so the machine checks their number but does not remove them.
VMCore::VMfault VMCore::NativeCall(VMRun& run, const VMQuad& quad)
{
    const std::int32_t index = quad.GetTarget();
    // The count is 0 while the table is empty, so a machine without natives refuses every index
    // here.
    if (index < 0 || index >= GetNativeFunctionsCount())
        return VMfault::NativeIndex;
    const VMNative native = mparrayNativeFunctions[static_cast<std::size_t>(index)];
    if (native.mpFunction == nullptr)
        return VMfault::NativeIndex;
    // A native that takes 3 words needs 12 bytes; with mslTop at 8 it is refused. Without this
    // test VMNativeArguments would clamp the count and leave the missing arguments at zero.
    if (native.mslWordCount * kCellSize > mNativeStack.mslTop)
        return VMfault::NativeArguments;
    // The native may run events of this very machine; the run goes on after the call whatever they did.
    const std::int32_t resume = run.slPosition + 1;
    // Publishes the position before control leaves the loop. A nested Call overwrites this member,
    // which is why the position to resume at is held in a local.
    mslPosition = run.slPosition;
    // Stored after the native has returned, so results of natives run by nested events are
    // replaced by this call's own.
    mslLastNativeResult = native.mpFunction(&mNativeStack);
    run.slPosition = resume;
    return VMfault::None;
}

// One test serves both conditional jumps: the jump is taken when the cell's being zero agrees with
// whenZero. With whenZero false, a cell of 5 jumps to K and a cell of 0 falls through to the next
// quad.
[[gnu::always_inline]] inline VMCore::VMfault VMCore::Jump(VMRun& run, const VMQuad& quad, bool whenZero)
{
    const std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
    if (a == nullptr)
        return VMfault::Operand;
    // The raw word is tested, so 0.0f counts as zero but -0.0f, whose sign bit is set, does not.
    const bool zero = ReadCell(a) == 0;
    run.slPosition = zero == whenZero ? quad.GetK() : run.slPosition + 1;
    return VMfault::None;
}

// Kept apart from Binary because a division can fault, while an operation passed to Binary can
// only give a result.
VMCore::VMfault VMCore::IntegerDivide(VMRun& run, const VMQuad& quad)
{
    std::uint8_t* a = run.GetSymbolValuePtr(quad.GetA());
    const std::uint8_t* b = run.GetSymbolValuePtr(quad.GetB());
    const std::uint8_t* c = run.GetSymbolValuePtr(quad.GetC());
    if (a == nullptr || b == nullptr || c == nullptr)
        return VMfault::Operand;
    const std::int32_t dividend = AsInteger(ReadCell(b));
    const std::int32_t divisor = AsInteger(ReadCell(c));
    // Both cases are undefined in C++ and can trap in the processor: -2147483648 / -1 would be
    // 2147483648, one above the range. Other quotients truncate toward zero, so -7 / 2 gives -3.
    if (divisor == 0 || (dividend == kIntegerMin && divisor == -1))
        return VMfault::Division;
    WriteCell(a, static_cast<std::uint32_t>(dividend / divisor));
    ++run.slPosition;
    return VMfault::None;
}

// Fetches and executes quads from mslPosition until a return leads back to the host or a fault
// calls Stop. Natives may start a nested Run on the same machine; each Run has its own VMRun, and
// hostDepth tells Stop which records belong to it.
void VMCore::Run(std::size_t hostDepth)
{
    VMRun run;
    run.slPosition = mslPosition;
    Refresh(run);
    const ClassInformations* information = mpBoundClass;
    for (;;) {
        // Checking at the fetch covers jumps, calls, returns and running off the end in one place.
        // It also ends the run when a native has unbound the class.
        if (information == nullptr || run.slPosition < 0 ||
            static_cast<std::size_t>(run.slPosition) >= information->marrayQuads.size())
            return Stop(hostDepth, VMfault::Position);
        const VMQuad& quad = information->marrayQuads[static_cast<std::size_t>(run.slPosition)];
        // Copied before executing, so that nothing after Execute has to read the quad again.
        const VMopcode opcode = quad.GetOpcode();
        const VMfault fault = Execute(run, quad);
        if (fault != VMfault::None)
            return Stop(hostDepth, fault);
        // Refreshing is limited to the opcodes that change records, storage sizes or the binding.
        // Param and SetParam touch parameter arrays, which operands cannot name, so they need
        // none.
        switch (opcode) {
        case VMopcode::Return:
        case VMopcode::ReturnVal:
            // Only a return goes back to the host; any other way to position -1 faults at the next fetch.
            if (run.slPosition == VMActivationRecord::kReturnToHost) {
                mslPosition = run.slPosition;
                return;
            }
            Refresh(run);
            break;
        case VMopcode::NativeCall:
            // The native may have re-bound this machine, or run events on it.
            information = mpBoundClass;
            // Nested calls can have moved the records, and a new binding resizes the instance
            // members, so the old pointers cannot be kept.
            Refresh(run);
            break;
        case VMopcode::Call:
        // Call puts a new record on top and BeginFunction resizes its storages; without a refresh
        // the next operands would still reach the earlier ones.
        case VMopcode::BeginFunction: Refresh(run); break;
        default: break;
        }
    }
}
