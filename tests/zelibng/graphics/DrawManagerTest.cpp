// The screen, the surface table, colours, colour keys and viewports, on both 16-bit layouts.

#include "ScreenFixture.h"

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"

namespace {

using DrawManager = ScreenTest;

// The ids 0 and 1 are taken from the start by the screen and its alias, so the first surface made
// here gets 2. Later tests lean on this count when they use 99 or 77 as an id that is not in the
// table.
TEST_P(DrawManager, SurfaceIdsCountUpFromTwoAndFailuresUseNone)
{
    EXPECT_EQ(mpManager->CreateSurface(8, 8, 0, false), 2u);
    EXPECT_EQ(mpManager->CreateSurface(8, 8, 0, true), 3u);

    // Without a screen there is no format to copy: the creation fails and uses up no id.
    mpManager.reset();
    ZEDrawManager closed(false, false);
    EXPECT_EQ(closed.CreateSurface(8, 8, 0, false), ZEDrawManager::kNoSurface);
    // The call that failed above must not have moved the counter: the first surface made after the
    // screen opens still gets 2, not 3.
    closed.OpenScreen(kScreenWidth, kScreenHeight, 1);
    EXPECT_EQ(closed.CreateSurface(8, 8, 0, false), 2u);
}

TEST_P(DrawManager, ScreenAliasAndColourKeys)
{
    EXPECT_EQ(mpManager->GetWidth(1), mpManager->GetWidth(0));
    EXPECT_EQ(mpManager->GetHeight(1), kScreenHeight);
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(0), Transparent());
    // The alias shares the size of the screen but not its colour key: id 0 reports the transparent
    // colour, id 1 reports 0.
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(1), 0);
    const std::uint32_t surface = MakeSurface(4, 4);
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(surface), Transparent());
    EXPECT_NE(mpManager->GetColorKeyingForSurface(surface), 0x07E0);

    // The keys of the screen and its alias are fixed, and an unknown id is refused in the same
    // way. Reading the key of an unknown id gives 0, the same answer as for the alias, so a key of
    // 0 does not prove that a surface exists.
    EXPECT_FALSE(mpManager->SetColorKeyingForSurface(0, 0x001F));
    EXPECT_FALSE(mpManager->SetColorKeyingForSurface(1, 0x001F));
    EXPECT_FALSE(mpManager->SetColorKeyingForSurface(99, 0x001F));
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(99), 0);
    EXPECT_TRUE(mpManager->SetColorKeyingForSurface(surface, 0x001F));
    EXPECT_EQ(mpManager->GetColorKeyingForSurface(surface), 0x001F);
}

TEST_P(DrawManager, ColoursKeepTheTopBitsOfEachChannel)
{
    EXPECT_EQ(mpManager->CreateColor(255, 255, 255), White());
    EXPECT_EQ(mpManager->CreateColor(0, 255, 0), Is565() ? 0x07E0 : 0x03E0);
    // Low bits are dropped, not rounded. 0x84 is 132, and 132 / 8 gives 16; 0x21 is 33, and 33 / 8
    // gives 4. Green 0x42 is 66: with six bits 66 / 4 gives 16, with five bits 66 / 8 gives 8.
    EXPECT_EQ(mpManager->CreateColor(0x84, 0x42, 0x21),
              Is565() ? (16 << 11) | (16 << 5) | 4 : (16 << 10) | (8 << 5) | 4);
}

TEST_P(DrawManager, DeletingSurfacesAndTheAlias)
{
    const std::uint32_t surface = MakeSurface(4, 4);
    EXPECT_TRUE(mpManager->DeleteSurface(surface));
    // A deleted id behaves like one that was never made: a second delete reports false, the
    // surface pointer is null and the width is 0.
    EXPECT_FALSE(mpManager->DeleteSurface(surface));
    EXPECT_EQ(mpManager->GetSurface(surface), nullptr);
    EXPECT_EQ(mpManager->GetWidth(surface), 0);

    // In a window the alias can go; the screen answers for it still.
    EXPECT_TRUE(mpManager->DeleteSurface(1));
    EXPECT_EQ(mpManager->GetWidth(1), kScreenWidth);
    EXPECT_NE(mpManager->GetSurface(0), nullptr);
}

TEST_P(DrawManager, DeletingTheScreenIsFatal)
{
    // EXPECT_EXIT runs its statement in a child process, so the exit ends only the child and
    // mpManager stays usable for the steps below.
    EXPECT_EXIT(mpManager->DeleteSurface(0), ::testing::ExitedWithCode(1),
                "You tried to delete the main surface");
    mpManager->toggleFullscreen();
    ASSERT_TRUE(mpManager->IsFullScreen());
    EXPECT_NE(mpManager->GetSurface(0)->flags & SDL_FULLSCREEN, 0u);
    // The same call on the alias succeeds in a window, as the test above shows. In full screen,
    // deleting id 1 by number is as fatal as deleting id 0.
    EXPECT_EXIT(mpManager->DeleteSurface(1), ::testing::ExitedWithCode(1),
                "You tried to delete the main surface");
    mpManager->toggleFullscreen();
    EXPECT_EQ(mpManager->GetSurface(0)->flags & SDL_FULLSCREEN, 0u);
}

TEST_P(DrawManager, DeletingByViewportRefusesOnlyTheScreenItself)
{
    // Even in full screen the alias goes by its viewport; the screen still answers for it.
    mpManager->toggleFullscreen();
    ASSERT_TRUE(mpManager->IsFullScreen());
    ZEDrawViewport alias;
    // Only the surface number is filled in, which is enough for the delete to find its target.
    // Unlike the delete by number, this one does not end the program for id 1 in full screen.
    alias.mulSurface = 1;
    EXPECT_TRUE(mpManager->DeleteSurface(alias));
    EXPECT_FALSE(mpManager->DeleteSurface(alias));
    EXPECT_EQ(mpManager->GetWidth(1), kScreenWidth);
    EXPECT_NE(mpManager->GetSurface(0), nullptr);
}

TEST_P(DrawManager, InputGrabAndTheUnbuiltOperations)
{
    EXPECT_FALSE(mpManager->IsInputGrabbed());
    mpManager->toggleInputGrab();
    EXPECT_TRUE(mpManager->IsInputGrabbed());
    mpManager->inputRelease();
    EXPECT_FALSE(mpManager->IsInputGrabbed());
    EXPECT_TRUE(mpManager->SetTitle("Tarlen Kestrow"));

    // The surface is made before the capture starts, so nothing it might print gets into the
    // compared text. With ids 0, 1 and 2 in the table, the expected output holds the CloseScreen
    // line three times, then the Restore line once.
    MakeSurface(2, 2);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(mpManager->CloseScreen());
    EXPECT_TRUE(mpManager->Restore());
    const std::string once = "ZEDrawManager::CloseScreen NOT IMPLEMENTED\n";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              once + once + once + "ZEDrawManager::Restore NOT IMPLEMENTED\n");
}

TEST_P(DrawManager, AVideoModeThatCannotBeHad)
{
    // SDL's dummy display answers that any size will do: there is no list of modes to read.
    EXPECT_EQ(mpManager->GetFullScreenModes().Size(), 0u);

    // A switch that fails goes back to the mode that worked.
    const std::uint32_t surface = MakeSurface(4, 4, 0x1234);
    FailVideoModes(1);
    // The result is true although the size asked for was not obtained, so a caller has to read the
    // width back to learn which mode it has. Surfaces keep their pixels through the failed
    // attempt.
    EXPECT_TRUE(mpManager->SwitchScreen(32, 24, 16));
    EXPECT_EQ(mpManager->GetWidth(0), kScreenWidth);
    EXPECT_NE(mpManager->GetSurface(1), nullptr);
    EXPECT_EQ(Pixel(surface, 0, 0), 0x1234);

    // Without any mode there is no screen to draw on.
    FailVideoModes(2);
    // Two failures are needed here, one for the new mode and one for the return to the old one. A
    // manager that has not yet opened a screen has no old mode, so one failure is enough below.
    EXPECT_EXIT(mpManager->SwitchScreen(32, 24, 16), ::testing::ExitedWithCode(1), "No such mode");
    ZEDrawManager other(false, false);
    FailVideoModes(1);
    EXPECT_EXIT(other.OpenScreen(kScreenWidth, kScreenHeight, 1), ::testing::ExitedWithCode(1),
                "No such mode");
}

TEST_P(DrawManager, SwitchingTheScreenKeepsSurfaces)
{
    // Asking for the size and depth already in use is answered with false, so false here means
    // that nothing was switched.
    EXPECT_FALSE(mpManager->SwitchScreen(kScreenWidth, kScreenHeight, 16));
    const std::uint32_t surface = MakeSurface(4, 4, 0x1234);
    EXPECT_TRUE(mpManager->SwitchScreen(32, 24, 16));
    EXPECT_EQ(mpManager->GetWidth(0), 32);
    EXPECT_EQ(mpManager->GetHeight(1), 24);
    EXPECT_EQ(Pixel(surface, 3, 3), 0x1234);
    // Rebuilding the screen uses up no id: the next surface follows directly on the one made
    // before the switch.
    EXPECT_EQ(mpManager->CreateSurface(2, 2, 0, false), surface + 1);
}

TEST_P(DrawManager, SizesAndScreenTests)
{
    const std::uint32_t surface = MakeSurface(5, 7);
    ZEGeoVector2D size(-1.0f, -1.0f);
    mpManager->GetSize(surface, size);
    EXPECT_EQ(size, ZEGeoVector2D(5.0f, 7.0f));
    ZEGeoVector2D untouched(-1.0f, -1.0f);
    // An unknown id leaves the output argument as it was. The starting value of -1 is no possible
    // size, so any write would show.
    mpManager->GetSize(77, untouched);
    EXPECT_EQ(untouched, ZEGeoVector2D(-1.0f, -1.0f));

    // This box touches the screen only at its corner (0, 0), and that already counts as being on
    // it.
    EXPECT_TRUE(mpManager->IsOnScreen(ZEGeoBoundingBox2D(-10.0f, -10.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(mpManager->IsOnScreen(ZEGeoBoundingBox2D(65.0f, 0.0f, 70.0f, 5.0f)));
    EXPECT_TRUE(mpManager->Flip());
}

TEST_P(DrawManager, GlobalFlagWordAndState)
{
    EXPECT_EQ(mpManager->GetGlobalFlag(), Is565() ? 0x20000u : 0x10000u);
    EXPECT_FALSE(mpManager->SetGlobalFlag(mpManager->GetGlobalFlag()));
    // The whole word is replaced, layout bits included, so both runs continue from the same value,
    // 0x20010. Setting the value already held returned false just above; a changed value returns
    // true.
    EXPECT_TRUE(mpManager->SetGlobalFlag(0x20010));
    mpManager->SetState(ZEDrawState::UpdateAtOnce);
    mpManager->SetState(ZEDrawState::UpdateLater);
    EXPECT_EQ(mpManager->GetGlobalFlag(), 0x20010u);
    mpManager->SetState(ZEDrawState::MarkOff);
    mpManager->SetState(static_cast<ZEDrawState>(9));
    // UpdateAtOnce followed by UpdateLater left the word as it was. The two calls after them
    // together turn bit 0x10 off and bit 0x08 on: 0x20010 becomes 0x20008.
    EXPECT_EQ(mpManager->GetGlobalFlag(), 0x20008u);
    EXPECT_EQ(ZEDrawManager::Convert("Brackfell"), L"Brackfell");
    EXPECT_EQ(Is565() ? MMX_ComponentMask16bits : MMX_ComponentMask15bits,
              Is565() ? 0x1F001F001F801F00ULL : 0x1F001F001F001F00ULL);
}

TEST_P(DrawManager, Viewports)
{
    ZEDrawViewport screen;
    ASSERT_TRUE(mpManager->GetSurfaceViewport(1, screen, 0));
    // A viewport asked for through the alias names the screen itself, id 0. That is why deleting
    // by this viewport is fatal further down, while a viewport that holds 1 can be deleted.
    EXPECT_EQ(screen.mulSurface, 0u);
    EXPECT_EQ(screen.muwWidth, kScreenWidth);
    EXPECT_EQ(screen.muwHeight, kScreenHeight);
    // The pitch counts bytes and may include padding after each row, hence a lower bound and not
    // an exact value.
    EXPECT_GE(screen.mulPitch, 2u * kScreenWidth);
    EXPECT_EQ(screen.muwColorKey, 0);
    EXPECT_TRUE(mpManager->ReleaseSurfaceViewport(screen));

    const std::uint32_t surface = MakeSurface(8, 6, 0x5555);
    ZEDrawViewport view;
    ASSERT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    EXPECT_EQ(view.muwBitDepth, Is565() ? 16 : 15);
    EXPECT_EQ(view.muwColorKey, Transparent());
    // Pixels are 16 bits wide, so the byte pitch is halved to step by rows. Using the width
    // instead would miss the pixel whenever rows are padded.
    view.mpPixels[4 * (view.mulPitch / 2) + 3] = 0x0F0F;
    EXPECT_EQ(view.GetPixel(3, 4), 0x0F0F);
    // Fractions are cut off: (3.9, 4.9) addresses the pixel (3, 4).
    EXPECT_EQ(*view[ZEGeoPoint2D(3.9f, 4.9f)], 0x0F0F);

    const ZEGeoBoundingBox2D box(2.0f, 3.0f, 5.0f, 4.0f);
    view.Clear(&box);
    // The surface was filled with 0x5555 and one pixel set to 0x0F0F, so a 0 can only come from
    // Clear. The right and bottom edges are left out: columns 2 to 4 of row 3 give 3 pixels.
    int cleared = 0;
    for (std::uint16_t y = 0; y < 6; ++y)
        for (std::uint16_t x = 0; x < 8; ++x)
            cleared += view.GetPixel(x, y) == 0;
    EXPECT_EQ(cleared, 3);
    EXPECT_EQ(view.GetPixel(2, 3), 0);
    EXPECT_EQ(view.GetPixel(4, 3), 0);
    EXPECT_TRUE(mpManager->ReleaseSurfaceViewport(view));
    EXPECT_TRUE(mpManager->ReleaseSurfaceViewport(surface));

    // A viewport names its surface for deletion too; only the screen itself may not go.
    ASSERT_TRUE(mpManager->GetSurfaceViewport(surface, view, 0));
    // The viewport still holds the surface number after its release, so it can name the surface
    // for deletion, and again for the refused second try.
    mpManager->ReleaseSurfaceViewport(view);
    EXPECT_TRUE(mpManager->DeleteSurface(view));
    EXPECT_FALSE(mpManager->DeleteSurface(view));
    EXPECT_EXIT(mpManager->DeleteSurface(screen), ::testing::ExitedWithCode(1), "delete the main surface");

    ZEDrawViewport missing;
    // A marker value: the failed request must leave the caller's viewport unchanged.
    missing.muwWidth = 123;
    EXPECT_FALSE(mpManager->GetSurfaceViewport(99, missing, 0));
    EXPECT_EQ(missing.muwWidth, 123);
    EXPECT_FALSE(mpManager->ReleaseSurfaceViewport(99));
}

TEST_P(DrawManager, FlipLaysTheShownConsoleOverTheScreen)
{
    // White everywhere makes any pixel copied from the blank console visible as a difference.
    ASSERT_TRUE(mpManager->Fill(0, nullptr, White(), {}));
    mpManager->InitConsole(ZEGeoBoundingBox2D(0.0f, 0.0f, kScreenWidth, kScreenHeight));
    ASSERT_TRUE(mpManager->ClearConsole());
    ASSERT_TRUE(mpManager->Flip());
    EXPECT_EQ(Pixel(0, 10, 10), White()) << "a hidden console is not copied";
    mpManager->DisplayConsole(true);
    ASSERT_TRUE(mpManager->Flip());
    // The first flip, with the console hidden, checks a single pixel. This one compares the whole
    // screen, since a blank laid over any part of it would count.
    EXPECT_EQ(Pixels(0), std::vector<std::uint16_t>(std::size_t{kScreenWidth} * kScreenHeight, White()))
        << "the blank of a shown console is not laid over the screen";
}

// TEST_P only defines a pattern; this line makes the runs, one per layout, with the layout
// available through the fixture. FormatName supplies the suffix of each test name.
INSTANTIATE_TEST_SUITE_P(BothLayouts, DrawManager,
                         ::testing::Values(ScreenFormat::RGB555, ScreenFormat::RGB565), FormatName);

}   // namespace
