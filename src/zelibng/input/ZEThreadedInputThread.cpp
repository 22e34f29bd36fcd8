// The thread path of the input queue: a body that would pump SDL's device events on a thread of its own.
// The game pumps on the main thread instead (MainIteration) and never starts it.
#include "zelibng/input/ZEThreadedInput.h"

#include "zelibng/input/ZEInput.h"

#include <cstdio>

namespace {

constexpr Uint32 kThreadPumpPeriodMs = 20;
constexpr Uint8 kEmptyEventType = 255;

}   // namespace

bool ZEThreadedInput::Run()
{
    if (mpThread != nullptr)
        return false;
    SDL_InitSubSystem(SDL_INIT_EVENTTHREAD);
    BuildSurfaces();
    mbEnd = false;
    mpThread = SDL_CreateThread(&ZEThreadedInput::Main, this);
    return mpThread != nullptr;
}

void ZEThreadedInput::Destroy()
{
    if (mpThread == nullptr)
        return;
    // Asked to stop rather than killed: a killed body could die holding the queue's semaphore.
    mbEnd = true;
    SDL_WaitThread(mpThread, nullptr);
    mpThread = nullptr;
}

int ZEThreadedInput::Main(void*)
{
    std::printf("Entro nel thread di input...\n");
    std::fflush(stdout);
    if (mpInput != nullptr)
        mpInput->ApplicationIsActive(true);
    while (!mbEnd) {
        SDL_Delay(kThreadPumpPeriodMs);
        bool somethingCame = false;
        if (mpInput != nullptr) {
            ZESemaphoreLock lock(list_crit);
            bool more = true;
            while (more) {
                SDL_Event event;
                event.type = kEmptyEventType;
                more = mpInput->GetMouseData(event);
                const std::uint32_t before = GetNumberOfInputsUTS();
                if (AddInput(false, event)) {
                    somethingCame = true;
                    if (mbMouseEnabled && GetNumberOfInputsUTS() > before) {
                        ZEInputMouseState mouse;
                        ZEInputKeyboardState keyboard;
                        RetrieveInputUTS(GetNumberOfInputsUTS() - 1, mouse, keyboard);
                        InputLoop(mouse);
                    }
                }
            }
            more = true;
            while (more) {
                SDL_Event event;
                event.type = kEmptyEventType;
                more = mpInput->GetKeyboardData(event);
                if (AddInput(true, event))
                    somethingCame = true;
            }
        }
        if (somethingCame) {
            ZESemaphoreLock screen(mcriticalScreen);
            Refresh(true);
        }
    }
    return 0;
}
