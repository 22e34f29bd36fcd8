// A player character in the yard: its tick gives life back to the immortal and, on the easy level, to
// the wounded out of a fight; a script that holds it stops it all. Saved in mid-walk, it walks on once
// read back, with its slots and quick actions as they were.
#include "ActorLevel.h"
#include "pc/PCCampaign.h"

#include "game/actors/combat/OWSword.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWHtHWeaponProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "zelibng/files/ZEFile.h"

#include <cstdio>
#include <vector>

#include <deque>

// The healing rules follow the difficulty of the profile active in OWPlayerProfileManager, a
// global that outlives a test, so the fixture puts in a profile of its own and gives the former
// one back. Characters come from Hero, on a description the fixture holds, or from GangMember, on
// one the campaign holds, which the tests that serialize need.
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
        // The manager was given a plain pointer to mpPlayer's profile, so the former one goes back
        // in before the fixture's members are destroyed.
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpKept);
        ActorLevel::TearDown();
        // The campaign goes after the base teardown, because it owns the descriptions that the
        // gang members were built on.
        mpCampaign.reset();
    }
    void SetDifficulty(OWdifficulty difficulty)
    {
        // A second call frees the profile of the first, so no pointer to that one may be kept
        // across calls.
        mpPlayer = std::make_unique<OWPlayerProfile>(0, L"Tester", difficulty);
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpPlayer.get());
    }

    OWElementActorPC* Hero(const ZEGeoPoint2D& at)
    {
        mDescriptions.emplace_back(&mProfile, false, OWdifficulty::Normal);
        return Place(std::make_unique<OWElementActorPC>(&mDescriptions.back()), at);
    }

    // Ticks until the engine's counter reaches the frame.
    void TickTo(OWElementActorPC& pc, uint32_t frame)
    {
        // The counter is set by hand and just this character runs. Frame 200 can therefore follow
        // frame 101 at once, while path requests and queued sequence elements wait for a full
        // Tick.
        mpEngine->mulFrame = frame;
        pc.Hourglass();
    }

    // A member of the campaign's gang, as a saved game finds its character by its place in the list.
    OWElementActorPC* GangMember(const ZEGeoPoint2D& at)
    {
        if (!mpCampaign)
            mpCampaign = MakeSmallCampaign(mFolder);
        OWPCDescription* description = mpCampaign->AddToCharacters(
            std::make_unique<OWPCDescription>(&mProfile, false, OWdifficulty::Normal));
        return Place(std::make_unique<OWElementActorPC>(description), at);
    }
    OWElementActorPC* Place(std::unique_ptr<OWElementActorPC> actor, const ZEGeoPoint2D& at)
    {
        // The actor is dressed and placed while this function still owns it; Keep then takes it
        // over and lists it in the engine.
        Stand(*actor, at);
        return Keep(std::move(actor));
    }

    TemporaryFolder mFolder;
    std::unique_ptr<OWCampaign> mpCampaign;
    OWCharacterProfile mProfile;
    // A deque leaves its elements where they are when it grows at the end. Actors are given the
    // addresses of these descriptions, which a growing vector could move.
    std::deque<OWPCDescription> mDescriptions;
    std::unique_ptr<OWPlayerProfile> mpPlayer;
    OWPlayerProfile* mpKept = nullptr;
};

// Two speeds show here: from 10 the first tick lifts life straight to 75, and the next adds a
// single point, 76. Starting at 100 shows that the gain stops at full life.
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
    // Frame 100 is one on which healing is due, so the unchanged 60 can come from the difficulty
    // alone. The later refusals use 300 and 400 for the same reason.
    TickTo(*pc, 100);
    EXPECT_EQ(pc->GetLifePoints(), 60) << "not on the normal level";

    SetDifficulty(OWdifficulty::Easy);
    TickTo(*pc, 101);
    EXPECT_EQ(pc->GetLifePoints(), 60) << "only every hundredth tick";
    TickTo(*pc, 200);
    EXPECT_EQ(pc->GetLifePoints(), 61);

    // A fight within reach of both swords.
    static OWHtHWeaponProfile sword;
    // The two stand 50 apart, well inside the 100 at which a fight may be entered.
    sword.ranges[static_cast<int>(OWWeaponDistance::EnterFight)] = 100;
    pc->mpSword = std::make_unique<OWSword>(&sword);
    foe->mpSword = std::make_unique<OWSword>(&sword);
    pc->mlistOpponents.InsertLast(OWSwordfightOpponent{foe, nullptr});
    foe->mlistOpponents.InsertLast(OWSwordfightOpponent{pc, nullptr});
    TickTo(*pc, 300);
    EXPECT_EQ(pc->GetLifePoints(), 61) << "not while fighting";
    // Both lists are emptied so that the fight cannot be what holds life at 61 in the coma case
    // that follows.
    pc->mlistOpponents.Destroy();
    foe->mlistOpponents.Destroy();

    pc->mpStatus->mbInComa = true;
    TickTo(*pc, 400);
    EXPECT_EQ(pc->GetLifePoints(), 61) << "not in a coma";
    pc->mpStatus->mbInComa = false;

    // Immortality is added on purpose: at 61 an immortal would jump to 75 in one tick. The counter
    // also still stands at 400 on the easy level, so an unchanged 61 shows that the script's hold
    // stops both kinds of healing.
    pc->mbFrozenByScript = true;
    pc->mbImmortal = true;
    EXPECT_TRUE(pc->Hourglass());
    EXPECT_EQ(pc->GetLifePoints(), 61) << "a script holds it still";
}

namespace {

// Deleter for the temporary files: unique_ptr does not call it on null, and a file from
// std::tmpfile vanishes once it is closed.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}   // namespace

TEST_F(PCTick, ACharacterSavedInMidWalkWalksOnWithItsSlotsAsTheyWere)
{
    mProfile.actions[0] = OWaction::Bow;
    mProfile.actions[1] = OWaction::Heal;
    OWElementActorPC* pc = GangMember({100, 250});
    pc->mulActions = {OWaction::Bow, OWaction::Heal, OWaction::None};
    Move(*pc, {100, 80});
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    // The save must fall inside the walk. If the path had not been answered yet, or the walk were
    // over, the checks on the resumed element would prove nothing.
    ASSERT_EQ(pc->GetCommand(), OWcommand::MoveAlongPath);
    pc->SetCurrentAction(OWaction::Heal);
    pc->DisableAction(0);
    // Slot 0 now carries both kinds of disabling at once, while slot 1 stays enabled and gets the
    // quick action. The two slots thus load differently, and a mix-up of their indices would show.
    pc->mbActionTempDisabled[0] = true;
    auto* kept = new OWSequence;
    kept->Append(new OWSequenceElement(1, OWcommand::Crouch, pc));
    pc->SetQuickActionSequence(kept, nullptr, 1, 33);
    pc->mlReinforcementCountdown = 40;
    pc->mDangerPoint = ZEGeoVector3D(5, 6, 7);
    pc->muwBeamMeIndex = 3;
    // The number is noted now, because the old actor's element pointer is cleared and the actor
    // itself destroyed before the comparison.
    const uint32_t element = pc->mpCurrentElement->mulID;

    const std::unique_ptr<std::FILE, FileCloser> stream(std::tmpfile());
    {
        // Sequences are written first and the character second, and the load below must read them
        // in that same order. The stream stays open after the ZEFile is gone.
        ZEFile file(stream.get(), false);
        ASSERT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
        ASSERT_TRUE(pc->Serialize(file));
    }
    std::fflush(stream.get());
    std::rewind(stream.get());

    OWElementActorPC* read = Place(std::make_unique<OWElementActorPC>(pc->mpDescription), {20, 20});
    // These two are copied by hand before the load, so the test does not show them coming from the
    // record.
    read->mulActions = pc->mulActions;
    read->mulCreationNumber = pc->mulCreationNumber;
    // Both actors now bear the same creation number. The old one leaves the engine's list, so a
    // lookup by that number can find just the new one.
    mpEngine->marrayElements.Delete(mpEngine->marrayElements.Find(pc));
    // The old actor lets go of its elements before the manager that holds the sequences is
    // replaced, as in SmallLevel::TearDown.
    pc->mpCurrentElement = pc->mpWaitingElement = nullptr;
    mpEngine->mpSequenceManager = std::make_unique<OWSequenceManager>();
    {
        ZEFile file(stream.get(), true);
        ASSERT_TRUE(OWSequenceManager::mpInstance->Serialize(file));
        ASSERT_TRUE(read->Serialize(file));
        // Pointers are settled in a last pass, once the sequences and the character have both been
        // read.
        ASSERT_TRUE(OWSequenceManager::mpInstance->SetAllPreSerializedPointers());
    }
    read->mSprite.mpMainScript = &mRows;
    read->mSprite.mpMainConversion = &mTable;
    std::erase_if(mActors, [pc](const auto& actor) { return actor.get() == pc; });

    EXPECT_EQ(read->GetCurrentAction(), OWaction::Heal);
    EXPECT_TRUE(read->mbActionDisabled[0]) << "saved as both, loaded as disabled";
    EXPECT_TRUE(read->IsActionSlotEnabled(1));
    ASSERT_NE(read->mpQuickActionSequence[1], nullptr);
    EXPECT_EQ(read->mpQuickActionSequence[1]->mlistElements[0]->mCommand, OWcommand::Crouch);
    EXPECT_EQ(read->mpQuickActionSequence[0], nullptr);
    EXPECT_EQ(read->mulQuickActionValue[1], 33u);
    EXPECT_EQ(read->mlReinforcementCountdown, 40);
    EXPECT_EQ(read->mDangerPoint.z, 7.0f);
    EXPECT_EQ(read->muwBeamMeIndex, 3);
    ASSERT_NE(read->mpCurrentElement, nullptr);
    // The same number means that the saved walk itself goes on, not a fresh one. The reader was
    // put at (20, 20), so it takes its saved position and path to end within 3 of (100, 80).
    EXPECT_EQ(read->mpCurrentElement->mulID, element);
    OWSequenceElement* walk = read->mpCurrentElement;
    ASSERT_TRUE(RunUntil([&] { return walk->mState == OWsequenceState::Done; }));
    EXPECT_LE((read->mSprite.mpointMapPosition - ZEGeoPoint2D(100, 80)).Norm(), 3.0f);
}

TEST_F(PCTick, ARecordCutShortIsAFailedLoad)
{
    OWElementActorPC* pc = GangMember({100, 250});
    const std::unique_ptr<std::FILE, FileCloser> whole(std::tmpfile());
    {
        ZEFile file(whole.get(), false);
        ASSERT_TRUE(pc->Serialize(file));
    }
    std::fflush(whole.get());
    // The signature, the production kind, the character's place and a few flags: cut in the slots.
    std::vector<char> bytes(40);
    std::rewind(whole.get());
    // The whole record has to yield all 40 bytes; a shorter one would stop the test here, since
    // nothing would be cut off.
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), whole.get()), bytes.size());
    const std::unique_ptr<std::FILE, FileCloser> cut(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), cut.get());
    std::fflush(cut.get());
    std::rewind(cut.get());
    ZEFile file(cut.get(), true);
    EXPECT_FALSE(pc->Serialize(file));
}

TEST_F(PCTick, ACharacterPutElsewhereLeavesAFadingImageWhereItStood)
{
    OWElementActorPC* pc = Hero({100, 250});
    Tick();
    const ZEGeoPoint2D from = pc->mSprite.mpointMapPosition;
    auto* jump = new OWSequenceElementGeneric(1, OWcommand::Teleport, pc);
    jump->SetProperty(OWfield::MapPoint, ZEGeoPoint2D(100, 450));
    Launch(jump);
    // Within a tick the actors run before the queued elements. The jump comes after the
    // character's own turn, so the glide still has its full length when it is checked.
    Tick();
    ASSERT_EQ(jump->mState, OWsequenceState::Done);
    EXPECT_EQ(pc->mPlacementGlideFrom, from);
    EXPECT_EQ(pc->muwPlacementGlideLeft, OWElementActorPC::kPlacementGlideLength);
    EXPECT_EQ(pc->muwPlacementGlideLength, OWElementActorPC::kPlacementGlideLength);
}

TEST_F(PCTick, ACharacterSheathesOutOfAFightAndDrawsInOne)
{
    OWHtHWeaponProfile sword;
    sword.ranges[static_cast<int>(OWWeaponDistance::EnterFight)] = 60;
    OWElementActorPC* pc = Hero({100, 250});
    OWElementActorPC* drawer = Hero({100, 300});
    OWElementActorPC* foe = Hero({150, 300});
    pc->mpSword = std::make_unique<OWSword>(&sword);
    drawer->mpSword = std::make_unique<OWSword>(&sword);
    OWSequenceManager* manager = OWSequenceManager::mpInstance;

    // Armed, with nobody to fight, standing idle: it puts the sword away.
    pc->SetStates(OWposture::Upright, OWactionState::SwordIdle);
    // Just the character runs here, so its command is still waiting in the manager. The full Tick
    // further down launches it, and only then does GetCommand return it.
    TickTo(*pc, 1);
    EXPECT_TRUE(manager->SequenceElementIsAboutToBeLaunched(pc, OWcommand::QuitSwordfight));
    EXPECT_FALSE(manager->SequenceElementIsAboutToBeLaunched(pc, OWcommand::EnterSwordfight));
    Tick();
    ASSERT_EQ(pc->GetCommand(), OWcommand::QuitSwordfight);
    EXPECT_EQ(pc->mpCurrentElement->mPriority, OWpriority::Preferred);

    // Unarmed with an opponent, standing idle: it draws again.
    ASSERT_EQ(drawer->GetCommand(), OWcommand::Wait);
    // The drawer's own list is enough: the foe has neither a sword nor an opponent entry. At 50
    // apart they are within the range of 60.
    drawer->mlistOpponents.InsertLast(OWSwordfightOpponent{foe, nullptr});
    TickTo(*drawer, 2);
    EXPECT_TRUE(manager->SequenceElementIsAboutToBeLaunched(drawer, OWcommand::EnterSwordfight));
    EXPECT_FALSE(manager->SequenceElementIsAboutToBeLaunched(drawer, OWcommand::QuitSwordfight));
    drawer->mlistOpponents.Destroy();
}
