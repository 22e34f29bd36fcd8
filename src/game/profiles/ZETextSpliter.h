// Cuts a text at a set of one-character separators, keeping every token (empty ones too) and every
// separator met, so that a text with n separators always gives n + 1 tokens.
#pragma once

#include <string>
#include <vector>

template <class Char> class ZETextSpliter
{
public:
    using Text = std::basic_string<Char>;

    ZETextSpliter(const Text& text, const Text& separators) { Split(text, separators); }

    void Split(const Text& text, const Text& separators)
    {
        mTokens.clear();
        mSeparators.clear();
        Text token;
        for (Char c : text) {
            if (separators.find(c) == Text::npos) {
                token.push_back(c);
                continue;
            }
            mTokens.push_back(token);
            token.clear();
            mSeparators.push_back(Text(1, c));
        }
        mTokens.push_back(token);
    }

    const std::vector<Text>& GetTokens() const { return mTokens; }
    const std::vector<Text>& GetSeparators() const { return mSeparators; }

private:
    std::vector<Text> mTokens;
    std::vector<Text> mSeparators;
};
