/*
 * Checks what an NPC hears: how loud a noise arrives, how deafness dampens it and wears off, and
 * when a noise becomes an EventHear stimulus in his brain. The tests build noises by hand or let
 * actors and a stone make them, and read the result from GetHearVolume or from the stimuli that
 * Heard collects. The listener stands at {200, 250} facing up the map, so distances can be
 * reckoned from there. Deafness is tied to the frame counter, and the hearing factor is shared by
 * all NPCs, so a test that changes it has to set it back.
 */
#include "NPCLevel.h"

#include "game/elements/OWElementStone.h"

#include "game/sight/OWDetectable.h"
#include "game/sight/OWnoise.h"

#include <gtest/gtest.h>

namespace {

using Type = OWstimulusType;

class Hearing : public NPCLevel
{
protected:
    void SetUp() override
    {
        NPCLevel::SetUp();
        mpNpc = Guard({200, 250}, 0);
    }
    // Only the point is set. Sector and layer keep their defaults, so a test that cares about the
    // ground has to fill them in itself.
    static OWposition At(const ZEGeoPoint2D& point)
    {
        OWposition position;
        position.SetPoint(point);
        return position;
    }
    static OWnoise Noise(OWnoiseType type, const ZEGeoPoint2D& point, uint16_t volume)
    {
        OWnoise noise;
        noise.meType = type;
        noise.mPosition = At(point);
        noise.muwVolume = volume;
        return noise;
    }
    OWElementActorNPC* mpNpc = nullptr;
};

TEST_F(Hearing, LoudnessFallsWithGroundDistance)
{
    // Loudness is the volume less the distance, and never below zero. At 100 to the side 300 gives
    // 200, and at 300 nothing is left. At 100 up the map the distance counts as about 174.3, which
    // leaves 125 after truncation. A noise at the listener's own point gives 0 and not the full
    // volume.
    const struct
    {
        const char* what{};
        OWnoise noise;
        uint16_t heard{};
    } cases[] = {
        {"beside", Noise(OWnoiseType::Arrow, {300, 250}, 300), 200},
        {"at the fading distance", Noise(OWnoiseType::Arrow, {500, 250}, 300), 0},
        {"up the map counts 1.74 times", Noise(OWnoiseType::Arrow, {200, 150}, 300), 125},
        {"at the listener's own point", Noise(OWnoiseType::Arrow, {200, 250}, 300), 0},
        {"of the kind never heard", Noise(OWnoiseType::None, {300, 250}, 300), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mpNpc->GetHearVolume(&c.noise), c.heard) << c.what;

    OWnoise far = Noise(OWnoiseType::Arrow, {300, 250}, 300);
    // The factor scales the volume before the distance is taken off: 300 x 0.5 - 100 = 50, whereas
    // halving the result would give 100. The member is static, hence the return to 1.0 right
    // after.
    OWElementActorNPC::mfHearingFactor = 0.5f;
    EXPECT_EQ(mpNpc->GetHearVolume(&far), 50);
    OWElementActorNPC::mfHearingFactor = 1.0f;
    mpNpc->muwDeafness = 150;
    // With the deafness dated to the current frame nothing has worn off yet, so the full 150 is
    // taken from 200.
    mpNpc->mulDeafnessFrame = mulFrame;
    EXPECT_EQ(mpNpc->GetHearVolume(&far), 50) << "less the deafness";
}

TEST_F(Hearing, DeafnessWearsOffFrameByFrame)
{
    const struct
    {
        uint16_t before, after;
    } cases[] = {{1000, 850}, {300, 290}, {5, 0}, {0, 0}};
    for (const auto& c : cases) {
        mpNpc->muwDeafness = c.before;
        // Dating the deafness one frame back makes exactly one step of wear due. The step depends
        // on the level: 150 at 1000, 10 at 300, and 5 stops at 0 without wrapping below it.
        mpNpc->mulDeafnessFrame = mulFrame - 1;
        EXPECT_EQ(mpNpc->GetDeafness(), c.after) << c.before;
        EXPECT_EQ(mpNpc->GetDeafness(), c.after) << "once a frame";
    }
    mpNpc->muwDeafness = 1000;
    // Three frames are caught up one at a time, each with the step for the level reached: 1000 to
    // 850, then 750, then 650. A single step multiplied by three would give 550.
    mpNpc->mulDeafnessFrame = mulFrame - 3;
    EXPECT_EQ(mpNpc->GetDeafness(), 1000 - 150 - 100 - 100);
}

TEST_F(Hearing, ANoiseReachesThoseWhoListenWithWhatTheyHeard)
{
    std::vector<OWStimulus>& heard = Heard(mpNpc);
    auto sentry = std::make_unique<OWElementActorNPC>(OWelementKind::Soldier, false, nullptr,
                                                      std::make_unique<PlainBrain>());
    // This NPC is put together by hand and not by a fixture helper, so his brain has to be told
    // its owner here.
    sentry->GetBrain().SetBrainOwner(sentry.get());
    Place(*sentry, {220, 250}, Yard());
    mpEngine->marrayNPCs.InsertLast(sentry.get());
    std::vector<OWStimulus>& unheard = Heard(sentry.get());
    OWElementActorHuman* crier = Walker({250, 250});

    OWposition where = At({250, 250});
    // The noises come from 50 away. The cry arrives as 70 - 50 = 20 and the arrow as 250, so the
    // arrow started from 300.
    OWElementActorNPC::Noise(OWnoiseType::Pain, where, 0.0f, crier);
    OWElementActorNPC::Noise(OWnoiseType::Arrow, where, 0.0f, crier);
    OWElementActorNPC::Noise(OWnoiseType::Steps, where, 0.0f, crier);
    ASSERT_EQ(heard.size(), 2u) << "steps made this way have no volume";
    EXPECT_EQ(heard[0].mType, Type::EventHear);
    EXPECT_EQ(heard[0].minfo.mNoiseType, OWnoiseType::Pain);
    EXPECT_EQ(heard[0].minfo.muwValue, 20) << "a cry of 70, 50 away";
    // The stimulus carries only the low 16 bits of the creation number, so the expected value is
    // cut in the same way.
    EXPECT_EQ(heard[0].minfo.mulSourceCreationNumber, crier->GetCreationNumber() & 0xFFFF);
    EXPECT_EQ(heard[1].minfo.muwValue, 250);
    EXPECT_EQ(heard[1].minfo.mulSourceCreationNumber, 0u) << "an arrow names no source";
    EXPECT_TRUE(unheard.empty()) << "a soldier of the gang's camp does not listen";
    // The engine's list holds a plain pointer to the sentry, who is destroyed when the test ends.
    // He was inserted last, so the last entry is his and has to go first.
    mpEngine->marrayNPCs.Delete(mpEngine->marrayNPCs.Size() - 1);
}

TEST_F(Hearing, StepsAreHeardWhenTheyStartAndAgainAfterASilence)
{
    std::vector<OWStimulus>& heard = Heard(mpNpc);
    OWElementActorPC* pc = Hero({260, 250});
    mpNpc->AddDetectable(pc, OWdetectableType::Enemy);
    // The first argument is the place in the enemy list, the second the volume heard. Going from
    // silence to 120 reports the steps, and 110 merely continues them. Only after a 0 does 90
    // count as a new start, which makes two stimuli.
    mpNpc->UpdateHearing(0, 120);
    mpNpc->UpdateHearing(0, 110);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].minfo.mNoiseType, OWnoiseType::Steps);
    EXPECT_EQ(heard[0].minfo.muwValue, 120);
    mpNpc->UpdateHearing(0, 0);
    mpNpc->UpdateHearing(0, 90);
    EXPECT_EQ(heard.size(), 2u);

    // Set by hand to put the hero in view. The same silence and new start that were reported just
    // before now add nothing.
    mpNpc->marrayDetectables[0].Get(0)->mbDetected = true;
    mpNpc->UpdateHearing(0, 0);
    mpNpc->UpdateHearing(0, 90);
    EXPECT_EQ(heard.size(), 2u) << "a player character in view is not also heard";
}

TEST_F(Hearing, RunningNearByIsHeardByTheRefresh)
{
    std::vector<OWStimulus>& heard = Heard(mpNpc);
    OWElementActorPC* pc = Hero({200, 400});
    mpNpc->AddDetectable(pc, OWdetectableType::Enemy);
    pc->mNoise = Noise(OWnoiseType::Steps, {200, 400}, 300);
    // The box reaches 250 to each side of the hero and so takes in the guard at {200, 250}.
    pc->mboxNoise = ZEGeoBoundingBox2D(ZEGeoPoint2D(-50, 150), ZEGeoPoint2D(450, 650));
    Sense(mpNpc, 3);
    ASSERT_EQ(heard.size(), 1u) << "behind him, but heard";
    EXPECT_EQ(heard[0].mType, Type::EventHear);
    EXPECT_EQ(heard[0].minfo.muwValue, 38) << "300 less 150 x 1.7434468";

    // At 150 down the map the distance counts as about 261.5, more than the whole volume of 100,
    // so nothing arrives.
    pc->mNoise.muwVolume = 100;
    Sense(mpNpc, 6);
    EXPECT_EQ(heard.size(), 1u) << "walking is not heard that far";
}

TEST_F(Hearing, ACryOfPainIsANoiseUnlessMoneyIsAtStake)
{
    OWElementActorNPC* listener = Guard({260, 250}, 0);
    std::vector<OWStimulus>& heard = Heard(listener);
    // The substate alone decides here: the listener is 60 away both times, near enough for a cry
    // of 70.
    mpNpc->GetBrain().mSubstate = OWsubstate::WonderingTakingMoney;
    mpNpc->SayOuch();
    EXPECT_TRUE(heard.empty());
    mpNpc->GetBrain().mSubstate = OWsubstate::DefaultOnpost;
    mpNpc->SayOuch();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].minfo.mNoiseType, OWnoiseType::Pain);
    EXPECT_EQ(heard[0].minfo.mulSourceCreationNumber, mpNpc->GetCreationNumber() & 0xFFFF);
}

TEST_F(Hearing, TheEndOfTheRemarkInProgressIsToldToTheBrain)
{
    OWArtificialIntelligence& brain = mpNpc->GetBrain();
    // The sound's number is counted from the first civilian remark. This is number 6, so the end
    // of sound 7 must change nothing and the end of sound 6 must clear the remark and its flags.
    brain.mCurrentRemark = static_cast<OWremark>(static_cast<uint32_t>(OWremark::FirstCivilian) + 6);
    brain.muwCurrentRemarkFlags = 3;
    mpNpc->SoundIsFinished(7);
    EXPECT_EQ(brain.mCurrentRemark, static_cast<OWremark>(84)) << "another sound ended";
    mpNpc->SoundIsFinished(6);
    EXPECT_EQ(brain.mCurrentRemark, OWremark::None);
    EXPECT_EQ(brain.muwCurrentRemarkFlags, 0);
}

// A stone is heard where it lands, on the ground it lands on; one that lands off the map is heard on
// the ground it was thrown from.
TEST_F(Hearing, AStoneIsHeardOnTheGroundItLandsOn)
{
    std::vector<OWStimulus>& heard = Heard(mpNpc);
    OWElementActorHuman* thrower = Walker({500, 250});
    OWposition roof = At({500, 250});
    roof.mpSector = RockTop();
    roof.muwLayer = RockTop()->GetLayer();
    // A landing is heard within 50.
    OWposition yard = At({230, 250});
    yard.mpSector = Yard();
    yard.muwLayer = Yard()->GetLayer();
    OWposition nowhere = At({230, 250});
    // The point is the same as on the yard; only the layer says that this landing is off the map.
    nowhere.muwLayer = OWPositionInterface::kNoLayer;

    const struct
    {
        const char* what;
        OWposition landing;
        OWSector* heardIn;
        uint16_t heardOn;
    } cases[] = {{"on the yard", yard, Yard(), Yard()->GetLayer()},
                 {"off the map", nowhere, RockTop(), RockTop()->GetLayer()}};
    for (const auto& c : cases) {
        heard.clear();
        OWElementStone stone(thrower);
        // The throw starts on the rock in both cases, so hearing the first stone in the yard shows
        // that the landing ground comes before the throwing ground.
        stone.mThrownFrom = roof;
        stone.mLanding = c.landing;
        stone.mLandingPoint = ZEGeoPoint3D(230, 250, 0);
        stone.mTrajectory = {{stone.mLandingPoint, 1}};
        // The path has a single point, at index 0, and the cursor already stands past it, so one
        // tick has to land the stone.
        stone.muwCursorEntry = 1;
        stone.mubPhase = OWElementProjectile::Phase::Flying;
        stone.Hourglass();
        ASSERT_EQ(heard.size(), 1u) << c.what;
        EXPECT_EQ(heard[0].minfo.mNoiseType, OWnoiseType::Impact) << c.what;
        EXPECT_EQ(heard[0].minfo.mPosition.mpSector, c.heardIn) << c.what;
        EXPECT_EQ(heard[0].minfo.mPosition.muwLayer, c.heardOn) << c.what;
    }
}

}   // namespace
