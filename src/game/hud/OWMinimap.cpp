/*
 * Runs the minimap window in two states, a small button and the opened map, with a timed
 * transition that input or other code starts. ProcessInput gives the window the box of the current
 * state, tests the pointer against the opaque pixels of the picture, and hands presses on to
 * clicking or dragging. Dragging and window placement go through SetMinimapPosition, which refuses
 * places off the screen and stores accepted ones in the active profile. The engine and draw
 * manager are fetched in Create, may be null, and are tested before use. Elements to point out
 * wait in a list that is saved along with the window's state.
 */
#include "game/hud/OWMinimap.h"

#include "game/campaign/OWContainerToolbox.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElement.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/ui/ZEUIInput.h"
#include "zelibng/ui/ZEUIKeyboard.h"

#include <cmath>

OWMinimap* OWMinimap::mpMinimap = nullptr;

namespace {

constexpr int32_t kButtonPicture = 61;
constexpr uint32_t kButtonFrame = 1;   // then 2 with the pointer over it, 3 pressed
// The frame of the map picture, left free on each side. RealToMap and ManageClick must use the
// same margins, or a click would move the camera to another place than the dot under the pointer.
constexpr float kMarginAcross = 14.0f;
constexpr float kMarginDown = 24.0f;
constexpr float kNotPlaced = OWPlayerProfile::kMinimapNotPlaced;
// A transition value of 0 means that none is running, so neither starting value may be 0.
constexpr float kOpeningStart = 1.0f;
constexpr float kClosingStart = 0.1f;
// In pixels: a press that moves no further than this still counts as a click.
constexpr float kDragThreshold = 15.0f;
constexpr uint32_t kHighlightStep = 25;
constexpr int kHighlightBytes = 5;
constexpr uint32_t kCentringVersion = 24;

ZEGeoVector2D SizeOf(const ZEGeoBoundingBox2D& box)
{
    return box.GetMax() - box.GetMin();
}

ZEGeoBoundingBox2D BoxAt(const ZEGeoPoint2D& corner, const ZEGeoVector2D& size)
{
    return ZEGeoBoundingBox2D(corner, corner + size);
}

OWPlayerProfile* ActiveProfile()
{
    return OWPlayerProfileManager::mInstance.GetActiveProfile();
}

// Asks the resources anew each time; the size stays 0 by 0 when a manager or the picture is not
// available.
ZEGeoVector2D ButtonSize()
{
    ZEGeoVector2D size(0.0f, 0.0f);
    uint32_t surface = 0;
    ZEResourceManager* resources = ZEResourceManager::mpResourceManager;
    ZEDrawManager* drawing = ZEDrawManager::mpDrawManager;
    if (resources != nullptr && drawing != nullptr &&
        resources->GetSurfaceForResource(kButtonPicture, kButtonFrame, surface) &&
        surface != ZEDrawManager::kNoSurface && surface != ZEDrawManager::kScreen)
        drawing->GetSize(surface, size);
    return size;
}

// Later classes are drawn over earlier ones: objects over the player characters, over the soldiers, over
// the animals, over the rest.
uint32_t ClassKey(OWelementKind kind)
{
    // The tests are independent and their keys add up. The three smaller ones together make 59392,
    // less than 65536, so an object ranks above everything else whatever other bits its kind has.
    const auto bits = static_cast<uint32_t>(kind);
    uint32_t key = 0;
    if (IsObject(kind))
        key += 65536;
    if ((bits & OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::PC))
        key += 32768;
    if ((bits & OWelementKindBits::kCivilianMask) == static_cast<uint32_t>(OWelementKind::Soldier))
        key += 24576;
    if ((bits & OWelementKindBits::kHumanMask) == static_cast<uint32_t>(OWelementKind::Animal))
        key += 2048;
    return key;
}

bool IsInsideNotOnBorder(const ZEGeoBoundingBox2D& box, const ZEGeoPoint2D& point)
{
    return box.IsInside(point) && !box.IsOnBoundary(point);
}

}   // namespace

OWMinimap::OWMinimap()
{
    mpMinimap = this;
}

OWMinimap::~OWMinimap()
{
    if (ZEResourceManager::mpResourceManager != nullptr)
        ZEResourceManager::mpResourceManager->DismissResource(kButtonPicture);
    mvectorHighlighted.clear();
    // A newer minimap may have taken the pointer over in the meantime; only the current holder
    // clears it.
    if (mpMinimap == this)
        mpMinimap = nullptr;
}

bool OWMinimap::Create(const std::wstring& name, const ZEGeoBoundingBox2D& box, uint32_t surface)
{
    ZEFrameWnd::Create(name, box, 0);
    mulTargetSurface = surface;
    mpDrawManager = ZEDrawManager::mpDrawManager;
    mpEngine = OWEngine::mpEngine;
    mulMapSurface = mpEngine != nullptr ? mpEngine->muiMinimapSurface : 0;
    mMapSize = ZEGeoVector2D(0.0f, 0.0f);
    if (mpDrawManager != nullptr && mulMapSurface != ZEDrawManager::kScreen)
        mpDrawManager->GetSize(mulMapSurface, mMapSize);
    mboxButton = BoxAt(box.GetMin(), ButtonSize());
    // The base version is called by name because the override would also place the map, whose box
    // is not set yet.
    ZEFrameWnd::SetPosition(mboxButton);
    const OWPlayerProfile* profile = ActiveProfile();
    // mboxButton and mMapSize must be set by now, since a map without a usable position is hung
    // from the button.
    SetMinimapPosition(profile != nullptr ? profile->GetMinimapPosition()
                                          : ZEGeoPoint2D(kNotPlaced, kNotPlaced));
    return true;
}

void OWMinimap::SetPosition(const ZEGeoBoundingBox2D& box)
{
    ZEFrameWnd::SetPosition(box);
    mboxButton = BoxAt(box.GetMin(), ButtonSize());
    ZEFrameWnd::SetPosition(mboxButton);
    // Offers the map its present corner again: it stays if that is still on the screen, and
    // otherwise may be hung from the button's new place.
    SetMinimapPosition(mboxMap.GetMin());
}

// The size chosen in the active profile comes before the draw manager's. With neither, the box is
// empty.
ZEGeoBoundingBox2D OWMinimap::GetScreenBox() const
{
    ZEGeoVector2D size(0.0f, 0.0f);
    if (OWPlayerProfile* profile = ActiveProfile())
        size = profile->GetGraphicConfig().GetScreenSize();
    else if (mpDrawManager != nullptr)
        size = ZEGeoVector2D(mpDrawManager->GetScreenWidth(), mpDrawManager->GetScreenHeight());
    return BoxAt(ZEGeoPoint2D(0.0f, 0.0f), size);
}

ZEGeoBoundingBox2D OWMinimap::GetInnerBox() const
{
    const ZEGeoVector2D margin(kMarginAcross, kMarginDown);
    return ZEGeoBoundingBox2D(mboxMap.GetMin() + margin, mboxMap.GetMax() - margin);
}

// There is a middle case between accepted and hung below the button: when only the frame still
// touches the screen, mboxMap is left as it was, so a drag stops at its last accepted place. A map
// 200 wide at x = -190 has its inner area from -176 to -4 and is refused, though its full box
// reaches 10.
bool OWMinimap::SetMinimapPosition(const ZEGeoPoint2D& topLeft)
{
    const ZEGeoVector2D margin(kMarginAcross, kMarginDown);
    const ZEGeoBoundingBox2D inner(topLeft + margin, topLeft + mMapSize - margin);
    const ZEGeoBoundingBox2D full = BoxAt(topLeft, mMapSize);
    const ZEGeoBoundingBox2D screen = GetScreenBox();
    if (screen.IsIntersecting(inner)) {
        mboxMap = full;
        if (OWPlayerProfile* profile = ActiveProfile())
            profile->SetMinimapPosition(topLeft);
        return true;
    }
    const bool neverPlaced = topLeft.x == kNotPlaced && topLeft.y == kNotPlaced;
    // The map's right edge meets the button's left one. For a button at (1000, 0) that is 32 high
    // and a map 200 wide, the corner is (800, 32). This place is not written to the profile.
    if (neverPlaced || !screen.IsIntersecting(full))
        mboxMap = BoxAt(ZEGeoPoint2D(mboxButton.GetMin().x - mMapSize.x, mboxButton.GetMax().y), mMapSize);
    return false;
}

// Scales a point of the level into the map's inner area and cuts it to whole pixels. With a level
// 2000 wide and an inner area 172 wide starting at 114, x = 500 gives 114 + 0.25 * 172 = 157. A
// level dimension of 0 gives the inner edge instead of a division by 0.
void OWMinimap::RealToMap(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen) const
{
    const ZEGeoBoundingBox2D inner = GetInnerBox();
    const ZEGeoVector2D level = mpEngine != nullptr ? mpEngine->mMapSize : ZEGeoVector2D(0.0f, 0.0f);
    const ZEGeoVector2D size = SizeOf(inner);
    const float x = level.x != 0.0f ? inner.GetMin().x + map.x / level.x * size.x : inner.GetMin().x;
    const float y = level.y != 0.0f ? inner.GetMin().y + map.y / level.y * size.y : inner.GetMin().y;
    screen = ZEGeoPoint2D(std::trunc(x), std::trunc(y));
}

// The closed state is tested against the button's normal frame, whichever frame its state calls
// for.
bool OWMinimap::IsRealPoint(const ZEGeoPoint2D& point) const
{
    uint32_t surface = mulMapSurface;
    if (!mbShown &&
        (ZEResourceManager::mpResourceManager == nullptr ||
         !ZEResourceManager::mpResourceManager->GetSurfaceForResource(kButtonPicture, kButtonFrame, surface)))
        return false;
    return IsOpaque(surface, point);
}

bool OWMinimap::IsOpaque(uint32_t surface, const ZEGeoPoint2D& point) const
{
    // Negative coordinates must be turned away before the casts below, as converting a negative
    // float to an unsigned integer is undefined.
    if (mpDrawManager == nullptr || surface == ZEDrawManager::kNoSurface ||
        surface == ZEDrawManager::kScreen || point.x < 0.0f || point.y < 0.0f)
        return false;
    ZEDrawViewport viewport;
    if (!mpDrawManager->GetSurfaceViewport(surface, viewport, 0))
        return false;
    const auto x = static_cast<uint32_t>(point.x);
    const auto y = static_cast<uint32_t>(point.y);
    bool opaque = false;
    // The bounds come before GetPixel. A pixel in the surface's colour key counts as transparent.
    if (x < mpDrawManager->GetWidth(surface) && y < mpDrawManager->GetHeight(surface))
        opaque = viewport.GetPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) !=
                 mpDrawManager->GetColorKeyingForSurface(surface);
    mpDrawManager->ReleaseSurfaceViewport(viewport);
    return opaque;
}

bool OWMinimap::IsOverPicture(const ZEGeoPoint2D& point) const
{
    return IsInsideNotOnBorder(mboxWindow, point) && IsRealPoint(point - ZEGeoVector2D(mboxWindow.GetMin()));
}

bool OWMinimap::HasTooltip() const
{
    return mbTooltip && !mbShown;
}

// Like StartClosing, this sets only the transition and its direction; mbShown keeps its value
// here.
void OWMinimap::StartOpening()
{
    mfTransition = kOpeningStart;
    mbOpening = true;
}

void OWMinimap::StartClosing()
{
    mfTransition = kClosingStart;
    mbOpening = false;
}

// A request made while a transition runs is dropped, not queued, even with immediately set.
void OWMinimap::DisplayMap(bool show, bool immediately)
{
    if (show == mbShown || mfTransition != 0.0f)
        return;
    if (immediately) {
        mbShown = show;
        mfTransition = 0.0f;
    } else if (show) {
        StartOpening();
    } else {
        StartClosing();
    }
}

// Sets the box directly instead of through SetMinimapPosition, so the place the player chose stays
// in the profile. A map of 200 by 150 on a screen of 1024 by 768 gets its corner at (412, 309).
void OWMinimap::CentreMapOnScreen()
{
    const ZEGeoVector2D size = SizeOf(mboxMap);
    const ZEGeoVector2D screen = mpDrawManager != nullptr ? ZEGeoVector2D(mpDrawManager->GetScreenWidth(),
                                                                          mpDrawManager->GetScreenHeight())
                                                          : SizeOf(GetScreenBox());
    mboxMap = BoxAt(ZEGeoPoint2D(0.0f, 0.0f) + (screen - size) * 0.5f, size);
}

void OWMinimap::DisplayForDelayedElements()
{
    // Only a map that was closed is marked for closing afterwards; one that was already open stays
    // open and is not moved.
    mbCloseAfterHighlights = !mbShown;
    if (!mbShown) {
        // The box has to be saved before CentreMapOnScreen overwrites it.
        mboxSavedMap = mboxMap;
        mbCentredForHighlights = true;
        CentreMapOnScreen();
    }
    DisplayMap(true, false);
}

// An element already in the list is ignored and does not restart the counter. The list holds plain
// pointers and does not own the elements.
void OWMinimap::SetHighlighted(const OWElement* element)
{
    if (IsElementHighlighted(element))
        return;
    mvectorHighlighted.push_back({element, false});
    mulHighlightCounter = kHighlightStep;
}

bool OWMinimap::IsElementHighlighted(const OWElement* element) const
{
    for (const HighlightedElement& entry : mvectorHighlighted)
        if (entry.mpElement == element)
            return true;
    return false;
}

// A result other than null means the window took the input. It points to a member that the next
// call overwrites, so it must not be kept.
ZEUIEvent* OWMinimap::ProcessInput(const ZEUIInput& input)
{
    mEvent.mKind = ZEUIMsg::WindowHit;
    mEvent.mpWidget = nullptr;
    mEvent.mpWindow = this;
    mEvent.mulParameter = 0;
    mEvent.mpNext = nullptr;

    // A disabled map still takes input over its picture, but does not react to it.
    if (!mbEnabled)
        return IsOverPicture(input.mpoint) ? &mEvent : nullptr;

    // The key works wherever the pointer is, and on release. It bypasses DisplayMap, so it can
    // also restart or turn round a running transition.
    if (muwToggleKey != 0 && input.mpKeyboard != nullptr &&
        input.mpKeyboard->GetStateOfKey(muwToggleKey) == ZEKeyState::Released) {
        if (mbShown) {
            mulButtonState = 2;
            StartClosing();
        } else {
            StartOpening();
        }
        return &mEvent;
    }

    // The pointer tests below use the window's box, which must first match the picture of the
    // current state.
    ZEFrameWnd::SetPosition(mbShown ? mboxMap : mboxButton);
    const bool dragging = input.mButtons.Has(ZEUIMouseButton::LeftDown);
    // A drag under way goes on without asking whether the pointer is over the picture, so a quick
    // movement does not lose the map.
    if (mbDragging && dragging && mbShown) {
        ManageDragging(input);
        return &mEvent;
    }
    if (IsOverPicture(input.mpoint)) {
        if (OWGame::mpInstance != nullptr)
            OWGame::mpInstance->mpPointedWindow = this;
        mbPointerOver = true;
        // Dragging is armed only after the pointer has rested on the picture with no button down,
        // so a press begun elsewhere and slid onto the map does not move it.
        if (dragging && mbDragArmed) {
            ManageDragging(input);
        } else {
            if (input.mButtons.Has(ZEUIMouseButton::LeftClick) ||
                input.mButtons.Has(ZEUIMouseButton::LeftDoubleClick))
                ManageClick(input);
            if (input.mButtons.Has(ZEUIMouseButton::RightClick) && mbShown) {
                StartClosing();
                mvectorHighlighted.clear();
            }
            if (input.mButtons.GetBits() == 0) {
                mulButtonState = 1;
                mbDragArmed = true;
            }
        }
        return &mEvent;
    }
    mbDragArmed = false;
    mulButtonState = 0;
    if (mbPointerOver) {
        // Another window may have become the pointed one since; its entry must not be wiped.
        if (OWGame::mpInstance != nullptr && OWGame::mpInstance->mpPointedWindow == this)
            OWGame::mpInstance->mpPointedWindow = nullptr;
        mbPointerOver = false;
    }
    return nullptr;
}

void OWMinimap::ManageClick(const ZEUIInput& input)
{
    mbDragging = false;
    // The click that follows a drag belongs to that drag, so it is swallowed once and does not
    // move the camera.
    if (mbDragged) {
        mbDragged = false;
        return;
    }
    if (mbShown) {
        const ZEGeoVector2D margin(kMarginAcross, kMarginDown);
        const ZEGeoBoundingBox2D inner(mboxWindow.GetMin() + margin, mboxWindow.GetMax() - margin);
        if (inner.IsInside(input.mpoint) && mpEngine != nullptr && mpEngine->IsZoomPossible()) {
            // The reverse of RealToMap: a click 43 pixels into an inner area 172 wide, on a level
            // 2000 wide, centres on x = 43 / 172 * 2000 = 500.
            const ZEGeoVector2D relative = input.mpoint - inner.GetMin();
            const ZEGeoVector2D size = SizeOf(inner);
            if (size.x > 0.0f && size.y > 0.0f)
                mpEngine->CenterOn(ZEGeoPoint2D(relative.x / size.x * mpEngine->mMapSize.x,
                                                relative.y / size.y * mpEngine->mMapSize.y));
        }
    } else {
        mulButtonState = 2;
        StartOpening();
    }
    mbCloseAfterHighlights = false;
}

void OWMinimap::ManageDragging(const ZEUIInput& input)
{
    if (!mbShown)
        return;
    // The first call of a drag notes the map's corner and the pointer. Later offsets are measured
    // from these and not from the last call, so a refused position leaves no error behind.
    if (!mbDragging) {
        mDragOrigin = mboxMap.GetMin();
        mDragStart = input.mpoint;
        mbDragging = true;
        mbCentredForHighlights = false;
    }
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_UI_HAS_FOCUS));
    const ZEGeoVector2D moved = input.mpoint - mDragStart;
    // A move of (9, 12) is exactly 15 long and does nothing yet; (12, 12) is about 17, and the map
    // then jumps by the whole offset.
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) > kDragThreshold) {
        SetMinimapPosition(mDragOrigin + moved);
        mbDragged = true;
    }
    mbCloseAfterHighlights = false;
}

bool OWMinimap::SerializeHighlightedElement(ZEFile& file, HighlightedElement& entry)
{
    // The serializer may replace the pointer when reading, so it works on a copy without const
    // that is then written back to the entry.
    OWElement* element = const_cast<OWElement*>(entry.mpElement);
    if (!OWEngine::SerializeElementPointer(file, element))
        return false;
    entry.mpElement = element;
    return ZERecord(file).Field(entry.mbShown).Succeeded();
}

// One routine both reads and writes, so the order of the fields is the file format. Anything added
// needs a version test like the one for centring, where version 24 has no such data and 25 does.
bool OWMinimap::Serialize(ZEFile& file)
{
    ZERecord record(file, "OWMinimap");
    record.Field(mbOpening)
        .Field(mbShown)
        .Field(mfTransition)
        .Field(mulHighlightCounter)
        .Field(mbCloseAfterHighlights);
    const bool centring = file.GetVersion() > kCentringVersion;
    if (centring)
        record.Field(mbCentredForHighlights);
    if (!record.Succeeded())
        return false;
    // The saved map box and the highlighted elements are taken as far as the stream goes. An element
    // that the load could not find again stays in its turn and is revealed as nothing.
    if (centring)
        mboxSavedMap.Serialize(file);
    // mboxMap itself is not saved, so a map centred for highlights is centred again for the
    // present screen size.
    if (file.IsReading() && centring && mbCentredForHighlights)
        CentreMapOnScreen();
    OWContainerToolbox::SerializeContainer(file, mvectorHighlighted, SerializeHighlightedElement,
                                           kHighlightBytes);
    if (file.IsReading())
        mbDragging = false;
    return true;
}

// A strict order for sorting: class first, then display order, then creation number as the
// tie-break. An element compared with itself gives false, as sorting requires. Both pointers must
// be valid.
bool OWMinimap::PredMinimap(const OWElement* a, const OWElement* b)
{
    const uint32_t keyA = ClassKey(a->GetKind());
    const uint32_t keyB = ClassKey(b->GetKind());
    if (keyA != keyB)
        return keyA < keyB;
    const float orderA = a->mSprite.mfDisplayOrder;
    const float orderB = b->mSprite.mfDisplayOrder;
    if (orderA < orderB)
        return true;
    if (orderB < orderA)
        return false;
    return a->GetCreationNumber() < b->GetCreationNumber();
}
