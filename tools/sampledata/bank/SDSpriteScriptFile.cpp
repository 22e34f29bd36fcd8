/*
 * Lays out a sprite script in memory, byte by byte and low byte first, and hands it to the output
 * file in one piece. The nesting of the loops is the format: each profile, row and frame list is
 * preceded by its count, so a reader needs the fields in just this order.
 */
#include "sampledata/bank/SDSpriteScriptFile.h"

#include "sampledata/resources/SDOutputFile.h"

#include <cstring>

namespace {

constexpr size_t kNameField = 32;

// The width of a field is the width of the type passed to Put, so changing the type of a script
// struct's member changes the file's layout.
class Bytes
{
public:
    template <class T> void Put(T value)
    {
        // Negative numbers go out in two's complement: -2 as an int16_t becomes the bytes FE FF.
        auto bits = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
        for (size_t i = 0; i < sizeof(T); ++i, bits >>= 8)
            maBytes.push_back(static_cast<uint8_t>(bits & 0xFF));
    }
    void PutName(const std::string& name)
    {
        // Pads with zeros to 32 bytes; a name of at most 31 characters therefore keeps at least
        // one zero at its end.
        for (size_t i = 0; i < kNameField; ++i)
            maBytes.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    }
    const std::vector<uint8_t>& Get() const { return maBytes; }

private:
    std::vector<uint8_t> maBytes;
};

}   // namespace

bool SDWriteSpriteScript(const std::filesystem::path& path, uint32_t stamp,
                         const std::vector<SDScriptProfile>& profiles)
{
    Bytes bytes;
    bytes.Put(stamp);
    // Without the cast the count would take the full width of size_t.
    bytes.Put(static_cast<uint16_t>(profiles.size()));
    for (const SDScriptProfile& profile : profiles) {
        // Returns before the output file object exists.
        if (profile.mstrName.size() > kSDLongestProfileName)
            return false;
        bytes.PutName(profile.mstrName);
        bytes.Put(static_cast<uint16_t>(profile.maRows.size()));
        bytes.Put(profile.muwWidest);
        bytes.Put(profile.muwTallest);
        bytes.Put(profile.mlOffsetX);
        bytes.Put(profile.mlOffsetY);
        for (const SDScriptRow& row : profile.maRows) {
            bytes.Put(static_cast<uint16_t>(row.maFrames.size()));
            bytes.Put(row.muwActionFrame);
            bytes.Put(row.mlPointX);
            bytes.Put(row.mlPointY);
            bytes.Put(row.muwAnimation);
            for (const SDScriptFrame& frame : row.maFrames) {
                bytes.Put(frame.mulBankIndex);
                bytes.Put(frame.muwWait);
                bytes.Put(frame.mswDistance);
                bytes.Put(frame.mswLeft);
                bytes.Put(frame.mswTop);
                bytes.Put(frame.muwSound);
            }
        }
    }
    SDOutputFile out(path);
    out.PutBytes(bytes.Get());
    return out.Finish();
}
