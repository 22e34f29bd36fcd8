// Cuts a string into words and the separators between them, so that a layout can measure and place
// words while still being able to give back the text exactly as it was written.

#pragma once

#include <string>
#include <string_view>
#include <vector>

template <typename Char> class ZETextSpliter
{
public:
    using String = std::basic_string<Char>;

    ZETextSpliter() = default;
    ZETextSpliter(std::basic_string_view<Char> text, std::basic_string_view<Char> separators)
    {
        Split(text, separators);
    }
    virtual ~ZETextSpliter() = default;

    // After a split there is always one token more than there are separators: token k is followed in
    // the text by separator k. Two separators in a row leave an empty token between them.
    void Split(std::basic_string_view<Char> text, std::basic_string_view<Char> separators)
    {
        mTokens.clear();
        mSeparators.clear();
        String current;
        for (const Char c : text) {
            if (separators.find(c) != std::basic_string_view<Char>::npos) {
                mTokens.push_back(current);
                current.clear();
                mSeparators.push_back(String(1, c));
            } else {
                current.push_back(c);
            }
        }
        mTokens.push_back(current);
    }

    const std::vector<String>* GetTokensPtr() const { return &mTokens; }
    const std::vector<String>* GetSeparatorsPtr() const { return &mSeparators; }

private:
    std::vector<String> mTokens;
    std::vector<String> mSeparators;
};

using ZEWideTextSpliter = ZETextSpliter<wchar_t>;
