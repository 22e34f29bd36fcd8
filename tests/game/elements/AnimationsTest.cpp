/*
 * Checks map animations and targets by reading them from hand-built records and then asking or
 * commanding them directly. The records are built in layers: the sprite part goes into the
 * animation record, and that one opens the target record. The tests follow what the fields decide:
 * who stands behind the outline, how play commands change the state of a script's element, and
 * what a pointer may do with a target. The last test wires a sprite by hand to a frame bank and
 * draws it on a real surface to count pixels.
 */
#include "ElementLevel.h"

#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementTarget.h"
#include "game/sequences/OWSequenceElementGeneric.h"
#include "support/ShadowedSprite.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace {

using namespace elementtests;

// The frame-info and position record of a sprite: file and profile names, then x, y, height.
MapRecord& Sprite(MapRecord& record, int16_t x, int16_t y, uint16_t z)
{
    // Each name follows its own length, 4 and 5 characters. They name the script and profile that
    // the fixture writes in SetUp, so the sprite finds its rows.
    return record.U16(4).Text("Mill").U16(5).Text("Sails").I16(x).I16(y).U16(z);
}

// A map animation's own record: its sprite, active, forced visible, drawing mode and outline.
MapRecord AnimationRecord(uint8_t active, uint8_t forced, uint8_t mode)
{
    MapRecord record;
    Sprite(record, 300, 120, 0).U8(active).U8(forced).U8(mode);
    // Two points, (100, 200) and (300, 100), make a line that climbs to the right, since y grows
    // downwards on the map.
    return record.U16(2).I16(100).I16(200).I16(300).I16(100);
}

class Animations : public ElementLevel
{
protected:
    // The position check catches a reader that takes too few or too many bytes, even if the fields
    // it filled look right.
    void Read(OWElementFX& animation, const MapRecord& record)
    {
        RecordFile file(record);
        animation.InitializeFromProtoStream(*file);
        EXPECT_EQ((*file).GetPosition(), (*file).GetSize());
    }
};

TEST_F(Animations, AMapAnimationRecordReadsBack)
{
    OWElementFX mill;
    // Active and forced visible get opposite values, so swapping the two bytes would show.
    Read(mill, AnimationRecord(0, 1, 0));
    EXPECT_FALSE(mill.IsActive());
    EXPECT_TRUE(mill.mbForcedVisible);
    EXPECT_EQ(mill.mulDrawingMode, 0u);
    ASSERT_EQ(mill.mOutline.Size(), 2u);
    EXPECT_EQ(mill.mOutline.Get(1), ZEGeoPoint2D(300, 100));
    // The top is the smallest y of the outline, here that of its second point.
    EXPECT_EQ(mill.GetOutlineTop(), 100.0f);
    EXPECT_EQ(mill.mSprite.mpointSpritePosition, ZEGeoPoint2D(300, 120));
    EXPECT_EQ(mill.mSprite.manimCurrent, static_cast<OWanimation>(0));
    EXPECT_EQ(mill.muwRecordCode, OWrecordCode::FX);
}

TEST_F(Animations, WhoStandsBehindTheOutline)
{
    OWElementFX mill;
    Read(mill, AnimationRecord(1, 0, 1));
    // At x 200 the line is halfway between its ends, at y 150, so a depth of 140 is behind and 160
    // in front. Beyond the ends it goes on level, at 200 on the left and 100 on the right.
    const struct
    {
        const char* what;
        float x, depth;
        bool behind;
    } cases[] = {
        {"left of it, the outline goes on level", 50, 190, true},
        {"left of it, in front", 50, 210, false},
        {"on it, above the line", 200, 140, true},
        {"on it, below the line", 200, 160, false},
        {"right of it, level again", 500, 90, true},
        {"right of it, in front", 500, 110, false},
    };
    for (const auto& c : cases) {
        OWElementFX other;
        // The depth is given twice, as the y of the position and as the display order, so that
        // both agree as for a placed element.
        other.mSprite.mpoint3DPosition = ZEGeoPoint3D(c.x, c.depth, 0);
        other.mSprite.mfDisplayOrder = c.depth;
        EXPECT_EQ(mill.IsElementBehind(other), c.behind) << c.what;
    }
}

TEST_F(Animations, PlayCommandsOfScripts)
{
    OWElementFX mill;
    Read(mill, AnimationRecord(1, 0, 1));
    // The mill gets a plain pointer while the caller receives the ownership, so the returned
    // element has to be kept for as long as the mill may still be playing it.
    const auto play = [&mill](OWcommand command) {
        auto element = std::make_unique<OWSequenceElementGeneric>(1, command, &mill);
        element->SetProperty(OWfield::Animation, 1u);
        mill.Instruct(element.get());
        return element;
    };
    // Ticks until the mill lets go of its element. The limit of four makes a row that does not end
    // fail the next check instead of hanging the test.
    const auto runRow = [&mill] {
        for (int tick = 0; tick < 4 && mill.mpPlayElement != nullptr; ++tick)
            mill.Hourglass();
    };

    auto once = play(OWcommand::PlayAnimation);
    EXPECT_EQ(once->mState, OWsequenceState::Running);
    EXPECT_EQ(mill.mSprite.manimCurrent, static_cast<OWanimation>(1));
    runRow();
    EXPECT_EQ(once->mState, OWsequenceState::Done) << "done at the end of the row";
    EXPECT_EQ(mill.mSprite.manimCurrent, static_cast<OWanimation>(0)) << "then back to its own loop";

    // The freeze is still under way when the loop arrives: it becomes done without reaching its
    // last frame, so a script waiting for it can go on.
    auto held = play(OWcommand::PlayAnimationFreeze);
    auto newcomer = play(OWcommand::PlayAnimationLoop);
    EXPECT_EQ(held->mState, OWsequenceState::Done) << "a newcomer ends the one under way";
    EXPECT_EQ(newcomer->mState, OWsequenceState::Done) << "a loop is done at once";

    // This time the row runs to its end. The element is done, but unlike after a plain play the
    // sprite does not return to row 0.
    auto frozen = play(OWcommand::PlayAnimationFreeze);
    runRow();
    EXPECT_EQ(frozen->mState, OWsequenceState::Done);
    EXPECT_EQ(mill.mProgression, OWframeProgression::PROGRESSION_LAST_FRAME) << "it holds the last frame";

    // A command that is not about playing is refused, which a script can tell from done.
    auto other = play(OWcommand::Take);
    EXPECT_EQ(other->mState, OWsequenceState::Refused);

    mill.SetActive(false);
    auto hidden = play(OWcommand::PlayAnimation);
    EXPECT_EQ(hidden->mState, OWsequenceState::Done) << "a hidden animation ends it at once";
}

// A target's record: the map animation's, its place, facing, filter and script reference.
MapRecord TargetRecord(uint32_t filter)
{
    MapRecord record = AnimationRecord(1, 0, 1);
    return record.I16(280).I16(180).U16(0).U16(0).U8(6).U32(filter).U8(0);
}

TEST_F(Animations, ATargetStandsWhereItsPictureIsAndIsUsedFromItsPlace)
{
    OWElementTarget lever;
    // The picture stands at (300, 120) and the place of use at (280, 180), so taking one for the
    // other would show.
    RecordFile file(TargetRecord(0x4 | 0x8));
    lever.InitializeFromMissionStream(*file);
    EXPECT_EQ((*file).GetPosition(), (*file).GetSize());
    EXPECT_EQ(lever.mSprite.mpointSpritePosition, ZEGeoPoint2D(300, 120)) << "its picture";
    EXPECT_EQ(lever.mSprite.mpointMapPosition, ZEGeoPoint2D(280, 180)) << "where a PC uses it";
    EXPECT_EQ(lever.mSprite.mpSector, Yard());
    EXPECT_EQ(lever.mSprite.muwDirection, 6);
    EXPECT_TRUE(lever.mFilter.Has(OWtargetFilter::Lever));
    EXPECT_EQ(lever.GetKind(), OWelementKind::Target);
}

TEST_F(Animations, TheFilterChoosesWhatAPointerDoesWithATarget)
{
    // Bits are tried in an order of rank: 0x400 wins over 0x4, and 0x2 over 0x100, which alone
    // would ask for money. The last row combines bits that offer nothing to a pointer.
    const struct
    {
        uint32_t filter;
        OWcommand command;   // None: nothing to do with it
        OWcursor cursor;
    } cases[] = {
        {0x400 | 0x4, OWcommand::TakeFromTarget, OWcursor::Search},
        {0x4, OWcommand::HandleTarget, OWcursor::Search},
        {0x2 | 0x100, OWcommand::StrikeTarget, OWcursor::Sword},
        {0x100, OWcommand::GiveMoney, OWcursor::Pay},
        {0x10, OWcommand::None, OWcursor::Default},   // a search needs a PC who may search
        {0x1 | 0x8 | 0x200, OWcommand::None, OWcursor::Default},
    };
    for (const auto& c : cases) {
        OWElementTarget target;
        target.mFilter = OWtargetFilters::FromBits(c.filter);
        const OWElementTarget::UseRow* row = target.FindUseRow(nullptr);
        // A target without a use has no row at all, which the table writes as None.
        EXPECT_EQ(row == nullptr, c.command == OWcommand::None) << c.filter;
        // A change comes back even where no use was found; it then carries the default cursor, and
        // the outline is requested all the same.
        const OWChange* change = target.MouseFocus(nullptr);
        EXPECT_EQ(change->muwValue, static_cast<uint16_t>(c.cursor)) << c.filter;
        EXPECT_TRUE(target.mbOutlineRequested);
    }
}

TEST_F(Animations, AListeningPCHearsATargetOnce)
{
    OWElementTarget bell;
    bell.mFilter = OWtargetFilters::FromBits(0x200 | 0x4);
    // SetUp leaves scripts switched off. The option is global, but the next SetUp sets it back.
    gGlobalOptions.bScriptsEnabled = true;
    // Hearing takes away the Listen flag alone, so the target can still be handled but is not
    // heard a second time.
    bell.Heard(nullptr);
    EXPECT_FALSE(bell.mFilter.Has(OWtargetFilter::Listen));
    EXPECT_TRUE(bell.mFilter.Has(OWtargetFilter::Handle));
}

}   // namespace

// A blended map animation darkens the ground under its shadow by the frame bank's opacity of the
// mission's light; a plain one leaves it as it is.
TEST_F(Animations, AShadowDarkensTheGroundByTheBanksOpacityOfTheMission)
{
    using namespace shadowedsprite;
    ZEDrawManager& screen = TestScreen();
    OWEngine engine(&screen, nullptr);
    OWFastFindGrid::mpFastFindGrid = mpGrid.get();
    engine.muwShadowColour = OWpixel::kShadowMarker;
    // One row with one frame is enough, as the picture is drawn without a tick.
    OWSpriteRows rows(1);
    rows[0].SetFrameCount(1);
    rows[0].mvBankIDs[0] = AddShadowedFrame(mHolder);

    OWElementFX mill;
    // The sprite is wired by hand here instead of being read from a record; holder, screen and
    // rows stay owned by the test.
    mill.mSprite.mpFrameHolder = &mHolder;
    mill.mSprite.mpDrawManager = &screen;
    mill.mSprite.mpMainScript = &rows;
    mill.mSprite.SetPositionSprite({100, 50});
    mill.mbForcedVisible = true;
    mill.mbAlphaKeying = true;
    mill.muiSurface = screen.CreateSurface(kWidth, kHeight, 0, false);
    const uint32_t ground = screen.CreateSurface(640, 480, 0, false);

    // The third row has the same opacity as the second but mode 0, which shows that the opacity
    // counts for blended drawing alone.
    const struct
    {
        const char* what;
        uint32_t mode;
        uint16_t opacity;
        uint16_t expected;   // the ground under the shadow
    } cases[] = {{"blended, by day", 1, 40, Darkened(screen, OWpixel::kShadowMarker, 40)},
                 {"blended, in fog", 1, 10, Darkened(screen, OWpixel::kShadowMarker, 10)},
                 {"plain", 0, 10, OWpixel::kShadowMarker}};
    for (const auto& c : cases) {
        mill.mulDrawingMode = c.mode;
        mHolder.muwBlendOpacity = c.opacity;
        // The ground is painted afresh for each case, or the shadow and ink of the previous one
        // would be counted again.
        screen.Fill(ground, nullptr, kGround, ZEBlitFlags());
        mill.Refresh(ground, 1.0f, ZEGeoBoundingBox2D(0, 0, 640, 480), 0);
        EXPECT_EQ(CountPixels(screen, ground, c.expected), 1) << c.what;
        EXPECT_EQ(CountPixels(screen, ground, kInk), 2) << c.what;
    }
    // rows is a local of this test and not a script the sprite loaded, so the pointer is taken
    // back before mill is destroyed.
    mill.mSprite.mpMainScript = nullptr;
    screen.DeleteSurface(ground);
}
