// One file of the Data tree being written: opens it through the engine's own file object, making its
// folders first, and puts numbers in their fixed widths, little-endian, as the game's readers take them.
// The first failed write is kept, so that a writer can put all its fields and ask once at the end.
//
//     SDOutputFile out(data / "Configuration" / "keyset1.cfg");
//     out.Put(uint16_t{1});
//     if (!out.Finish()) ...
#pragma once

#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

class SDOutputFile
{
public:
    explicit SDOutputFile(const std::filesystem::path& path);

    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) void Put(T value)
    {
        if (mbGood)
            mbGood = mFile.Serialize(value) == ZEFile::kNoError;
    }
    void PutBytes(const void* bytes, size_t length);
    void PutBytes(const std::vector<uint8_t>& bytes) { PutBytes(bytes.data(), bytes.size()); }
    // The characters as they are, with nothing added.
    void PutText(const std::string& text) { PutBytes(text.data(), text.size()); }

    // For the engine's own writers (pictures); a failure there is reported with Fail.
    ZEFile& GetFile() { return mFile; }
    void Fail() { mbGood = false; }
    bool IsGood() const { return mbGood; }

    // Closes the file; true when it opened and every write went through.
    bool Finish();

private:
    ZEFile mFile;
    bool mbGood = false;
};
