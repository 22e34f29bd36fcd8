#include "ActorLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWGate.h"
#include "game/sequences/OWSequenceElementGeneric.h"

#include <array>

namespace {

constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 512;
constexpr uint32_t kLevelId = 90;
// Every walking frame covers this much, and a climbing one less.
constexpr uint16_t kStride = 4;
constexpr uint16_t kClimb = 3;
constexpr uint16_t kFrames = 4;

struct Row
{
    OWanimation mAnimation;
    uint16_t muwDistance;
    uint16_t muwFrames;
};
// What the walker can play: a profile needs only the walk and an idle row; the turn, the ladder and the
// crouching let the tests see those orders played.
constexpr std::array kAnimations{
    Row{OWanimation::Idle, 0, 1},
    Row{OWanimation::Walk, kStride, kFrames},
    Row{OWanimation::Run, 2 * kStride, kFrames},
    Row{OWanimation::LadderUp, kClimb, kFrames},
    Row{OWanimation::LadderDown, kClimb, kFrames},
    Row{OWanimation::Turn, 0, 2},
    Row{OWanimation::CrouchDown, 0, 3},
    Row{OWanimation::StandUp, 0, 3},
    Row{OWanimation::Crouched, 0, 1},
    Row{OWanimation::Creep, kStride, kFrames},
};

}   // namespace

void ActorLevel::SetUpTestSuite()
{
    auto level = std::make_unique<SDLevel>("ActorYard", kLevelId, kWidth, kHeight);
    level->AddBlock({SDOutline::Box(kWallX - kWallHalfWidth, kWallTop, kWallX + kWallHalfWidth, kWallBottom),
                     60, SDBlockLook::StoneWall});
    level->AddBlock({SDOutline::Box(80, 380, 200, 440), 60, SDBlockLook::TimberHut, SDMaterial::Wood});
    SDBlock rock{SDOutline::Box(420, 100, 580, 180), 60, SDBlockLook::Rock, SDMaterial::Stone};
    rock.mbWalkableTop = true;
    level->AddBlock(rock);
    level->Derive();
    level->AddBuilding(kHutBlock, kHutDoorX, 0, kHutDoorType);
    level->AddLiftUp(kRockBlock, kLadderX, 0, kLadderKind);
    WriteLevel(std::move(level));
}

void ActorLevel::SetUp()
{
    SmallLevel::SetUp();
    if (HasFatalFailure())
        return;
    for (const Row& row : kAnimations)
        AddRows(row.mAnimation, row.muwFrames, row.muwDistance);
}

OWSector* ActorLevel::RockTop() const
{
    return Area(spLevel->TopSerial(kRockBlock));
}

OWSector* ActorLevel::Hut() const
{
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors) {
        if (sector && sector->HasKind(OWsectorType::Building))
            return sector;
    }
    return nullptr;
}

int ActorLevel::Turning(const OWElementActor* actor)
{
    for (const OWSequence* sequence : OWSequenceManager::mpInstance->mlistSequences) {
        if (!sequence->HasOwner(actor))
            continue;
        for (const OWSequenceElement* element : sequence->mlistElements)
            if (element->mCommand == OWcommand::Turn)
                return static_cast<const OWSequenceElementGeneric*>(element)->GetPropertyAsInteger(
                    OWfield::Direction);
    }
    return -1;
}

OWElementActorHuman* ActorLevel::Walker(const ZEGeoPoint2D& at)
{
    auto actor = std::make_unique<OWElementActorSoldier>(false, nullptr);
    Stand(*actor, at);
    return Keep(std::move(actor));
}

OWSequence* ActorLevel::LaunchWalk(OWElementActor& actor, const ZEGeoPoint2D& goal, OWSector* goalArea,
                                   OWanimation animation)
{
    auto* sequence = new OWSequence;
    uint16_t step = 1;
    const OWSprite& sprite = actor.mSprite;
    EXPECT_TRUE(sequence->AppendMoveToSequence(step, &actor, animation, sprite.mpointMapPosition,
                                               sprite.mpSector, sprite.muwLayer, goal, goalArea,
                                               goalArea->GetLayer(), nullptr, 0.0f, 0, 1.0f));
    return OWSequenceManager::mpInstance->LaunchSequence("", 0, sequence);
}

OWElementActorPC* ActorLevel::AddPC(OWPCDescription& description, const ZEGeoPoint2D& at)
{
    auto pc = std::make_unique<OWElementActorPC>(&description);
    Stand(*pc, at);
    OWElementActorPC* raw = Keep(std::move(pc));
    mpEngine->marrayPCs.InsertLast(raw);
    return raw;
}

OWSequenceElementMovement* ActorLevel::Move(OWElementActor& actor, const ZEGeoPoint2D& goal,
                                            OWanimation animation)
{
    auto* move = new OWSequenceElementMovement(1, OWcommand::Move, &actor, animation, goal,
                                               actor.mSprite.mpSector, actor.mSprite.muwLayer, 0.0f, {});
    Launch(move);
    return move;
}
