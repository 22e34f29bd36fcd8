/*
 * Each function takes its picture into memory first and touches the disk only if that succeeded,
 * so a call without an engine or a draw manager quietly leaves no file.
 */
#include "play/ScenePicture.h"

#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"

#include <filesystem>

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "scene-pictures";
    return folder;
}

}   // namespace

void KeepScenePicture(const std::string& name)
{
    const std::filesystem::path& folder = Folder();
    ZEPictureTarga picture;
    if (OWEngine::mpEngine == nullptr || !OWEngine::mpEngine->PerformWideSnapshot(picture))
        return;
    std::filesystem::create_directories(folder);
    picture.SaveToFile((folder / (name + ".tga")).string());
}

void KeepScreenPicture(const std::string& name)
{
    ZEDrawManager* screen = ZEDrawManager::mpDrawManager;
    ZEPictureTarga picture;
    if (screen == nullptr || !picture.LoadFromSurface(*screen, ZEDrawManager::kScreen))
        return;
    std::filesystem::create_directories(Folder());
    // The folder is shared with the scene pictures: "yard" gives scene-pictures/yard.tga from
    // either function, so a scene and a screen need different names.
    picture.SaveToFile((Folder() / (name + ".tga")).string());
}
