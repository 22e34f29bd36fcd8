// A scripted object of the game: the script machine joined with the game's script interface, whose
// natives it registers. The level engine, every actor and every scroll is one.
#pragma once

#include "game/core/OWScript.h"
#include "virtualmachine/ZESimpleVirtualMachine.h"

class VMCoreCustom : public ZESimpleVirtualMachine, public OWScript
{
public:
    VMCoreCustom() = default;
    ~VMCoreCustom() override = default;

    // Registers the natives of the game with the machine.
    bool InitializeStaticExtensions() override;
};
