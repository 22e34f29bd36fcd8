/*
 * Hashes bytes as they arrive: update gathers them in a 64-byte buffer and runs Transform on each
 * full block, and finalize sends the padding through update as well before it writes the state out
 * as the digest. The running bit count also tells how full the buffer is, so no separate fill
 * counter is kept. Once the object is final, its digest no longer changes through update or
 * finalize. Serialize moves the digest alone, without the hashing state.
 */
#include "zelibng/files/MD5.h"

#include "zelibng/files/ZEFile.h"

#include <cstdio>
#include <cstring>

namespace {

const std::array<std::uint32_t, 4> kInitialState = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
const int kBlockSize = 64;
const int kLengthOffset = 56;

// Per-round shift amounts and the sine table of RFC 1321.
const int kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                         5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                         4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                         6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

std::uint32_t RotateLeft(std::uint32_t value, int count)
{
    // The count must lie between 1 and 31, since a shift by 32 is undefined; kShifts holds 4 to
    // 23.
    return (value << count) | (value >> (32 - count));
}

}   // namespace

MD5::MD5() : mState(kInitialState) {}

MD5::MD5(ZEFile&) : MD5()
{
    finalize();
}

void MD5::Transform(const std::uint8_t block[64])
{
    std::uint32_t words[16];
    // The words are put together low byte first, whatever the machine's own order: the bytes 01 02
    // 00 00 give 0x0201.
    for (std::size_t i = 0; i < 16; ++i)
        words[i] = static_cast<std::uint32_t>(block[i * 4]) |
                   static_cast<std::uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<std::uint32_t>(block[i * 4 + 2]) << 16 |
                   static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;

    std::uint32_t a = mState[0], b = mState[1], c = mState[2], d = mState[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each group of 16 steps uses every word once, in its own order; this one starts with
            // words 1, 6 and 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The old d becomes a only after the sum below has used the old a.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kSines[i] + words[g], kShifts[i]);
        a = next;
    }
    mState[0] += a;
    mState[1] += b;
    mState[2] += c;
    mState[3] += d;
}

void MD5::update(const unsigned char* input, unsigned length)
{
    if (mbFinalized)
        return;
    // Taken before the count grows: after 70 bytes the buffer holds 6, and new bytes go in behind
    // them.
    auto used = static_cast<unsigned>((mullBitCount / 8) % kBlockSize);
    mullBitCount += static_cast<std::uint64_t>(length) * 8;
    for (unsigned i = 0; i < length; ++i) {
        mBuffer[used++] = input[i];
        if (used == kBlockSize) {
            Transform(mBuffer.data());
            used = 0;
        }
    }
}

void MD5::finalize()
{
    if (mbFinalized)
        return;
    // Kept before the padding, because update counts the padding bytes too and the stored length
    // must cover the message alone.
    const std::uint64_t bitCount = mullBitCount;
    const unsigned char kFirstPad = 0x80;
    const unsigned char kZero = 0;
    update(&kFirstPad, 1);
    // Stops 8 bytes short of a full block. A 3-byte message gets 52 zeros; one of 60 bytes has no
    // room left for the length, so its 59 zeros run on into a second block.
    while ((mullBitCount / 8) % kBlockSize != kLengthOffset)
        update(&kZero, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(bitCount >> (8 * i));
    // These 8 bytes fill the block, so update runs the last Transform and mState is complete for
    // the digest below.
    update(length, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            mDigest[i * 4 + j] = static_cast<std::uint8_t>(mState[i] >> (8 * j));
    mBuffer.fill(0);
    // Set last, since update ignores its input once this is true and the padding would be lost.
    mbFinalized = true;
}

std::vector<std::uint8_t> MD5::raw_digest() const
{
    if (!mbFinalized)
        return {};
    return {mDigest.begin(), mDigest.end()};
}

std::string MD5::hex_digest() const
{
    if (!mbFinalized)
        return {};
    std::string text;
    for (std::uint8_t byte : mDigest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

int MD5::Serialize(ZEFile& file)
{
    const int result = file.Serialize(mDigest.data(), kDigestSize);
    // Only a complete read makes the digest final; a write or a failed read leaves the flag as it
    // was.
    if (result == ZEFile::kNoError && file.IsReading())
        mbFinalized = true;
    return result;
}
