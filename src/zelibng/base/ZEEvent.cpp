/*
 * Wakes waiting threads through an SDL condition and its mutex, used only when both were created.
 * TriggerEvent changes state and broadcasts under the mutex that WaitForEvent holds while testing;
 * SDL releases it during the sleep.
 */
#include "zelibng/base/ZEEvent.h"

#include "zelibng/base/ZEError.h"

ZEEvent::ZEEvent(const char*) : mpCondition(SDL_CreateCond()), mpMutex(SDL_CreateMutex())
{
    if (!IsUsable())
        ZEError(false, __FILE__, __LINE__, "Unable to create windows event");
}

ZEEvent::~ZEEvent()
{
    if (mpCondition != nullptr)
        SDL_DestroyCond(mpCondition);
    if (mpMutex != nullptr)
        SDL_DestroyMutex(mpMutex);
}

bool ZEEvent::TriggerEvent()
{
    return TriggerEvent([] {});
}

bool ZEEvent::TriggerEvent(const std::function<void()>& change)
{
    if (!IsUsable())
        return false;
    SDL_mutexP(mpMutex);
    change();
    const bool woken = SDL_CondBroadcast(mpCondition) == 0;
    SDL_mutexV(mpMutex);
    return woken;
}

bool ZEEvent::WaitForEvent(int milliseconds)
{
    return WaitForEvent(milliseconds, [] { return false; });
}

bool ZEEvent::WaitForEvent(int milliseconds, const std::function<bool()>& isReady)
{
    if (!IsUsable())
        return false;
    SDL_mutexP(mpMutex);
    int result = 0;
    // The test runs once, not again after waking, so callers must check their state themselves
    // after a time-out or a stray wake-up.
    if (!isReady()) {
        if (milliseconds == kWaitForever)
            result = SDL_CondWait(mpCondition, mpMutex);
        else
            result = SDL_CondWaitTimeout(mpCondition, mpMutex, static_cast<Uint32>(milliseconds));
    }
    SDL_mutexV(mpMutex);
    return result != -1;
}
