// The brain of a civilian: it goes about its day, admires the hero, stares at strangers and runs off to
// fetch a soldier, screams and flees at a fight or a body, answers a whistle when it is a child, begs
// when it is a beggar, and runs from a soldier that chases children for an apple.
#pragma once

#include "game/ai/OWArtificialIntelligence.h"

#include <cstdint>

class OWElement;
class OWElementActorCivilian;
class OWElementActorHuman;
class OWElementObject;

class OWArtificialBonhomie : public OWArtificialIntelligence
{
public:
    // The civilians' remarks.
    static constexpr OWremark kRemarkPoorOne = static_cast<OWremark>(78);       // "Oh, le pauvre!"
    static constexpr OWremark kRemarkHeyGuard = static_cast<OWremark>(80);      // "Eh, le garde! "
    static constexpr OWremark kRemarkWentThatWay = static_cast<OWremark>(81);   // "Y sont passes par la!"
    static constexpr OWremark kRemarkHandsome = static_cast<OWremark>(82);      // "Qu'il est beau!"
    static constexpr OWremark kRemarkHelp = static_cast<OWremark>(83);          // "A l'aide!"
    static constexpr OWremark kRemarkDreadful = static_cast<OWremark>(87);      // "C'est affreux, affreux"
    static constexpr OWremark kRemarkWhoDidThat = static_cast<OWremark>(91);    // "Mais qui a fait ca?"
    static constexpr OWremark kRemarkStopWhistling = static_cast<OWremark>(94);
    static constexpr OWremark kRemarkAlms = static_cast<OWremark>(98);
    static constexpr OWremark kRemarkTellYou =
        static_cast<OWremark>(99);   // "Merci bien! Je vais vous dire..."
    static constexpr OWremark kRemarkMoreCoins =
        static_cast<OWremark>(100);   // "Encore quelques sous, monseigneur?"
    static constexpr OWremark kRemarkLastAdvice = static_cast<OWremark>(101);    // "Mon dernier conseil..."
    static constexpr OWremark kRemarkThanks = static_cast<OWremark>(102);        // "Oh, merci!"
    static constexpr OWremark kRemarkCantCatchMe = static_cast<OWremark>(105);   // "Tu m'attraperas pas!"
    // A paid beggar keeps quiet for so many of its begging periods.
    static constexpr uint16_t kBeggingSilence = 3;

    explicit OWArtificialBonhomie(OWElementActorCivilian* civilian);
    ~OWArtificialBonhomie() override;

    void ReturnToDuty(uint16_t flags) override;
    void SetState(OWaIState state, OWsubstate substate) override;
    void LoadAttributesFromFile(ZEFile& file) override;
    void InitOneAI() override;
    void The16thFrame(uint8_t frame) override;
    bool SerializeExactlyThisAI(ZEFile& file) override;
    using OWArtificialIntelligence::Think;
    int Think(const OWStimulus& stimulus) override;
    void DontGoAway(bool stay) override;
    void DisplayCharacterAttributes(ZEDrawManager& drawManager, uint16_t& line) override;

    // The three families of stimuli.
    int ThinkAlertingEvent(const OWStimulus& stimulus);
    int ThinkUnexpectedEvent(OWStimulus& stimulus);
    int ThinkExpectedEvent(OWStimulus& stimulus);
    void EventViewStandardProcedure(OWElementActorHuman* human);
    void EventHearStandardProcedure(const OWStimulus& noise);
    void EventSeesBodyStandardProcedure(OWElementActorHuman* body);
    void EventSeesObjectStandardProcedure(OWElementObject* object);
    void UpdateNewTaskPriority(const OWStimulus& stimulus);

    // Running to a soldier with what it saw; false when no soldier can be alerted.
    bool AlertSoldier(const OWposition& position, uint16_t flags);
    // The beggar's begging and everyone's groans, once every 256 frames.
    void RandomSpeech(uint8_t phase);
    // A place to flee to, away from the soldier who chases.
    bool ProposeGoodAppleChaseFleeDestination(OWposition& destination);

    OWElementActorCivilian* mpCivilian;   // the owner, as a civilian
    bool mbNotYetInitialised = true;
    OWElement* mpReservedElement = nullptr;   // never set; kept in saved games
    bool mbMayGoAway = true;
    uint32_t mulMissionAttribute = 0;   // not saved
    uint16_t muwBeggingPause = 0;       // a beggar's silence, in periods of 256 frames
    uint16_t muwHelpCries = 0;          // since it last returned to duty

private:
    // Unexpected events.
    void OnAfterScriptGoOn(OWStimulus& stimulus);
    void OnSeesSoldier(const OWStimulus& stimulus);
    void OnAppleChase(const OWStimulus& stimulus);
    // Expected events, by substate.
    void OnPatrolEnroute(const OWStimulus& stimulus);
    void OnPatrolWaiting(const OWStimulus& stimulus);
    void OnWatchingWhistling(const OWStimulus& stimulus);
    void OnChildApproachingWhistling(const OWStimulus& stimulus);
    void OnReactionTime(const OWStimulus& stimulus);
    void OnRunningToSoldier(const OWStimulus& stimulus);
    void OnRunningToSoldierSeen(const OWStimulus& stimulus);
    void OnReportStart(const OWStimulus& stimulus);
    void OnReportPoint(const OWStimulus& stimulus);
    void OnReportEnd(const OWStimulus& stimulus);
    void OnChildChased(const OWStimulus& stimulus);
    void OnChildChasedSupplementalRuns(const OWStimulus& stimulus);
    void OnChildChasedEnd(const OWStimulus& stimulus);
    void OnChildFriendChased(const OWStimulus& stimulus);
    void OnTimerReturnToDuty(const OWStimulus& stimulus);

    // The soldier it runs to, or who chases it.
    OWArtificialIntelligence* CounterpartBrain() const;
    void ForgetSoldiersToAlert();
    void PanicAwayFrom(const ZEGeoPoint2D& point);
    void PanicAnywhere();
    void RunNearCounterpart();
    void StopAndFaceCounterpart(uint32_t frames);
};
