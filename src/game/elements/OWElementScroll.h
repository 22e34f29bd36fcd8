// A scroll with a message for the gang: hidden until a beggar tells of it, then taken and read. Its script
// class runs when it is read.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/core/VMCoreCustom.h"
#include "game/elements/OWElementObject.h"
#include "zelibng/containers/ZEArray.h"

#include <cstdint>

class OWElementScroll : public OWElementObject, public VMCoreCustom
{
public:
    using Status = OWElementScrollStatus;

    OWElementScroll();
    ~OWElementScroll() override;

    bool Hourglass() override;
    bool Serialize(ZEFile& file) override;
    void Initialize();
    // Prepares every scroll of the level once the level's script has started.
    static void InitializeAllScrolls();
    bool IsTaken() const { return mStatus == Status::Taken; }
    void SetStatus(Status status);
    bool IsRevealable() const;
    OWElementScroll* Reveal();

    Status mStatus = Status::Hidden;
    uint8_t mubTickCounter = 0;
    bool mbAmulet = false;

    // The scrolls of the level, in file order; the engine owns them.
    inline static ZEArray<OWElementScroll*> aAllScrolls;
    inline static OWElementScroll* pScrollExecutingScript = nullptr;
};
