#include "sampledata/level/SDWriteLevels.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPngWriter.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/level/SDSoundSources.h"

#include <iostream>

namespace {

bool WriteMap(const SDLevel& level, const std::filesystem::path& levels,
              const std::filesystem::path& pictures)
{
    SDCanvas painted(1, 1);
    if (!level.Write(levels, level.GetName(), &painted)) {
        std::cerr << "Levels/" << level.GetName() << ": cannot be written\n";
        return false;
    }
    if (pictures.empty())
        return true;
    return SDPngWriter::Write(painted, (pictures / (level.GetName() + ".png")).string()) &&
           SDPngWriter::Write(SDLevel::Minimap(painted),
                              (pictures / (level.GetName() + "_min.png")).string());
}

}   // namespace

bool SDWriteLevels(const std::filesystem::path& data, const std::filesystem::path& pictures)
{
    const std::filesystem::path levels = data / "Levels";
    const SDLevel brackfell = SDSampleMaps::Brackfell();
    const SDLevel greymarch = SDSampleMaps::Greymarch();
    if (!SDLevelSamples::Write(data) || !WriteMap(brackfell, levels, pictures) ||
        !WriteMap(greymarch, levels, pictures))
        return false;
    if (SDSampleMissions::Write(levels, brackfell, greymarch))
        return true;
    std::cerr << "Levels: the missions cannot be written\n";
    return false;
}
