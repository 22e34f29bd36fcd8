// A mission whose level script does the work: it locks a door, applies a patch and sends a soldier to a
// new post as the mission starts, and wins the mission once the door and the patch are as it left them.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWGate.h"
#include "game/map/OWPatch.h"
#include "sampledata/level/SDSampleMaps.h"
#include "sampledata/level/SDSampleMissions.h"
#include "sampledata/script/SDScriptAssembler.h"

#include <filesystem>

using namespace std::chrono_literals;

namespace {

constexpr const char* kMission = "Assault";
constexpr int32_t kWon = 1;
constexpr int32_t kGoOn = 0;
constexpr int32_t kYellow = 1;
constexpr int32_t kFacing = 4;

// What the script names in the level, by the ids a level script uses.
struct Places
{
    int32_t mSoldier = -1;   // sent to the post
    int32_t mPost = -1;      // the soldier at whose feet the post is
    int32_t mDoor = -1;
    int32_t mPatch = 0;
};

SDScriptAssembler DoorPatchAndSoldier(const Places& places)
{
    SDScriptAssembler script;
    // The zones of the mission name their classes, which must be there; these do nothing.
    const SDSampleMissions::Mission mission = SDSampleMissions::Assault(SDSampleMaps::Greymarch());
    for (const SDScriptZone& zone : mission.mMap.mScriptZones)
        if (!zone.mstrScriptClass.empty())
            script.AddClass(zone.mstrScriptClass).AddFunction("Initialize").Return();
    SDScriptClass& level = script.AddClass("StartUp");
    SDScriptFunction& post = level.AddFunction("PostInitialize");
    const SDValue soldier = post.Native("GetActorScript", {post.Constant(places.mSoldier)});
    const SDValue there =
        post.Native("GetActorLocation", {post.Native("GetActorScript", {post.Constant(places.mPost)})});
    post.Native("AssignPost", {soldier, there, post.Constant(kFacing)});
    post.Native("SetAIAlertStatus", {soldier, post.Constant(kYellow)});
    post.Native("SetDoorLockedPC",
                {post.Native("GetDoorScript", {post.Constant(places.mDoor)}), post.Constant(1)});
    post.Native("ApplyPatch", {post.Native("GetPatchScript", {post.Constant(places.mPatch)})});
    post.Native("ForceCheckVictory");
    post.Return();

    SDScriptFunction& check = level.AddFunction("CheckVictoryCondition", 1);
    const SDLabel goOn = check.NewLabel();
    check.IfZeroGoto(
        check.Native("IsDoorLockedPC", {check.Native("GetDoorScript", {check.Constant(places.mDoor)})}),
        goOn);
    check.IfZeroGoto(
        check.Native("IsPatchApplied", {check.Native("GetPatchScript", {check.Constant(places.mPatch)})}),
        goOn);
    check.ReturnVal(check.Constant(kWon));
    check.Mark(goOn);
    check.ReturnVal(check.Constant(kGoOn));
    return script;
}

OWElementActorSoldier* SoldierAt(int32_t id)
{
    return dynamic_cast<OWElementActorSoldier*>(
        OWScript::marrayElementsScript.Get(static_cast<unsigned>(id)));
}

// The mission's own script, replaced for one test by the one it writes; the sample's file is only linked.
class ScriptReplaced
{
public:
    ScriptReplaced() : mPath(gGlobalOptions.strLevelsFolder + "/" + kMission + ".scb")
    {
        if (std::filesystem::is_symlink(mPath))
            mTarget = std::filesystem::read_symlink(mPath);
    }
    ~ScriptReplaced()
    {
        std::filesystem::remove(mPath);
        if (!mTarget.empty())
            std::filesystem::create_symlink(mTarget, mPath);
    }
    ScriptReplaced(const ScriptReplaced&) = delete;
    ScriptReplaced& operator=(const ScriptReplaced&) = delete;

    bool Write(const SDScriptAssembler& script) const
    {
        std::filesystem::remove(mPath);
        return script.Write(gGlobalOptions.strLevelsFolder + "/" + kMission);
    }

private:
    std::string mPath;
    std::filesystem::path mTarget;
};

}   // namespace

TEST_F(Scenario, ALevelScriptLocksADoorAppliesAPatchPostsASoldierAndWins)
{
    // The level as its own script leaves it gives the ids of what the new script names.
    ASSERT_EQ(Play(kMission), 0);
    Places places;
    for (unsigned id = 0; id < OWScript::marrayElementsScript.Size(); ++id) {
        const auto* soldier =
            dynamic_cast<const OWElementActorSoldier*>(OWScript::marrayElementsScript.Get(id));
        if (soldier == nullptr || soldier->GetCamp() != 1)
            continue;
        if (places.mSoldier < 0)
            places.mSoldier = static_cast<int32_t>(id);
        else if (places.mPost < 0)
            places.mPost = static_cast<int32_t>(id);
    }
    const OWFastFindGrid& grid = *OWFastFindGrid::mpFastFindGrid;
    for (unsigned gate = 0; gate < grid.marrayGates.Size() && places.mDoor < 0; ++gate)
        if (grid.marrayGates.Get(gate)->mKind == OWgateKind::Door)
            places.mDoor = static_cast<int32_t>(gate);
    ASSERT_GE(places.mPost, 0) << "two enemy soldiers";
    ASSERT_GE(places.mDoor, 0);
    ASSERT_GT(grid.marrayPatches.Size(), 0u);
    ASSERT_FALSE(grid.marrayPatches.Get(0)->mbApplied);
    const OWElementActorSoldier* atPost = SoldierAt(places.mPost);
    ASSERT_NE(atPost, nullptr);
    const ZEGeoPoint2D postAt = atPost->mSprite.mpointMapPosition;
    Stop();

    const ScriptReplaced replaced;
    ASSERT_TRUE(replaced.Write(DoorPatchAndSoldier(places)));
    ASSERT_EQ(Play(kMission), 0);
    const OWFastFindGrid& level = *OWFastFindGrid::mpFastFindGrid;
    const auto* door = static_cast<const OWDoor*>(level.marrayGates.Get(static_cast<unsigned>(places.mDoor)));
    EXPECT_TRUE(door->mAccess.mbLockedForPCs);
    OWElementActorSoldier* soldier = SoldierAt(places.mSoldier);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->mPostPosition, postAt);
    EXPECT_EQ(soldier->GetBrain().mAlert, OWalert::Yellow);

    ASSERT_TRUE(RunUntil([&] { return Engine().mbWon; }, 10s)) << "the script's victory check";
    EXPECT_TRUE(level.marrayPatches.Get(0)->mbApplied);
    Stop();
}
