// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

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
void OWArtificialIntelligence::DisplayOnScreenInfo() {}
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

// Places, distances and facing.
OWposition OWArtificialIntelligence::Position(OWElement*, bool) const
{
    return {};
}
OWposition OWArtificialIntelligence::LastKnownPosition(OWElement*) const
{
    return {};
}
float OWArtificialIntelligence::SquareDistance(OWElement*) const
{
    return 0.0f;
}
float OWArtificialIntelligence::Distance(OWElement*) const
{
    return 0.0f;
}
float OWArtificialIntelligence::MaxNormDistance(OWElement*) const
{
    return 0.0f;
}
ZEGeoPoint3D OWArtificialIntelligence::PositionToPoint3D(const OWposition&, bool) const
{
    return {};
}
bool OWArtificialIntelligence::FindAccessiblePosition(OWposition&) const
{
    return false;
}
bool OWArtificialIntelligence::FaceTo(uint16_t, bool)
{
    return true;
}
void OWArtificialIntelligence::FaceTo(const ZEGeoVector2D&, bool) {}
void OWArtificialIntelligence::Face(ZEGeoPoint2D, bool) {}
void OWArtificialIntelligence::Face(OWposition, int16_t, bool) {}
bool OWArtificialIntelligence::PointTo(OWposition)
{
    return false;
}
void OWArtificialIntelligence::GetInstructedPatrolDirection(uint16_t) {}

// Movements.
bool OWArtificialIntelligence::GoTo(const OWposition&, uint16_t, float)
{
    return false;
}
bool OWArtificialIntelligence::GoTo(OWWaypoint*, uint16_t)
{
    return false;
}
bool OWArtificialIntelligence::GoNear(const OWposition&, uint16_t, uint16_t)
{
    return false;
}
void OWArtificialIntelligence::Surround(OWposition, uint16_t, uint16_t) {}
void OWArtificialIntelligence::GoSomeStepsToward(OWposition&, int16_t, bool) {}
void OWArtificialIntelligence::ProceedOnPath() {}
void OWArtificialIntelligence::SetPathWalkingFlags(uint16_t) {}

// Patrols and waypoint macros.
void OWArtificialIntelligence::ExecuteNextMacroCommand(bool) {}
bool OWArtificialIntelligence::WillStopAtNextWaypoint()
{
    return false;
}
void OWArtificialIntelligence::ExecuteWaypointScript(OWWaypoint*) {}
void OWArtificialIntelligence::InitializePatrol() {}
void OWArtificialIntelligence::RefreshPatrol() {}
void OWArtificialIntelligence::CoordinatePatrol(const OWStimulus&) {}
void OWArtificialIntelligence::ClearPatrol() {}
void OWArtificialIntelligence::InstructPatrolDirectionToPatrolMembers(uint16_t) {}
void OWArtificialIntelligence::TransformPatrolIDsToRealPatrol() {}
bool OWArtificialIntelligence::AssignNewPatrolPath(uint16_t)
{
    return false;
}
bool OWArtificialIntelligence::AssignNewPatrolPath(ZEArrayAutoDelete<OWWaypoint*>*)
{
    return true;
}
bool OWArtificialIntelligence::AssignNewPost(OWposition, uint16_t)
{
    return true;
}

// The return to duty.
void OWArtificialIntelligence::ReturnToDutyCommonStuff(uint16_t) {}
int OWArtificialIntelligence::ThinkExpectedEventCommonStuff(OWStimulus&)
{
    return 1;
}

// Seek points, doors, houses and panic.
bool OWArtificialIntelligence::SetPosOnNearSeekPoint(OWposition&, float, uint16_t)
{
    return false;
}
void OWArtificialIntelligence::AddSeekPointDirection(const OWSeekPointDirection*) {}
OWSeekPoint* OWArtificialIntelligence::GetNearestSeekPointToFlee()
{
    return nullptr;
}
OWGate* OWArtificialIntelligence::GetNearestDoor(ZEGeoPoint2D*, bool)
{
    return nullptr;
}
void OWArtificialIntelligence::Panic(uint8_t, bool, OWalert) {}
void OWArtificialIntelligence::Panic(ZEGeoPoint2D, uint8_t, OWalert) {}
void OWArtificialIntelligence::NearbyCiviliansPanic() {}
void OWArtificialIntelligence::EnemyInHouseAlert() {}
void OWArtificialIntelligence::InitBattleBeforeDoor(ZEList<OWElementActorHuman*>&,
                                                    ZEList<OWElementActorHuman*>&)
{}
void OWArtificialIntelligence::CreateListOfSoldiersYouCanAlert(OWposition, OWreportType) {}
void OWArtificialIntelligence::RestoreDetectableObjects() {}
void OWArtificialIntelligence::SetCheckpointCharly(OWElementActorNPC*) {}
bool OWArtificialIntelligence::IgnoreBodies() const
{
    return false;
}

// Remarks.
void OWArtificialIntelligence::Say(OWremark, uint16_t) {}
void OWArtificialIntelligence::ForbidRemark(OWremark, uint16_t, uint16_t) {}
bool OWArtificialIntelligence::IsRemarkForbidden(OWremark) const
{
    return false;
}
void OWArtificialIntelligence::ForbidRemarkScript(OWremark, bool) {}
void OWArtificialIntelligence::InformAIOnFinishedRemark(uint16_t) {}
const char* OWArtificialIntelligence::RemarkToString(OWremark)
{
    return " ........... ";
}

// Debug display: until the brains keep a log and speak, there is nothing to show.
void OWArtificialIntelligence::DisplayLog() const {}
void OWArtificialIntelligence::DisplayScreenRemarks() {}
void OWArtificialIntelligence::FillBox(ZEGeoBoundingBox2D*, uint8_t, uint8_t, uint8_t, ZEDrawManager*, bool)
{}
void OWArtificialIntelligence::DrawOutline(ZEGeoBoundingBox2D*, uint8_t, uint8_t, uint8_t, ZEDrawManager*,
                                           uint8_t, bool)
{}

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

// Until the soldiers' brains are built, a soldier thinks nothing and his abilities are his profile's.
OWArtificialMalignity::OWArtificialMalignity(OWElementActorSoldier* soldier) : mpSoldier(soldier) {}

OWArtificialMalignity::~OWArtificialMalignity() = default;

int OWArtificialMalignity::Think(const OWStimulus&)
{
    return 1;
}

void OWArtificialMalignity::InitOneAI() {}

void OWArtificialMalignity::LoadAttributesFromFile(ZEFile&) {}

bool OWArtificialMalignity::SerializeExactlyThisAI(ZEFile&)
{
    return true;
}

void OWArtificialMalignity::SetState(OWaIState state, OWsubstate substate)
{
    mState = state;
    mSubstate = substate;
}

void OWArtificialMalignity::DisplayCharacterAttributes(ZEDrawManager&, uint16_t&) {}

void OWArtificialMalignity::LookSidewards(OWlookDirection) {}

uint16_t OWArtificialMalignity::GetModifiedCapacity(uint16_t capacity, float, float, uint16_t) const
{
    return capacity;
}

void OWArtificialMalignity::AttackingReactiontimeEnemyNearTest() {}

// Until the soldiers quarrel over money, there is no quarrel to leave.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC*) {}

uint16_t OWArtificialMalignity::GetIQ() const
{
    return 0;
}
