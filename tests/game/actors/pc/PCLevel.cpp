#include "PCLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"

#include "game/core/OWScript.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "game/sequences/OWSequenceManager.h"
#include "support/LevelGrid.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <chrono>
#include <thread>

std::unique_ptr<TemporaryFolder> PCLevel::spFolder;
std::unique_ptr<SDLevel> PCLevel::spLevel;

namespace {

using A = OWanimation;

constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 512;
constexpr uint32_t kLevelId = 91;
constexpr uint16_t kRowsPerAnimation = OWPositionInterface::kDirectionCount;
constexpr uint16_t kStride = 4;
constexpr uint16_t kFrames = 4;
constexpr uint16_t kActionFrame = 2;
const ZEGeoBoundingBox2D kView(0, 0, kWidth, kHeight);

// The rows the characters play; the walks move, the transitions that bring a climb or a jump to its point
// move far enough to reach it, the others stand.
constexpr uint16_t kTransitionStride = 30;
constexpr A kTransitions[] = {A::ClimbUpEnd, A::JumpStart, A::SwordJumpStart};
constexpr A kWalks[] = {A::Walk,
                        A::Run,
                        A::Creep,
                        A::WalkWithBody,
                        A::WalkWithClimber,
                        A::ShieldWalkForward,
                        A::ShieldWalkBackward,
                        A::ShieldWalkSideA,
                        A::ShieldWalkSideB};
constexpr A kStills[] = {A::Idle,
                         A::Bored,
                         A::Turn,
                         A::CrouchDown,
                         A::StandUp,
                         A::Crouched,
                         A::ClimbUpStart,
                         A::ClimbUp,
                         A::ClimbDownStart,
                         A::ClimbDown,
                         A::ClimbDownEnd,
                         A::JumpFlight,
                         A::JumpLanding,
                         A::FallBackward,
                         A::GetUp,
                         A::Lying,
                         A::Take,
                         A::TakeCrouched,
                         A::OfferShoulders,
                         A::StopOffering,
                         A::WaitForClimber,
                         A::StopSupporting,
                         A::TakeClimber,
                         A::HoldClimber,
                         A::SetClimberDown,
                         A::ClimbOntoShoulders,
                         A::GetOffShoulders,
                         A::OnShoulders,
                         A::ClimbFromShoulders,
                         A::JumpFromShoulders,
                         A::LiftBody,
                         A::HoldBody,
                         A::PutBodyDown,
                         A::BodyLifted,
                         A::BodyHeld,
                         A::BodyPutDown,
                         A::Heal,
                         A::Eat,
                         A::RaiseShield,
                         A::HoldShield,
                         A::LowerShield,
                         A::StartBegging,
                         A::Beg,
                         A::StopBegging,
                         A::StartListening,
                         A::Listen,
                         A::StopListening,
                         A::Whistle,
                         A::PutAleDown,
                         A::UnlockDoor,
                         A::PullLever,
                         A::ThrowApple,
                         A::GiveMoney,
                         A::TieUp,
                         A::Search};

void AddRows(OWSpriteRows& rows, OWanimationTable& table, A animation, uint16_t distance)
{
    table[static_cast<size_t>(animation)] = static_cast<uint16_t>(rows.size());
    for (uint16_t facing = 0; facing < kRowsPerAnimation; ++facing) {
        OWSpriteScript script;
        script.SetFrameCount(kFrames);
        script.muwActionDone = kActionFrame;
        for (uint16_t frame = 0; frame < kFrames; ++frame) {
            script.mvWaitTimes[frame] = 0;
            script.mvDistances[frame] = distance;
        }
        rows.push_back(script);
    }
}

}   // namespace

void PCLevel::SetUpTestSuite()
{
    spFolder = std::make_unique<TemporaryFolder>();
    spLevel = std::make_unique<SDLevel>("PCYard", kLevelId, kWidth, kHeight);
    SDBlock rock{SDOutline::Box(kRockLeft, kRockTop, kRockRight, kRockBottom), kRockHeight, SDBlockLook::Rock,
                 SDMaterial::Stone};
    rock.mbWalkableTop = true;
    spLevel->AddBlock(rock);
    spLevel->Derive();
    spLevel->AddJumpUp(kRockBlock, 0, 440, 560);
    ASSERT_TRUE(spLevel->Write(spFolder->Path() / "Levels", spLevel->GetName()));
}

void PCLevel::TearDownTestSuite()
{
    spLevel.reset();
    spFolder.reset();
}

void PCLevel::SetUp()
{
    TestScreen();
    mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
    ReadLevelGrid(*mpEngine, spFolder->Path() / "Levels" / (spLevel->GetName() + ".owp"), kWidth, kHeight);
    ASSERT_FALSE(HasFatalFailure());

    mTable.fill(kNoAnimationRow);
    for (A transition : kTransitions)
        AddRows(mRows, mTable, transition, kTransitionStride);
    for (A walk : kWalks)
        AddRows(mRows, mTable, walk, kStride);
    for (A still : kStills)
        AddRows(mRows, mTable, still, 0);
}

void PCLevel::TearDown()
{
    mpEngine->mpPathFinder->TurnOff();
    for (auto& actor : mActors)
        actor->mpCurrentElement = actor->mpWaitingElement = nullptr;
    mpEngine->mpSequenceManager.reset();
    // What the level made itself while it ran (dropped stones, bonuses) is the engine's, and goes with it.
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
    OWScript::ClearLevelTables();
    gswTotalNumberOfSectors = 0;
}

OWSector* PCLevel::Yard() const
{
    return OWFastFindGrid::mpFastFindGrid->marraySectors.Get(spLevel->GroundSerial());
}

OWSector* PCLevel::RockTop() const
{
    return OWFastFindGrid::mpFastFindGrid->marraySectors.Get(spLevel->TopSerial(kRockBlock));
}

OWSectorJump* PCLevel::JumpZoneOnRock() const
{
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors)
        if (sector != nullptr && sector->HasKind(OWsectorType::Jump) &&
            static_cast<OWSectorJump*>(sector)->mpMotionArea == RockTop())
            return static_cast<OWSectorJump*>(sector);
    return nullptr;
}

// The line on the ground in front of the rock, from which a PC goes up.
OWLineJump* PCLevel::GroundJumpLine() const
{
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors) {
        if (sector == nullptr || !sector->HasKind(OWsectorType::Jump))
            continue;
        for (OWLineJump* line : static_cast<OWSectorJump*>(sector)->marrayJumpLines)
            if (line->mpSector == Yard())
                return line;
    }
    return nullptr;
}

void PCLevel::Place(OWElementActor& actor, const ZEGeoPoint2D& at, OWSector* area)
{
    OWposition position;
    position.SetPoint(at);
    position.mpSector = area;
    position.muwLayer = area->GetLayer();
    actor.mSprite.SetPosition(position);
    actor.mSprite.SetPositionMap(at);
    actor.mSprite.SetObstacleAndMaterial(static_cast<OWSectorMotionArea*>(area)->GetProjectionArea(at));
    actor.mSprite.ComputePositionAll();
    actor.mSprite.mpointMapPositionPrevious = actor.mSprite.mpointMapPosition;
    actor.mSprite.mpoint3DPositionPrevious = actor.mSprite.mpoint3DPosition;
}

OWElementActorPC* PCLevel::Hero(const ZEGeoPoint2D& at, std::array<OWaction, 3> actions)
{
    OWCharacterProfile& profile = mProfiles.emplace_back();
    profile.key = "Tester";
    profile.name = "Bramlet";
    for (size_t slot = 0; slot < actions.size(); ++slot) {
        profile.actions[slot] = actions[slot];
        profile.ammo[slot] = 10;
    }
    profile.contextualActions[0] = OWaction::Jump;
    mDescriptions.emplace_back(&profile, false, OWdifficulty::Normal);
    auto pc = std::make_unique<OWElementActorPC>(&mDescriptions.back());
    OWSprite& sprite = pc->mSprite;
    sprite.mpMainScript = &mRows;
    sprite.mpMainConversion = &mTable;
    sprite.mboxMove = ZEGeoBoundingBox2D(-4, -2, 4, 2);
    sprite.muwPathFinderIndex = 0;
    Place(*pc, at, Yard());
    OWElementActorPC* raw = pc.get();
    mpEngine->marrayElements.InsertLast(raw);
    mpEngine->marrayPCs.InsertLast(raw);
    mActors.push_back(std::move(pc));
    raw->Wait(OWpriority::Wait);
    return raw;
}

OWElementActorHuman* PCLevel::Body(const ZEGeoPoint2D& at)
{
    // A knocked-out soldier, alive.
    auto body = std::make_unique<OWElementActorSoldier>(false, nullptr);
    body->mSprite.mpMainScript = &mRows;
    body->mSprite.mpMainConversion = &mTable;
    body->mSprite.mboxMove = ZEGeoBoundingBox2D(-4, -2, 4, 2);
    Place(*body, at, Yard());
    body->mSprite.mPosture = OWposture::Lying;
    body->mbUnconscious = true;
    OWElementActorHuman* raw = body.get();
    mpEngine->marrayElements.InsertLast(raw);
    mActors.push_back(std::move(body));
    return raw;
}

OWSequenceElementGeneric* PCLevel::Generic(OWElementActor& owner, OWcommand command)
{
    return new OWSequenceElementGeneric(1, command, &owner);
}

void PCLevel::Launch(OWSequenceElement* element)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

void PCLevel::Tick()
{
    ++mpEngine->mulFrame;
    mpEngine->ProcessPathRequests(kView);
    for (auto& actor : mActors)
        actor->Hourglass();
    OWSequenceManager::mpInstance->Hourglass();
}

bool PCLevel::RunUntil(const std::function<bool()>& done, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        if (done())
            return true;
        Tick();
        if (mpEngine->mpPathFinder->GetRequestCount() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
