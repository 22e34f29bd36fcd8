/*
 * Moves a scroll through its states Hidden, Revealed, Read and Taken, and runs its script at the
 * start, on ticks and when a PC picks it up. State changes go through SetStatus, which keeps
 * mbActive and the minimap code in step with mStatus. Each script event here runs under a
 * RunningScroll, so pScrollExecutingScript names the scroll whose script is at work. Scrolls enter
 * aAllScrolls on construction and leave it on destruction.
 */
#include "game/elements/OWElementScroll.h"

#include "game/core/IScrollScript.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/Toolbox.h"
#include "game/elements/OWElementBonus.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLevelReferences.h"
#include "zelibng/files/ZERecord.h"

namespace {

constexpr const char* kRecord = "scroll";

template <typename T> T Read(ZEFile& file)
{
    return OWLevelReferences::ReadField<T>(file, kRecord);
}

// Sets the running scroll for the length of one script event.
class RunningScroll
{
public:
    // Keeps the scroll that was running before, so an event raised inside another scroll's event
    // gives the outer scroll back when it ends.
    explicit RunningScroll(OWElementScroll* scroll) : mpPrevious(OWElementScroll::pScrollExecutingScript)
    {
        OWElementScroll::pScrollExecutingScript = scroll;
    }
    ~RunningScroll() { OWElementScroll::pScrollExecutingScript = mpPrevious; }
    RunningScroll(const RunningScroll&) = delete;
    RunningScroll& operator=(const RunningScroll&) = delete;

private:
    OWElementScroll* mpPrevious;
};

}   // namespace

OWElementScroll::OWElementScroll() : OWElementObject(OWobjectType::Scroll, OWaction::None, false)
{
    InitializeExtensions();
    Create();
    aAllScrolls.InsertLast(this);
    muwMinimapCode = 0;
}

OWElementScroll::~OWElementScroll()
{
    const int index = aAllScrolls.Find(this);
    if (index >= 0)
        aAllScrolls.Delete(static_cast<unsigned int>(index));
    if (pScrollExecutingScript == this)
        pScrollExecutingScript = nullptr;
}

void OWElementScroll::InitializeFromMissionStream(ZEFile& file)
{
    ReadPlaceFromStream(file, kRecord);
    mbActive = Read<uint8_t>(file) != 0;
    const auto status = static_cast<Status>(Read<uint8_t>(file));
    mbAmulet = Read<uint8_t>(file) != 0;
    Toolbox::InitializeScriptFromStream(file, *this);
    PlayAnimation(static_cast<OWanimation>(0));
    // Comes last because SetStatus looks at the layer and may overrule the active byte: a scroll
    // stored as Taken ends up inactive whatever that byte said.
    SetStatus(status);
}

void OWElementScroll::Initialize()
{
    if (!IsBound())
        return;
    RunningScroll running(this);
    IScrollScript(this).Initialize();
}

void OWElementScroll::InitializeAllScrolls()
{
    for (OWElementScroll* scroll : aAllScrolls)
        scroll->Initialize();
}

bool OWElementScroll::Hourglass()
{
    OWElementObject::Hourglass();
    if (!mbActive || !IsBound())
        return true;
    // The counter runs 0 to 24 and moves only while the scroll is active and bound, so the script
    // ticks on the first such call and then on every 25th after it.
    if (mubTickCounter == 0) {
        RunningScroll running(this);
        IScrollScript(this).Hourglass(0);
    }
    mubTickCounter = static_cast<uint8_t>((mubTickCounter + 1) % kScriptTickPeriod);
    return true;
}

bool OWElementScroll::IsShown() const
{
    return mbActive && mSprite.muwLayer != OWPositionInterface::kNoLayer &&
           (mStatus == Status::Revealed || mStatus == Status::Read);
}

bool OWElementScroll::IsTaken(OWElementActorPC* pc)
{
    // Read is set before the script is asked, so a scroll without a script, or one whose script
    // answers 0, stays on the map as read.
    SetStatus(Status::Read);
    if (!IsBound())
        return false;
    int answer = 0;
    {
        RunningScroll running(this);
        answer = IScrollScript(this).IsTaken(pc);
    }
    if (answer == 0)
        return false;
    SetStatus(Status::Taken);
    return true;
}

void OWElementScroll::SetStatus(Status status)
{
    // The old mStatus must still be in place here: only a change away from Taken switches the
    // scroll back on, while Hidden to Revealed leaves mbActive as it was.
    if (status == Status::Taken)
        mbActive = false;
    else if (mStatus == Status::Taken)
        mbActive = true;
    mStatus = status;
    const bool dotted = status == Status::Revealed || status == Status::Taken;
    muwMinimapCode = dotted && mSprite.muwLayer != OWPositionInterface::kNoLayer ? 1 : 0;
}

bool OWElementScroll::IsRevealable() const
{
    return mbActive && mStatus == Status::Hidden;
}

OWElement* OWElementScroll::Reveal()
{
    if (!IsRevealable())
        return nullptr;
    if (!mbAmulet) {
        SetStatus(Status::Revealed);
        return this;
    }
    // The scroll itself is used up and goes inactive; the bonus takes over its position. A second
    // call returns null, as the status is no longer Hidden.
    SetStatus(Status::Taken);
    auto* amulet = new OWElementBonus(OWobjectType::BonusAmulet, false, 1);
    amulet->CopyPositionMapEtc(*this, false);
    if (OWEngine::mpEngine != nullptr)
        OWEngine::mpEngine->AddElement(amulet, false, true);
    return amulet;
}

bool OWElementScroll::Serialize(ZEFile& file)
{
    if (!OWElementObject::Serialize(file))
        return false;
    ZERecord record(file, "OWElementScroll");
    record.Field(mStatus).Field(mubTickCounter);
    // Script variables are present from version 8 on, and only for a bound scroll with scripts
    // enabled. These conditions must come out the same on loading as on saving, or later reads
    // start at the wrong place.
    if (record.Succeeded() && file.GetVersion() >= kMembersSavedSince && gGlobalOptions.bScriptsEnabled &&
        IsBound())
        record.With([this](ZEFile& stream) { return SerializeMemberVariable(stream); });
    return record.Succeeded();
}
