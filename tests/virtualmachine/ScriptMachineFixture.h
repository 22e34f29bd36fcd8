// A script machine with a code manager of its own and a few natives at the game's indexes, so that
// programs written with the assembler run exactly as the game would run them.

#pragma once

#include "sampledata/script/SDScriptAssembler.h"
#include "virtualmachine/VMCodeManager.h"
#include "virtualmachine/VMCore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

class TestMachine : public VMCore
{
public:
    TestMachine(VMCodeManager& codeManager, VMStaticArea& staticArea, bool withNatives = true)
        : VMCore(codeManager, staticArea), mbWithNatives(withNatives)
    {
        InitializeExtensions();
    }

    // The machine that the event-calling native calls back into.
    inline static TestMachine* mpEventMachine = nullptr;

    bool InitializeStaticExtensions() override;

private:
    bool mbWithNatives;
};

class ScriptMachine : public testing::Test
{
protected:
    ~ScriptMachine() override { TestMachine::mpEventMachine = nullptr; }

    // Adds the script's classes to the code manager and binds a machine to the first.
    TestMachine& Load(const SDScriptAssembler& script)
    {
        for (ClassInformations& information : script.Assemble())
            mCodeManager.AddClass(std::move(information));
        mpMachine = std::make_unique<TestMachine>(mCodeManager, mStaticArea);
        EXPECT_TRUE(mpMachine->NewClass(mCodeManager.GetClasses().front()->mstrClassName));
        TestMachine::mpEventMachine = mpMachine.get();
        return *mpMachine;
    }

    // A host call with integer arguments; answers the host return value afterwards.
    std::int32_t Run(const std::string& function, std::initializer_list<std::int32_t> arguments = {})
    {
        for (std::int32_t argument : arguments)
            mpMachine->PushParameter(&argument, sizeof argument);
        mpMachine->Call(function);
        std::int32_t value = 0;
        mpMachine->GetReturnValue(value);
        return value;
    }

    std::int32_t Member(int index)
    {
        std::int32_t value = 0;
        std::memcpy(&value, mpMachine->GetInstanceMembers().GetPtr(4 * index), sizeof value);
        return value;
    }

    VMCodeManager mCodeManager;
    VMStaticArea mStaticArea;
    std::unique_ptr<TestMachine> mpMachine;
};

// Quads the assembler would not write.
inline VMQuad RawQuad(int opcode, std::int32_t target = 0)
{
    VMQuad quad;
    quad.mubOpcode = static_cast<std::uint8_t>(opcode);
    quad.SetTarget(target);
    return quad;
}

inline VMQuad RawQuad(VMopcode opcode, std::uint16_t a, std::int32_t k)
{
    VMQuad quad;
    quad.mubOpcode = static_cast<std::uint8_t>(opcode);
    quad.SetA(a);
    quad.SetK(k);
    return quad;
}
