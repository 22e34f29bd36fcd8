// The civilian as an actor: what a beggar takes, the orders of a revelation, and the groups of scrolls
// that each payment reveals.
#include "NPCYard.h"

#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementScroll.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sound/OWSound.h"

#include <memory>
#include <string>

namespace {

using Civ = OWElementActorCivilian;
// Numbers of remarks, compared with the last number Said returns for a payment. Which of them is
// due depends on whether the payment revealed a scroll and whether a later group can still reveal
// one.
constexpr uint16_t kTellYou = 99;
constexpr uint16_t kMoreCoins = 100;
constexpr uint16_t kLastAdvice = 101;
constexpr uint16_t kThanks = 102;

}   // namespace

class CivilianYard : public NPCYard
{
protected:
    void TearDown() override
    {
        // The scrolls made for the test go first, then the list, which is static and outlives the
        // fixture. Left filled, it would carry entries over into the next test.
        mScrolls.clear();
        OWElementScroll::aAllScrolls.Destroy();
        NPCYard::TearDown();
    }

    // Hidden scrolls of the level, numbered from 0 in the order they are made.
    void HideScrolls(size_t count)
    {
        // A scroll's number is its place in the list, so the list has to be empty before the first
        // one is made. Otherwise a group such as {0, 1} would name other scrolls than the first
        // two made here.
        OWElementScroll::aAllScrolls.Destroy();
        for (size_t i = 0; i < count; ++i) {
            auto scroll = std::make_unique<OWElementScroll>();
            scroll->SetStatus(OWElementScrollStatus::Hidden);
            mScrolls.push_back(std::move(scroll));
        }
    }

    // A payment as the beggar takes it, remembering only the remark it tries to say.
    uint16_t Pay(Civ& beggar)
    {
        // With the remark and the log of the payment before wiped, the last entry returned by Said
        // can only come from this payment. The pause and the group counter are left alone, so they
        // carry on from call to call.
        beggar.mpBonhomie->mCurrentRemark = OWremark::None;
        beggar.mpBonhomie->mlistLog.Destroy();
        beggar.RevealScrolls();
        const auto said = Said(*beggar.mpBonhomie);
        // Zero means that the beggar tried to say nothing, and it equals none of the four expected
        // remarks. If he tried several, the last one counts.
        return said.empty() ? 0 : said.back();
    }

    std::vector<std::unique_ptr<OWElementScroll>> mScrolls;
};

// Five payments walk through groups 0 to 4, of which 1 and 4 are never filled. The first reveals
// scrolls 0 and 1. The second and third move the counter on but reveal nothing, and scroll 2 still
// waits in group 3, hence kMoreCoins. The fourth reveals it and nothing is left behind it, so it
// brings the last advice. The fifth finds nothing and brings the thanks, yet the counter still
// goes from 4 to 5.
TEST_F(CivilianYard, EachPaymentRevealsTheNextGroupAndSaysWhatIsLeft)
{
    HideScrolls(3);
    Civ* beggar = Civilian(mBeggar, {100, 250});
    beggar->mpScrollGroups = std::make_unique<Civ::ScrollGroups>();
    auto& groups = *beggar->mpScrollGroups;
    groups[0] = {0, 1};
    groups[2] = {7};   // a number that names no scroll of the level
    groups[3] = {2};

    const struct
    {
        const char* what;
        uint16_t remark;
        uint32_t next;
    } payments[] = {
        {"a group of two, more to come", kTellYou, 1},
        {"an empty group, more to come", kMoreCoins, 2},
        {"an unknown scroll reveals nothing", kMoreCoins, 3},
        {"the last revealable scroll", kLastAdvice, 4},
        {"nothing left", kThanks, 5},
    };
    // The rows depend on their order: one beggar takes all the payments, and each starts from the
    // counter that the one before left.
    for (const auto& p : payments) {
        EXPECT_EQ(Pay(*beggar), p.remark) << p.what;
        EXPECT_EQ(beggar->mulNextScrollGroup, p.next) << p.what;
        EXPECT_EQ(beggar->mpBonhomie->muwBeggingPause, OWArtificialBonhomie::kBeggingSilence) << p.what;
    }
    // Scrolls 0 and 1 came with the first payment and scroll 2 with the fourth, so by now none may
    // still be hidden.
    for (const auto& scroll : mScrolls)
        EXPECT_EQ(scroll->GetStatus(), OWElementScrollStatus::Revealed);
}

// Groups are numbered from 0, so a counter of 10 already stands past the tenth and must not be
// used as an index. The payment must also leave the counter as it is, at 12 just as at 10.
TEST_F(CivilianYard, ABeggarPastItsTenthGroupOnlyThanks)
{
    Civ* beggar = Civilian(mBeggar, {100, 250});
    beggar->mpScrollGroups = std::make_unique<Civ::ScrollGroups>();
    for (uint32_t next : {10u, 12u}) {   // the second as a damaged save may hold it
        beggar->mulNextScrollGroup = next;
        // Starting from zero shows whether the payment touches the pause. In the test above the
        // thanks still came with a silence, because there the counter was within the groups.
        beggar->mpBonhomie->muwBeggingPause = 0;
        EXPECT_EQ(Pay(*beggar), kThanks) << next;
        EXPECT_EQ(beggar->mulNextScrollGroup, next) << next;
        EXPECT_EQ(beggar->mpBonhomie->muwBeggingPause, 0) << "the thanks alone do not silence it";
        EXPECT_FALSE(beggar->AreThereRevealableScrolls());
    }
}

TEST_F(CivilianYard, ABeggarTakesOnlyItsThreeCommands)
{
    Civ* beggar = Civilian(mBeggar, {100, 250});
    Civ* man = Civilian(mHostileMan, {200, 250});
    // These two elements live on the stack and are given straight to Instruct, whose false is the
    // refusal. They never pass through the sequence manager.
    OWSequenceElement walk(1, OWcommand::Move, beggar);
    EXPECT_FALSE(beggar->Instruct(&walk));
    OWSequenceElement wave(1, OWcommand::Crouch, beggar);
    EXPECT_FALSE(beggar->Instruct(&wave));
    Move(*man, {250, 250});
    // The manager's tick is what gives the man his element. He is the control: a move that works
    // for him shows that the refusal above belongs to the beggar and not to the command.
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_NE(man->mpCurrentElement, nullptr) << "any other civilian walks";
    Launch(new OWSequenceElement(1, OWcommand::RevealScrolls, beggar));
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_EQ(beggar->GetCommand(), OWcommand::RevealScrolls);
}

TEST_F(CivilianYard, ARevelationIsThreeOrdersInPlaceAtNormalPriority)
{
    Civ* beggar = Civilian(mBeggar, {100, 250});
    OWSequenceElement reveal(1, OWcommand::RevealScrolls, beggar);
    // Translate fills the element's own order list, so a failure here must end the test before the
    // orders are read by index.
    ASSERT_TRUE(beggar->Translate(&reveal));
    ASSERT_EQ(reveal.mlistOrders.Size(), 3u);
    const OWanimation expected[] = {OWanimation::RevealStart, OWanimation::Reveal, OWanimation::RevealEnd};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(reveal.mlistOrders.Get(i)->mAnimation, expected[i]) << i;
        EXPECT_FALSE(reveal.mlistOrders.Get(i)->mbFlag2) << i;
    }
    // The sevens are marks that no flag is expected to produce. The action flag must be
    // overwritten with 1, while the two others must come back untouched.
    uint32_t action = 7, posture = 7, final = 7;
    beggar->GetTransitionFlags(&reveal, action, posture, final);
    EXPECT_EQ(action, 1u);
    EXPECT_EQ(posture, 7u);
    EXPECT_EQ(final, 7u);
    EXPECT_EQ(beggar->DeterminePriority(&reveal), OWpriority::Normal);
    // The same element is asked twice: without a priority of its own it gets Normal, and once Wait
    // is set on it, that value is returned unchanged.
    reveal.mPriority = OWpriority::Wait;
    EXPECT_EQ(beggar->DeterminePriority(&reveal), OWpriority::Wait) << "a priority set stays";
}

// A step of a route asserts where the walker stands: the civilian's own translation must hand its
// commands on as the element's, or the position is taken as held wherever he is.
TEST_F(CivilianYard, ACivilianAssertsHisPositionAsAnyWalkerDoes)
{
    Civ* man = Civilian(mHostileMan, {100, 250});
    const struct
    {
        const char* what;
        ZEGeoPoint2D point;
        bool held;
    } cases[] = {
        {"where he stands", {102, 250}, true},
        {"far from him", {500, 400}, false},
    };
    for (const auto& c : cases) {
        // The first point lies 2 to the right of the man, the second 400 to the right and 150
        // down, so only the first can pass as the place where he stands.
        OWSequenceElementMovement step(1, OWcommand::AssertPosition, man, nullptr, c.point, nullptr, 5.0f,
                                       {});
        EXPECT_EQ(man->Translate(&step), c.held) << c.what;
        // The outcome shows twice, in what Translate returns and in the state left on the step,
        // and the two must agree: true with Done, false with Refused.
        EXPECT_EQ(step.mState, c.held ? OWsequenceState::Done : OWsequenceState::Refused) << c.what;
    }
}

TEST_F(CivilianYard, WhatTheProfileMakesOfACivilian)
{
    const struct
    {
        const char* what;
        // A reference to the fixture's own profile, so that the speech number below is compared
        // with the very profile the civilian was made from.
        const OWCivilianProfile& profile;
        bool child, beggar, vip;
        uint32_t camp;
    } cases[] = {
        {"a hostile man", mHostileMan, false, false, false, 1},
        {"a friendly woman", mFriendlyWoman, false, false, false, 0},
        {"a child", mChild, true, false, false, 1},
        {"a beggar", mBeggar, false, true, false, 1},
        {"a VIP", mVip, false, false, true, 0},
    };
    for (const auto& c : cases) {
        const Civ* civilian = Civilian(c.profile, {100, 250});
        EXPECT_EQ(civilian->IsChild(), c.child) << c.what;
        EXPECT_EQ(civilian->IsBeggar(), c.beggar) << c.what;
        EXPECT_EQ(civilian->IsCivilianVIP(), c.vip) << c.what;
        EXPECT_EQ(civilian->GetCamp(), c.camp) << c.what;
        // The life points and the record code are the same for each row, whatever the profile says
        // about age, trade or camp.
        EXPECT_EQ(civilian->GetMaxLifePoints(), 100) << c.what;
        EXPECT_EQ(civilian->GetSpeechID(), c.profile.exclamationId) << c.what;
        EXPECT_EQ(civilian->GetRecordCode(), OWrecordCode::Civilian) << c.what;
    }
}

// A civilian is still saying his remark when the sound options make the device open again: the sounds
// under way go, and the remark with them; he is not left waiting for its end, and speaks again.
TEST_F(CivilianYard, ARemarkCutShortByTheSoundDeviceOpeningAgainEndsAndTheCivilianSpeaksAgain)
{
    // The option is a global that outlives the test, so its former value is kept here and put back
    // on the last line.
    const bool keptSoundEnabled = gGlobalOptions.bSoundEnabled;
    gGlobalOptions.bSoundEnabled = true;
    const auto plea = static_cast<OWremark>(84);
    const auto help = static_cast<OWremark>(83);
    // The same man said it in the case before.
    constexpr uint16_t kIgnoreTimedForbids = 0x0008;
    const struct
    {
        const char* what;
        bool reopen;
    } cases[] = {{"nothing meanwhile", false}, {"the device opened again meanwhile", true}};
    for (const auto& c : cases) {
        OWSound sound;
        // The mark for a device that was not reopened. In the second case the value must differ
        // from it, which proves that the reopening really took place before the remark is judged.
        uint32_t reopened = OWSound::kNotReopened;
        std::string error;
        ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
        sound.Activate(nullptr, false);
        ASSERT_TRUE(sound.AreGameSoundsEnabled()) << c.what;

        Civ* man = Civilian(mHostileMan, {200, 250});
        OWArtificialIntelligence& brain = *man->mpBonhomie;
        brain.Say(plea, 0);
        ASSERT_EQ(brain.mCurrentRemark, plea) << c.what;
        if (c.reopen) {
            ASSERT_TRUE(sound.ApplySoundSettings(0, true, reopened, error)) << error;
            ASSERT_NE(reopened, OWSound::kNotReopened) << c.what;
        }
        // Both cases get the same 75 ticks. In the first the remark has to run out by itself
        // within them, in the second it has to be given up with its lost sound. Either way the
        // brain must end with no remark and no flags.
        for (int frame = 0; frame < 75; ++frame)
            sound.Hourglass();
        EXPECT_EQ(brain.mCurrentRemark, OWremark::None) << c.what;
        EXPECT_EQ(brain.muwCurrentRemarkFlags, 0) << c.what;
        // A brain still waiting for the end of the plea would not take a new remark, so seeing
        // this one become current shows that the man is free again.
        brain.Say(help, kIgnoreTimedForbids);
        EXPECT_EQ(brain.mCurrentRemark, help) << c.what << ": heard again";
        sound.Deactivate(true);
    }
    gGlobalOptions.bSoundEnabled = keptSoundEnabled;
}
