// Measures named activities per frame in milliseconds and, when it is destroyed, writes the table of
// all frames as semicolon-separated text ("profile.csv" by default): one column per activity, sorted by
// name, and the whole frame as "Ze Sum".

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One measured activity: the measurement running now, the time gathered in this frame and one sample
// for every finished frame.
struct ZEProfilerEntry
{
    std::string strName;
    std::uint32_t ulStartTick = 0;   // 0 while nothing is measured
    std::uint32_t ulAccumulated = 0;
    std::int16_t wDepth = 0;
    std::vector<std::uint32_t> samples;
};

class ZEProfiler
{
public:
    // The profiler of the run, made with "profile.csv" on first use and written when the program ends.
    static ZEProfiler& GetInstance();
    static ZEProfiler* mpProfiler;

    explicit ZEProfiler(std::string fileName);
    virtual ~ZEProfiler();

    ZEProfiler(const ZEProfiler&) = delete;
    ZEProfiler& operator=(const ZEProfiler&) = delete;

    // A new activity; its key (1, 2, ...).
    unsigned CreateKey(const std::string& name);
    // Nested starts and ends of one key measure from the first start to the last end.
    bool LogStart(unsigned key);
    bool LogEnd(unsigned key);
    bool LogValue(unsigned key, unsigned value);
    void LogEvent(const std::string& text);

    void StartFrame();
    void EndFrame();
    // Drops every finished frame.
    void FlushLog();

    std::size_t GetFrameCount() const { return mvectorFrameEvents.size(); }

private:
    bool IsKey(unsigned key) const { return key < mvectorEntries.size(); }
    void WriteFile();

    unsigned muNextKey = 1;
    std::vector<ZEProfilerEntry> mvectorEntries;
    std::vector<std::string> mvectorFrameEvents;
    std::string mstrFileName;
    std::string mstrFrameEvent;
};
