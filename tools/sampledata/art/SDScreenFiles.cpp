#include "sampledata/art/SDScreenFiles.h"

#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDContactSheet.h"
#include "zelibng/files/ZEFile.h"

#include <filesystem>

namespace {

bool WritePictures(const std::string& path, std::vector<ZEPictureSixteen>& pictures)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ZEFile file;
    if (file.Open(path, ZEfileMode::Write) != ZEFile::kNoError)
        return false;
    for (ZEPictureSixteen& picture : pictures)
        if (!picture.SaveToStream(file))
            return false;
    return file.Sync();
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
    return WritePictures((folder / kStartPicture).string(), start) &&
           WritePictures((folder / kSlideShow).string(), slides);
}
