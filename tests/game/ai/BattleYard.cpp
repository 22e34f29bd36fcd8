/*
 * Turns the combat yard into a battlefield and gives tests the means to fill, clear and inspect
 * it. SetUp completes the animation table and ties the brains' shared clock to the engine's frame
 * counter. Soldier then builds a fighter with a profile of his own and files him in the engine's
 * lists, which ClearField and TearDown empty again. Logged and Queued read back what a brain
 * decided and which commands still wait.
 */
#include "BattleYard.h"

#include "game/actors/combat/OWSword.h"
#include "game/sequences/OWSequenceElement.h"

void BattleYard::SetUp()
{
    CombatLevel::SetUp();
    mShieldSword.hasShield = true;
    mShieldSword.shieldHeight = 40;
    mShieldSword.shieldWidth = 30;
    // A shield bearer raises his shield with a row of his own.
    mTable[171] = AddFacingRows(1, 0);
    // Whatever else a battle plays gets a short row of its own that stays on the spot.
    const uint16_t plain = AddFacingRows(4, 0, 2);
    // A charge, on foot or on horseback, runs.
    mTable[static_cast<size_t>(OWanimation::Charge)] = mTable[static_cast<size_t>(OWanimation::Run)];
    // Only entries still without a row are filled, so those set earlier keep theirs.
    for (uint16_t& first : mTable)
        if (first == kNoAnimationRow)
            first = plain;
    mpEngine->mMapSize = ZEGeoVector2D(640, 512);
    mpEngine->muwViewRadius = kSight;
    OWArtificialIntelligence::mpUniversalFrameCounter = &mpEngine->mulFrame;
    // A static that outlives each test, so it is put back to 0 before any brain thinks.
    OWArtificialIntelligence::mubThinkMethodRecursionDepth = 0;
    mpEngine->mulFrame = 1000;
    // A fixed seed makes the random draws of a battle repeat from run to run.
    std::srand(4321);
}

void BattleYard::TearDown()
{
    for (auto& camp : mpEngine->marraySoldiersByCamp)
        camp.Destroy();
    for (auto& camp : mpEngine->marrayHumansByCamp)
        camp.Destroy();
    mpEngine->marrayNPCs.Destroy();
    CombatLevel::TearDown();
    // The pointer is static and would otherwise go on pointing at this test's counter.
    OWArtificialIntelligence::mpUniversalFrameCounter = nullptr;
}

OWElementActorSoldier* BattleYard::Soldier(const ZEGeoPoint2D& at, uint32_t camp, uint16_t facing)
{
    OWElementActorSoldier* soldier = Fighter(at, facing, camp);
    auto profile = std::make_unique<OWSoldierProfile>();
    profile->lifePoints = 100;
    profile->fightingAbility = 60;
    profile->shootingAbility = 60;
    profile->battleValue = 50;
    if (camp != 0)
        profile->flags.Set(OWsoldierFlag::Camp);
    // The brain gets a plain pointer while mlistProfiles takes the ownership below. The profile
    // itself stays where it is when that vector grows.
    soldier->GetMalignity().mpProfile = profile.get();
    // Unlike the fighters of the combat tests, these think for themselves.
    soldier->GetMalignity().mbScriptLocked = false;
    mlistProfiles.push_back(std::move(profile));
    // He sees across the whole yard, and keeps seeing so as his view is refreshed.
    soldier->mViewParameters.muwTargetRadius = kSight;
    soldier->mViewParameters.muwRadius = kSight;
    soldier->mViewParameters.muwEffectiveRadius = kSight;
    soldier->GetMalignity().mState = OWaIState::Attacking;
    soldier->GetMalignity().mSubstate = OWsubstate::AttackingReactiontime;
    // He is filed in three lists, and camp is an index into two of them. Whatever clears the field
    // has to empty all three.
    mpEngine->marrayNPCs.InsertLast(soldier);
    mpEngine->marraySoldiersByCamp[camp].InsertLast(soldier);
    mpEngine->marrayHumansByCamp[camp].InsertLast(soldier);
    return soldier;
}

void BattleYard::ClearField()
{
    for (auto& camp : mpEngine->marrayHumansByCamp) {
        // The actors are not destroyed here, so they are switched off before the list that reaches
        // them is emptied.
        for (unsigned i = 0; i < camp.Size(); ++i)
            camp.Get(i)->SetActive(false);
        camp.Destroy();
    }
    for (auto& camp : mpEngine->marraySoldiersByCamp)
        camp.Destroy();
    mpEngine->marrayNPCs.Destroy();
    // Commands still waiting from one case would otherwise show up in the next.
    mpEngine->mpSequenceManager->mlistToGo.Destroy();
}

OWSoldierProfile& BattleYard::Profile(OWElementActorSoldier* soldier)
{
    // The brain holds its profile as const, but Soldier created it as a plain object, so writing
    // to it is allowed. The change reaches this soldier alone.
    return *const_cast<OWSoldierProfile*>(soldier->GetMalignity().mpProfile);
}

void BattleYard::GiveShield(OWElementActorSoldier* soldier)
{
    soldier->mpSword = std::make_unique<OWSword>(&mShieldSword);
}

void BattleYard::Engage(OWElementActorHuman* a, OWElementActorHuman* b)
{
    // Each is appended to the other's list, so they are first opponents only if both lists were
    // empty before.
    a->mlistOpponents.InsertLast({b, nullptr});
    b->mlistOpponents.InsertLast({a, nullptr});
}

std::vector<uint16_t> BattleYard::Logged(const OWArtificialIntelligence& brain, OWlogLineType type)
{
    std::vector<uint16_t> values;
    for (const OWlogLine& line : brain.mlistLog)
        if (line.mLineType == type)
            values.push_back(line.muwLineValue);
    return values;
}

std::vector<OWcommand> BattleYard::Queued(const OWElement* owner) const
{
    std::vector<OWcommand> commands;
    const OWSequenceManager& manager = *mpEngine->mpSequenceManager;
    for (unsigned i = 0; i < manager.mlistToGo.Size(); ++i) {
        const OWSequenceElement* element = manager.mlistToGo.Get(i);
        if (element->mpOwner == owner)
            commands.push_back(element->mCommand);
    }
    return commands;
}

OWposition BattleYard::At(const ZEGeoPoint2D& point) const
{
    OWposition position;
    position.SetPoint(point);
    position.mpSector = Yard();
    return position;
}
