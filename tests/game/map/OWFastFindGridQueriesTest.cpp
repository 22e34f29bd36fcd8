/*
 * Compares the grid's queries with slow searches over every feature, and checks result order,
 * duplicates, zone lines and heap use. RandomMap builds one seeded map and a list of query
 * segments, which three tests then run on every layer. The global new and delete are replaced to
 * count allocations per thread, but only while a test has switched counting on. The last two tests
 * use small hand-made maps whose results can be traced by eye.
 */
#include "OWFastFindGridFixture.h"

#include "game/map/OWSectorScript.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <set>
#include <thread>
#include <vector>

// The replaced operators pair malloc with free, which GCC cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Counts the allocations of the thread that asks, so that a query can be shown to make none.
namespace {
thread_local bool tbCounting = false;
// Starts at 0 in each new thread and is never reset, so it holds the total of the counted spans of
// its own thread. No lock is needed, as no other thread touches it.
thread_local unsigned int tulAllocations = 0;
}   // namespace

// Array new forwards here by default, so arrays are counted as well.
void* operator new(std::size_t size)
{
    if (tbCounting)
        ++tulAllocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
// The compiler may call this sized form when it knows the size of the object, so it has to release
// memory in the same way as the plain one.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr uint16_t kWidth = 12;
constexpr uint16_t kHeight = 9;
// Layers run from 0 to kFloors inclusive, so two floors give three layers. This is why the loops
// below use <=.
constexpr uint16_t kFloors = 2;

// A map of random lines, points and zones on two floors, some inactive, of random kinds.
class RandomMap : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        Size(kWidth, kHeight, kFloors);
        // The fixed seed repeats the same number sequence in every run, so a failure can be
        // reproduced. Each draw advances the shared generator: adding or moving one changes all
        // features and queries after it.
        std::mt19937 random(20261228);
        // Features lie on the grid: one wholly beyond its blocks meets no block box and is in no cell.
        // The queries reach farther, into the border blocks.
        const float right = 64.0f * kWidth;
        // The grid adds its extra rows below the sized height. With 4 of them the features reach
        // down to 64 * 13 = 832, and right to 64 * 12 = 768.
        const float bottom = 64.0f * (kHeight + OWFastFindGrid::kExtraRows);
        std::uniform_real_distribution<float> x(0.0f, right);
        std::uniform_real_distribution<float> y(0.0f, bottom);
        std::uniform_real_distribution<float> queryX(-100.0f, right + 100.0f);
        std::uniform_real_distribution<float> queryY(-100.0f, bottom + 100.0f);
        std::uniform_real_distribution<float> step(-150.0f, 150.0f);
        // Moves each coordinate by at most 150 and clamps it to the feature area: 700 + 150
        // becomes 768. That lies on the far edge, where the column 12 it would give is clamped to
        // the last one, 11.
        auto near = [&](const ZEGeoPoint2D& p) {
            return ZEGeoPoint2D(std::clamp(p.x + step(random), 0.0f, right),
                                std::clamp(p.y + step(random), 0.0f, bottom));
        };
        std::uniform_int_distribution<uint32_t> kind(0, 15);
        std::uniform_int_distribution<int> layer(0, kFloors);
        for (int i = 0; i < 400; ++i) {
            const ZEGeoPoint2D from(x(random), y(random));
            OWLine* line = AddLine(from, near(from), static_cast<uint16_t>(layer(random)),
                                   OWlineTypes::FromBits(kind(random)));
            // One value in 16 is 0, so about 25 of the 400 lines are inactive. They stay in
            // mLines, and the expected sets have to leave them out.
            line->mbActive = kind(random) != 0;
            mLines.push_back(line);
            OWPoint* point = AddPoint({x(random), y(random)}, static_cast<uint16_t>(layer(random)),
                                      OWpointTypes::FromBits(kind(random) << 1));
            point->mbActive = kind(random) != 0;
            mPoints.push_back(point);
        }
        for (int i = 0; i < 80; ++i) {
            const ZEGeoPoint2D a(x(random), y(random));
            // A triangle with two corners within 150 of the first on each axis. A kind of 0 can
            // occur, which gives a zone without any kind bit.
            OWSector* zone = MakeZone(OWsectorTypes::FromBits(kind(random) << 2), {a, near(a), near(a)});
            zone->mbActive = kind(random) != 0;
            AddZone(zone, static_cast<uint16_t>(layer(random)));
            mZones.push_back(zone);
        }
        // Needed before the first query, and nothing may be added afterwards: the grid treats that
        // as a fatal error.
        Grid().Finalize();
        mQueries.clear();
        for (int i = 0; i < 300; ++i) {
            const ZEGeoPoint2D from(queryX(random), queryY(random));
            mQueries.push_back({from, {from.x + step(random), from.y + step(random)}});
        }
    }

    // The features that the cells of the box hold, by brute force over every feature.
    bool BlockRangesMeet(const ZEGeoBoundingBox2D& a, const ZEGeoBoundingBox2D& b) const
    {
        // Two ranges overlap when each starts no later than the other ends, here in columns and in
        // rows. Block indices are compared, not coordinates: a box from 0 to 10 meets a point at
        // (60, 60), as both lie in block 0. Clamping makes a box left of the map count as column
        // 0.
        return Grid().GetColumn(a.GetMin().x) <= Grid().GetColumn(b.GetMax().x) &&
               Grid().GetColumn(b.GetMin().x) <= Grid().GetColumn(a.GetMax().x) &&
               Grid().GetRow(a.GetMin().y) <= Grid().GetRow(b.GetMax().y) &&
               Grid().GetRow(b.GetMin().y) <= Grid().GetRow(a.GetMax().y);
    }

    uint16_t LayerOf(const OWLine* line) const
    {
        // Searches by pointer in each layer's own list. A line found nowhere gives 0xFFFF, which
        // equals no layer, so it would drop out of every expected set.
        for (uint16_t n = 0; n <= kFloors; ++n)
            if (Grid().GetLayer(n).marrayLines.Find(const_cast<OWLine*>(line)) >= 0)
                return n;
        return 0xFFFF;
    }

    // A set loses order and repeats. The line and zone tests therefore also compare the size of
    // the list, which fails if a feature is returned twice.
    template <typename T> static std::set<T*> AsSet(const ZEArray<T*>& list)
    {
        return {list.begin(), list.end()};
    }

    std::vector<OWLine*> mLines;
    std::vector<OWPoint*> mPoints;
    std::vector<OWSector*> mZones;
    std::vector<ZEGeoSegment2D> mQueries;
};

}   // namespace

TEST_F(RandomMap, LineQueriesAgreeWithABruteForceSearch)
{
    ZEArray<OWLine*> found;
    for (const ZEGeoSegment2D& query : mQueries)
        for (uint16_t layer = 0; layer <= kFloors; ++layer)
            for (OWlineType mask : {OWlineType::Motion, OWlineType::MaterialA, OWlineType{}}) {
                const ZEGeoBoundingBox2D box(query);
                std::set<OWLine*> byBox, bySegment;
                // The expected sets come from exact tests on all lines without using cells, so a
                // line missing from a block it crosses shows up here. The two sets differ: for a
                // query from (0, 0) to (100, 100), a line from (80, 10) to (90, 10) meets the box
                // but not the segment.
                for (OWLine* line : mLines)
                    if (LayerOf(line) == layer && line->mbActive && line->HasKinds(mask)) {
                        if (line->IsIntersecting(box))
                            byBox.insert(line);
                        if (line->IsIntersecting(query))
                            bySegment.insert(line);
                    }
                // Queries append to the list they are given, so it has to be emptied before each
                // one.
                found.Destroy();
                Grid().GetLines(box, layer, mask, found);
                EXPECT_EQ(AsSet(found), byBox);
                EXPECT_EQ(found.Size(), byBox.size()) << "each line once";
                found.Destroy();
                Grid().GetLines(query, layer, mask, found);
                EXPECT_EQ(AsSet(found), bySegment);
                EXPECT_EQ(found.Size(), bySegment.size());
            }
}

TEST_F(RandomMap, PointAndZoneQueriesReturnWhatTheCellsOfTheBoxHold)
{
    ZEArray<OWPoint*> points;
    ZEArray<OWSector*> zones;
    for (const ZEGeoSegment2D& query : mQueries) {
        const ZEGeoBoundingBox2D box(query);
        for (uint16_t layer = 0; layer <= kFloors; ++layer) {
            std::set<OWPoint*> expectedPoints;
            // Points are expected by whole blocks, not by the exact box, because a point query
            // returns everything its cells hold.
            for (OWPoint* point : mPoints)
                if (Grid().GetLayer(layer).marrayPoints.Find(point) >= 0 && point->mbActive &&
                    point->HasKind(OWpointType::Script) && BlockRangesMeet(ZEGeoBoundingBox2D(*point), box))
                    expectedPoints.insert(point);
            points.Destroy();
            Grid().GetPoints(box, layer, OWpointType::Script, points);
            EXPECT_EQ(AsSet(points), expectedPoints);

            std::set<OWSector*> expectedZones;
            for (OWSector* zone : mZones) {
                if (zone->GetLayer() != layer || !zone->IsActive() || !zone->HasKind(OWsectorType::Patch))
                    continue;
                // Walks the blocks the query box covers: x from -100 to 70 gives columns 0 and 1.
                // A zone is expected if it reaches one of them; the outline test is needed because
                // a triangle's bounding box can cover blocks the triangle misses. The set keeps a
                // zone found in several blocks once.
                for (uint16_t row = Grid().GetRow(box.GetMin().y); row <= Grid().GetRow(box.GetMax().y);
                     ++row)
                    for (uint16_t column = Grid().GetColumn(box.GetMin().x);
                         column <= Grid().GetColumn(box.GetMax().x); ++column)
                        if (BlockRangesMeet(zone->GetBoundingBox(),
                                            OWFastFindGrid::GetBlockBox(column, row)) &&
                            zone->IsIntersecting(OWFastFindGrid::GetBlockBox(column, row)))
                            expectedZones.insert(zone);
            }
            zones.Destroy();
            Grid().GetSectors(box, layer, OWsectorType::Patch, zones);
            EXPECT_EQ(AsSet(zones), expectedZones);
            EXPECT_EQ(zones.Size(), expectedZones.size());
        }
    }
}

TEST_F(RandomMap, QueriesOfTwoThreadsAtOnceAllocateNothingOnceWarm)
{
    auto run = [this](std::vector<size_t>& sizes, unsigned int& allocations) {
        ZEArray<OWLine*> lines;
        ZEArray<OWSector*> zones;
        // Reserved before counting starts, so that the push_back calls of the second pass do not
        // allocate themselves.
        sizes.reserve(mQueries.size());
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass lets the lists and any working memory of the queries grow to size;
            // only the second is counted. Both run the same queries, so the second needs no more
            // room.
            tbCounting = pass == 1;
            for (const ZEGeoSegment2D& query : mQueries) {
                lines.Destroy();
                zones.Destroy();
                Grid().GetLines(query, 0, OWlineType::Motion, lines);
                Grid().GetLines(ZEGeoBoundingBox2D(query), 1, OWlineType{}, lines);
                Grid().GetSectors(ZEGeoBoundingBox2D(query), 2, OWsectorType{}, zones);
                OWSector* zone = nullptr;
                Grid().GetSector(query.p0, query.p1, 0, zone);
                if (pass == 1)
                    sizes.push_back(lines.Size() * 1000 + zones.Size());
            }
            tbCounting = false;
        }
        allocations = tulAllocations;
    };
    std::vector<size_t> alone, first, second;
    unsigned int allocationsAlone = 0, allocationsFirst = 0, allocationsSecond = 0;
    // The run on the main thread gives the sizes that both later runs must repeat.
    run(alone, allocationsAlone);
    // Each thread writes only its own vector and counter, which are read after the joins. Starting
    // a thread may allocate, but counting is off in the main thread by then.
    std::thread a([&] { run(first, allocationsFirst); });
    std::thread b([&] { run(second, allocationsSecond); });
    a.join();
    b.join();
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
    EXPECT_EQ(allocationsAlone + allocationsFirst + allocationsSecond, 0u);
}

TEST_F(GridTest, ResultsKeepTheOrderOfCellsAndWhatTheListHeld)
{
    Size(4, 4, 1);
    // Entered in this order; the right one lies in column 1, the others in column 0.
    OWLine* right = AddLine({70, 10}, {80, 10}, 0);
    OWLine* left = AddLine({10, 10}, {20, 10}, 0);
    OWLine* across = AddLine({30, 20}, {100, 20}, 0);
    OWLine* outside = AddLine({10, 100}, {20, 100}, 0);
    OWLine* inactive = AddLine({10, 30}, {20, 30}, 0);
    inactive->mbActive = false;
    Grid().Finalize();

    // What the list held stays, even outside the box, and is not added again.
    ZEArray<OWLine*> lines;
    lines.InsertLast(outside);
    lines.InsertLast(across);
    // The box covers columns 0 and 1 of row 0. Column 0 adds left and skips across, which is
    // already held; column 1 adds right. The inactive line is passed over, so two held and two new
    // lines make four.
    Grid().GetLines(ZEGeoBoundingBox2D(0, 0, 90, 40), 0, OWlineType::Motion, lines);
    ASSERT_EQ(lines.Size(), 4u);
    EXPECT_EQ(lines.Get(0), outside);
    EXPECT_EQ(lines.Get(1), across);
    EXPECT_EQ(lines.Get(2), left);    // column 0 first
    EXPECT_EQ(lines.Get(3), right);   // then column 1

    // A box over part of a block gives every point of the block; lines only where they meet the box.
    OWPoint* far = nullptr;
    {
        // Starts again with an empty grid, because the finalized one accepts no more features. The
        // line pointers above are not used after this.
        SetUp();
        Size(4, 4, 1);
        AddPoint({5, 5}, 0);
        far = AddPoint({60, 60}, 0);
        AddLine({50, 50}, {60, 60}, 0);
        Grid().Finalize();
        ZEArray<OWPoint*> points;
        Grid().GetPoints(ZEGeoBoundingBox2D(0, 0, 10, 10), 0, OWpointType::Script, points);
        EXPECT_EQ(points.Size(), 2u);
        EXPECT_GE(points.Find(far), 0);
        ZEArray<OWLine*> near;
        Grid().GetLines(ZEGeoBoundingBox2D(0, 0, 10, 10), 0, OWlineType{}, near);
        EXPECT_EQ(near.Size(), 0u);
        // A box beyond the map visits the border blocks.
        points.Destroy();
        Grid().GetPoints(ZEGeoBoundingBox2D(-100, -100, 50, 50), 0, OWpointType{}, points);
        EXPECT_EQ(points.Size(), 2u);
    }
}

TEST_F(GridTest, ZoneLinesAndListsOfTheEngineForm)
{
    Size(4, 4, 1);
    OWSector* material = AddZone(MakeBox(OWsectorType::Material, 10, 10, 100, 100), 0);
    Grid().AddSectorLines(material, 0, true);
    AddLine({10, 10}, {100, 100}, 0, OWlineType::MaterialA);
    // A script zone's edges name their zone in a field of their own: they are not its plain lines.
    OWSector* script = AddZone(
        MakeZone<OWSectorScript>(OWsectorType::Script, {{120, 120}, {180, 120}, {180, 180}, {120, 180}}), 0);
    Grid().AddSectorLines(script, 0, true);
    material->mbActive = false;
    Grid().Finalize();
    ZEArray<OWLine*> lines;
    // Gives the four edges only. The loose diagonal has a material kind too but belongs to no
    // zone, and the zone being inactive does not hide its edges.
    Grid().GetSectorLines(0, material, lines);
    EXPECT_EQ(lines.Size(), 4u);
    ZEArray<OWLine*> scriptLines;
    Grid().GetSectorLines(0, script, scriptLines);
    EXPECT_EQ(scriptLines.Size(), 0u);
    // The engine's linked lists take the same queries.
    ZEList<OWSector*> zones;
    Grid().GetSectors(ZEGeoPoint2D(50, 50), 0, OWsectorType::Material, zones);
    EXPECT_EQ(zones.Size(), 0u) << "an inactive zone is returned by no cell query";
    material->mbActive = true;
    // The zone is active again without a new Finalize, and the default kind mask lets a material
    // zone through.
    Grid().GetSectors(ZEGeoPoint2D(50, 50), 0, OWsectorType{}, zones);
    EXPECT_EQ(zones.Size(), 1u);
}
