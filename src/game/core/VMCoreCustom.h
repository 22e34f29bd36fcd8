// A scripted object of the game: the script machine joined with the game's script interface, whose
// natives it registers. The level engine, every actor and every scroll is one.
#pragma once

#include "game/core/OWNativeList.h"
#include "game/core/OWScript.h"
#include "virtualmachine/ZESimpleVirtualMachine.h"

class VMCoreCustom : public ZESimpleVirtualMachine, public OWScript
{
public:
    VMCoreCustom() = default;
    ~VMCoreCustom() override = default;

    // Registers the natives of the game with the machine.
    bool InitializeStaticExtensions() override;

    // The natives: each takes its argument words off the calling machine's buffer and calls the script
    // operation of its name.
#define TK_DECLARE_NATIVE(number, name, ...) static std::int32_t I##name(VMNativeStack* stack);
    TK_SCRIPT_NATIVES(TK_DECLARE_NATIVE)
#undef TK_DECLARE_NATIVE
};
