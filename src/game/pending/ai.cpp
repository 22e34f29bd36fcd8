// Inert until the brains are built: every operation of the shared brain that others call before it
// thinks for itself.
#include "game/ai/OWArtificialIntelligence.h"
#include "game/ai/OWReconnaissanceReport.h"
#include "game/ai/OWStimulus.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/ai/soldier/OWArtificialMalignity.h"

// The brain itself.
void OWArtificialIntelligence::DisplayOnScreenInfo() {}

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
ZEGeoPoint3D OWArtificialIntelligence::PositionToPoint3D(const OWposition&, bool)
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

// Until the soldiers quarrel over money, there is no quarrel to leave.
void OWArtificialMalignity::RemoveFromListOfMoneyFightEnemies(OWElementActorNPC*) {}

// Until the civilians chatter, they keep quiet.
void OWArtificialBonhomie::RandomSpeech(uint8_t) {}

// Until the soldiers' distractions are built, a soldier has no coins in view to forget.
void OWArtificialMalignity::ForgetAllNearbyCoins() {}

// Until the soldiers seek, a seek ordered by a script or the console finds nothing to do.
void OWArtificialMalignity::SeekArea(OWposition, uint16_t, uint16_t, uint16_t) {}
