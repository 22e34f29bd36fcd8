// Hand-made level records for the map tests: little-endian fields appended one after the other, then
// read back through a real file.
#pragma once

#include "zelibng/files/ZEFile.h"

#include "support/TemporaryFolder.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

class MapRecord
{
public:
    MapRecord& U8(uint8_t value) { return Raw(&value, 1); }
    MapRecord& U16(uint16_t value) { return Raw(&value, 2); }
    MapRecord& I16(int16_t value) { return Raw(&value, 2); }
    MapRecord& U32(uint32_t value) { return Raw(&value, 4); }
    MapRecord& Text(const std::string& text) { return Raw(text.data(), text.size()); }
    // An outline record: a reserved byte, the count, the points, a reserved byte.
    MapRecord& Outline(std::initializer_list<std::pair<int16_t, int16_t>> points)
    {
        U8(0).U16(static_cast<uint16_t>(points.size()));
        for (const auto& [x, y] : points)
            I16(x).I16(y);
        return U8(0);
    }
    const std::string& Bytes() const { return mBytes; }

private:
    MapRecord& Raw(const void* data, size_t size)
    {
        mBytes.append(static_cast<const char*>(data), size);
        return *this;
    }

    std::string mBytes;
};

// A record written to a file of its own and opened for reading.
class RecordFile
{
public:
    explicit RecordFile(const MapRecord& record) : RecordFile(record.Bytes()) {}
    explicit RecordFile(const std::string& bytes)
    {
        mFolder.Write("record", bytes);
        mFile = std::make_unique<ZEFile>(mFolder / "record", ZEfileMode::Read);
    }
    ZEFile& operator*() { return *mFile; }

private:
    TemporaryFolder mFolder;
    std::unique_ptr<ZEFile> mFile;
};
