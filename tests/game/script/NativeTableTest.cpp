// The native table: numbers, argument words and results, and a sweep of every native with hostile words.
#include "game/core/OWNativeList.h"
#include "game/core/OWScriptHandles.h"
#include "game/core/VMCoreCustom.h"
#include "game/map/OWGate.h"
#include "game/map/OWPointScript.h"
#include "game/script/OWScriptOperations.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Checks the virtual machine's native table against the TK_SCRIPT_NATIVES list, and calls natives
// directly with no script running. Rows expands the list into one record per native, TableProbe
// opens the machine's own table for comparison, and Call plays the machine's part by pushing words
// on a buffer and handing it to a native. After a call the tests look at the result and at the
// stack top, since a native has to take off exactly its own argument words and leave whatever lies
// below them.
struct NativeRow
{
    int number;
    std::string_view name;
    OWnative::Result result;
    int arity;
    VMNativeFunction function;
};

const std::vector<NativeRow>& Rows()
{
    static const std::vector<NativeRow> rows = {
#define TK_ROW(number, name, result, ...)                                                                    \
    {number, #name, OWnative::Result::result,                                                                \
     [] {                                                                                                    \
         using namespace OWnative;                                                                           \
         return kArity<__VA_ARGS__>;                                                                         \
     }(),                                                                                                    \
     &VMCoreCustom::I##name},
        TK_SCRIPT_NATIVES(TK_ROW)
#undef TK_ROW
    };
    return rows;
}

class TableProbe : public VMCoreCustom
{
public:
    // The inherited table is static, so what InitializeExtensions fills in through one machine can
    // be read here without an object.
    static const std::vector<VMNative>& Table() { return mparrayNativeFunctions; }
};

// Calls a native over a buffer holding the given words, first argument deepest.
struct Call
{
    std::uint8_t buffer[VMNativeStack::kBufferSize] = {};
    // Declared after buffer, whose address it keeps. A copied Call would go on using the buffer of
    // the first one, so each use builds its own.
    VMNativeStack stack{buffer, 0};

    // The top is a byte offset to the next free word: three pushes leave it at 12. memcpy makes no
    // demand on the alignment of the byte buffer. The caller has to stay within kBufferSize.
    void Push(std::int32_t word)
    {
        std::memcpy(buffer + stack.mslTop, &word, 4);
        stack.mslTop += 4;
    }
    std::int32_t Run(VMNativeFunction function) { return function(&stack); }
};

TEST(NativeTable, FillsEveryNumberInOrderWithItsWordCount)
{
    TableProbe machine;
    // Has to run before the table is read. The size asserts below come ahead of the loop because
    // the loop indexes the table.
    ASSERT_TRUE(machine.InitializeExtensions());
    const std::vector<VMNative>& table = TableProbe::Table();
    ASSERT_EQ(table.size(), 265u);
    EXPECT_EQ(VMCore::GetNativeFunctionsCount(), 265);
    ASSERT_EQ(Rows().size(), 265u);
    for (const NativeRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Looked up by the row's own number and not by its place in the list, so a native filed
        // under another number shows up as a different function pointer.
        const VMNative& entry = table[static_cast<std::size_t>(row.number)];
        EXPECT_EQ(entry.mpFunction, row.function);
        EXPECT_EQ(entry.mslWordCount, row.arity);
    }
    // Numbers fixed by compiled scripts.
    EXPECT_EQ(Rows()[74].name, "ThisActor");
    // These checks go by place in the list, where 264 is the last of 265 rows.
    EXPECT_EQ(Rows()[71].arity, 8);
    EXPECT_EQ(Rows()[261].name, "SecretAgentsAreBackInBrackfell");
    EXPECT_EQ(Rows()[264].name, "ForbidNPCRemark");
}

TEST(NativeTable, ArgumentsComeOffTheBufferFirstDeepestAndLeaveTheSurplus)
{
    Call call;
    call.Push(777);   // surplus of an earlier push stays below
    call.Push(0x0F0F);
    call.Push(0x00FF);
    // The top goes from 12 to 4, as two words are taken. 0x0F0F & 0x00FF leaves only the low four
    // bits, 0x000F.
    EXPECT_EQ(call.Run(&VMCoreCustom::IBitwiseAnd), 0x000F);
    EXPECT_EQ(call.stack.mslTop, 4);
    std::int32_t left = 0;
    std::memcpy(&left, call.buffer, 4);
    EXPECT_EQ(left, 777);

    struct Case
    {
        VMNativeFunction function;
        std::int32_t a, b, expected;
    };
    // The extreme words show that all 32 bits take part: -1 ^ 0x0F0F inverts 0x0F0F, and INT32_MIN
    // & -1 keeps the sign bit.
    const Case cases[] = {
        {&VMCoreCustom::IBitwiseOr, 0x0F00, 0x00F0, 0x0FF0},
        {&VMCoreCustom::IBitwiseXor, -1, 0x0F0F, ~0x0F0F},
        {&VMCoreCustom::IBitwiseAnd, INT32_MIN, -1, INT32_MIN},
        {&VMCoreCustom::IIsActorEqual, 5, 5, 1},
        {&VMCoreCustom::IIsActorEqual, 5, 6, 0},
    };
    for (const Case& c : cases) {
        Call one;
        one.Push(c.a);
        one.Push(c.b);
        EXPECT_EQ(one.Run(c.function), c.expected);
        EXPECT_EQ(one.stack.mslTop, 0);
    }
}

TEST(NativeTable, NativesWithoutArgumentsLeaveTheTopAlone)
{
    Call call;
    call.Push(42);
    // A native that popped the 42 would leave the top at 0 instead of 4.
    EXPECT_EQ(call.Run(&VMCoreCustom::IGod), 0);
    EXPECT_EQ(call.Run(&VMCoreCustom::INoWhere), 0);
    EXPECT_EQ(call.stack.mslTop, 4);
}

TEST(NativeTable, UtilitiesKeepTheirDomains)
{
    // Both bounds leave 0 as the sole answer. The bound 0 is the edge that a plain remainder could
    // not take, because division by zero is undefined.
    for (std::int32_t n : {0, 1}) {
        Call call;
        call.Push(n);
        EXPECT_EQ(call.Run(&VMCoreCustom::IRand), 0) << n;
    }
    // The draws are random, so the limits are tried fifty times. A bound of -7 allows -6 to 6,
    // while 7 allows 0 to 6.
    for (int draw = 0; draw < 50; ++draw) {
        const std::int32_t value = OWScriptOperations::Rand(-7);
        EXPECT_GT(value, -7);
        EXPECT_LT(value, 7);
        const std::int32_t positive = OWScriptOperations::Rand(7);
        EXPECT_GE(positive, 0);
        EXPECT_LT(positive, 7);
    }
    // A bool word of 2 is true; IsNull answers exactly 1 or 0.
    Call null;
    null.Push(0);
    EXPECT_EQ(null.Run(&VMCoreCustom::IIsNull), 1);
    Call some;
    some.Push(2);
    EXPECT_EQ(some.Run(&VMCoreCustom::IIsNull), 0);
}

TEST(NativeTable, GlobalsWithoutALevelAreRefused)
{
    // The whole test depends on there being no engine; with one, the calls could work on the
    // globals of a level.
    ASSERT_EQ(OWScript::mpEngine, nullptr);
    EXPECT_EQ(OWScriptOperations::GetGlobal(0), -1);
    OWScriptOperations::SetGlobal(0, 5);
    OWScriptOperations::InitGlobal(-1, 5);
    EXPECT_EQ(OWScriptOperations::GetGlobal(-1), -1);
}

// Every native with null, unknown, wrong-kind and out-of-range words: each pops exactly its own words,
// gives 0 or 1 where it answers a bool, and touches nothing it must not (the sanitizers watch).
TEST(NativeTable, SweepWithHostileWords)
{
    // A gate that is no door, and a point with no area: each is the wrong kind for most natives.
    OWGate gate;
    OWPointScript point;
    // Both handles come from the handle table itself, so they get past a mere check that a handle
    // exists.
    const OWscriptHandle wrongKind = OWScriptHandles::Get(OWhandleKind::Door, &gate);
    const OWscriptHandle location = OWScriptHandles::Get(OWhandleKind::Location, &point);
    const std::int32_t words[] = {0,
                                  -1,
                                  INT32_MIN,
                                  INT32_MAX,
                                  0xFFFF,
                                  256,
                                  static_cast<std::int32_t>(wrongKind),
                                  static_cast<std::int32_t>(location),
                                  123456,
                                  std::bit_cast<std::int32_t>(-1.0f)};
    // Each row runs once with each of the ten words, and nothing is reset between natives, so they
    // also meet whatever earlier ones left behind.
    for (const NativeRow& row : Rows()) {
        for (std::int32_t word : words) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(word));
            Call call;
            // 99 lies under the arguments: one pop too many takes the top to 0, one too few leaves
            // it at 8.
            call.Push(99);
            for (int k = 0; k < row.arity; ++k)
                call.Push(word);
            const std::int32_t result = call.Run(row.function);
            EXPECT_EQ(call.stack.mslTop, 4);
            if (row.result == OWnative::Result::Bool) {
                EXPECT_TRUE(result == 0 || result == 1);
            }
            if (row.result == OWnative::Result::None) {
                EXPECT_EQ(result, 0);
            }
        }
    }
    // The points the natives made go with the tables.
    OWScript::ClearLevelTables();
}

}   // namespace
