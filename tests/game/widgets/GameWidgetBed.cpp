/*
 * Sets up and takes down what the game's widget tests run on, and reads back what the widgets did.
 * The constructor writes pictures and menu sounds into a temporary folder, starts the sound engine
 * on them and subscribes the log to the messenger; the destructor undoes this. In between, a test
 * finds messages in the log, sounds through TakeSounds and drawn colours through Pixel.
 */
#include "GameWidgetBed.h"

#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/loop/OWMessenger.h"
#include "game/sound/OWSoundCacheEntry.h"
#include "game/sound/SoundTestFiles.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>

namespace {

// The sound sets of the widgets.
constexpr uint32_t kSoundSets[] = {2, 11, 20, 42};
// Long enough for a sample to be still playing when TakeSounds looks; one that had already ended
// would be missed.
constexpr uint32_t kSampleMs = 1500;

void WriteGamePictures(const TemporaryFolder& folder, ZEResourceManager& resources)
{
    WidgetResourceFile file;
    // Picture i is filled with kStateColours[i], so count must not exceed the seven colours. The
    // first hole columns are transparent from top to bottom; a hole of 0 leaves the picture solid.
    const auto states = [](uint16_t width, uint16_t height, size_t count, uint16_t hole) {
        std::vector<std::optional<WidgetPicture>> pictures;
        for (size_t i = 0; i < count; ++i)
            pictures.push_back(
                WidgetPicture::Solid(width, height, kStateColours[i]).Hole(0, 0, hole, height));
        return pictures;
    };
    file.AddButton(kMenuButton, states(40, 20, 4, 5));
    file.AddToggle(kMenuToggle, states(40, 20, 5, 5));
    file.AddRadio(kMenuNotch, states(20, 10, 7, 0));
    file.AddButton(kGaugeFull,
                   std::vector<std::optional<WidgetPicture>>(4, WidgetPicture::Solid(60, 10, kRed565)));
    file.AddButton(kGaugeEmpty,
                   std::vector<std::optional<WidgetPicture>>(4, WidgetPicture::Solid(60, 10, kBlue565)));
    file.AddButton(kShifting, states(20, 20, 4, 0));
    file.AddButton(kPortrait, states(20, 20, 4, 0));
    file.AddPicture(kThumbnail, WidgetPicture::Solid(30, 20, kRed565));
    file.AddButton(kTitbits,
                   {WidgetPicture::Solid(10, 10, kWhite565), WidgetPicture::Solid(6, 4, kItemColour)});
    auto field = states(420, 30, 5, 0);
    // The caret goes in last, as picture 5 after the states 0 to 4.
    field.push_back(WidgetPicture::Solid(2, 14, kWhite565));
    file.AddInputField(kMenuField, field);
    const std::string path = folder / "game.res";
    file.Write(path);
    EXPECT_TRUE(resources.AttachResourceFile(path));
}

void WriteMenuSounds(const TemporaryFolder& folder)
{
    using namespace SoundTestFiles;
    std::vector<Group> groups;
    const std::string wave = Wave(kSampleMs);
    for (uint32_t set : kSoundSets) {
        Group group{0, set, 0, {}};
        // The order gives the sample numbers: select is 0 and focus is 1 in each set.
        for (const char* sample : {"select", "focus"}) {
            const std::string name = "set" + std::to_string(set) + sample;
            group.names.push_back(name);
            folder.Write("Data/Sounds/Menu/" + name + ".wav", wave);
        }
        groups.push_back(group);
    }
    folder.Write("Data/Sounds/Menu/menu.fxg", Bank(groups));
    folder.Write("Data/Sounds/tarlen kestrow.fxg", Bank({}));
}

}   // namespace

void MessageLog::ReceiveMessage(const OWMessage& message)
{
    mMessages.push_back({static_cast<uint32_t>(message.GetType()), message.GetParameter()});
}

GameWidgetBed::GameWidgetBed()
{
    WriteGamePictures(mFolder, *mpResourceManager);
    mPreviousFolder = std::filesystem::current_path();
    // The sound folders in the options are relative, so the working folder has to change before
    // the engine starts.
    std::filesystem::current_path(mFolder.Path());
    WriteMenuSounds(mFolder);
    gGlobalOptions.bSoundEnabled = true;
    gGlobalOptions.bCheckSoundData = false;
    gGlobalOptions.strSoundsFolder = "Data/Sounds";
    gGlobalOptions.strMusicsFolder = "Data/Musics";
    mpSound = std::make_unique<OWSound>();
    std::string error;
    EXPECT_TRUE(mpSound->InitializeSoundEngine(error)) << error;
    OWMessenger::GetInstance()->Subscribe(&mLog);
}

GameWidgetBed::~GameWidgetBed()
{
    // The log is a member, so the messenger has to drop it before it is destroyed.
    OWMessenger::GetInstance()->Unsubscribe(&mLog);
    // A sample still playing would hold the engine's shutdown until it ends.
    if (mpSound)
        Mix_HaltChannel(-1);
    mpSound.reset();
    std::filesystem::current_path(mPreviousFolder);
}

// Compares the entry on a playing channel with those of the known sets to get back its code, for
// instance 20 * 65536 + 1 = 1310721 for sample 1 of set 20. The codes come in channel order, not
// in the order of starting, and a sound playing on five channels is listed five times.
std::vector<uint32_t> GameWidgetBed::TakeSounds()
{
    std::vector<uint32_t> sounds;
    for (int channel = 0; channel < OWSound::kChannelCount; ++channel) {
        const OWsoundChannelInfo& info = mpSound->GetChannelInfo(channel);
        if (info.mType != OWSSType::MenuSound || Mix_Playing(channel) == 0)
            continue;
        for (uint32_t set : kSoundSets) {
            for (uint32_t sample : {0u, 1u}) {
                if (mpSound->GetMenuSample(Sound(set, sample)) == info.mpEntry)
                    sounds.push_back(Sound(set, sample));
            }
        }
    }
    Mix_HaltChannel(-1);
    return sounds;
}

void GameWidgetBed::ClearScreen()
{
    mpDrawManager->Fill(ZEDrawManager::kScreen, nullptr, 0, ZEBlitFlags());
}

uint16_t GameWidgetBed::Pixel(int x, int y)
{
    ZEDrawViewport viewport;
    // A screen that gives no viewport also yields 0, which a test cannot tell from a black pixel.
    if (!mpDrawManager->GetSurfaceViewport(ZEDrawManager::kScreen, viewport, 0))
        return 0;
    const uint16_t pixel = viewport.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    mpDrawManager->ReleaseSurfaceViewport(viewport);
    return pixel;
}
