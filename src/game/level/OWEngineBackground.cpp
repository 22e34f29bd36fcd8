// The level's background: the hand-drawn map and its small copy for the minimap, one pair per ambiance
// of the level, each in a folder of its own. A mission without its own ambiance's pictures takes the
// day's, and failing those the pictures beside the ambiance folders.
#include "game/level/OWEngine.h"

#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElement.h"
#include "game/hud/OWLoadingScreen.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <string>

namespace {

constexpr uint32_t kBackgroundText = 7;
constexpr float kMapProgress = 10.0f;
constexpr float kSurfaceProgress = 5.0f;
constexpr float kMinimapProgress = 5.0f;
constexpr uint32_t kSurfaceFlags = 0;
constexpr int kBlockSize = 64;
constexpr int16_t kSixteenBitDepth = 16;

const char* AmbianceFolder(uint32_t ambiance)
{
    switch (ambiance) {
    case 1: return "/Day/";
    case 2: return "/Fog/";
    case 4: return "/Night/";
    case 8: return "/Attack/";
    case 16: return "/Custom1/";
    case 32: return "/Custom2/";
    case 64: return "/Custom3/";
    case 128: return "/Custom4/";
    default: return "";
    }
}

// The picture of the ambiance, else the day's, else the one beside the folders; empty when none exists.
std::string FindPicture(const std::string& folder, const std::string& name)
{
    const std::string& levels = gGlobalOptions.strLevelsFolder;
    for (const std::string& between : {folder, std::string("/Day/"), std::string("/")}) {
        std::string path = levels;
        path += between;
        path += name;
        if (ZEFile::Exists(path))
            return path;
    }
    return {};
}

void Progress(float amount)
{
    gLoadingScreen.mulText = kBackgroundText;
    gLoadingScreen.mfProgress += amount;
    gLoadingScreen.Refresh();
}

}   // namespace

void OWEngine::InitializeBackgroundFromMapFile(const std::string& name)
{
    const std::string folder = AmbianceFolder(muiAmbiance);
    const std::string& levels = gGlobalOptions.strLevelsFolder;

    const std::string mapPath = FindPicture(folder, name + ".map");
    if (mapPath.empty())
        ZEError(true, __FILE__, __LINE__,
                "STRENG VERBOTEN : Unable to find map file %s in directory %s (ambiance %s), file error",
                name.c_str(), levels.c_str(), folder.c_str());
    // A picture that cannot be read whole would leave the level without a map to draw or to size.
    ZEPictureSixteen map;
    if (!map.LoadFromFile(mapPath))
        ZEError(true, __FILE__, __LINE__, "STRENG VERBOTEN : Unable to read map file %s, file error",
                mapPath.c_str());
    Progress(kMapProgress);

    mMapSize = ZEGeoVector2D(static_cast<float>(map.GetWidth()), static_cast<float>(map.GetHeight()));
    muiBackgroundSurface =
        mpDrawManager->CreateSurface(map.GetWidth(), map.GetHeight(), kSurfaceFlags, false);
    mpFastFindGrid->SizeMap(static_cast<uint16_t>(map.GetWidth() / kBlockSize),
                            static_cast<uint16_t>(map.GetHeight() / kBlockSize));
    const ZEPicturePixel format =
        mpDrawManager->GetBitDepth() == kSixteenBitDepth ? ZEPicturePixel::RGB16 : ZEPicturePixel::RGB15;
    map.SetPixelFormat(format, ZEPictureConversionHint::Default);
    map.SaveToSurface(*mpDrawManager, muiBackgroundSurface);
    Progress(kSurfaceProgress);

    const std::string minimapPath = FindPicture(folder, name + ".min");
    if (minimapPath.empty())
        ZEError(true, __FILE__, __LINE__,
                "STRENG VERBOTEN : Unable to find mini-map file %s in directory %s (ambiance %s), file error",
                name.c_str(), levels.c_str(), folder.c_str());
    ZEPictureSixteen minimap;
    if (!minimap.LoadFromFile(minimapPath))
        ZEError(true, __FILE__, __LINE__, "STRENG VERBOTEN : Unable to read mini-map file %s, file error",
                minimapPath.c_str());
    muiMinimapSurface =
        mpDrawManager->CreateSurface(minimap.GetWidth(), minimap.GetHeight(), kSurfaceFlags, false);
    minimap.SaveToSurface(*mpDrawManager, muiMinimapSurface);
    Progress(kMinimapProgress);
}
