/*
 * Builds one small script program per kind of fault, runs each on a real machine and checks that
 * the fault ends the run instead of the test process. Faults are emitted as raw quads or as
 * operands that point outside their area, and sit between two writes to the same member, so the
 * member tells how far the run got. The host return value serves as a second witness: it changes
 * when a script returns a value, and a stopped run must leave it alone. The last test applies the
 * same checks to host calls that find no function.
 */
#include "ScriptMachineFixture.h"

#include "sampledata/script/SDNativeTable.h"

#include <limits>

namespace {

constexpr std::int32_t kBefore = 1;
constexpr std::int32_t kAfter = 2;
// Differs from the 0 that a case returns if it runs to its end, so a case that was not stopped
// shows in the return value as well.
constexpr std::int32_t kEarlierResult = 77;

// What a faulty program does between a marker written before and one written after.
using Fault = void (*)(SDScriptFunction& f);

// The fault is a plain function pointer, so the lambdas in the table must stay without captures;
// what they need comes in through f.
struct Case
{
    const char* what;
    Fault fault;
};

const std::uint16_t kStatic = MakeOperand(VMstorage::Static, 0);
// The test class has a single four-byte integer member at offset 0, so offset 4 is the first one
// past the instance. A second member in that class would make this operand valid.
const std::uint16_t kPastMembers = MakeOperand(VMstorage::Members, 4);
const std::uint16_t kLastMemberOffset = MakeOperand(VMstorage::Members, kOperandOffsetMask);

const Case kCases[] = {
    {"opcode 0", [](SDScriptFunction& f) { f.Emit(RawQuad(0)); }},
    {"opcode 48", [](SDScriptFunction& f) { f.Emit(RawQuad(kOpcodeCount)); }},
    {"opcode 255", [](SDScriptFunction& f) { f.Emit(RawQuad(255)); }},
    {"EndFunction", [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::EndFunction))); }},
    {"division by zero",
     [](SDScriptFunction& f) { f.Apply(VMopcode::Affect2IntegerDiv, f.Constant(1), f.Constant(0)); }},
    {"the smallest integer divided by -1",
     [](SDScriptFunction& f) {
         // The quotient would be 2147483648, one more than a 32-bit integer holds. The division
         // therefore needs a check of its own besides the one for a zero divisor.
         f.Apply(VMopcode::Affect2IntegerDiv, f.Constant(std::numeric_limits<std::int32_t>::min()),
                 f.Constant(-1));
     }},
    {"a native index past the table",
     [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::NativeCall), 265)); }},
    {"a negative native index",
     [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::NativeCall), -1)); }},
    {"a native the table leaves empty", [](SDScriptFunction& f) { f.Native("GetGlobal", {f.Constant(0)}); }},
    {"a native with too few words pushed",
     [](SDScriptFunction& f) {
         // Two words are in the buffer; this native takes eight.
         f.Emit(RawQuad(VMopcode::NativeParam, f.Constant(1).muwOperand, 0));
         // The cast to int picks the RawQuad overload that fills the target, where a native call
         // keeps its index. The other overload fills a and k instead.
         f.Emit(RawQuad(static_cast<int>(VMopcode::NativeCall),
                        SearchNative("RecordSeekActorMessageWithArguments")->mslIndex));
     }},
    {"a thirteenth native word",
     [](SDScriptFunction& f) {
         // The surrounding program has already left one word in the buffer, so the twelfth pass
         // pushes the thirteenth word and the last pass must never be reached.
         const SDValue word = f.Constant(1);
         for (int i = 0; i < 13; ++i)
             f.Emit(RawQuad(VMopcode::NativeParam, word.muwOperand, 0));
     }},
    {"a jump past the class",
     [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::Goto), 1000)); }},
    {"a jump to -1", [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::Goto), -1)); }},
    {"a call past the class",
     [](SDScriptFunction& f) { f.Emit(RawQuad(static_cast<int>(VMopcode::Call), 1000)); }},
    {"a static operand", [](SDScriptFunction& f) { f.Set(SDValue{kStatic}, 5); }},
    {"a member past the instance", [](SDScriptFunction& f) { f.Set(SDValue{kPastMembers}, 5); }},
    {"the last member offset", [](SDScriptFunction& f) { f.Set(f.Local(), SDValue{kLastMemberOffset}); }},
    {"a local cell half outside",
     [](SDScriptFunction& f) {
         // Claims one four-byte local, bytes 0 to 3. The write at offset 2 would cover bytes 2 to
         // 5, so its start is inside and its end is not.
         f.Local();
         f.Set(SDValue{MakeOperand(VMstorage::Volatile, 2)}, 5);
     }},
    {"a temporary past the area",
     [](SDScriptFunction& f) { f.Set(SDValue{MakeOperand(VMstorage::Temporaries, 4000)}, 5); }},
    {"a source operand outside",
     [](SDScriptFunction& f) {
         // Here the faulty operand is read, not written: sources need the same bounds check as
         // destinations.
         f.Apply(VMopcode::Affect2IntegerAdd, f.Constant(1),
                 SDValue{MakeOperand(VMstorage::Temporaries, 400)});
     }},
    {"GetParam past the parameters",
     [](SDScriptFunction& f) { f.Emit(RawQuad(VMopcode::GetParam, f.Local().muwOperand, 4)); }},
    {"GetParam half outside",
     [](SDScriptFunction& f) { f.Emit(RawQuad(VMopcode::GetParam, f.Local().muwOperand, 1)); }},
    {"GetParam at a negative offset",
     [](SDScriptFunction& f) { f.Emit(RawQuad(VMopcode::GetParam, f.Local().muwOperand, -4)); }},
    {"SetParam past the parameters",
     [](SDScriptFunction& f) { f.Emit(RawQuad(VMopcode::SetParam, f.Constant(1).muwOperand, 4)); }},
    {"a fault two calls deep", [](SDScriptFunction& f) { f.Call("Deep"); }},
};

}   // namespace

// Each program writes a marker, faults, then would write another; the host gets control back with the
// calls dropped, the buffers empty, the earlier result kept, and the machine fit for the next call.
TEST_F(ScriptMachine, EveryFaultStopsTheRunSoftly)
{
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    const SDValue marker = test.AddMember("marker", SCType::Integer);
    // All cases are compiled into one class, so the target 1000 of the jump and call cases must
    // stay beyond the code of all of them together.
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SDScriptFunction& f = test.AddFunction("Case" + std::to_string(i), 1);
        f.Set(marker, kBefore);
        f.Native("ThisActor");   // a word left in the native buffer...
        f.Emit(RawQuad(VMopcode::NativeParam, f.Constant(9).muwOperand, 0));
        f.Emit(RawQuad(VMopcode::Param, f.Constant(9).muwOperand, 0));   // ...and a pending parameter
        kCases[i].fault(f);
        // Reached only if the fault did not stop the run; the member then reads 2 and the call
        // answers 0 instead of 77.
        f.Set(marker, kAfter);
        f.ReturnVal(f.Constant(0));
    }
    // Together with the case itself, three calls are open when Deeper divides by zero, so the
    // record list ends up empty only if all of them are dropped.
    SDScriptFunction& deep = test.AddFunction("Deep");
    deep.Call("Deeper");
    deep.Return();
    SDScriptFunction& deeper = test.AddFunction("Deeper");
    deeper.Apply(VMopcode::Affect2IntegerDiv, deeper.Constant(1), deeper.Constant(0));
    deeper.Return();
    SDScriptFunction& earlier = test.AddFunction("Earlier");
    earlier.ReturnVal(earlier.Constant(kEarlierResult));
    SDScriptFunction& argument = test.AddFunction("Argument", 1);
    argument.ReturnVal(argument.Argument(0));
    Load(script);

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const char* what = kCases[i].what;
        // Needed in each round, because the Argument call at the end of the previous round left 5
        // as the return value.
        ASSERT_EQ(Run("Earlier"), kEarlierResult);
        // The one argument gives the case four bytes of parameters. The GetParam and SetParam
        // cases are measured against them: offset 4 starts just past the end, offset 1 would read
        // bytes 1 to 4.
        EXPECT_EQ(Run("Case" + std::to_string(i), {0}), kEarlierResult) << what;
        EXPECT_EQ(Member(0), kBefore) << what;
        EXPECT_TRUE(mpMachine->GetStack().mlRecords.empty()) << what;
        EXPECT_EQ(mpMachine->GetStack().mPendingParameters.Size(), 0) << what;
        EXPECT_EQ(mpMachine->GetNativeStack().mslTop, 0) << what;
        EXPECT_EQ(Run("Argument", {5}), 5) << what << ": the next call runs as usual";
    }
}

TEST_F(ScriptMachine, AHostCallThatFindsNoFunctionRunsNothingAndDropsItsParameters)
{
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    SDScriptFunction& earlier = test.AddFunction("Earlier");
    earlier.ReturnVal(earlier.Constant(kEarlierResult));
    // Answers 1 only when at least one parameter is there to be read; otherwise it stops and the
    // earlier 77 remains.
    SDScriptFunction& count = test.AddFunction("CountParameters");
    // GetParam at 0 faults when nothing was pushed, leaving the result of Earlier.
    const SDValue first = count.Local();
    count.Emit(RawQuad(VMopcode::GetParam, first.muwOperand, 0));
    count.ReturnVal(count.Constant(1));
    Load(script);

    Run("Earlier");
    EXPECT_EQ(Run("Missing", {1, 2}), kEarlierResult);
    // Had the 1 and 2 pushed for Missing stayed pending, GetParam would have found a word and the
    // answer would be 1.
    EXPECT_EQ(Run("CountParameters"), kEarlierResult) << "the parameters of the missing call are gone";

    // Takes the class away but not the return value, so the 77 can still be read after the next
    // call has done nothing.
    mpMachine->DeleteClass();
    EXPECT_FALSE(mpMachine->HasFunction("Earlier"));
    EXPECT_EQ(Run("Earlier", {1}), kEarlierResult) << "an unbound machine runs nothing";
    EXPECT_EQ(mpMachine->GetStack().mPendingParameters.Size(), 0);
}
