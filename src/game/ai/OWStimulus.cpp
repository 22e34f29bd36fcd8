/*
 * Compares stimuli, turns a stimulus type into the event number a script knows, and transfers a
 * stimulus to or from a saved game. Comparing and saving both switch on the info kind, so a new
 * kind needs a case in each. Saving chains its fields on one ZERecord, and the small helpers hand
 * that record back so that their calls can be nested. The order of those calls is the layout of
 * the saved game and has to stay as it is.
 */
#include "game/ai/OWStimulus.h"

#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr int32_t kNoEvent = -2;
// The script's numbers of three calls that its table keeps apart from the others.
constexpr int32_t kTowerGuardAlertEvent = 37;
constexpr int32_t kTowerGuardCallsMeEvent = 38;
constexpr int32_t kFinishBrawlEvent = 35;
// Saved games before these versions lack the dispatched flag and the noise's second copy of its place.
constexpr uint32_t kDispatchedSince = 10;
constexpr uint32_t kNoiseRepeatSince = 22;

// Exact comparison of x and y only: two places above each other on different layers count as the
// same point.
bool SamePoint(const OWposition& a, const OWposition& b)
{
    return a.x == b.x && a.y == b.y;
}

// Without a grid the transfer fails in both directions, saving included.
bool Sector(ZEFile& file, OWSector*& sector)
{
    OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return grid && grid->SerializeSectorPointer(file, sector);
}

// Whoever hears of a place goes there on its layer: one the grid lacks refuses the load.
bool Layer(ZEFile& file, uint16_t layer)
{
    // Moves no data, only checks a layer just read, so it has to come after the Field call that
    // reads it. Writing always passes.
    const OWFastFindGrid* grid = OWFastFindGrid::mpFastFindGrid;
    return !file.IsReading() || (grid && grid->IsLayerOrNone(layer));
}

// x, y, sector and layer, as the stimuli of a place store them.
ZERecord& Place(ZERecord& record, OWposition& position)
{
    return record.Field(position.x)
        .Field(position.y)
        .With([&](ZEFile& file) { return Sector(file, position.mpSector); })
        .Field(position.muwLayer)
        .With([&](ZEFile& file) { return Layer(file, position.muwLayer); });
}

ZERecord& Element(ZERecord& record, OWElement*& element)
{
    // The pointer is taken by reference because reading replaces it.
    return record.With(
        [&](ZEFile& file) { return OWArtificialIntelligence::SerializePointerToElement(element, file); });
}

}   // namespace

bool OWStimulus::operator==(const OWStimulus& other) const
{
    // The sender and the dispatched flag are not compared: the same call from two NPCs is equal.
    if (mType != other.mType || mInfoKind != other.mInfoKind)
        return false;
    switch (mInfoKind) {
    case InfoKind::None: return true;
    case InfoKind::Noise:
        // Volumes are left out, so a noise heard louder at the same point is still the same noise.
        return SamePoint(minfo.mPosition, other.minfo.mPosition) &&
               minfo.mNoiseType == other.minfo.mNoiseType;
    case InfoKind::Position:
    // Neither the values nor the element count for ValuePositionValueElement.
    case InfoKind::ValuePositionValueElement: return SamePoint(minfo.mPosition, other.minfo.mPosition);
    case InfoKind::Element:
    case InfoKind::OtherElement: return minfo.mpElement == other.minfo.mpElement;
    case InfoKind::PositionValueElement:
        // The element is stored for this kind but not compared.
        return SamePoint(minfo.mPosition, other.minfo.mPosition) && minfo.muwValue == other.minfo.muwValue;
    case InfoKind::TwoElements:
        return minfo.mpElement == other.minfo.mpElement &&
               minfo.mpSecondElement == other.minfo.mpSecondElement;
    case InfoKind::ElementPosition:
        return SamePoint(minfo.mPosition, other.minfo.mPosition) && minfo.mpElement == other.minfo.mpElement;
    case InfoKind::Value: return minfo.muwValue == other.minfo.muwValue;
    }
    // Reached only with a kind outside the enum; such a stimulus is not even equal to itself.
    return false;
}

int32_t OWStimulus::ScriptEventNumber() const
{
    // The script's numbers follow the enum in runs, each with its own shift: value n is told as n,
    // n - 1 or n + 2, depending on the run. Inserting or moving an OWstimulusType therefore
    // changes what scripts are told.
    const auto type = static_cast<int32_t>(mType);
    const auto in = [type](OWstimulusType first, OWstimulusType last) {
        return type >= static_cast<int32_t>(first) && type <= static_cast<int32_t>(last);
    };
    if (in(OWstimulusType::EventView, OWstimulusType::EventTimer))
        return type;
    if (in(OWstimulusType::EventSeesbody, OWstimulusType::CallCombatAlert))
        return type - 1;
    if (mType == OWstimulusType::CallHey)
        return type;
    if (in(OWstimulusType::CallHint, OWstimulusType::CallPatrolCoordinate))
        return type + 2;
    if (mType == OWstimulusType::CallTowerGuardAlert)
        return kTowerGuardAlertEvent;
    if (mType == OWstimulusType::CallTowerGuardCallsMe)
        return kTowerGuardCallsMeEvent;
    if (mType == OWstimulusType::CallFinishBrawl)
        return kFinishBrawlEvent;
    if (in(OWstimulusType::CallYouJustWait, OWstimulusType::EventSeesShadow))
        return type - 1;
    return kNoEvent;
}

bool OWStimulus::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWStimulus");
    // Since limits the fields after it to saved games from that version on, and Since(0) lifts the
    // limit again. In an older game the flag keeps the value it had.
    record.Since(kDispatchedSince).Field(mbDispatchedToPatrol).Since(0);
    // The kind has to be transferred before the switch, which relies on it to know which fields
    // follow.
    record.Field(mType).Field(mInfoKind).With(
        [&](ZEFile& f) { return OWEngine::SerializeElementPointer(f, mpSender); });
    switch (mInfoKind) {
    case InfoKind::None: break;
    case InfoKind::Noise:
        record.Field(minfo.mPosition.x)
            .Field(minfo.mPosition.y)
            .Reserved(4)
            .Field(minfo.mPosition.muwLayer)
            .Reserved(2)
            .With([&](ZEFile& f) { return Layer(f, minfo.mPosition.muwLayer); });
        record.With([&](ZEFile& f) { return Sector(f, minfo.mPosition.mpSector); });
        // From version 22 the place follows a second time, in a tighter layout without the
        // reserved bytes. When reading, this copy overwrites the first.
        record.Since(kNoiseRepeatSince)
            .Field(minfo.mPosition.x)
            .Field(minfo.mPosition.y)
            .Field(minfo.mPosition.muwLayer)
            .With([&](ZEFile& f) { return Layer(f, minfo.mPosition.muwLayer); });
        // Lifting the limit here matters: the noise type and the volumes are in older games too.
        record.With([&](ZEFile& f) { return Sector(f, minfo.mPosition.mpSector); }).Since(0);
        record.Field(minfo.mNoiseType).Field(minfo.muwValue).Field(minfo.muwSecondValue);
        break;
    case InfoKind::Position: Place(record, minfo.mPosition); break;
    case InfoKind::Element:
    case InfoKind::OtherElement: Element(record, minfo.mpElement); break;
    case InfoKind::PositionValueElement:
        // The innermost call runs first: place, then element, then value.
        Element(Place(record, minfo.mPosition), minfo.mpElement).Field(minfo.muwValue);
        break;
    case InfoKind::TwoElements: Element(Element(record, minfo.mpElement), minfo.mpSecondElement); break;
    case InfoKind::ElementPosition: Element(Place(record, minfo.mPosition), minfo.mpElement); break;
    case InfoKind::ValuePositionValueElement:
        // Here both values come before the place, unlike in PositionValueElement.
        Element(Place(record.Field(minfo.muwValue).Field(minfo.muwSecondValue), minfo.mPosition),
                minfo.mpElement);
        break;
    case InfoKind::Value: record.Field(minfo.muwValue); break;
    // An unknown kind fails the transfer, since nothing tells how many bytes belong to it.
    default: return false;
    }
    return record.Succeeded();
}
