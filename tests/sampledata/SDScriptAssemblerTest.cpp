/*
 * Builds small scripts through SDScriptAssembler and inspects the quads that Assemble returns; no
 * script is ever run. Classes, members, functions and labels are declared first, and Assemble
 * turns them into one quad list per class, where function entries and jump targets count from the
 * start of that list. Operands show their kind in the high bits: members from 0x4000, locals from
 * 0x8000, temporaries from 0xC000. Further tests cover the lookup of natives and the input that
 * must throw std::invalid_argument.
 */
#include "sampledata/script/SDScriptAssembler.h"
#include "sampledata/script/SDNativeTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

VMopcode Opcode(const VMQuad& quad)
{
    return quad.GetOpcode();
}

}   // namespace

TEST(ScriptAssembler, LaysOutClassesAsTheMachineReadsThem)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");
    const SDValue hero = level.AddMember("hero", SCType::NativeType, "Actor");
    const SDValue count = level.AddMember("count", SCType::Integer);
    SDScriptFunction& first = level.AddFunction("First");
    first.Return();
    SDScriptFunction& second = level.AddFunction("Second", 2);
    const SDValue b = second.Argument(1);   // a local, and GetParam at byte 4
    const SDLabel again = second.NewLabel();
    second.Mark(again);
    // Constant(0) is evaluated before the jump is added, so its quad comes first and is the one
    // the label marks.
    second.IfZeroGoto(second.Constant(0), again);
    second.Call("First");
    // A loop without an exit does no harm here, and the ReturnVal after it is still assembled
    // although control could never reach it.
    second.Goto(again);
    second.ReturnVal(b);

    // Members take four bytes each here, so count sits at offset 4: 0x4000 + 4.
    EXPECT_EQ(hero.muwOperand, 0x4000);
    EXPECT_EQ(count.muwOperand, 0x4004);
    const std::vector<ClassInformations> classes = script.Assemble();
    ASSERT_EQ(classes.size(), 1u);
    const ClassInformations& information = classes[0];
    EXPECT_EQ(information.mstrClassName, "StartUp");
    EXPECT_EQ(information.mslInstanceSize, 8);
    EXPECT_EQ(information.marrayMembers[0].mstrTypeName, "Actor");
    EXPECT_EQ(information.marrayMembers[1].mslOffset, 4);

    // First: BeginFunction, Return, EndFunction. Second starts at quad 3.
    ASSERT_EQ(information.marrayFunctions.size(), 2u);
    EXPECT_EQ(information.marrayFunctions[0].mslEntryQuad, 0);
    EXPECT_EQ(information.marrayFunctions[1].mslEntryQuad, 3);
    // Only the argument that was asked for gets a local: four bytes, although Second takes two
    // arguments.
    EXPECT_EQ(information.marrayFunctions[1].mslInitialVolatileSize, 4);
    const std::vector<VMQuad>& quads = information.marrayQuads;
    // The nine of Second are BeginFunction, GetParam, the constant, IfZeroGoto, Call, GetReturn,
    // Goto, ReturnVal and EndFunction.
    ASSERT_EQ(quads.size(), 3u + 9u);
    EXPECT_EQ(Opcode(quads[2]), VMopcode::EndFunction);

    const VMQuad& begin = quads[3];
    EXPECT_EQ(Opcode(begin), VMopcode::BeginFunction);
    EXPECT_EQ(begin.GetVolatileSize(), 4);
    EXPECT_EQ(begin.GetTemporariesSize(), 8);   // the constant and the call's result
    EXPECT_EQ(Opcode(quads[4]), VMopcode::GetParam);
    EXPECT_EQ(quads[4].GetA(), 0x8000);
    EXPECT_EQ(quads[4].GetK(), 4);
    EXPECT_EQ(Opcode(quads[5]), VMopcode::Affect0ConstantInteger);
    // The label is quad 5 of the class; the conditional jump keeps it in bytes 4 to 7...
    EXPECT_EQ(Opcode(quads[6]), VMopcode::IfZeroGoto);
    // Second starts at quad 3 and the label lies two quads in, after BeginFunction and GetParam: 3
    // + 2 = 5.
    EXPECT_EQ(quads[6].GetK(), 5);
    EXPECT_EQ(quads[6].GetTarget() & 0xFFFF, 0xC000) << "operand A in bytes 0 and 1";
    // ...Call and Goto in bytes 0 to 3.
    EXPECT_EQ(Opcode(quads[7]), VMopcode::Call);
    EXPECT_EQ(quads[7].GetTarget(), 0);
    EXPECT_EQ(Opcode(quads[8]), VMopcode::GetReturn);
    EXPECT_EQ(Opcode(quads[9]), VMopcode::Goto);
    EXPECT_EQ(quads[9].GetTarget(), 5);
    EXPECT_EQ(quads[9].GetK(), 0) << "reserved bytes are zero";
    EXPECT_EQ(Opcode(quads[10]), VMopcode::ReturnVal);
    EXPECT_EQ(Opcode(quads[11]), VMopcode::EndFunction);
}

TEST(ScriptAssembler, NativesAreNamedAndCounted)
{
    const struct
    {
        const char* name;
        int index, arguments;
    } cases[] = {
        {"InitGlobal", 0, 2},   {"ThisActor", 74, 0},        {"RecordSeekActorMessageWithArguments", 71, 8},
        {"BitwiseXor", 208, 2}, {"ForbidNPCRemark", 264, 3},
    };
    // Indexes run from 0 to 264, and the table above includes both ends.
    EXPECT_EQ(GetNativeCount(), 265);
    for (const auto& c : cases) {
        const auto native = SearchNative(c.name);
        ASSERT_TRUE(native) << c.name;
        EXPECT_EQ(native->mslIndex, c.index) << c.name;
        EXPECT_EQ(native->mslArgumentCount, c.arguments) << c.name;
    }
    // A prefix of BitwiseXor and BitwiseAnd must not match; only whole names count.
    EXPECT_FALSE(SearchNative("Bitwise"));

    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("F");
    // Braces evaluate their elements from left to right, so Constant(1) takes the first temporary,
    // 0xC000, and Constant(3) the one after it. With plain function arguments that order would not
    // be fixed, and the check of quads[3] below relies on it.
    const SDValue result = f.Native("BitwiseAnd", {f.Constant(1), f.Constant(3)});
    const std::vector<VMQuad> quads = script.Assemble()[0].marrayQuads;
    // BeginFunction, two constants, two NativeParam, NativeCall, NativeGetReturn, EndFunction.
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_EQ(Opcode(quads[3]), VMopcode::NativeParam);
    EXPECT_EQ(quads[3].GetA(), 0xC000) << "the first argument first";
    EXPECT_EQ(Opcode(quads[5]), VMopcode::NativeCall);
    EXPECT_EQ(quads[5].GetTarget(), 206);
    EXPECT_EQ(Opcode(quads[6]), VMopcode::NativeGetReturn);
    EXPECT_EQ(quads[6].GetA(), result.muwOperand);
}

// Cases that never call Assemble show that the building call itself refuses the input; two go on
// to Assemble. EXPECT_THROW accepts the exception from any call in the case.
TEST(ScriptAssembler, RefusesWhatTheMachineCouldNotRun)
{
    const struct
    {
        const char* what;
        void (*write)(SDScriptAssembler& script);
    } cases[] = {
        {"an unknown native",
         [](SDScriptAssembler& s) { s.AddClass("A").AddFunction("F").Native("Teleport"); }},
        {"a native with one argument too few",
         [](SDScriptAssembler& s) {
             SDScriptFunction& f = s.AddClass("A").AddFunction("F");
             f.Native("BitwiseAnd", {f.Constant(1)});
         }},
        {"a label never placed",
         [](SDScriptAssembler& s) {
             SDScriptFunction& f = s.AddClass("A").AddFunction("F");
             f.Goto(f.NewLabel());
             s.Assemble();
         }},
        {"a label placed twice",
         [](SDScriptAssembler& s) {
             SDScriptFunction& f = s.AddClass("A").AddFunction("F");
             const SDLabel label = f.NewLabel();
             f.Mark(label);
             f.Mark(label);
         }},
        {"a call of a function of another class",
         [](SDScriptAssembler& s) {
             // Elsewhere does exist, but in A; B may call only functions of its own class.
             s.AddClass("A").AddFunction("Elsewhere").Return();
             s.AddClass("B").AddFunction("F").Call("Elsewhere");
             s.Assemble();
         }},
        {"an argument the function does not take",
         [](SDScriptAssembler& s) { s.AddClass("A").AddFunction("F", 1).Argument(1); }},
        {"a binary opcode with one source",
         [](SDScriptAssembler& s) {
             SDScriptFunction& f = s.AddClass("A").AddFunction("F");
             f.Apply(VMopcode::Affect2IntegerAdd, f.Constant(1));
         }},
        {"a jump given as an operation",
         [](SDScriptAssembler& s) {
             // Two sources are supplied, as a binary operation takes, so the opcode is what gets
             // refused.
             SDScriptFunction& f = s.AddClass("A").AddFunction("F");
             f.Apply(VMopcode::Goto, f.Constant(1), f.Constant(1));
         }},
        {"a native type without its name",
         [](SDScriptAssembler& s) { s.AddClass("A").AddMember("m", SCType::NativeType); }},
        {"a native type that saved games cannot keep",
         [](SDScriptAssembler& s) { s.AddClass("A").AddMember("m", SCType::NativeType, "Door"); }},
        {"a type name on an int",
         [](SDScriptAssembler& s) { s.AddClass("A").AddMember("m", SCType::Integer, "Actor"); }},
    };
    for (const auto& c : cases) {
        // A new assembler for each case lets them all use the class name A.
        SDScriptAssembler script;
        EXPECT_THROW(c.write(script), std::invalid_argument) << c.what;
    }
}
