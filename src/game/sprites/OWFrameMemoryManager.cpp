/*
 * Hands out pieces of large heap blocks from lists kept by size class, so that frame data can come
 * and go without a system allocation each time. A piece sits either in a free list, ordered by
 * size, or in a used list, ordered by address. Allocation splits a free piece and returns the rest
 * to the free lists; freeing moves the piece back without joining it to its neighbours. Joining is
 * left to Optimize, which a caller has to run. The bookkeeping lies outside the memory handed out,
 * and no function here gives a heap block back.
 */
#include "game/sprites/OWFrameMemoryManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLog10Of2 = 0.3010299956639812;
constexpr uint32_t kSmallestClassPower = 4;   // sizes below 2^(4+1) share class 0
}   // namespace

OWFrameMemoryManager::OWFrameMemoryManager()
{
    AddNewHeapBlock();
}

void OWFrameMemoryManager::AddNewHeapBlock()
{
    OWheapBlock heapBlock;
    heapBlock.mpMemory = std::make_unique<uint8_t[]>(kHeapBlockSize);
    // The piece takes its heap block number before the push, when the list's size equals the index
    // the new block will get. Its address stays good because moving the owner does not move the
    // memory.
    const OWmemoryBlock piece{heapBlock.mpMemory.get(), kHeapBlockSize,
                              static_cast<uint16_t>(mHeapBlocks.size())};
    mHeapBlocks.push_back(std::move(heapBlock));
    // Adding at the end keeps the list ordered by size, since no piece is larger than a whole heap
    // block.
    mpFreeLists[kSizeClasses - 1].push_back(piece);
}

// The class is the whole power of two in the size, less 4: 100 bytes has power 6 and gives class
// 2, 40 bytes has power 5 and gives class 1. The result can reach kSizeClasses or more, so callers
// must check or clamp it before indexing a list.
uint32_t OWFrameMemoryManager::GetIndexForSize(uint32_t size)
{
    // Zero has no logarithm, so it is answered before the calculation.
    if (size == 0)
        return 0;
    const auto power = static_cast<uint32_t>(std::floor(std::log10(static_cast<double>(size)) / kLog10Of2));
    return power < kSmallestClassPower ? 0 : power - kSmallestClassPower;
}

void* OWFrameMemoryManager::AllocMem(uint32_t size)
{
    const uint32_t sizeClass = GetIndexForSize(size);
    if (sizeClass >= kSizeClasses)
        return nullptr;
    for (;;) {
        // The search starts at the request's own class and moves to larger ones. Size order makes
        // the first match the smallest that fits in its list, but the test is still needed: a
        // 70-byte piece shares class 2 with a request for 100.
        for (uint32_t c = sizeClass; c < kSizeClasses; ++c) {
            BlockList& list = mpFreeLists[c];
            const auto found = std::find_if(list.begin(), list.end(),
                                            [size](const OWmemoryBlock& b) { return b.mulSize >= size; });
            if (found == list.end())
                continue;
            const OWmemoryBlock piece = *found;
            list.erase(found);
            // The used entry records the size asked for, not that of the piece found, so FreeMem
            // later returns exactly this part. Any remainder becomes a free piece of its own,
            // under its own class.
            InsertBlockSortedByAddress(mpUsedLists[sizeClass], {piece.mpAddress, size, piece.muwHeapBlock});
            if (size < piece.mulSize) {
                const OWmemoryBlock rest{piece.mpAddress + size, piece.mulSize - size, piece.muwHeapBlock};
                InsertBlockSortedBySize(mpFreeLists[ClampClass(GetIndexForSize(rest.mulSize))], rest);
            }
            return piece.mpAddress;
        }
        AddNewHeapBlock();
    }
}

// The address alone identifies the piece; the size only tells where to start looking. The piece
// goes back with its recorded size, and an address not in use gives false.
bool OWFrameMemoryManager::FreeMem(void* address, uint32_t size)
{
    const auto search = [this, address](uint32_t from) {
        for (uint32_t c = from; c < kSizeClasses; ++c) {
            BlockList& list = mpUsedLists[c];
            const auto found = std::find_if(list.begin(), list.end(), [address](const OWmemoryBlock& b) {
                return b.mpAddress == address;
            });
            if (found != list.end()) {
                const OWmemoryBlock piece = *found;
                list.erase(found);
                InsertBlockSortedBySize(mpFreeLists[c], piece);
                return true;
            }
        }
        return false;
    };
    const uint32_t sizeClass = GetIndexForSize(size);
    if (sizeClass < kSizeClasses && search(sizeClass))
        return true;
    // A size given too large starts the search above the piece's class, so a second search begins
    // at class 0. From class 0 the first search has already covered every list.
    return sizeClass != 0 && search(0);
}

// Walks the free pieces in address order and joins neighbours of one heap block. Pieces of 40
// bytes at offset 0 and 60 at offset 40 become one of 100, moving from class 1 to class 2, and the
// answer counts 1 piece absorbed.
uint32_t OWFrameMemoryManager::Optimize()
{
    // The walk uses a copy, so the free lists can be changed during the loop.
    std::vector<OWmemoryBlock> pieces;
    for (const BlockList& list : mpFreeLists)
        pieces.insert(pieces.end(), list.begin(), list.end());
    std::sort(pieces.begin(), pieces.end(), PrecAddress);

    uint32_t merged = 0;
    OWmemoryBlock run;
    OWmemoryBlock runFirst;
    bool runGrew = false;
    const auto endRun = [&] {
        if (!runGrew)
            return;
        // The list still holds the run's first piece under its old size, so that size, not the
        // grown one, gives the class to remove it from.
        RemoveBlock(mpFreeLists[ClampClass(GetIndexForSize(runFirst.mulSize))], runFirst);
        InsertBlockSortedBySize(mpFreeLists[ClampClass(GetIndexForSize(run.mulSize))], run);
    };
    for (const OWmemoryBlock& piece : pieces) {
        // Pieces of two heap blocks may lie side by side in memory, but each block is freed whole.
        const bool adjacent = run.mpAddress != nullptr && piece.muwHeapBlock == run.muwHeapBlock &&
                              piece.mpAddress == run.mpAddress + (run.mulSize & ~1u);
        if (adjacent) {
            run.mulSize += piece.mulSize;
            RemoveBlock(mpFreeLists[ClampClass(GetIndexForSize(piece.mulSize))], piece);
            ++merged;
            runGrew = true;
        } else {
            endRun();
            run = piece;
            runFirst = piece;
            runGrew = false;
        }
    }
    // The last run has no following piece to close it.
    endRun();
    return merged;
}

void OWFrameMemoryManager::InsertBlockSortedBySize(BlockList& list, const OWmemoryBlock& block)
{
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&block](const OWmemoryBlock& b) { return b.mulSize > block.mulSize; });
    list.insert(at, block);
}

void OWFrameMemoryManager::InsertBlockSortedByAddress(BlockList& list, const OWmemoryBlock& block)
{
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&block](const OWmemoryBlock& b) { return b.mpAddress > block.mpAddress; });
    list.insert(at, block);
}

bool OWFrameMemoryManager::RemoveBlock(BlockList& list, const OWmemoryBlock& block)
{
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&block](const OWmemoryBlock& b) { return b.mpAddress == block.mpAddress; });
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

uint32_t OWFrameMemoryManager::GetMemoryAllocatedReal() const
{
    return static_cast<uint32_t>(mHeapBlocks.size()) * kHeapBlockSize;
}

// Adds up the sizes asked for, whereas GetMemoryAllocatedReal counts whole heap blocks, including
// their free parts.
uint32_t OWFrameMemoryManager::GetMemoryAllocated() const
{
    uint32_t total = 0;
    for (const BlockList& list : mpUsedLists)
        for (const OWmemoryBlock& b : list)
            total += b.mulSize;
    return total;
}

uint32_t OWFrameMemoryManager::GetNumberOfAllocatedBlocks() const
{
    uint32_t total = 0;
    for (const BlockList& list : mpUsedLists)
        total += static_cast<uint32_t>(list.size());
    return total;
}

void OWFrameMemoryManager::GetNumberOfAllocatedBlocksBySize(ClassCounts& counts) const
{
    for (uint32_t c = 0; c < kSizeClasses; ++c)
        counts[c] = static_cast<uint32_t>(mpUsedLists[c].size());
}

uint32_t OWFrameMemoryManager::GetNumberOfFreeBlocks() const
{
    uint32_t total = 0;
    for (const BlockList& list : mpFreeLists)
        total += static_cast<uint32_t>(list.size());
    return total;
}

void OWFrameMemoryManager::GetNumberOfFreeBlocksBySize(ClassCounts& counts) const
{
    for (uint32_t c = 0; c < kSizeClasses; ++c)
        counts[c] = static_cast<uint32_t>(mpFreeLists[c].size());
}
