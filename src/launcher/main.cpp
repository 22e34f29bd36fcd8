// The game's entry point: start-up, the outer loop of menus and missions, and shutdown.

#include "game/core/OWGlobalOptions.h"
#include "game/sprites/OWFrameHolder.h"
#include "launcher/OWLauncher.h"
#include "launcher/OWStartUp.h"
#include "porting/KIROProgramOptions.h"
#include "zelibng/base/ZELogFile.h"

#include <cstdlib>
#include <ctime>

namespace {

const int kStatusFailed = 1;
const int kStatusDone = 0;

}   // namespace

int main(int argc, char** argv)
{
    // The log is opened before anything can report; it is completed when the program ends.
    ZELogFile::Instance();

    KIRO::ProgramOptions::HandleSupportedProgramOptions(argc, argv);
    // The bank of sprite frames lives from the first statement to the last.
    OWFrameHolder frameHolder;

    if (!EnterDataFolder())
        return kStatusFailed;

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    gGlobalOptions.SetStartValues();
    AddLanguageFolder();
    if (!CreateUserDirectories())
        return kStatusFailed;

    ReadSingleDashOptions(argc, argv);
    switch (gGlobalOptions.uwVersionQuery) {
    case OWglobalOptions::VersionQuery::Major: return gGlobalOptions.uwVersionMajor;
    case OWglobalOptions::VersionQuery::Minor: return gGlobalOptions.uwVersionMinor;
    case OWglobalOptions::VersionQuery::Patch: return gGlobalOptions.uwVersionPatch;
    case OWglobalOptions::VersionQuery::None: break;
    }

    OWLauncher launcher(frameHolder);
    launcher.StartServices();
    launcher.PlayIntro();
    launcher.RunOuterLoop();
    launcher.ShutDown();
    return kStatusDone;
}
