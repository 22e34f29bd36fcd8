/*
 * Sets up and takes down the surroundings in which a front menu can run. The constructor starts
 * the software cursor, moves the process into a temporary folder, writes a picture file and a text
 * file there, attaches both to a resource manager and resets the profiles. The destructor releases
 * the resources and then restores the working folder. The profile manager is a single shared
 * instance, so its state outlasts a test unless ResetProfiles clears it.
 */
#include "MenuTestBed.h"

#include "MenuTextFile.h"
#include "WidgetResourceFile.h"

#include "game/menus/OWFrontMenuIds.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "support/TestScreen.h"
#include "zelibng/input/ZEThreadedInput.h"

#include <chrono>
#include <optional>

namespace {

std::optional<WidgetPicture> Box(std::uint16_t width, std::uint16_t height, std::uint16_t colour)
{
    return WidgetPicture::Solid(width, height, colour);
}

std::vector<std::optional<WidgetPicture>> States(int count, std::uint16_t width, std::uint16_t height)
{
    std::vector<std::optional<WidgetPicture>> states;
    states.reserve(static_cast<size_t>(count));
    // Every state gets its own colour value, so that states can be told apart on the screen. The
    // sum is an int and is cut back to the 16 bits of a pixel.
    for (int i = 0; i < count; ++i)
        states.push_back(Box(width, height, static_cast<std::uint16_t>(kRed565 + i * 0x0841)));
    return states;
}

void WriteMenuPictures(const std::string& path)
{
    namespace Picture = OWFrontMenuPicture;
    WidgetResourceFile file;
    file.AddButton(Picture::kTextButton, States(4, 160, 40));
    file.AddButton(Picture::kYesButton, States(4, 41, 41));
    file.AddButton(Picture::kNoButton, States(4, 41, 41));
    // The debriefing's load and restart buttons.
    file.AddButton(277, States(4, 41, 41));
    file.AddButton(278, States(4, 41, 41));
    file.AddButton(Picture::kIntroFilm, States(4, 320, 180));
    file.AddButton(Picture::kOutroFilm, States(4, 320, 180));
    // An input field takes six pictures here: five states of the full size, then one narrow bar of
    // 2 by 20, which must come last.
    std::vector<std::optional<WidgetPicture>> field = States(5, 413, 36);
    field.push_back(Box(2, 20, kWhite565));
    file.AddInputField(Picture::kChoice, field);
    file.AddToggle(Picture::kDifficultyChoice, States(5, 140, 40));
    file.AddToggle(Picture::kSliderNotch, States(7, 40, 18));
    file.AddSlider(Picture::kListScrollBar,
                   {WidgetPicture::Solid(16, 16, kRed565), WidgetPicture::Solid(16, 16, kBlue565),
                    WidgetPicture::Solid(16, 16, kRed565), WidgetPicture::Solid(14, 8, kWhite565),
                    WidgetPicture::Solid(14, 8, kWhite565), WidgetPicture::Solid(14, 8, kWhite565)});
    file.AddPicture(Picture::kThumbnail, WidgetPicture::Solid(160, 120, kBlue565));
    for (int backdrop : {Picture::kMainBackdrop, Picture::kSettingsBackdrop, Picture::kOptionsBackdrop,
                         Picture::kFilesBackdrop, Picture::kFileNotFoundBackdrop})
        file.AddPicture(backdrop, WidgetPicture::Solid(640, 480, 0x2104));
    file.AddPicture(Picture::kSmallPopup, WidgetPicture::Solid(400, 200, kWhite565));
    file.AddPicture(Picture::kScroll, WidgetPicture::Solid(496, 463, kWhite565));
    file.Write(path);
}

}   // namespace

MenuTestBed::MenuTestBed() : mScreen(TestScreen()), mPreviousFolder(std::filesystem::current_path())
{
    // The software cursor leads: the input script moves it and the menus' UI mouse follows.
    ZEThreadedInput::AttachToDisplay(ZEDrawManager::kScreen);
    ZEThreadedInput::Create(ZEGeoPoint2D(0, 0), ZEGeoVector2D(0, 0));
    // The working folder belongs to the whole process. The member initialiser has already stored
    // the old one, which would be lost if it were read after this line.
    std::filesystem::current_path(mFolder.Path());
    WriteMenuPictures(mFolder / "pictures.res");
    // The highest number given is 63, so the table gets 64 entries, and 0 to 61 read "#0" to
    // "#61".
    WriteMenuTextFile(mFolder / "texts.res", {{62, L"Newcomer"}, {63, L"Ransom %d"}});
    mpResources = std::make_unique<ZEResourceManager>();
    mpResources->AttachResourceFile(mFolder / "pictures.res");
    mpResources->AttachResourceFile(mFolder / "texts.res");
    ResetProfiles();
}

MenuTestBed::~MenuTestBed()
{
    // The resources go first, while the folder their files were attached from is still there;
    // mFolder itself is destroyed only after this body.
    mpResources.reset();
    std::filesystem::current_path(mPreviousFolder);
}

void MenuTestBed::ResetProfiles()
{
    OWPlayerProfileManager& profiles = OWPlayerProfileManager::mInstance;
    // Always deletes index 0, so the loop needs no index of its own and ends once the count
    // reaches zero.
    while (profiles.GetProfileCount() > 0)
        profiles.DeleteProfile(0u);
    profiles.CreateDefaultProfiles();
    profiles.ClearDefaultProfilesCreated();
}

OWPlayerProfile& MenuTestBed::ActiveProfile()
{
    // Dereferenced unchecked: a profile must be active, which ResetProfiles sees to in the
    // constructor.
    return *OWPlayerProfileManager::mInstance.GetActiveProfile();
}
