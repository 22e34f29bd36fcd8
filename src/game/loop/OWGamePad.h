// The first joystick, when there is one, as a second pointer: it moves and clicks, walks the selection,
// zooms and follows.
#pragma once

#include <cstdint>

class OWGamePad
{
public:
    OWGamePad();
    ~OWGamePad();
    OWGamePad(const OWGamePad&) = delete;
    OWGamePad& operator=(const OWGamePad&) = delete;

    // Once per frame; nothing without a joystick.
    void Update();

    static constexpr int kDeadZone = 8000;
    static constexpr int kSpeedDivisor = 2048;

    int32_t mlJoystick = -1;
    uint32_t mulPreviousButtons = 0;
};
