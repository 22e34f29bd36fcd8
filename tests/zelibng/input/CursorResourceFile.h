// Writes a resource file of cursors for the cursor tests: each cursor a few raw 5-6-5 frames with its
// kind, hot spot and frame length, in the "SRES" layout that the resource manager reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CursorResourceFile
{
public:
    using Painter = std::function<std::uint16_t(int x, int y)>;

    struct Cursor
    {
        std::int32_t id = 0;
        std::uint16_t kind = 1;
        std::uint16_t hotX = 0;
        std::uint16_t hotY = 0;
        std::uint16_t frameLength = 0;   // units of 25 ms
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::vector<Painter> frames;
    };

    void Add(const Cursor& cursor) { mCursors.push_back(cursor); }

    std::string Bytes() const
    {
        std::string out = "SRES";
        U32(out, 256);
        U32(out, static_cast<std::uint32_t>(mCursors.size()));
        for (const Cursor& cursor : mCursors) {
            out += "CUR ";
            U32(out, static_cast<std::uint32_t>(cursor.id));
            U32(out, 0);   // flags word
            U16(out, cursor.kind);
            U16(out, cursor.hotX);
            U16(out, cursor.hotY);
            U16(out, cursor.frameLength);
            U32(out, static_cast<std::uint32_t>(cursor.frames.size()));
            for (const Painter& paint : cursor.frames) {
                U16(out, cursor.width);
                U16(out, cursor.height);
                U32(out, 0);   // raw pixels
                U32(out, static_cast<std::uint32_t>(cursor.width) * cursor.height * 2);
                for (int y = 0; y < cursor.height; ++y)
                    for (int x = 0; x < cursor.width; ++x)
                        U16(out, paint(x, y));
            }
        }
        return out;
    }

private:
    static void U16(std::string& out, std::uint16_t value)
    {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>(value >> 8);
    }
    static void U32(std::string& out, std::uint32_t value)
    {
        U16(out, static_cast<std::uint16_t>(value & 0xFFFF));
        U16(out, static_cast<std::uint16_t>(value >> 16));
    }

    std::vector<Cursor> mCursors;
};
