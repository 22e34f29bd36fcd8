/*
 * Runs small assembled scripts through the virtual machine to pin down how script calls behave:
 * parameters, return slots, frames, name lookup and class binding. Most tests build functions with
 * the assembler, hand the result to Load and start a function by name with Run, whose result is
 * the host return value. Runs inside one test share a machine, so return values and member bytes
 * carry over from one Run to the next and the order of the expectations matters.
 */
#include "ScriptMachineFixture.h"

using Calls = ScriptMachine;

TEST_F(Calls, AScriptFunctionTakesItsParametersAndReturnsThroughItsCallersSlot)
{
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    SDScriptFunction& main = test.AddFunction("Main", 1);
    const SDValue x = main.Argument(0);
    const SDValue sum = main.Call("Add3", {x, main.Constant(20), main.Constant(300)});
    main.ReturnVal(main.Apply(VMopcode::Affect2IntegerMult, sum, main.Constant(2)));
    // Main already calls "Add3" by name before it is added here, so the name is resolved later
    // than the Call. With x = 1 the inner sum is 20 + 300 = 320, the outer one 321, and Main
    // doubles it to 642.
    SDScriptFunction& add = test.AddFunction("Add3", 3);
    add.ReturnVal(add.Apply(VMopcode::Affect2IntegerAdd, add.Argument(0),
                            add.Apply(VMopcode::Affect2IntegerAdd, add.Argument(1), add.Argument(2))));
    Load(script);
    EXPECT_EQ(Run("Main", {1}), 642);
    EXPECT_TRUE(mpMachine->GetStack().mlRecords.empty());
}

TEST_F(Calls, ARecursiveFunctionKeepsAFrameForEachCall)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Factorial", 1);
    const SDValue n = f.Argument(0);
    const SDLabel recurse = f.NewLabel();
    // Falls through to return 1 when n is 1 or less, which ends the recursion. 10! = 3628800 still
    // fits a signed 32-bit cell.
    f.IfNotZeroGoto(f.Apply(VMopcode::Affect2IntegerSup, n, f.Constant(1)), recurse);
    f.ReturnVal(f.Constant(1));
    f.Mark(recurse);
    const SDValue below = f.Call("Factorial", {f.Apply(VMopcode::Affect2IntegerSub, n, f.Constant(1))});
    // N is read after the inner calls: it must still be this call's own.
    f.ReturnVal(f.Apply(VMopcode::Affect2IntegerMult, n, below));
    Load(script);
    EXPECT_EQ(Run("Factorial", {10}), 3628800);
}

TEST_F(Calls, TheHostReturnValueIsTheLastReturnValAtAnyDepthAndIsNeverReset)
{
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    SDScriptFunction& silent = test.AddFunction("Silent");
    silent.Return();
    SDScriptFunction& outer = test.AddFunction("Outer");
    outer.Call("Inner");
    outer.Return();
    SDScriptFunction& inner = test.AddFunction("Inner");
    inner.ReturnVal(inner.Constant(31));
    // Returns the slot of a call whose callee never fills it. Its own ReturnVal then replaces the
    // 31 left by Outer with 0, so this run has to come last.
    SDScriptFunction& readSlot = test.AddFunction("ReadSlot");
    readSlot.ReturnVal(readSlot.Call("Silent"));
    Load(script);

    EXPECT_EQ(Run("Silent"), 0) << "no ReturnVal has run yet";
    EXPECT_EQ(Run("Outer"), 31) << "the callee's ReturnVal reaches the host";
    EXPECT_EQ(Run("Silent"), 31) << "a Return leaves the value";
    EXPECT_EQ(Run("ReadSlot"), 0) << "a callee that only returns leaves its caller's slot at 0";
}

TEST_F(Calls, SetParamWritesTheCallsOwnParameters)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Twice", 1);
    // The sum is computed from the old parameter before the write: 21 + 21 = 42. Reading
    // Argument(0) afterwards must give the new value.
    f.SetParam(0, f.Apply(VMopcode::Affect2IntegerAdd, f.Argument(0), f.Argument(0)));
    f.ReturnVal(f.Argument(0));
    Load(script);
    EXPECT_EQ(Run("Twice", {21}), 42);
}

TEST_F(Calls, BeginFunctionReplacesTheVolatileAreaOfAHostCall)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Fresh");
    // Never assigned, so the returned value shows what BeginFunction left in the cell.
    const SDValue local = f.Local();
    f.ReturnVal(local);
    // Assembled by hand because the size below has to be changed before the classes are moved into
    // the code manager.
    auto classes = script.Assemble();
    // The host call makes a larger area first; BeginFunction gives it the function's own size, zeroed.
    classes[0].marrayFunctions[0].mslInitialVolatileSize = 64;
    for (auto& information : classes)
        mCodeManager.AddClass(std::move(information));
    mpMachine = std::make_unique<TestMachine>(mCodeManager, mStaticArea);
    ASSERT_TRUE(mpMachine->NewClass("Test"));
    EXPECT_EQ(Run("Fresh"), 0);
}

TEST_F(Calls, TheHostCallsByNameAndTheFirstOfTwoNamesWins)
{
    SDScriptAssembler script;
    SDScriptClass& first = script.AddClass("Twin");
    // Two functions of the same name return 1 and 2, and a second class "Twin" has one returning
    // 3, so the result tells which was picked.
    for (std::int32_t value : {1, 2}) {
        SDScriptFunction& f = first.AddFunction("Value");
        f.ReturnVal(f.Constant(value));
    }
    first.AddFunction("Unused").Return();
    SDScriptFunction& other = script.AddClass("Twin").AddFunction("Value");
    other.ReturnVal(other.Constant(3));
    Load(script);
    EXPECT_EQ(Run("Value"), 1) << "the first function of the first class";
    EXPECT_TRUE(mpMachine->HasFunction("Unused"));
    // One name is a prefix of "Value" and the other extends it, so both fail unless whole names
    // are compared.
    EXPECT_FALSE(mpMachine->HasFunction("Valu"));
    EXPECT_FALSE(mpMachine->HasFunction("ValueX"));
}

TEST_F(Calls, ReBindingKeepsTheFirstMemberBytes)
{
    SDScriptAssembler script;
    SDScriptClass& small = script.AddClass("Small");
    const SDValue first = small.AddMember("first", SCType::Integer);
    SDScriptFunction& fill = small.AddFunction("Fill");
    fill.Set(first, 5);
    fill.Return();
    SDScriptClass& large = script.AddClass("Large");
    large.AddMember("first", SCType::Integer);
    large.AddMember("second", SCType::Integer);
    Load(script);

    Run("Fill");
    // The area grows from 4 to 8 bytes: the 5 stored by Fill stays in the first cell and the added
    // cell reads 0.
    ASSERT_TRUE(mpMachine->NewClass("Large"));
    EXPECT_EQ(mpMachine->GetInstanceMembers().Size(), 8);
    EXPECT_EQ(Member(0), 5);
    EXPECT_EQ(Member(1), 0);
    EXPECT_FALSE(mpMachine->NewClass("Missing"));
    EXPECT_EQ(mpMachine->GetBoundClass()->mstrClassName, "Large") << "a failed bind changes nothing";
    ASSERT_TRUE(mpMachine->NewClass("Small"));
    EXPECT_EQ(mpMachine->GetInstanceMembers().Size(), 4);
    EXPECT_EQ(Member(0), 5);
}
