// How a script calls into the host: the native argument buffer of a machine as its natives see it, the
// shape of a native function and of an entry of the native table, and the taking of a native's arguments.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

struct VMNativeStack
{
    static constexpr int kWordCount = 12;
    static constexpr int kBufferSize = kWordCount * 4;

    std::uint8_t* mpBuffer = nullptr;   // the calling machine's buffer of kBufferSize bytes
    std::int32_t mslTop = 0;            // byte offset of the first free byte
};

// A native takes its arguments off the calling machine's buffer and returns one 32-bit word.
using VMNativeFunction = std::int32_t (*)(VMNativeStack*);

// An entry of the native table: the function and the number of argument words it takes, which the
// machine checks against the buffer before it calls.
struct VMNative
{
    VMNativeFunction mpFunction = nullptr;
    std::int32_t mslWordCount = 0;
};

// The arguments of one native call, popped off the buffer at once and copied, first argument first. The
// buffer is free again as soon as this is made, so the native may run events that push their own natives'
// arguments over the same words.
class VMNativeArguments
{
public:
    VMNativeArguments(VMNativeStack& stack, int count)
    {
        const int taken = std::clamp(count, 0, stack.mslTop / 4);
        stack.mslTop -= 4 * taken;
        std::memcpy(maslWords.data(), stack.mpBuffer + stack.mslTop, 4 * static_cast<std::size_t>(taken));
    }

    std::int32_t Int(int k) const { return maslWords[k]; }
    std::uint32_t UInt(int k) const { return static_cast<std::uint32_t>(maslWords[k]); }
    float Float(int k) const { return std::bit_cast<float>(maslWords[k]); }
    bool Bool(int k) const { return maslWords[k] != 0; }

private:
    std::array<std::int32_t, VMNativeStack::kWordCount> maslWords{};
};
