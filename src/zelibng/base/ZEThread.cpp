#include "zelibng/base/ZEThread.h"

ZEThread::~ZEThread()
{
    // The thread function returns at once, so waiting for it is safe where killing it would not be.
    if (mbStarted)
        SDL_WaitThread(mpThread, nullptr);
}

bool ZEThread::Run()
{
    if (mbStarted)
        return false;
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
