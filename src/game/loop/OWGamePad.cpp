// The first joystick as a second pointer: the stick moves it, two buttons click, the others walk the
// selection to the pointer, pick the next character, zoom and follow.
#include "game/loop/OWGamePad.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/core/OWMessage.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEInput.h"
#include "zelibng/input/ZEInputJoystickState.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each value doubles as an index into the joystick's button array and as a bit number in the masks
// Update builds, so renumbering an entry moves its function to another physical button.
enum class PadButton : uint32_t
{
    Left = 0,
    Right = 1,
    Walk = 2,
    NextCharacter = 3,
    ZoomIn = 4,
    ZoomOut = 5,
    Follow = 6,
};

constexpr uint32_t kStickX = 0;
constexpr uint32_t kStickY = 1;
// Pad zoom sends 1 here, while the messenger's own zoom for pointer strokes sends 0, so a receiver
// can tell the two apart.
constexpr uint32_t kZoomParameter = 1;

// Turns a button into its mask: NextCharacter is 3, which gives 1 << 3 = 8.
uint32_t Bit(PadButton button)
{
    return 1u << static_cast<uint32_t>(button);
}

void Forward(const OWMessage& message)
{
    OWMessenger::GetInstance()->ForwardMessage(message);
}

// Null while there is no game, or while the game holds no engine; callers test the result before
// using it.
OWEngine* Engine()
{
    return OWGame::mpInstance != nullptr ? OWGame::mpInstance->mpEngine.get() : nullptr;
}

// The selection walks to the map point under the pointer, when a zone lies there.
void WalkToPointer()
{
    OWEngine* engine = Engine();
    if (engine == nullptr)
        return;
    ZEGeoPoint2D map;
    if (!engine->ScreenToMap(ZEThreadedInput::mpointPosition, map))
        return;
    // The sector, patch and layer used below are the engine's record of what lies under the mouse,
    // so it is brought to this point before they are read.
    engine->UpdateMouseLocation(map);
    if (engine->mpMouseSector == nullptr && engine->mpMousePatch == nullptr)
        return;
    engine->PerformPadMove(map, OWanimation::Walk, engine->muwMouseLayer, engine->mpMouseSector,
                           engine->mpMousePatch);
}

// The next character that may be selected after the last selected one, in creation order, wrapping.
void SelectNextCharacter()
{
    OWEngine* engine = Engine();
    if (engine == nullptr || engine->marrayPCs.Size() == 0)
        return;
    const uint32_t count = engine->marrayPCs.Size();
    uint32_t start = 0;
    const uint32_t selected = engine->mlistSelectedPCs.Size();
    if (selected > 0) {
        // Selection order decides which character is last, but the search runs over the creation
        // order. If it is not found there, start stays 0.
        OWElementActorPC* last = engine->GetSelectedPC(static_cast<uint16_t>(selected - 1));
        for (uint32_t i = 0; i < count; ++i)
            if (engine->marrayPCs.Get(i) == last)
                start = i + 1;
    }
    // With 4 characters and the last selected one at index 2, start is 3 and the order tried is 3,
    // 0, 1, 2. The selected character itself comes last, so it is selected again when no other
    // qualifies.
    for (uint32_t step = 0; step < count; ++step) {
        OWElementActorPC* pc = engine->marrayPCs.Get((start + step) % count);
        if (pc != nullptr && engine->IsSelectable(pc)) {
            Forward(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, pc));
            Forward(OWMessagePC(OWsubTypePCMessage::MSG_CENTER_ON_CHARACTER, pc));
            return;
        }
    }
}

void ToggleFollow()
{
    OWEngine* engine = Engine();
    if (engine == nullptr)
        return;
    // A second press ends the following, and so does a press with nothing selected; otherwise the
    // first selected character is followed.
    if (engine->mbFollowing || engine->mlistSelectedPCs.Size() == 0)
        engine->SelectFollowElement(nullptr);
    else
        engine->SelectFollowElement(engine->GetSelectedPC(0));
}

}   // namespace

// Takes the first joystick in the list and ignores the rest. Without input or joysticks mlJoystick
// keeps its -1, which turns Update and the destructor into no-ops.
OWGamePad::OWGamePad()
{
    if (ZEThreadedInput::mpInput == nullptr)
        return;
    const ZEList<std::string>& joysticks = ZEThreadedInput::mpInput->GetAllJoysticks();
    for (const std::string& name : joysticks) {
        mlJoystick = ZEThreadedInput::mpInput->AllocateJoystick(name);
        break;
    }
}

OWGamePad::~OWGamePad()
{
    if (mlJoystick >= 0 && ZEThreadedInput::mpInput != nullptr)
        ZEThreadedInput::mpInput->DeAllocateJoystick(static_cast<uint8_t>(mlJoystick));
}

void OWGamePad::Update()
{
    if (mlJoystick < 0 || ZEThreadedInput::mpInput == nullptr)
        return;
    ZEInputJoystickState state;
    ZEThreadedInput::mpInput->GetJoystickState(static_cast<uint8_t>(mlJoystick), state);

    const auto axisStep = [](int32_t axis) {
        // The division is on integers, so the step is a whole number of pixels per call: 8000
        // gives 0, 8001 gives 3, 20000 gives 9 and -20000 gives -9.
        return std::abs(axis) > kDeadZone ? static_cast<float>(axis / kSpeedDivisor) : 0.0f;
    };
    const float dx = axisStep(state.malAxis[kStickX]);
    const float dy = axisStep(state.malAxis[kStickY]);
    if ((dx != 0.0f || dy != 0.0f) && ZEDrawManager::mpDrawManager != nullptr) {
        // The last pixel, not the size: a width of 800 limits x to 799.
        const float right = static_cast<float>(ZEDrawManager::mpDrawManager->GetScreenWidth()) - 1.0f;
        const float bottom = static_cast<float>(ZEDrawManager::mpDrawManager->GetScreenHeight()) - 1.0f;
        const ZEGeoPoint2D at = ZEThreadedInput::mpointPosition;
        ZEThreadedInput::ReachPosition(
            ZEGeoPoint2D(std::clamp(at.x + dx, 0.0f, right), std::clamp(at.y + dy, 0.0f, bottom)));
    }

    uint32_t buttons = 0;
    for (uint32_t i = 0; i < kJoystickButtons; ++i)
        if (state.maubButton[i] != 0)
            buttons |= 1u << i;
    // Only changes count. If the previous mask was 01 and the current one is 10, pressed is 10 and
    // released is 01; a button held down appears in neither.
    const uint32_t pressed = buttons & ~mulPreviousButtons;
    const uint32_t released = ~buttons & mulPreviousButtons;
    // Stored before the user lock is tested, so a button that went down during the lock and is
    // still held does not count as a fresh press once the lock ends.
    mulPreviousButtons = buttons;

    for (const auto& [pad, mouse] :
         {std::pair{PadButton::Left, ZEButton::Left}, std::pair{PadButton::Right, ZEButton::Right}}) {
        if ((pressed & Bit(pad)) != 0)
            ZEThreadedInput::PushButton(mouse);
        if ((released & Bit(pad)) != 0)
            ZEThreadedInput::ReleaseButton(mouse);
    }
    // The clicks above come before this test so that a release still reaches the input while the
    // user is locked. The messenger drops locked mouse messages itself, but WalkToPointer and
    // ToggleFollow call the engine directly and need the test here.
    if (OWMessenger::GetInstance()->IsUserLocked())
        return;
    if ((pressed & Bit(PadButton::Walk)) != 0)
        WalkToPointer();
    if ((pressed & Bit(PadButton::NextCharacter)) != 0)
        SelectNextCharacter();
    if ((pressed & Bit(PadButton::ZoomIn)) != 0)
        Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_UP, kZoomParameter));
    if ((pressed & Bit(PadButton::ZoomOut)) != 0)
        Forward(OWMessageSimple(OWsubTypeSimpleMessage::MSG_ZOOM_DOWN, kZoomParameter));
    if ((pressed & Bit(PadButton::Follow)) != 0)
        ToggleFollow();
}
