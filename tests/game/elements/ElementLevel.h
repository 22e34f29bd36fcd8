// A small real level for the element tests: a yard of one floor with a wall standing in it, read through
// the grid's own chunk readers from files the sample-data level writer made; a sprite bank and the
// sprite scripts of every item, each with a rest, a flying and a spread row.
#pragma once

#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/level/OWEngine.h"
#include "game/map/MapRecords.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sprites/ItemSprites.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSpriteScriptor.h"
#include "game/sprites/SpriteDataFiles.h"
#include "sampledata/level/SDLevelMap.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace elementtests {

constexpr uint32_t kStamp = 0xE1E;
constexpr unsigned kMotionVersion = 2;
// The yard, in map pixels, and the wall in it: a block from x 400 to 440 across the yard, 60 high.
constexpr int16_t kYardWidth = 1024;
constexpr int16_t kYardHeight = 512;
constexpr float kWallLeft = 400.0f;
constexpr float kWallRight = 440.0f;
constexpr float kWallTop = 60.0f;

inline std::vector<uint8_t> WallRecord()
{
    MapRecord record;
    const auto f32 = [&record](float value) { record.U32(std::bit_cast<uint32_t>(value)); };
    const float corners[][2] = {{kWallLeft, 100}, {kWallRight, 100}, {kWallRight, 400}, {kWallLeft, 400}};
    record.U16(4);
    for (const auto& corner : corners) {
        f32(corner[0]);
        f32(corner[1]);
        f32(0.0f);
        f32(kWallTop);
    }
    for (float v : {kWallLeft, 100.0f, 0.0f, kWallRight, 400.0f, kWallTop})
        f32(v);
    // No ground of its own; it stops sight and projectiles.
    record.U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U16(0);
    const std::string& bytes = record.Bytes();
    return {bytes.begin(), bytes.end()};
}

class ElementLevel : public InDataFolder
{
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        gGlobalOptions.SetStartValues();
        gGlobalOptions.bScriptsEnabled = false;
        gswTotalNumberOfSectors = 0;
        WriteItemSprites(mFolder, kStamp);
        ASSERT_TRUE(mHolder.InitializeSpriteBank());
        WriteScript(mFolder, "Data/Animations/Mill.ows", kStamp, {ItemProfile("Sails")});

        mMap.AddArea(0, SDOutline::Box(0, 0, kYardWidth, kYardHeight));
        mMap.mSightObstacleRecords.push_back(WallRecord());
        mYard = mMap.SerialOfArea(0, 0);
        LoadLevel();
        OWEngine::CreateMasters();
    }
    void TearDown() override
    {
        OWElementObjectMaster::DeleteMasters();
        OWSpriteScriptor::DeleteInstance();
        mpGrid.reset();
        InDataFolder::TearDown();
    }

    void LoadLevel()
    {
        SDChunkWriter out;
        mMap.WriteMotion(out);
        mMap.WriteMaterials(out);
        mMap.WriteSightObstacles(out);
        ASSERT_TRUE(out.Write("proto"));
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kYardWidth / 64, kYardHeight / 64);
        ZEFile file("proto", ZEfileMode::Read);
        ASSERT_TRUE(file.IsOpen());
        Toolbox::ChunkStart(file, "STAT", kMotionVersion);
        mpGrid->InitializeMotionObstaclesFromProtoStream(file, nullptr);
        Toolbox::ChunkEnd(file);
        mpGrid->InitializeMaterialSectorsFromProtoStream(file);
        mpGrid->InitializeSightObstaclesFromProtoStream(file);
        mpGrid->Finalize();
    }

    OWSector* Yard() const { return mpGrid->GetSectorBySerial(mYard); }
    OWSightObstacle* Wall() const { return mpGrid->marraySightObstacles.Get(0); }

    OWFrameHolder mHolder;
    SDLevelMap mMap;
    uint16_t mYard = 0;
    std::unique_ptr<OWFastFindGrid> mpGrid;
};

}   // namespace elementtests
