/*
 * Loads small levels from files written by the fixture and checks what the engine makes of them.
 * The first tests cover accepted input: chunks in varying order, pictures found through the
 * ambiance, and start slots read back field by field. Then come damaged files and pictures, which
 * must end the process with exit code 1 and a fitting message. The last two show what is tolerated
 * or looked up elsewhere, namely differing level ids and a level's own loading pictures. Tests
 * that look at single slots load a level first and then hand a separate slot chunk straight to the
 * reader.
 */
#include "LevelFixture.h"

#include "game/campaign/OWbeamMe.h"
#include "game/map/OWFastFindGrid.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <filesystem>

namespace {

// Each named ambiance is a bit of its own. The 3 used further down is day and fog together and is
// treated as neither.
constexpr uint32_t kDay = 1;
constexpr uint32_t kFog = 2;
constexpr uint32_t kNight = 4;
constexpr uint32_t kAttack = 8;

}   // namespace

TEST_F(LevelTest, ALevelLoadsWhateverItsChunksAndTheirOrder)
{
    WriteDayPictures();
    WriteProto([](SDChunkWriter& out) {
        out.Begin("BGND", 1);   // an old background chunk, passed over
        // The payload is there to be skipped by its size. If the loader stepped over the header
        // alone, it would take these bytes for the next chunk.
        out.U32(0xDEADBEEF);
        out.End();
        out.Begin("ZZZZ", 7);   // a chunk nobody knows
        out.U16(3);
        out.End();
    });
    WriteMission(kNight, [](SDChunkWriter& out) {
        // An unknown chunk with no content at all, placed ahead of the actors, so skipping has to
        // work for size zero too.
        out.Begin("QQQQ", 1);
        out.End();
        Actors(out, {Slots({TestSlot{}, TestSlot{}}),
                     [](SDChunkWriter& o) {
                         o.Begin("MEOW", 1);
                         o.U32(5);
                         o.End();
                     },
                     [](SDChunkWriter& o) {
                         o.Begin("OILE", 3);
                         // A count of zero: the part is present but lists nothing, and the load
                         // must go on to the next one.
                         o.U16(0);
                         o.End();
                     },
                     [](SDChunkWriter& o) {
                         o.Begin("BOOM", 5);
                         o.U16(0);
                         o.End();
                     }});
        // Tenants of a building the level does not have are read past.
        out.Begin("CAVE", 3);
        out.U16(1);
        out.U16(1);
        out.U16(40);
        out.U8(1);
        out.End();
    });

    OWEngine& engine = Load();
    EXPECT_EQ(engine.msLevelName, "Yard");
    EXPECT_EQ(engine.msMissionName, "YardRaid");
    EXPECT_TRUE(engine.mbForestLevel);
    EXPECT_EQ(engine.muiAmbiance, kNight);
    EXPECT_EQ(engine.muwViewRadius, 300);
    EXPECT_EQ(engine.mMapSize.x, 1000.0f);
    EXPECT_EQ(engine.mMapSize.y, 700.0f);
    // Blocks of 64 pixels; the part of a block at the edge gets none. The grid keeps rows of its own
    // below the map.
    EXPECT_EQ(engine.mpFastFindGrid->muwWidth, 15);
    EXPECT_EQ(engine.mpFastFindGrid->muwHeight, 10 + OWFastFindGrid::kExtraRows);
    EXPECT_TRUE(engine.mpFastFindGrid->IsFinalized());
    EXPECT_EQ(static_cast<uint32_t>(engine.mpFastFindGrid->mDefaultMaterial), kGroundMaterial);
    EXPECT_NE(engine.muiBackgroundSurface, 0u);
    EXPECT_NE(engine.muiMinimapSurface, 0u);

    // No team came to the two slots: the script finds them empty, in slot order.
    EXPECT_EQ(engine.muiBeamMeCount, 2u);
    // The two slots are the last entries of the table. Null entries keep their places, so script
    // indexes stay the same whether or not anyone came.
    ASSERT_EQ(OWScript::marrayElementsScript.Size(), engine.muiFirstSlotScriptIndex + 2);
    EXPECT_EQ(OWScript::marrayElementsScript.Get(engine.muiFirstSlotScriptIndex), nullptr);
    EXPECT_EQ(OWScript::marrayElementsScript.Get(engine.muiFirstSlotScriptIndex + 1), nullptr);
}

TEST_F(LevelTest, TheAmbianceChoosesThePicturesTheShadowsAndTheViewRadius)
{
    // The map and the minimap are looked for separately, first in the folder of the ambiance, then
    // in Day, then beside the folders. In the fog case the map comes from Fog and the minimap from
    // Day, and in the last case the map is in Day while the minimap lies beside it. Ambiance 3 has
    // no folder and gets a view radius of 0.
    const struct
    {
        const char* what;
        uint32_t ambiance;
        const char* mapFolder;
        const char* minimapFolder;
        uint16_t radius;
        std::array<uint8_t, 3> shadow;
    } cases[] = {
        {"day pictures on a night level", kNight, "Day/", "Day/", 300, {0, 0, 0}},
        {"own fog map, day minimap", kFog, "Fog/", "Day/", 300, {85, 77, 90}},
        {"pictures beside the folders", kAttack, "", "", 400, {45, 45, 35}},
        {"an ambiance of no folder", 3, "", "", 0, {45, 45, 35}},
        {"day", kDay, "Day/", "", 400, {45, 45, 35}},
    };
    for (const auto& c : cases) {
        // A picture left from an earlier case could be found in place of the one meant. The level
        // files lie in the same folder, so they are written again for each case.
        std::filesystem::remove_all(mFolder.Path() / "Levels");
        for (const char* folder : {"Day", "Fog", "Attack"})
            std::filesystem::create_directories(mFolder.Path() / "Levels" / folder);
        // The size differs on purpose from the 1000 by 700 of the fixture's map outline, which
        // shows that the map size comes from the picture.
        WritePicture(std::string(c.mapFolder) + "yard.map", 640, 448);
        WritePicture(std::string(c.minimapFolder) + "yard.min", 64, 44);
        WriteProto();
        WriteMission(c.ambiance);
        OWEngine& engine = Load();
        EXPECT_EQ(engine.mMapSize.x, 640.0f) << c.what;
        EXPECT_EQ(engine.muwViewRadius, c.radius) << c.what;
        EXPECT_EQ(engine.muwShadowColour, TestScreen().CreateColor(c.shadow[0], c.shadow[1], c.shadow[2]))
            << c.what;
        EXPECT_EQ(TestScreen().GetWidth(engine.muiMinimapSurface), 64) << c.what;
        // The engine ends before the next one is built, and the static script tables are emptied
        // for it.
        mpEngine.reset();
        OWScript::ClearLevelTables();
    }
}

TEST_F(LevelTest, StartSlotsAreReadFieldByField)
{
    WriteDayPictures();
    WriteProto();
    WriteMission(kDay);
    // The mission has no slots of its own. The engine is needed for its floors, zones and default
    // material, against which the slots are read.
    OWEngine& engine = Load();

    TestSlot plain;
    plain.x = 120;
    plain.y = 340;
    plain.valueA = 0x00050003;   // only the low half is kept
    plain.animation = 6;
    plain.sector = mMap.SerialOfArea(0, 0);
    plain.material = 2;
    // Byte n gives bit n. The lowest bits here are 1, 0, 1 and then zeros, as 0xFE has its lowest
    // bit clear, so the result is binary 101, or 0x005.
    plain.flags = {1, 0, 3, 0, 0, 0, 0, 0, 0, 0xFE};   // the lowest bit of each byte counts
    plain.kind = 4;
    TestSlot scripted;
    scripted.material = 9;   // beyond the materials: the level's own
    scripted.script = "Ambusher";
    SDChunkWriter out;
    // Writes the whole chunk, header included, since the reader is called on a stream that starts
    // there.
    Slots({plain, scripted})(out);
    const std::string path = mFolder / "slots";
    ASSERT_TRUE(out.Write(path));

    std::vector<OWbeamMe> slots;
    ZEFile file(path, ZEfileMode::Read);
    engine.InitializeBeamMeFromMissionStream(file, slots);
    ASSERT_EQ(slots.size(), 2u);
    // The count comes from this direct call, as the mission loaded before had no slots.
    EXPECT_EQ(engine.muiBeamMeCount, 2u);
    EXPECT_EQ(slots[0].mPosition, ZEGeoPoint2D(120.0f, 340.0f));
    EXPECT_EQ(slots[0].muwDirection, 3);
    EXPECT_EQ(slots[0].mulAnimation, static_cast<OWanimation>(6));
    EXPECT_EQ(slots[0].muwSector, plain.sector);
    EXPECT_EQ(slots[0].mucMaterial, 2);
    EXPECT_EQ(slots[0].mAbilities.GetBits(), 0x005);
    EXPECT_EQ(slots[0].mRequiredHero, OWbeamMeHero::Tarlen);
    EXPECT_EQ(slots[0].msScriptClass, "");
    EXPECT_EQ(slots[0].muwSlotNumber, 0);
    // Material 9 is out of range, so the slot gets the level's ground material, 3, while the 2 of
    // the first slot is kept.
    EXPECT_EQ(slots[1].mucMaterial, kGroundMaterial);
    EXPECT_EQ(slots[1].msScriptClass, "Ambusher");
    // The fixture's default of 0xFFFF passes as "no sector" and is not checked against the zones
    // of the level.
    EXPECT_EQ(slots[1].muwSector, OWbeamMe::kNone);
    EXPECT_EQ(slots[1].muwSlotNumber, 1);
}

// The slot's projection area is an index among the level's sight obstacles, kept as it stands: the
// character placed there stands on none when the level has no such obstacle.
TEST_F(LevelTest, AStartSlotKeepsItsProjectionAreaAsItStands)
{
    WriteDayPictures();
    WriteProto();
    TestSlot slot;
    slot.projectionArea = 300;
    // The slot goes through a full load first, which proves that an obstacle index the level lacks
    // does not stop it. Reading it again below shows the value itself.
    WriteMission(kDay, [slot](SDChunkWriter& out) { Actors(out, {Slots({slot})}); });
    OWEngine& engine = Load();

    SDChunkWriter out;
    Slots({slot})(out);
    const std::string path = mFolder / "slots";
    ASSERT_TRUE(out.Write(path));
    std::vector<OWbeamMe> slots;
    ZEFile file(path, ZEfileMode::Read);
    engine.InitializeBeamMeFromMissionStream(file, slots);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].muwProjectionArea, 300);
}

TEST_F(LevelTest, DamagedLevelFilesStopTheGame)
{
    WriteDayPictures();
    WriteProto();
    // The messages are regular expressions, so the parentheses in them are escaped. Each case
    // damages one thing in a mission that would otherwise load.
    const struct
    {
        const char* what;
        Chunks mission;
        const char* message;
    } cases[] = {
        {"slot above the floors",
         [](SDChunkWriter& out) {
             TestSlot slot;
             // With one floor the highest valid layer is 0.
             slot.layer = 5;
             Actors(out, {Slots({slot})});
         },
         "Beam-me at \\(100.000000,100.000000\\) lying on wrong layer \\(5\\)"},
        {"bonus above the floors",
         [](SDChunkWriter& out) {
             out.Begin("ZORG", 2);
             out.U16(1);
             out.U16(0x4001);   // an ale
             out.U16(1);
             out.U16(100);
             out.U16(100);
             out.U16(0xFFFF);   // the default motion area
             // 0xFC00 is 64512 unsigned but negative as a signed 16-bit number. A signed
             // comparison with the floor count would let it pass, and the number in the message
             // shows it is treated as unsigned.
             out.U16(0xFC00);
             out.U8(1);
             out.U8(0);
             out.End();
         },
         "bonus on layer 64512 of a level of 1 floors"},
        // The soldiers walk to the tactical points: their layers name the cells the walk is checked in.
        {"ambush point above the floors",
         [](SDChunkWriter& out) {
             out.Begin("HIRN", 2);
             out.U16(1);
             out.Begin("BUSH", 2);
             out.U16(1);
             out.U16(200);
             out.U16(300);
             out.U16(0xFFFF);   // the default motion area
             // The layer is the last field of the point, after x, y and the motion area. The area
             // is the default one and passes, so the layer is what stops the load.
             out.U16(7);
             out.End();
             out.End();
         },
         "An ambush point on layer 7 of a level of 1 floors"},
        {"search direction above the floors",
         [](SDChunkWriter& out) {
             out.Begin("HIRN", 2);
             out.U16(1);
             out.Begin("HOLE", 2);
             out.U16(1);
             out.U16(200);
             out.U16(300);
             out.U16(0xFFFF);   // no motion area
             out.U16(2);
             out.U16(4);
             out.End();
             out.End();
         },
         "A search direction on layer 2 of a level of 1 floors"},
        {"slot on a zone the level lacks",
         [](SDChunkWriter& out) {
             TestSlot slot;
             // The yard has a single area, so no zone has this serial. Only 0xFFFF may stand for
             // none.
             slot.sector = 900;
             Actors(out, {Slots({slot})});
         },
         "lying on wrong sector \\(900\\)"},
        {"unknown part of the actors",
         [](SDChunkWriter& out) {
             Actors(out, {[](SDChunkWriter& o) {
                        // Inside the actor chunk an unknown part is fatal, whereas an unknown
                        // chunk at the level above is passed over, as the first test shows.
                        o.Begin("XXXX", 1);
                        o.End();
                    }});
         },
         "Unknow sub chunk XXXX in actor chunk"},
        {"proto-level patches in the mission",
         [](SDChunkWriter& out) {
             out.Begin("TUPO", 3);
             out.U16(0);
             out.End();
         },
         "Expected chunk POUF, found TUPO"},
    };
    for (const auto& c : cases) {
        WriteMission(kDay, c.mission);
        // EXPECT_EXIT runs Load in a child process, because the loader ends the program. The
        // engine made there never reaches this process, so the loop can go on to the next case.
        EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1), c.message) << c.what;
    }
}

TEST_F(LevelTest, APictureThatIsMissingOrCannotBeReadStopsTheGame)
{
    WriteProto();
    WriteMission(kDay);
    std::filesystem::create_directories(mFolder.Path() / "Levels/Day");
    // The minimap is present, so the missing map is the only thing that can stop the load.
    WritePicture("Day/yard.min", 10, 10);
    EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1),
                "Unable to find map file yard in directory .*Levels \\(ambiance /Day/\\)");

    // Raw pixels that do not make the picture's size.
    WritePicture("Day/yard.map", 100, 100, 500);
    EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1), "Unable to read map file .*yard.map");

    // The map has to be whole again here, as it is loaded before the minimap and would stop the
    // load first.
    WritePicture("Day/yard.map", 100, 100);
    std::filesystem::remove(mFolder.Path() / "Levels/Day/yard.min");
    EXPECT_EXIT(Load(), ::testing::ExitedWithCode(1), "Unable to find mini-map file yard");
}

TEST_F(LevelTest, TheLevelIdsOfTheTwoFilesNeedNotMatch)
{
    WriteDayPictures();
    WriteProto();
    // Written out by hand because WriteMission always stores the same id as the proto-level.
    SDChunkWriter out;
    out.Begin("DUTY", 2);
    out.Begin("FOOT", 4);
    out.U32(kLevelId + 1);
    out.U32(kDay);
    TestSlot::WriteString(out, "yard");
    out.U32(0);
    out.End();
    out.End();
    ASSERT_TRUE(out.Write(mFolder / "Levels/YardRaid.owm"));
    // A map width of 1000 shows that the load got as far as the pictures despite the different
    // ids.
    EXPECT_EQ(Load().mMapSize.x, 1000.0f);
}

TEST_F(LevelTest, TheLoadingScreenTakesTheLevelsOwnPicturesFromTheFolderOfItsAmbiance)
{
    WriteDayPictures();
    WriteProto();
    // Fog has no map pictures of its own here, so those come from Day, while the loading pictures
    // must come from the fog folder.
    WriteMission(kFog);
    // Only the fog folder holds the level's own loading pictures; the shared ones are gone, so a load
    // that looked anywhere else would find none.
    std::filesystem::create_directories(mFolder.Path() / "Levels/02");
    // A rename and not a copy, so the shared file is gone and cannot stand in for the level's own.
    std::filesystem::rename(mFolder.Path() / "Data/Interface/Loading.pak",
                            mFolder.Path() / "Levels/02/Yard.pak");
    EXPECT_EQ(Load().muiAmbiance, kFog);
}
