/*
 * Gives menu windows their handling of the background picture and their widget layout. The windows
 * draw on one background surface that belongs to the screen: a constructor can save a copy of it
 * and paint over it, and Dispose puts the copy back. Windows stacked on one another therefore have
 * to be disposed in reverse order, or an older picture returns too early. The layout functions
 * move widgets that already have their size, so they are called after the widgets and the window
 * are created.
 */
#include "game/menus/OWMenuWindow.h"

#include "game/menus/OWMenuScreen.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEWidget.h"

#include <algorithm>

namespace {

const ZEBlitFlags kPlainBlit;
const ZEBlitFlags kKeyedBlit(ZEBlit::Transparent);
constexpr uint32_t kFirstPicture = 0;

float Width(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().x - box.GetMin().x;
}

float Height(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax().y - box.GetMin().y;
}

// Sizes in whole pixels, truncated toward zero.
float Whole(float size)
{
    return static_cast<float>(static_cast<int32_t>(size));
}

}   // namespace

OWMenuWindow::OWMenuWindow(OWMenuWindow* parent, OWMenuScreen* screen, bool capture)
    : mpDrawManager(ZEDrawManager::mpDrawManager), mpMenuScreen(screen), mpParent(parent),
      mulSavedBackground(ZEDrawManager::kNoSurface)
{
    // The copy must be taken first, since CaptureScreen overwrites the background. Without capture
    // nothing is saved, and Dispose has nothing to put back.
    if (capture) {
        SaveBackground();
        CaptureScreen();
    }
}

OWMenuWindow::OWMenuWindow(OWMenuWindow* parent, OWMenuScreen* screen, int backgroundResource, bool capture)
    : mpDrawManager(ZEDrawManager::mpDrawManager), mpMenuScreen(screen), mpParent(parent),
      miBackgroundResource(backgroundResource), mulSavedBackground(ZEDrawManager::kNoSurface),
      mbResourceHeld(true)
{
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    ZEGeoVector2D size;
    uint32_t picture = 0;
    // The checks run from left to right, so a missing manager is never called and the surface is
    // requested just when the size is known.
    const bool found = resources != nullptr && resources->GetDimension(backgroundResource, size) &&
                       resources->GetSurfaceForResource(backgroundResource, kFirstPicture, picture);
    // Done even without capture, because the picture below is painted onto the background in
    // either case.
    SaveBackground();
    if (capture)
        CaptureScreen();
    // The window still works without its picture; the saved background and the resource mark stay
    // set for Dispose.
    if (!found || picture == 0)
        return;
    const ZEGeoVector2D screenSize(mpDrawManager->GetScreenWidth(), mpDrawManager->GetScreenHeight());
    // A picture of 400 by 300 on a screen of 640 by 480 gets its corner at 120, 90 and ends at
    // 520, 390.
    const ZEGeoVector2D corner = (screenSize - size) * 0.5f;
    const ZEGeoBoundingBox2D target(ZEGeoPoint2D(corner.x, corner.y),
                                    ZEGeoPoint2D(corner.x + size.x, corner.y + size.y));
    const ZEGeoBoundingBox2D source(ZEGeoPoint2D(0, 0), ZEGeoPoint2D(size.x, size.y));
    // The keyed blit leaves out transparent pixels, so the background shows through around the
    // picture's shape.
    mpDrawManager->Blit(picture, &source, mpMenuScreen->GetBackgroundSurface(), &target, kKeyedBlit);
}

OWMenuWindow::~OWMenuWindow()
{
    Dispose();
}

// Makes a surface of screen size and overwrites mulSavedBackground with it. A surface already held
// there must be released first, or its number is lost.
void OWMenuWindow::SaveBackground()
{
    const uint32_t background = mpMenuScreen->GetBackgroundSurface();
    mulSavedBackground = mpDrawManager->CreateSurface(mpDrawManager->GetScreenWidth(),
                                                      mpDrawManager->GetScreenHeight(), 0, false);
    mpDrawManager->Blit(background, nullptr, mulSavedBackground, nullptr, kPlainBlit);
}

void OWMenuWindow::CaptureScreen()
{
    // The windows below are about to be disabled and no longer drawn: they stay in the picture. A
    // tooltip of theirs must not: it would stand over this window for as long as it is open.
    mpMenuScreen->GetUI().HideTooltip();
    mpDrawManager->Blit(ZEDrawManager::kScreen, nullptr, mpMenuScreen->GetBackgroundSurface(), nullptr,
                        kPlainBlit);
}

// Can run before the destructor and again from it: each part clears its own mark, so a second call
// does nothing.
void OWMenuWindow::Dispose()
{
    if (mbResourceHeld) {
        if (ZEResourceManager::mpResourceManager != nullptr)
            ZEResourceManager::mpResourceManager->DismissResource(miBackgroundResource);
        mbResourceHeld = false;
    }
    if (mulSavedBackground != ZEDrawManager::kNoSurface) {
        // Copied back before ForgetSaveSurface deletes the copy.
        mpDrawManager->Blit(mulSavedBackground, nullptr, mpMenuScreen->GetBackgroundSurface(), nullptr,
                            kPlainBlit);
        ForgetSaveSurface();
    }
}

// Called on its own, this gives up the saved copy without restoring it, so whatever was painted on
// the background stays.
void OWMenuWindow::ForgetSaveSurface()
{
    if (mulSavedBackground == ZEDrawManager::kNoSurface)
        return;
    mpDrawManager->DeleteSurface(mulSavedBackground);
    mulSavedBackground = ZEDrawManager::kNoSurface;
}

void OWMenuWindow::Show(bool modal, bool centre)
{
    mpMenuScreen->DisplayWindow(this, modal, centre);
}

void OWMenuWindow::Close()
{
    mpMenuScreen->CloseWindow(this);
}

ZEFont* OWMenuWindow::GetFont(const std::string& name)
{
    return mpMenuScreen->GetFont(name);
}

void OWMenuWindow::HandleEvent(ZEUIEvent*) {}

void OWMenuWindow::HandlePreRefresh() {}

void OWMenuWindow::CenterHorizontally(const ZEList<ZEWidget*>& widgets, unsigned int gap)
{
    // With an empty list there is no first widget to take the height from.
    if (widgets.Size() == 0)
        return;
    const auto spacing = static_cast<float>(gap);
    float total = spacing * static_cast<float>(widgets.Size() - 1);
    for (const ZEWidget* widget : widgets)
        total += Whole(Width(widget->GetBox()));
    // In a window from 0 to 640, widgets of width 100 and 60 with a gap of 10 total 170, so they
    // start at 235 and 345. All take the top of the first widget.
    float x = mboxWindow.GetMin().x + (Width(mboxWindow) - total) / 2;
    const float y = (*widgets.begin())->GetBox().GetMin().y;
    for (ZEWidget* widget : widgets) {
        // The step uses the exact width, while the total above counts whole pixels.
        const float width = Width(widget->GetBox());
        widget->SetPosition(ZEGeoPoint2D(x, y));
        x += width + spacing;
    }
}

unsigned int OWMenuWindow::AlignOnFirstWidget(const ZEList<ZEWidget*>& widgets, unsigned int gap)
{
    if (widgets.Size() == 0)
        return 0;
    const auto spacing = static_cast<float>(gap);
    const ZEWidget* first = *widgets.begin();
    // Copied before the loop, which moves the first widget too.
    ZEGeoPoint2D cursor = first->GetBox().GetMin();
    const float firstWidth = Whole(Width(first->GetBox()));
    float total = 0;
    for (ZEWidget* widget : widgets) {
        const float width = Width(widget->GetBox());
        const float height = Height(widget->GetBox());
        // Centres each widget on the first. With a first widget of 100 by 20 at 30, 70 and a gap
        // of 2, a second one of 60 by 20 lands at 50, 92. A wider one sticks out equally on both
        // sides.
        widget->SetPosition(ZEGeoPoint2D(cursor.x + (firstWidth - width) / 2, cursor.y));
        cursor.y += height + spacing;
        total += Whole(height);
    }
    // The height of the stack with gaps between widgets but none after the last: 42 for the two
    // above.
    return static_cast<unsigned int>(total) + gap * (widgets.Size() - 1);
}

void OWMenuWindow::AlignTopRight(const ZEList<ZEWidget*>& widgets, unsigned int gap)
{
    AlignColumn(widgets, gap, false);
}

void OWMenuWindow::AlignBottomRight(const ZEList<ZEWidget*>& widgets, unsigned int gap)
{
    AlignColumn(widgets, gap, true);
}

// The widest widget touches the window's right edge and the others share its left edge. Five
// buttons of 120 by 30 with a gap of 2 are 158 high; from the bottom of a 640 by 480 window they
// start at 520, 322 and end exactly at 480.
void OWMenuWindow::AlignColumn(const ZEList<ZEWidget*>& widgets, unsigned int gap, bool fromBottom)
{
    const auto spacing = static_cast<float>(gap);
    float widest = 0;
    // An empty list has no gaps to count; the subtraction would go below zero. Both loops then do
    // nothing.
    float columnHeight = widgets.Size() == 0 ? 0 : spacing * static_cast<float>(widgets.Size() - 1);
    for (const ZEWidget* widget : widgets) {
        widest = std::max(widest, Whole(Width(widget->GetBox())));
        columnHeight += Whole(Height(widget->GetBox()));
    }
    const float left = mboxWindow.GetMax().x - widest;
    float y = fromBottom ? mboxWindow.GetMax().y - columnHeight : mboxWindow.GetMin().y;
    for (ZEWidget* widget : widgets) {
        widget->SetPosition(ZEGeoPoint2D(left, y));
        y += Height(widget->GetBox()) + spacing;
    }
}
