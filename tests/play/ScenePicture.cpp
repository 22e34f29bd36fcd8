#include "play/ScenePicture.h"

#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureTarga.h"

#include <filesystem>

void KeepScenePicture(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "scene-pictures";
    ZEPictureTarga picture;
    if (ZEDrawManager::mpDrawManager == nullptr ||
        !picture.LoadFromSurface(*ZEDrawManager::mpDrawManager, ZEDrawManager::kScreen))
        return;
    std::filesystem::create_directories(folder);
    picture.SaveToFile((folder / (name + ".tga")).string());
}
