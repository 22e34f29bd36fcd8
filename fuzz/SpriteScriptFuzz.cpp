// A character's sprite script, read against the sample bank as a mission loads its hero.
#include "FuzzInput.h"

#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"

#include <memory>

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    static std::unique_ptr<OWFrameHolder> bank = std::make_unique<OWFrameHolder>();
    bank->InitializeSpriteBank();
    OWFrameHolder::mpFrameHolder = bank.get();
    return {{"Data/Characters/TarlenKestrow.ows"}, [] {
                // A script read once is kept: every input is read anew.
                OWSpriteScriptor::DeleteInstance();
                OWSpriteScriptor::GetInstance()->LoadSpriteScript(OWframeKind::Character, "TarlenKestrow",
                                                                  "Tarlen des bois");
            }};
}
