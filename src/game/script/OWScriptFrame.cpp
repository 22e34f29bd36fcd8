// The small operations of the script interface: the null objects, identity, the utilities and the
// level's script globals.
#include "game/level/OWEngine.h"
#include "game/script/OWScriptOperations.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <cstdlib>

OWscriptHandle OWScriptOperations::God()
{
    return 0;
}

OWscriptHandle OWScriptOperations::NoWhere()
{
    return 0;
}

bool OWScript::IsNull(OWscriptHandle handle)
{
    return handle == 0;
}

bool OWScript::IsActorEqual(OWscriptHandle a, OWscriptHandle b)
{
    return a == b;
}

int32_t OWScriptOperations::Rand(int32_t n)
{
    // rand() is drawn even for 0, so that the sequence of draws stays the same; 0 gives 0.
    const int value = std::rand();
    if (n == 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(value) % n);
}

int32_t OWScriptOperations::BitwiseAnd(int32_t a, int32_t b)
{
    return a & b;
}

int32_t OWScriptOperations::BitwiseOr(int32_t a, int32_t b)
{
    return a | b;
}

int32_t OWScriptOperations::BitwiseXor(int32_t a, int32_t b)
{
    return a ^ b;
}

void OWScriptOperations::PrintConsole(int32_t value)
{
    if (ZEDrawManager* screen = ZEDrawManager::mpDrawManager)
        screen->PrintConsole("%d\n", value);
}

int32_t OWScriptOperations::GetGlobal(int32_t index)
{
    const OWEngine* engine = OWEngine::mpEngine;
    const auto id = static_cast<uint32_t>(index);
    if (!engine || !engine->IsValidScriptGlobalID(id)) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Non-valid ID for script global");
        return -1;
    }
    return engine->GetScriptGlobal(id);
}

void OWScriptOperations::SetGlobal(int32_t index, int32_t value)
{
    OWEngine* engine = OWEngine::mpEngine;
    const auto id = static_cast<uint32_t>(index);
    if (!engine || !engine->IsValidScriptGlobalID(id)) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Non-valid ID for script global");
        return;
    }
    engine->SetScriptGlobal(id, value);
}

void OWScriptOperations::InitGlobal(int32_t index, int32_t value)
{
    // The engine refuses a negative index, which reads as a huge one, and one past its limit.
    if (OWEngine* engine = OWEngine::mpEngine)
        engine->InitScriptGlobal(static_cast<uint32_t>(index), value);
}
