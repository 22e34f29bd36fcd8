/*
 * Makes damaged copies of a file that can be made again from a variant number, and judges how the
 * process reading them ended. A sweep takes the original from ReadBytes, passes it to Damage with
 * one number after another and stores the results with WriteBytes. The reading process calls
 * GuardReader first, and its exit status goes to EndedSoundly, which counts it in sEndings until
 * TellEndings prints and clears the figures.
 */
#include "sturdy/FileDamage.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "support/Sanitizers.h"
#ifdef TK_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Changing this seed, the limits below or the order of the random draws gives the variant numbers
// other damage, so numbers noted for replay would lose their meaning.
constexpr uint32_t kSeed = 0x5EED0001;
// Cuts at the first lengths meet the headers' fields one by one; later cuts fall anywhere.
constexpr uint32_t kFixedCuts[] = {0, 1, 2, 3, 4, 6, 8, 12, 16, 20, 24, 32, 48, 64};
// Half the corruptions land in the first bytes, where the headers, counts and sizes are.
constexpr uint32_t kHeadBytes = 256;
constexpr uint32_t kMaxFlips = 8;
constexpr uint32_t kMaxRun = 16;
constexpr uint8_t kFills[] = {0x00, 0xFF, 0x7F, 0x80};

Endings sEndings;

// The size must not be zero, as the remainder would be undefined; Damage sends empty files to the
// cutting branch instead.
uint32_t Place(std::mt19937& random, uint32_t size)
{
    const uint32_t span = (random() % 2 == 0) ? std::min(size, kHeadBytes) : size;
    return static_cast<uint32_t>(random() % span);
}

}   // namespace

DamagedFile Damage(const FileBytes& original, uint32_t variant)
{
    DamagedFile out{original, {}};
    std::ostringstream description;
    const uint32_t size = static_cast<uint32_t>(original.size());
    // The unsigned product wraps and spreads neighbouring variants over distant seeds.
    std::mt19937 random(kSeed ^ (variant * 2654435761u));
    const uint32_t cuts = static_cast<uint32_t>(std::size(kFixedCuts));
    if (size == 0 || variant % 3 == 0) {
        // Variants 0, 3 and 6 take the fixed cuts 0, 1 and 2. With 14 fixed cuts, variant 42 is
        // the first with a random length.
        const uint32_t turn = variant / 3;
        uint32_t length =
            turn < cuts ? kFixedCuts[turn] : static_cast<uint32_t>(random() % std::max(size, 1u));
        // Keeps a cut below the full length, so that something is lost: a fixed cut of 64 on a
        // file of 10 bytes becomes 9.
        length = std::min(length, size == 0 ? 0u : size - 1);
        out.bytes.resize(length);
        description << "cut to " << length << " of " << size << " bytes";
    } else if (variant % 3 == 1) {
        const uint32_t flips = 1 + static_cast<uint32_t>(random() % kMaxFlips);
        description << "bits flipped at";
        for (uint32_t i = 0; i < flips; ++i) {
            const uint32_t at = Place(random, size);
            out.bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
            description << ' ' << at;
        }
    } else {
        const uint32_t at = Place(random, size);
        // The run stops at the file's end: with 100 bytes and a start at 95, at most 5 are
        // overwritten.
        const uint32_t run = std::min(1 + static_cast<uint32_t>(random() % kMaxRun), size - at);
        const bool noise = random() % 3 == 0;
        const uint8_t fill = kFills[random() % std::size(kFills)];
        for (uint32_t i = 0; i < run; ++i)
            out.bytes[at + i] = noise ? static_cast<uint8_t>(random()) : fill;
        description << run << " bytes overwritten at " << at << " with ";
        if (noise)
            description << "noise";
        else
            description << unsigned(fill);
    }
    out.description = description.str();
    return out;
}

uint32_t VariantsPerKind(uint32_t shortCount)
{
    const char* text = std::getenv("TK_DAMAGE_VARIANTS");
    if (text == nullptr || *text == '\0')
        return shortCount;
    const unsigned long count = std::strtoul(text, nullptr, 10);
    // Text that is not a number also parses as 0, and so falls back to the short count.
    return count == 0 ? shortCount : static_cast<uint32_t>(count);
}

FileBytes ReadBytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives empty bytes and no error, so callers must check for that.
    std::ifstream file(path, std::ios::binary);
    return FileBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const FileBytes& bytes)
{
    std::filesystem::remove(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void GuardReader(unsigned seconds)
{
#ifdef TK_ADDRESS_SANITIZER
    // The sanitizer's usual exit status is 1, which would count as a fatal report.
    __sanitizer_set_death_callback([] { std::_Exit(kSanitizerStatus); });
#endif
    // The game's media layer ignores the alarm signal: a watch of its own kills the process instead.
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        // SIGKILL cannot be caught or ignored, and EndedSoundly counts it as unsound.
        kill(getpid(), SIGKILL);
    }).detach();
}

bool EndedSoundly(int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        ++sEndings.played;
        return true;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
        ++sEndings.fatal;
        return true;
    }
    ++sEndings.unsound;
    return false;
}

void TellEndings(const std::string& name)
{
    std::printf("damage: %s: %u variants, %u played on or refused, %u fatal reports, %u unsound\n",
                name.c_str(), sEndings.played + sEndings.fatal + sEndings.unsound, sEndings.played,
                sEndings.fatal, sEndings.unsound);
    // Keeps one sweep's figures out of the next.
    sEndings = {};
}
