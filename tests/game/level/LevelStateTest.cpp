/*
 * Saves a small generated level through OWEngine::Serialize and loads it back into the same
 * engine, then checks what returned, what was made anew and which saves are refused. Save and
 * Restore share one file in the test folder, so Restore reads either the last Save or the bytes a
 * test has since put in its place. Elements made in play are replaced by a load, so tests note
 * their creation numbers first and use them to find the new objects. The later tests skip the
 * whole-level path and call the serializers of element pointers, script variables and the view
 * block on small files of their own.
 */
#include "LevelFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/elements/OWElementAle.h"
#include "game/elements/OWElementApple.h"
#include "game/elements/OWElementArrow.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementCape.h"
#include "game/elements/OWElementCoin.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementNet.h"
#include "game/elements/OWElementPurse.h"
#include "game/elements/OWElementStone.h"
#include "game/elements/OWElementWasp.h"
#include "game/elements/OWElementWaspNest.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWPointScript.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/navigation/OWpathRequest.h"
#include "zelibng/files/ZEFile.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

// Set on the file for writing and for reading alike, so a save is always read under the version it
// was written with.
constexpr uint32_t kSaveVersion = 48;

class LevelState : public LevelTest
{
protected:
    // Load comes last because it needs the pictures, prototypes and mission already on disk. The
    // mission has a single default slot, whose script entry the first test looks up again after
    // loading.
    void SetUp() override
    {
        LevelTest::SetUp();
        WriteDayPictures();
        WriteProto();
        WriteMission(1, [](SDChunkWriter& out) { Actors(out, {Slots({TestSlot{}})}); });
        Load();
    }

    // The file is a local, so it is closed on return and its bytes are complete before Restore or
    // a test opens it again.
    bool Save()
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Write);
        file.SetVersion(kSaveVersion);
        return mpEngine->Serialize(file);
    }

    // The same Serialize call loads, because the direction comes from the mode of the file. It
    // works on the live engine, so a test must change a field after saving to prove that the load
    // set it.
    bool Restore()
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Read);
        file.SetVersion(kSaveVersion);
        return mpEngine->Serialize(file);
    }

    // An element made during play, as a bonus given by a script is: a copy of the prototype of its code,
    // or an ale bonus that carries a code no prototype has.
    OWElementBonus* Made(OWrecordCode code)
    {
        // A code without a prototype yields null here and falls back to an ale bonus. The code is
        // then written over whatever the constructor set, which is how a test gets an element that
        // saves but cannot be made again.
        const OWElementObjectMaster* master = OWElementObjectMaster::GetMaster(code);
        auto* bonus = new OWElementBonus(master ? master->mObjectType : OWobjectType::BonusAle, false, 1);
        bonus->muwRecordCode = code;
        mpEngine->AddElement(bonus, false, true);
        return bonus;
    }
};

}   // namespace

TEST_F(LevelState, TheEngineComesBackAsItWasSaved)
{
    OWEngine& engine = *mpEngine;
    engine.mulFrame = 1234;
    engine.mulCheatFlags = 2;
    engine.mbFrozen = true;
    engine.mbWon = true;
    engine.mbLost = true;
    engine.mViewOrigin = ZEGeoPoint2D(64.0f, 32.0f);
    // Factor and level are set as a matching pair: 2.0 belongs to level 2, as 1.0 belongs to level
    // 1.
    engine.mfZoom = 2.0f;
    engine.muwZoomLevel = 2;
    engine.mCameraStart = ZEGeoPoint2D(5.0f, 6.0f);
    engine.muwScrollVerticalStep = 7;
    engine.mShieldVector = ZEGeoVector3D(1.0f, 2.0f, 3.0f);
    engine.InitScriptGlobal(3, -9);
    engine.InitScriptGlobal(40, 12);
    auto* failed = new OWpathRequest;
    failed->muwLayer = 1;
    failed->muwSector = 4;
    failed->mGoal = ZEGeoPoint2D(10.0f, 20.0f);
    failed->mStart = ZEGeoPoint2D(30.0f, 40.0f);
    failed->mulFailureTick = 1200;
    failed->mfDistance = 0.75f;
    failed->mbExtracted = true;
    engine.mlistFailedPathRequests.InsertLast(failed);
    OWElementBonus* given = Made(OWrecordCode::BonusBlazon);
    // Noted before the save because the load makes a new object: the number is what links the two,
    // and the old pointer must not be used after Restore.
    const uint32_t givenNumber = given->GetCreationNumber();
    // A reinforcement, say, that the script knows by its place in the table.
    const int scriptId = OWScript::GetNumberOfActorsInEngine();
    // The entry is appended, so the count taken just before is its index: with n entries in the
    // table, this one lands at n.
    OWScript::AddElement(given);
    engine.mpGameOverElement = given;
    // Both counters are globals and are read once everything that belongs to the save exists.
    // Another bonus is made after the save, so the load has to put the creation counter back
    // rather than leave it where play had taken it.
    const uint32_t counter = gulCreationCounter;
    const uint32_t repulsiveCounter = gulRepulsivePointCounter;
    ASSERT_TRUE(Save());

    // Without these changes a load that read nothing would still pass most of the checks below.
    engine.mulFrame = 1;
    engine.mulCheatFlags = 0;
    engine.mbFrozen = false;
    engine.mViewOrigin = ZEGeoPoint2D(0.0f, 0.0f);
    engine.mfZoom = 1.0f;
    engine.muwScrollVerticalStep = 0;
    engine.mShieldVector = ZEGeoVector3D(0.0f, 0.0f, 0.0f);
    engine.marrayScriptGlobals.Destroy();
    engine.mpGameOverElement = nullptr;
    Made(OWrecordCode::BonusAle);   // made after the save: gone after loading
    ASSERT_TRUE(Restore());

    EXPECT_EQ(engine.mulFrame, 1234u);
    EXPECT_EQ(engine.mulCheatFlags, 2u);
    EXPECT_TRUE(engine.mbFrozen);
    EXPECT_TRUE(engine.mbWon);
    EXPECT_FALSE(engine.mbLost);   // the ends of a mission are decided anew
    EXPECT_EQ(engine.mfZoom, 2.0f);
    EXPECT_EQ(engine.mViewOrigin, ZEGeoPoint2D(64.0f, 32.0f));
    EXPECT_EQ(engine.muwZoomLevel, 2);
    EXPECT_EQ(engine.muwScrollVerticalStep, 7);
    EXPECT_EQ(engine.mShieldVector.z, 3.0f);
    EXPECT_EQ(gulCreationCounter, counter);
    EXPECT_EQ(gulRepulsivePointCounter, repulsiveCounter);
    // Index 40 needs 41 entries, yet the table had grown to 56. The spare ones, 41 to 55, are
    // saved too and return after Destroy.
    ASSERT_EQ(engine.marrayScriptGlobals.Size(), 56u);
    EXPECT_EQ(engine.GetScriptGlobal(3), -9);
    EXPECT_EQ(engine.GetScriptGlobal(40), 12);
    // The list was not emptied before loading, so a size of one also shows that the load replaces
    // the old requests instead of adding to them.
    ASSERT_EQ(engine.mlistFailedPathRequests.Size(), 1u);
    const OWpathRequest* request = engine.mlistFailedPathRequests.Get(0);
    EXPECT_EQ(request->muwLayer, 1);
    EXPECT_EQ(request->muwSector, 4);
    EXPECT_EQ(request->mGoal, ZEGeoPoint2D(10.0f, 20.0f));
    EXPECT_EQ(request->mStart, ZEGeoPoint2D(30.0f, 40.0f));
    EXPECT_EQ(request->mulFailureTick, 1200u);
    EXPECT_EQ(request->mfDistance, 0.75f);
    EXPECT_TRUE(request->mbExtracted);

    // The element made in play is made again, a blazon of its number, and what pointed at it does so
    // again.
    auto* remade = dynamic_cast<OWElementBonus*>(engine.FindElement(givenNumber));
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->GetObjectType(), OWobjectType::BonusBlazon);
    EXPECT_EQ(engine.mpGameOverElement, remade);
    EXPECT_EQ(OWScript::marrayElementsScript.Get(static_cast<unsigned int>(scriptId)), remade);
    EXPECT_EQ(engine.marrayElements.Size(), 1u);
    // The slot's entry, empty, stays where the script finds it.
    EXPECT_EQ(OWScript::marrayElementsScript.Get(engine.muiFirstSlotScriptIndex), nullptr);
}

TEST_F(LevelState, ThrownAndDroppedItemsAreMadeAgainOfTheirKind)
{
    OWEngine& engine = *mpEngine;
    auto* arrow = new OWElementArrow;
    auto* nest = new OWElementWaspNest;
    auto* wasp = new OWElementWasp(nest);
    // The order matters twice: item i must carry the code Arrow + i, and the checks at the end
    // take the arrow at 0, the nest at 4 and the wasp at 5.
    const std::vector<OWElementObject*> items = {
        arrow, new OWElementApple, new OWElementPurse, new OWElementStone, nest,
        wasp,  new OWElementNet,   new OWElementCoin,  new OWElementAle,   new OWElementCape};
    // Holds values, not pointers, since the load replaces the items. A type_index can be copied
    // into the vector, which a type_info cannot.
    struct Made
    {
        uint32_t number;
        OWrecordCode code;
        std::type_index kind;
    };
    std::vector<Made> made;
    for (OWElementObject* item : items) {
        item->Create(true);
        engine.AddElement(item, false, true);
        made.push_back({item->GetCreationNumber(), item->GetRecordCode(), std::type_index(typeid(*item))});
    }
    // The arrow is in flight when the game is saved.
    arrow->mbIgnoreObstacles = true;
    // The throw covers 300 units along x and drops 20. Five ticks leave the arrow short of its
    // target, so the position and cursor entry compared later are values from the middle of the
    // path.
    const ZEGeoPoint3D start(100, 100, 20);
    arrow->ComputeTrajectory(start, OWElementProjectile::ComputeInitialThrowVelocity(
                                        ZEGeoVector3D(start, ZEGeoPoint3D(400, 100, 0)), 0.0f,
                                        arrow->GetGravityFactor(), 3, nullptr));
    for (int tick = 0; tick < 5; ++tick)
        arrow->Hourglass();
    const ZEGeoPoint3D flying = arrow->mSprite.mpoint3DPosition;
    const uint16_t entry = arrow->muwCursorEntry;
    ASSERT_EQ(arrow->mubPhase, OWElementProjectile::Phase::Flying);
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Restore());

    ASSERT_EQ(engine.marrayElements.Size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        const uint16_t code = static_cast<uint16_t>(made[i].code);
        EXPECT_EQ(code, static_cast<uint16_t>(OWrecordCode::Arrow) + i) << "prototypes in record order";
        const OWElement* remade = engine.FindElement(made[i].number);
        ASSERT_NE(remade, nullptr) << code;
        // typeid of the dereferenced base pointer gives the dynamic type, so an item remade with
        // the right code but as another class fails here.
        EXPECT_EQ(std::type_index(typeid(*remade)), made[i].kind) << code;
        EXPECT_EQ(remade->GetRecordCode(), made[i].code) << code;
    }
    const auto* remadeArrow = static_cast<const OWElementArrow*>(engine.FindElement(made[0].number));
    EXPECT_EQ(remadeArrow->mubPhase, OWElementProjectile::Phase::Flying);
    EXPECT_EQ(remadeArrow->muwCursorEntry, entry);
    EXPECT_EQ(remadeArrow->mSprite.mpoint3DPosition, flying);
    const auto* remadeWasp = static_cast<const OWElementWasp*>(engine.FindElement(made[5].number));
    EXPECT_EQ(remadeWasp->mpNest, engine.FindElement(made[4].number)) << "its nest, made again too";
}

TEST_F(LevelState, ValuesThatCannotBeTheEnginesFailTheLoad)
{
    // Each case spoils one value that Save writes without complaint, so the refusal has to come
    // from the reading side. Zoom level 2 loads in other tests, which makes 3 the first level past
    // the table.
    const struct
    {
        const char* what;
        std::function<void(OWEngine&)> spoil;
    } cases[] = {
        {"zoom level beyond the table", [](OWEngine& e) { e.muwZoomLevel = 3; }},
        {"scroll step beyond the ramp", [](OWEngine& e) { e.muwScrollHorizontalStep = 32; }},
        {"camera ramp beyond the ramp", [](OWEngine& e) { e.muwCameraRamp = 40; }},
        {"zoom of nothing", [](OWEngine& e) { e.mfZoom = 0.0f; }},
        {"a zoom factor of nothing", [](OWEngine& e) { e.mafZoomLevels[0] = 0.0f; }},
        {"an element no code makes again", [this](OWEngine&) { Made(static_cast<OWrecordCode>(0x7777)); }},
    };
    for (const auto& c : cases) {
        // Every case starts from a newly loaded level, untouched by the failed load before it. The
        // script tables are static and do not belong to the engine object, so they are cleared
        // between dropping the old engine and loading the next.
        mpEngine.reset();
        OWScript::ClearLevelTables();
        Load();
        c.spoil(*mpEngine);
        ASSERT_TRUE(Save()) << c.what;
        EXPECT_FALSE(Restore()) << c.what;
    }
}

TEST_F(LevelState, ARecordOfAnElementTheListDoesNotNameFailsTheLoad)
{
    const OWElementBonus* given = Made(OWrecordCode::BonusNets);
    ASSERT_TRUE(Save());
    std::string bytes = mFolder.Read("level.sav");
    // The element's header, as both passes of the list write it: its code, then its number.
    std::string header(6, '\0');
    const auto code = static_cast<uint16_t>(OWrecordCode::BonusNets);
    const uint32_t number = given->GetCreationNumber();
    // Both fields are stored low byte first: a number of 0x0123 is searched for as 23 01 00 00.
    for (size_t k = 0; k < 2; ++k)
        header[k] = static_cast<char>(code >> (8 * k));
    for (size_t k = 0; k < 4; ++k)
        header[2 + k] = static_cast<char>(number >> (8 * k));
    const size_t first = bytes.find(header);
    ASSERT_NE(first, std::string::npos);
    // The search resumes behind the first match, so it finds the copy in the element's own record
    // and leaves the list's copy intact.
    const size_t second = bytes.find(header, first + header.size());
    ASSERT_NE(second, std::string::npos);
    // Offset 2 skips the code and hits the low byte of the number; flipping bit 6 turns 5 into 69,
    // for example. The file keeps its length, so the load fails over the mismatch and not for want
    // of bytes.
    bytes[second + 2] = static_cast<char>(bytes[second + 2] ^ 0x40);   // a number that no element has
    mFolder.Write("level.sav", bytes);
    EXPECT_FALSE(Restore());
}

TEST_F(LevelState, ATruncatedSaveFailsAndSaysSo)
{
    // A global to find in the middle of the file; a file that ends in a record's signature is fatal.
    const std::string marker = "\x8D\x7C\x6B\x5A";
    // Stored low byte first, this value becomes the marker bytes 8D 7C 6B 5A. Their offset plus 2
    // then cuts the file halfway through the entry.
    mpEngine->InitScriptGlobal(0, 0x5A6B7C8D);
    ASSERT_TRUE(Save());
    const std::string bytes = mFolder.Read("level.sav");
    const size_t global = bytes.find(marker);
    ASSERT_NE(global, std::string::npos);
    // It ends in the first field, in the view block, in a script global and in the shield's element.
    for (size_t length : {size_t(0), size_t(3), size_t(60), global + 2, bytes.size() - 1}) {
        // Each cut is taken from the copy in memory, so one truncation does not shorten the next.
        // The engine is not rebuilt in between: every load starts from what the failed one before
        // it left.
        mFolder.Write("level.sav", bytes.substr(0, length));
        EXPECT_FALSE(Restore()) << length;
    }
}

TEST_F(LevelState, ElementReferencesAreCreationNumbers)
{
    OWEngine& engine = *mpEngine;
    OWElementBonus* bonus = Made(OWrecordCode::BonusAle);
    auto* animation = new OWElementFX(OWelementKind::FX);
    engine.AddElement(animation, false, true);
    {
        // The inner scope closes the file before its bytes are read back.
        ZEFile file(mFolder / "refs", ZEfileMode::Write);
        OWElement* none = nullptr;
        OWElement* any = bonus;
        OWElementFX* fx = animation;
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, none));
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, any));
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, fx));
        uint32_t unknown = 0x00BADBAD;
        file.Serialize(unknown);
    }
    const std::string bytes = mFolder.Read("refs");
    // Four references of four bytes each; null is stored as FF FF FF FF.
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\xFF'));

    ZEFile file(mFolder / "refs", ZEfileMode::Read);
    // Each pointer starts out as the opposite of what is expected, so a call that left it
    // untouched would be noticed.
    OWElement* none = bonus;
    OWElement* any = nullptr;
    OWElementBonus* wrongKind = bonus;   // the animation's number, read into a bonus
    OWElement* unknown = bonus;
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, none));
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, any));
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, wrongKind));
    // A number that matches no element is not an error: the call succeeds and gives null, as it
    // does for an element of the wrong class.
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, unknown));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(any, bonus);
    EXPECT_EQ(wrongKind, nullptr);
    EXPECT_EQ(unknown, nullptr);
    OWElement* past = bonus;
    // The four reads have used up the 16 bytes; running out of data is what makes the call return
    // false.
    EXPECT_FALSE(OWEngine::SerializeElementPointer(file, past));
}

TEST_F(LevelState, ScriptVariablesKeepTheirElementsAndLocations)
{
    OWEngine& engine = *mpEngine;
    OWElementBonus* bonus = Made(OWrecordCode::BonusAle);
    OWElementBonus stray(OWobjectType::BonusAle, false, 1);   // never filed with the level
    OWPointScript point;
    point.x = 12.5f;
    point.y = 30.0f;
    point.muwLayer = 0;
    point.mbActive = false;
    // The area is one of the grid's own sectors, so after reading the pointer can be compared with
    // the very same object.
    point.mpMotionArea = engine.mpFastFindGrid->marraySectors.Get(mMap.SerialOfArea(0, 0));
    {
        ZEFile file(mFolder / "vars", ZEfileMode::Write);
        OWElement* filed = bonus;
        OWElement* gone = &stray;
        OWPointScript* none = nullptr;
        OWPointScript* location = &point;
        ASSERT_TRUE(OWEngine::SerializeActor(file, filed));
        ASSERT_TRUE(OWEngine::SerializeActor(file, gone));
        ASSERT_TRUE(OWEngine::SerializeLocation(file, none));
        ASSERT_TRUE(OWEngine::SerializeLocation(file, location));
    }
    const std::string bytes = mFolder.Read("vars");
    // Bytes 0 to 3 hold the number of the filed bonus and 4 to 7 the stray one, which is written
    // like null because the level does not know it.
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\xFF'));
    EXPECT_EQ(bytes[8], '\0');   // a location of none is one byte

    ZEFile file(mFolder / "vars", ZEfileMode::Read);
    OWElement* filed = nullptr;
    OWElement* gone = bonus;
    OWPointScript* none = &point;
    OWPointScript* location = nullptr;
    ASSERT_TRUE(OWEngine::SerializeActor(file, filed));
    ASSERT_TRUE(OWEngine::SerializeActor(file, gone));
    ASSERT_TRUE(OWEngine::SerializeLocation(file, none));
    ASSERT_TRUE(OWEngine::SerializeLocation(file, location));
    EXPECT_EQ(filed, bonus);
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(none, nullptr);
    ASSERT_NE(location, nullptr);
    // Reading creates a new location instead of finding the old one, so the contents are compared
    // field by field.
    EXPECT_NE(location, &point);
    EXPECT_EQ(static_cast<ZEGeoPoint2D>(*location), ZEGeoPoint2D(12.5f, 30.0f));
    EXPECT_FALSE(location->mbActive);
    EXPECT_EQ(location->mpMotionArea, point.mpMotionArea);
    // The storage owns what was read, none included, until the level ends.
    ASSERT_EQ(OWScript::mlistLocationStorage.Size(), 2u);
    // Index 0 belongs to the location of none, which was read first.
    EXPECT_EQ(OWScript::mlistLocationStorage.Get(1), location);
}

TEST_F(LevelState, AZoomDroppedBySavingLeavesTheLevelOfItsFactor)
{
    const struct
    {
        const char* what;
        bool pending;
        bool zooming;
    } cases[] = {{"accepted, not started", true, false}, {"under way", false, true}};
    for (const auto& c : cases) {
        OWEngine& engine = *mpEngine;
        engine.mfZoom = 1.0f;
        engine.muwZoomLevel = 2;   // an accepted zoom moves the level first
        engine.mbZoomInPending = c.pending;
        engine.mbZoomingIn = c.zooming;
        ASSERT_TRUE(Save()) << c.what;
        // Checked before any load: saving itself changes the running engine, taking the level from
        // 2 back to 1, where the factor 1.0 belongs, and clearing both flags.
        EXPECT_EQ(engine.muwZoomLevel, 1) << c.what;
        EXPECT_FALSE(engine.mbZoomInPending || engine.mbZoomingIn) << c.what;
        ASSERT_TRUE(Restore()) << c.what;
        EXPECT_EQ(engine.muwZoomLevel, 1) << c.what;
        EXPECT_EQ(engine.mfZoom, 1.0f) << c.what;
    }
}

TEST_F(LevelState, TheFollowCameraHoldsItsActorWhereItStandsAfterLoading)
{
    OWEngine& engine = *mpEngine;
    auto* guard = new OWElementActorCivilian(false, nullptr);
    guard->mSprite.mpointMapPosition = ZEGeoPoint2D(300.0f, 200.0f);
    engine.AddElement(guard, false, true);
    // This puts the guard's number below the first one given out in play, so the load keeps the
    // object instead of making it again and the pointer can still be compared afterwards.
    engine.mulFirstPCCreationNumber = gulCreationCounter;   // as if the level files had brought it
    engine.mViewOrigin = ZEGeoPoint2D(100.0f, 50.0f);
    engine.mbFollowing = true;
    engine.mpFollowElement = guard;
    ASSERT_TRUE(Save());
    // Values the load has to replace: the follow point is worked out anew, while speed and
    // countdown return to zero.
    engine.mFollowPoint = ZEGeoPoint2D(-7.0f, -7.0f);
    engine.mFollowSpeed = ZEGeoVector2D(3.0f, 3.0f);
    engine.muwFollowCountdown = 9;
    // What the script's run-time locations held belongs to the level being replaced.
    OWScript::mlistLocationStorage.InsertLast(new OWPointScript);
    ASSERT_TRUE(Restore());
    EXPECT_EQ(engine.mpFollowElement, guard);
    // The guard's map position less the view origin: 300 - 100 = 200 and 200 - 50 = 150.
    EXPECT_EQ(engine.mFollowPoint, ZEGeoPoint2D(200.0f, 150.0f));
    EXPECT_EQ(engine.mFollowSpeed.x, 0.0f);
    EXPECT_EQ(engine.muwFollowCountdown, 0);
    EXPECT_EQ(OWScript::mlistLocationStorage.Size(), 0u);
}

// The view block is written field by field in the layout the game has always stored, 320 bytes with its
// two paddings zero.
TEST_F(LevelState, TheViewBlockKeepsItsStoredLayout)
{
    OWEngine& engine = *mpEngine;
    // Three probes with known values, placed near the start, near offset 280 and in the last eight
    // bytes, so a field added, dropped or resized between them shifts at least one.
    engine.muwScrollHorizontalStep = 3;
    engine.muwZoomLevel = 2;
    engine.mScrollOffset = ZEGeoVector2D(1.5f, -2.0f);
    {
        ZEFile file(mFolder / "view.sav", ZEfileMode::Write);
        file.SetVersion(kSaveVersion);
        ASSERT_TRUE(engine.SerializeViewBlock(file));
    }
    std::ifstream in(mFolder / "view.sav", std::ios::binary);
    // The stream iterators take the raw bytes without skipping whitespace. The extra parentheses
    // keep the line from being parsed as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 320u);
    // The step is a 16-bit value stored low byte first, so 3 reads as 03 00.
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 0);
    for (const size_t padding : {6u, 7u, 282u, 283u})
        EXPECT_EQ(bytes[padding], 0) << padding;
    EXPECT_EQ(bytes[280], 2);
    float offsetX = 0.0f;
    // Copied out because reading a float through a cast byte pointer would break the aliasing
    // rules.
    std::memcpy(&offsetX, &bytes[312], sizeof offsetX);
    EXPECT_EQ(offsetX, 1.5f);
}

// The table grows past the index a script asked for; the save holds it whole and loads back whole.
TEST_F(LevelState, TheScriptsHighestGlobalComesBackFromTheSave)
{
    OWEngine& engine = *mpEngine;
    // The limit itself is excluded, so this is the last index a script may use.
    const uint32_t highest = OWEngine::kScriptGlobalLimit - 1;
    engine.InitScriptGlobal(highest, 77);
    const unsigned int size = engine.marrayScriptGlobals.Size();
    // The table is larger than the limit on indices, so a load that refused any size above that
    // limit would reject a valid save.
    ASSERT_GT(size, OWEngine::kScriptGlobalLimit);
    ASSERT_TRUE(Save());
    engine.marrayScriptGlobals.Destroy();
    ASSERT_TRUE(Restore());
    EXPECT_EQ(engine.marrayScriptGlobals.Size(), size);
    EXPECT_EQ(engine.GetScriptGlobal(highest), 77);
}
