#include "FuzzInput.h"

#include "game/core/OWGlobalOptions.h"
#include "launcher/OWStartUp.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

namespace {

constexpr size_t kLengthBytes = 4;

// Thrown by the fatal report in place of the end of the process.
struct FatalReport
{};

const FuzzTarget& Target()
{
    static const FuzzTarget target = MakeFuzzTarget();
    return target;
}

std::thread::id gInputThread;
bool gInInput = false;
// The inputs this process has read, the one being read included.
size_t gInputsRead = 0;

void WriteSeeds(const char* folder)
{
    const FuzzTarget& target = Target();
    std::vector<FuzzBytes> seeds;
    if (target.seeds) {
        seeds = target.seeds();
    } else {
        std::vector<FuzzBytes> files;
        for (const std::string& file : target.files)
            files.push_back(ReadFile(file));
        seeds.push_back(PackInput(files));
    }
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < seeds.size(); ++i) {
        const std::string name = "seed-" + std::to_string(i);
        std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(seeds[i].data()),
                   static_cast<std::streamsize>(seeds[i].size()));
    }
}

}   // namespace

// The game's error report, as the fuzz targets link it: the fatal one ends the input that the fuzzing
// thread reads, unwinding what the reader made. Where unwinding the game's objects is not what the
// game does (a whole mission: the report ends the process there before any destructor runs),
// TK_FUZZ_FATAL_EXITS asks for the game's own end, and libFuzzer's fork mode starts the next process.
extern "C" void __wrap__Z7ZEErrorbPKciS0_z(bool fatal, const char* file, int line, const char*, ...)
{
    if (!fatal)
        return;
    static const bool exits = std::getenv("TK_FUZZ_FATAL_EXITS") != nullptr;
    if (!exits && gInInput && std::this_thread::get_id() == gInputThread)
        throw FatalReport{};
    if (exits) {
        // Fork mode counts a process's inputs from the statistics at the end of its log, which a process
        // that ends here never prints. The status is a success: the report is an ending that the game
        // promises, not a finding, and a replay of the input passes.
        std::fprintf(stderr, "stat::number_of_executed_units: %zu\n", gInputsRead);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    std::fprintf(stderr, "Fatal report outside the input, in %s, line %d\n", file, line);
    std::fflush(nullptr);
    std::_Exit(1);
}

void MakeReaderFolder()
{
    static std::unique_ptr<TemporaryFolder> folder;
    folder = std::make_unique<TemporaryFolder>();
    folder->LinkFolder(std::filesystem::path(TK_SAMPLE_DATA_ROOT) / "Data", "Data");
    std::filesystem::current_path(folder->Path());
    setenv("HOME", folder->Path().c_str(), 1);
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        unsetenv(variable);
    gGlobalOptions.SetStartValues();
    TestScreen();
    CreateUserDirectories();
}

std::vector<FuzzBytes> SplitInput(const uint8_t* data, size_t size, size_t files)
{
    std::vector<FuzzBytes> parts;
    size_t at = 0;
    for (size_t file = 0; file < files; ++file) {
        size_t length = size - at;
        if (file + 1 < files) {
            uint32_t stated = 0;
            for (size_t byte = 0; byte < kLengthBytes && at < size; ++byte, ++at)
                stated |= static_cast<uint32_t>(data[at]) << (8 * byte);
            length = std::min<size_t>(stated, size - at);
        }
        parts.emplace_back(data + at, data + at + length);
        at += length;
    }
    return parts;
}

FuzzBytes PackInput(const std::vector<FuzzBytes>& files)
{
    FuzzBytes input;
    for (size_t file = 0; file < files.size(); ++file) {
        if (file + 1 < files.size()) {
            const auto length = static_cast<uint32_t>(files[file].size());
            for (size_t byte = 0; byte < kLengthBytes; ++byte)
                input.push_back(static_cast<uint8_t>(length >> (8 * byte)));
        }
        input.insert(input.end(), files[file].begin(), files[file].end());
    }
    return input;
}

FuzzBytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return FuzzBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const FuzzBytes& bytes)
{
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gInputThread = std::this_thread::get_id();
    Target();
    if (const char* seeds = std::getenv("TK_FUZZ_SEEDS"); seeds != nullptr && *seeds != '\0')
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer tries the empty input first in every process; an empty file ends most readers in the
    // fatal report at once, which in fork mode would end every process before it fuzzes.
    if (size == 0)
        return 0;
    const FuzzTarget& target = Target();
    const std::vector<FuzzBytes> files = SplitInput(data, size, target.files.size());
    for (size_t file = 0; file < files.size(); ++file)
        WriteFile(target.files[file], files[file]);
    ++gInputsRead;
    gInInput = true;
    try {
        target.read();
    } catch (const FatalReport&) {
    }
    gInInput = false;
    return 0;
}
