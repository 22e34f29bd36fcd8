// One dialogue of the running level over the game view: sentence after sentence, each with its text,
// its spoken sound and the portrait of its speaker, whose mouth follows the loudness of the speech. A
// sentence gives way when its sound has ended or the player skips it; the player may stop the whole
// dialogue, and after the last sentence the window closes by itself.
#pragma once

#include "game/menus/OWMenuWindowFocus.h"
#include "game/widgets/OWWidgetMenuButton.h"
#include "game/widgets/renderers/OWUIRendererPopupScrollText.h"
#include "game/widgets/renderers/OWUIRendererPortrait.h"
#include "resdescr/CResDescrManager.h"
#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEWidgetLabel.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OWMenuScreen;
class OWSequenceElement;
class OWSound;
class ZEWidget;
struct ZEUIEvent;

class OWMenuDialogue : public OWMenuWindowFocus
{
public:
    static constexpr uint32_t kSpeakerCount = 16;
    // The portrait picture of each speaker.
    static const std::array<int32_t, kSpeakerCount> ulPortraits;
    // How often the window looks at the speech.
    static constexpr uint32_t kTimerPeriodMs = 100;

    OWMenuDialogue(OWMenuScreen* screen, uint32_t id);
    ~OWMenuDialogue() override;

    using OWMenuWindowFocus::Create;
    bool Create();
    void HandleEvent(ZEUIEvent* event) override;

    static const CResDescrManager::SDialogue* GetDialogue(uint32_t id);
    // Advances to the next sentence; false after the last.
    bool GetNextSentence(std::wstring& text, std::string& soundName, uint32_t& speaker);
    void UpdateDialogue();
    void UpdatePortrait();

    static void DisplaySingleDialogue(OWMenuScreen* screen, uint32_t id);
    static void Display(uint32_t id);
    static void Display(const std::vector<uint32_t>& ids);
    // Plays the dialogue the element names and then marks it done.
    static void Display(OWSequenceElement* element);
    static void DisplayAll();

    int OnSkip(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnStop(ZEUIMsg kind, ZEWidget* widget, void* parameter);
    int OnTimer(ZEUIMsg kind, ZEWidget* widget, void* parameter);

    // A sound name that would lead out of the data tree is refused like a missing file.
    static bool IsSafeSoundName(const std::string& name);

    OWWidgetMenuButton mStopButton;
    OWWidgetMenuButton mSkipButton;
    ZEWidgetLabel<OWUIRendererPopupScrollText> mSentenceLabel;
    ZEWidgetMultiPicture<OWUIRendererPortrait> mPortrait;

    int32_t GetSentenceIndex() const { return mlSentence; }
    int32_t GetTimerId() const { return mlTimer; }

private:
    const CResDescrManager::SDialogue* mpDialogue;   // the level's; null for an invalid id
    int32_t mlSentence = -1;
    int32_t mlTimer = -1;
    int32_t mlUnchanged = 0;
    OWSound* mpSound;
    // The sentence has no sound that could end it: only the player moves on.
    bool mbSentenceHeld = false;
};
