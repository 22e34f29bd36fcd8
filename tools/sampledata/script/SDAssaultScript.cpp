#include "sampledata/script/SDSampleScripts.h"
#include "sampledata/text/SDMissionTexts.h"

#include <string>

namespace {

namespace Globals = SDSampleScripts::AssaultGlobals;
namespace Classes = SDSampleScripts::AssaultClasses;

constexpr int32_t kGoOn = 0;
constexpr int32_t kWon = 1;
constexpr int32_t kActiveBriefing = 0;
// The noise that the garrison hears as any other the script makes.
constexpr int32_t kScriptNoise = 0;

SDValue Location(SDScriptFunction& f, int32_t id)
{
    return f.Native("GetLocationScript", {f.Constant(id)});
}

SDValue Global(SDScriptFunction& f, int32_t global)
{
    return f.Native("GetGlobal", {f.Constant(global)});
}

void SetGlobal(SDScriptFunction& f, int32_t global, int32_t value)
{
    f.Native("SetGlobal", {f.Constant(global), f.Constant(value)});
}

void Count(SDScriptFunction& f, int32_t global)
{
    f.Native("SetGlobal",
             {f.Constant(global), f.Apply(VMopcode::Affect2IntegerAdd, Global(f, global), f.Constant(1))});
}

// An activation that does its work once: the function's code after this runs only the first time,
// and jumps to DONE every other time.
void OnlyOnce(SDScriptFunction& f, int32_t global, SDLabel& done)
{
    done = f.NewLabel();
    f.IfNotZeroGoto(Global(f, global), done);
    SetGlobal(f, global, 1);
}

void AddRansom(SDScriptFunction& f, int32_t amount)
{
    f.Native("SetRansomMoney",
             {f.Apply(VMopcode::Affect2IntegerAdd, f.Native("GetRansomMoney"), f.Constant(amount))});
}

void Level(SDScriptAssembler& script)
{
    SDScriptClass& level = script.AddClass("StartUp");
    SDScriptFunction& initialize = level.AddFunction("Initialize");
    for (int32_t global = 0; global < Globals::kCount; ++global)
        initialize.Native("InitGlobal", {initialize.Constant(global), initialize.Constant(0)});
    initialize.Return();

    SDScriptFunction& post = level.AddFunction("PostInitialize");
    for (int32_t briefing : {SDAssaultTexts::kWinTheBlazons, SDAssaultTexts::kOpenTheGate})
        post.Native("AddShortBriefing", {post.Constant(briefing), post.Constant(kActiveBriefing)});
    post.Return();

    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    const SDLabel goOn = check.NewLabel();
    check.IfZeroGoto(check.Native("AreAllBlazonsWon"), goOn);
    check.ReturnVal(check.Constant(kWon));
    check.Mark(goOn);
    check.ReturnVal(check.Constant(kGoOn));
}

// The lever opens the wooden gate for good, pulled with the lever action or by hand.
void GateLever(SDScriptAssembler& script, int32_t gatePatch)
{
    SDScriptClass& lever = script.AddClass(Classes::kGateLever);
    for (const char* event : {"ActivatedByLever", "ActivatedByHand"}) {
        SDScriptFunction& pull = lever.AddFunction(event, 1);
        SDLabel done;
        OnlyOnce(pull, Globals::kGateOpened, done);
        const SDValue gate = pull.Native("GetPatchScript", {pull.Constant(gatePatch)});
        pull.IfNotZeroGoto(pull.Native("IsPatchApplied", {gate}), done);
        pull.Native("ApplyPatch", {gate});
        pull.Native("DoneShortBriefing", {pull.Constant(SDAssaultTexts::kOpenTheGate)});
        pull.Mark(done);
        pull.Return();
    }
}

// A target whose every activation of the list makes a noise at the point, for the garrison to come and
// look, and counts in the global.
void Noisy(SDScriptAssembler& script, const char* name, std::initializer_list<const char*> events,
           int32_t point, int32_t global)
{
    SDScriptClass& target = script.AddClass(name);
    for (const char* event : events) {
        SDScriptFunction& hit = target.AddFunction(event, 1);
        hit.Native("MakeNoise", {Location(hit, point), hit.Constant(kScriptNoise)});
        Count(hit, global);
        hit.Return();
    }
}

// A target that gives money the first time it is set off.
void Hoard(SDScriptAssembler& script, const char* name, const char* event, int32_t global, int32_t money)
{
    SDScriptClass& target = script.AddClass(name);
    SDScriptFunction& open = target.AddFunction(event, 1);
    SDLabel done;
    OnlyOnce(open, global, done);
    AddRansom(open, money);
    open.Mark(done);
    open.Return();
}

// Alms at the bowl by the middle gate: the townsfolk leave it unlocked for the gang.
void AlmsBowl(SDScriptAssembler& script, int32_t lockedGate)
{
    SDScriptClass& bowl = script.AddClass(Classes::kAlmsBowl);
    SDScriptFunction& alms = bowl.AddFunction("ActivatedByMoney", 1);
    SDLabel done;
    OnlyOnce(alms, Globals::kAlmsGiven, done);
    alms.Native("SetDoorLockedPC",
                {alms.Native("GetDoorScript", {alms.Constant(lockedGate)}), alms.Constant(0)});
    alms.Mark(done);
    alms.Return();
}

// The forester moans for a listener, which tells the gang to heal him; healed, he goes home.
void WoundedForester(SDScriptAssembler& script)
{
    SDScriptClass& wounded = script.AddClass(Classes::kWounded);
    SDScriptFunction& heard = wounded.AddFunction("ActivatedByListenable", 1);
    SDLabel heardDone;
    OnlyOnce(heard, Globals::kForesterHeard, heardDone);
    heard.IfNotZeroGoto(Global(heard, Globals::kForesterHealed), heardDone);
    heard.Native("AddShortBriefing",
                 {heard.Constant(SDAssaultTexts::kHealTheForester), heard.Constant(kActiveBriefing)});
    heard.Mark(heardDone);
    heard.ReturnVal(heard.Constant(1));

    SDScriptFunction& heal = wounded.AddFunction("ActivatedByHeal", 1);
    SDLabel healDone;
    OnlyOnce(heal, Globals::kForesterHealed, healDone);
    heal.Native("DoneShortBriefing", {heal.Constant(SDAssaultTexts::kHealTheForester)});
    heal.Native("Deactivate", {heal.Native("ThisActor")});
    heal.Mark(healDone);
    heal.Return();
}

// A blazon is won by the first player character who walks into its zone.
void BlazonZone(SDScriptAssembler& script, size_t number, int32_t blazon)
{
    SDScriptClass& zone = script.AddClass(std::string(Classes::kBlazonZone) + std::to_string(number));
    SDScriptFunction& enter = zone.AddFunction("EnterZone", 1);
    const SDLabel done = enter.NewLabel();
    enter.IfZeroGoto(enter.Native("IsActorPC", {enter.Argument(0)}), done);
    const SDValue held = enter.Native("GetActorScript", {enter.Constant(blazon)});
    enter.IfNotZeroGoto(enter.Native("IsBlazonWon", {held}), done);
    enter.Native("WinBlazon", {held});
    enter.Mark(done);
    enter.Return();
}

}   // namespace

SDScriptAssembler SDSampleScripts::Assault(const AssaultPlaces& places)
{
    SDScriptAssembler script;
    Level(script);
    GateLever(script, places.mGatePatch);
    Noisy(script, Classes::kBell, {"ActivatedByArrow", "ActivatedByStone", "ActivatedByApple"},
          places.mBellPoint, Globals::kBellRung);
    Noisy(script, Classes::kStrawMan, {"ActivatedBySword"}, places.mStrawManPoint, Globals::kStrawManStruck);
    Hoard(script, Classes::kChest, "ActivatedByHand", Globals::kChestEmptied, kChestMoney);
    Hoard(script, Classes::kBarrel, "ActivatedBySearch", Globals::kBarrelSearched, kBarrelMoney);
    AlmsBowl(script, places.mLockedGate);
    WoundedForester(script);
    for (size_t b = 0; b < places.mBlazons.size(); ++b)
        BlazonZone(script, b, places.mBlazons[b]);
    return script;
}
