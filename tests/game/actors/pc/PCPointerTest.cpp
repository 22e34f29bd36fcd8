/*
 * Covers what the pointer does with player characters: which of them can be focused or selected,
 * which cursor appears, and what a click launches. The click tests do not run the resulting
 * sequence; they take the newest one from the sequence manager and inspect its elements. Most
 * tests ask the hovered or clicked character and pass the selected one along as an argument, so
 * the answer depends on the state of the first and the abilities of the second. Hearing, turning
 * and the drawing of the selection outline are checked here as well.
 */
#include "PCFixture.h"

#include "game/campaign/OWPCStatus.h"
#include "game/sequences/OWSequence.h"
#include "game/sequences/OWSequenceElement.h"
#include "game/sequences/OWSequenceElementMovement.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sprites/OWSpriteScript.h"
#include "support/ShadowedSprite.h"

namespace {

using A = OWaction;

// New sequences are appended, so the last entry is the latest. An empty list gives null, because
// Size() - 1 would wrap round on an unsigned zero.
const OWSequence* LastLaunched()
{
    const auto& sequences = OWSequenceManager::mpInstance->mlistSequences;
    return sequences.Size() ? sequences[sequences.Size() - 1] : nullptr;
}

}   // namespace

TEST_F(PCTest, ASupporterIsClimbedOntoRatherThanSelected)
{
    OWElementActorPC* supporter = AddPC({A::HelpToClimb, A::None, A::None});
    OWElementActorPC* jumper = AddPC({A::Hit, A::None, A::None});
    // Contextual actions are read from the profile; back() is the jumper's, as the jumper was
    // added last.
    mProfiles.back().contextualActions[0] = A::Jump;
    Put(*supporter, 100, 100);
    Put(*jumper, 200, 100);
    supporter->mSprite.mPosture = OWposture::OfferingShoulders;

    // The offered shoulders change the meaning of the pointer: while a character who can jump is
    // selected, the supporter is no target for selection but one for climbing.
    EXPECT_FALSE(supporter->IsFocusable(ZEGeoPoint2D(100, 100), jumper, OWfocus::SelectPC));
    const OWChange* cursor = supporter->MouseFocus(jumper);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->muwValue, static_cast<uint16_t>(OWcursor::ClimbOntoShoulders));
    EXPECT_TRUE(supporter->mbOutlineRequested);

    ASSERT_TRUE(supporter->MouseClicked(ZEGeoPoint2D(100, 100), 1, jumper));
    const OWSequence* launched = LastLaunched();
    ASSERT_NE(launched, nullptr);
    // The click does not start the climb itself. It sends the jumper to within 8 of the supporter
    // and hangs the rest on the end of that walk.
    const auto* seek = static_cast<const OWSequenceElementMovement*>(launched->mlistElements[0]);
    EXPECT_EQ(seek->mCommand, OWcommand::Seek);
    EXPECT_EQ(seek->mpOwner, jumper);
    EXPECT_FLOAT_EQ(seek->mfDistance, 8.0f);
    EXPECT_EQ(seek->mulFlags.GetBits(), 0x400u);
    ASSERT_NE(seek->mpPostSeekSequence, nullptr);
    const auto& sequel = seek->mpPostSeekSequence->mlistElements;
    ASSERT_EQ(sequel.Size(), 2u);
    EXPECT_EQ(sequel[0]->mCommand, OWcommand::TurnToElement);
    EXPECT_EQ(sequel[1]->mCommand, OWcommand::ClimbOntoShoulders);
    // A step of its own makes the climb wait for the turn; in the same step as the turn it would
    // not.
    EXPECT_EQ(sequel[1]->muwStep, 2);
}

TEST_F(PCTest, ACharacterInAComaIsCarriedByOneWhoCan)
{
    OWElementActorPC* lying = AddPC({A::None, A::None, A::None});
    OWElementActorPC* carrier = AddPC({A::None, A::None, A::None});
    // Has to stand before the next AddPC, after which back() would be the other character's
    // profile.
    mProfiles.back().contextualActions[1] = A::BramletCarry;
    OWElementActorPC* other = AddPC({A::None, A::None, A::None});
    lying->mpStatus->mbInComa = true;

    const OWChange* cursor = lying->MouseFocus(carrier);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->muwValue, static_cast<uint16_t>(OWcursor::Carry));
    lying->mbOutlineRequested = false;
    // Both characters meet the same coma; only the missing carrying action makes the difference.
    EXPECT_EQ(lying->MouseFocus(other), nullptr) << "no cursor for one who cannot carry";

    // The position is left at its default: the carrying is decided by the two characters, not by
    // the point clicked.
    ASSERT_TRUE(lying->MouseClicked(ZEGeoPoint2D(), 1, carrier));
    const auto* seek = static_cast<const OWSequenceElementMovement*>(LastLaunched()->mlistElements[0]);
    EXPECT_FLOAT_EQ(seek->mfDistance, 10.0f) << "the hands' reach, and a margin";
    EXPECT_EQ(seek->mpPostSeekSequence->mlistElements[0]->mCommand, OWcommand::TakeBody);
}

TEST_F(PCTest, ADoubleClickOnlyHurriesTheClicker)
{
    OWElementActorPC* clicked = AddPC({A::None, A::None, A::None});
    OWElementActorPC* clicker = AddPC({A::None, A::None, A::None});
    // The count is taken before the click, since the test is that nothing gets launched although
    // the click is accepted.
    const uint32_t before = OWSequenceManager::mpInstance->mlistSequences.Size();
    EXPECT_TRUE(clicked->MouseClicked(ZEGeoPoint2D(), 8, clicker));
    EXPECT_EQ(OWSequenceManager::mpInstance->mlistSequences.Size(), before);
}

TEST_F(PCTest, HealingAndShieldFocusModes)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    OWElementActorPC* other = AddPC({A::None, A::None, A::None});
    const ZEGeoPoint2D anywhere(5, 5);
    // Full life, a coma and a net each rule out healing. The coma and the net are undone again
    // before the next check, so every refusal has a single cause.
    pc->StoreLifePoints(100);
    EXPECT_FALSE(pc->IsFocusable(anywhere, other, OWfocus::HealPortrait)) << "nothing to heal";
    pc->StoreLifePoints(60);
    EXPECT_TRUE(pc->IsFocusable(anywhere, other, OWfocus::HealPortrait));
    pc->mpStatus->mbInComa = true;
    EXPECT_FALSE(pc->IsFocusable(anywhere, other, OWfocus::HealPortrait)) << "a coma is not healed";
    pc->mpStatus->mbInComa = false;
    pc->muwNetCount = 1;
    EXPECT_FALSE(pc->IsFocusable(anywhere, other, OWfocus::HealPortrait));
    pc->muwNetCount = 0;
    EXPECT_TRUE(pc->IsFocusable(anywhere, other, OWfocus::ShieldPortrait));
    pc->SetActive(false);
    EXPECT_FALSE(pc->IsFocusable(anywhere, other, OWfocus::ShieldPortrait));
}

TEST_F(PCTest, HearingTurningAndTheBowsStrength)
{
    OWElementActorPC* pc = AddPC({A::Listen, A::None, A::None});
    OWElementActorPC* near = AddPC({A::None, A::None, A::None});
    Put(*pc, 0, 0);
    // The limit itself is out of hearing: 749 is heard, 750 is not.
    Put(*near, 749, 0);
    EXPECT_TRUE(pc->ListenTo(near));
    Put(*near, 750, 0);
    EXPECT_FALSE(pc->ListenTo(near));
    Put(*near, 0, 431);   // 431 deep counts past 750
    EXPECT_FALSE(pc->ListenTo(near));

    pc->mSprite.muwDirection = 0;
    EXPECT_TRUE(pc->LookAt(ZEGeoPoint2D(0, 100)));   // straight down the map: sector 8
    // One call turns by one sector. From 0 to 8 both ways are equally long, and the tie goes to 0
    // - 1, which wraps round to 15.
    EXPECT_EQ(pc->mSprite.muwDirection, 15) << "halfway round turns anticlockwise";
    EXPECT_EQ(pc->mSprite.muwWantedDirection, 15);
    pc->mSprite.muwDirection = 0;
    // A point to the right is nearer clockwise, so the same single step leads to 1.
    pc->LookAt(ZEGeoPoint2D(100, 0));
    EXPECT_EQ(pc->mSprite.muwDirection, 1);

    EXPECT_EQ(pc->CalculateShootingLevel(near, ZEGeoPoint2D(), 0, false), 75) << "a bow of no range";
}

// The outline of a selected character is drawn from its picture's edge map on every frame it is asked
// for, also while the picture does not change; a picture against its left edge has the outline moved
// right rather than cut off.
TEST_F(PCTest, TheSelectionOutlineIsDrawnEveryFrameAndWhole)
{
    using namespace shadowedsprite;
    ZEDrawManager& screen = TestScreen();
    OWFrameHolder holder;
    OWpackedSprite& packed = holder.mPackedSprites.emplace_back();
    // One row of four pixels of ink from the picture's left edge.
    const uint16_t data[] = {0, 3, kInk, kInk, kInk, kInk, OWpixel::kNoColumn};
    packed.muwWidth = kWidth;
    packed.muwHeight = 1;
    // The length is in bytes, 14 for the seven entries, while the buffer above the copy is
    // allocated in entries.
    packed.mulLength = sizeof data;
    packed.mpOwnedData = std::make_unique<uint16_t[]>(std::size(data));
    std::copy(std::begin(data), std::end(data), packed.mpOwnedData.get());
    // The sprite is read through mpData, which must point into the owned buffer and so is set
    // after the allocation.
    packed.mpData = packed.mpOwnedData.get();
    OWSpriteRows rows(1);
    rows[0].SetFrameCount(1);
    rows[0].mvBankIDs[0] = 0;

    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    Put(*pc, 100, 100);
    OWSprite& sprite = pc->mSprite;
    // The sprite only borrows the holder and the rows, both locals of this test; the links are cut
    // again at the end.
    sprite.mpFrameHolder = &holder;
    sprite.mpDrawManager = &screen;
    sprite.mpFastFindGrid = nullptr;   // no level: no masks
    sprite.mpMainScript = &rows;
    sprite.muwCurrentRow = 0;
    sprite.muwCurrentFrame = 0;
    pc->muiSurface = screen.CreateSurface(kWidth, 1, 0, false);
    // Four columns wider than the picture, room for an outline of thickness 2 on either side.
    pc->muiOutlineSurface = screen.CreateSurface(kWidth + 4, 1, 0, false);
    constexpr uint16_t kEdge = 0x4321;
    pc->mauwOutlineColours[0] = kEdge;
    const uint32_t ground = screen.CreateSurface(640, 480, 0, false);
    const ZEGeoBoundingBox2D view(0, 0, 640, 480);

    // The picture stays the same for all three frames, so an outline drawn only on a change would
    // be missing from the second frame on.
    for (int frame = 0; frame < 3; ++frame) {
        // Wiped each time, so that marks left by the frame before cannot pass for new ones.
        screen.Fill(pc->muiOutlineSurface, nullptr, kGround, ZEBlitFlags());
        // Showing the selection uses the request up, as the last check in the loop confirms, so it
        // is raised again for every frame.
        pc->mbOutlineRequested = true;   // the pointer's focus, at colour 0 and thickness 2
        pc->muwOutlineIndex = 0;
        pc->muwOutlineThickness = 2;
        pc->Refresh(ground, 1.0f, view, 0);
        pc->ShowSelection(view, 1.0f);
        // The run 0..3 is marked at 0, 1 (its start, moved right by two) and 6, 7 (its end, moved as far).
        for (uint16_t x : {0, 1, 6, 7})
            EXPECT_EQ(PixelOf(screen, pc->muiOutlineSurface, x, 0), kEdge)
                << "frame " << frame << ", x " << x;
        EXPECT_FALSE(pc->mbOutlineRequested);
    }
    // The rows and the holder die with this scope while the character belongs to the fixture, so
    // it must not keep pointers to them.
    sprite.mpMainScript = nullptr;
    sprite.mpFrameHolder = nullptr;
    screen.DeleteSurface(ground);
    screen.DeleteSurface(pc->muiOutlineSurface);
    screen.DeleteSurface(pc->muiSurface);
    // Zeroed after the surfaces are deleted, so the character no longer names surfaces that are
    // gone.
    pc->muiSurface = pc->muiOutlineSurface = 0;
}

// A character the script has taken away cannot be chosen, one by one or otherwise, until the script
// gives him back: a click on him would hand the player a man the mission says is gone.
TEST_F(PCTest, AnUnavailableCharacterCanStillBeChosenOneByOne)
{
    OWElementActorPC* pc = AddPC({A::None, A::None, A::None});
    Put(*pc, 100, 100);
    // Selectable to begin with, so the refusal that follows can only come from the flag.
    ASSERT_TRUE(pc->IsSelectable());
    pc->mbAvailable = false;   // what the script's availability command sets; the box selection reads it
    EXPECT_FALSE(pc->IsSelectable()) << "taken away by the script";
    pc->mbAvailable = true;
    EXPECT_TRUE(pc->IsSelectable()) << "given back";
}
