// A film, played as the introduction is. Its clock is the fuzz target's own (FuzzClock.cpp): the film
// plays as fast as it decodes.
#include "FuzzInput.h"

#include "game/core/Toolbox.h"

namespace {

constexpr const char* kFile = "Data/Cinematics/Intro.ogg";

}   // namespace

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{kFile}, [] { Toolbox::PlayBinkFile(kFile); }};
}
