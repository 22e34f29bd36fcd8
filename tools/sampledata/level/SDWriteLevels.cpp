/*
 * Builds the two maps once and uses them twice, first to write their files and pictures, then as
 * the ground the missions are placed on. Each map is painted a single time: level.Write hands back
 * the day picture, and the tinted backgrounds, the PNG and its minimap are derived from it. The
 * steps run in order and the first failure ends the run, leaving in place what was already
 * written.
 */
#include "sampledata/level/SDWriteLevels.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPngWriter.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/level/SDSoundSources.h"

#include <initializer_list>
#include <iostream>

namespace {

// Fog washes the day's colours toward a pale grey; night darkens them and leaves mostly blue.
constexpr SDColour kFogGrey = {0.72f, 0.74f, 0.76f, 1.0f};
// Each channel moves 45 percent of the way to the grey: a red of 0 becomes 0.324 and a red of 1
// becomes 0.874, so contrast shrinks from both ends.
constexpr float kFogDensity = 0.45f;
constexpr SDColour kNightLight = {0.30f, 0.36f, 0.55f, 1.0f};

SDCanvas Tinted(const SDCanvas& day, SDAmbiance ambiance)
{
    SDCanvas tinted(day.GetWidth(), day.GetHeight());
    for (int y = 0; y < day.GetHeight(); ++y)
        for (int x = 0; x < day.GetWidth(); ++x) {
            const SDColour& c = day.At(x, y);
            // Whatever is not Fog is lit as night, and the folder choice in
            // SDWriteTintedBackground splits the same way; a further ambiance has to be added in
            // both.
            if (ambiance == SDAmbiance::Fog)
                tinted.Set(x, y,
                           SDColour{c.r + (kFogGrey.r - c.r) * kFogDensity,
                                    c.g + (kFogGrey.g - c.g) * kFogDensity,
                                    c.b + (kFogGrey.b - c.b) * kFogDensity, c.a});
            else
                tinted.Set(x, y,
                           SDColour{c.r * kNightLight.r, c.g * kNightLight.g, c.b * kNightLight.b, c.a});
        }
    return tinted;
}

}   // namespace

bool SDWriteTintedBackground(const std::filesystem::path& levels, const std::string& background,
                             const SDCanvas& day, SDAmbiance ambiance)
{
    return SDLevel::WriteBackground(levels / (ambiance == SDAmbiance::Fog ? "Fog" : "Night"), background,
                                    Tinted(day, ambiance));
}

namespace {

// Writes the map, its day background and the tinted copies for the other ambiances its missions use.
bool WriteMap(const SDLevel& level, const std::filesystem::path& levels,
              const std::filesystem::path& pictures, std::initializer_list<SDAmbiance> tints)
{
    // The one-pixel canvas only gives level.Write something to fill, so its content means nothing
    // until that call has succeeded.
    SDCanvas painted(1, 1);
    if (!level.Write(levels, level.GetName(), &painted)) {
        std::cerr << "Levels/" << level.GetName() << ": cannot be written\n";
        return false;
    }
    for (const SDAmbiance ambiance : tints)
        if (!SDWriteTintedBackground(levels, level.GetName(), painted, ambiance)) {
            std::cerr << "Levels/" << level.GetName() << ": the tinted background cannot be written\n";
            return false;
        }
    // Without a picture folder the map is complete here, so this counts as success.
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
    if (!SDLevelSamples::Write(data) || !WriteMap(brackfell, levels, pictures, {SDAmbiance::Fog}) ||
        !WriteMap(greymarch, levels, pictures, {SDAmbiance::Night}))
        return false;
    if (SDSampleMissions::Write(levels, brackfell, greymarch))
        return true;
    std::cerr << "Levels: the missions cannot be written\n";
    return false;
}
