/*
 * Checks that the pool hands out neighbouring items from blocks of a fixed size and adds a block
 * only once the current one is used up. FreeAll keeps one block and starts again at its first
 * item.
 */
#include "zelibng/containers/ZEItemAllocator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Event
{
    int x, y;
    float weight;
};

constexpr unsigned int kItemsPerBlock = 500;

TEST(ItemAllocator, FillsBlocksInOrderAndFreeAllReturnsToTheFirstItem)
{
    ZEItemAllocator<Event> pool(kItemsPerBlock);
    EXPECT_EQ(pool.BlockCount(), 1u);
    pool.FreeAll();
    EXPECT_EQ(pool.BlockCount(), 1u);

    std::vector<Event*> items;
    for (unsigned int i = 0; i < kItemsPerBlock; ++i)
        items.push_back(pool.AllocMem());
    for (unsigned int i = 0; i < kItemsPerBlock; ++i)
        ASSERT_EQ(items[i], items[0] + i) << i;
    for (unsigned int i = 0; i < kItemsPerBlock; ++i)
        *items[i] = {static_cast<int>(i), 0, 1.0f};
    EXPECT_EQ(pool.BlockCount(), 1u);

    Event* const nextBlock = pool.AllocMem();
    EXPECT_EQ(pool.BlockCount(), 2u);
    // An address outside the first 500 items shows that item 501 came from another block, which
    // then fills in order as well.
    EXPECT_TRUE(nextBlock < items[0] || nextBlock > items.back());
    EXPECT_EQ(pool.AllocMem(), nextBlock + 1);
    EXPECT_EQ(items[kItemsPerBlock - 1]->x, static_cast<int>(kItemsPerBlock - 1));

    pool.FreeAll();
    EXPECT_EQ(pool.BlockCount(), 1u);
    EXPECT_EQ(pool.AllocMem(), items[0]);
    EXPECT_EQ(pool.AllocMem(), items[1]);
}

}   // namespace
