#include "ActorLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/map/OWGate.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "support/LevelGrid.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

std::unique_ptr<TemporaryFolder> ActorLevel::spFolder;
std::unique_ptr<SDLevel> ActorLevel::spLevel;

namespace {

constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 512;
constexpr uint32_t kLevelId = 90;
constexpr uint16_t kRowsPerAnimation = OWPositionInterface::kDirectionCount;
// Every walking frame covers this much, and a climbing one less.
constexpr uint16_t kStride = 4;
constexpr uint16_t kClimb = 3;
constexpr uint16_t kFrames = 4;
const ZEGeoBoundingBox2D kView(0, 0, kWidth, kHeight);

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
    spFolder = std::make_unique<TemporaryFolder>();
    spLevel = std::make_unique<SDLevel>("ActorYard", kLevelId, kWidth, kHeight);
    SDLevel& level = *spLevel;
    level.AddBlock({SDOutline::Box(kWallX - kWallHalfWidth, kWallTop, kWallX + kWallHalfWidth, kWallBottom),
                    60, SDBlockLook::StoneWall});
    level.AddBlock({SDOutline::Box(80, 380, 200, 440), 60, SDBlockLook::TimberHut, SDMaterial::Wood});
    SDBlock rock{SDOutline::Box(420, 100, 580, 180), 60, SDBlockLook::Rock, SDMaterial::Stone};
    rock.mbWalkableTop = true;
    level.AddBlock(rock);
    level.Derive();
    level.AddBuilding(kHutBlock, kHutDoorX, 0, kHutDoorType);
    level.AddLiftUp(kRockBlock, kLadderX, 0, kLadderKind);
    ASSERT_TRUE(level.Write(spFolder->Path() / "Levels", level.GetName()));
}

void ActorLevel::TearDownTestSuite()
{
    spLevel.reset();
    spFolder.reset();
}

void ActorLevel::SetUp()
{
    TestScreen();
    mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);

    const SDLevel& level = *spLevel;
    ReadLevelGrid(*mpEngine, spFolder->Path() / "Levels" / (level.GetName() + ".owp"), level.GetWidth(),
                  level.GetHeight());
    ASSERT_FALSE(HasFatalFailure());

    mTable.fill(kNoAnimationRow);
    for (size_t a = 0; a < kAnimations.size(); ++a) {
        const Row& row = kAnimations[a];
        mTable[static_cast<size_t>(row.mAnimation)] = static_cast<uint16_t>(a * kRowsPerAnimation);
        for (uint16_t facing = 0; facing < kRowsPerAnimation; ++facing) {
            OWSpriteScript script;
            script.SetFrameCount(row.muwFrames);
            for (uint16_t frame = 0; frame < row.muwFrames; ++frame) {
                script.mvWaitTimes[frame] = 0;
                script.mvDistances[frame] = row.muwDistance;
            }
            mRows.push_back(script);
        }
    }
}

void ActorLevel::TearDown()
{
    mpEngine->mpPathFinder->TurnOff();
    for (auto& actor : mActors)
        actor->mpCurrentElement = actor->mpWaitingElement = nullptr;
    mpEngine->mpSequenceManager.reset();
    // The walkers are the test's: the engine only knows them by their numbers. What the level made
    // itself while it ran (arrows, dropped stones, coins, bonuses) is the engine's, and goes with it.
    std::vector<OWElement*> made;
    for (OWElement* element : mpEngine->marrayElements) {
        const bool ours = std::any_of(mActors.begin(), mActors.end(),
                                      [element](const auto& actor) { return actor.get() == element; });
        if (!ours)
            made.push_back(element);
    }
    mpEngine->marrayElements.Destroy();
    for (OWElement* element : made)
        delete element;
    mActors.clear();
    mpEngine.reset();
    gswTotalNumberOfSectors = 0;
}

OWSector* ActorLevel::Area(uint16_t serial) const
{
    return OWFastFindGrid::mpFastFindGrid->marraySectors.Get(serial);
}

OWSector* ActorLevel::Yard() const
{
    return Area(spLevel->GroundSerial());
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

void ActorLevel::Place(OWElementActor& actor, const ZEGeoPoint2D& at, OWSector* area)
{
    OWposition position;
    position.SetPoint(at);
    position.mpSector = area;
    position.muwLayer = area->GetLayer();
    actor.mSprite.SetPosition(position);
    actor.mSprite.SetPositionMap(at);   // which places the footprint too
    actor.mSprite.SetObstacleAndMaterial(static_cast<OWSectorMotionArea*>(area)->GetProjectionArea(at));
    actor.mSprite.ComputePositionAll();
    actor.mSprite.mpointMapPositionPrevious = actor.mSprite.mpointMapPosition;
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

void ActorLevel::Stand(OWElementActor& actor, const ZEGeoPoint2D& at)
{
    OWSprite& sprite = actor.mSprite;
    sprite.mpMainScript = &mRows;
    sprite.mpMainConversion = &mTable;
    sprite.mboxMove = ZEGeoBoundingBox2D(-4, -2, 4, 2);
    sprite.muwPathFinderIndex = 0;
    Place(actor, at, Yard());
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

void ActorLevel::Launch(OWSequenceElement* element)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

void ActorLevel::Tick()
{
    ++mpEngine->mulFrame;
    mpEngine->ProcessPathRequests(kView);
    for (auto& actor : mActors)
        actor->Hourglass();
    OWSequenceManager::mpInstance->Hourglass();
}

bool ActorLevel::RunUntil(const std::function<bool()>& done, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        if (done())
            return true;
        Tick();
        // The pathfinder's worker answers in its own time.
        if (mpEngine->mpPathFinder->GetRequestCount() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
