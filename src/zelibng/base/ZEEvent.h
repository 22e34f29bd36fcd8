// A wake-up event between threads: one thread waits, another triggers. The trigger takes the event's
// mutex, and a waiter that gives a readiness test checks it under that same mutex before it sleeps, so a
// trigger that comes between the test and the wait is never lost. A trigger with nobody waiting has no
// later effect.

#pragma once

#include <SDL_mutex.h>

#include <functional>

class ZEEvent
{
public:
    static constexpr int kWaitForever = -1;

    // The name is for the reader of the code only.
    explicit ZEEvent(const char* name = nullptr);
    virtual ~ZEEvent();

    ZEEvent(const ZEEvent&) = delete;
    ZEEvent& operator=(const ZEEvent&) = delete;

    // Wakes every waiting thread; false when the event could not be created.
    bool TriggerEvent();
    // Changes shared state and wakes the waiters in one step under the event's mutex.
    bool TriggerEvent(const std::function<void()>& change);

    // Waits for a trigger or the time-out (kWaitForever: none). True unless the wait failed; a time-out
    // answers true as well.
    bool WaitForEvent(int milliseconds);
    // The same, but returns at once when isReady answers true; isReady runs under the event's mutex.
    bool WaitForEvent(int milliseconds, const std::function<bool()>& isReady);

    bool IsUsable() const { return mpCondition != nullptr && mpMutex != nullptr; }

private:
    SDL_cond* mpCondition = nullptr;
    SDL_mutex* mpMutex = nullptr;
};
