// A pool for many short-lived plain records of one type that are all released together. Storage comes
// in blocks of a fixed number of items; there is no way to give back a single item, only FreeAll, which
// keeps the first block so that a pool filled and emptied every frame stops allocating.
#pragma once

#include "zelibng/containers/ZEArray.h"
#include "zelibng/containers/ZEList.h"

#include <cassert>
#include <cstdint>
#include <new>
#include <type_traits>

template <typename T> class ZEItemAllocator
{
    static_assert(std::is_trivially_destructible_v<T>, "the pool never runs destructors");

public:
    struct ZEmemoryRange
    {
        std::uint32_t ulFirst = 0;
        std::uint32_t ulCount = 0;
    };
    struct ZEmemoryBlockDescriptor
    {
        std::uint32_t ulFreeCount = 0;
        ZEList<ZEmemoryRange> freeRanges;
    };

    explicit ZEItemAllocator(std::uint32_t itemsPerBlock) : mulItemsPerBlock(itemsPerBlock)
    {
        assert(itemsPerBlock > 0);
        AddBlock();
    }
    ZEItemAllocator(const ZEItemAllocator&) = delete;
    ZEItemAllocator& operator=(const ZEItemAllocator&) = delete;
    virtual ~ZEItemAllocator()
    {
        for (T* block : mBlocks)
            FreeBlock(block);
    }

    // One free item; its contents are whatever the caller writes into it.
    T* AllocMem()
    {
        unsigned int blockIndex = 0;
        while (blockIndex < mBlockRecords.Size() && mBlockRecords.Get(blockIndex).ulFreeCount == 0)
            ++blockIndex;
        if (blockIndex == mBlockRecords.Size())
            AddBlock();

        ZEmemoryBlockDescriptor& record = mBlockRecords.Get(blockIndex);
        --record.ulFreeCount;
        ZEmemoryRange& range = record.freeRanges.Get(0);
        const std::uint32_t item = range.ulFirst;
        ++range.ulFirst;
        if (--range.ulCount == 0)
            record.freeRanges.DeleteFirst();
        // Default initialisation of a plain record writes nothing; it only starts the object's life.
        return ::new (static_cast<void*>(mBlocks.Get(blockIndex) + item)) T;
    }

    // Every item handed out so far becomes invalid.
    void FreeAll()
    {
        while (mBlocks.Size() > 1) {
            FreeBlock(mBlocks.Get(mBlocks.Size() - 1));
            mBlocks.Delete(mBlocks.Size() - 1);
        }
        mBlockRecords.Destroy();
        mBlockRecords.InsertLast(FreshRecord());
    }

    unsigned int BlockCount() const { return mBlocks.Size(); }

private:
    ZEmemoryBlockDescriptor FreshRecord() const
    {
        ZEmemoryBlockDescriptor record;
        record.ulFreeCount = mulItemsPerBlock;
        record.freeRanges.InsertLast({0, mulItemsPerBlock});
        return record;
    }
    void AddBlock()
    {
        void* storage = ::operator new (sizeof(T) * mulItemsPerBlock, std::align_val_t{alignof(T)});
        mBlocks.InsertLast(static_cast<T*>(storage));
        mBlockRecords.InsertLast(FreshRecord());
    }
    static void FreeBlock(T* block) { ::operator delete (block, std::align_val_t{alignof(T)}); }

    std::uint32_t mulItemsPerBlock;
    ZEArray<ZEmemoryBlockDescriptor> mBlockRecords;
    ZEArray<T*> mBlocks;
};
