// The services of a run: their start in order, the intro, and their end in order.
#include "launcher/OWLauncher.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWSaveGame.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/menus/OWMenuScreen.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/input/ZEInput.h"
#include "zelibng/input/ZEThreadedInput.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStatusFailed = 1;
constexpr uint32_t kScreenFlags = 1;
constexpr uint32_t kDisplaySurface = 0;

// The warning is non-fatal, so it is not shown: the records of a missing file are simply not found.
const char* const kAttachWarning = "Warning: unable to attach the the resource file '%s'";
const char* const kSoundFailure =
    "The game can't be started because your sound device is not working. Cause: ";

}   // namespace

// Only a reference is kept, so the frame holder must outlive the launcher.
OWLauncher::OWLauncher(OWFrameHolder& frameHolder) : mFrameHolder(frameHolder) {}

// Defined here because the header only declares the service classes, and the unique pointers need
// the complete types to delete them. Services still alive at this point go in reverse order of
// declaration, the sound first and the draw manager last.
OWLauncher::~OWLauncher() = default;

ZEGeoVector2D OWLauncher::GetProfileScreenSize()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    if (profile == nullptr)
        return ZEGeoVector2D(OWGraphicConfig::kDefaultWidth, OWGraphicConfig::kDefaultHeight);
    return profile->GetGraphicConfig().GetScreenSize();
}

void OWLauncher::StartServices()
{
    // Only a thrown C string is handled here; an exception of another type passes on to the
    // caller.
    try {
        mpDrawManager =
            std::make_unique<ZEDrawManager>(gGlobalOptions.bFullScreen, gGlobalOptions.bInputGrab);
    } catch (const char* text) {
        std::fprintf(stderr, "%s\n", text);
        std::fflush(stderr);
        std::exit(kStatusFailed);
    }
    mpInput = std::make_unique<ZEInput>();
    mpInput->AllocateSystemDevices(kInputStartupModes);
    // The profiles are loaded before the screen opens, because the size asked for below comes from
    // the active profile.
    OWPlayerProfileManager::mInstance.Load();
    mpResourceManager = std::make_unique<ZEResourceManager>();
    mpThreadedInput = std::make_unique<ZEThreadedInput>();

    const ZEGeoVector2D size = GetProfileScreenSize();
    mpDrawManager->OpenScreen(ZENarrow<uint16_t>(size.x), ZENarrow<uint16_t>(size.y), kScreenFlags);
    mpDrawManager->SetTitle(ZEDrawManager::kWindowTitle);

    Toolbox::DisplayPicture(kLoadingPicture, false);
    // The frame holder borrows this pointer and needs it before its sprite bank is set up;
    // ShutDown takes it back.
    mFrameHolder.mpDrawManager = mpDrawManager.get();
    mFrameHolder.InitializeSpriteBank();

    // A file that cannot be attached does not stop the loop, so the remaining ones are still
    // tried.
    for (const char* file : kResourceFiles) {
        if (!mpResourceManager->AttachResourceFile(file))
            ZEError(false, __FILE__, __LINE__, kAttachWarning, file);
    }

    CreateCampaign();

    mpSound = std::make_unique<OWSound>();
    if (!mpSound->InitializeSoundEngine(msSoundFailure)) {
        // The cause is the mixer's own text: it goes out as it is, never as a format.
        const std::string message = kSoundFailure + msSoundFailure;
        // The first argument makes this error fatal, unlike the warning for a resource file above.
        ZEError(true, __FILE__, __LINE__, "%s", message.c_str());
    }
    mpSound->ApplySoundSettings();

    active = 1;
    mpInput->ApplicationIsActive(true);
    ZEThreadedInput::AttachToDisplay(kDisplaySurface);
    ZEThreadedInput::SetInstantRefreshMode(!gGlobalOptions.bDeferredCursorRefresh);
    ZEThreadedInput::Create(ZEGeoPoint2D(0, 0), ZEGeoVector2D(0, 0));
    mpThreadedInput->BuildSurfaces();
    ZEThreadedInput::SetCursor(OWMenuScreen::kMenuCursor, true);
    // On a screen of 800 by 600 the pointer starts at 400, 300. The position is stored first and
    // the system's pointer placed afterwards.
    const ZEGeoVector2D centre = size * 0.5f;
    ZEThreadedInput::mpointPosition = ZEGeoPoint2D(centre.x, centre.y);
    ZEThreadedInput::PlaceSystemPointer();

    // A request to quit that came in during the start is dropped here, so the outer loop begins
    // with a clear flag.
    gGlobalOptions.bQuitRequested = false;
    // Installed last, once the screen and the services behind the question's menu exist.
    ZEFile::SetFileNotFoundCallback(&Toolbox::AskForCD);
}

void OWLauncher::CreateCampaign()
{
    mpCampaign = std::make_unique<OWCampaign>();
    // With a forced mission but no forced level, the mission's name serves as the level's name
    // too: mission "A" alone is forced with level "A".
    if (IsForcedMission()) {
        const std::string& level = gGlobalOptions.strForcedLevel.empty() ? gGlobalOptions.strForcedMission
                                                                         : gGlobalOptions.strForcedLevel;
        mpCampaign->ForceNextMission(gGlobalOptions.strForcedMission, level, true);
    }
}

bool OWLauncher::IsForcedMission() const
{
    // The mission's name alone decides, so a forced level without a mission has no effect.
    return !gGlobalOptions.strForcedMission.empty();
}

void OWLauncher::SwitchToFilmScreen()
{
    mpDrawManager->SwitchScreen(kFilmWidth, kFilmHeight, kBitsPerPixel);
}

void OWLauncher::SwitchToProfileScreen()
{
    // The size is read anew on each switch, so a change made in the active profile takes effect
    // here.
    const ZEGeoVector2D size = GetProfileScreenSize();
    mpDrawManager->SwitchScreen(ZENarrow<uint16_t>(size.x), ZENarrow<uint16_t>(size.y), kBitsPerPixel);
}

void OWLauncher::PlayIntro()
{
    // Without sound the slides are skipped along with the film.
    if (IsForcedMission() || !gGlobalOptions.bSoundEnabled)
        return;
    // The mouse stays off across both screen switches and comes back only when the screen has the
    // profile's size again.
    ZEThreadedInput::SetMouseEnabled(false);
    SwitchToFilmScreen();
    Toolbox::PlaySlide(kIntroSlides, kSlideSeconds);
    Toolbox::PlayBinkFile(kIntroFilm);
    SwitchToProfileScreen();
    ZEThreadedInput::SetMouseEnabled(true);
}

void OWLauncher::ShutDown()
{
    // The question about a missing file is a menu on the screen that goes now: a file opened after the
    // services, or while they start again, must not ask it, or the menu would draw through a draw
    // manager that no longer exists.
    ZEFile::SetFileNotFoundCallback(nullptr);
    ZEThreadedInput::SetMouseEnabled(false);
    // The order matters: the draw manager goes after the input, the resources and the sound, and
    // the frame holder's borrowed pointer is cleared right after it.
    mpThreadedInput.reset();
    mpResourceManager.reset();
    mpSound.reset();
    mpInput.reset();
    mpDrawManager.reset();
    // The frame holder lives on after this call and must not keep the address of the deleted
    // manager.
    mFrameHolder.mpDrawManager = nullptr;
    // Emptied so that a later start does not begin with the cause of an earlier failure.
    msSoundFailure.clear();
    mpCampaign.reset();
}
