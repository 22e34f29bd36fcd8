// What the tests of the game view's windows stand on: the 640 x 480 test screen, the sample Data's
// interface resources and fonts, and player characters of test profiles that own their portraits.
#pragma once

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>

class HudTestBed : public testing::Test
{
protected:
    static constexpr int kGauge = 39;
    static constexpr int kGaugeFill = 40;
    static constexpr int kScroll = 41;
    static constexpr int kFace = 258;
    static constexpr int kAmulet = 165;
    static constexpr int kGuard = 209;
    static constexpr int kTrumpet = 224;
    static constexpr int kSlot = 14;
    static constexpr int kSlotRecording = 15;

    HudTestBed();
    ~HudTestBed() override;

    // A character with a portrait of its own at the place, its profile's bar priority given.
    OWElementActorPC& AddCharacter(uint16_t priority = 0, uint16_t place = 0);
    OWWidgetPortrait& PortraitOf(OWElementActorPC& pc) { return *pc.mpPortrait; }

    std::filesystem::path mPreviousFolder;
    std::unique_ptr<ZEResourceManager> mpResources;
    std::deque<OWCharacterProfile> mProfiles;
    std::deque<OWPCDescription> mDescriptions;
    std::deque<std::unique_ptr<OWElementActorPC>> mCharacters;
};
