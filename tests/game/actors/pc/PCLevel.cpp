/*
 * Builds the yard with its rock once for the whole suite, and for each test gives the characters
 * animation rows and offers helpers that put actors into the yard. The level is written and handed
 * over in SetUpTestSuite, and SetUp adds the rows only if the base could set the level up. The
 * lookups find the rock's top and the jump between it and the ground by searching the grid's
 * sectors, so they need a loaded level. Hero and Body keep their actors in the fixture and return
 * plain pointers.
 */
#include "PCLevel.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLineJump.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorJump.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/sequences/OWSequenceElementGeneric.h"

namespace {

using A = OWanimation;

constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 512;
constexpr uint32_t kLevelId = 91;
constexpr uint16_t kStride = 4;
constexpr uint16_t kFrames = 4;
// Counted from 0, so the action falls on the third of the four frames.
constexpr uint16_t kActionFrame = 2;

// The rows the characters play; the walks move, the transitions that bring a climb or a jump to its point
// move far enough to reach it, the others stand.
constexpr uint16_t kTransitionStride = 30;
// These get a stride of 30 where the walks get 4. With a short stride the character would stop
// before the point where the climb or the jump begins.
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
// Rows without movement. An animation that a new order plays has to be added to one of the three
// lists to get its rows.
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

}   // namespace

void PCLevel::SetUpTestSuite()
{
    auto level = std::make_unique<SDLevel>("PCYard", kLevelId, kWidth, kHeight);
    SDBlock rock{SDOutline::Box(kRockLeft, kRockTop, kRockRight, kRockBottom), kRockHeight, SDBlockLook::Rock,
                 SDMaterial::Stone};
    // The top has to be walkable to be a motion area of its own, which RockTop looks up and the
    // jump leads to.
    rock.mbWalkableTop = true;
    level->AddBlock(rock);
    level->Derive();
    // The numbers 440 and 560 stay 20 inside the rock's sides at 420 and 580.
    level->AddJumpUp(kRockBlock, 0, 440, 560);
    WriteLevel(std::move(level));
}

void PCLevel::SetUp()
{
    // A fatal assertion in the base only leaves the base's SetUp, so its failure has to be asked
    // for before going on.
    SmallLevel::SetUp();
    if (HasFatalFailure())
        return;
    for (A transition : kTransitions)
        AddRows(transition, kFrames, kTransitionStride, kActionFrame);
    for (A walk : kWalks)
        AddRows(walk, kFrames, kStride, kActionFrame);
    for (A still : kStills)
        AddRows(still, kFrames, 0, kActionFrame);
}

OWSector* PCLevel::RockTop() const
{
    return Area(spLevel->TopSerial(kRockBlock));
}

// Picks the zone by the area it belongs to, since the ground has a jump zone too. The kind is
// tested before the cast, and nullptr means the level has no such zone.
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
    // Goes through the lines of all jump zones and takes the first that lies in the yard's sector,
    // leaving out its partner on the rock.
    for (OWSector* sector : OWFastFindGrid::mpFastFindGrid->marraySectors) {
        if (sector == nullptr || !sector->HasKind(OWsectorType::Jump))
            continue;
        for (OWLineJump* line : static_cast<OWSectorJump*>(sector)->marrayJumpLines)
            if (line->mpSector == Yard())
                return line;
    }
    return nullptr;
}

OWElementActorPC* PCLevel::Hero(const ZEGeoPoint2D& at, std::array<OWaction, 3> actions)
{
    // Profiles and descriptions are kept in deques, whose elements do not move when more are added
    // at the end. The pointers held by earlier heroes therefore stay valid when a test makes
    // several.
    OWCharacterProfile& profile = mProfiles.emplace_back();
    profile.key = "Tester";
    profile.name = "Bramlet";
    for (size_t slot = 0; slot < actions.size(); ++slot) {
        profile.actions[slot] = actions[slot];
        // Ten units in each slot, so that no action fails for lack of ammunition.
        profile.ammo[slot] = 10;
    }
    profile.contextualActions[0] = OWaction::Jump;
    mDescriptions.emplace_back(&profile, false, OWdifficulty::Normal);
    auto pc = std::make_unique<OWElementActorPC>(&mDescriptions.back());
    Stand(*pc, at);
    OWElementActorPC* raw = Keep(std::move(pc));
    // Keep takes over the actor. The engine's list of player characters is filled by hand here and
    // gets only the plain pointer.
    mpEngine->marrayPCs.InsertLast(raw);
    raw->Wait(OWpriority::Wait);
    return raw;
}

// The posture and the unconscious mark are set directly, without playing a fall, so the body is
// ready to be lifted or healed at once.
OWElementActorHuman* PCLevel::Body(const ZEGeoPoint2D& at)
{
    // A knocked-out soldier, alive.
    auto body = std::make_unique<OWElementActorSoldier>(false, nullptr);
    Stand(*body, at);
    body->mSprite.mPosture = OWposture::Lying;
    body->mbUnconscious = true;
    return Keep(std::move(body));
}

OWSequenceElementGeneric* PCLevel::Generic(OWElementActor& owner, OWcommand command)
{
    // Returned as a plain pointer, so the caller has to hand it on or delete it.
    return new OWSequenceElementGeneric(1, command, &owner);
}
