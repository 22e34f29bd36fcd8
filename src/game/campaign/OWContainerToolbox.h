// How the campaign's records keep their lists: a signed 32-bit count, then each item through its own
// item function. Reading replaces what the container held, and a count that the rest of the file could
// not hold is refused before anything is allocated.
#pragma once

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <utility>

namespace OWContainerToolbox {

// The bytes that the stream still holds after its position; unbounded when writing.
inline int64_t BytesLeft(const ZEFile& file)
{
    return static_cast<int64_t>(file.GetSize()) - static_cast<int64_t>(file.GetPosition());
}

// Whether count items of at least minimalItemBytes each may follow in the file.
inline bool IsCountPlausible(const ZEFile& file, int32_t count, int minimalItemBytes)
{
    return count >= 0 &&
           static_cast<int64_t>(count) * static_cast<int64_t>(minimalItemBytes > 0 ? minimalItemBytes : 1) <=
               BytesLeft(file);
}

// Writes or reads the container. serialize (file, item) answers whether the item went through; the
// first item that fails ends the transfer with false. A read item starts as a copy of fresh and is
// appended only once it went through.
template <class Container, class ItemFunction>
bool SerializeContainer(ZEFile& file, Container& container, ItemFunction&& serialize, int minimalItemBytes,
                        const typename Container::value_type& fresh = typename Container::value_type())
{
    int32_t count = static_cast<int32_t>(container.size());
    if (file.IsReading())
        container.clear();
    if (file.Serialize(count) != ZEFile::kNoError) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s",
                file.TranslateLastError().c_str());
        return false;
    }
    if (!file.IsReading()) {
        for (auto& item : container)
            if (!serialize(file, item))
                return false;
        return true;
    }
    if (!IsCountPlausible(file, count, minimalItemBytes)) {
        ZEError(false, __FILE__, __LINE__, "Serialize failed reason is %s", "a count beyond the file's end");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        typename Container::value_type item = fresh;
        if (!serialize(file, item))
            return false;
        container.push_back(std::move(item));
    }
    return true;
}

// Deletes every item that the container owns (an empty entry is passed over) and leaves it empty.
template <class Container> void DeleteContainerItems(Container& container)
{
    for (auto& item : container)
        item.reset();
    container.clear();
}

}   // namespace OWContainerToolbox
