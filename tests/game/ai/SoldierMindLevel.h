// One soldier of the hostile camp on the battle yard, at his post, with what the tests of his brain
// give him: a hero, objects lying about, the player's difficulty.
#pragma once

#include "BattleYard.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWDetectable.h"

#include <deque>

// The tests write into Mind() to stage a situation, call a method of the brain and read the
// outcome from its fields or its log. The helpers here fall into two groups: those that fill the
// level around mpSoldier, and those that stage or read his mind.
class SoldierMindLevel : public BattleYard
{
protected:
    // The base has to be set up first, as the soldier is made on its yard. The active player
    // profile is noted because the manager is a global object that outlives the test.
    void SetUp() override
    {
        BattleYard::SetUp();
        mpKeptPlayer = OWPlayerProfileManager::mInstance.GetActiveProfile();
        mpSoldier = Soldier({kFieldX, kFieldY}, 1);
        // Called once he stands on the field, so that the position stored is this one.
        mpSoldier->StoreInitialPositionParameters();
        In(OWaIState::Default, OWsubstate::DefaultOnpost);
    }
    void TearDown() override
    {
        // mpPlayer is destroyed with the fixture, after TearDown. The manager has to be given the
        // former profile before that, or it would keep a pointer to a deleted one.
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpKeptPlayer);
        BattleYard::TearDown();
    }

    // The manager gets a bare pointer while mpPlayer owns the profile. Calling this again replaces
    // the profile of the call before.
    void SetDifficulty(OWdifficulty difficulty)
    {
        mpPlayer = std::make_unique<OWPlayerProfile>(0, L"Tester", difficulty);
        OWPlayerProfileManager::mInstance.SetActiveProfile(mpPlayer.get());
    }
    OWElementActorPC* Hero(const ZEGeoPoint2D& at)
    {
        // The hero is built on a pointer to his description, so that must not move when another
        // hero is added.
        mDescriptions.emplace_back(&mCharacter, false, OWdifficulty::Normal);
        auto hero = std::make_unique<OWElementActorPC>(&mDescriptions.back());
        Stand(*hero, at);
        return Keep(std::move(hero));
    }
    OWElementObject* Object(const ZEGeoPoint2D& at, OWobjectType type)
    {
        auto* object = new OWElementObject(type, OWaction::None, false);
        mpEngine->AddElement(object, false, true);
        // Map position and 3D position are written by hand and have to agree. The layer is not set
        // here; a test that wants an object on another one changes muwLayer itself.
        object->mSprite.mpointMapPosition = at;
        object->mSprite.mpoint3DPosition = ZEGeoPoint3D(at.x, at.y, 0.0f);
        object->mSprite.mpSector = Yard();
        return object;
    }

    // Writes the two fields and nothing else. Unlike SetState it leaves attention, alert, timer
    // and the people he guards or seeks as they are, so a test can stage a state without its side
    // effects.
    void In(OWaIState state, OWsubstate substate) const
    {
        Mind().mState = state;
        Mind().mSubstate = substate;
    }
    // A soldier whose brain thinks for itself: these tests watch what it makes of what reaches it.
    OWElementActorSoldier* Soldier(const ZEGeoPoint2D& at, uint32_t camp, uint16_t facing = 0)
    {
        // This function hides the one of the base, so the qualified name is needed; without it the
        // function would call itself.
        OWElementActorSoldier* soldier = BattleYard::Soldier(at, camp, facing);
        soldier->GetMalignity().mbScriptLocked = false;
        return soldier;
    }
    // Reads mpSoldier at each call, so it follows when a test puts another soldier there.
    OWArtificialMalignity& Mind() const { return mpSoldier->GetMalignity(); }
    // A stimulus about an element, and one about a place.
    static OWStimulus About(OWstimulusType type, OWElement* element)
    {
        OWStimulus stimulus;
        stimulus.mType = type;
        // The kind has to match what is filled in, so a null element is passed on as no
        // information at all.
        stimulus.mInfoKind = element ? OWStimulus::InfoKind::Element : OWStimulus::InfoKind::None;
        stimulus.minfo.mpElement = element;
        return stimulus;
    }
    static OWStimulus Where(OWstimulusType type, const OWposition& position)
    {
        OWStimulus stimulus;
        stimulus.mType = type;
        stimulus.mInfoKind = OWStimulus::InfoKind::Position;
        stimulus.minfo.mPosition = position;
        return stimulus;
    }
    // Timers() and Said() return everything still in the log, so tests clear it before the step
    // they want to look at.
    void ForgetLog() const { Mind().mlistLog.Destroy(); }
    // The soldier has the human in view as an enemy.
    void Detect(OWElementActorHuman* human) const
    {
        // Being known as an enemy is not yet being seen: the record is added first, then found
        // again by its element and marked as detected.
        mpSoldier->AddDetectable(human, OWdetectableType::Enemy);
        for (OWDetectable* record :
             mpSoldier->marrayDetectables[static_cast<size_t>(OWdetectableType::Enemy)])
            if (record->mpElement == human)
                record->mbDetected = true;
    }
    std::vector<uint16_t> Timers() const { return Logged(Mind(), OWlogLineType::Timer); }
    std::vector<uint16_t> Said() const { return Logged(Mind(), OWlogLineType::Said); }
    // The direction of the soldier's queued turn, -1 without one.
    int Turning() const { return ActorLevel::Turning(mpSoldier); }

    OWElementActorSoldier* mpSoldier = nullptr;
    OWPlayerProfile* mpKeptPlayer = nullptr;
    std::unique_ptr<OWPlayerProfile> mpPlayer;
    OWCharacterProfile mCharacter;
    // A deque, because adding at its end leaves the existing elements where they are; a vector
    // could move them away from under the heroes.
    std::deque<OWPCDescription> mDescriptions;
};
