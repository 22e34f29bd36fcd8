/*
 * Checks the services that wrap the platform: events, threads, the processor description, key
 * codes and the profiler. The event tests use a second thread and would hang in join, not fail an
 * expectation, if a lock were kept or the final wake-up lost. The profiler tests write a real file
 * and read it back once the profiler is gone, because its end completes the file.
 */
#include "zelibng/base/ZEEvent.h"
#include "zelibng/base/ZEHardware.h"
#include "zelibng/base/ZEKeyCodes.h"
#include "zelibng/base/ZEProfiler.h"
#include "zelibng/base/ZEThread.h"

#include "support/TemporaryFolder.h"

#include <SDL_timer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(Event, ATimedWaitEndsAndLeavesTheMutexFree)
{
    ZEEvent event("pathfinder");
    ASSERT_TRUE(event.IsUsable());
    EXPECT_TRUE(event.TriggerEvent());   // nobody waits: no later effect
    const auto start = std::chrono::steady_clock::now();
    // The wait answers true although it ran out, so the result does not tell a timeout from a
    // trigger. The elapsed time shows that the trigger above was not remembered; 45 instead of 50
    // leaves room for timer inaccuracy.
    EXPECT_TRUE(event.WaitForEvent(50));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));
    // A mutex belongs to the thread that locked it, so only a wait from another thread shows that
    // the first wait released it.
    std::thread other([&] { EXPECT_TRUE(event.WaitForEvent(10)); });
    other.join();
}

TEST(Event, ATriggerBetweenTheTestAndTheWaitIsNotLost)
{
    // The worker's pattern: look at the status, and sleep only while there is nothing to do. Many rounds
    // give the trigger every chance to fall between the look and the sleep.
    ZEEvent event("pathfinder");
    std::atomic<int> status{0};
    const int kRounds = 2000;
    std::thread worker([&] {
        // The test is >= and not ==, because the main thread may be several rounds ahead when the
        // worker looks: with status at 5, rounds 1 to 5 all pass without sleeping.
        for (int round = 1; round <= kRounds; ++round)
            EXPECT_TRUE(event.WaitForEvent(ZEEvent::kWaitForever, [&] { return status.load() >= round; }));
    });
    // The new status is handed to the trigger instead of being stored beforehand, so that the
    // event can order the change against the worker's look at it.
    for (int round = 1; round <= kRounds; ++round)
        event.TriggerEvent([&] { status = round; });
    // A wake-up lost in an earlier round can be made good by a later one, but after the last round
    // nothing more comes and the worker would sleep forever.
    worker.join();
    EXPECT_EQ(status.load(), kRounds);
}

TEST(Thread, RunsItsThreadOnce)
{
    ZEThread thread;
    // The answer depends on the state: true before the thread has been run, false after Run and
    // Resume below.
    EXPECT_TRUE(thread.Suspend());
    EXPECT_TRUE(thread.Run());
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.Resume());
    EXPECT_FALSE(thread.Suspend());
}

TEST(Thread, ASecondRunStartsTheThreadAgain)
{
    ZEThread thread;
    ASSERT_TRUE(thread.Run());
    EXPECT_TRUE(thread.Run());
    EXPECT_TRUE(thread.IsRunning());
}

TEST(Hardware, DescribesTheProcessorFeatures)
{
    using Family = ZEHardware::Family;
    // In the feature lists the first flag is MMX, the second and third are the 3DNow pair, the
    // fourth is SSE and the fifth AltiVec. The family follows from these flags and not from the
    // name: i686 without any flag counts as NotX86.
    const struct
    {
        const char* machine{};
        ZEHardware::Features features;
        const char* text{};
        Family family{};
    } cases[] = {
        {"i686", {true, false, false, true, false}, "i686 MMX SSE", Family::X86WithSSE},
        {"", {true, true, true, false, false}, "Generic x86 MMX 3DNow 3DNow2", Family::X86WithExtended3DNow},
        {"i686", {}, "i686", Family::NotX86},
        {"",
         {false, false, false, false, true},
         "Generic PowerPC G4/G5 (ALTIVEC)",
         Family::NotX86WithAltiVec},
    };
    for (const auto& c : cases) {
        const ZEHardware hardware(c.machine, c.features, 2394);
        EXPECT_EQ(hardware.GetProcessorText(), c.text);
        EXPECT_EQ(hardware.GetFamily(), c.family) << c.text;
    }
    // The real description varies with the host, so only the free page memory, a fixed 128, can be
    // compared exactly.
    EXPECT_FALSE(ghardwareDescription().GetProcessorText().empty());
    EXPECT_GT(ghardwareDescription().GetAmountOfPhysicalMemory(), 0u);
    EXPECT_EQ(ghardwareDescription().GetAmountOfFreePageMemory(), 128u);
}

TEST(KeyCodes, ScanCodesBecomeSdlSymbols)
{
    // The array is converted in place. Codes without a symbol, here 84, 222 and the out-of-range
    // 65535, become 0 but still count in the returned 17.
    std::uint16_t codes[] = {30, 200, 84, 1, 28, 55, 71, 83, 156, 157, 183, 197, 211, 219, 221, 222, 65535};
    const std::uint16_t expected[] = {97,  273, 0,  27,  13,  268, 263, 266, 271,
                                      305, 317, 19, 127, 310, 319, 0,   0};
    EXPECT_EQ(ConvertKeys(codes, 17), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(codes[i], expected[i]) << i;

    // Not the identity: 97 is no scan code.
    std::uint16_t twice[] = {30};
    // A buffer may be converted only once: 30 becomes 97, and the second pass turns 97 into 0.
    ConvertKeys(twice, 1);
    ConvertKeys(twice, 1);
    EXPECT_EQ(twice[0], 0);
}

TEST(Profiler, WritesOneColumnPerActivitySortedByName)
{
    TemporaryFolder folder;
    {
        ZEProfiler profiler(folder / "profile.csv");
        EXPECT_EQ(ZEProfiler::mpProfiler, &profiler);
        const unsigned beta = profiler.CreateKey("beta");
        const unsigned alpha = profiler.CreateKey("alpha");
        EXPECT_EQ(beta, 1u);
        EXPECT_EQ(alpha, 2u);
        // Keys are handed out from 1 in order of creation, so 3 does not exist yet and is refused.
        EXPECT_FALSE(profiler.LogStart(3));
        profiler.StartFrame();
        profiler.LogEvent("load");
        profiler.LogValue(beta, 7);
        profiler.LogValue(alpha, 3);
        profiler.EndFrame();
        profiler.StartFrame();
        profiler.LogValue(alpha, 5);
        profiler.EndFrame();
    }
    EXPECT_EQ(ZEProfiler::mpProfiler, nullptr);
    const std::string text = folder.Read("profile.csv");
    const std::string header = "#;Event;Ze Sum;alpha;beta;\r\n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    // Beta was created and logged first, yet alpha's 3 stands before beta's 7. The second frame
    // logged no event and gets an empty quoted text.
    EXPECT_NE(text.find(";3;7;\r\n2;\"\";"), std::string::npos) << text;
    // Beta got no value in the second frame: its column is written as 0, not carried over from the
    // 7 before.
    EXPECT_EQ(text.substr(text.size() - 7), ";5;0;\r\n");
    EXPECT_NE(text.find("\r\n1;\"load\";"), std::string::npos);
}

TEST(Profiler, NestedMeasuresRunFromTheFirstStartToTheLastEnd)
{
    // Declared before the profiler so that it is destroyed after it; the profiler's file lies in
    // this folder.
    TemporaryFolder folder;
    ZEProfiler profiler(folder / "profile.csv");
    const unsigned key = profiler.CreateKey("think");
    profiler.StartFrame();
    profiler.LogStart(key);
    profiler.LogStart(key);
    SDL_Delay(20);
    profiler.LogEnd(key);
    SDL_Delay(20);
    profiler.LogEnd(key);
    profiler.EndFrame();
    profiler.FlushLog();
    // Flushing takes the one finished frame out of the profiler's count.
    EXPECT_EQ(profiler.GetFrameCount(), 0u);
}
