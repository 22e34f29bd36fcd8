// Facing: the sprite turns toward its wanted direction one sector at a time, clockwise for the nearer
// half of the circle and counter-clockwise for the rest, the opposite direction included.
#include "game/sprites/OWPositionInterface.h"

namespace {

constexpr int kHalfTurn = OWPositionInterface::kDirectionCount / 2;
// The vote of anti-vibration that must be reached before the facing moves.
constexpr int8_t kVibrationVote = 2;

uint16_t Wrap(int direction)
{
    const int count = OWPositionInterface::kDirectionCount;
    return static_cast<uint16_t>(((direction % count) + count) % count);
}

}   // namespace

// The step to take, +1 clockwise or -1; false when the facing is already the wanted one.
bool OWPositionInterface::IsDirectionReached(int& step) const
{
    const int difference = Wrap(static_cast<int>(muwWantedDirection) - static_cast<int>(muwDirection));
    step = difference < kHalfTurn ? 1 : -1;
    return difference == 0;
}

bool OWPositionInterface::Turn()
{
    if (mbDeviating)
        return TurnAntiVibration();
    int step = 0;
    if (IsDirectionReached(step))
        return false;
    muwDirection = Wrap(muwDirection + step);
    return true;
}

bool OWPositionInterface::TurnFast()
{
    int step = 0;
    if (IsDirectionReached(step))
        return false;
    const uint16_t difference = Wrap(static_cast<int>(muwWantedDirection) - static_cast<int>(muwDirection));
    if (difference == 1 || difference == kDirectionCount - 1)
        muwDirection = muwWantedDirection;
    else
        muwDirection = Wrap(muwDirection + 2 * step);
    return true;
}

bool OWPositionInterface::TurnSlow(uint8_t wait)
{
    int step = 0;
    if (IsDirectionReached(step))
        return false;
    if (mubTurnWait != 0) {
        --mubTurnWait;
        return true;
    }
    mubTurnWait = wait;
    muwDirection = Wrap(muwDirection + step);
    return true;
}

bool OWPositionInterface::TurnAntiVibration()
{
    int step = 0;
    if (IsDirectionReached(step))
        return false;
    if (step > 0) {
        if (msbVibration >= kVibrationVote)
            muwDirection = Wrap(muwDirection + 1);
        else if (msbVibration < 0)
            msbVibration = 0;
        else
            ++msbVibration;
    } else {
        if (msbVibration <= -kVibrationVote)
            muwDirection = Wrap(muwDirection - 1);
        else if (msbVibration > 0)
            msbVibration = 0;
        else
            --msbVibration;
    }
    return true;
}
