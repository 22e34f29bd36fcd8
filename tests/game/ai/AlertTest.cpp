/*
 * Checks how the alert levels of single soldiers add up to the music of the whole level, and what
 * else follows from a soldier's alert, rank or pride. SetAlertStatus moves a soldier between three
 * static counters for green, yellow and red, and the sound engine's mood weights show which music
 * was asked for. The counters are shared by all brains and outlive a test, so they are zeroed
 * before and after each one. Soldiers have to come from the helper here, which also counts them as
 * green.
 */
#include "BrainLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/profiles/OWSoldierProfile.h"
#include "game/sound/OWSound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using AI = OWArtificialIntelligence;

// Adds a sound engine and clean alert counters to the brain level, with helpers to make counted
// soldiers and to read counters and music.
class Alerts : public BrainLevel
{
protected:
    void SetUp() override
    {
        BrainLevel::SetUp();
        mpSound = std::make_unique<OWSound>();
        AI::muwGreenAlertSoldiers = 0;
        AI::muwYellowAlertSoldiers = 0;
        AI::muwRedAlertSoldiers = 0;
    }
    void TearDown() override
    {
        // The counters are static and would otherwise carry this test's soldiers into whatever
        // test runs next in the same process.
        AI::muwGreenAlertSoldiers = 0;
        AI::muwYellowAlertSoldiers = 0;
        AI::muwRedAlertSoldiers = 0;
        mpSound.reset();
        BrainLevel::TearDown();
    }

    // A soldier of the profile on the yard, counted green as the soldiers' brains count themselves.
    OWElementActorSoldier* Soldier(const OWSoldierProfile* profile, const ZEGeoPoint2D& at)
    {
        auto soldier = std::make_unique<OWElementActorSoldier>(false, profile);
        Place(*soldier, at, Yard());
        OWElementActorSoldier* raw = soldier.get();
        // The engine's lists get the bare pointer, while ownership goes to mActors below.
        mpEngine->marrayElements.InsertLast(raw);
        mpEngine->marrayNPCs.InsertLast(raw);
        mActors.push_back(std::move(soldier));
        // Leaving green takes one from this counter. Without the increment the first alarm would
        // lower a count that never included the soldier.
        AI::muwGreenAlertSoldiers = static_cast<uint16_t>(AI::muwGreenAlertSoldiers + 1);
        return raw;
    }
    std::array<uint16_t, 3> Counts() const
    {
        return {AI::muwGreenAlertSoldiers, AI::muwYellowAlertSoldiers, AI::muwRedAlertSoldiers};
    }
    // Which moods the sound engine was asked for since the last look, by the weights they gained.
    std::array<uint32_t, 3> Moods()
    {
        const std::array<uint32_t, 3> now = {mpSound->GetMoodWeight(OWmusicMode::Quiet),
                                             mpSound->GetMoodWeight(OWmusicMode::Alert),
                                             mpSound->GetMoodWeight(OWmusicMode::Fight)};
        std::array<uint32_t, 3> gained{};
        for (size_t i = 0; i < now.size(); ++i)
            gained[i] = now[i] > mMoods[i] ? 1 : 0;
        // Remembering the weights makes the next call report only what was gained after this one.
        // A weight that fell or stayed the same gives 0, and the size of a gain is not kept.
        mMoods = now;
        return gained;
    }

    OWSoldierProfile mProfile;
    std::unique_ptr<OWSound> mpSound;
    std::array<uint32_t, 3> mMoods{};
};

TEST_F(Alerts, TheSoldiersAlertLevelsMakeTheMusic)
{
    OWElementActorSoldier* first = Soldier(&mProfile, {100, 250});
    OWElementActorSoldier* second = Soldier(&mProfile, {150, 250});
    OWArtificialIntelligence& one = first->GetBrain();
    OWArtificialIntelligence& two = second->GetBrain();
    // Discards what was asked for so far, so that the first real look starts from the present
    // weights.
    Moods();

    one.SetAlertStatus(OWalert::Yellow, 0);
    EXPECT_EQ(Counts(), (std::array<uint16_t, 3>{1, 1, 0}));
    EXPECT_EQ(Moods(), (std::array<uint32_t, 3>{0, 1, 0})) << "the level turns yellow";
    EXPECT_EQ(first->mViewParameters.mAlert, OWalert::Yellow);

    // Repeating a soldier's own level does not count him twice, and a second soldier at a level
    // already reached asks for no new music.
    one.SetAlertStatus(OWalert::Yellow, 0);
    two.SetAlertStatus(OWalert::Yellow, 0);
    EXPECT_EQ(Counts(), (std::array<uint16_t, 3>{0, 2, 0}));
    EXPECT_EQ(Moods(), (std::array<uint32_t, 3>{0, 0, 0})) << "yellow it stays";

    two.SetAlertStatus(OWalert::Red, 0);
    EXPECT_EQ(Moods(), (std::array<uint32_t, 3>{0, 0, 1}));
    // He goes from red straight to green, but the music falls back to yellow because the first
    // soldier is still there: the highest level left decides.
    two.SetAlertStatus(OWalert::Green, 0);
    EXPECT_EQ(Counts(), (std::array<uint16_t, 3>{1, 1, 0}));
    EXPECT_EQ(Moods(), (std::array<uint32_t, 3>{0, 1, 0})) << "back to yellow";

    one.SetAlertStatus(OWalert::Green, 0);
    EXPECT_EQ(Counts(), (std::array<uint16_t, 3>{2, 0, 0}));
    EXPECT_EQ(Moods(), (std::array<uint32_t, 3>{1, 0, 0})) << "quiet again";

    // Forced: every other mood's weight is gone.
    one.SetAlertStatus(OWalert::Yellow, 0);
    one.SetAlertStatus(OWalert::Green, static_cast<uint16_t>(OWalertFlag::ForceQuiet));
    EXPECT_EQ(mpSound->GetMoodWeight(OWmusicMode::Quiet), OWSound::kMoodRequestWeight);
    EXPECT_EQ(mpSound->GetMoodWeight(OWmusicMode::Alert), 0u);
    EXPECT_EQ(mpSound->GetMoodWeight(OWmusicMode::Fight), 0u);
}

TEST_F(Alerts, AForestIsNeverQuiteQuiet)
{
    // In a forest the forced quiet ends in the alert mood, where the test above ends in the quiet
    // one.
    mpEngine->mbForestLevel = true;
    OWArtificialIntelligence& brain = Soldier(&mProfile, {100, 250})->GetBrain();
    brain.SetAlertStatus(OWalert::Red, 0);
    brain.SetAlertStatus(OWalert::Green, static_cast<uint16_t>(OWalertFlag::ForceQuiet));
    EXPECT_EQ(mpSound->GetMoodWeight(OWmusicMode::Alert), OWSound::kMoodRequestWeight);
    EXPECT_EQ(mpSound->GetMoodWeight(OWmusicMode::Quiet), 0u);
}

TEST_F(Alerts, AForcedAttentiveSoldierLooksWaryWhenCalm)
{
    OWElementActorSoldier* soldier = Soldier(&mProfile, {100, 250});
    // The forced mode changes how he looks, not what he is: the brain's own alert turns green
    // while the view parameters stay yellow.
    soldier->GetMalignity().mbForcedAttentiveMode = true;
    soldier->GetBrain().SetAlertStatus(OWalert::Red, 0);
    soldier->GetBrain().SetAlertStatus(OWalert::Green, 0);
    EXPECT_EQ(soldier->GetBrain().mAlert, OWalert::Green);
    EXPECT_EQ(soldier->mViewParameters.mAlert, OWalert::Yellow);
}

TEST_F(Alerts, AKnockOutCalmsASoldierAndDropsHisWatch)
{
    OWElementActorSoldier* soldier = Soldier(&mProfile, {100, 250});
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.SetAlertStatus(OWalert::Red, 0);
    // Red alert and both attentive flags are set first, so that the knock-out has something to
    // clear.
    brain.mbAttentiveMode = brain.mbAttentivePosture = true;
    // The soldier's own brain is not built yet; the pipeline is the shared brain's.
    ASSERT_FALSE(brain.StartThink([] {
        OWStimulus stimulus;
        stimulus.mType = OWstimulusType::EventLoseConsciousness;
        return stimulus;
    }()));
    // Thinking is opened by StartThink and closed here, and the results are read after both halves
    // have run.
    brain.EndThink();
    EXPECT_EQ(brain.mAlert, OWalert::Green);
    EXPECT_EQ(Counts(), (std::array<uint16_t, 3>{1, 0, 0}));
    EXPECT_FALSE(brain.mbAttentiveMode);
    EXPECT_FALSE(brain.mbAttentivePosture);
    EXPECT_EQ(brain.mSubstate, OWsubstate::SleepingUnconscious);
}

TEST_F(Alerts, OfficersAndProudSoldiersWaitLongerOnTheirPosts)
{
    OWSoldierProfile officer;
    officer.rank = OWProfileRank::Officer;
    OWSoldierProfile proud;
    proud.pride = 3;
    const struct
    {
        const OWSoldierProfile* profile;
        // The time is a random number below spread, added to base: 200 to 799 for the officer, 400
        // to 1199 for the proud soldier and 70 to 139 for an ordinary one.
        int base, spread;
    } cases[] = {{&officer, 200, 600}, {&proud, 400, 800}, {&mProfile, 70, 70}};
    for (const auto& c : cases) {
        OWArtificialIntelligence& brain = Soldier(c.profile, {100, 250})->GetBrain();
        for (unsigned seed = 1; seed < 50; ++seed) {
            std::srand(seed);
            const int expected = std::rand() % c.spread + c.base;
            // Seeding again with the same number makes the brain draw the value just used for the
            // expectation. This holds as long as GetBoredTime takes its result from the first
            // rand() it calls; an extra draw before it would break the test.
            std::srand(seed);
            EXPECT_EQ(brain.GetBoredTime(), expected) << c.base;
        }
    }
}

}   // namespace
