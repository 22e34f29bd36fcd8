/*
 * Checks the conversions between the game's enumerations and the values that scripts use. Towards
 * the script, a value without a counterpart becomes Unmapped or Other; from the script, a raw
 * number without a meaning gives an empty optional. Decisions come back as a struct, because they
 * have a third outcome besides known and unknown.
 */
#include "game/core/OWScriptVocabulary.h"

#include <gtest/gtest.h>

TEST(ScriptVocabulary, StimuliCloseTheirGapsForTheScriptFilter)
{
    // The rows without a script event lie among mapped ones, so a conversion that slips by one
    // after a gap gives a wrong event here.
    const struct
    {
        OWstimulusType stimulus;
        OWscriptEvent event;
    } cases[] = {
        {OWstimulusType::EventView, OWscriptEvent::View},
        {OWstimulusType::EventTimer, OWscriptEvent::Timer},
        {OWstimulusType::EventPcShotAtMe, OWscriptEvent::Unmapped},
        {OWstimulusType::EventSeesbody, OWscriptEvent::Seesbody},
        {OWstimulusType::CallCombatAlert, OWscriptEvent::CallCombatAlert},
        {OWstimulusType::CallHey, OWscriptEvent::CallHey},
        {OWstimulusType::CallHint, OWscriptEvent::CallHint},
        {OWstimulusType::CallPatrolCoordinate, OWscriptEvent::CallPatrolCoordinate},
        {OWstimulusType::CallTowerGuardAlert, OWscriptEvent::CallTowerGuardAlert},
        {OWstimulusType::CallTowerGuardCallsMe, OWscriptEvent::CallTowerGuardCallsMe},
        {OWstimulusType::CallFinishBrawl, OWscriptEvent::CallFinishBrawl},
        {OWstimulusType::CallYouJustWait, OWscriptEvent::CallYouJustWait},
        {OWstimulusType::EventSeesShadow, OWscriptEvent::SeesShadow},
        {OWstimulusType::EventArrowLaunched, OWscriptEvent::Unmapped},
        {OWstimulusType::None, OWscriptEvent::Unmapped},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToScriptEvent(c.stimulus), c.event) << static_cast<int>(c.stimulus);
    EXPECT_EQ(ToScriptEvent(OWaIState::Fleeing), OWscriptEvent::StateFleeing);
}

TEST(ScriptVocabulary, PosturesActionsAndDecisionsAsScriptsNumberThem)
{
    // The two flags outrank the posture: a true second argument turns Lying into Unconscious, and
    // a false third one turns Carried into Dead.
    EXPECT_EQ(ToScriptPosture(OWposture::Lying, true, true), OWscriptPosture::Unconscious);
    EXPECT_EQ(ToScriptPosture(OWposture::Lying, false, true), OWscriptPosture::Lying);
    EXPECT_EQ(ToScriptPosture(OWposture::Carried, false, false), OWscriptPosture::Dead);
    EXPECT_EQ(ToScriptPosture(OWposture::OnWall, false, true), OWscriptPosture::OnWall);
    EXPECT_EQ(ToScriptPosture(OWposture::Tied, false, true), OWscriptPosture::Other);

    EXPECT_EQ(ActionFromScriptCode(0), OWaction::Bow);
    EXPECT_EQ(ActionFromScriptCode(21), OWaction::Jump);
    // 22 is a hole within the range, while 30 and -1 lie just past its ends.
    EXPECT_EQ(ActionFromScriptCode(22), std::nullopt);
    EXPECT_EQ(ActionFromScriptCode(23), OWaction::Search);
    EXPECT_EQ(ActionFromScriptCode(29), OWaction::KillOnGround);
    EXPECT_EQ(ActionFromScriptCode(30), std::nullopt);
    EXPECT_EQ(ActionFromScriptCode(-1), std::nullopt);

    EXPECT_EQ(ToScriptAIState(OWaIState::Attacking), OWscriptAIState::Attacking);
    // Scripts hold the bare number, so the value itself must not move.
    EXPECT_EQ(static_cast<int>(ToScriptAIState(OWaIState::Menacing)), 4);

    EXPECT_EQ(DecisionFromScriptCode(0).mDecision, OWdecision::DecisionCassos);
    EXPECT_EQ(DecisionFromScriptCode(16).mDecision, OWdecision::DecisionRunToArcheryPoint);
    // 99 is valid yet carries no decision, whereas 17 is refused, so a caller must look at mbValid
    // as well as mDecision.
    EXPECT_TRUE(DecisionFromScriptCode(99).mbValid);
    EXPECT_EQ(DecisionFromScriptCode(99).mDecision, std::nullopt);
    EXPECT_FALSE(DecisionFromScriptCode(17).mbValid);

    // None is a real emoticon with the code 0, not the same as the empty answer for 8.
    EXPECT_EQ(EmoticonFromScriptCode(0), OWemoticonType::None);
    EXPECT_EQ(EmoticonFromScriptCode(7), OWemoticonType::Drunk);
    EXPECT_EQ(EmoticonFromScriptCode(8), std::nullopt);
    EXPECT_EQ(ToNoiseType(OWscriptNoise::Script1), OWnoiseType::Script1);
}
