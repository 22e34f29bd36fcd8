// Turns the keyboard and the mouse into game messages: the commands of the player's key configuration,
// the fixed and developer keys, scrolling at the screen's edges and the wheel.
#pragma once

#include "game/core/OWMessageVocabulary.h"
#include "zelibng/base/ZEFlags.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"

#include <array>
#include <cstdint>

using OWkeyGroups = ZEFlags<OWkeyGroup>;

class OWGameInputTranslator
{
public:
    static OWGameInputTranslator* mpInstance;

    OWGameInputTranslator();
    ~OWGameInputTranslator();
    OWGameInputTranslator(const OWGameInputTranslator&) = delete;
    OWGameInputTranslator& operator=(const OWGameInputTranslator&) = delete;

    // Sends the messages of the keys that changed in the enabled groups; true when it sent one. The new
    // state is kept before sending, since a handler may run a menu.
    bool TranslateKeyboardInput(const ZEInputKeyboardState& keyboard, OWkeyGroups groups);
    void TranslateMouseInput(const ZEInputMouseState& mouse, bool userLocked);
    void TranslateScrolling();
    void ResetState();
    void ReflectActiveKeyConfig();
    // Binds the developer keys.
    void DeityCall();

    std::array<uint16_t, kKeyCommandCount> mauwKeys{};   // 0 never fires
    bool mbDeveloperKeys = false;
    bool mbMiddleDown = false;   // the middle button locks the pointer while it is held
    ZEInputKeyboardState mPreviousKeyboard;
};
