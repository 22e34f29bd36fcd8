/*
 * Gathers times, values and event text during a frame and turns them into one table row when the
 * frame ends. A key is an index into the entry vector, with entry 0 reserved for the whole frame.
 * Each frame runs from StartFrame to EndFrame, which adds one sample to every entry, and the
 * destructor writes the rows still held.
 */
#include "zelibng/base/ZEProfiler.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZEFormat.h"
#include "zelibng/files/ZEFile.h"

#include <SDL_timer.h>

#include <algorithm>

ZEProfiler* ZEProfiler::mpProfiler = nullptr;

namespace {

const char* const kDefaultFileName = "profile.csv";
const char* const kSumName = "Ze Sum";
const char* const kLineEnd = "\r\n";

}   // namespace

ZEProfiler& ZEProfiler::GetInstance()
{
    static std::unique_ptr<ZEProfiler> profiler;
    // The constructor sets mpProfiler itself, so a profiler built elsewhere is returned here as
    // long as it lives.
    if (mpProfiler == nullptr)
        profiler = std::make_unique<ZEProfiler>(kDefaultFileName);
    return *mpProfiler;
}

ZEProfiler::ZEProfiler(std::string fileName) : mstrFileName(std::move(fileName))
{
    // Must be the first entry: EndFrame times the frame through index 0, and CreateKey counts from
    // 1.
    mvectorEntries.push_back({kSumName, 0, 0, 0, {}});
    mpProfiler = this;
}

ZEProfiler::~ZEProfiler()
{
    WriteFile();
    if (mpProfiler == this)
        mpProfiler = nullptr;
}

unsigned ZEProfiler::CreateKey(const std::string& name)
{
    // A late activity gets zeros for the frames already finished, so its column lines up.
    mvectorEntries.push_back({name, 0, 0, 0, std::vector<std::uint32_t>(mvectorFrameEvents.size(), 0)});
    return muNextKey++;
}

bool ZEProfiler::LogStart(unsigned key)
{
    if (!IsKey(key))
        return false;
    ZEProfilerEntry& entry = mvectorEntries[key];
    // Only the outermost start takes the time. Starts at 100 and 110 with ends at 130 and 150 add
    // 50 once, not 20 and 50.
    if (entry.wDepth++ == 0)
        entry.ulStartTick = SDL_GetTicks();
    return true;
}

bool ZEProfiler::LogEnd(unsigned key)
{
    if (!IsKey(key))
        return false;
    ZEProfilerEntry& entry = mvectorEntries[key];
    if (--entry.wDepth == 0) {
        entry.ulAccumulated += SDL_GetTicks() - entry.ulStartTick;
        entry.ulStartTick = 0;
    }
    return true;
}

bool ZEProfiler::LogValue(unsigned key, unsigned value)
{
    if (!IsKey(key))
        return false;
    // Replaces what the frame has gathered for this key instead of adding to it.
    mvectorEntries[key].ulAccumulated = value;
    return true;
}

void ZEProfiler::LogEvent(const std::string& text)
{
    // Pieces are joined without a separator. StartFrame clears the text, so only events logged
    // between it and EndFrame reach the row.
    mstrFrameEvent += text;
}

void ZEProfiler::StartFrame()
{
    mstrFrameEvent.clear();
    mvectorEntries[0].ulStartTick = SDL_GetTicks();
}

void ZEProfiler::EndFrame()
{
    mvectorFrameEvents.push_back(mstrFrameEvent);
    const std::uint32_t now = SDL_GetTicks();
    mvectorEntries[0].samples.push_back(now - mvectorEntries[0].ulStartTick);
    for (std::size_t i = 1; i < mvectorEntries.size(); ++i)
        mvectorEntries[i].samples.push_back(mvectorEntries[i].ulAccumulated);
    // Start ticks are cleared along with the sums, so a measurement has to end before its frame
    // does.
    for (ZEProfilerEntry& entry : mvectorEntries) {
        entry.ulStartTick = 0;
        entry.ulAccumulated = 0;
    }
}

void ZEProfiler::FlushLog()
{
    // Samples and event texts go together to keep columns and rows equally long. The entries stay,
    // so keys remain valid, and row numbers begin at 1 again.
    for (ZEProfilerEntry& entry : mvectorEntries)
        entry.samples.clear();
    mvectorFrameEvents.clear();
}

void ZEProfiler::WriteFile()
{
    // Pointers are sorted rather than the entries, whose positions are the keys. Activities with
    // equal names keep their order of creation.
    std::vector<const ZEProfilerEntry*> sorted;
    for (const ZEProfilerEntry& entry : mvectorEntries)
        sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ZEProfilerEntry* a, const ZEProfilerEntry* b) {
        return a->strName < b->strName;
    });

    ZEFile file(mstrFileName, ZEfileMode::Write);
    if (!file.IsOpen()) {
        ZEError(false, __FILE__, __LINE__, "Unable to write log file in the ZEProfiler");
        return;
    }
    std::string text = "#;Event;";
    for (const ZEProfilerEntry* entry : sorted)
        text += entry->strName + ";";
    text += kLineEnd;
    for (std::size_t frame = 0; frame < mvectorFrameEvents.size(); ++frame) {
        text += ZEFormat("%u;\"%s\";", static_cast<unsigned>(frame + 1), mvectorFrameEvents[frame].c_str());
        for (const ZEProfilerEntry* entry : sorted)
            text += ZEFormat("%u;", frame < entry->samples.size() ? entry->samples[frame] : 0u);
        text += kLineEnd;
    }
    file.Serialize(text.data(), static_cast<int>(text.size()));
}
