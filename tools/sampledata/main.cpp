// Writes the sample Data tree that the game reads, below the folder given on the command line. Every
// run writes the same bytes. With --contact-sheet it also writes a PNG of every interface picture, with
// --map-pictures a PNG of every map and minimap into the folder given.

#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDInterfaceResources.h"
#include "sampledata/art/SDLoadingScreen.h"
#include "sampledata/art/SDPngWriter.h"
#include "sampledata/art/SDScreenFiles.h"
#include "sampledata/bank/SDWriteSpriteBank.h"
#include "sampledata/films/SDFilms.h"
#include "sampledata/fonts/SDFontSet.h"
#include "sampledata/level/SDWriteLevels.h"
#include "sampledata/sound/SDWriteSounds.h"
#include "sampledata/tables/SDWriteTables.h"
#include "sampledata/text/SDWriteTexts.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <string>

namespace {

constexpr int kSheetWidth = 1600;

int Usage()
{
    std::fprintf(stderr,
                 "usage: tk_sampledata DATA_FOLDER [--contact-sheet FILE.png] [--map-pictures FOLDER]\n");
    return 1;
}

bool Step(const char* what, bool done)
{
    if (!done)
        std::fprintf(stderr, "tk_sampledata: could not write %s\n", what);
    return done;
}

bool WriteTree(const std::string& dataFolder, SDContactSheet* sheet, const std::string& mapPictures)
{
    // The films and the sprite bank take longer than all the rest, so they are made beside it. The
    // bank's pictures go on a sheet of their own, laid after the others.
    const SDFilms films;
    if (sheet != nullptr)
        films.Show(*sheet);
    auto filmsWritten = std::async(std::launch::async, [&] { return films.Write(dataFolder); });
    std::unique_ptr<SDContactSheet> figures;
    if (sheet != nullptr)
        figures = std::make_unique<SDContactSheet>(kSheetWidth);
    auto bankWritten =
        std::async(std::launch::async, [&] { return SDWriteSpriteBank(dataFolder, figures.get()); });
    const bool written =
        Step("the start picture and the slide show", SDScreenFiles::Write(dataFolder, sheet)) &&
        Step("the loading screen", SDLoadingScreen::Write(dataFolder, sheet)) &&
        Step("the fonts", SDFontSet::Write(dataFolder)) &&
        Step("the interface resources", SDInterfaceResources::Write(dataFolder, sheet)) &&
        Step("the texts", SDWriteTexts(dataFolder)) && Step("the tables", SDWriteTables(dataFolder)) &&
        Step("the sounds", SDWriteSounds(dataFolder)) &&
        Step("the levels", SDWriteLevels(dataFolder, mapPictures));
    const bool bank = Step("the sprite bank", bankWritten.get());
    if (sheet != nullptr)
        sheet->Append(*figures);
    return Step("the films", filmsWritten.get()) && bank && written;
}

}   // namespace

int main(int argc, char** argv)
{
    std::string dataFolder;
    std::string sheetPath;
    std::string mapPictures;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            sheetPath = argv[++i];
        else if (std::strcmp(argv[i], "--map-pictures") == 0 && i + 1 < argc)
            mapPictures = argv[++i];
        else if (dataFolder.empty() && argv[i][0] != '-')
            dataFolder = argv[i];
        else
            return Usage();
    }
    if (dataFolder.empty())
        return Usage();

    try {
        std::unique_ptr<SDContactSheet> sheet;
        if (!sheetPath.empty())
            sheet = std::make_unique<SDContactSheet>(kSheetWidth);
        if (!WriteTree(dataFolder, sheet.get(), mapPictures))
            return 1;
        if (sheet && !Step("the contact sheet", SDPngWriter::Write(sheet->Compose(), sheetPath)))
            return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tk_sampledata: %s\n", error.what());
        return 1;
    }
    return 0;
}
