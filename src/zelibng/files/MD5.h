// An MD5 digest (RFC 1321). Saved streams carry the digest of a section name as their signature, and
// the console shows digests in hexadecimal.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZEFile;

class MD5
{
public:
    static constexpr int kDigestSize = 16;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    MD5();
    // The digest of empty input, finalised at once; the file is not read.
    explicit MD5(ZEFile& file);

    // Ignored once finalised.
    void update(const unsigned char* input, unsigned length);
    void finalize();
    bool IsFinalized() const { return mbFinalized; }

    // The 16 digest bytes; empty before finalisation.
    std::vector<std::uint8_t> raw_digest() const;
    // 32 lower-case hexadecimal digits, first byte first; empty before finalisation.
    std::string hex_digest() const;
    const Digest& GetDigest() const { return mDigest; }

    bool operator==(const MD5& other) const { return mDigest == other.mDigest; }
    bool operator!=(const MD5& other) const { return !(*this == other); }

    // Reads or writes the 16 digest bytes by the file's mode; the file's result. A digest read is final.
    int Serialize(ZEFile& file);

private:
    void Transform(const std::uint8_t block[64]);

    std::array<std::uint32_t, 4> mState;
    std::uint64_t mullBitCount = 0;
    std::array<std::uint8_t, 64> mBuffer = {};
    Digest mDigest = {};
    bool mbFinalized = false;
};
