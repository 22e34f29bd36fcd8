// The game's small services: pumping input on the main thread and waiting for keys, the loading
// picture and the intro slide show, the films, menu texts and play times, the answers to a missing
// file, and a few number and colour conversions.

#pragma once

#include <cstdint>
#include <string>

class VMCoreCustom;
class ZEFile;
struct ZEInputKeyboardState;

// Whether the game window is active. Start-up sets it, the game's task-switch handling clears it, and
// the input waits set it again.
extern std::uint8_t active;

namespace Toolbox {

// A scripted object's reference in a level file: a has-script byte and, when set, the class name. With
// scripts enabled the machine is bound to the class; answers whether it is.
bool InitializeScriptFromStream(ZEFile& file, VMCoreCustom& machine);

inline constexpr std::int32_t kMenuTextTable = 1000507;   // the string table of the interface texts
inline constexpr const char* kBadMenuText = "Bad menu text ID...";
inline constexpr const char* kInterfaceFolder = "Data/Interface/";

// One pump of the input queue; a quit event ends the program at once with status 0.
bool ProcessMessage();
// While the window is inactive: waits for any event, then pumps once.
bool WaitAndProcessMessage();
// Wait until the key (or any key or mouse button) is pressed.
bool WaitForKey(std::uint16_t key, std::uint32_t surface);
bool WaitForAnyKey(std::uint32_t surface);
// No key combination leaves to the desktop on this platform.
bool DoesWeSwitchToDesktop(const ZEInputKeyboardState& keyboard);

// Shows one picture full screen, centred and cut to the screen where it is larger.
void DisplayPicture(const char* path, bool wait);
// Plays the slide show "Data/Interface/" + name, each slide for up to `seconds`; a key or a click shows
// the next slide, Escape ends the show.
void PlaySlide(const std::string& name, std::uint16_t seconds);

// Films: the screen is cleared, then the film plays until its file ends or the player presses Escape
// or the left mouse button.
bool PlayBinkFile(const std::string& path);
bool PlayBink(const std::string& path);

std::wstring GetMenuText(unsigned id);
// "hh:mm" of a number of seconds; hours above 99 take more digits.
std::wstring SecondToTime(unsigned seconds);

// File-not-found answers of ZEFile: try again, or end the program.
bool AskForCD(const std::string& name);
bool FatalFileNotFound(const std::string& path);

int HexaAsciiToInteger(const char* text);
std::uint16_t BitToIndex(std::uint16_t bits);
std::uint16_t CountNumberOfBits(std::uint16_t bits);
// Hexcone model: components 0 to 1, hue in degrees. A grey has no hue: it comes out as NaN.
void RGB_To_HSV(float r, float g, float b, float& h, float& s, float& v);
// A hue outside 0 to 360 leaves the outputs as they were.
void HSV_To_RGB(float h, float s, float v, float& r, float& g, float& b);
int RetrieveVersionInfo(char* text, std::uint16_t& major, std::uint16_t& minor, std::uint16_t& build);

}   // namespace Toolbox
