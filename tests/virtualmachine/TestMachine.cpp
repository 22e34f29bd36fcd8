/*
 * Supplies the native functions that the test scripts can call. Each native reads its words from
 * the native stack through VMNativeArguments and returns an integer; one of them calls back into a
 * script on mpEventMachine, which must be set before such a script runs. The table is filled by
 * name, so each function lands at the index that the assembler emits for it.
 */
#include "ScriptMachineFixture.h"

#include "sampledata/script/SDNativeTable.h"

#include <vector>

namespace {

std::int32_t BitwiseAnd(VMNativeStack* stack)
{
    const VMNativeArguments arguments(*stack, 2);
    return arguments.Int(0) & arguments.Int(1);
}

std::int32_t ThisActor(VMNativeStack*)
{
    return 7;
}

// Weighs each of its eight words by its place, so that the order shows in the result.
std::int32_t RecordSeekActorMessageWithArguments(VMNativeStack* stack)
{
    const VMNativeArguments arguments(*stack, 8);
    std::int32_t sum = 0;
    for (int k = 0; k < 8; ++k)
        sum += (k + 1) * arguments.Int(k);
    // The words 1 to 8 give 204 in this order and 120 in reverse.
    return sum;
}

// Runs "FilterAIEvent" (element, code) on the event machine, as the game's native does on an actor.
std::int32_t PrototypeFilterEvent(VMNativeStack* stack)
{
    // Three words are taken, but word 0 is not used.
    const VMNativeArguments arguments(*stack, 3);
    TestMachine* machine = TestMachine::mpEventMachine;
    std::int32_t element = arguments.Int(1);
    std::int32_t code = arguments.Int(2);
    machine->PushParameter(&element, sizeof element);
    machine->PushParameter(&code, sizeof code);
    machine->Call("FilterAIEvent");
    std::int32_t result = 0;
    machine->GetReturnValue(result);
    return result;
}

}   // namespace

bool TestMachine::InitializeStaticExtensions()
{
    if (!mbWithNatives)
        return false;
    // Sized for the whole name table, so every index found by name fits. Names not installed below
    // keep a default entry, which the GetGlobal fault case relies on.
    std::vector<VMNative> natives(static_cast<std::size_t>(GetNativeCount()));
    const auto install = [&](const char* name, VMNativeFunction function) {
        const auto native = SearchNative(name);
        natives[static_cast<std::size_t>(native->mslIndex)] = {function, native->mslArgumentCount};
    };
    install("BitwiseAnd", BitwiseAnd);
    install("ThisActor", ThisActor);
    install("RecordSeekActorMessageWithArguments", RecordSeekActorMessageWithArguments);
    install("PrototypeFilterEvent", PrototypeFilterEvent);
    mparrayNativeFunctions = std::move(natives);
    // Counted from the member, since the local vector has been moved from.
    mslNativeFunctionsCount = static_cast<std::int32_t>(mparrayNativeFunctions.size());
    return true;
}
