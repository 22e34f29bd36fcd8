// The menu sounds of a widget: after each input pass the widget shows the mixin the events it is about
// to report and the state it is left in, and the mixin plays the sound mapped to the first event it
// knows, at most once for each stay in a state, so that a button reporting its focus on every pass
// sounds once when the pointer arrives.
#pragma once

#include "zelibng/ui/ZEUIMsg.h"
#include "zelibng/ui/ZEUIState.h"

#include <cstdint>
#include <map>

struct ZEUIEvent;

// The sound set of a widget class: the group under which the menu sound bank holds its samples.
enum class OWWidgetNoisyID : std::uint32_t
{
    Button = 2,
    Slider = 11,
    ListBox = 20,
    InputField = 42,
};

// The sample within a sound set.
enum class OWWidgetNoisyEvent : std::uint32_t
{
    Selection = 0,
    Focus = 1,
};

class OWWidgetNoisy
{
public:
    // A menu sound is numbered by its set times this, plus its sample.
    static constexpr std::uint32_t kSoundSetStride = 65536;

    explicit OWWidgetNoisy(OWWidgetNoisyID soundSet) : mSoundSet(soundSet) {}

    static std::uint32_t GetSoundCode(OWWidgetNoisyID soundSet, OWWidgetNoisyEvent sound)
    {
        return static_cast<std::uint32_t>(soundSet) * kSoundSetStride + static_cast<std::uint32_t>(sound);
    }

    // The events may be null. Forcing starts the state afresh, so that the same state sounds again.
    void ProcessEvents2MakeNoise(const ZEUIEvent* events, ZEUIState state, bool force) const;

    OWWidgetNoisyID GetSoundSet() const { return mSoundSet; }
    bool HasPlayed() const { return mbPlayed; }
    ZEUIState GetLastState() const { return mLastState; }

protected:
    // The widget class that inherits the mixin fills the map in its constructor.
    void AddNoise(ZEUIMsg kind, OWWidgetNoisyEvent sound) { mmapNoises[kind] = sound; }
    void ClearNoises() { mmapNoises.clear(); }

private:
    OWWidgetNoisyID mSoundSet;
    std::map<ZEUIMsg, OWWidgetNoisyEvent> mmapNoises;
    mutable ZEUIState mLastState = 0;
    mutable bool mbPlayed = false;
};
