// Soldiers of one camp on the actors' yard with their own brains: plain soldiers, officers and a knight,
// who see across the yard. A soldier whose brain is held by its script takes every call without a thought
// and keeps it queued, so that what was sent to it can be read back.
#pragma once

#include "DutyLevel.h"

#include "game/ai/soldier/OWArtificialMalignity.h"

#include <vector>

class SoldierCallsLevel : public DutyLevel
{
protected:
    void SetUp() override;

    OWElementActorSoldier* Man(const ZEGeoPoint2D& at) { return Add(at, &mSoldierProfile); }
    OWElementActorSoldier* Officer(const ZEGeoPoint2D& at) { return Add(at, &mOfficerProfile); }
    OWElementActorSoldier* Knight(const ZEGeoPoint2D& at) { return Add(at, &mKnightProfile); }
    OWElementActorSoldier* Add(const ZEGeoPoint2D& at, const OWSoldierProfile* profile);
    // The soldier takes calls without thinking and keeps them.
    static void Holds(OWElementActorSoldier* soldier);
    static std::vector<OWStimulus> Queued(OWElementActorSoldier* soldier);
    static bool Received(OWElementActorSoldier* soldier, OWstimulusType type);
    static void In(OWElementActorSoldier* soldier, OWaIState state, OWsubstate substate);
    static int Send(OWElementActorSoldier* soldier, OWstimulusType type, OWElement* element = nullptr);
    // The frames of the last timer the brain launched; 0 when it launched none.
    static uint16_t LastTimer(OWElementActorSoldier* soldier);
    // Whether any sequence of the actor still held by the manager carries the command.
    static bool Launched(const OWElementActor* actor, OWcommand command);
    static void ForgetLog(OWElementActorSoldier* soldier) { soldier->GetMalignity().mlistLog.Destroy(); }
    // The remarks the soldier asked to say, in their order.
    static std::vector<uint16_t> Said(OWElementActorSoldier* soldier);

    OWSoldierProfile mSoldierProfile;
    OWSoldierProfile mOfficerProfile;
    OWSoldierProfile mKnightProfile;
};
