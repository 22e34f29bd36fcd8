#include "sampledata/art/SDLoadingScreen.h"

#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDScenery.h"
#include "sampledata/art/SDValueNoise.h"
#include "sampledata/resources/SDOutputFile.h"

#include <filesystem>

namespace {

constexpr float kPan = 650;   // the stretch of forest the screen shows
constexpr float kNight = 1.0f;
constexpr float kDaybreak = 0.0f;
constexpr uint32_t kSandSeed = 7717;
constexpr float kDuneSize = 150;   // pixels across one swell of the sand
constexpr int kDuneOctaves = 5;
constexpr float kDrift = 0.45f;   // how much the sand runs from the top left to the bottom right

SDCanvas Forest(float dusk)
{
    SDCanvas canvas(SDBackdrops::kScreenWidth, SDBackdrops::kScreenHeight);
    SDBackdrops::Forest(canvas, kPan, dusk);
    SDOrnaments::Vignette(canvas, 0.6f);
    return canvas;
}

// Grey sand: drifts of noise, brighter toward the top left, so that the day comes in from there in
// ragged waves.
SDCanvas Sand()
{
    const SDValueNoise noise(kSandSeed);
    SDCanvas canvas(SDBackdrops::kScreenWidth, SDBackdrops::kScreenHeight);
    const float span = float(SDBackdrops::kScreenWidth + SDBackdrops::kScreenHeight);
    for (int y = 0; y < canvas.GetHeight(); ++y)
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            const float drift = 1 - float(x + y) / span;
            const float grain = noise.Fractal(float(x) / kDuneSize, float(y) / kDuneSize, kDuneOctaves);
            const float v = (1 - kDrift) * grain + kDrift * drift;
            canvas.Set(x, y, SDColour{v, v, v, 1});
        }
    return canvas;
}

}   // namespace

bool SDLoadingScreen::Write(const std::string& dataFolder, SDContactSheet* sheet)
{
    std::vector<ZEPictureSixteen> pictures;
    pictures.push_back(Forest(kNight).ToPicture(ZEPictureCompression::Zlib));
    pictures.push_back(Forest(kDaybreak).ToPicture(ZEPictureCompression::Zlib));
    pictures.push_back(Sand().ToPicture(ZEPictureCompression::Zlib));
    if (sheet != nullptr) {
        const char* const names[] = {"Loading.pak: first", "Loading.pak: second", "Loading.pak: sand"};
        for (size_t i = 0; i < pictures.size(); ++i)
            sheet->Add(names[i], pictures[i]);
    }
    SDOutputFile out(std::filesystem::path(dataFolder) / kFile);
    for (ZEPictureSixteen& picture : pictures)
        if (out.IsGood() && !picture.SaveToStream(out.GetFile()))
            out.Fail();
    return out.Finish();
}
