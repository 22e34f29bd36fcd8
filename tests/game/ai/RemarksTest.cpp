// What NPCs say: the remark texts, the forbids that keep a remark from being said again, the refusals
// and their codes, and the end of a remark that a behaviour waits for.
#include "DutyLevel.h"

namespace {

using Flag = OWsayFlag;

// The flag type does not convert to an integer by itself, and Say takes its flags as a 16-bit
// mask, so flags are turned into bits here before they are combined.
constexpr uint16_t Bit(Flag flag)
{
    return static_cast<uint16_t>(flag);
}
constexpr OWremark Remark(uint32_t number)
{
    return static_cast<OWremark>(number);
}

class Remarks : public DutyLevel
{
protected:
    // The values of the brain's log lines of a type, oldest first.
    static std::vector<uint16_t> Lines(const OWArtificialIntelligence& brain, OWlogLineType type)
    {
        // A brain's log keeps its lines across several calls of Say, so the result holds the
        // refusals of a whole test and not just those of the last call.
        std::vector<uint16_t> values;
        for (const OWlogLine& line : brain.mlistLog)
            if (line.mLineType == type)
                values.push_back(line.muwLineValue);
        return values;
    }
    // -1 stands for no refusal at all, since 0 is a real code. An old refusal stays the last one
    // after a later success, so the tests prove success by mCurrentRemark instead.
    static int LastRefusal(const OWArtificialIntelligence& brain)
    {
        const auto codes = Lines(brain, OWlogLineType::NotSaid);
        return codes.empty() ? -1 : codes.back();
    }
    // The NPC ends the remark it speaks, as the sound's end does.
    static void Finish(OWArtificialIntelligence& brain)
    {
        // Clears the state directly and does not go through InformAIOnFinishedRemark, so no
        // finishing thought is raised. Without this step a following Say without Interrupt would
        // be refused with code 4, already speaking.
        brain.mCurrentRemark = OWremark::None;
        brain.muwCurrentRemarkFlags = 0;
    }
};

}   // namespace

TEST(RemarkTexts, EachNumberHasItsTextAndOthersHaveDots)
{
    // The texts are compared byte for byte, so the tabs after remark 24, the double space in 110
    // and the space that tells 59 from 4 are part of what is expected. Remarks 119 and 120 mark
    // the border between the last real text and the dots.
    const struct
    {
        uint32_t remark;
        const char* text;
    } cases[] = {
        {0, "Ca va?"},
        {4, "Halte!"},
        {21, "O\xEF\xBF\xBD est-il?"},
        {24, "L'officier te demande!\t\t\t\t\t\t\t\t\t\t\t\t\t\t"},
        {59, "Halte !"},
        {83, "A l'aide!"},
        {110, "Noir tout est si  noir"},
        {119, "Hmm Si un serviteur la ramasse, je le ferais fouetter.."},
        {120, " ........... "},
        {121, " ........... "},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(OWArtificialIntelligence::RemarkToString(Remark(c.remark)), c.text) << c.remark;
}

TEST_F(Remarks, ASaidRemarkIsForbiddenForAWhileToThoseItConcerns)
{
    OWElementActorNPC* first = OnDuty(OWelementKind::Soldier, {100, 250});
    OWElementActorNPC* second = OnDuty(OWelementKind::Soldier, {150, 250});
    OWArtificialIntelligence& a = first->GetBrain();
    OWArtificialIntelligence& b = second->GetBrain();
    // The frame counter is moved by hand below, so the times of the forbids are exact and do not
    // depend on ticks.
    const uint32_t start = mpEngine->mulFrame;

    a.Say(Remark(4), 0);
    EXPECT_EQ(a.mCurrentRemark, Remark(4));
    EXPECT_EQ(LastRefusal(a), -1);
    b.Say(Remark(4), 0);
    EXPECT_EQ(LastRefusal(b), 2) << "the same voice: both soldiers have none";
    b.Say(Remark(4), Bit(Flag::IgnoreTimedForbids));
    EXPECT_EQ(b.mCurrentRemark, Remark(4)) << "a script's speech passes the forbids";
    // The remark is ended so that the next refusal can only come from the forbid, with code 2, and
    // not from b still speaking, with code 4.
    Finish(b);

    // The forbid was set at the start frame and lasts 200 frames, the last one included: start +
    // 200 is refused and start + 201 is accepted. The first soldier has not finished speaking by
    // then, so his speech alone does not hold the other back.
    mpEngine->mulFrame = start + 200;
    b.Say(Remark(4), 0);
    EXPECT_EQ(LastRefusal(b), 2) << "the forbid still holds on its last frame";
    mpEngine->mulFrame = start + 201;
    b.Say(Remark(4), 0);
    EXPECT_EQ(b.mCurrentRemark, Remark(4)) << "and then it has gone";
    Finish(a);
    Finish(b);

    // A hiccup is kept from the same soldier for 1000 frames, beyond the 200 of its voice.
    a.Say(Remark(36), 0);
    Finish(a);
    // 300 frames are past the 200 of the voice but short of the 1000 of the speaker. The same
    // soldier is therefore refused and the other one is not.
    mpEngine->mulFrame += 300;
    a.Say(Remark(36), 0);
    EXPECT_EQ(LastRefusal(a), 2);
    b.Say(Remark(36), 0);
    EXPECT_EQ(b.mCurrentRemark, Remark(36)) << "another soldier may hiccup";
    Finish(b);

    // A civilian's "Oh, le pauvre!" silences it for every civilian and every soldier.
    OWElementActorNPC* villager = OnDuty(OWelementKind::Civilian, {200, 250});
    villager->GetBrain().Say(Remark(78), 0);
    EXPECT_EQ(villager->GetBrain().mCurrentRemark, Remark(78));
    b.Say(Remark(78), 0);
    // Code 2 and not one of the group codes from 5 up shows that the timed forbids are checked
    // before the groups.
    EXPECT_EQ(LastRefusal(b), 2) << "forbidden before its group is even looked at";
    // Reports to an officer are never forbidden.
    a.Say(Remark(13), 0);
    Finish(a);
    // The frame has not moved since the first report, so a forbid of any length would still hold
    // here. Finish has cleared the remark, so finding it set again proves that the second report
    // was said.
    a.Say(Remark(13), 0);
    EXPECT_EQ(a.mCurrentRemark, Remark(13));
}

TEST_F(Remarks, EachRefusalHasItsCodeAndStillTellsTheCaller)
{
    OWCivilianProfile villager;
    // A copy of each plain profile is turned into the important person's, so lord and villager
    // differ only in type, and captain and guard only in the VIP flag. A different code within a
    // pair can come only from that.
    villager.exclamationId = 3;
    OWCivilianProfile lord = villager;
    lord.type = OWcivilianType::Vip;
    OWSoldierProfile guard;
    guard.exclamationId = 5;
    OWSoldierProfile captain = guard;
    captain.flags.Set(OWsoldierFlag::VIP);
    enum class Who
    {
        // Made by OnDuty without a profile of this test, for the refusals that do not depend on
        // the speaker's group.
        Voiceless,
        Villager,
        Lord,
        Guard,
        Captain,
    };
    const struct
    {
        const char* what;
        Who who;
        // Puts the obstacle in place after the NPC is made and before he speaks. The cases of a
        // wrong group need none.
        std::function<void(OWElementActorNPC&)> arrange;
        uint32_t remark;
        uint16_t flags;
        int code;
        // True where the log shows the finishing thought before the refusal. That holds for codes
        // 8 and 9, while the other cases log the refusal first.
        bool stimulusFirst;
    } cases[] = {
        {"not yet seen", Who::Voiceless, [](OWElementActorNPC& n) { n.mbBlip = true; }, 4, 0, 0, false},
        {"forbidden by a script", Who::Voiceless,
         [](OWElementActorNPC& n) { n.GetBrain().ForbidRemarkScript(Remark(4), true); }, 4, 0, 1, false},
        {"already speaking", Who::Voiceless,
         [](OWElementActorNPC& n) { n.GetBrain().mCurrentRemark = Remark(5); }, 4, 0, 4, false},
        {"a VIP's remark for a plain soldier", Who::Guard, [](OWElementActorNPC&) {}, 108, 0, 5, false},
        {"a VIP's remark for a plain villager", Who::Villager, [](OWElementActorNPC&) {}, 108, 0, 6, false},
        {"a villager's remark for a soldier", Who::Guard, [](OWElementActorNPC&) {}, 83, 0, 7, false},
        {"a villager's remark for a lord", Who::Lord, [](OWElementActorNPC&) {}, 83, 0, 8, true},
        {"a soldier's remark for a villager", Who::Villager, [](OWElementActorNPC&) {}, 4, 0, 9, true},
        {"a plain soldier's remark for a VIP soldier", Who::Captain, [](OWElementActorNPC&) {}, 4, 0, 10,
         false},
    };
    for (const auto& c : cases) {
        OWElementActorNPC* npc = nullptr;
        switch (c.who) {
        case Who::Voiceless: npc = OnDuty(OWelementKind::Soldier, {100, 250}); break;
        case Who::Villager: npc = Villager({100, 250}, &villager); break;
        case Who::Lord: npc = Villager({100, 250}, &lord); break;
        case Who::Guard: npc = Guard({100, 250}, &guard); break;
        case Who::Captain: npc = Guard({100, 250}, &captain); break;
        }
        ASSERT_NE(npc, nullptr) << c.what;
        OWArtificialIntelligence& brain = npc->GetBrain();
        c.arrange(*npc);
        // Every case asks for the first finishing thought. A behaviour waiting for its remark to
        // end would otherwise wait forever after a refusal.
        brain.Say(Remark(c.remark), static_cast<uint16_t>(c.flags | Bit(Flag::ThinkMyTalk1)));
        EXPECT_EQ(LastRefusal(brain), c.code) << c.what;
        // Where the finishing thought's line stands against the refusal's line.
        int said = -1;
        int thought = -1;
        int refused = -1;
        // Keeps the first Said line but the last thought and the last refusal. An index of -1
        // means that the line is not there, so the comparison with said below also fails when no
        // thought was logged.
        for (unsigned int i = 0; i < brain.mlistLog.Size(); ++i) {
            const OWlogLine& line = brain.mlistLog[i];
            if (line.mLineType == OWlogLineType::Said && said < 0)
                said = static_cast<int>(i);
            if (line.mLineType == OWlogLineType::Stimulus &&
                line.muwLineValue == static_cast<uint16_t>(OWstimulusType::EventMytalk1))
                thought = static_cast<int>(i);
            if (line.mLineType == OWlogLineType::NotSaid)
                refused = static_cast<int>(i);
        }
        // The remark is logged as said before any check can refuse it, so a Said line alone does
        // not mean that it was heard.
        EXPECT_EQ(said, 0) << c.what;
        // The soldiers' own brain does not think yet; the others log the finishing thought.
        if (c.who != Who::Guard && c.who != Who::Captain) {
            EXPECT_GT(thought, said) << c.what << ": the caller is told";
            EXPECT_EQ(thought < refused, c.stimulusFirst) << c.what;
        }
        // The check cannot simply be widened to every code, because the case of code 4 puts a
        // current remark there beforehand.
        if (c.code >= 5) {
            EXPECT_EQ(brain.mCurrentRemark, OWremark::None) << c.what << ": silent after a wrong group";
        }
    }
    // Inside the hut a remark is kept back, unless it may be said indoors.
    OWElementActorNPC* indoors = OnDuty(OWelementKind::Soldier, {100, 250});
    indoors->mSprite.mpSector = Hut();
    indoors->GetBrain().Say(Remark(4), 0);
    EXPECT_EQ(LastRefusal(indoors->GetBrain()), 3);
    // Both attempts fall in the same frame, so this also shows that the refused one left no timed
    // forbid behind.
    indoors->GetBrain().Say(Remark(4), Bit(Flag::InsideBuilding));
    EXPECT_EQ(indoors->GetBrain().mCurrentRemark, Remark(4));
}

TEST_F(Remarks, InterruptingReplacesTheRemarkAndVariantsCycle)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    PlainBrain& brain = Brain(npc);
    brain.Say(Remark(4), Bit(Flag::ThinkMyTalk2));
    // The second remark brings its own flags, which replace those of the first one. The promise of
    // the second finishing thought is dropped with the remark that made it.
    brain.Say(Remark(13), static_cast<uint16_t>(Bit(Flag::Interrupt) | Bit(Flag::ThinkMyTalk3)));
    EXPECT_EQ(brain.mCurrentRemark, Remark(13));
    EXPECT_EQ(brain.muwCurrentRemarkFlags, Bit(Flag::Interrupt) | Bit(Flag::ThinkMyTalk3));
    EXPECT_TRUE(brain.mlistHandled.empty()) << "the cut remark never tells of its end";
    // The end of the sound is played by hand. The flags decide which thought is raised, and the
    // list holds only the third one, so the cut remark stays untold here too.
    brain.InformAIOnFinishedRemark(brain.muwCurrentRemarkFlags);
    EXPECT_EQ(brain.mlistHandled, std::vector<OWstimulusType>{OWstimulusType::EventMytalk3});

    // The variant is static and shared by all brains, so it is set to a known start. From 0 the
    // three calls step to 1 and 2 and back to 0.
    OWArtificialIntelligence::muwCurrentSpeechVariant = 0;
    std::vector<uint16_t> variants;
    for (int i = 0; i < 3; ++i) {
        // Interrupt is needed because remark 13 is never finished between the rounds. It is also a
        // remark without a timed forbid, so it can be repeated within one frame.
        brain.Say(Remark(13), static_cast<uint16_t>(Bit(Flag::Interrupt) | Bit(Flag::NextVariant)));
        variants.push_back(OWArtificialIntelligence::muwCurrentSpeechVariant);
    }
    EXPECT_EQ(variants, (std::vector<uint16_t>{1, 2, 0}));

    brain.ForbidRemarkScript(Remark(7), true);
    // Forbidding twice leaves one entry, so a single lifting is enough to free the remark. Lifting
    // remark 8, which was never forbidden, must not disturb the entry of 7.
    brain.ForbidRemarkScript(Remark(7), true);
    EXPECT_EQ(brain.mlistNeverSayRemarks.Size(), 1u);
    brain.ForbidRemarkScript(Remark(8), false);
    brain.ForbidRemarkScript(Remark(7), false);
    EXPECT_EQ(brain.mlistNeverSayRemarks.Size(), 0u);
}

TEST_F(Remarks, RemarkTextsShowForAHundredFramesWhileTheDisplayIsOn)
{
    OWElementActorNPC* npc = OnDuty(OWelementKind::Soldier, {100, 250});
    npc->mSprite.mstrMainProfile = "Guard";
    npc->GetBrain().Say(Remark(4), 0);
    ASSERT_EQ(OWArtificialIntelligence::mlistScreenRemarks.Size(), 1u);
    // A reference into the static list's own entry, valid only until the entry is dropped, so it
    // is read before the text ages.
    const OWscreenRemark& shown = *OWArtificialIntelligence::mlistScreenRemarks[0];
    EXPECT_EQ(shown.mstrSpeaker, "Guard");
    EXPECT_EQ(shown.mRemark, Remark(4));

    OWArtificialIntelligence::mbSpeechDisplay = false;
    // Twice the lifetime passes with the display off. If those calls counted, the text would be
    // gone before it was ever shown.
    for (int i = 0; i < 200; ++i)
        OWArtificialIntelligence::DisplayScreenRemarks();
    EXPECT_EQ(OWArtificialIntelligence::mlistScreenRemarks.Size(), 1u) << "it does not age while not shown";
    OWArtificialIntelligence::mbSpeechDisplay = true;
    // The text survives 100 shown calls, and the next one removes it.
    for (int i = 0; i < 100; ++i)
        OWArtificialIntelligence::DisplayScreenRemarks();
    EXPECT_EQ(OWArtificialIntelligence::mlistScreenRemarks.Size(), 1u);
    OWArtificialIntelligence::DisplayScreenRemarks();
    EXPECT_EQ(OWArtificialIntelligence::mlistScreenRemarks.Size(), 0u);
    // The switch is static, so it is turned off again to keep it from reaching the tests that
    // follow.
    OWArtificialIntelligence::mbSpeechDisplay = false;
}
