/*
 * Puts soldiers on the yard with a known post, camp and state, and reads back what their brains
 * made of a stimulus. A test makes a man through Add(), forces him into a sub-state with In() and
 * hands him a stimulus with Send(), which runs the brain at once. The answers are then read from
 * the brain's log, its queue of held stimuli and the sequences of the manager. The log keeps
 * growing, so it has to be emptied before Send() when only the newest lines count.
 */
#include "SoldierCallsLevel.h"

#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceManager.h"

namespace {

constexpr uint16_t kSight = 800;

}   // namespace

void SoldierCallsLevel::SetUp()
{
    DutyLevel::SetUp();
    // All three profiles get the Camp flag, and only the officer's and the knight's get a rank;
    // the plain soldier keeps the default one.
    for (OWSoldierProfile* profile : {&mSoldierProfile, &mOfficerProfile, &mKnightProfile})
        profile->flags.Set(OWsoldierFlag::Camp);
    mOfficerProfile.rank = OWProfileRank::Officer;
    mKnightProfile.rank = OWProfileRank::Knight;
}

OWElementActorSoldier* SoldierCallsLevel::Add(const ZEGeoPoint2D& at, const OWSoldierProfile* profile)
{
    OWElementActorSoldier* soldier = Guard(at, profile);
    soldier->mViewParameters.muwEffectiveRadius = kSight;
    // Post position, sector and layer are set together and agree with where he stands, so a man in
    // DefaultOnpost really is at his post.
    soldier->mPostPosition = at;
    soldier->mpPostSector = Yard();
    soldier->muwPostLayer = Yard()->GetLayer();
    soldier->GetMalignity().mState = OWaIState::Default;
    soldier->GetMalignity().mSubstate = OWsubstate::DefaultOnpost;
    // The engine's list is indexed by camp, so the soldier must have his camp by now.
    mpEngine->marraySoldiersByCamp[soldier->GetCamp()].InsertLast(soldier);
    return soldier;
}

std::vector<uint16_t> SoldierCallsLevel::Said(OWElementActorSoldier* soldier)
{
    std::vector<uint16_t> said;
    for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
        if (line.mLineType == OWlogLineType::Said)
            said.push_back(line.muwLineValue);
    return said;
}

void SoldierCallsLevel::Holds(OWElementActorSoldier* soldier)
{
    soldier->GetMalignity().mbScriptLocked = true;
    soldier->GetMalignity().mbQueueWhileScriptLocked = true;
}

std::vector<OWStimulus> SoldierCallsLevel::Queued(OWElementActorSoldier* soldier)
{
    std::vector<OWStimulus> queued;
    for (const OWStimulus& stimulus : soldier->GetMalignity().mlistQueuedStimuli)
        queued.push_back(stimulus);
    return queued;
}

bool SoldierCallsLevel::Received(OWElementActorSoldier* soldier, OWstimulusType type)
{
    for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
        if (line.mLineType == OWlogLineType::Stimulus && line.muwLineValue == static_cast<uint16_t>(type))
            return true;
    return false;
}

// The fields are written directly, without any transition of the brain, so this launches no timer
// by itself.
void SoldierCallsLevel::In(OWElementActorSoldier* soldier, OWaIState state, OWsubstate substate)
{
    OWArtificialMalignity& brain = soldier->GetMalignity();
    brain.mState = state;
    brain.mSubstate = substate;
    brain.mTimerSubstate = substate;   // a timer of this very sub-state
}

int SoldierCallsLevel::Send(OWElementActorSoldier* soldier, OWstimulusType type, OWElement* element)
{
    OWStimulus stimulus;
    stimulus.mType = type;
    if (element != nullptr) {
        stimulus.mInfoKind = OWStimulus::InfoKind::Element;
        stimulus.minfo.mpElement = element;
    }
    return soldier->GetMalignity().Think(stimulus);
}

// Each later timer overwrites the earlier one, so the last in the log wins: timers of 20 and then
// 5 give 5.
uint16_t SoldierCallsLevel::LastTimer(OWElementActorSoldier* soldier)
{
    uint16_t frames = 0;
    for (const OWlogLine& line : soldier->GetMalignity().mlistLog)
        if (line.mLineType == OWlogLineType::Timer)
            frames = line.muwLineValue;
    return frames;
}

// The command may stand anywhere in a sequence, not just at its head.
bool SoldierCallsLevel::Launched(const OWElementActor* actor, OWcommand command)
{
    for (OWSequence* sequence : OWSequenceManager::mpInstance->mlistSequences) {
        if (!sequence->HasOwner(actor))
            continue;
        for (const OWSequenceElement* element : sequence->mlistElements)
            if (element->mCommand == command)
                return true;
    }
    return false;
}
