// The natives of the game and the filling of the machine's native table, both made from the list of
// natives: a native pops exactly its own argument words, decodes each by its kind and calls the script
// operation of its name once.
#include "game/core/OWNativeList.h"
#include "game/core/VMCoreCustom.h"
#include "game/script/OWScriptOperations.h"

#include <cstdint>
#include <utility>

namespace {

// The last parameter of the DecodeWord overloads carries no data: its type alone selects, at
// compile time, how word k is read.
std::int32_t DecodeWord(const VMNativeArguments& words, int k, OWnative::Int)
{
    return words.Int(k);
}

std::uint32_t DecodeWord(const VMNativeArguments& words, int k, OWnative::UInt)
{
    return words.UInt(k);
}

bool DecodeWord(const VMNativeArguments& words, int k, OWnative::Bool)
{
    return words.Bool(k);
}

float DecodeWord(const VMNativeArguments& words, int k, OWnative::Float)
{
    return words.Float(k);
}

// Handles have no accessor of their own and travel as integer words; CallNative casts a returned
// handle back the same way.
OWscriptHandle DecodeWord(const VMNativeArguments& words, int k, OWnative::Handle)
{
    return static_cast<OWscriptHandle>(words.Int(k));
}

template <OWnative::Result result, class... Kinds, class Operation>
std::int32_t CallNative(VMNativeStack* stack, Operation operation)
{
    // The words are copied off the buffer first, so the buffer is free during the operation.
    const VMNativeArguments words(*stack, OWnative::kArity<Kinds...>);
    // The index sequence pairs each kind with its position: for the kinds Handle, Float the
    // operation receives word 0 decoded as a handle and word 1 as a float. The order in which the
    // arguments are evaluated does not matter, since decoding only reads the copied words.
    return [&]<std::size_t... K>(std::index_sequence<K...>)->std::int32_t
    {
        // The branches must be chosen at compile time, because an operation that returns nothing
        // could not be compiled in the other two. The machine still gets a word, 0.
        if constexpr (result == OWnative::Result::None) {
            operation(DecodeWord(words, static_cast<int>(K), Kinds{})...);
            return 0;
        } else if constexpr (result == OWnative::Result::Bool) {
            return operation(DecodeWord(words, static_cast<int>(K), Kinds{})...) ? 1 : 0;
        } else {
            return static_cast<std::int32_t>(operation(DecodeWord(words, static_cast<int>(K), Kinds{})...));
        }
    }
    (std::index_sequence_for<Kinds...>{});
}

}   // namespace

// Defines one member function for an entry of the list. __VA_OPT__ drops the comma when a native
// takes no arguments, and the using directive lets the list name kinds without their namespace.
#define TK_DEFINE_NATIVE(number, name, result, ...)                                                          \
    std::int32_t VMCoreCustom::I##name(VMNativeStack* stack)                                                 \
    {                                                                                                        \
        using namespace OWnative;                                                                            \
        return CallNative<Result::result __VA_OPT__(, ) __VA_ARGS__>(                                        \
            stack, [](auto... arguments) { return OWScriptOperations::name(arguments...); });                \
    }
TK_SCRIPT_NATIVES(TK_DEFINE_NATIVE)
#undef TK_DEFINE_NATIVE

bool VMCoreCustom::InitializeStaticExtensions()
{
    // The count stays 0 until the table is complete, so an early return never leaves a count that
    // covers a partly filled table. Clearing first lets the function run again.
    mslNativeFunctionsCount = 0;
    mparrayNativeFunctions.clear();
    mparrayNativeFunctions.reserve(OWnative::kCount);
// A native is found by its position, so its number must equal the table size at the moment it is
// added. An entry numbered 3 arriving when the table holds two fails the whole initialisation. The
// lambda exists only to give the using directive a scope inside the expression.
#define TK_REGISTER_NATIVE(number, name, result, ...)                                                        \
    if (mparrayNativeFunctions.size() != static_cast<std::size_t>(number))                                   \
        return false;                                                                                        \
    mparrayNativeFunctions.push_back(VMNative{&VMCoreCustom::I##name, [] {                                   \
                                                  using namespace OWnative;                                  \
                                                  return kArity<__VA_ARGS__>;                                \
                                              }()});
    TK_SCRIPT_NATIVES(TK_REGISTER_NATIVE)
#undef TK_REGISTER_NATIVE
    if (static_cast<int>(mparrayNativeFunctions.size()) != OWnative::kCount)
        return false;
    mslNativeFunctionsCount = OWnative::kCount;
    return true;
}
