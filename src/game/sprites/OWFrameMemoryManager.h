// A small heap for frame data: memory taken from the system in blocks of 2 MB and handed out in pieces,
// the free and used pieces kept in lists by size class. The frame holder owns one; the debug console
// reports its figures and asks it to merge adjacent free pieces.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

struct OWmemoryBlock
{
    uint8_t* mpAddress = nullptr;
    uint32_t mulSize = 0;
    uint16_t muwHeapBlock = 0;
};

struct OWheapBlock
{
    std::unique_ptr<uint8_t[]> mpMemory;
};

class OWFrameMemoryManager
{
public:
    static constexpr uint32_t kHeapBlockSize = 2097152;
    static constexpr uint32_t kSizeClasses = 17;
    using BlockList = std::list<OWmemoryBlock>;
    using ClassCounts = std::array<uint32_t, kSizeClasses>;

    OWFrameMemoryManager();

    void AddNewHeapBlock();
    static uint32_t GetIndexForSize(uint32_t size);
    // First fit by size class; null for a request no heap block can hold (2 MB or more).
    void* AllocMem(uint32_t size);
    // The size is a hint of where to look first; false when no used piece starts at the address.
    bool FreeMem(void* address, uint32_t size);
    // Merges address-adjacent free pieces of one heap block; answers how many were merged into others.
    uint32_t Optimize();
    bool Reset() { return true; }

    static void InsertBlockSortedBySize(BlockList& list, const OWmemoryBlock& block);
    static void InsertBlockSortedByAddress(BlockList& list, const OWmemoryBlock& block);
    static bool RemoveBlock(BlockList& list, const OWmemoryBlock& block);
    static bool PrecAddress(const OWmemoryBlock& a, const OWmemoryBlock& b)
    {
        return a.mpAddress < b.mpAddress;
    }

    uint32_t GetMemoryAllocatedReal() const;
    uint32_t GetMemoryAllocated() const;
    uint32_t GetNumberOfAllocatedBlocks() const;
    void GetNumberOfAllocatedBlocksBySize(ClassCounts& counts) const;
    uint32_t GetNumberOfFreeBlocks() const;
    void GetNumberOfFreeBlocksBySize(ClassCounts& counts) const;

    std::array<BlockList, kSizeClasses> mpFreeLists;
    std::array<BlockList, kSizeClasses> mpUsedLists;
    std::vector<OWheapBlock> mHeapBlocks;

private:
    // The list of a class past the last one is the last one: a whole block (2 MB) and a merged run
    // that fills one are of class 17, which has no list of its own to be filed in or removed from.
    static uint32_t ClampClass(uint32_t sizeClass)
    {
        return sizeClass < kSizeClasses ? sizeClass : kSizeClasses - 1;
    }
};
