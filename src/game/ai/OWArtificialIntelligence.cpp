/*
 * Sets up and clears what the NPC brains share for a level, and gives a single brain its starting
 * state from the mission's initial action. InitState collects the buildings that NPCs start in,
 * and InitAI later drains that list to number the occupants. InitAI also resets the shared alert
 * and remark data and finishes the tactical points, which EndOfLevel deletes. The remaining
 * methods are the neutral base answers that derived brains override, and small helpers for facing,
 * camps and colours.
 */
#include "game/ai/OWArtificialIntelligence.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/core/OWGlobalOptions.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWSectorArchery.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSeekPoint.h"
#include "game/map/OWTacticalPoints.h"
#include "game/navigation/OWHikingGuide.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"

#include <cmath>

namespace {

// The alert colours of the NPCs' view fields, as 0xBBGGRR.
constexpr uint32_t kGreenAlertColour = 0x64FF96;
// Blue is the top byte, so this reads as red 255, green 200, blue 0.
constexpr uint32_t kYellowAlertColour = 0x00C8FF;
constexpr uint32_t kRedAlertColour = 0x0050FF;

// An ambusher's eyes are this high above the ground of its point.
constexpr float kAmbushEyeHeight = 32.0f;
// A seek point this near (in each of x and y) to the outside of a house's door stands inside instead.
constexpr float kSeekPointDoorReach = 5.0f;

// The mission's first actions of an NPC that the brains know.
enum class OWinitialAction : uint32_t
{
    // These values are compared directly with the number stored in mulInitialAction, so they must
    // not be renumbered.
    Post = 0,
    OnPost = 1,
    AtPost = 3,
    DeadOnBack = 45,
    Dead = 47,
    Unconscious = 48,
    Sitting = 159,
    Napping = 162,
    SpecialPose = 270,
};

constexpr uint16_t kUnconsciousAtStart = 300;   // frames

// The arrays hold plain pointers, so the points and zones are deleted before the arrays are
// emptied. Emptying them as well keeps later loops from meeting deleted objects.
void DeleteTactics()
{
    for (OWAmbushPoint* point : OWArtificialIntelligence::marrayAmbushPoints)
        delete point;
    OWArtificialIntelligence::marrayAmbushPoints.Destroy();
    for (OWSeekPoint* point : OWArtificialIntelligence::marraySeekPoints)
        delete point;
    OWArtificialIntelligence::marraySeekPoints.Destroy();
    for (OWSectorArchery* zone : OWArtificialIntelligence::marrayArcherySectors)
        delete zone;
    OWArtificialIntelligence::marrayArcherySectors.Destroy();
}

template <class T> void DeleteAll(ZEList<T*>& list)
{
    for (T* item : list)
        delete item;
    list.Destroy();
}

// The inside of a building that a seek point lies at the door of, when there is one.
void MoveSeekPointIntoHouse(OWSeekPoint& point, const ZEArray<OWGate*>& gates)
{
    for (const OWGate* gate : gates) {
        // The kind must be tested before the cast below, which is valid only for doors.
        if (!gate || gate->mKind != OWgateKind::Door)
            continue;
        if (static_cast<const OWDoor*>(gate)->mDoorType != OWdoorType::Building)
            continue;
        const float dx = std::fabs(gate->mPointA.x - point.mPosition.x);
        const float dy = std::fabs(gate->mPointA.y - point.mPosition.y);
        // The larger of the two distances decides, and exactly 5 still counts. With a door at
        // (100, 200), a point at (104, 197) is 4 away and moves inside, while one at (106, 200)
        // stays.
        if (std::fmax(dx, dy) > kSeekPointDoorReach)
            continue;
        point.mPosition.x = gate->mPointB.x;
        point.mPosition.y = gate->mPointB.y;
        // Sector and layer must change together with x and y, or the point would have inside
        // coordinates but still belong to the area outside.
        point.mPosition.mpSector = gate->mpAreaB;
        point.mPosition.muwLayer = gate->muwLayerB;
        // The first matching door wins, so a point between two doors depends on the order of the
        // gates.
        return;
    }
}

}   // namespace

OWArtificialIntelligence::OWArtificialIntelligence() = default;

OWArtificialIntelligence::~OWArtificialIntelligence() = default;

void OWArtificialIntelligence::ReturnToDuty(uint16_t) {}

void OWArtificialIntelligence::LookSidewards(OWlookDirection) {}

void OWArtificialIntelligence::InitOneAI() {}

void OWArtificialIntelligence::The16thFrame(uint8_t) {}

void OWArtificialIntelligence::RefreshAmbushPoints() {}

int OWArtificialIntelligence::Think(const OWStimulus&)
{
    // A non-zero answer counts as dealt with, so a brain that does not override this swallows the
    // stimulus.
    return 1;
}

bool OWArtificialIntelligence::DefaultBoredStandardProcedure()
{
    return false;
}

void OWArtificialIntelligence::DisplayBattleInfo(ZEDrawManager&, uint16_t&) {}

void OWArtificialIntelligence::DontGoAway(bool) {}

void OWArtificialIntelligence::NonScriptLockAI(uint8_t locks)
{
    // Locks add up: with 0x01 held, locking 0x04 leaves 0x05. Nothing is released here.
    mubNonScriptLocks = static_cast<uint8_t>(mubNonScriptLocks | locks);
}

void OWArtificialIntelligence::InitializeFriendCheck(uint16_t, uint16_t, uint16_t) {}

void OWArtificialIntelligence::InitAI()
{
    OWElementActorNPC::InitColors(kGreenAlertColour, kYellowAlertColour, kRedAlertColour);

    mubThinkMethodRecursionDepth = 0;
    mbThereAreRoyalistSoldiers = false;
    mbThereAreVarrenistSoldiers = false;
    mbGoldenEyeMode = gGlobalOptions.bGoldenEyeMode;
    // A house registered by InitState before this line would be lost, and its occupants would not
    // be numbered further down.
    mlistHouses.Destroy();
    // A forbid counts on the frame counter, which starts again with every level: one left from the last
    // level would hold here until the new counter caught up with its end, silencing that remark for as
    // long.
    DeleteAll(mlistForbiddenRemarks);

    if (OWHikingGuide::mpInstance)
        OWHikingGuide::mpInstance->BeamDoorWaypointsIntoHouses();

    if (OWEngine::mpEngine)
        for (OWElementActorNPC* npc : OWEngine::mpEngine->marrayNPCs)
            if (npc && npc->mpBrain)
                npc->GetBrain().InitOneAI();

    EvaluateConsiderations();
    // Set after the brains have started, so both overall levels begin at green whatever InitOneAI
    // did to them.
    mCurrentOverallAlertStatus = OWalert::Green;
    mCurrentOverallVillainAlertStatus = OWalert::Green;
    mbAttributeDisplay = gGlobalOptions.bAiAttributeDisplay;

    uint16_t index = 0;
    for (OWAmbushPoint* point : marrayAmbushPoints) {
        const ZEGeoPoint3D ground = PositionToPoint3D(point->mPosition, true);
        point->mEyePoint = ZEGeoVector3D(ground.x, ground.y, ground.z + kAmbushEyeHeight);
        // The index equals the point's place in marrayAmbushPoints, so it holds only while that
        // array keeps its order.
        point->muwIndex = index++;
    }

    // Taking houses from the front until none is left also leaves the list empty for the next
    // level.
    while (mlistHouses.Size() != 0) {
        OWSectorBuilding* house = mlistHouses.Get(0);
        mlistHouses.DeleteFirst();
        uint16_t occupant = 0;
        for (OWElementActor* actor : house->mlistOccupants)
            if (actor && IsNPC(actor->GetKind())) {
                auto* npc = static_cast<OWElementActorNPC*>(actor);
                if (npc->mpBrain)
                    npc->GetBrain().muwHouseOccupantIndex = occupant;
                // Counts an NPC even when it has no brain, but skips other actors: a PC followed
                // by three NPCs, the second brainless, gives the first index 0 and the third index
                // 2.
                ++occupant;
            }
    }

    if (OWFastFindGrid::mpFastFindGrid)
        for (OWSeekPoint* point : marraySeekPoints)
            MoveSeekPointIntoHouse(*point, OWFastFindGrid::mpFastFindGrid->marrayGates);
}

void OWArtificialIntelligence::EndOfLevel()
{
    // The tables' sectors die with the level's grid; a next mission without tactics of its own must not
    // find them.
    DeleteTactics();
    // The houses are only forgotten, not deleted. Forbidden remarks are not touched here; InitAI
    // clears them when the next level starts.
    mlistHouses.Destroy();
    DeleteAll(mlistScreenRemarks);
}

// Needs SetBrainOwner to have been called, since the owner is used untested. Returns true for an
// NPC on an ordinary post or with an unknown action, and false for one that starts in a building
// or is put into a pose of its own.
bool OWArtificialIntelligence::InitState()
{
    mbPostPosture8 = false;
    mbPostPosture24 = false;
    mbStartsInHouse = false;
    OWElementActorNPC& npc = *mpBrainOwner;

    OWSector* area = npc.mSprite.mpSector;
    // Being in a building outranks the initial action: the method returns before the switch, so
    // not even a dead or sleeping start is applied there.
    if (area && area->HasKind(OWsectorType::Building)) {
        mbStartsInHouse = true;
        SetState(OWaIState::Default, OWsubstate::DefaultHomeSweetHome);
        auto* house = static_cast<OWSectorBuilding*>(area);
        // Several NPCs may start in the same house, which must be listed once so that its
        // occupants are numbered once.
        if (mlistHouses.Find(house) < 0)
            mlistHouses.InsertLast(house);
        return false;
    }

    switch (static_cast<OWinitialAction>(mulInitialAction)) {
    case OWinitialAction::Post:
    case OWinitialAction::OnPost:
    case OWinitialAction::AtPost:
        SetState(OWaIState::Default, OWsubstate::DefaultOnpost);
        LaunchTimer(GetBoredTime());
        return true;
    case OWinitialAction::DeadOnBack:
    case OWinitialAction::Dead:
        SetState(OWaIState::Sleeping, OWsubstate::SleepingForever);
        npc.StoreLifePoints(0);
        // Both actions share this case, so the action is looked at again for the posture: 45 lies
        // on its back, 47 takes the plain dead posture.
        npc.SetStates(static_cast<OWinitialAction>(mulInitialAction) == OWinitialAction::DeadOnBack
                          ? OWposture::DeadOnBack
                          : OWposture::Dead,
                      OWactionState::Idle);
        npc.Wait(OWpriority::Wait);
        npc.mbDeadFromStart = true;
        return false;
    case OWinitialAction::Unconscious:
        SetState(OWaIState::Sleeping, OWsubstate::SleepingUnconscious);
        npc.SetConcussionOfTheBrain(kUnconsciousAtStart, nullptr, false);
        npc.SetStates(OWposture::Lying, OWactionState::Idle);
        npc.Wait(OWpriority::Wait);
        return false;
    case OWinitialAction::Sitting:
        SetState(OWaIState::Default, OWsubstate::DefaultOnpost);
        LaunchTimer(GetBoredTime());
        npc.SetStates(OWposture::Sitting, OWactionState::Idle);
        npc.Wait(OWpriority::Wait);
        // Records that this post is kept sitting; the flag was cleared at the top and is set in no
        // other case.
        mbPostPosture8 = true;
        return false;
    case OWinitialAction::Napping:
        SetState(OWaIState::Sleeping, OWsubstate::SleepingNapping);
        npc.CloseEyes();
        npc.SetStates(OWposture::Upright, OWactionState::Napping);
        npc.Wait(OWpriority::Wait);
        SetEmoticon(OWemoticonType::Napping);
        return false;
    case OWinitialAction::SpecialPose:
        // On post like the sitting start, but no bored timer is launched here.
        SetState(OWaIState::Default, OWsubstate::DefaultOnpost);
        npc.SetStates(OWposture::SpecialPose, OWactionState::Idle);
        npc.Wait(OWpriority::Wait);
        mbPostPosture24 = true;
        return false;
    }
    // Reached only by actions that the switch does not know. The NPC is treated as standing on
    // post and the problem is reported. The message prints just the low 16 bits, although the
    // switch compares the whole number.
    SetState(OWaIState::Default, OWsubstate::DefaultOnpost);
    LaunchTimer(GetBoredTime());
    ZEError(false, __FILE__, __LINE__, "Actor at (%f, %f): Initial action %u not supported by AI.",
            static_cast<double>(npc.mSprite.mpointMapPosition.x),
            static_cast<double>(npc.mSprite.mpointMapPosition.y), mulInitialAction & 0xFFFFu);
    return true;
}

bool OWArtificialIntelligence::IsFriend(const OWElementActorHuman& human) const
{
    // Camp alone decides, so the owner counts as its own friend.
    return human.GetCamp() == mpBrainOwner->GetCamp();
}

ZEGeoPoint2D OWArtificialIntelligence::Point(OWElement* element) const
{
    return Position(element, true).GetPoint();
}

void OWArtificialIntelligence::Face(OWElement* element, bool fast)
{
    // The height is passed separately, taken from the element's 3D position, while the place comes
    // from Position, as in Point. The element must not be null, because its sprite is read
    // directly.
    const auto height = ZENarrow<int16_t>(element->mSprite.mpoint3DPosition.z);
    Face(Position(element, true), height, fast);
}

uint16_t OWArtificialIntelligence::Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t depth)
{
    constexpr uint8_t kFifteenBits = 15;
    constexpr uint8_t kSixteenBits = 16;
    // Low bits are cut off to fit 5-5-5 or, at depth 16, 5-6-5 with the extra bit for green. Red
    // 255, green 128, blue 0 gives 0x7E00 at depth 15 and 0xFC00 at depth 16.
    if (depth == kFifteenBits)
        return static_cast<uint16_t>(((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3));
    if (depth == kSixteenBits)
        return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
    // Any other depth gives 0, which a caller cannot tell from black.
    return 0;
}

void OWArtificialIntelligence::SetConsciousLevels(uint16_t, uint16_t) {}

void OWArtificialIntelligence::AllAIHourglass() {}

bool OWArtificialIntelligence::IsIndirectlyWaitingForMe(OWElementActorNPC*, uint16_t) const
{
    return false;
}
