/*
 * Checks when a character may speak and what a speech holds back afterwards. HeroSpeaking is tried
 * against the speech level in the sound config, the chorus timer shared by the gang, the
 * character's own queue of recent expressions and the speech still sounding. A speech that gets
 * through joins the queue and sets the timer to 25. The tests set these values by hand so that one
 * of them decides at a time, and call RefreshHeroMouth once per frame to let the queue run down.
 */
#include "PCFixture.h"

#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sound/OWSoundConfig.h"

#include <vector>

namespace {

using A = OWaction;
using S = OWheroSpeech;

// A character that notes what it is asked to say.
class NotingSpeaker : public OWElementActorPC
{
public:
    using OWElementActorPC::OWElementActorPC;

    struct Asked
    {
        S speech;
        uint16_t flags, variant;
    };

    // Replaces the real speaking, so no level, timer or queue can swallow the request, and a test
    // sees exactly the arguments the caller passed.
    void HeroSpeaking(S speech, uint16_t flags, uint16_t variant) override
    {
        mAsked.push_back({speech, flags, variant});
    }

    std::vector<Asked> mAsked;
};

}   // namespace

TEST_F(PCTest, TheSpeechLevelLetsOneMoreGroupThroughAtEachStep)
{
    // Level 0 lets none of the tried types through, and level 9 lets through even 99. Type 11 is
    // the last to be heard: still silent at 8, heard at 9. Type 3 is silent at 1 and 2 and heard
    // at 5.
    const struct
    {
        uint16_t level;
        std::vector<uint16_t> heard, silent;
    } cases[] = {
        {0, {}, {0, 11, 30}},
        {1, {26, 40}, {0, 3, 11, 13, 25}},
        {2, {0, 8, 10, 14, 26}, {3, 16, 2, 11}},
        {5, {0, 2, 3, 5, 7, 8, 9, 10, 14, 15, 16, 22, 23, 24, 25, 26}, {1, 4, 6, 11, 12, 13, 17, 21}},
        {8, {1, 12, 13, 21, 25}, {11}},
        {9, {11, 0, 99}, {}},
    };
    for (const auto& c : cases) {
        for (uint16_t type : c.heard)
            EXPECT_TRUE(OWElementActorPC::IsSpeechHeardAtLevel(type, c.level)) << c.level << " " << type;
        for (uint16_t type : c.silent)
            EXPECT_FALSE(OWElementActorPC::IsSpeechHeardAtLevel(type, c.level)) << c.level << " " << type;
    }
}

TEST_F(PCTest, TheGangSpeaksOneAtATimeAndNobodyRepeatsHimselfSoon)
{
    OWElementActorPC* first = AddPC({A::None, A::None, A::None});
    OWElementActorPC* second = AddPC({A::None, A::None, A::None});

    first->HeroSpeaking(S::Wounded, 0, OWElementActorPC::kAnyVariant);
    second->HeroSpeaking(S::Wounded, 0, OWElementActorPC::kAnyVariant);
    EXPECT_EQ(first->mHeroExpressions.Size(), 1u);
    EXPECT_EQ(second->mHeroExpressions.Size(), 0u) << "the shared timer holds the second back";
    EXPECT_EQ(guwChorusTimer, 25);

    // With the shared timer out of the way, a refusal can come just from the character's own
    // queue.
    guwChorusTimer = 0;
    for (int frame = 0; frame < 50; ++frame)
        first->RefreshHeroMouth();
    EXPECT_FALSE(first->CanHeroSay(S::Wounded)) << "still queued after 50 frames";
    EXPECT_TRUE(first->CanHeroSay(S::Death));
    first->HeroSpeaking(S::Wounded, OWElementActorPC::kSpeakAnyway, OWElementActorPC::kAnyVariant);
    EXPECT_EQ(first->mHeroExpressions.Size(), 2u) << "spoken anyway";
    // Goes on from frame 50, so the first cry reaches 75 frames while the second has had 25 and
    // stays.
    for (int frame = 50; frame < 75; ++frame)
        first->RefreshHeroMouth();
    EXPECT_EQ(first->mHeroExpressions.Size(), 1u) << "the first leaves after 75 frames";

    guwChorusTimer = 0;
    mpPlayer->GetSoundConfig().muwFifthSetting = 9;
    second->HeroSpeaking(S::Selected, 0, 3);
    ASSERT_EQ(second->mHeroExpressions.Size(), 1u);
    // Twice the 75 frames that the cry of pain stays queued.
    EXPECT_EQ(second->mHeroExpressions.Get(0).muwTicksLeft, 150) << "a selection stays longer";

    // The timer is cleared again so that the level of 0 is the reason for the refusal; the one
    // entry left is the selection from above.
    guwChorusTimer = 0;
    mpPlayer->GetSoundConfig().muwFifthSetting = 0;
    second->HeroSpeaking(S::Death, OWElementActorPC::kSpeakAnyway, 0);
    EXPECT_EQ(second->mHeroExpressions.Size(), 1u) << "speaking anyway still obeys the speech level";
}

TEST_F(PCTest, ASpeechStillBeingSaidIsCutShortOnlyWhenTheCallerAsksForIt)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    mpPlayer->GetSoundConfig().muwFifthSetting = 9;
    EXPECT_EQ(pc->muwHeroSpeechSound, OWElementActorPC::kNoSound) << "quiet at first";

    // Set by hand, as no sound engine is there to play the cry. SoundIsFinished must clear it just
    // for the sound it names, so the end of the Death sound leaves it alone.
    pc->muwHeroSpeechSound = static_cast<uint16_t>(S::Wounded);   // a cry of pain still heard
    pc->SoundIsFinished(static_cast<uint16_t>(S::Death));
    EXPECT_EQ(pc->muwHeroSpeechSound, static_cast<uint16_t>(S::Wounded)) << "another sound ended";

    // kSpeakAnyway does not get past a speech that is still sounding; it takes kStopSpeechFirst,
    // with or without the other flag.
    const struct
    {
        uint16_t flags;
        bool spoken;
    } cases[] = {
        {0, false},
        {OWElementActorPC::kSpeakAnyway, false},
        {OWElementActorPC::kStopSpeechFirst, true},
        {OWElementActorPC::kStopSpeechFirst | OWElementActorPC::kSpeakAnyway, true},
    };
    for (const auto& c : cases) {
        // Timer, queue and current sound are all put back, since a spoken case changes each of
        // them and would decide the next one.
        guwChorusTimer = 0;
        pc->mHeroExpressions.Destroy();
        pc->muwHeroSpeechSound = static_cast<uint16_t>(S::Wounded);
        pc->HeroSpeaking(S::Arrived, c.flags, OWElementActorPC::kAnyVariant);
        EXPECT_EQ(pc->mHeroExpressions.Size(), c.spoken ? 1u : 0u) << c.flags;
        // A refused speech leaves the timer at 0, so it does not hold back the others.
        EXPECT_EQ(guwChorusTimer, c.spoken ? 25 : 0) << c.flags;
        // Without a sound engine the new speech plays nothing, so nothing is being said afterwards.
        EXPECT_EQ(pc->muwHeroSpeechSound,
                  c.spoken ? OWElementActorPC::kNoSound : static_cast<uint16_t>(S::Wounded))
            << c.flags;
    }

    pc->muwHeroSpeechSound = static_cast<uint16_t>(S::Wounded);
    pc->SoundIsFinished(static_cast<uint16_t>(S::Wounded));
    EXPECT_EQ(pc->muwHeroSpeechSound, OWElementActorPC::kNoSound);
    guwChorusTimer = 0;
    pc->mHeroExpressions.Destroy();
    pc->HeroSpeaking(S::Arrived, 0, OWElementActorPC::kAnyVariant);
    EXPECT_EQ(pc->mHeroExpressions.Size(), 1u) << "heard again once the speech ended";
}

// A script's speech passes its variant on whole: 255 lets the sound engine choose, and any other
// value, -1 included, is the variant asked for.
TEST_F(PCTest, AScriptedSpeechAsksForTheVariantTheScriptGave)
{
    // Added as a NotingSpeaker, so that the virtual HeroSpeaking call made for the command ends in
    // mAsked.
    auto* pc = AddPC<NotingSpeaker>({A::None, A::None, A::None});
    // The script's int is cut to 16 bits: 0x10003 leaves 3 and -1 becomes 0xFFFF, while 256 fits
    // and stays as it is.
    const struct
    {
        int variant;
        uint16_t asked;
    } cases[] = {{255, OWElementActorPC::kAnyVariant}, {2, 2}, {-1, 0xFFFF}, {256, 256}, {0x10003, 3}};
    for (const auto& c : cases) {
        pc->mAsked.clear();
        OWSequenceElementGeneric element(1, OWcommand::Speak, pc);
        element.SetProperty(OWfield::Speech, 13);
        element.SetProperty(OWfield::SpeechVariant, c.variant);
        EXPECT_TRUE(pc->ExecuteImmediately(&element)) << c.variant;
        EXPECT_EQ(element.mState, OWsequenceState::Done) << c.variant;
        ASSERT_EQ(pc->mAsked.size(), 1u) << c.variant;
        EXPECT_EQ(pc->mAsked[0].speech, static_cast<S>(13)) << c.variant;
        // The flags are the same whatever the variant.
        EXPECT_EQ(pc->mAsked[0].flags, 4) << c.variant;
        EXPECT_EQ(pc->mAsked[0].variant, c.asked) << c.variant;
    }
}
