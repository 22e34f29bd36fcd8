/*
 * Plays a film until it ends or the player stops it with the left mouse button or Escape.
 * PlayBinkFile settles the path and passes it to PlayBink, which blanks the screen, opens the
 * player and then alternates input, one frame and the message pump.
 */
#include "game/core/Toolbox.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEInputKeyboardState.h"
#include "zelibng/input/ZEInputMouseState.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/video/VideoPlayer.h"

namespace {

void ClearScreen()
{
    ZEDrawManager* draw = ZEDrawManager::mpDrawManager;
    if (draw == nullptr)
        return;
    // Filled again after the flip, so that what the flip leaves on the screen surface is black
    // too.
    draw->Fill(ZEDrawManager::kScreen, nullptr, 0, {});
    draw->Flip();
    draw->Fill(ZEDrawManager::kScreen, nullptr, 0, {});
}

}   // namespace

bool Toolbox::PlayBinkFile(const std::string& path)
{
    std::string found = path;
    if (!ZEFile::Exists(found) && ZEFile::GetValidPath(found, false) != ZEFile::kNoError)
        return false;
    return PlayBink(found);
}

bool Toolbox::PlayBink(const std::string& path)
{
    ClearScreen();
    std::unique_ptr<VideoPlayer> player;
    // Only a thrown string becomes a false result; other exceptions pass to the caller.
    try {
        player = std::make_unique<VideoPlayer>(path);
    } catch (const std::string& text) {
        ZEError(false, __FILE__, __LINE__, "Unable to play cinematic %s: %s", path.c_str(), text.c_str());
        return false;
    }

    ZEInputMouseState mouse;
    ZEInputKeyboardState keyboard;
    bool stop = false;
    // The end is looked at after each frame: a film that its headers read whole still shows one.
    do {
        while (ZEThreadedInput::GetNumberOfInputs() != 0) {
            ZEThreadedInput::PopInput(mouse, keyboard);
            // stop is never reset, so a press and its release read in one pass still end the film.
            if (mouse.mbLeft || keyboard.IsDown(kKeyEscape))
                stop = true;
        }
        DoesWeSwitchToDesktop(keyboard);
        player->do_frame();
        ProcessMessage();
    } while (!stop && !player->IsAtEnd());
    return true;
}
