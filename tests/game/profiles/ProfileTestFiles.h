// Hand-made files for the profile tests: CSV tables from rows of cells, little-endian bytes, and the
// chunks of a mission file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <stdexcept>

using Rows = std::vector<std::vector<std::string>>;

// The record behind a pointer that the test expects to be there.
template <class T> T& Deref(T* pointer)
{
    if (pointer == nullptr)
        throw std::logic_error("no record there");
    return *pointer;
}

inline std::string Csv(const Rows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i != 0)
                text += ',';
            text += row[i];
        }
        text += "\r\n";
    }
    return text;
}

template <class T> std::string Bytes(T value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}
inline std::string U8(std::uint8_t v)
{
    return Bytes(v);
}
inline std::string U16(std::uint16_t v)
{
    return Bytes(v);
}
inline std::string U32(std::uint32_t v)
{
    return Bytes(v);
}
inline std::string I32(std::int32_t v)
{
    return Bytes(v);
}
inline std::string F32(float v)
{
    return Bytes(v);
}
inline std::string Text(const std::string& text)
{
    return U16(static_cast<std::uint16_t>(text.size())) + text;
}

// A chunk: tag, size of what follows the size field, version, payload.
inline std::string Chunk(const std::string& tag, std::uint32_t version, const std::string& payload)
{
    return tag + U32(static_cast<std::uint32_t>(4 + payload.size())) + U32(version) + payload;
}

// One start slot: 22 bytes of place, the ten action flags, the optional script class, the last byte.
inline std::string Slot(const std::string& flags, const std::string& scriptClass = "")
{
    std::string slot(22, '\x07');
    for (char f : flags)
        slot += U8(f == '1' ? 1 : 0);
    slot += U8(scriptClass.empty() ? 0 : 1);
    if (!scriptClass.empty())
        slot += Text(scriptClass);
    return slot + U8(3);
}

inline std::string SlotChunk(const std::vector<std::string>& slots, std::uint32_t version = 4)
{
    std::string payload = U16(static_cast<std::uint16_t>(slots.size()));
    for (const auto& slot : slots)
        payload += slot;
    return Chunk("SCOT", version, payload);
}

inline std::string MissionFile(const std::vector<std::string>& teamChunks, std::uint32_t teamVersion = 3,
                               const std::string& before = Chunk("MISC", 1, "abc"))
{
    std::string team = U16(static_cast<std::uint16_t>(teamChunks.size()));
    for (const auto& chunk : teamChunks)
        team += chunk;
    return Chunk("DUTY", 2, before + Chunk("BOYZ", teamVersion, team));
}
