// A small level on disk, loaded into a real level engine: a yard of 1000 by 700 pixels on one floor,
// its pictures, its proto-level file and its mission file, written the way the level files hold them.
// A test adds the chunks it needs before it loads.
#pragma once

#include "game/campaign/OWMission.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWScript.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/sprites/ItemSprites.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "sampledata/level/SDChunkWriter.h"
#include "sampledata/level/SDLevelMap.h"
#include "sampledata/level/SDPathGraph.h"
#include "support/TemporaryFolder.h"
#include "support/TestScreen.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEPictureSixteen.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One start slot as the mission file stores it.
struct TestSlot
{
    uint16_t x = 100, y = 100;
    // The loader keeps the low 16 bits as the direction, so 0x00050003 reads back as 3.
    uint32_t valueA = 0;
    uint32_t animation = 0;
    uint16_t projectionArea = 0xFFFF;
    // 0xFFFF means no sector. Another value has to be the serial of an area the level has, or the
    // load stops.
    uint16_t sector = 0xFFFF;
    uint16_t layer = 0;
    uint32_t material = 0;
    std::array<uint8_t, 10> flags{};
    std::string script;   // empty: no script byte set
    uint8_t kind = 0;

    // The record has no field tags, so the order and width of these writes are the format. Without
    // a script a slot takes 34 bytes; with "Ambusher" it takes 44, for a 2-byte length and 8
    // characters.
    void Write(SDChunkWriter& out) const
    {
        out.U16(x);
        out.U16(y);
        out.U32(valueA);
        out.U32(animation);
        out.U16(projectionArea);
        out.U16(sector);
        out.U16(layer);
        out.U32(material);
        for (uint8_t flag : flags)
            out.U8(flag);
        out.U8(script.empty() ? 0 : 1);
        if (!script.empty())
            WriteString(out, script);
        // Comes after the optional script, so its offset within the record varies and a reader has
        // to deal with the script first.
        out.U8(kind);
    }

    // A 16-bit length and then the characters, with no terminator. The text must stay below 65536
    // characters, or the length would be cut short.
    static void WriteString(SDChunkWriter& out, const std::string& text)
    {
        out.U16(static_cast<uint16_t>(text.size()));
        out.Bytes(std::vector<uint8_t>(text.begin(), text.end()));
    }
};

// Runs a load from files to engine. SetUp prepares the folders, options and map, then a test
// writes pictures, proto-level and mission, and finally calls Load. The files may be written in
// any order, but all have to be there before Load.
class LevelTest : public ::testing::Test
{
protected:
    using Chunks = std::function<void(SDChunkWriter&)>;

    static constexpr uint32_t kLevelId = 0x4259;
    static constexpr uint16_t kMapWidth = 1000;
    static constexpr uint16_t kMapHeight = 700;
    static constexpr uint32_t kGroundMaterial = 3;
    static constexpr uint32_t kSpriteStamp = 0x1E7E1;

    void SetUp() override
    {
        TestScreen();
        // The engine makes the item prototypes, which read their sprites below "Data" of the working
        // folder.
        mPreviousFolder = std::filesystem::current_path();
        // Has to come before WriteLoadingPictures, which opens its file by a path relative to the
        // working folder.
        std::filesystem::current_path(mFolder.Path());
        WriteItemSprites(mFolder, kSpriteStamp);
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
        // The options are global, so they are kept before the next lines overwrite them, and
        // TearDown puts them back.
        mSavedOptions = gGlobalOptions;
        gGlobalOptions.SetStartValues();
        gGlobalOptions.strLevelsFolder = mFolder / "Levels";
        gGlobalOptions.strTextFolder = mFolder / "Text";
        gGlobalOptions.bScriptsEnabled = false;
        std::filesystem::create_directories(mFolder.Path() / "Text");
        std::filesystem::create_directories(mFolder.Path() / "Levels");
        WriteLoadingPictures();
        mProfile.id = 77;
        mProfile.levelName = "Yard";
        mProfile.missionFile = "YardRaid";
        mMission.mpProfile = &mProfile;
        mMap.AddArea(0, SDOutline::Box(0, 0, kMapWidth, kMapHeight));
        // One layer only, so layer 0 is the only floor that slots, bonuses and tactical points can
        // name.
        mGraph.mLayers = {{{}}};
    }

    // The loading screen's three pictures, one pixel each: every level load shows them.
    void WriteLoadingPictures()
    {
        std::filesystem::create_directories(mFolder.Path() / "Data" / "Interface");
        ZEFile file("Data/Interface/Loading.pak", ZEfileMode::Write);
        ZEDrawManager& screen = TestScreen();
        const uint32_t surface = screen.CreateSurface(1, 1, 0, false);
        screen.Fill(surface, nullptr, 0, ZEBlitFlags());
        ZEPictureSixteen picture;
        picture.LoadFromSurface(screen, surface);
        // The same picture goes into the stream three times, one after another, as all three are
        // read from one file.
        for (int i = 0; i < 3; ++i)
            picture.SaveToStream(file);
        screen.DeleteSurface(surface);
    }

    void TearDown() override
    {
        // The engine goes first, while the tables, item prototypes and sprites its elements may
        // refer to still exist.
        mpEngine.reset();
        OWScript::ClearLevelTables();
        OWElementObjectMaster::DeleteMasters();
        OWSpriteScriptor::DeleteInstance();
        gGlobalOptions = mSavedOptions;
        // The working folder has to be left before mFolder is destroyed, since some systems refuse
        // to delete a folder in use.
        std::filesystem::current_path(mPreviousFolder);
    }

    // A picture stream of plain pixels, as the level's background and minimap are stored.
    void WritePicture(const std::string& name, uint16_t width, uint16_t height, int pixelBytes = -1) const
    {
        SDChunkWriter out;
        out.U16(width);
        out.U16(height);
        out.U32(0);
        // By default two bytes a pixel, so 100 by 70 makes 14000 bytes. A caller can pass another
        // count to write a picture whose data does not fit its size. The cast keeps the product in
        // 32 bits unsigned.
        const uint32_t size = pixelBytes < 0 ? uint32_t(width) * height * 2 : uint32_t(pixelBytes);
        out.U32(size);
        out.Bytes(std::vector<uint8_t>(size, 0x11));
        ASSERT_TRUE(out.Write(mFolder / ("Levels/" + name)));
    }

    void WriteDayPictures() const
    {
        std::filesystem::create_directories(mFolder.Path() / "Levels/Day");
        // The base name has to match the "yard" that WriteMission stores, as the loader finds both
        // pictures by it.
        WritePicture("Day/yard.map", kMapWidth, kMapHeight);
        WritePicture("Day/yard.min", 100, 70);
    }

    // Writes the smallest proto-level that loads. Additional chunks land inside the outer chunk
    // after the standard ones, and an empty function adds none.
    void WriteProto(const Chunks& more = {}) const
    {
        SDChunkWriter out;
        out.Begin("MEUH", 2);
        out.Begin("STAT", 2);
        mMap.WriteMotionGridPart(out);
        mGraph.Write(out);
        out.End();
        out.Begin("SPOK", 3);
        out.U32(kLevelId);
        out.U8(1);
        out.U32(kGroundMaterial);
        out.End();
        if (more)
            more(out);
        out.End();
        ASSERT_TRUE(out.Write(mFolder / "Levels/Yard.owp"));
    }

    // The ambiance decides which folders the pictures are looked for in, so it has to suit the
    // pictures the test wrote.
    void WriteMission(uint32_t ambiance, const Chunks& more = {}) const
    {
        SDChunkWriter out;
        out.Begin("DUTY", 2);
        out.Begin("FOOT", 4);
        out.U32(kLevelId);
        out.U32(ambiance);
        TestSlot::WriteString(out, "yard");
        out.U32(0);
        out.End();
        if (more)
            more(out);
        out.End();
        ASSERT_TRUE(out.Write(mFolder / "Levels/YardRaid.owm"));
    }

    OWEngine& Load()
    {
        mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        // The reference returned holds until mpEngine is reset or Load is called again.
        EXPECT_TRUE(mpEngine->InitializeFromMission(&mMission));
        return *mpEngine;
    }

    static void Actors(SDChunkWriter& out, const std::vector<std::function<void(SDChunkWriter&)>>& parts)
    {
        out.Begin("BOYZ", 3);
        // The count has to equal the parts written after it, so it is taken from the same vector.
        out.U16(static_cast<uint16_t>(parts.size()));
        for (const auto& part : parts)
            part(out);
        out.End();
    }

    static std::function<void(SDChunkWriter&)> Slots(const std::vector<TestSlot>& slots)
    {
        // Captures the slots by value, since the function runs later, when the vector passed in
        // may be gone.
        return [slots](SDChunkWriter& out) {
            out.Begin("SCOT", 4);
            out.U16(static_cast<uint16_t>(slots.size()));
            for (const TestSlot& slot : slots)
                slot.Write(out);
            out.End();
        };
    }

    // Declared first and so destroyed last, after every member that may still use files in it.
    TemporaryFolder mFolder;
    OWglobalOptions mSavedOptions;
    std::filesystem::path mPreviousFolder;
    OWFrameHolder mHolder;
    OWMissionProfile mProfile;
    OWMission mMission;
    SDLevelMap mMap;
    SDPathGraph mGraph;
    std::unique_ptr<OWEngine> mpEngine;
};
