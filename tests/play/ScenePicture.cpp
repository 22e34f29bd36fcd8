#include "play/ScenePicture.h"

#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEPictureTarga.h"

#include <filesystem>

void KeepScenePicture(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "scene-pictures";
    ZEPictureTarga picture;
    if (OWEngine::mpEngine == nullptr || !OWEngine::mpEngine->PerformWideSnapshot(picture))
        return;
    std::filesystem::create_directories(folder);
    picture.SaveToFile((folder / (name + ".tga")).string());
}
