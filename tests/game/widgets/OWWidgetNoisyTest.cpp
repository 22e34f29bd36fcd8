/*
 * Checks how the noise mixin turns widget events into sounds. A small subclass maps two event
 * kinds, and the tests hand it event chains together with a state number. A sound plays once per
 * stay in a state, so the calls in each test depend on the state numbers passed before them.
 */
#include "GameWidgetBed.h"

#include "game/widgets/OWWidgetNoisy.h"
#include "zelibng/ui/ZEUIEvent.h"

namespace {

using Sounds = std::vector<uint32_t>;

// The mixin as a menu button fills it.
class Noisy : public OWWidgetNoisy
{
public:
    Noisy() : OWWidgetNoisy(OWWidgetNoisyID::Button)
    {
        AddNoise(ZEUIMsg::Focused, OWWidgetNoisyEvent::Focus);
        AddNoise(ZEUIMsg::Selected, OWWidgetNoisyEvent::Selection);
    }
};

class WidgetNoises : public GameWidgetBed
{
protected:
    // Builds an event by value. The next pointer is borrowed, so the linked event must outlive the
    // chain.
    static ZEUIEvent Event(ZEUIMsg kind, ZEUIEvent* next = nullptr)
    {
        ZEUIEvent event;
        event.mKind = kind;
        event.mpNext = next;
        return event;
    }

    const uint32_t kFocus = Sound(2, 1);
    const uint32_t kSelection = Sound(2, 0);
};

TEST_F(WidgetNoises, OneSoundForEachStayInAState)
{
    // The code is the widget's number in the upper 16 bits and the event's in the lower: 2 * 65536
    // + 1 = 131073.
    EXPECT_EQ(OWWidgetNoisy::GetSoundCode(OWWidgetNoisyID::Button, OWWidgetNoisyEvent::Focus), 131073u);
    Noisy noisy;
    ZEUIEvent focus = Event(ZEUIMsg::Focused);
    for (int pass = 0; pass < 10; ++pass)
        noisy.ProcessEvents2MakeNoise(&focus, 1, false);
    EXPECT_EQ(TakeSounds(), Sounds{kFocus}) << "ten passes resting on the button";

    ZEUIEvent selected = Event(ZEUIMsg::Selected);
    // Passing through state 3 without an event ends the stay in state 1, so state 1 may sound
    // again.
    noisy.ProcessEvents2MakeNoise(nullptr, 3, false);
    noisy.ProcessEvents2MakeNoise(&selected, 1, false);
    EXPECT_EQ(TakeSounds(), Sounds{kSelection}) << "pushed, then released inside";

    noisy.ProcessEvents2MakeNoise(&focus, 1, true);
    EXPECT_EQ(TakeSounds(), Sounds{kFocus}) << "forced: the same state sounds again";
}

TEST_F(WidgetNoises, TheFirstMappedEventOfAChainSounds)
{
    Noisy noisy;
    ZEUIEvent second = Event(ZEUIMsg::Selected);
    ZEUIEvent first = Event(ZEUIMsg::Reselected, &second);
    // Reselected has no sound here, so the search goes on to the second event.
    noisy.ProcessEvents2MakeNoise(&first, 9, false);
    EXPECT_EQ(TakeSounds(), Sounds{kSelection});

    ZEUIEvent unmapped = Event(ZEUIMsg::Unselected);
    // An unmapped event does not use up the sound of state 5.
    noisy.ProcessEvents2MakeNoise(&unmapped, 5, false);
    EXPECT_FALSE(noisy.HasPlayed());
    noisy.ProcessEvents2MakeNoise(nullptr, 5, false);
    ZEUIEvent focus = Event(ZEUIMsg::Focused);
    noisy.ProcessEvents2MakeNoise(&focus, 5, false);
    EXPECT_EQ(TakeSounds(), Sounds{kFocus}) << "a mapped event later in the same state";
    EXPECT_TRUE(noisy.HasPlayed());
}

TEST_F(WidgetNoises, WithoutASoundEngineNothingPlaysAndNothingBreaks)
{
    mpSound.reset();
    Noisy noisy;
    ZEUIEvent focus = Event(ZEUIMsg::Focused);
    noisy.ProcessEvents2MakeNoise(&focus, 1, false);
    // The state counts as played even though no engine was there to play it.
    EXPECT_TRUE(noisy.HasPlayed());
}

}   // namespace
