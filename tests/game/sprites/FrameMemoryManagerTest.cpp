/*
 * Exercises the sprite frame heap by cutting pieces from its fixed-size blocks, handing them back
 * and merging them, comparing addresses, counters and free lists along the way. Every test but the
 * size table builds a fresh heap, which begins with one wholly free block. Within a test the steps
 * build on each other, so a size changed early shifts the addresses and merge counts expected
 * later.
 */
#include "game/sprites/OWFrameMemoryManager.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kBlock = OWFrameMemoryManager::kHeapBlockSize;
constexpr uint32_t kTop = OWFrameMemoryManager::kSizeClasses - 1;
}   // namespace

TEST(FrameMemoryManager, SizeClasses)
{
    const struct
    {
        uint32_t size, sizeClass;
    } cases[] = {{0, 0},   {1, 0},        {31, 0},       {32, 1},          {63, 1},     {64, 2},
                 {100, 2}, {1048575, 15}, {1048576, 16}, {kBlock - 1, 16}, {kBlock, 17}};
    // From class 1 to 16 a class opens at a power of two: 32 opens 1, 64 opens 2 and 1048576 opens
    // 16, so 100 still falls into 2.
    for (const auto& c : cases)
        EXPECT_EQ(OWFrameMemoryManager::GetIndexForSize(c.size), c.sizeClass) << c.size;
}

TEST(FrameMemoryManager, AllocationSplitsTheFirstFitAndFreeingFindsItByAnyHint)
{
    OWFrameMemoryManager heap;
    EXPECT_EQ(heap.GetMemoryAllocatedReal(), kBlock);
    EXPECT_EQ(heap.GetMemoryAllocated(), 0u);
    EXPECT_EQ(heap.GetNumberOfFreeBlocks(), 1u);
    EXPECT_EQ(heap.GetNumberOfAllocatedBlocks(), 0u);

    uint8_t* const start = heap.mHeapBlocks[0].mpMemory.get();
    void* const first = heap.AllocMem(100);
    EXPECT_EQ(first, start);
    OWFrameMemoryManager::ClassCounts used{};
    heap.GetNumberOfAllocatedBlocksBySize(used);
    EXPECT_EQ(used[2], 1u);
    ASSERT_EQ(heap.mpFreeLists[kTop].size(), 1u);
    EXPECT_EQ(heap.mpFreeLists[kTop].front().mulSize, kBlock - 100);

    void* const second = heap.AllocMem(40);
    // Pieces lie back to back without header or rounding, so the second starts exactly 100 bytes
    // in and the total is 100 + 40.
    EXPECT_EQ(second, start + 100);
    EXPECT_EQ(heap.GetMemoryAllocated(), 140u);

    EXPECT_FALSE(heap.FreeMem(start + 1, 100)) << "no piece starts there";
    EXPECT_TRUE(heap.FreeMem(first, 5000)) << "a wrong hint still finds the piece";
    EXPECT_FALSE(heap.FreeMem(first, 100)) << "freed already";
    EXPECT_EQ(heap.GetNumberOfAllocatedBlocks(), 1u);

    // The freed 100 bytes are the first fit for a smaller request of their class.
    EXPECT_EQ(heap.AllocMem(64), start);
}

TEST(FrameMemoryManager, OptimizeMergesAdjacentFreePiecesBackIntoTheBlock)
{
    OWFrameMemoryManager heap;
    EXPECT_EQ(heap.Optimize(), 0u) << "nothing adjacent";
    void* const a = heap.AllocMem(100);
    void* const b = heap.AllocMem(2000);
    void* const c = heap.AllocMem(300);
    ASSERT_TRUE(heap.FreeMem(a, 100));
    ASSERT_TRUE(heap.FreeMem(c, 300));
    // By offset, a is 0 to 99, b 100 to 2099, c 2100 to 2399, and the rest starts at 2400. While b
    // is in use, a touches no free piece; once b is freed it joins a on one side and c on the
    // other, which makes two merges.
    EXPECT_EQ(heap.Optimize(), 1u) << "only c joins the rest of the block";
    ASSERT_TRUE(heap.FreeMem(b, 2000));
    EXPECT_EQ(heap.Optimize(), 2u);
    EXPECT_EQ(heap.GetNumberOfFreeBlocks(), 1u);
    ASSERT_EQ(heap.mpFreeLists[kTop].size(), 1u) << "a whole block stays in the last class";
    EXPECT_EQ(heap.mpFreeLists[kTop].front().mulSize, kBlock);
    EXPECT_EQ(heap.Optimize(), 0u);
}

TEST(FrameMemoryManager, BlocksAreAddedWhenNothingFitsButNeverForTooLargeARequest)
{
    OWFrameMemoryManager heap;
    EXPECT_EQ(heap.AllocMem(kBlock), nullptr);
    EXPECT_EQ(heap.GetMemoryAllocatedReal(), kBlock);
    ASSERT_NE(heap.AllocMem(kBlock - 10), nullptr);
    // Only 10 bytes are left in the first block, so 64 bytes need a second one.
    void* const more = heap.AllocMem(64);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(heap.GetMemoryAllocatedReal(), 2 * kBlock);
    EXPECT_EQ(more, heap.mHeapBlocks[1].mpMemory.get());
}
