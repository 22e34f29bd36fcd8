// Drawing the minimap: the button, the zoom between button and map, the map with the outline of the
// view, a symbol for each element worth showing, and the elements pointed out one after another.
#include "game/hud/OWMinimap.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/core/OWMinimapVocabulary.h"
#include "game/elements/OWElementObject.h"
#include "game/level/OWEngine.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <cmath>

namespace {

constexpr int32_t kButtonPicture = 61;
constexpr int32_t kSymbolPicture = 30;
constexpr uint16_t kOutlineColour = 0;
// Counted in calls of RefreshHighlightedElements: 25 from one reveal to the next, and 50 after the
// last entry, so that it can be seen for longer before the list is cleared.
constexpr uint32_t kHighlightStep = 25;
constexpr uint32_t kHighlightLast = 50;
// An opening ends once its transition is below this; a closing ends once its transition has come to this.
constexpr float kOpenedBelow = 0.05f;
constexpr float kClosedAt = 0.8f;
const ZEBlitFlags kKeyed(ZEBlit::Transparent);

using Symbol = OWminimapSymbol;

// The result is handed to the resource manager as the frame number within kSymbolPicture, so the
// enumerators have to keep the order of that picture's frames.
uint16_t Code(Symbol symbol)
{
    return static_cast<uint16_t>(symbol);
}

// The symbol of a person in one of the three states.
uint16_t ByState(const OWElementActorHuman& human, Symbol alive, Symbol dead, Symbol unconscious)
{
    // Death is tested first, so a person who is dead and still flagged unconscious gets the dead
    // symbol.
    if (human.IsDead())
        return Code(dead);
    return Code(human.mbUnconscious ? unconscious : alive);
}

// Chooses by record code and leaves symbol untouched when it returns false. The static_casts below
// depend on the record code matching the object's real class.
bool DefaultHumanSymbol(const OWElementActorHuman& human, uint16_t& symbol)
{
    switch (human.GetRecordCode()) {
    case OWrecordCode::PC:
        // A player character who lies down without being unconscious is shown as dead even while
        // IsDead is still false. An unconscious one gets HeroUnconscious in any posture.
        if (human.IsDead())
            symbol = Code(Symbol::HeroDead);
        else if (human.mSprite.mPosture == OWposture::Lying)
            symbol = Code(human.mbUnconscious ? Symbol::HeroUnconscious : Symbol::HeroDead);
        else
            symbol = Code(human.mbUnconscious ? Symbol::HeroUnconscious : Symbol::Hero);
        return true;
    case OWrecordCode::Civilian:
        // The blip comes before rank and state, so an element drawn as one reveals neither.
        if (human.mbBlip)
            symbol = Code(Symbol::Blip);
        else if (static_cast<const OWElementActorCivilian&>(human).IsCivilianVIP())
            symbol = ByState(human, Symbol::Vip, Symbol::VipDead, Symbol::VipUnconscious);
        else
            symbol = ByState(human, Symbol::Civilian, Symbol::CivilianDead, Symbol::CivilianUnconscious);
        return true;
    case OWrecordCode::Soldier:
        // The order of the tests decides: a blip hides a VIP, and a VIP hides its camp. Camp 1
        // gets the Soldier symbols and any other camp value the OtherCamp ones.
        if (human.mbBlip)
            symbol = Code(Symbol::Blip);
        else if (static_cast<const OWElementActorSoldier&>(human).IsVIP())
            symbol = ByState(human, Symbol::Vip, Symbol::VipDead, Symbol::VipUnconscious);
        else if (human.GetCamp() == 1)
            symbol = ByState(human, Symbol::Soldier, Symbol::SoldierDead, Symbol::SoldierUnconscious);
        else
            symbol = ByState(human, Symbol::OtherCampSoldier, Symbol::OtherCampSoldierDead,
                             Symbol::OtherCampSoldierUnconscious);
        return true;
    default: return false;
    }
}

bool DefaultSymbol(const OWElement& element, uint16_t& symbol)
{
    const OWelementKind kind = element.GetKind();
    // People are taken out first, so an actor that reaches the next test is not human and gets the
    // animal symbol.
    if (IsHuman(kind))
        return DefaultHumanSymbol(static_cast<const OWElementActorHuman&>(element), symbol);
    if (IsActor(kind)) {
        symbol = Code(Symbol::Animal);
        return true;
    }
    if (!IsObject(kind))
        return false;
    // A projectile is recognised by its kind alone; the cast that asks for the object type is made
    // for the remaining object kinds.
    if (kind == OWelementKind::Projectile)
        symbol = Code(Symbol::Projectile);
    else if (static_cast<const OWElementObject&>(element).GetObjectType() == OWobjectType::Scroll)
        symbol = Code(Symbol::Parchment);
    else
        symbol = Code(Symbol::Object);
    return true;
}

// The codes that follow a person's state, for a human only.
bool StateSymbol(const OWElement& element, Symbol alive, Symbol dead, Symbol unconscious, uint16_t& symbol)
{
    // A by-state code on something that is not human ends here, before the cast, and the element
    // goes without a symbol.
    if (!IsHuman(element.GetKind()))
        return false;
    symbol = ByState(static_cast<const OWElementActorHuman&>(element), alive, dead, unconscious);
    return true;
}

}   // namespace

// Translates the element's own minimap code into a symbol frame. Fixed codes ignore the element's
// state, by-state codes follow it, and Default derives the symbol from kind and type. The local
// alias Code hides the free function of that name, which is why the calls are written ::Code.
bool OWMinimap::GetSymbol(const OWElement& element, uint16_t& symbol)
{
    using Code = OWminimapCode;
    switch (static_cast<Code>(element.muwMinimapCode)) {
    case Code::Default: return DefaultSymbol(element, symbol);
    case Code::HeroAlive: symbol = ::Code(Symbol::Hero); return true;
    case Code::HeroUnconscious: symbol = ::Code(Symbol::HeroUnconscious); return true;
    case Code::HeroDead: symbol = ::Code(Symbol::HeroDead); return true;
    case Code::HeroByState:
        return StateSymbol(element, Symbol::Hero, Symbol::HeroDead, Symbol::HeroUnconscious, symbol);
    case Code::SoldierAlive: symbol = ::Code(Symbol::Soldier); return true;
    case Code::SoldierUnconscious: symbol = ::Code(Symbol::SoldierUnconscious); return true;
    case Code::SoldierDead: symbol = ::Code(Symbol::SoldierDead); return true;
    case Code::SoldierByState:
        return StateSymbol(element, Symbol::Soldier, Symbol::SoldierDead, Symbol::SoldierUnconscious, symbol);
    case Code::CivilianAlive: symbol = ::Code(Symbol::Civilian); return true;
    case Code::CivilianUnconscious: symbol = ::Code(Symbol::CivilianUnconscious); return true;
    case Code::CivilianDead: symbol = ::Code(Symbol::CivilianDead); return true;
    case Code::CivilianByState:
        return StateSymbol(element, Symbol::Civilian, Symbol::CivilianDead, Symbol::CivilianUnconscious,
                           symbol);
    case Code::VipAlive: symbol = ::Code(Symbol::Vip); return true;
    case Code::VipUnconscious: symbol = ::Code(Symbol::VipUnconscious); return true;
    case Code::VipDead: symbol = ::Code(Symbol::VipDead); return true;
    case Code::VipByState:
        return StateSymbol(element, Symbol::Vip, Symbol::VipDead, Symbol::VipUnconscious, symbol);
    case Code::Object: symbol = ::Code(Symbol::Object); return true;
    case Code::Animal: symbol = ::Code(Symbol::Animal); return true;
    // An unknown code is no error: the caller gets false and draws nothing.
    default: return false;
    }
}

// Blits the whole source into the given box. The box may differ in size from the picture, as it
// does while the map zooms, so the scaling is left to the blit.
void OWMinimap::DrawPicture(uint32_t source, const ZEGeoBoundingBox2D& where, uint32_t target)
{
    if (mpDrawManager == nullptr || source == ZEDrawManager::kNoSurface || source == ZEDrawManager::kScreen)
        return;
    ZEGeoVector2D size(0.0f, 0.0f);
    mpDrawManager->GetSize(source, size);
    ZEGeoBoundingBox2D sourceBox(ZEGeoPoint2D(0.0f, 0.0f), ZEGeoPoint2D(0.0f, 0.0f) + size);
    ZEGeoBoundingBox2D destination = where;
    // Clipping adjusts both boxes together, so the part of the source that is copied still matches
    // the part of the destination that is left.
    if (!mpDrawManager->ClipForBlit(destination, sourceBox))
        return;
    mpDrawManager->Blit(source, &sourceBox, target, &destination, kKeyed);
}

// Advances the zoom by one step and draws the map at its new size. mfTransition is the share still
// missing from the full map: 0 is fully open. It must not be 0 on entry while closing, since
// doubling 0 would never end the zoom.
void OWMinimap::RefreshTransition()
{
    if (mbOpening) {
        // Starting from 0.8 this gives 0.4, 0.2, 0.1, 0.05 and then 0.025, which is below the
        // limit and is set to 0, so the last step draws the map at full size.
        mfTransition *= 0.5f;
        if (mfTransition < kOpenedBelow) {
            mfTransition = 0.0f;
            mbShown = true;
        }
    } else {
        mfTransition *= 2.0f;
        if (mfTransition >= 1.0f)
            mfTransition = kClosedAt;
    }
    const float scale = 1.0f - mfTransition;
    // Position and size share one scale: at a transition of 0.25 the corner has covered three
    // quarters of the way from the button to the map and the picture has three quarters of its
    // size.
    const ZEGeoPoint2D corner = mboxButton.GetMin() + (mboxMap.GetMin() - mboxButton.GetMin()) * scale;
    DrawPicture(mulMapSurface, ZEGeoBoundingBox2D(corner, corner + mMapSize * scale), mulTargetSurface);
    // The exact comparison of floats works because the value was assigned from the same constant.
    // The test stands after the drawing so that the smallest picture is still shown once before
    // the button takes over.
    if (!mbOpening && mfTransition == kClosedAt) {
        mfTransition = 0.0f;
        mbShown = false;
        // A map that was moved to the centre for the highlights gets its old box back only now,
        // because the zoom above still needed the centred one.
        if (mbCentredForHighlights) {
            mboxMap = mboxSavedMap;
            mbCentredForHighlights = false;
        }
    }
}

void OWMinimap::DrawButton(uint32_t frame)
{
    uint32_t button = ZEDrawManager::kNoSurface;
    if (ZEResourceManager::mpResourceManager != nullptr &&
        ZEResourceManager::mpResourceManager->GetSurfaceForResource(kButtonPicture, frame, button))
        DrawPicture(button, mboxButton, ZEDrawManager::kScreen);
}

void OWMinimap::Refresh()
{
    // The window's box follows mbShown, which changes at the end of a transition. During an
    // opening the window therefore still has the button's box, and during a closing the map's.
    ZEFrameWnd::SetPosition(mbShown ? mboxMap : mboxButton);
    // A hidden map with a transition other than 0 is one that is opening, so both conditions are
    // needed to tell the resting button from a zoom.
    if (!mbShown && mfTransition == 0.0f) {
        DrawButton(mulButtonState + 1);
        return;
    }
    if (mfTransition != 0.0f) {
        RefreshTransition();
        return;
    }
    // The map picture goes first, since it would cover the outline and symbols drawn after it.
    // Neither is drawn during a zoom.
    DrawPicture(mulMapSurface, mboxMap, mulTargetSurface);
    RefreshAllElements();
}

bool OWMinimap::RefreshAllElements()
{
    if (mpEngine != nullptr && mpDrawManager != nullptr) {
        const ZEGeoPoint2D& origin = mpEngine->mViewOrigin;
        // A zoom of 0 is read as 1 to avoid the division by zero below.
        const float zoom = mpEngine->mfZoom != 0.0f ? mpEngine->mfZoom : 1.0f;
        ZEGeoPoint2D first;
        ZEGeoPoint2D last;
        RealToMap(origin, first);
        // Dividing by the zoom turns screen size into level size: a view 800 wide at zoom 2 covers
        // 400. The height of the interface bar is taken off the bottom.
        RealToMap(origin + mpEngine->mViewSize / zoom - ZEGeoVector2D(0.0f, OWEngine::kInterfaceBarHeight),
                  last);
        mpDrawManager->DrawBoundingBox(
            mulTargetSurface, ZEGeoBoundingBox2D(first.GetFloored(), last.GetFloored()), kOutlineColour, 0);
        // The engine's elements are put into the minimap's order for this loop, in which later
        // symbols cover earlier ones. SortForEngine has to follow before the function returns, or
        // the rest of the engine would work with the wrong order.
        mpEngine->SortForMinimap();
        for (const OWElement* element : mpEngine->marrayElements)
            if (element != nullptr && element->IsActive() && !IsElementHighlighted(element))
                RefreshElement(*element);
    }
    // Highlights come last so that ordinary symbols cannot cover them. The loop above leaves out
    // the elements they stand for.
    RefreshHighlightedElements();
    if (mpEngine != nullptr)
        mpEngine->SortForEngine();
    return true;
}

void OWMinimap::RefreshElement(const OWElement& element)
{
    uint16_t symbol = 0;
    if (GetSymbol(element, symbol))
        RefreshDot(element.mSprite.mpointMapPosition, symbol);
}

void OWMinimap::RefreshDot(const ZEGeoPoint2D& mapPoint, uint16_t symbol)
{
    uint32_t surface = ZEDrawManager::kNoSurface;
    if (mpDrawManager == nullptr || ZEResourceManager::mpResourceManager == nullptr ||
        !ZEResourceManager::mpResourceManager->GetSurfaceForResource(kSymbolPicture, symbol, surface) ||
        surface == ZEDrawManager::kNoSurface || surface == ZEDrawManager::kScreen)
        return;
    const uint16_t width = mpDrawManager->GetWidth(surface);
    const uint16_t height = mpDrawManager->GetHeight(surface);
    ZEGeoPoint2D at;
    RealToMap(mapPoint, at);
    // Centres the symbol on its map point. The halves are whole numbers, so a symbol 9 wide starts
    // 4 to the left.
    const ZEGeoPoint2D corner = at - ZEGeoVector2D(width / 2, height / 2);
    // The test looks at the top left corner alone: a symbol that starts outside mboxWindow is
    // dropped as a whole.
    if (!mboxWindow.IsInside(corner))
        return;
    ZEGeoBoundingBox2D source(ZEGeoPoint2D(0.0f, 0.0f), ZEGeoPoint2D(width, height));
    ZEGeoBoundingBox2D destination(corner, corner + ZEGeoVector2D(width, height));
    if (!mpDrawManager->ClipForBlit(destination, source))
        return;
    const ZEGeoVector2D left = destination.GetMax() - destination.GetMin();
    if (left.x > 0.0f && left.y > 0.0f)
        mpDrawManager->Blit(surface, &source, mulTargetSurface, &destination, kKeyed);
}

// Reveals the listed elements one by one and then draws those revealed so far. With three entries,
// revealed on calls 0, 25 and 50, the list is cleared on call 100.
void OWMinimap::RefreshHighlightedElements()
{
    if (mulHighlightCounter > 0) {
        --mulHighlightCounter;
    } else if (!mvectorHighlighted.empty()) {
        bool revealed = false;
        for (size_t index = 0; index < mvectorHighlighted.size(); ++index) {
            HighlightedElement& entry = mvectorHighlighted[index];
            if (!IsHighlightedElementInvisible(entry))
                continue;
            entry.mbShown = true;
            mulHighlightCounter = index + 1 == mvectorHighlighted.size() ? kHighlightLast : kHighlightStep;
            // The current call counts as the first of the wait, so 25 becomes 24 and the next
            // reveal falls exactly 25 calls later.
            --mulHighlightCounter;
            revealed = true;
            break;
        }
        // Reached when the last wait is over and no entry is left to reveal. The close flag is
        // reset before DisplayMap, so one run of highlights closes the map once.
        if (!revealed) {
            mvectorHighlighted.clear();
            if (mbCloseAfterHighlights) {
                mbCloseAfterHighlights = false;
                DisplayMap(false, false);
            }
        }
    }
    for (const HighlightedElement& entry : mvectorHighlighted)
        RefreshHighlightedElement(entry);
}

void OWMinimap::RefreshHighlightedElement(const HighlightedElement& entry)
{
    if (entry.mbShown && entry.mpElement != nullptr)
        RefreshDot(entry.mpElement->mSprite.mpointMapPosition, Code(Symbol::Highlight));
}
