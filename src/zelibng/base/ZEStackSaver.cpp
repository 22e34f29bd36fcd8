#include "zelibng/base/ZEStackSaver.h"

#include <cstring>

ZEStackSaver MySaver;

namespace {

bool IsSlot(long index)
{
    return index >= 0 && index < ZEStackSaverExtra::kSlots;
}

}   // namespace

void ZEStackSaver::SetExtraValue(long index, long value)
{
    if (mpExtra != nullptr && IsSlot(index))
        mpExtra->mValues[index] = static_cast<std::int32_t>(value);
}

void ZEStackSaver::SetExtraString(long index, const char* text)
{
    if (mpExtra == nullptr || !IsSlot(index) || text == nullptr)
        return;
    // The slot's tail stays zero, so the text is always terminated.
    std::strncpy(mpExtra->mTexts[index], text, ZEStackSaverExtra::kTextLimit);
}
