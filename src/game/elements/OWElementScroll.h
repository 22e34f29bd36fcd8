// A scroll with a message for the gang: hidden until a beggar tells of it, then taken and read. Its script
// class decides whether a player character may take it.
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

    void InitializeFromMissionStream(ZEFile& file) override;
    bool Hourglass() override;
    bool IsShown() const override;
    bool Serialize(ZEFile& file) override;
    // Runs the script's own start once the level is read.
    void Initialize();
    static void InitializeAllScrolls();
    // The PC reads the scroll; the script says whether the PC takes it.
    bool IsTaken(OWElementActorPC* pc);
    Status GetStatus() const { return mStatus; }
    void SetStatus(Status status);
    bool IsRevealable() const;
    // Shows a hidden scroll, or leaves an amulet in the place of one that holds it; null when there was
    // nothing to reveal.
    OWElement* Reveal();

    // The script's tick runs once in so many of the level's.
    static constexpr uint8_t kScriptTickPeriod = 25;
    static constexpr uint32_t kMembersSavedSince = 8;

    Status mStatus = Status::Hidden;
    uint8_t mubTickCounter = 0;
    bool mbAmulet = false;

    // The scrolls of the level, in file order; the engine owns them.
    inline static ZEArray<OWElementScroll*> aAllScrolls;
    inline static OWElementScroll* pScrollExecutingScript = nullptr;
};
