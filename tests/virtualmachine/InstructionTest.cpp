/*
 * Checks the instructions of the virtual machine by assembling small functions and comparing the
 * 32-bit cell they return. The two operation tests and the jump test are tables: each row becomes
 * a function named "Case" plus its index, the script is loaded once, and a second loop runs the
 * functions by the same names. Float operands and results travel as bit patterns in integer cells.
 * The remaining tests cover a destination that is also a source, a loop and cells at unaligned
 * offsets.
 */
#include "ScriptMachineFixture.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// The bit pattern of 1.0f: float comparisons yield this for true, whereas integer comparisons
// yield the integer 1. False is an all-zero cell in both.
constexpr std::int32_t kFloatTrue = 0x3F800000;

// Reinterprets the float without converting it, so 1.0f gives 0x3F800000 and not 1. Comparing such
// cells tells -0.0 from 0.0 and lets a NaN equal itself, which a float comparison would not.
std::int32_t Bits(float value)
{
    return std::bit_cast<std::int32_t>(value);
}

// The row dividing zero by zero expects exactly this pattern, sign bit included, and not just some
// NaN.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

}   // namespace

using Instructions = ScriptMachine;

TEST_F(Instructions, EachOperationOfTwoSources)
{
    const struct
    {
        const char* what;
        VMopcode opcode;
        // Raw cells: b is the left operand and c the right, so "sub wraps" computes kMin - 1 and
        // gets kMax. In "mult keeps the low bits", 65536 * 65537 is 2^32 + 65536, of which the low
        // 32 bits are 65536. In the rounding row, 16777216 + 1 is 2^24 + 1, which a float cannot
        // hold, so the sum falls back to 16777216. With a NaN operand every float comparison tried
        // here is false except !=.
        std::int32_t b, c, expected;
    } cases[] = {
        {"add wraps", VMopcode::Affect2IntegerAdd, kMax, 1, kMin},
        {"sub wraps", VMopcode::Affect2IntegerSub, kMin, 1, kMax},
        {"mult keeps the low bits", VMopcode::Affect2IntegerMult, 65536, 65537, 65536},
        {"mult of signs", VMopcode::Affect2IntegerMult, -3, 7, -21},
        {"div truncates a negative dividend", VMopcode::Affect2IntegerDiv, -7, 2, -3},
        {"div truncates a negative divisor", VMopcode::Affect2IntegerDiv, 7, -2, -3},
        {"or", VMopcode::Affect2IntegerArithmeticOr, 0x0F0, 0x00F, 0x0FF},
        {"and", VMopcode::Affect2IntegerArithmeticAnd, 0x0F0, 0x0FF, 0x0F0},
        {"xor", VMopcode::Affect2IntegerArithmeticXor, 0x0F0, 0x0FF, 0x00F},
        {"float add", VMopcode::Affect2FloatAdd, Bits(1.5f), Bits(2.25f), Bits(3.75f)},
        {"float add rounds to single", VMopcode::Affect2FloatAdd, Bits(16777216.0f), Bits(1.0f),
         Bits(16777216.0f)},
        {"float sub", VMopcode::Affect2FloatSub, Bits(1.0f), Bits(2.5f), Bits(-1.5f)},
        {"float mult", VMopcode::Affect2FloatMult, Bits(-2.0f), Bits(0.25f), Bits(-0.5f)},
        {"float div", VMopcode::Affect2FloatDiv, Bits(1.0f), Bits(4.0f), Bits(0.25f)},
        {"float div by zero", VMopcode::Affect2FloatDiv, Bits(-1.0f), Bits(0.0f), Bits(-kInfinity)},
        {"float div by minus zero", VMopcode::Affect2FloatDiv, Bits(-1.0f), Bits(-0.0f), Bits(kInfinity)},
        {"float div of zero by zero", VMopcode::Affect2FloatDiv, Bits(0.0f), Bits(0.0f), Bits(kNaN)},
        {"signed <=", VMopcode::Affect2IntegerInfEq, -1, 1, 1},
        {"<= equal", VMopcode::Affect2IntegerInfEq, 4, 4, 1},
        {"signed <", VMopcode::Affect2IntegerInf, kMin, kMax, 1},
        {"< equal", VMopcode::Affect2IntegerInf, 4, 4, 0},
        {"signed >=", VMopcode::Affect2IntegerSupEq, -1, 1, 0},
        {"signed >", VMopcode::Affect2IntegerSup, 1, -1, 1},
        {"!=", VMopcode::Affect2IntegerNEq, 3, 4, 1},
        {"==", VMopcode::Affect2IntegerEq, 3, 4, 0},
        {"float <=", VMopcode::Affect2FloatInfEq, Bits(-0.0f), Bits(0.0f), kFloatTrue},
        {"float <", VMopcode::Affect2FloatInf, Bits(1.0f), Bits(2.0f), kFloatTrue},
        {"float >=", VMopcode::Affect2FloatSupEq, Bits(1.0f), Bits(2.0f), 0},
        {"float >", VMopcode::Affect2FloatSup, Bits(3.0f), Bits(2.0f), kFloatTrue},
        {"float < with NaN", VMopcode::Affect2FloatInf, Bits(kNaN), Bits(2.0f), 0},
        {"float >= with NaN", VMopcode::Affect2FloatSupEq, Bits(2.0f), Bits(kNaN), 0},
        {"float == of NaNs", VMopcode::Affect2FloatEq, Bits(kNaN), Bits(kNaN), 0},
        {"float != of NaNs", VMopcode::Affect2FloatNEq, Bits(kNaN), Bits(kNaN), kFloatTrue},
        {"float == of zeros", VMopcode::Affect2FloatEq, Bits(-0.0f), Bits(0.0f), kFloatTrue},
        {"float != of equals", VMopcode::Affect2FloatNEq, Bits(2.0f), Bits(2.0f), 0},
    };
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index keeps the names unique, which matters because a lookup returns the first
        // function of a given name. The loop that runs them must build the same names.
        SDScriptFunction& f = test.AddFunction("Case" + std::to_string(i));
        f.ReturnVal(f.Apply(cases[i].opcode, f.Constant(cases[i].b), f.Constant(cases[i].c)));
    }
    Load(script);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Run("Case" + std::to_string(i)), cases[i].expected) << cases[i].what;
}

TEST_F(Instructions, EachOperationOfOneSource)
{
    const struct
    {
        const char* what;
        VMopcode opcode;
        // A cast to integer gives kMin for whatever does not fit, NaN and infinity included;
        // 2147483520 is 2^31 - 128, the last float below the limit. In the other direction
        // 16777219 lies halfway between the floats 16777218 and 16777220, and the tie goes to the
        // one with the even mantissa.
        std::int32_t b, expected;
    } cases[] = {
        {"integer copy", VMopcode::Affect0Integer, -5, -5},
        {"float copy keeps the bits of a NaN", VMopcode::Affect0Float, 0x7FC00001, 0x7FC00001},
        {"minus", VMopcode::Affect1MinusInteger, 5, -5},
        {"minus of the smallest stays itself", VMopcode::Affect1MinusInteger, kMin, kMin},
        {"float minus flips the sign of zero", VMopcode::Affect1MinusFloat, Bits(0.0f), Bits(-0.0f)},
        {"float minus", VMopcode::Affect1MinusFloat, Bits(-2.5f), Bits(2.5f)},
        {"cast truncates", VMopcode::Affect1CastToInteger, Bits(2.9f), 2},
        {"cast truncates toward zero", VMopcode::Affect1CastToInteger, Bits(-2.9f), -2},
        {"cast above the range", VMopcode::Affect1CastToInteger, Bits(3.0e9f), kMin},
        {"cast below the range", VMopcode::Affect1CastToInteger, Bits(-3.0e9f), kMin},
        {"cast of the smallest", VMopcode::Affect1CastToInteger, Bits(-2147483648.0f), kMin},
        {"cast of the largest float below 2^31", VMopcode::Affect1CastToInteger, Bits(2147483520.0f),
         2147483520},
        {"cast of NaN", VMopcode::Affect1CastToInteger, Bits(kNaN), kMin},
        {"cast of infinity", VMopcode::Affect1CastToInteger, Bits(kInfinity), kMin},
        {"to float", VMopcode::Affect1CastToFloat, -3, Bits(-3.0f)},
        {"to float rounds to nearest", VMopcode::Affect1CastToFloat, 16777219, Bits(16777220.0f)},
    };
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SDScriptFunction& f = test.AddFunction("Case" + std::to_string(i));
        // No conversion happens on the way in: the constant is loaded as a raw cell, so the
        // payload in 0x7FC00001 reaches the copy untouched.
        f.ReturnVal(f.Apply(cases[i].opcode, f.Constant(cases[i].b)));
    }
    Load(script);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Run("Case" + std::to_string(i)), cases[i].expected) << cases[i].what;
}

TEST_F(Instructions, ASourceMayBeTheDestination)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Square");
    const SDValue x = f.Local();
    f.Set(x, 12);
    // Both sources and the destination are the same cell, so the operands must be read before the
    // result is written: 12 * 12 = 144. The next instruction negates it in place to -144.
    f.ApplyTo(x, VMopcode::Affect2IntegerMult, x, x);
    f.ApplyTo(x, VMopcode::Affect1MinusInteger, x);
    f.ReturnVal(x);
    Load(script);
    EXPECT_EQ(Run("Square"), -144);
}

TEST_F(Instructions, ConditionalJumpsTestAllThirtyTwoBits)
{
    // The test is on the raw cell, not on its value as a float. That is why -0.0, whose pattern is
    // 0x80000000, counts as not zero although it equals 0.0 as a float.
    const struct
    {
        const char* what;
        bool whenZero;
        std::int32_t cell;
        bool jumps;
    } cases[] = {
        {"zero jumps on 0", true, 0, true},
        {"zero jumps on float 0.0", true, Bits(0.0f), true},
        {"zero does not jump on float -0.0", true, Bits(-0.0f), false},
        {"zero does not jump on the high bit alone", true, kMin, false},
        {"not zero jumps on a float 1.0", false, kFloatTrue, true},
        {"not zero jumps on -0.0", false, Bits(-0.0f), true},
        {"not zero does not jump on 0", false, 0, false},
    };
    SDScriptAssembler script;
    SDScriptClass& test = script.AddClass("Test");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SDScriptFunction& f = test.AddFunction("Case" + std::to_string(i));
        const SDValue result = f.Local();
        const SDLabel over = f.NewLabel();
        // Set before the jump, so a taken jump skips the store of 0 below and returns 1, while
        // falling through returns 0.
        f.Set(result, 1);
        const SDValue cell = f.Constant(cases[i].cell);
        if (cases[i].whenZero)
            f.IfZeroGoto(cell, over);
        else
            f.IfNotZeroGoto(cell, over);
        f.Set(result, 0);
        f.Mark(over);
        f.ReturnVal(result);
    }
    Load(script);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Run("Case" + std::to_string(i)), cases[i].jumps ? 1 : 0) << cases[i].what;
}

TEST_F(Instructions, ALoopWithGotoAddsUpOneToTen)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Sum", 1);
    const SDValue last = f.Argument(0);
    // Neither this nor i is ever initialized by the script; the loop counts on locals starting at
    // zero.
    const SDValue sum = f.Local();
    const SDValue i = f.Local();
    // Loaded once ahead of the loop, so its cell must keep the value through all the passes.
    const SDValue one = f.Constant(1);
    const SDLabel test = f.NewLabel();
    const SDLabel body = f.NewLabel();
    // Enters at the test, which increments i before comparing. The body thus sees i from 1 to the
    // argument: for 10 it adds up to 55 and stops at i = 11, and for 0 the first test, 1 <= 0,
    // fails and the sum stays 0.
    f.Goto(test);
    f.Mark(body);
    f.ApplyTo(sum, VMopcode::Affect2IntegerAdd, sum, i);
    f.Mark(test);
    f.ApplyTo(i, VMopcode::Affect2IntegerAdd, i, one);
    f.IfNotZeroGoto(f.Apply(VMopcode::Affect2IntegerInfEq, i, last), body);
    f.ReturnVal(sum);
    Load(script);
    EXPECT_EQ(Run("Sum", {10}), 55);
    EXPECT_EQ(Run("Sum", {0}), 0);
}

TEST_F(Instructions, UnalignedCellsInsideTheirAreaAreFine)
{
    SDScriptAssembler script;
    SDScriptFunction& f = script.AddClass("Test").AddFunction("Overlap");
    f.Local();
    f.Local();   // eight bytes of locals
    // Covers bytes 3 to 6 and so straddles the two locals.
    const SDValue odd = {MakeOperand(VMstorage::Volatile, 3)};
    // Covers bytes 4 to 7, the second local, and ends exactly at the end of the eight bytes.
    const SDValue last = {MakeOperand(VMstorage::Volatile, 4)};
    // Stored low byte first: 0x11 lands in byte 3, outside the cell read back, and byte 7 keeps
    // the zero it had on entry. The result is therefore 0x00443322.
    f.Set(odd, 0x44332211);
    f.ReturnVal(last);   // bytes 4 to 7: 0x22, 0x33, 0x44 of the odd cell, then a zero
    Load(script);
    EXPECT_EQ(Run("Overlap"), 0x00443322);
}
