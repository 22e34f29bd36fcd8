// The byte stream under the compiled-script format: one set of field operations that reads from a file's
// bytes or appends to a new file's bytes, so that the format is written down once for both directions.
// Reading never passes the end of the bytes; the first field that does not fit marks the stream failed,
// and every later field then does nothing.

#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class SCStream
{
public:
    // A stream for reading BYTES.
    explicit SCStream(std::vector<std::uint8_t> bytes) : maubBytes(std::move(bytes)), mbReading(true) {}
    // A stream for writing, empty.
    SCStream() = default;

    bool IsReading() const { return mbReading; }
    bool Failed() const { return mbFailed; }
    void Fail() { mbFailed = true; }
    const std::vector<std::uint8_t>& GetBytes() const { return maubBytes; }

    // Bytes not read yet; 0 when writing.
    std::int64_t BytesLeft() const
    {
        return mbReading ? static_cast<std::int64_t>(maubBytes.size() - mulPosition) : 0;
    }

    void Raw(void* data, std::size_t length)
    {
        if (mbFailed)
            return;
        if (!mbReading) {
            const auto* first = static_cast<const std::uint8_t*>(data);
            maubBytes.insert(maubBytes.end(), first, first + length);
            return;
        }
        if (length > maubBytes.size() - mulPosition) {
            mbFailed = true;
            return;
        }
        std::memcpy(data, maubBytes.data() + mulPosition, length);
        mulPosition += length;
    }

    void Field(std::uint8_t& value) { Raw(&value, 1); }

    void Field(std::int32_t& value)
    {
        std::uint32_t bits = static_cast<std::uint32_t>(value);
        std::uint8_t bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        Raw(bytes, sizeof bytes);
        if (mbReading && !mbFailed) {
            bits = 0;
            for (int i = 0; i < 4; ++i)
                bits |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
            value = static_cast<std::int32_t>(bits);
        }
    }

    void Field(float& value)
    {
        std::int32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Field(bits);
        if (mbReading && !mbFailed)
            std::memcpy(&value, &bits, sizeof value);
    }

    // A name: its length in LENGTHWIDTH bytes (1 or 4), then its bytes without terminator. A length above
    // LIMIT fails the stream in both directions. A name read is cut at its first zero byte.
    void Name(std::string& name, int lengthWidth, std::uint32_t limit)
    {
        std::int32_t length = static_cast<std::int32_t>(name.size());
        if (lengthWidth == 1) {
            std::uint8_t shortLength = static_cast<std::uint8_t>(length);
            if (!mbReading && name.size() > 0xFF)
                mbFailed = true;
            Field(shortLength);
            length = shortLength;
        } else {
            if (!mbReading && name.size() > limit)
                mbFailed = true;
            Field(length);
        }
        if (mbFailed || length < 0 || static_cast<std::uint32_t>(length) > limit) {
            mbFailed = true;
            return;
        }
        if (!mbReading) {
            Raw(name.data(), name.size());
            return;
        }
        std::string bytes(static_cast<std::size_t>(length), '\0');
        Raw(bytes.data(), bytes.size());
        if (!mbFailed)
            name.assign(bytes.c_str());
    }

private:
    std::vector<std::uint8_t> maubBytes;
    std::size_t mulPosition = 0;
    bool mbReading = false;
    bool mbFailed = false;
};
