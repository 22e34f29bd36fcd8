// Every native on a loaded level, with and without a recording open, with null, unknown, wrong-kind and
// out-of-range words beside handles of the level's own characters and places: each pops its own words,
// answers 0 or 1 where it answers a bool, and reaches nothing it must not (the sanitizers watch).
#include "ScriptLevel.h"

#include "game/core/OWNativeList.h"
#include "game/script/OWScriptOperations.h"
#include "game/sequences/OWSequence.h"

#include <cstring>
#include <string_view>

namespace {

struct Native
{
    std::string_view name;
    OWnative::Result result;
    int arity;
    VMNativeFunction function;
};

const Native kNatives[] = {
#define TK_ROW(number, name, result, ...)                                                                    \
    {#name, OWnative::Result::result,                                                                        \
     [] {                                                                                                    \
         using namespace OWnative;                                                                           \
         return kArity<__VA_ARGS__>;                                                                         \
     }(),                                                                                                    \
     &VMCoreCustom::I##name},
    TK_SCRIPT_NATIVES(TK_ROW)
#undef TK_ROW
};

// Natives that open a window or wait for the screen: they have scenarios of their own.
bool Interactive(std::string_view name)
{
    for (std::string_view skipped :
         {"StartDialog", "DisplayBrackfellReport", "FadeToBlack", "DisplayConsole", "DisplayPopupText"})
        if (name == skipped)
            return true;
    return false;
}

class ScriptSweep : public ScriptLevel
{
protected:
    void TearDown() override
    {
        delete OWScript::mpSequence;
        OWScript::mpSequence = nullptr;
        OWScript::muwSequenceLevel = 0;
        ScriptLevel::TearDown();
    }
};

TEST_F(ScriptSweep, EveryNativeOnALevelWithHostileWords)
{
    const OWscriptHandle pc = HandleOf(AddPC(ZEGeoPoint2D(200.0f, 300.0f)));
    const OWscriptHandle civilian = HandleOf(AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(260.0f, 300.0f)));
    const OWscriptHandle soldier = HandleOf(AddNPC<OWElementActorSoldier>(ZEGeoPoint2D(320.0f, 300.0f)));
    auto* gone = AddNPC<OWElementActorCivilian>(ZEGeoPoint2D(380.0f, 300.0f));
    const OWscriptHandle stale = HandleOf(gone);
    mpEngine->RemoveElement(gone, true, false);
    delete gone;
    const OWscriptHandle point = PointAt(400.0f, 400.0f);
    const std::int32_t words[] = {0,
                                  -1,
                                  INT32_MIN,
                                  0xFFFF,
                                  256,
                                  3,
                                  1000,
                                  static_cast<std::int32_t>(pc),
                                  static_cast<std::int32_t>(civilian),
                                  static_cast<std::int32_t>(soldier),
                                  static_cast<std::int32_t>(stale),
                                  static_cast<std::int32_t>(point)};
    for (bool recording : {false, true}) {
        for (const Native& native : kNatives) {
            if (Interactive(native.name))
                continue;
            for (std::int32_t word : words) {
                SCOPED_TRACE(std::string(native.name) + " " + std::to_string(word) +
                             (recording ? " recording" : ""));
                if (recording && OWScript::mpSequence == nullptr)
                    ASSERT_TRUE(OWScriptOperations::Start());
                std::uint8_t buffer[VMNativeStack::kBufferSize] = {};
                VMNativeStack stack{buffer, 0};
                for (int k = 0; k <= native.arity; ++k) {
                    const std::int32_t pushed = k == 0 ? 99 : word;
                    std::memcpy(buffer + stack.mslTop, &pushed, 4);
                    stack.mslTop += 4;
                }
                const std::int32_t result = native.function(&stack);
                EXPECT_EQ(stack.mslTop, 4);
                if (native.result == OWnative::Result::Bool) {
                    EXPECT_TRUE(result == 0 || result == 1);
                }
            }
        }
        if (OWScript::mpSequence != nullptr)
            OWScriptOperations::Thanx();
    }
}

}   // namespace
