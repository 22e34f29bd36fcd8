// Builds the bytes of a chunked level file in memory: nested chunks of a four-character tag, a 32-bit
// size of what follows it and a 32-bit version, the fields little-endian. A chunk is opened, filled and
// closed; closing writes its size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SDChunkWriter
{
public:
    void Begin(const std::string& tag, uint32_t version);
    void End();

    void U8(uint8_t value);
    void U16(uint16_t value);
    void I16(int16_t value);
    void U32(uint32_t value);
    void Bytes(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& GetBytes() const { return maubBytes; }
    // Writes the bytes to the file; false when it cannot be written or a chunk is still open.
    bool Write(const std::string& path) const;

private:
    std::vector<uint8_t> maubBytes;
    std::vector<size_t> mSizeFields;   // of the open chunks, innermost last
};
