// A player who closes every popup and every sentence of a dialogue with Return as soon as it shows: a
// thread of his own presses it now and then while a popup holds the test's thread. In a mission itself
// Return does nothing.
#pragma once

#include "support/ZEEventDriver.h"

#include <atomic>
#include <chrono>
#include <thread>

class PopupCloser
{
public:
    explicit PopupCloser(ZEEventDriver& input)
        : mThread([this, &input] {
              using namespace std::chrono_literals;
              while (!mbStop) {
                  input.KeyDown(SDLK_RETURN);
                  std::this_thread::sleep_for(40ms);
                  input.KeyUp(SDLK_RETURN);
                  // Farther apart than a double press.
                  std::this_thread::sleep_for(700ms);
              }
          })
    {}
    ~PopupCloser()
    {
        mbStop = true;
        mThread.join();
    }
    PopupCloser(const PopupCloser&) = delete;
    PopupCloser& operator=(const PopupCloser&) = delete;

private:
    std::atomic<bool> mbStop{false};
    std::thread mThread;
};
