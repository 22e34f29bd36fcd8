/*
 * Runs a small game world for tests: a level is written to disk once for a suite and read into a
 * fresh engine before each test. WriteLevel must come before the first SetUp, which reads the
 * shared folder and level without checking them. Stand and Place give an actor its rows and
 * position, Launch queues work for it, and Tick or RunUntil moves the world on. The fixture owns
 * the actors while the engine lists them by plain pointer, so TearDown has to part the two before
 * it frees either.
 */
#include "SmallLevel.h"

#include "game/core/OWScript.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWPathFinder.h"
#include "game/sequences/OWSequenceManager.h"
#include "support/LevelGrid.h"
#include "support/TestScreen.h"

#include <algorithm>
#include <chrono>
#include <thread>

std::unique_ptr<TemporaryFolder> SmallLevel::spFolder;
std::unique_ptr<SDLevel> SmallLevel::spLevel;

namespace {

constexpr uint16_t kRowsPerAnimation = OWPositionInterface::kDirectionCount;

}   // namespace

void SmallLevel::WriteLevel(std::unique_ptr<SDLevel> level)
{
    spFolder = std::make_unique<TemporaryFolder>();
    spLevel = std::move(level);
    ASSERT_TRUE(spLevel->Write(spFolder->Path() / "Levels", spLevel->GetName()));
}

void SmallLevel::TearDownTestSuite()
{
    spLevel.reset();
    spFolder.reset();
}

void SmallLevel::SetUp()
{
    TestScreen();
    mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
    ReadLevelGrid(*mpEngine, spFolder->Path() / "Levels" / (spLevel->GetName() + ".owp"), spLevel->GetWidth(),
                  spLevel->GetHeight());
    // Row 0 is a real row, the first that AddFacingRows hands out, so animations without rows need
    // a marker of their own instead of zero.
    mTable.fill(kNoAnimationRow);
}

void SmallLevel::TearDown()
{
    // The pathfinder's worker runs on its own thread, so it is stopped before the things it may be
    // working on go away.
    mpEngine->mpPathFinder->TurnOff();
    for (auto& actor : mActors)
        actor->mpCurrentElement = actor->mpWaitingElement = nullptr;
    mpEngine->mpSequenceManager.reset();
    // The actors are the test's: the engine only knows them by their numbers. What the level made
    // itself while it ran (arrows, dropped stones, coins, bonuses) is the engine's, and goes with it.
    std::vector<OWElement*> made;
    // Anything in the engine's list that the fixture does not own was made during the run. It is
    // noted first and deleted after the list is emptied, so the list holds no dead pointers
    // meanwhile.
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
    // The count is a global and would otherwise carry over into the next test's level.
    gswTotalNumberOfSectors = 0;
}

uint16_t SmallLevel::AddFacingRows(uint16_t frames, uint16_t distance, uint16_t actionFrame, uint16_t wait)
{
    // With no rows yet the first call returns 0 and the next returns 16. Sprites point at mRows
    // itself, so rows may still be added after an actor has been dressed.
    const auto first = static_cast<uint16_t>(mRows.size());
    for (uint16_t facing = 0; facing < kRowsPerAnimation; ++facing) {
        OWSpriteScript script;
        script.SetFrameCount(frames);
        script.muwActionDone = actionFrame;
        for (uint16_t frame = 0; frame < frames; ++frame) {
            script.mvWaitTimes[frame] = wait;
            script.mvDistances[frame] = distance;
        }
        mRows.push_back(script);
    }
    return first;
}

void SmallLevel::AddRows(OWanimation animation, uint16_t frames, uint16_t distance, uint16_t actionFrame,
                         uint16_t wait)
{
    mTable[static_cast<size_t>(animation)] = AddFacingRows(frames, distance, actionFrame, wait);
}

OWSector* SmallLevel::Area(uint16_t serial) const
{
    return OWFastFindGrid::mpFastFindGrid->marraySectors.Get(serial);
}

OWSector* SmallLevel::Yard() const
{
    return Area(spLevel->GroundSerial());
}

void SmallLevel::Place(OWElementActor& actor, const ZEGeoPoint2D& at, OWSector* area)
{
    OWposition position;
    position.SetPoint(at);
    position.mpSector = area;
    position.muwLayer = area->GetLayer();
    OWSprite& sprite = actor.mSprite;
    sprite.SetPosition(position);
    sprite.SetPositionMap(at);   // which places the footprint too
    // The area must be a motion area and not null: the cast is unchecked, and the layer has
    // already been read from it.
    sprite.SetObstacleAndMaterial(static_cast<OWSectorMotionArea*>(area)->GetProjectionArea(at));
    sprite.ComputePositionAll();
    // Previous and current positions are made equal, so the actor counts as standing still and not
    // as having leapt here.
    sprite.mpointMapPositionPrevious = sprite.mpointMapPosition;
    sprite.mpoint3DPositionPrevious = sprite.mpoint3DPosition;
}

void SmallLevel::Stand(OWElementActor& actor, const ZEGeoPoint2D& at, const ZEGeoBoundingBox2D& footprint)
{
    OWSprite& sprite = actor.mSprite;
    sprite.mpMainScript = &mRows;
    sprite.mpMainConversion = &mTable;
    sprite.mboxMove = footprint;
    sprite.muwPathFinderIndex = 0;
    Place(actor, at, Yard());
}

void SmallLevel::Launch(OWSequenceElement* element)
{
    OWSequenceManager::mpInstance->LaunchSequenceElement("", 0, element);
}

void SmallLevel::Tick()
{
    ++mpEngine->mulFrame;
    mpEngine->ProcessPathRequests(ZEGeoBoundingBox2D(0, 0, spLevel->GetWidth(), spLevel->GetHeight()));
    // Actors come before the sequence manager, so an element queued by an actor in its turn is
    // handled in the same tick. No actor may be added to mActors during this loop.
    for (auto& actor : mActors)
        actor->Hourglass();
    OWSequenceManager::mpInstance->Hourglass();
}

bool SmallLevel::RunUntil(const std::function<bool()>& done, int ticks)
{
    // The condition is tested before each tick and once after the last, so one that already holds
    // costs no tick. The short sleep keeps the ticks from running out while a path request is
    // pending.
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
