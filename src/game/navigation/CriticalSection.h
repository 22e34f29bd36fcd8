// The lock of a piece of state that two threads share: one SDL semaphore of count 1, taken for the length
// of a single change. It is made before the game's main work begins and lives until the program ends.
#pragma once

#include "zelibng/input/ZESemaphore.h"

class CriticalSection
{
public:
    CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Lock() { mSemaphore.Take(); }
    void Unlock() { mSemaphore.Give(); }

    // Holds the section for one scope.
    class Guard
    {
    public:
        explicit Guard(CriticalSection& section) : mSection(section) { mSection.Lock(); }
        ~Guard() { mSection.Unlock(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        CriticalSection& mSection;
    };

private:
    ZESemaphore mSemaphore{1};
};
