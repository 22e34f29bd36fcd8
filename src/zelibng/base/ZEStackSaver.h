// Crash context: a record of texts and numbers that code may fill while it runs, for a crash report.
// This platform writes no crash report, so nothing registers a record and the calls change nothing.

#pragma once

#include <cstdint>

struct ZEStackSaverExtra
{
    static constexpr int kSlots = 32;
    static constexpr int kTextSize = 120;
    static constexpr int kTextLimit = 115;

    char mTexts[kSlots][kTextSize] = {};
    std::int32_t mValues[kSlots] = {};
};

class ZEStackSaver
{
public:
    void RegisterStackSaverExtra(ZEStackSaverExtra* extra) { mpExtra = extra; }
    void UnRegisterStackSaverExtra() { mpExtra = nullptr; }
    void SetExtraValue(long index, long value);
    void SetExtraString(long index, const char* text);
    void StackExpander() {}

private:
    ZEStackSaverExtra* mpExtra = nullptr;
};

extern ZEStackSaver MySaver;
