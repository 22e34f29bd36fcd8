// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"

// The brain itself.
OWArtificialIntelligence::OWArtificialIntelligence() = default;
OWArtificialIntelligence::~OWArtificialIntelligence() = default;
void OWArtificialIntelligence::ReturnToDuty(uint16_t) {}
void OWArtificialIntelligence::LookSidewards(OWlookDirection) {}
void OWArtificialIntelligence::InitOneAI() {}
void OWArtificialIntelligence::The16thFrame(uint8_t) {}
void OWArtificialIntelligence::RefreshAmbushPoints() {}
int OWArtificialIntelligence::Think(const OWStimulus&)
{
    return 1;
}
bool OWArtificialIntelligence::DefaultBoredStandardProcedure()
{
    return false;
}
void OWArtificialIntelligence::DisplayBattleInfo(ZEDrawManager&, uint16_t&) {}
void OWArtificialIntelligence::DontGoAway(bool) {}
void OWArtificialIntelligence::NonScriptLockAI(uint8_t) {}
void OWArtificialIntelligence::InitializeFriendCheck(uint16_t, uint16_t, uint16_t) {}
void OWArtificialIntelligence::InitAI() {}
void OWArtificialIntelligence::EndOfLevel() {}
bool OWArtificialIntelligence::InitState()
{
    return false;
}
bool OWArtificialIntelligence::IsFriend(const OWElementActorHuman&) const
{
    return false;
}
ZEGeoPoint2D OWArtificialIntelligence::Point(OWElement*) const
{
    return {};
}
void OWArtificialIntelligence::Face(OWElement*, bool) {}
uint16_t OWArtificialIntelligence::Color(uint8_t, uint8_t, uint8_t, uint8_t)
{
    return 0;
}
void OWArtificialIntelligence::SetConsciousLevels(uint16_t, uint16_t) {}
void OWArtificialIntelligence::AllAIHourglass() {}
bool OWArtificialIntelligence::IsIndirectlyWaitingForMe(OWElementActorNPC*, uint16_t) const
{
    return false;
}

// The Think pipeline.
int OWArtificialIntelligence::Think(OWstimulusType)
{
    return 1;
}
int OWArtificialIntelligence::Think(OWstimulusType, OWElementActorHuman*)
{
    return 1;
}
bool OWArtificialIntelligence::StartThink(OWStimulus)
{
    return false;
}
void OWArtificialIntelligence::EndThink() {}
void OWArtificialIntelligence::ScriptLockAI(bool) {}
bool OWArtificialIntelligence::ScriptUnlockAI()
{
    return false;
}
void OWArtificialIntelligence::RetrogradeAmnesia() {}
void OWArtificialIntelligence::LaunchTimer(uint32_t) {}
void OWArtificialIntelligence::BreakMacro() {}
void OWArtificialIntelligence::StopAll() {}
void OWArtificialIntelligence::RegisterLogLine(OWlogLineType, uint16_t) {}

// States, alert and emoticons.
void OWArtificialIntelligence::SetAlertStatus(OWalert, uint16_t) {}
uint16_t OWArtificialIntelligence::AIStateCode(OWaIState)
{
    return 0;
}
void OWArtificialIntelligence::SetAIState(OWaIState, bool) {}
void OWArtificialIntelligence::SetEmoticon(OWemoticonType) {}
void OWArtificialIntelligence::SetTransientEmoticon(OWemoticonType, uint16_t) {}
void OWArtificialIntelligence::GetCurrentEmoticonTypeAndSize(OWemoticonType& type, uint16_t& size) const
{
    type = OWemoticonType::None;
    size = 0;
}

// Chance.
uint16_t OWArtificialIntelligence::GetBoredTime() const
{
    return 0;
}
uint8_t OWArtificialIntelligence::ForecastMacroRand()
{
    return 0;
}
uint8_t OWArtificialIntelligence::CalculateMacroRand()
{
    return 0;
}
void OWArtificialIntelligence::ConsiderValue(bool, uint8_t, uint8_t, uint8_t) {}
uint8_t OWArtificialIntelligence::EvaluateConsiderations()
{
    return 0;
}
bool OWArtificialIntelligence::NoOrYes(uint8_t)
{
    return false;
}
int16_t OWArtificialIntelligence::RandomValue(OWprobabilitydistribution, int16_t, int16_t)
{
    return 0;
}
bool OWArtificialIntelligence::RandomBool(uint16_t, uint16_t)
{
    return false;
}
bool OWArtificialIntelligence::RandomBool(uint16_t, uint16_t, uint16_t, uint16_t, uint16_t)
{
    return false;
}
uint16_t OWArtificialIntelligence::ValueBetween(uint16_t, uint16_t, uint8_t)
{
    return 0;
}

// Saved games: until the brains are built, the NPCs have nothing to save.
bool OWArtificialIntelligence::SerializeAllAI(ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializeThisAI(ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializePosition(OWposition&, ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializePointerToElement(OWElement*&, ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializeListOfPointersToObjects(ZEList<OWElementObject*>&, ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializeListOfPointersToHumans(ZEList<OWElementActorHuman*>&, ZEFile&)
{
    return true;
}
bool OWArtificialIntelligence::SerializeListOfPointersToActorsNPC(ZEList<OWElementActorNPC*>&, ZEFile&)
{
    return true;
}
void OWArtificialIntelligence::FinishRemarksInterruptedBySave() {}
bool OWStimulus::operator==(const OWStimulus&) const
{
    return false;
}
int32_t OWStimulus::ScriptEventNumber() const
{
    return -2;
}
bool OWStimulus::Serialize(ZEFile&)
{
    return true;
}
bool OWReconnaissanceReport::Serialize(ZEFile&)
{
    return true;
}

// The names of the brains' numbers.
const char* StimulusToString(OWstimulusType)
{
    return "EVENT-???";
}
const char* SubstateToString(OWsubstate)
{
    return "SUBSTATE-???";
}
const char* DecisionToString(OWdecision)
{
    return "DECISION-???";
}
