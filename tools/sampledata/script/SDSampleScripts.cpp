#include "sampledata/script/SDSampleScripts.h"

#include "sampledata/text/SDMissionTexts.h"

namespace {

// The message by which the campaign asks the hideout for its workshops.
constexpr int32_t kRegisterProduction = 1001;
constexpr int32_t kProductionValue = 100;
constexpr int32_t kGoOn = 0;
constexpr int32_t kWon = 1;
// The rescue's globals: whether the captives are free, whether the yard's popup was shown.
constexpr int32_t kFreedGlobal = 0;
constexpr int32_t kYardSeenGlobal = 1;
constexpr int32_t kActiveBriefing = 0;
// The epilogue's global: whether its dialogue is over.
constexpr int32_t kDialogueOverGlobal = 0;
// The peasants who join with the freed friends: kind, then their two capacities.
constexpr int32_t kPeasantKinds = 3;
constexpr int32_t kPeasantFighting = 50;
constexpr int32_t kPeasantShooting = 40;

SDValue Location(SDScriptFunction& f, int32_t id)
{
    return f.Native("GetLocationScript", {f.Constant(id)});
}

void CheckNeverWon(SDScriptClass& level)
{
    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    check.ReturnVal(check.Constant(kGoOn));
}

// EnterZone (actor) that does its work once, the first time a player character comes in.
SDScriptFunction& OnceForAPlayer(SDScriptClass& zone, int32_t global, SDLabel& done)
{
    SDScriptFunction& enter = zone.AddFunction("EnterZone", 1);
    const SDValue actor = enter.Argument(0);
    done = enter.NewLabel();
    enter.IfZeroGoto(enter.Native("IsActorPC", {actor}), done);
    enter.IfNotZeroGoto(enter.Native("GetGlobal", {enter.Constant(global)}), done);
    enter.Native("SetGlobal", {enter.Constant(global), enter.Constant(1)});
    return enter;
}

}   // namespace

SDScriptAssembler SDSampleScripts::Hideout(const HideoutPlaces& places)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");
    CheckNeverWon(level);

    SDScriptFunction& post = level.AddFunction("PostInitialize");
    post.Native("DeclareAsCombatTrainer", {post.Native("GetActorScript", {post.Constant(places.mTrainer)})});
    post.Native("DisplayBrackfellReport");
    // After the news from the camp, what to do here: the welcome says where the campaign map opens, and
    // the in-game menu keeps the camp's two steps as its aims, the mission to choose and then its team.
    post.Native("DisplayPopupText", {post.Constant(SDHideoutTexts::kWelcomePopup)});
    post.Native("AddShortBriefing",
                {post.Constant(SDHideoutTexts::kChooseAMission), post.Constant(kActiveBriefing)});
    post.Native("AddShortBriefing",
                {post.Constant(SDHideoutTexts::kPickTheTeam), post.Constant(kActiveBriefing)});
    post.Return();

    // The script hears nothing of the map: once a second it asks the campaign for the next mission, and
    // ticks the choice as soon as there is one.
    SDScriptFunction& hourglass = level.AddFunction("Hourglass", 1);
    const SDLabel unchosen = hourglass.NewLabel();
    hourglass.IfZeroGoto(hourglass.Native("GetNextPlayedMission"), unchosen);
    hourglass.Native("DoneShortBriefing", {hourglass.Constant(SDHideoutTexts::kChooseAMission)});
    hourglass.Mark(unchosen);
    hourglass.Return();

    SDScriptFunction& message = level.AddFunction("ProcessMessage", 3);
    const SDValue code = message.Argument(0);
    const SDLabel other = message.NewLabel();
    message.IfNotZeroGoto(
        message.Apply(VMopcode::Affect2IntegerSub, code, message.Constant(kRegisterProduction)), other);
    for (size_t s = 0; s < places.mZones.size(); ++s) {
        const SDValue sector = message.Constant(static_cast<int32_t>(s));
        message.Native("RegisterAsProductionSector",
                       {sector, Location(message, places.mZones[s]), message.Constant(kProductionValue)});
        for (int32_t point : places.mPoints[s])
            message.Native("AddProductionPoint", {sector, Location(message, point)});
    }
    message.Mark(other);
    message.Return();
    return script;
}

SDScriptAssembler SDSampleScripts::Rescue(const RescuePlaces& places)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");

    SDScriptFunction& initialize = level.AddFunction("Initialize");
    initialize.Native("InitGlobal", {initialize.Constant(kFreedGlobal), initialize.Constant(0)});
    initialize.Native("InitGlobal", {initialize.Constant(kYardSeenGlobal), initialize.Constant(0)});
    initialize.Native("AttachScrollToNPC",
                      {initialize.Native("GetActorScript", {initialize.Constant(places.mScrollCarrier)}),
                       initialize.Native("GetActorScript", {initialize.Constant(places.mCarriedScroll)})});
    initialize.Return();

    // The opening: the camera on the stocks while the captives call, then back to the gang.
    SDScriptFunction& post = level.AddFunction("PostInitialize");
    post.Native("JumpCameraTo", {Location(post, places.mStocksPoint)});
    post.Native("StartDialog", {post.Constant(SDRescueTexts::kOpeningDialogue)});
    post.Native("JumpCameraTo", {Location(post, places.mStartPoint)});
    post.Native("DisplayPopupText", {post.Constant(SDRescueTexts::kWelcomePopup)});
    for (int32_t briefing :
         {SDRescueTexts::kIntoTheYard, SDRescueTexts::kFreeThem, SDRescueTexts::kBackToTheStreet})
        post.Native("AddShortBriefing", {post.Constant(briefing), post.Constant(kActiveBriefing)});
    post.Return();

    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    const SDLabel goOn = check.NewLabel();
    check.IfZeroGoto(check.Native("GetGlobal", {check.Constant(kFreedGlobal)}), goOn);
    check.IfZeroGoto(check.Native("AreAllPCsInside", {Location(check, places.mExitZone)}), goOn);
    check.ReturnVal(check.Constant(kWon));
    check.Mark(goOn);
    check.ReturnVal(check.Constant(kGoOn));

    SDScriptClass& scroll = script.AddClass(kScrollClass);
    SDScriptFunction& taken = scroll.AddFunction("IsTaken", 1);
    taken.ReturnVal(taken.Constant(1));

    SDScriptClass& yard = script.AddClass(kYardZoneClass);
    SDLabel yardDone;
    SDScriptFunction& enterYard = OnceForAPlayer(yard, kYardSeenGlobal, yardDone);
    enterYard.Native("DoneShortBriefing", {enterYard.Constant(SDRescueTexts::kIntoTheYard)});
    enterYard.Native("DisplayPopupText", {enterYard.Constant(SDRescueTexts::kYardPopup)});
    enterYard.Mark(yardDone);
    enterYard.Return();

    SDScriptClass& stocks = script.AddClass(kFreeZoneClass);
    SDLabel freeDone;
    SDScriptFunction& enterStocks = OnceForAPlayer(stocks, kFreedGlobal, freeDone);
    for (int32_t captive : places.mCaptives) {
        const SDValue friendFreed = enterStocks.Native("GetActorScript", {enterStocks.Constant(captive)});
        enterStocks.Native("Activate", {friendFreed});
        enterStocks.Native("AddPCToGang", {friendFreed});
    }
    for (int32_t kind = 1; kind <= kPeasantKinds; ++kind)
        enterStocks.Native("AddFarmerToGang",
                           {enterStocks.Constant(kind), enterStocks.Constant(kPeasantFighting),
                            enterStocks.Constant(kPeasantShooting)});
    enterStocks.Native("DoneShortBriefing", {enterStocks.Constant(SDRescueTexts::kFreeThem)});
    enterStocks.Native("DisplayPopupText", {enterStocks.Constant(SDRescueTexts::kFreedPopup)});
    enterStocks.Mark(freeDone);
    enterStocks.Return();
    return script;
}

SDScriptAssembler SDSampleScripts::Ambush(const AmbushPlaces& places)
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");
    SDScriptFunction& initialize = level.AddFunction("Initialize");
    initialize.Native("InitGlobal", {initialize.Constant(kCartStoppedGlobal), initialize.Constant(0)});
    initialize.Return();

    SDScriptFunction& post = level.AddFunction("PostInitialize");
    post.Native("AddShortBriefing", {post.Constant(0), post.Constant(kActiveBriefing)});
    post.Return();

    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    const SDLabel goOn = check.NewLabel();
    check.IfZeroGoto(check.Native("AreAllEnemiesInsideHS", {Location(check, places.mWholeMap)}), goOn);
    check.ReturnVal(check.Constant(kWon));
    check.Mark(goOn);
    check.ReturnVal(check.Constant(kGoOn));

    // The cart stops at the ford, where the escort waits for it.
    SDScriptClass& stop = script.AddClass(kCartStopClass);
    SDScriptFunction& reach = stop.AddFunction("ReachPoint", 1);
    const SDLabel notTheCart = reach.NewLabel();
    reach.IfZeroGoto(reach.Native("IsActorCart", {reach.Argument(0)}), notTheCart);
    reach.Native("Start");
    reach.Native("RecordStopMobileElement", {reach.Constant(0)});
    reach.Native("Thanx");
    reach.Native("SetGlobal", {reach.Constant(kCartStoppedGlobal), reach.Constant(1)});
    reach.Native("DisplayPopupText", {reach.Constant(kCartStoppedPopup)});
    reach.Mark(notTheCart);
    reach.Return();

    // The barrel knocked away: the cover gives way once, and every soldier on it falls into the pit.
    SDScriptClass& barrel = script.AddClass(kBarrelClass);
    SDScriptFunction& spring = barrel.AddFunction("Spring");
    const SDValue patch = spring.Native("GetPatchScript", {spring.Constant(places.mPitPatch)});
    const SDLabel sprung = spring.NewLabel();
    spring.IfNotZeroGoto(spring.Native("IsPatchApplied", {patch}), sprung);
    spring.Native("ApplyPatch", {patch});
    // The cover comes down with a crash that the escort hears and turns to.
    spring.Native("MakeNoise", {Location(spring, places.mPitPoint), spring.Constant(0)});
    // The barrel rocks with the blow.
    spring.Native("Start");
    spring.Native("RecordPlayAnimFreeze", {spring.Native("ThisActor"), spring.Constant(kBarrelKnockedOver)});
    spring.Native("Thanx");
    const SDValue pit = spring.Local();
    spring.Set(pit, Location(spring, places.mPitZone));
    const SDValue count = spring.Local();
    spring.Set(count, spring.Native("GetNumberOfActorsInSector", {pit}));
    const SDValue index = spring.Local();
    spring.Set(index, 0);
    const SDLabel next = spring.NewLabel();
    const SDLabel notASoldier = spring.NewLabel();
    spring.Mark(next);
    spring.IfZeroGoto(spring.Apply(VMopcode::Affect2IntegerInf, index, count), sprung);
    const SDValue fallen = spring.Local();
    spring.Set(fallen, spring.Native("GetActorInSector", {pit, index}));
    spring.IfZeroGoto(spring.Native("IsActorSoldier", {fallen}), notASoldier);
    // He is struck down where his comrades can see him lie, and the fall is deadly.
    spring.Native("SetActorPosture", {fallen, spring.Constant(kKnockedOut)});
    spring.Native("InflictPain", {fallen, spring.Constant(kPitFall), spring.Constant(1)});
    spring.Mark(notASoldier);
    spring.ApplyTo(index, VMopcode::Affect2IntegerAdd, index, spring.Constant(1));
    spring.Goto(next);
    spring.Mark(sprung);
    spring.Return();
    for (const char* activation : {"ActivatedByArrow", "ActivatedBySword"}) {
        SDScriptFunction& activated = barrel.AddFunction(activation, 1);
        activated.Call("Spring");
        activated.ReturnVal(activated.Constant(0));
    }

    // Only scripts win blazons: the first of the gang to come to it, who is told so.
    SDScriptClass& blazon = script.AddClass(kBlazonZoneClass);
    SDScriptFunction& enter = blazon.AddFunction("EnterZone", 1);
    const SDLabel done = enter.NewLabel();
    enter.IfZeroGoto(enter.Native("IsActorPC", {enter.Argument(0)}), done);
    const SDValue held = enter.Native("GetActorScript", {enter.Constant(places.mBlazon)});
    enter.IfNotZeroGoto(enter.Native("IsBlazonWon", {held}), done);
    enter.Native("WinBlazon", {held});
    enter.Native("DisplayPopupText", {enter.Constant(kBlazonWonPopup)});
    enter.Mark(done);
    enter.Return();
    return script;
}

SDScriptAssembler SDSampleScripts::Outro()
{
    SDScriptAssembler script;
    SDScriptClass& level = script.AddClass("StartUp");
    SDScriptFunction& initialize = level.AddFunction("Initialize");
    initialize.Native("InitGlobal", {initialize.Constant(kDialogueOverGlobal), initialize.Constant(0)});
    initialize.Return();

    // The dialogue holds the game until its last sentence is over or skipped; the epilogue is won then.
    SDScriptFunction& post = level.AddFunction("PostInitialize");
    post.Native("StartDialog", {post.Constant(0)});
    post.Native("SetGlobal", {post.Constant(kDialogueOverGlobal), post.Constant(1)});
    post.Return();

    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    const SDLabel goOn = check.NewLabel();
    check.IfZeroGoto(check.Native("GetGlobal", {check.Constant(kDialogueOverGlobal)}), goOn);
    check.ReturnVal(check.Constant(kWon));
    check.Mark(goOn);
    check.ReturnVal(check.Constant(kGoOn));
    return script;
}
