/*
 * Checks how scripts call native functions and how long the table of natives lives. The first
 * tests follow the argument words through the native stack, including a native that starts another
 * event on the machine that is calling it. The last one constructs and destroys machines directly,
 * since the table and the machine count are shared by all machines and depend on which of them are
 * alive.
 */
#include "ScriptMachineFixture.h"

using Natives = ScriptMachine;

TEST_F(Natives, ArgumentsArriveFirstFirstAndSurplusWordsStayBelow)
{
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    SDScriptFunction& eight = test.AddFunction("Eight");
    // A surplus word pushed first stays at the bottom of the buffer, under the eight arguments.
    eight.Emit(RawQuad(VMopcode::NativeParam, eight.Constant(1000).muwOperand, 0));
    eight.ReturnVal(
        eight.Native("RecordSeekActorMessageWithArguments",
                     {eight.Constant(1), eight.Constant(2), eight.Constant(3), eight.Constant(4),
                      eight.Constant(5), eight.Constant(6), eight.Constant(7), eight.Constant(8)}));
    SDScriptFunction& none = test.AddFunction("None");
    none.ReturnVal(none.Native("ThisActor"));
    Load(script);

    // The native weights each argument by its position, which gives 204. Were the arguments
    // delivered in reverse, the sum would be 120.
    EXPECT_EQ(Run("Eight"), 1 * 1 + 2 * 2 + 3 * 3 + 4 * 4 + 5 * 5 + 6 * 6 + 7 * 7 + 8 * 8);
    // One 4-byte word is left over. It survives the end of the run, so the next run starts with it
    // still on the stack.
    EXPECT_EQ(mpMachine->GetNativeStack().mslTop, 4) << "the surplus word";
    EXPECT_EQ(Run("None"), 7);
    EXPECT_EQ(mpMachine->GetNativeStack().mslTop, 4) << "a native without arguments pops nothing";
}

// The native runs "FilterAIEvent" on the machine whose run called it: the nested call pushes its own
// native words over the freed ones, returns, and the outer run goes on after the native call.
TEST_F(Natives, ANativeMayRunAnEventOfTheRunningMachine)
{
    SDScriptAssembler script;
    SDScriptClass& actor = script.AddClass("Actor");
    const SDValue calls = actor.AddMember("calls", SCType::Integer);

    SDScriptFunction& outer = actor.AddFunction("Outer", 1);
    // The event receives 5 and the argument 100, and returns (5 + 100) & 0x7FFF = 105.
    const SDValue filtered =
        outer.Native("PrototypeFilterEvent", {outer.Constant(0), outer.Constant(5), outer.Argument(0)});
    // A second native call after the nested event shows that the outer run can still push and pop
    // arguments properly: 0xFF & 0x0F = 15, which adds 15000.
    const SDValue masked = outer.Native("BitwiseAnd", {outer.Constant(0xFF), outer.Constant(0x0F)});
    outer.ReturnVal(outer.Apply(VMopcode::Affect2IntegerAdd, filtered,
                                outer.Apply(VMopcode::Affect2IntegerMult, masked, outer.Constant(1000))));

    SDScriptFunction& filter = actor.AddFunction("FilterAIEvent", 2);
    // Counts in a member rather than a local, so the host can see that the event ran once and on
    // the same instance.
    filter.ApplyTo(calls, VMopcode::Affect2IntegerAdd, calls, filter.Constant(1));
    const SDValue sum = filter.Apply(VMopcode::Affect2IntegerAdd, filter.Argument(0), filter.Argument(1));
    filter.ReturnVal(filter.Native("BitwiseAnd", {sum, filter.Constant(0x7FFF)}));
    Load(script);

    EXPECT_EQ(Run("Outer", {100}), 105 + 15 * 1000);
    EXPECT_EQ(Member(0), 1);
    EXPECT_TRUE(mpMachine->GetStack().mlRecords.empty());
    EXPECT_EQ(mpMachine->GetNativeStack().mslTop, 0);
}

TEST_F(Natives, AFaultInANestedEventEndsOnlyThatEvent)
{
    SDScriptAssembler script;
    SDScriptClass& actor = script.AddClass("Actor");
    SDScriptFunction& outer = actor.AddFunction("Outer");
    outer.Native("PrototypeFilterEvent", {outer.Constant(0), outer.Constant(0), outer.Constant(0)});
    outer.ReturnVal(outer.Constant(12));
    SDScriptFunction& filter = actor.AddFunction("FilterAIEvent", 2);
    // Dividing by zero ends the event here, so the ReturnVal below is not reached. The outer
    // function continues and returns 12, and the event's frame must be gone as well.
    filter.Apply(VMopcode::Affect2IntegerDiv, filter.Constant(1), filter.Constant(0));
    filter.ReturnVal(filter.Constant(1));
    Load(script);
    EXPECT_EQ(Run("Outer"), 12);
    EXPECT_TRUE(mpMachine->GetStack().mlRecords.empty());
}

TEST(NativeTable, TheFirstMachineAliveFillsItAndTheLastFreesIt)
{
    VMCodeManager codeManager;
    VMStaticArea staticArea;
    // The counts below are absolute, so no machine from another test may still be alive.
    ASSERT_EQ(VMCore::GetVMCount(), 0);
    {
        TestMachine first(codeManager, staticArea);
        EXPECT_EQ(VMCore::GetNativeFunctionsCount(), 265);
        {
            TestMachine second(codeManager, staticArea);
            EXPECT_EQ(VMCore::GetVMCount(), 2);
        }
        EXPECT_EQ(VMCore::GetNativeFunctionsCount(), 265) << "a machine is still alive";
        // Destroyed before the first machine at the end of this scope. If it lowered the count
        // too, the check for 0 below would fail.
        VMCore uncounted(codeManager, staticArea);   // never counted, so it never uncounts
    }
    EXPECT_EQ(VMCore::GetVMCount(), 0);
    EXPECT_EQ(VMCore::GetNativeFunctionsCount(), 0);

    // The last argument makes filling the table fail. The machine still raises the count, while
    // the table stays empty.
    TestMachine failing(codeManager, staticArea, false);
    EXPECT_EQ(VMCore::GetVMCount(), 1) << "counted although its table could not be filled";
    EXPECT_EQ(VMCore::GetNativeFunctionsCount(), 0);
}
