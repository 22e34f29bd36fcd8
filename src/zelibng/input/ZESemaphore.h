// An SDL semaphore that lives as long as its owner, and a guard that holds it for one scope.
// The input queue and the screen are guarded this way so that a second thread could share them.
#pragma once

#include <SDL.h>

#include <memory>

class ZESemaphore
{
public:
    explicit ZESemaphore(Uint32 initialCount = 1) : mpSemaphore(SDL_CreateSemaphore(initialCount)) {}

    // Both wait without limit; a semaphore that SDL could not create lets every caller through.
    void Take()
    {
        if (mpSemaphore)
            SDL_SemWait(mpSemaphore.get());
    }
    void Give()
    {
        if (mpSemaphore)
            SDL_SemPost(mpSemaphore.get());
    }
    Uint32 GetValue() const { return mpSemaphore ? SDL_SemValue(mpSemaphore.get()) : 0; }

private:
    struct Destroyer
    {
        void operator()(SDL_sem* semaphore) const { SDL_DestroySemaphore(semaphore); }
    };
    std::unique_ptr<SDL_sem, Destroyer> mpSemaphore;
};

class ZESemaphoreLock
{
public:
    explicit ZESemaphoreLock(ZESemaphore& semaphore) : mSemaphore(semaphore) { mSemaphore.Take(); }
    ~ZESemaphoreLock() { mSemaphore.Give(); }
    ZESemaphoreLock(const ZESemaphoreLock&) = delete;
    ZESemaphoreLock& operator=(const ZESemaphoreLock&) = delete;

private:
    ZESemaphore& mSemaphore;
};
