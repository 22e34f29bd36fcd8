/*
 * Checks the names that stimuli, substates and decisions are turned into, and that a number
 * without a name gives the prefix of its kind followed by question marks.
 */
#include "game/core/OWAIVocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AIVocabulary, NamesAndTheNumbersWithoutOne)
{
    // The unnamed substates include numbers on both sides of a named one: 253 has a name, 250 and
    // 254 have none.
    const struct
    {
        // Strings, so that EXPECT_EQ compares the text. Two char pointers would be compared by
        // address.
        std::string name;
        std::string expected;
    } cases[] = {
        {StimulusToString(OWstimulusType::EventView), "EVENT-VIEW"},
        {StimulusToString(OWstimulusType::CallHint), "CALL-HINT"},
        {StimulusToString(OWstimulusType::EventStop), "EVENT-STOP"},
        {StimulusToString(OWstimulusType::None), "EVENT-???"},
        {SubstateToString(OWsubstate::SleepingForever), "SUBSTATE-SLEEPING-FOREVER"},
        {SubstateToString(OWsubstate::FleeingFellhandLeaveMap), "SUBSTATE-FLEEING-FELLHAND-LEAVE-MAP"},
        {SubstateToString(static_cast<OWsubstate>(253)),
         "SUBSTATE-SEEKING-GET-ALERTING-REPORT-FROM-CIVILIAN-LOOK"},
        {SubstateToString(static_cast<OWsubstate>(0)), "SUBSTATE-???"},
        {SubstateToString(static_cast<OWsubstate>(5)), "SUBSTATE-???"},
        {SubstateToString(static_cast<OWsubstate>(250)), "SUBSTATE-???"},
        {SubstateToString(static_cast<OWsubstate>(254)), "SUBSTATE-???"},
        {DecisionToString(static_cast<OWdecision>(2)), "DECISION-???"},
        {DecisionToString(OWdecision::DecisionCassos), "DECISION-CASSOS"},
        {DecisionToString(OWdecision::DecisionLastReserve), "DECISION-LAST-RESERVE"},
        {DecisionToString(static_cast<OWdecision>(22)), "DECISION-???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, c.expected);
}

}   // namespace
