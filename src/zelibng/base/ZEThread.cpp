#include "zelibng/base/ZEThread.h"

ZEThread::~ZEThread()
{
    // The thread function returns at once, so waiting for it is safe where killing it would not be.
    if (mbStarted)
        SDL_WaitThread(mpThread, nullptr);
}

bool ZEThread::Run()
{
    // The handle of the thread started before is given up now: reap that thread first, or it would be
    // left unjoined for the rest of the run.
    if (mbStarted) {
        SDL_WaitThread(mpThread, nullptr);
        mpThread = nullptr;
        mbRunning = false;
        mbStarted = false;
    }
    mpThread = SDL_CreateThread(&ZEThread::Main, mpArgument);
    if (mpThread == nullptr)
        return false;
    mbRunning = true;
    mbStarted = true;
    return true;
}

int ZEThread::Main(void*)
{
    return 0;
}
