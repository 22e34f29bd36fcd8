// A resource object that holds a table of strings: the texts of a "TEXT" record (16-bit units on disk)
// or the sample names of a "WAVE" record (bytes on disk).

#pragma once

#include "resdescr/CResDataBase.h"

#include <string>
#include <vector>

template <class Char> class CResDataStringArray : public CResDataBase
{
public:
    using String = std::basic_string<Char>;
    // Wide texts are stored as one 16-bit unit per character, names as one byte.
    using Unit = std::conditional_t<sizeof(Char) == 1, uint8_t, uint16_t>;

    bool CheckIntegrity() const override
    {
        for (const String& text : mStrings)
            if (text.empty())
                return false;
        return true;
    }

    void LoadResource(ZEFile& file) override;
    void SaveResource(ZEFile& file) override;

    // Replaces the string at index, growing the table with empty strings up to it.
    const String& AddString(uint32_t index, const String& text)
    {
        if (index >= mStrings.size())
            mStrings.resize(size_t(index) + 1);
        mStrings[index] = text;
        return mStrings[index];
    }
    const std::vector<String>& GetStrings() const { return mStrings; }

protected:
    explicit CResDataStringArray(uint32_t tag) : CResDataBase(tag) {}

private:
    std::vector<String> mStrings;
};

extern template class CResDataStringArray<wchar_t>;
extern template class CResDataStringArray<char>;
