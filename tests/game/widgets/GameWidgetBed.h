// What the game's widget tests stand on: the toolkit's test bed (screen, test pictures, fixed font, UI
// root), the pictures of the game's own widgets, the sound engine with a menu bank of two samples in
// each of the widgets' sound sets, and a receiver of the messenger that logs what the buttons send.
#pragma once

#include "zelibng/ui/WidgetTestBed.h"

#include "game/core/OWReceiverInterface.h"
#include "game/sound/OWSound.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The game's test pictures, beside those of the toolkit's bed.
enum GameTestResource : int32_t
{
    kMenuButton = 300,   // 40 x 20, four states, columns 0 to 4 transparent
    kMenuToggle = 301,   // 40 x 20, five states, columns 0 to 4 transparent
    kMenuNotch = 302,    // 20 x 10, seven pictures
    kGaugeFull = 303,    // 60 x 10, red in every state
    kGaugeEmpty = 304,   // 60 x 10, blue in every state
    kShifting = 305,     // 20 x 20, four states
    kPortrait = 306,     // 20 x 20, four states
    kThumbnail = 307,    // a picture of 30 x 20
    kTitbits = 16,       // the item pictures: 10 x 10 white, 6 x 4 of kItemColour
    kMenuField = 191,    // 420 x 30, five states and the caret
};

inline constexpr uint16_t kItemColour = 0x1234;
// The colour of each state picture of the game's buttons, by picture number.
// None is the shadow colour, which the shadowed renderers do not draw.
inline constexpr uint16_t kStateColours[] = {0x0841, 0xF800, 0x7800, 0xFFE0, 0x4321, 0x7BEF, 0x8010};

// What a subscriber of the messenger saw: the kind and the parameter of each message.
struct LoggedMessage
{
    uint32_t mulKind;
    uint32_t mulParameter;
    bool operator==(const LoggedMessage&) const = default;
};

class MessageLog : public OWReceiverInterface
{
public:
    void ReceiveMessage(const OWMessage& message) override;
    std::vector<LoggedMessage> mMessages;
};

class GameWidgetBed : public WidgetTestBed
{
protected:
    GameWidgetBed();
    ~GameWidgetBed() override;

    // The codes of the menu sounds that started since the last call; the channels are then freed.
    std::vector<uint32_t> TakeSounds();
    static uint32_t Sound(uint32_t set, uint32_t sample) { return set * 65536 + sample; }

    // The screen's pixel, after the screen is cleared to black with ClearScreen.
    uint16_t Pixel(int x, int y);
    void ClearScreen();

    std::filesystem::path mPreviousFolder;
    std::unique_ptr<OWSound> mpSound;
    MessageLog mLog;
};
