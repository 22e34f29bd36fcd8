/*
 * Runs a list of elements one step at a time. Launch starts the first step through
 * NextSequenceElementsGo, and each finished element reports to Ready, which starts the next step
 * once muwStepPending falls to zero. muwNextIndex separates the elements already handed out from
 * those still waiting.
 */
#include "game/sequences/OWSequence.h"

#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceManager.h"

OWSequence::OWSequence() : mulID(mulNextID++) {}

OWSequence::~OWSequence() = default;

void OWSequence::Append(OWSequenceElement* element)
{
    element->AppendToSequence(this);
}

bool OWSequence::Launch()
{
    mbLaunched = true;
    // Nothing left to start, as in an empty sequence; it still counts as launched.
    if (muwNextIndex == mlistElements.Size())
        return false;
    NextSequenceElementsGo();
    return true;
}

void OWSequence::NextSequenceElementsGo()
{
    const unsigned int count = mlistElements.Size();
    if (muwNextIndex >= count)
        return;
    const unsigned int first = muwNextIndex;
    muwCurrentStep = mlistElements[first]->muwStep;
    // The whole step is counted before any of it starts, so that an element done at once cannot start the
    // following step early.
    while (muwNextIndex < count && mlistElements[muwNextIndex]->muwStep == muwCurrentStep) {
        // Elements of one step must be neighbours in the list. With steps 0, 0, 1 the first pass
        // ends with muwNextIndex 2 and two reports pending; steps 0, 1, 0 would run as three
        // separate steps.
        ++muwNextIndex;
        ++muwStepPending;
    }
    const unsigned int end = muwNextIndex;
    // The bounds are local copies because an element that finishes at once can re-enter this
    // function through Ready and move muwNextIndex on.
    for (unsigned int index = first; index < end; ++index) {
        OWSequenceElement* element = mlistElements[index];
        if (element->mState == OWsequenceState::Stopped)
            continue;
        if (element->mPriority == OWpriority::Wait)
            element->Go();
        else
            OWSequenceManager::mpInstance->RegisterSequenceElementToGo(element);
    }
}

void OWSequence::Ready(OWSequenceElement*)
{
    // Exactly one report is due per counted element; the counter is unsigned, and one too many
    // would wrap it to 65535.
    --muwStepPending;
    if (muwStepPending == 0)
        NextSequenceElementsGo();
}

bool OWSequence::IsToBeDeleted() const
{
    const unsigned int count = mlistElements.Size();
    if (count == 0)
        return true;
    // A running count above zero keeps the sequence alive whatever the states of its elements say.
    if (muwRunning > 0)
        return false;
    for (unsigned int index = count; index-- > 0;) {
        switch (mlistElements[index]->mState) {
        case OWsequenceState::Running:
        case OWsequenceState::New:
        case OWsequenceState::Postponed: return false;
        default: break;
        }
    }
    return true;
}

void OWSequence::SetAsDeleted()
{
    for (OWSequenceElement* element : mlistElements)
        element->mbDeleted = true;
}

bool OWSequence::HasOwner(const OWElement* owner) const
{
    for (const OWSequenceElement* element : mlistElements) {
        if ((element->mState == OWsequenceState::Running || element->mState == OWsequenceState::New) &&
            element->mpOwner == owner)
            return true;
    }
    return false;
}

OWSequenceElement* OWSequence::GetLastMoveElement() const
{
    for (unsigned int index = mlistElements.Size(); index-- > 0;) {
        OWSequenceElement* element = mlistElements[index];
        switch (element->mCommand) {
        case OWcommand::Move:
        case OWcommand::Seek:
        case OWcommand::MoveAlongPath: return element;
        default: break;
        }
    }
    return nullptr;
}

// Elements can always be interrupted, so nothing is split: the step only waits for one more report.
void OWSequence::SplitAndInsert(OWSequenceElement* first, OWSequenceElement*)
{
    // Only elements below muwNextIndex have been counted into a step. If first is not among them,
    // nothing changes.
    for (unsigned int index = muwNextIndex; index-- > 0;) {
        if (mlistElements[index] == first) {
            ++muwStepPending;
            return;
        }
    }
}
