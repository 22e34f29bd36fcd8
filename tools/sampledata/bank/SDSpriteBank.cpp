/*
 * Packs pictures into frames of 16-bit words and writes them as a bank file with an index. A
 * picture is encoded either as rows of opaque spans, through Encode or EncodeCropped followed by
 * Add, or as dictionary entries through AddVectorFrame, which calls Add itself. Add stores equal
 * frames once and returns the index by which a frame is known. A dictionary has to be added before
 * frames that use its slot, and Write comes last, since it saves what has been gathered so far.
 */
#include "sampledata/bank/SDSpriteBank.h"

#include "game/sprites/OWFrameDecoding.h"
#include "sampledata/resources/SDOutputFile.h"
#include "zelibng/graphics/ZEPicture.h"

#include <algorithm>

namespace {

// Rows of the picture from top to bottom, columns from left to right, in its own coordinates.
void EncodeRows(const ZEPicture& picture, int left, int top, int width, int height,
                std::vector<uint16_t>& data)
{
    // Each row becomes its first and last opaque column, counted from left, and then every pixel
    // between them, transparent ones included. A row opaque only at columns 2 and 4 gives 2, 4 and
    // three pixels: five words.
    for (int y = top; y < top + height; ++y) {
        int first = -1;
        int last = -1;
        for (int x = left; x < left + width; ++x)
            if (picture.GetPixel16(uint16_t(x), uint16_t(y)) != OWpixel::kTransparent) {
                first = first < 0 ? x : first;
                last = x;
            }
        // An empty row still takes two words, so that the rows after it can be found by reading in
        // sequence.
        if (first < 0) {
            data.insert(data.end(), {OWpixel::kNoColumn, OWpixel::kNoColumn});
            continue;
        }
        data.push_back(static_cast<uint16_t>(first - left));
        data.push_back(static_cast<uint16_t>(last - left));
        for (int x = first; x <= last; ++x)
            data.push_back(picture.GetPixel16(uint16_t(x), uint16_t(y)));
    }
}

}   // namespace

SDBankFrame SDSpriteBank::Encode(const ZEPicture& picture)
{
    SDBankFrame frame;
    // The full size is kept, transparent margins included; EncodeCropped is the one that trims
    // them.
    frame.muwWidth = picture.GetWidth();
    frame.muwHeight = picture.GetHeight();
    EncodeRows(picture, 0, 0, frame.muwWidth, frame.muwHeight, frame.mData);
    return frame;
}

SDBankFrame SDSpriteBank::EncodeCropped(const ZEPicture& picture)
{
    // The bounds start inside out, so the first opaque pixel sets all four, and right stays -1
    // when there is none.
    int left = picture.GetWidth(), top = picture.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (picture.GetPixel16(uint16_t(x), uint16_t(y)) != OWpixel::kTransparent) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    SDBankFrame frame;
    // A wholly transparent picture becomes a frame of one pixel with one empty row, so no frame
    // has a size of zero.
    if (right < 0) {
        frame.muwWidth = frame.muwHeight = 1;
        frame.mData = {OWpixel::kNoColumn, OWpixel::kNoColumn};
        return frame;
    }
    // Both bounds are inclusive, hence the + 1: opaque columns 5 to 9 give a width of 5 and a left
    // of 5, and the rows then count their columns from there.
    frame.muwWidth = static_cast<uint16_t>(right - left + 1);
    frame.muwHeight = static_cast<uint16_t>(bottom - top + 1);
    frame.mswLeft = static_cast<int16_t>(left);
    frame.mswTop = static_cast<int16_t>(top);
    EncodeRows(picture, left, top, frame.muwWidth, frame.muwHeight, frame.mData);
    return frame;
}

uint32_t SDSpriteBank::Add(const SDBankFrame& frame)
{
    // Equal words do not prove equal frames: one empty row reads the same at any width. Size and
    // dictionary are therefore compared too, and one key can hold several indices.
    std::vector<uint32_t>& same = mByData[frame.mData];
    for (const uint32_t index : same) {
        const SDBankFrame& other = mFrames[index];
        if (other.muwWidth == frame.muwWidth && other.muwHeight == frame.muwHeight &&
            other.muwDictionary == frame.muwDictionary)
            return index;
    }
    SDBankFrame stored = frame;
    // Callers that need the place must take it from their own frame, as the stored one has lost
    // it.
    stored.mswLeft = stored.mswTop = 0;   // the place belongs to the sprite script, not the bank
    mFrames.push_back(std::move(stored));
    same.push_back(static_cast<uint32_t>(mFrames.size() - 1));
    return static_cast<uint32_t>(mFrames.size() - 1);
}

// The result is the slot that AddVectorFrame expects. The pixels must come in whole groups of
// kGroupWidth, because entries are counted by division.
uint16_t SDSpriteBank::AddDictionary(const std::vector<uint16_t>& pixels)
{
    mDictionaries.push_back(pixels);
    return static_cast<uint16_t>(mDictionaries.size() - 1);
}

bool SDSpriteBank::AddVectorFrame(const ZEPicture& picture, uint16_t slot, uint32_t& frame)
{
    // Every row must divide into whole groups, and the slot must come from AddDictionary;
    // otherwise nothing is changed.
    if (picture.GetWidth() % kGroupWidth != 0 || slot >= mDictionaries.size())
        return false;
    std::vector<uint16_t>& dictionary = mDictionaries[slot];
    SDBankFrame vector;
    vector.muwWidth = picture.GetWidth();
    vector.muwHeight = picture.GetHeight();
    vector.muwDictionary = slot;
    for (uint16_t y = 0; y < vector.muwHeight; ++y)
        for (uint16_t x = 0; x < vector.muwWidth; x += kGroupWidth) {
            uint16_t group[kGroupWidth];
            for (uint16_t i = 0; i < kGroupWidth; ++i)
                group[i] = picture.GetPixel16(uint16_t(x + i), y);
            size_t entry = 0;
            // Counted afresh for each group, since the dictionary may have grown by the previous
            // one.
            const size_t entries = dictionary.size() / kGroupWidth;
            while (entry < entries &&
                   !std::equal(group, group + kGroupWidth, dictionary.begin() + long(entry * kGroupWidth)))
                ++entry;
            // An unknown group is appended, and entry already holds its index: with 5 entries, 0
            // to 4, the new one is 5. When the dictionary is full the call fails without setting
            // frame, but groups appended earlier in the call remain.
            if (entry == entries) {
                if (entries == kLargestDictionary)
                    return false;
                dictionary.insert(dictionary.end(), group, group + kGroupWidth);
            }
            vector.mData.push_back(static_cast<uint16_t>(entry));
        }
    frame = Add(vector);
    return true;
}

// The size in bytes that the bank file will have, without the index.
size_t SDSpriteBank::GetDataSize() const
{
    size_t bytes = 0;
    for (const SDBankFrame& frame : mFrames)
        bytes += frame.mData.size() * sizeof(uint16_t);
    return bytes;
}

bool SDSpriteBank::Write(const std::filesystem::path& data) const
{
    // An empty bank is refused before either file is opened.
    if (mFrames.empty())
        return false;
    std::vector<uint8_t> bankBytes;
    bankBytes.reserve(GetDataSize());
    SDOutputFile index(data / "tarlenkestrow.dic");
    index.Put(kStamp);
    index.Put(static_cast<uint16_t>(mDictionaries.size()));
    for (const std::vector<uint16_t>& dictionary : mDictionaries) {
        index.Put(static_cast<uint16_t>(dictionary.size() / kGroupWidth));
        for (const uint16_t pixel : dictionary)
            index.Put(pixel);
    }
    index.Put(static_cast<uint32_t>(mFrames.size()));
    // Frames lie in the bank without gaps, so each position is the sum of the lengths before it:
    // frames of 10 and 4 words start at 0 and 20, and the next at 28.
    uint32_t position = 0;
    for (const SDBankFrame& frame : mFrames) {
        const auto length = static_cast<uint32_t>(frame.mData.size() * sizeof(uint16_t));
        index.Put(frame.muwWidth);
        index.Put(frame.muwHeight);
        index.Put(position);
        index.Put(length);
        index.Put(frame.muwDictionary);
        for (const uint16_t word : frame.mData) {
            // Low byte first, whatever the byte order of the machine running this.
            bankBytes.push_back(static_cast<uint8_t>(word & 0xFF));
            bankBytes.push_back(static_cast<uint8_t>(word >> 8));
        }
        position += length;
    }
    SDOutputFile bank(data / "tarlenkestrow.bks");
    bank.PutBytes(bankBytes);
    // Finished on its own line so that a failed index cannot short-circuit it; both files are
    // closed off and both must succeed.
    const bool bankWritten = bank.Finish();
    return index.Finish() && bankWritten;
}
