// A thread over SDL. The input queue derives from it but is pumped on the main thread, so its thread is
// never started; Run exists for classes that do want one.

#pragma once

#include <SDL_thread.h>

class ZEThread
{
public:
    explicit ZEThread(void* argument = nullptr) : mpArgument(argument) {}
    virtual ~ZEThread();

    ZEThread(const ZEThread&) = delete;
    ZEThread& operator=(const ZEThread&) = delete;

    // Starts the thread function; true when the thread was created. Each call starts it anew.
    bool Run();
    // These only tell the running state; an SDL thread cannot be paused.
    bool Suspend() const { return !mbRunning; }
    bool Resume() const { return mbRunning; }

    bool IsRunning() const { return mbRunning; }

private:
    static int Main(void* argument);

    void* mpArgument = nullptr;
    SDL_Thread* mpThread = nullptr;
    bool mbRunning = false;
    bool mbStarted = false;
};
