// Loading speed of the file stream: per-field serialisation, line reading and saved records with their
// signatures, which the level and save loaders use for every field.

#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

const int kFields = 100000;

std::string BenchPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void WriteFields(const std::string& path)
{
    // Reading and writing use the same Serialize call; the mode the file was opened with decides
    // the direction.
    ZEFile file(path, ZEfileMode::Write);
    for (std::uint32_t i = 0; i < kFields; ++i)
        file.Serialize(i);
}

void BM_SerializeU32Fields(benchmark::State& state)
{
    const std::string path = BenchPath("tk-bench-fields.bin");
    WriteFields(path);
    for (auto _ : state) {
        // The file is opened anew in each iteration, so reading starts at the first field and the
        // time includes the opening.
        ZEFile file(path, ZEfileMode::Read);
        // The sum of 0 to 99999 is 4999950000, which does not fit 32 bits; unsigned arithmetic
        // wraps it to 704982704. It only keeps the reads from being optimised away.
        std::uint32_t sum = 0;
        for (int i = 0; i < kFields; ++i) {
            std::uint32_t value = 0;
            file.Serialize(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kFields);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SerializeU32Fields);

void BM_ReadLines(benchmark::State& state)
{
    const std::string path = BenchPath("tk-bench-lines.csv");
    {
        // The inner block closes the writer before the timed loop opens the same path for reading.
        ZEFile file(path, ZEfileMode::Write);
        std::string line = "Soldier;12;40;Sword;Shield;0;1;2;3;4;5\r\n";
        for (int i = 0; i < kFields / 10; ++i)
            file.Serialize(line.data(), static_cast<int>(line.size()));
    }
    for (auto _ : state) {
        ZEFile file(path, ZEfileMode::Read);
        std::string line;
        std::size_t bytes = 0;
        // A false answer with text in the line still counts, so a last line without a line end is
        // not lost. The loop ends at a false answer with an empty line.
        while (file.ReadLine(line) || !line.empty())
            bytes += line.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * (kFields / 10));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLines);

void BM_SignedRecords(benchmark::State& state)
{
    const std::string path = BenchPath("tk-bench-records.bin");
    const int kRecords = 10000;
    for (auto _ : state) {
        ZEFile file(path, ZEfileMode::Write);
        std::uint16_t countdown = 25;
        bool revealed = true;
        // Each record is a temporary that is gone at the end of its statement, before the next one
        // starts on the same file.
        for (int i = 0; i < kRecords; ++i)
            ZERecord(file, "OWExample").Field(countdown).Field(revealed).Succeeded();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SignedRecords);

}   // namespace
