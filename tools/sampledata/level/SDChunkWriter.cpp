/*
 * Appends tagged chunks to a byte buffer, low byte first, and saves the finished buffer to a file.
 * Begin and End must pair up like brackets, since a stack of size field positions tells End which
 * chunk it closes.
 */
#include "sampledata/level/SDChunkWriter.h"

#include <cassert>
#include <fstream>

namespace {

constexpr size_t kTagSize = 4;

}   // namespace

void SDChunkWriter::Begin(const std::string& tag, uint32_t version)
{
    assert(tag.size() == kTagSize);
    maubBytes.insert(maubBytes.end(), tag.begin(), tag.end());
    mSizeFields.push_back(maubBytes.size());
    U32(0);
    U32(version);
}

void SDChunkWriter::End()
{
    assert(!mSizeFields.empty());
    const size_t field = mSizeFields.back();
    mSizeFields.pop_back();
    // Leaves out the tag and the field itself but counts the version and nested chunks: a first
    // chunk without content has its field at 4 and ends at 12, giving 4.
    const auto size = static_cast<uint32_t>(maubBytes.size() - field - sizeof(uint32_t));
    for (size_t i = 0; i < sizeof size; ++i)
        maubBytes[field + i] = static_cast<uint8_t>(size >> (8 * i));
}

void SDChunkWriter::U8(uint8_t value)
{
    maubBytes.push_back(value);
}

void SDChunkWriter::U16(uint16_t value)
{
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void SDChunkWriter::I16(int16_t value)
{
    U16(static_cast<uint16_t>(value));
}

void SDChunkWriter::U32(uint32_t value)
{
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

void SDChunkWriter::Bytes(const std::vector<uint8_t>& bytes)
{
    maubBytes.insert(maubBytes.end(), bytes.begin(), bytes.end());
}

bool SDChunkWriter::Write(const std::string& path) const
{
    // Checked before opening, because opening truncates whatever the file held.
    if (!mSizeFields.empty())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(maubBytes.data()),
              static_cast<std::streamsize>(maubBytes.size()));
    return static_cast<bool>(out);
}
