// The list of the keyboard shortcuts menu: one row per command of a key configuration with the name of
// its key. Choosing a row (a click on it, or Return) makes it wait for a key; the next key pressed is
// given to the command and taken away from any other command that had it. Escape, the two Meta keys,
// Print and Menu cannot be given: the row says so and goes on waiting. Moving to another row gives the
// waiting row its old key back.
#pragma once

#include "game/widgets/OWWidgetListBox.h"
#include "game/widgets/renderers/OWUIRendererKeyConfigListBox.h"

#include <cstdint>
#include <string>

class OWKeyConfig;

class OWWidgetKeyConfigListBox : public OWWidgetListBox<OWUIRendererKeyConfigListBox, std::wstring>
{
public:
    static constexpr uint16_t kNoKey = 0;
    static constexpr uint16_t kNoRow = 0xFFFF;
    static constexpr uint16_t kNoSavedKey = 0xFFFF;
    // The menu texts of the command names, the first of them; then the key labels.
    static constexpr unsigned kFirstCommandText = 151;
    static constexpr unsigned kNoKeyText = 233;
    static constexpr unsigned kReservedKeyText = 234;

    OWWidgetKeyConfigListBox();

    // Not owned; a configuration other than the current one fills the list again.
    void SetKeyConfig(OWKeyConfig* config);
    OWKeyConfig* GetKeyConfig() const { return mpKeyConfig; }
    void ReflectKeyConfig();
    void SetItemKey(uint16_t row, const std::wstring& keyName);

    bool IsKeyReserved(uint16_t key) const;
    static void GetKeyString(uint16_t key, std::wstring& name);

    // The owning menu reads and clears it.
    bool mbModified = false;

    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;

    uint16_t GetCaptureRow() const { return muwCaptureRow; }

private:
    void EndCapture();
    bool StartsCapture(const ZEUIInput& input);
    void StartCapture();
    ZEUIEvent* TakeKey(const ZEUIInput& input, ZEUIEvent* events);
    void SetNavigation(bool enable);

    OWKeyConfig* mpKeyConfig = nullptr;
    uint16_t muwSavedKey = kNoSavedKey;
    uint16_t muwCaptureRow = kNoRow;
    bool mbReturnLatch = false;    // Return was just given; its release must not start a capture
    ZEUIEvent mCapturedKeyEvent;   // a key taken, reported ahead of the list's events
};
