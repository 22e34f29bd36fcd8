// The state of ZEThreadedInput, which is the program's: one queue and one pointer. Kept apart from the
// operations so that each part links on its own.
#include "zelibng/input/ZEThreadedInput.h"

namespace {

constexpr std::uint32_t kScreenSurface = 0;

}   // namespace

// Starts with a count of 1, so one holder at a time gets through, and a thread that takes it twice
// without giving it back blocks itself. Standing above the list, it is built before it and
// destroyed after it.
ZESemaphore ZEThreadedInput::list_crit;
// Static objects in other source files must not use this from their constructors, because the
// order of construction between files is not fixed.
ZEList<ZEThreadedInputElement> ZEThreadedInput::mlistInput;
ZESemaphore ZEThreadedInput::mcriticalScreen;
ZEThreadedInput* ZEThreadedInput::mpInstance = nullptr;
ZEInput* ZEThreadedInput::mpInput = nullptr;
// A plain pointer, like the two above: the end of the program deletes nothing through it.
ZEResourceManager* ZEThreadedInput::mpResourceManager = nullptr;
bool ZEThreadedInput::mbMouseEnabled = true;
bool ZEThreadedInput::mbMouseLocked = false;
std::int16_t ZEThreadedInput::mswCalculus = 0;
bool ZEThreadedInput::mbAutomatedInput = false;
bool ZEThreadedInput::m_suspended = false;
// Atomic, so that one thread can set it while another reads it without a data race.
std::atomic<bool> ZEThreadedInput::mbEnd = false;
bool ZEThreadedInput::mbJerkyMode = false;

ZEGeoPoint2D ZEThreadedInput::mpointPosition;
ZEGeoVector2D ZEThreadedInput::mvectorHotSpot;
ZEGeoVector2D ZEThreadedInput::mvectorDisplace;
ZEGeoBoundingBox2D ZEThreadedInput::mboxClipping;
std::uint16_t ZEThreadedInput::muwCurrentCursor = 0;
std::uint16_t ZEThreadedInput::muwCurrentFrame = 0;
std::uint32_t ZEThreadedInput::mulWait = 0;
bool ZEThreadedInput::mbSelfIncrement = true;
ZEDrawManager* ZEThreadedInput::mpHardwareSupport = nullptr;
// Shares the value 0 with the five surface numbers below, so until those are set, the number alone
// does not tell them from the screen.
std::uint32_t ZEThreadedInput::mulRenderingSurface = kScreenSurface;
std::uint32_t ZEThreadedInput::mulSaveBuffer = 0;
std::uint32_t ZEThreadedInput::mulWorkingSurface = 0;
std::uint32_t ZEThreadedInput::mulWorkingSurface2 = 0;
std::uint32_t ZEThreadedInput::mulOddSurface = 0;
std::uint32_t ZEThreadedInput::mulAlternateBuffer = 0;
std::uint16_t ZEThreadedInput::muwShadowKey = kCursorShadowKey;
std::uint16_t ZEThreadedInput::muwShadowLevel = kCursorShadowLevel;
std::uint16_t ZEThreadedInput::muwShadowColor = 0;
bool ZEThreadedInput::mbPulseMode = false;
std::uint16_t ZEThreadedInput::muwValue = 0;
bool ZEThreadedInput::mbDirection = true;
const std::uint16_t* ZEThreadedInput::mpBlurVector = nullptr;
std::uint32_t ZEThreadedInput::mulFilter = 0;
bool ZEThreadedInput::mbDestFilterValid = false;
std::uint32_t ZEThreadedInput::mulDestFilter = 0;
std::uint32_t ZEThreadedInput::mulTimeFilter = 0;
bool ZEThreadedInput::mbSniperDirection = false;
ZEGeoPoint2D ZEThreadedInput::mpointSniperLast;
bool ZEThreadedInput::mbInstantRefresh = true;
