/*
 * Paints the start picture and the intro slide, offers a copy of each to the contact sheet and
 * saves each in its own file under the Data folder.
 */
#include "sampledata/art/SDScreenFiles.h"

#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDContactSheet.h"
#include "sampledata/resources/SDOutputFile.h"

#include <filesystem>

namespace {

// Once a picture cannot be saved, Fail marks the file and the loop leaves the remaining pictures
// out.
bool WritePictures(const std::filesystem::path& path, std::vector<ZEPictureSixteen>& pictures)
{
    SDOutputFile out(path);
    for (ZEPictureSixteen& picture : pictures)
        if (out.IsGood() && !picture.SaveToStream(out.GetFile()))
            out.Fail();
    return out.Finish();
}

}   // namespace

bool SDScreenFiles::Write(const std::string& dataFolder, SDContactSheet* sheet)
{
    const std::filesystem::path folder(dataFolder);
    std::vector<ZEPictureSixteen> start{SDBackdrops::Start().ToPicture(ZEPictureCompression::Bzip2)};
    std::vector<ZEPictureSixteen> slides{SDBackdrops::IntroSlide().ToPicture(ZEPictureCompression::Zlib)};
    if (sheet != nullptr) {
        sheet->Add("Start.sxt", start.front());
        sheet->Add("Slideshow_in.pak", slides.front());
    }
    // The start picture goes first; when it cannot be written, the slide show is not attempted.
    return WritePictures(folder / kStartPicture, start) && WritePictures(folder / kSlideShow, slides);
}
