// One queued input: an SDL keyboard or mouse event, copied whole as SDL delivered it or as the
// synthetic-input operations built it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>

struct ZEThreadedInputElement
{
    bool mbKeyboard = false;
    SDL_Event mEvent{};
};

// The key symbol of a key event as a plain number. Synthetic events carry key numbers from files, which
// need not be SDLKey values at all, so the field is never read or written as the enumeration.
inline std::uint32_t ZEGetKeySymbol(const SDL_keysym& key)
{
    static_assert(sizeof(key.sym) == sizeof(std::uint32_t));
    std::uint32_t symbol = 0;
    std::memcpy(&symbol, &key.sym, sizeof symbol);
    return symbol;
}

inline void ZESetKeySymbol(SDL_keysym& key, std::uint32_t symbol)
{
    std::memcpy(&key.sym, &symbol, sizeof symbol);
}
