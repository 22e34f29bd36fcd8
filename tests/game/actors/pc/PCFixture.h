// A level engine without a level and player characters of a profile that the test writes: three slot
// actions with their maxima and the contextual actions. What the characters tell the interface through
// the messenger is heard and kept.
#pragma once

#include "PCCampaign.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/core/OWScript.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// The player-character messages that reach the messenger's subscribers.
class HeardMessages : public OWReceiverInterface
{
public:
    // Other kinds of message give null from AsPC and are passed over. The subtype and parameter
    // are copied out, so nothing here depends on how long the message lives.
    void ReceiveMessage(const OWMessage& message) override
    {
        if (const OWMessagePC* pc = message.AsPC())
            mMessages.emplace_back(pc->GetSubType(), pc->GetParameter());
    }
    // Both the subtype and the parameter must match; Count looks at the subtype alone.
    bool Heard(OWsubTypePCMessage subType, uint32_t parameter) const
    {
        for (const auto& [each, value] : mMessages)
            if (each == subType && value == parameter)
                return true;
        return false;
    }
    size_t Count(OWsubTypePCMessage subType) const
    {
        size_t count = 0;
        for (const auto& each : mMessages)
            count += each.first == subType ? 1 : 0;
        return count;
    }

    std::vector<std::pair<OWsubTypePCMessage, uint32_t>> mMessages;
};

class PCTest : public ::testing::Test
{
protected:
    using Slots = std::array<OWaction, OWElementActorPC::kActionSlotCount>;
    using Maxima = std::array<uint16_t, OWElementActorPC::kActionSlotCount>;

    // The active profile belongs to a manager that outlives the test, so it is remembered before
    // SetDifficulty replaces it. The chorus timer is global as well and is zeroed so that one test
    // cannot influence the next.
    void SetUp() override
    {
        mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
        OWMessenger::GetInstance()->Subscribe(&mHeard);
        mpKeptPlayer = OWPlayerProfileManager::mInstance.GetActiveProfile();
        SetDifficulty(OWdifficulty::Normal);
        guwChorusTimer = 0;
    }

    void TearDown() override
    {
        // The messenger outlives the fixture and keeps a plain pointer to mHeard. Unsubscribing
        // first also keeps messages sent while the engine is taken down out of the record.
        OWMessenger::GetInstance()->Unsubscribe(&mHeard);
        mpEngine.reset();
        mpCampaign.reset();
        OWScript::ClearLevelTables();
        // The former profile goes back before mpPlayer is destroyed, so the manager is not left
        // pointing at a dead one.
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpKeptPlayer);
    }

    void SetDifficulty(OWdifficulty difficulty)
    {
        mpPlayer = std::make_unique<OWPlayerProfile>(0, L"Tester", difficulty);
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpPlayer.get());
    }

    // A character of its own profile, added to the level and standing on the map.
    template <class PC = OWElementActorPC>
    PC* AddPC(const Slots& actions, const Maxima& maxima = {10, 10, 10})
    {
        auto& profile = mProfiles.emplace_back();
        profile.name = "Bramlet";
        for (size_t slot = 0; slot < actions.size(); ++slot) {
            profile.actions[slot] = actions[slot];
            profile.ammo[slot] = maxima[slot];
        }
        mDescriptions.emplace_back(&profile, false, OWdifficulty::Normal);
        auto* pc = new PC(&mDescriptions.back());
        pc->mpProfile = &profile;
        pc->mpStatus = &mDescriptions.back().mStatus;
        // The slots and maxima are written over whatever the constructor put there, so a test gets
        // just the values it passed.
        for (size_t slot = 0; slot < actions.size(); ++slot) {
            pc->mulActions[slot] = actions[slot];
            pc->muwMaximalAmmo[slot] = maxima[slot];
        }
        mpEngine->AddElement(pc, false, true);
        return pc;
    }

    // Stands the element on the ground at the map point.
    static void Put(OWElement& element, float x, float y)
    {
        element.mSprite.mpointMapPosition = ZEGeoPoint2D(x, y);
        element.mSprite.mpoint3DPosition = ZEGeoPoint3D(x, y, 0.0f);
    }

    // The campaign's files are written only when a test first asks for it; later calls return the
    // same object.
    OWCampaign& Campaign()
    {
        if (!mpCampaign)
            mpCampaign = MakeSmallCampaign(mFolder);
        return *mpCampaign;
    }

    HeardMessages mHeard;
    TemporaryFolder mFolder;
    std::unique_ptr<OWCampaign> mpCampaign;
    // Characters keep pointers into these two containers. A deque leaves its elements in place
    // when it grows at the end, where a vector could move them and break the pointers of earlier
    // characters. Both also stand before the engine, so they are destroyed after it.
    std::deque<OWCharacterProfile> mProfiles;
    std::deque<OWPCDescription> mDescriptions;
    std::unique_ptr<OWEngine> mpEngine;
    std::unique_ptr<OWPlayerProfile> mpPlayer;
    OWPlayerProfile* mpKeptPlayer = nullptr;
};
