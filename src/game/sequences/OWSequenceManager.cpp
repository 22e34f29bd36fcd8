/*
 * Owns the launched sequences and keeps a queue of the elements due to start. A registered element
 * is either carried out on the spot or queued, and Hourglass starts the queue from the front until
 * it is empty. The queue and the postponed chains hold bare pointers into the sequences, so
 * FridayEveningCleanUp takes finished sequences out of both before it frees them. Other methods
 * stop or cancel queued elements by owner, and Exists tells whether a remembered pointer still
 * belongs to a launched sequence.
 */
#include "game/sequences/OWSequenceManager.h"

#include "game/actors/OWElementActor.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"

#include <unordered_set>
#include <utility>

OWSequenceManager* OWSequenceManager::mpInstance = nullptr;

// The manager built last is the one reached through mpInstance.
OWSequenceManager::OWSequenceManager()
{
    mpInstance = this;
}

OWSequenceManager::~OWSequenceManager()
{
    DeleteAllSequences();
    // If another manager has been built meanwhile, mpInstance points to that one and must stay.
    if (mpInstance == this)
        mpInstance = nullptr;
}

// Takes ownership: the sequence is deleted by the clean-up or with the manager. It is listed
// before Launch, so Exists already finds it while its elements are being started.
OWSequence* OWSequenceManager::LaunchSequence(const char*, uint16_t, OWSequence* sequence)
{
    mlistSequences.InsertLast(sequence);
    sequence->Launch();
    return sequence;
}

// Wraps a single element in a sequence of its own, as its only step, so that it runs and is
// cleaned up like any other.
OWSequence* OWSequenceManager::LaunchSequenceElement(const char* label, uint16_t code,
                                                     OWSequenceElement* element)
{
    auto* sequence = new OWSequence;
    element->muwStep = 1;
    element->AppendToSequence(sequence);
    return LaunchSequence(label, code, sequence);
}

void OWSequenceManager::RegisterSequenceElementToGo(OWSequenceElement* element)
{
    if (!element->ExecutedImmediately())
        mlistToGo.InsertLast(element);
}

void OWSequenceManager::Hourglass()
{
    // What the started elements register is appended and started in this same call.
    while (mlistToGo.Size() != 0) {
        OWSequenceElement* element = mlistToGo[0];
        // Taken out before Go, which may itself register or cancel elements and so change the
        // list.
        mlistToGo.DeleteFirst();
        element->Go();
    }
}

// The finished sequences are taken out in one pass, so that thousands of them cost no more than a walk
// of the lists.
void OWSequenceManager::FridayEveningCleanUp()
{
    std::vector<OWSequence*> finished;
    std::vector<OWSequence*> kept;
    for (OWSequence* sequence : mlistSequences)
        (sequence->IsToBeDeleted() ? finished : kept).push_back(sequence);
    if (finished.empty())
        return;
    // Only the list is emptied; the sequences live on in the two vectors, and the kept ones go
    // back in their old order.
    mlistSequences.Destroy();
    for (OWSequence* sequence : kept)
        mlistSequences.InsertLast(sequence);
    // Has to stand between the two steps around it: Unlink walks mlistSequences, which must hold
    // only the kept ones, and reads mpSequence from elements of the finished ones, which must
    // still be alive.
    Unlink(std::unordered_set<const OWSequence*>(finished.begin(), finished.end()));
    for (OWSequence* sequence : finished)
        delete sequence;
}

// A finished sequence may still have a stopped or refused element waiting in the start queue or behind
// an element of another sequence; neither may keep pointing at it.
void OWSequenceManager::Unlink(const std::unordered_set<const OWSequence*>& finished)
{
    // A null element belongs to nothing, which also ends the loop below at the end of a chain.
    const auto belongs = [&finished](const OWSequenceElement* element) {
        return element && finished.count(element->mpSequence) != 0;
    };
    ZEList<OWSequenceElement*> queue;
    for (OWSequenceElement* element : mlistToGo) {
        if (!belongs(element))
            queue.InsertLast(element);
    }
    mlistToGo = std::move(queue);
    for (OWSequence* other : mlistSequences) {
        for (OWSequenceElement* element : other->mlistElements) {
            // Several finished elements may wait in a row: A, X, Y, B with X and Y finished
            // becomes A, B. B is then checked from its own sequence, if that is still listed.
            while (belongs(element->mpPostponed))
                element->mpPostponed = element->mpPostponed->mpPostponed;
        }
    }
}

// The queue goes first, because its pointers lead into the sequences deleted next.
void OWSequenceManager::DeleteAllSequences()
{
    mlistToGo.Destroy();
    for (OWSequence* sequence : mlistSequences)
        delete sequence;
    mlistSequences.Destroy();
}

bool OWSequenceManager::Exists(const OWSequence* sequence) const
{
    for (const OWSequence* launched : mlistSequences) {
        if (launched == sequence)
            return true;
    }
    return false;
}

// The answers search the launched sequences for the address and never follow the pointer asked about,
// which the clean-up may just have freed.
bool OWSequenceManager::Exists(const OWSequenceElement* element) const
{
    for (const OWSequence* sequence : mlistSequences) {
        for (const OWSequenceElement* held : sequence->mlistElements) {
            if (held == element)
                return true;
        }
    }
    return false;
}

// Orders are found only through the elements holding them, so this walks every order of every
// launched sequence.
bool OWSequenceManager::Exists(const OWOrder* order) const
{
    for (const OWSequence* sequence : mlistSequences) {
        for (const OWSequenceElement* element : sequence->mlistElements) {
            for (const OWOrder* held : element->mlistOrders) {
                if (held == order)
                    return true;
            }
        }
    }
    return false;
}

bool OWSequenceManager::Exists(uint32_t sequenceID) const
{
    return GetSequenceByID(sequenceID) != nullptr;
}

// Gives the first sequence in launch order with this number, or null if there is none.
OWSequence* OWSequenceManager::GetSequenceByID(uint32_t id) const
{
    for (OWSequence* sequence : mlistSequences) {
        if (sequence->mulID == id)
            return sequence;
    }
    return nullptr;
}

bool OWSequenceManager::IsOnToBeLauchedList(const OWSequenceElement* element) const
{
    for (const OWSequenceElement* queued : mlistToGo) {
        if (queued == element)
            return true;
    }
    return false;
}

// OWcommand::None matches any command, so it asks whether anything at all is queued for the owner.
bool OWSequenceManager::SequenceElementIsAboutToBeLaunched(const OWElement* owner, OWcommand command) const
{
    for (const OWSequenceElement* queued : mlistToGo) {
        if (queued->mpOwner == owner && (command == OWcommand::None || queued->mCommand == command))
            return true;
    }
    return false;
}

// An element whose priority lets it survive Stop remains queued, though what follows it may have
// been stopped. After a removal the index stays, as the next element has moved into its place.
void OWSequenceManager::StopNotYetLaunchedSequenceElements(const OWElement* owner, OWpriority priority)
{
    for (unsigned int index = 0; index < mlistToGo.Size();) {
        OWSequenceElement* element = mlistToGo[index];
        if (element->mpOwner == owner) {
            element->Stop(priority);
            if (element->mState == OWsequenceState::Stopped) {
                mlistToGo.Delete(index);
                continue;
            }
        }
        ++index;
    }
}

// Unlike StopNotYetLaunchedSequenceElements this takes no account of priority: the element is
// refused along with the steps after it.
void OWSequenceManager::CancelNotYetLaunchedMoveCommands(const OWElement* owner)
{
    for (unsigned int index = 0; index < mlistToGo.Size();) {
        OWSequenceElement* element = mlistToGo[index];
        const bool isMove = element->mCommand == OWcommand::AssertPosition ||
                            element->mCommand == OWcommand::PassDoor ||
                            element->mCommand == OWcommand::Move || element->mCommand == OWcommand::TimedWait;
        if (element->mpOwner == owner && isMove) {
            // Refusing may release a postponed element, which is appended to this same queue. The
            // index stays valid, and since the size is read again each round, the new entry is
            // checked too.
            element->SetState(OWsequenceState::Refused, OWstateFlag::FromNextStep);
            mlistToGo.Delete(index);
        } else {
            ++index;
        }
    }
}

// The pointer is followed only after Exists has found it, so one to a deleted sequence gives
// false. Nothing is freed here: the sequence stays listed until FridayEveningCleanUp finds it
// ready to be deleted.
bool OWSequenceManager::TerminateSequence(OWSequence* sequence)
{
    if (!Exists(sequence))
        return false;
    if (sequence->mlistElements.Size() != 0)
        sequence->mlistElements[0]->SetState(OWsequenceState::Stopped, OWstateFlag::FromNextStep);
    return true;
}
