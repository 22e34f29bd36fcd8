// A player character in the yard: its tick gives life back to the immortal and, on the easy level, to
// the wounded out of a fight; a script that holds it stops it all.
#include "ActorLevel.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"

#include <deque>

class PCTick : public ActorLevel
{
protected:
    void SetUp() override
    {
        ActorLevel::SetUp();
        mpKept = OWPlayerProfileManager::mInstance.GetActiveProfile();
        SetDifficulty(OWdifficulty::Normal);
    }
    void TearDown() override
    {
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpKept);
        ActorLevel::TearDown();
    }
    void SetDifficulty(OWdifficulty difficulty)
    {
        mpPlayer = std::make_unique<OWPlayerProfile>(0, L"Tester", difficulty);
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpPlayer.get());
    }

    OWElementActorPC* Hero(const ZEGeoPoint2D& at)
    {
        mDescriptions.emplace_back(&mProfile, false, OWdifficulty::Normal);
        auto actor = std::make_unique<OWElementActorPC>(&mDescriptions.back());
        OWSprite& sprite = actor->mSprite;
        sprite.mpMainScript = &mRows;
        sprite.mpMainConversion = &mTable;
        sprite.mboxMove = ZEGeoBoundingBox2D(-4, -2, 4, 2);
        sprite.muwPathFinderIndex = 0;
        Place(*actor, at, Yard());
        OWElementActorPC* raw = actor.get();
        mpEngine->marrayElements.InsertLast(raw);
        mActors.push_back(std::move(actor));
        return raw;
    }

    // Ticks until the engine's counter reaches the frame.
    void TickTo(OWElementActorPC& pc, uint32_t frame)
    {
        mpEngine->mulFrame = frame;
        pc.Hourglass();
    }

    OWCharacterProfile mProfile;
    std::deque<OWPCDescription> mDescriptions;
    std::unique_ptr<OWPlayerProfile> mpPlayer;
    OWPlayerProfile* mpKept = nullptr;
};

TEST_F(PCTick, TheImmortalGetTheirLifeBackAtOnce)
{
    OWElementActorPC* pc = Hero({100, 250});
    pc->mbImmortal = true;
    pc->StoreLifePoints(10);
    TickTo(*pc, 1);
    EXPECT_EQ(pc->GetLifePoints(), 75);
    TickTo(*pc, 2);
    EXPECT_EQ(pc->GetLifePoints(), 76);
    pc->StoreLifePoints(100);
    TickTo(*pc, 3);
    EXPECT_EQ(pc->GetLifePoints(), 100);
}

TEST_F(PCTick, OnTheEasyLevelTheWoundedHealOutOfAFight)
{
    OWElementActorPC* pc = Hero({100, 250});
    OWElementActorPC* foe = Hero({150, 250});
    pc->StoreLifePoints(60);
    TickTo(*pc, 100);
    EXPECT_EQ(pc->GetLifePoints(), 60) << "not on the normal level";

    SetDifficulty(OWdifficulty::Easy);
    TickTo(*pc, 101);
    EXPECT_EQ(pc->GetLifePoints(), 60) << "only every hundredth tick";
    TickTo(*pc, 200);
    EXPECT_EQ(pc->GetLifePoints(), 61);

    pc->mlistOpponents.InsertLast(OWSwordfightOpponent{foe, nullptr});
    TickTo(*pc, 300);
    EXPECT_EQ(pc->GetLifePoints(), 61) << "not while fighting";
    pc->mlistOpponents.Destroy();

    pc->mpStatus->mbInComa = true;
    TickTo(*pc, 400);
    EXPECT_EQ(pc->GetLifePoints(), 61) << "not in a coma";
    pc->mpStatus->mbInComa = false;

    pc->mbFrozenByScript = true;
    pc->mbImmortal = true;
    EXPECT_TRUE(pc->Hourglass());
    EXPECT_EQ(pc->GetLifePoints(), 61) << "a script holds it still";
}
