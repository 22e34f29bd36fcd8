/*
 * Writes the two films through SDFilmWriter and picks stills from them for a contact sheet, both
 * with the one shape that the scenes were built with.
 */
#include "sampledata/films/SDFilms.h"

#include "sampledata/art/SDContactSheet.h"

#include <filesystem>

namespace {

constexpr int kStills = 4;

bool WriteFilm(const std::filesystem::path& path, const SDFilmScene& scene)
{
    return SDFilmWriter::Write(
        path.string(), SDFilms::Shape(), [&](int frame) { return scene.Frame(frame); },
        [&](long first, std::vector<std::vector<float>>& channels) { scene.Sound(first, channels); });
}

}   // namespace

SDFilms::SDFilms()
    : mPrologue(SDFilmScene::Kind::Prologue, Shape()), mEpilogue(SDFilmScene::Kind::Epilogue, Shape())
{}

SDFilmShape SDFilms::Shape()
{
    // Six seconds: the player stops when it has read the whole file, so a shorter film would hardly
    // be seen.
    return SDFilmShape{};
}

bool SDFilms::Write(const std::string& dataFolder) const
{
    const std::filesystem::path folder(dataFolder);
    // The epilogue is not attempted once the prologue has failed.
    return WriteFilm(folder / kIntro, mPrologue) && WriteFilm(folder / kOutro, mEpilogue);
}

void SDFilms::Show(SDContactSheet& sheet) const
{
    const int frames = Shape().miFrames;
    for (const auto& [name, scene] : {std::pair{kIntro, &mPrologue}, std::pair{kOutro, &mEpilogue}})
        for (int still = 0; still < kStills; ++still) {
            // Spaces the stills evenly and leaves out both ends of the film: with 90 frames, 89 *
            // 1 / 5 = 17, then 35, 53 and 71.
            const int frame = (frames - 1) * (still + 1) / (kStills + 1);
            sheet.Add(std::string(name) + " " + std::to_string(frame),
                      scene->Frame(frame).ToPicture(ZEPictureCompression::Raw));
        }
}
