// Drawing the titbits between the level's characters, the dotted chains of the recorded quick actions,
// the rising numbers and the outlined texts over the view.
#include "game/hud/OWTitbits.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWDrawManager.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWSector.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/text/ZEFont.h"
#include "zelibng/text/ZESimpleTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Titbits that follow an element sort this far before or after its display order. PrepareRefresh
// sets those keys and sorts the list once per drawn frame, then the depth passes of Refresh walk
// it with one cursor. Apart from the rising numbers, which are plain text, titbits are placed,
// anchored and blended through one shared sprite. Whatever a titbit must keep between frames, such
// as its animation frame and timer, is therefore stored in the titbit and handed back to the
// sprite when it is placed.
constexpr float kElementLift = 0.01f;
constexpr float kStarsLift = 10.0f;
constexpr float kActionMarkRise = 50.0f;
constexpr float kRunningCopyShift = 3.0f;
constexpr float kZoneIconLift = 24.0f;
constexpr float kHiddenUprightLift = 74.0f;
constexpr float kHiddenLowLift = 35.0f;
constexpr float kRisingNumberRise = 50.0f;
constexpr float kLooseNumberRise = 3.0f;
// RefreshTitbitChain skips marks with this value: a running copy shares the id of its mark, so the
// search could otherwise stop at the copy.
constexpr uint16_t kRunningCopyValue = 2;
// The blink counter runs from 15 down to 0, so a blinking mark shows for the eleven frames 15 to 5
// and is gone for the five frames 4 to 0.
constexpr uint16_t kBlinkShownFrom = 5;
constexpr uint16_t kHalfOpacity = 50;
constexpr uint16_t kJumpMarkOpacity = 70;
constexpr uint32_t kJumpMarkPeriod = 10;
constexpr uint16_t kJumpMarkFirstFrame = 7;
// Icons 0 to 11 map to rows 26 to 37, the last of the 38 rows. Any value from 12 up means that
// there is no icon to draw.
constexpr uint32_t kNoZoneIcon = 12;
constexpr uint32_t kBowZoneIcon = 9;
// Equal to kChainPhasePeriod, so a phase that wraps moves by one whole step and the dots run on
// without a jump. Change the two together.
constexpr float kChainStep = 10.0f;
constexpr float kChainDotHalfSize = 1.0f;
constexpr uint16_t kChainColour = 0;
constexpr uint16_t kMeterFramesPerSize = 8;

namespace Row {
constexpr uint16_t Burst = 0;
constexpr uint16_t FirstStars = 1;
// A step from 0 to 4 is added to FirstStars, so the stars use rows 1 to 5.
constexpr uint16_t LastStarsStep = 4;
constexpr uint16_t ActionMark = 6;
constexpr uint16_t Dust = 7;
constexpr uint16_t Smoke = 8;
constexpr uint16_t Splash = 9;
constexpr uint16_t CameraLock = 10;
constexpr uint16_t JumpMark = 21;
constexpr uint16_t AppleSmell = 22;
constexpr uint16_t CarriedScroll = 23;
constexpr uint16_t DangerPoint = 24;
constexpr uint16_t HiddenPC = 25;
constexpr uint16_t FirstZoneIcon = 26;
}   // namespace Row

// The row, the lift over the stars point and the placement of each emoticon type.
struct EmoticonLook
{
    uint16_t row;
    float lift;
    bool byTopEdge;
};
// Indexed directly by the numeric value of the emoticon type, so the entries must keep the order
// of that enum. PlaceEmoticon refuses a type past the end of the table.
constexpr EmoticonLook kEmoticons[] = {{0, 0.0f, false},   {11, 12.0f, false}, {12, 12.0f, false},
                                       {13, 12.0f, false}, {14, 12.0f, false}, {16, 25.0f, true},
                                       {18, 15.0f, false}, {15, 25.0f, true},  {17, 15.0f, false}};

// The blends, as the draw manager's flag words.
const ZEBlitFlags kKeyed(ZEBlit::Transparent);
const ZEBlitFlags kBurstAlpha = ZEBlitFlags::FromBits(257);
const ZEBlitFlags kDustAlpha = ZEBlitFlags::FromBits(5121);
const ZEBlitFlags kEffectAlpha = ZEBlitFlags::FromBits(1025);

// Tells whether a titbit's depth follows its element. The first group of kinds does so only when
// an element is given, since unconscious stars and action marks, for instance, can also stand at a
// fixed point. A rising number falls to the default even over an element and keeps its stored key.
bool IsElementKind(OWtitbitKind kind, bool withElement)
{
    switch (kind) {
    case OWtitbitKind::UnconsciousStars:
    case OWtitbitKind::DizzyStars:
    case OWtitbitKind::AppleSmell:
    case OWtitbitKind::CarriedScroll:
    case OWtitbitKind::ActionMark:
    case OWtitbitKind::RunningMark: return withElement;
    case OWtitbitKind::CameraLock:
    case OWtitbitKind::Emoticon:
    case OWtitbitKind::HiddenPC:
    case OWtitbitKind::ZoneIcon: return true;
    default: return false;
    }
}

// The key that follows the element, for the kinds that follow one.
float FollowedKey(const OWtitbitInfo& titbit)
{
    // The caller must have checked mpElement. With a display order of 120, an action mark gets
    // 119.99 and stars get 120.01, so a pass at depth 120 draws the mark and leaves the stars for
    // a later pass.
    const float order = titbit.mpElement->mSprite.mfDisplayOrder;
    switch (titbit.mKind) {
    case OWtitbitKind::ActionMark:
    case OWtitbitKind::RunningMark:
    case OWtitbitKind::CameraLock: return order - kElementLift;
    default: return order + kElementLift;
    }
}

// Checks the kind before the cast and answers null both for no element and for one that is not
// human, so callers need only a single test.
const OWElementActorHuman* AsHuman(const OWElement* element)
{
    return element != nullptr && IsHuman(element->GetKind())
               ? static_cast<const OWElementActorHuman*>(element)
               : nullptr;
}

// The map point of an element, or of a target's sprite at its height.
ZEGeoPoint2D MapPointOf(const OWElement& element)
{
    // The height is taken off y because map points have y growing downwards: a target at (100,
    // 200, 30) gives (100, 170).
    if (element.GetKind() == OWelementKind::Target) {
        const ZEGeoPoint3D& at = element.mSprite.mpoint3DPosition;
        return ZEGeoPoint2D(at.x, at.y - at.z);
    }
    return element.mSprite.mpointMapPosition;
}

// Both the height of the stars point and the lift reduce y, so a larger lift puts the sign higher
// over the head.
ZEGeoPoint2D StarsAbove(const OWElementActorHuman& human, float lift)
{
    const ZEGeoPoint3D stars = human.ComputeStarsPoint();
    return ZEGeoPoint2D(stars.x, stars.y - stars.z - lift);
}

}   // namespace

bool OWTitbits::AnyPCSelected() const
{
    return OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mlistSelectedPCs.Size() != 0;
}

bool OWTitbits::IsSelected(const OWElementActorPC* pc) const
{
    if (OWEngine::mpEngine == nullptr)
        return false;
    for (const OWElementActorPC* selected : OWEngine::mpEngine->mlistSelectedPCs)
        if (selected == pc)
            return true;
    return false;
}

// Must run before the depth passes of a frame: it rewinds the cursor and puts the list in the
// ascending order on which they rely. Since the list is rebuilt, an index or reference into it
// from before the call may no longer mean the same titbit.
void OWTitbits::PrepareRefresh()
{
    // Reaching 0 is a frame of its own before the reload, so the full cycle is 16 frames, not 15.
    mulBlinkCounter = mulBlinkCounter != 0 ? mulBlinkCounter - 1 : kBlinkPeriod;
    mfChainPhase += 1.0f;
    // The phase goes up to 10 and then on to 1, since 11 less 10 is 1. The cycle is ten frames
    // long.
    if (mfChainPhase > kChainPhasePeriod)
        mfChainPhase -= kChainPhasePeriod;
    muwDrawCursor = 0;

    std::vector<OWtitbitInfo> sorted(mlistTitbits.begin(), mlistTitbits.end());
    // The keys are taken afresh each frame because the elements move. Titbits at fixed points keep
    // the key they already have.
    for (OWtitbitInfo& titbit : sorted)
        if (titbit.mpElement != nullptr && IsElementKind(titbit.mKind, true))
            titbit.mfDepthKey = FollowedKey(titbit);
    // A key that is not a number is never less than another.
    std::stable_sort(sorted.begin(), sorted.end(), [](const OWtitbitInfo& a, const OWtitbitInfo& b) {
        return a.mfDepthKey < b.mfDepthKey;
    });
    mlistTitbits.Destroy();
    for (const OWtitbitInfo& titbit : sorted)
        mlistTitbits.InsertLast(titbit);
}

// Continues where the previous pass stopped, so passes must come with rising depths; a titbit
// already passed is not drawn again until PrepareRefresh resets the cursor. A final pass at
// kFrontmostDepth picks up those left in front of all the elements.
bool OWTitbits::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, float depth)
{
    while (muwDrawCursor < mlistTitbits.Size()) {
        const float key = mlistTitbits[muwDrawCursor].mfDepthKey;
        if (!(key <= depth))
            break;
        // The cursor's uint16_t type selects the overload that takes an index; a float here would
        // call this method again. The answer is ignored, so a titbit that is not shown still moves
        // the cursor on.
        Refresh(surface, zoom, view, muwDrawCursor);
        ++muwDrawCursor;
    }
    return true;
}

bool OWTitbits::SetRowAndFrame(uint16_t row, uint16_t frame)
{
    OWSprite& sprite = *mpSprite;
    // A row or a frame that the pictures lack, from a saved game or a count that changed, draws nothing.
    if (row >= kRowCount || frame >= sprite.GetNumberOfFrameForSprite(row))
        return false;
    if (sprite.muwCurrentRow != row) {
        // Dropping acts on the current row, so it must come before muwCurrentRow changes, and
        // loading must come after. Staying on the same row skips both.
        sprite.DropFrameForCurrentRow();
        sprite.muwCurrentRow = row;
        sprite.LoadFrameForCurrentRow();
    }
    sprite.muwCurrentFrame = frame;
    return true;
}

namespace {

// Takes the greatest width and the greatest height over the frames of the row, which may come from
// different frames. Centring by this box keeps an animation steady when its frames differ in size.
// A row without frames gives zero.
ZEGeoVector2D RowSize(const OWSprite& sprite, uint16_t row)
{
    ZEGeoVector2D size(0.0f, 0.0f);
    const uint16_t frames = sprite.GetNumberOfFrameForSprite(row);
    for (uint16_t frame = 0; frame < frames; ++frame) {
        size.x = std::max(size.x, static_cast<float>(sprite.GetSpriteWidth(row, frame)));
        size.y = std::max(size.y, static_cast<float>(sprite.GetSpriteHeight(row, frame)));
    }
    return size;
}

ZEGeoVector2D FrameSize(const OWSprite& sprite)
{
    return ZEGeoVector2D(sprite.GetCurrentSpriteWidth(), sprite.GetCurrentSpriteHeight());
}

}   // namespace

// The sprite position is the top left corner, hence the half size taken off. The row or frame must
// already be set, because the size is read from the sprite's current one.
void OWTitbits::CentreOn(const ZEGeoPoint2D& point, bool byCurrentFrame)
{
    OWSprite& sprite = *mpSprite;
    const ZEGeoVector2D size = byCurrentFrame ? FrameSize(sprite) : RowSize(sprite, sprite.muwCurrentRow);
    sprite.mpointSpritePosition = point - size * 0.5f;
    sprite.mulPositionFlags = OWpositionFlag::Sprite;
}

void OWTitbits::PlaceAtMapPoint(const ZEGeoPoint2D& point)
{
    mpSprite->mpointMapPosition = point;
    mpSprite->mulPositionFlags = OWpositionFlag::Map;
}

// Asks the character's brain on every draw which emoticon to show, so the titbit itself only keeps
// the animation state. Inactive characters, blips and those in a building sector show none.
bool OWTitbits::PlaceEmoticon(OWtitbitInfo& titbit)
{
    const OWElement* element = titbit.mpElement;
    if (element == nullptr || !element->IsActive() || !IsNPC(element->GetKind()) || element->mbBlip)
        return false;
    const OWSector* sector = element->mSprite.mpSector;
    if (sector != nullptr && sector->HasKind(OWsectorType::Building))
        return false;
    const auto* npc = static_cast<const OWElementActorNPC*>(element);
    OWemoticonType type = OWemoticonType::None;
    uint16_t size = 0;
    npc->GetBrain().GetCurrentEmoticonTypeAndSize(type, size);
    const auto typeIndex = static_cast<size_t>(type);
    if (type == OWemoticonType::None || typeIndex >= std::size(kEmoticons))
        return false;
    const EmoticonLook& look = kEmoticons[typeIndex];
    // A change of emoticon restarts the animation, as the old frame number belongs to another row
    // and may not exist in the new one.
    if (look.row != titbit.muwRow) {
        titbit.muwFrame = 0;
        titbit.muwFrameTimer = 0;
        titbit.muwRow = look.row;
    }
    // The detection meter's row holds blocks of eight frames, one block per size: frame 3 at size
    // 2 is picture 3 + 8 * 2 = 19. The sum is made in 32 bits so that a large size is refused
    // below instead of wrapping to a valid frame.
    const uint32_t frame = type == OWemoticonType::DetectionMeter
                               ? titbit.muwFrame + kMeterFramesPerSize * static_cast<uint32_t>(size)
                               : titbit.muwFrame;
    if (frame > 0xFFFF || !SetRowAndFrame(look.row, static_cast<uint16_t>(frame)))
        return false;
    const ZEGeoPoint2D point = StarsAbove(*npc, look.lift).GetFloored();
    const ZEGeoVector2D rowSize = RowSize(*mpSprite, look.row);
    // Looks placed by the top edge hang down from the lifted point; the others are centred on it.
    // Both are centred sideways by the whole row's width.
    const ZEGeoVector2D shift(rowSize.x * 0.5f, look.byTopEdge ? 0.0f : rowSize.y * 0.5f);
    mpSprite->mpointSpritePosition = point - shift;
    mpSprite->mulPositionFlags = OWpositionFlag::Sprite;
    return true;
}

bool OWTitbits::PlaceActionMark(OWtitbitInfo& titbit)
{
    // A blinking mark follows the blink counter alone, whoever is selected. Otherwise a mark with
    // a character shows only while that character is selected, and one without shows while anyone
    // is.
    const bool shown = titbit.mbBlinking
                           ? mulBlinkCounter >= kBlinkShownFrom
                           : (titbit.mpPC != nullptr ? IsSelected(titbit.mpPC) : AnyPCSelected());
    if (!shown || !SetRowAndFrame(Row::ActionMark, titbit.muwValue))
        return false;
    OWSprite& sprite = *mpSprite;
    if (titbit.mpElement == nullptr) {
        CentreOn(ZEGeoPoint2D(titbit.mPoint.x, titbit.mPoint.y - titbit.mPoint.z), true);
        return true;
    }
    if (!titbit.mpElement->IsActive())
        return false;
    const ZEGeoPoint2D at = MapPointOf(*titbit.mpElement);
    const ZEGeoVector2D size = FrameSize(sprite);
    // The picture's bottom edge sits 50 above the element's map point. For a point at (200, 300)
    // and a picture of 20 by 16 the corner is (190, 234), and a running copy starts at x 193, so
    // it does not hide its mark completely.
    ZEGeoPoint2D corner(at.x - size.x * 0.5f, at.y - size.y - kActionMarkRise);
    if (titbit.mKind == OWtitbitKind::RunningMark)
        corner.x += kRunningCopyShift;
    sprite.mpointSpritePosition = corner;
    sprite.mulPositionFlags = OWpositionFlag::Sprite;
    return true;
}

// Shows a sign over a player character for the kind of sector it stands in, unless mbMenToBlazon
// is set. The bow icon needs a character who has the bow action.
bool OWTitbits::PlaceZoneIcon(OWtitbitInfo& titbit)
{
    const OWElement* element = titbit.mpElement;
    if (element == nullptr || !element->IsActive() || element->GetKind() != OWelementKind::PC)
        return false;
    if (OWGame::mpInstance != nullptr && OWGame::mpInstance->mbMenToBlazon)
        return false;
    const auto* pc = static_cast<const OWElementActorPC*>(element);
    // The icon is the production of the script sector the character stands in.
    const uint32_t icon = pc->mulProductionKind;
    if (icon >= kNoZoneIcon || (icon == kBowZoneIcon && !pc->HasAction(OWaction::Bow)))
        return false;
    // The row is stored in the titbit as well, since the icon can change as the character walks:
    // icon 9 gives row 35.
    titbit.muwRow = static_cast<uint16_t>(Row::FirstZoneIcon + icon);
    if (!SetRowAndFrame(titbit.muwRow, titbit.muwFrame))
        return false;
    const ZEGeoPoint3D stars = pc->ComputeStarsPoint();
    mpSprite->mpoint3DPosition = ZEGeoPoint3D(stars.x, stars.y, stars.z + kZoneIconLift);
    mpSprite->mulPositionFlags = OWpositionFlag::Position3D;
    return true;
}

// The kind's visibility test and placement: row, frame, layer and position of the sprite.
bool OWTitbits::PlaceTitbit(OWtitbitInfo& titbit)
{
    OWSprite& sprite = *mpSprite;
    // A titbit that follows an element takes the element's present layer, so it changes layers
    // along with it; the stored layer counts only for loose ones.
    sprite.muwLayer = titbit.mpElement != nullptr ? titbit.mpElement->mSprite.muwLayer : titbit.muwLayer;
    const ZEGeoPoint2D ground(titbit.mPoint.x, titbit.mPoint.y - titbit.mPoint.z);
    // Answers true so that it can follow SetRowAndFrame behind &&: a refused picture then leaves
    // the position untouched.
    auto at3D = [&]() {
        sprite.mpoint3DPosition = titbit.mPoint;
        sprite.mulPositionFlags = OWpositionFlag::Position3D;
        return true;
    };
    // The animated stars and signs over a head keep their frame in the titbit; one that its row lacks
    // starts the row again.
    auto overHead = [&](uint16_t row) {
        titbit.muwRow = row;
        if (titbit.muwFrame >= sprite.GetNumberOfFrameForSprite(row)) {
            titbit.muwFrame = 0;
            titbit.muwFrameTimer = 0;
        }
        if (!SetRowAndFrame(row, titbit.muwFrame))
            return false;
        // Restores this titbit's own animation timer, because the shared sprite still holds the
        // one of whatever was drawn before. Blend saves it again after stepping.
        sprite.muwWaitCounter = titbit.muwFrameTimer;
        CentreOn(StarsAbove(*static_cast<const OWElementActorHuman*>(titbit.mpElement), kStarsLift), false);
        return true;
    };

    switch (titbit.mKind) {
    case OWtitbitKind::Burst: return SetRowAndFrame(Row::Burst, titbit.muwValue) && at3D();
    case OWtitbitKind::UnconsciousStars: {
        if (titbit.mpElement == nullptr) {
            // Loose stars choose their row by value, four to a step: value 9 gives step 2 and row
            // 3, and 16 or more gives row 5.
            titbit.muwRow = static_cast<uint16_t>(
                std::min<uint16_t>(titbit.muwValue / 4, Row::LastStarsStep) + Row::FirstStars);
            const uint16_t frames = sprite.GetNumberOfFrameForSprite(titbit.muwRow);
            // Without this test an empty row would make the remainder below divide by zero. The
            // frame is drawn at random each time, so loose stars flicker instead of running
            // through an animation.
            if (frames == 0)
                return false;
            return SetRowAndFrame(titbit.muwRow, static_cast<uint16_t>(std::rand() % frames)) && at3D();
        }
        const OWElementActorHuman* human = AsHuman(titbit.mpElement);
        if (human == nullptr || !human->IsActive() || !human->CanHaveUnconsciousStars())
            return false;
        // Every 50 points of concussion add a step: 130 gives step 2 and row 3, and from 200 up
        // the row stays at 5.
        return overHead(static_cast<uint16_t>(
            std::min<uint16_t>(human->muwConcussion / 50, Row::LastStarsStep) + Row::FirstStars));
    }
    case OWtitbitKind::DizzyStars:
    case OWtitbitKind::AppleSmell:
    case OWtitbitKind::CarriedScroll: {
        const OWElementActorHuman* human = AsHuman(titbit.mpElement);
        if (human == nullptr || !human->IsActive() || human->IsOutOfOrder())
            return false;
        const uint16_t row = titbit.mKind == OWtitbitKind::DizzyStars   ? Row::FirstStars
                             : titbit.mKind == OWtitbitKind::AppleSmell ? Row::AppleSmell
                                                                        : Row::CarriedScroll;
        return overHead(row);
    }
    case OWtitbitKind::ActionMark:
    case OWtitbitKind::RunningMark: return PlaceActionMark(titbit);
    case OWtitbitKind::Dust: return SetRowAndFrame(Row::Dust, titbit.muwFrame) && at3D();
    case OWtitbitKind::Smoke:
        if (!SetRowAndFrame(Row::Smoke, titbit.muwFrame))
            return false;
        PlaceAtMapPoint(ground);
        return true;
    case OWtitbitKind::Splash:
    case OWtitbitKind::ProjectileSplash:
        // A projectile's splash outlives the row it is drawn from: past its last frame it shows nothing.
        if (!SetRowAndFrame(Row::Splash, titbit.muwFrame))
            return false;
        PlaceAtMapPoint(ground);
        return true;
    case OWtitbitKind::CameraLock: {
        if (titbit.mpElement == nullptr || !SetRowAndFrame(Row::CameraLock, titbit.muwFrame))
            return false;
        sprite.muwWaitCounter = titbit.muwFrameTimer;
        const ZEGeoPoint3D& feet = titbit.mpElement->mSprite.mpoint3DPosition;
        CentreOn(ZEGeoPoint2D(feet.x, feet.y - feet.z), false);
        return true;
    }
    case OWtitbitKind::Emoticon: return PlaceEmoticon(titbit);
    case OWtitbitKind::DangerPoint: {
        const bool shown = titbit.mpPC != nullptr ? IsSelected(titbit.mpPC) : AnyPCSelected();
        if (!shown || !SetRowAndFrame(Row::DangerPoint, titbit.muwFrame))
            return false;
        CentreOn(ground, true);
        return true;
    }
    case OWtitbitKind::JumpMark:
        // Jump marks share their row with other pictures, so the titbit's frame 0 is picture 7 of
        // the row.
        if (!SetRowAndFrame(Row::JumpMark, static_cast<uint16_t>(titbit.muwFrame + kJumpMarkFirstFrame)))
            return false;
        PlaceAtMapPoint(ground);
        return true;
    case OWtitbitKind::HiddenPC: {
        if (titbit.mpElement == nullptr || !SetRowAndFrame(Row::HiddenPC, titbit.muwValue))
            return false;
        const ZEGeoPoint3D& at = titbit.mpElement->mSprite.mpoint3DPosition;
        const float lift = titbit.mpElement->mSprite.mPosture == OWposture::HiddenUpright ? kHiddenUprightLift
                                                                                          : kHiddenLowLift;
        CentreOn(ZEGeoPoint2D(at.x, at.y - at.z - lift), false);
        return true;
    }
    case OWtitbitKind::ZoneIcon: return PlaceZoneIcon(titbit);
    default: return false;
    }
}

// Sets the point of the picture that counts as the sprite's anchor: the centre for splashes and
// zone icons, the middle of the bottom edge by default. A 20 by 30 picture with no offset gets
// (10, 30). It uses the size of the current frame, so it must come after PlaceTitbit.
void OWTitbits::SetAnchor(OWtitbitKind kind)
{
    OWSprite& sprite = *mpSprite;
    const ZEGeoVector2D offset = sprite.GetCurrentOffset();
    const ZEGeoVector2D size = FrameSize(sprite);
    switch (kind) {
    case OWtitbitKind::Splash:
    case OWtitbitKind::ProjectileSplash:
    case OWtitbitKind::ZoneIcon: sprite.mvectorSpriteOffset = offset + size * 0.5f; break;
    case OWtitbitKind::Emoticon:
    case OWtitbitKind::HiddenPC:
    case OWtitbitKind::RisingNumber: break;
    default: sprite.mvectorSpriteOffset = offset + ZEGeoVector2D(size.x * 0.5f, size.y); break;
    }
}

// Lays the picture that Refresh has just drawn on the work surface mulSurface over the view. The
// kind decides between colour keying with an opacity and an alpha blend.
void OWTitbits::Blend(OWtitbitInfo& titbit, uint32_t surface, const ZEGeoBoundingBox2D& source,
                      const ZEGeoBoundingBox2D& destination)
{
    OWSprite& sprite = *mpSprite;
    auto keyed = [&](uint16_t percent) {
        mpDrawManager->BlitAlphaKeying(mulSurface, &source, surface, &destination, muwKeyColour, percent,
                                       kKeyed);
    };
    // Steps the animation and saves it in the titbit. The blit boxes are already worked out, so
    // the step shows only at the next draw. As Blend is reached only for titbits on the screen,
    // these animations stand still while out of view.
    auto animated = [&]() {
        sprite.IncrementFrame(OWframeProgression::PROGRESSION_LOOP_SILENT);
        titbit.muwRow = sprite.muwCurrentRow;
        titbit.muwFrame = sprite.muwCurrentFrame;
        titbit.muwFrameTimer = sprite.muwWaitCounter;
    };
    switch (titbit.mKind) {
    case OWtitbitKind::Burst:
        mpDrawManager->BlitAlpha(mulSurface, &source, surface, &destination, mulSurface, kBurstAlpha);
        break;
    case OWtitbitKind::UnconsciousStars:
    case OWtitbitKind::DizzyStars:
    case OWtitbitKind::AppleSmell:
        animated();
        keyed(kHalfOpacity);
        break;
    case OWtitbitKind::CarriedScroll: {
        animated();
        const auto* human = static_cast<const OWElementActorHuman*>(titbit.mpElement);
        // The animation has already advanced, so a scroll hidden by a blip or a building keeps its
        // rhythm and reappears in step.
        if (!human->mbBlip && !human->IsInsideBuilding())
            keyed(kHalfOpacity);
        break;
    }
    case OWtitbitKind::ActionMark:
    case OWtitbitKind::RunningMark:
        keyed(mpFrameHolder != nullptr ? mpFrameHolder->muwBlendOpacity : kHalfOpacity);
        break;
    case OWtitbitKind::Dust:
        mpDrawManager->BlitAlpha(mulSurface, &source, surface, &destination, mulSurface, kDustAlpha);
        break;
    case OWtitbitKind::Smoke:
    case OWtitbitKind::Splash:
    case OWtitbitKind::ProjectileSplash:
        mpDrawManager->BlitAlpha(mulSurface, &source, surface, &destination, mulSurface, kEffectAlpha);
        break;
    case OWtitbitKind::JumpMark:
        // Shows the mark during every second stretch of ten engine frames: hidden in frames 0 to
        // 9, shown in 10 to 19, hidden again from 20.
        if (OWEngine::mpEngine != nullptr && (OWEngine::mpEngine->mulFrame / kJumpMarkPeriod) % 2 == 1)
            mpDrawManager->BlitAlphaConstant(mulSurface, &source, surface, &destination, kJumpMarkOpacity,
                                             kEffectAlpha);
        break;
    default: keyed(kHalfOpacity); break;
    }
}

bool OWTitbits::DrawRisingNumber(const OWtitbitInfo& titbit, float zoom, const ZEGeoBoundingBox2D& view)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(titbit.muwValue));
    const std::wstring text(digits, digits + std::char_traits<char>::length(digits));
    ZEGeoPoint2D screen;
    if (titbit.mpElement != nullptr) {
        if (!titbit.mpElement->IsActive())
            return false;
        ZEGeoPoint2D at = titbit.mpElement->mSprite.mpointMapPosition;
        // muwFrame is the number's age and mPoint.z its rise per tick. At age 10 with a rise of 2
        // the number stands 20 + 50 = 70 map units over the element, which is 35 pixels at zoom
        // 0.5.
        at.y -= static_cast<float>(titbit.muwFrame) * titbit.mPoint.z + kRisingNumberRise;
        screen = ZEGeoPoint2D(0, 0) + (at - view.GetMin()) * zoom;
        screen.x -= static_cast<float>(GetTextWidth(text) / 2);
        // Added after the zoom, so the offset stays the same number of pixels at any zoom.
        screen = screen + ZEGeoVector2D(titbit.mPoint.x, titbit.mPoint.y);
    } else {
        // Here mPoint is a real map point and z its height, and the rise is fixed at 3 per age
        // step. The text starts at the point and is not centred on it.
        const ZEGeoPoint2D at(titbit.mPoint.x,
                              titbit.mPoint.y - titbit.mPoint.z - kLooseNumberRise * titbit.muwFrame);
        screen = ZEGeoPoint2D(0, 0) + (at - view.GetMin()) * zoom;
    }
    return RenderText(text, screen);
}

bool OWTitbits::Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint16_t index)
{
    if (index >= mlistTitbits.Size())
        return false;
    OWtitbitInfo& titbit = mlistTitbits[index];
    // Numbers need neither the sprite nor the work surface, so they are handled before the test
    // for those.
    if (titbit.mKind == OWtitbitKind::RisingNumber)
        return DrawRisingNumber(titbit, zoom, view);
    if (mulSurface == 0xFFFFFFFF || mpDrawManager == nullptr)
        return false;
    if (!PlaceTitbit(titbit))
        return false;
    OWSprite& sprite = *mpSprite;
    SetAnchor(titbit.mKind);
    sprite.ComputePositionAll();
    // Off the screen counts as handled, not as refused, so the answer is true although nothing is
    // painted.
    if (!sprite.IsOnScreen(view, zoom))
        return true;

    OWspriteRenderingInfo info;
    info.mulTargetSurface = mulSurface;
    const bool hiddenMarker = titbit.mKind == OWtitbitKind::HiddenPC;
    // The sign of a hidden character is drawn without masks and without the outline for covered
    // parts, so the scenery that hides the character does not cut into the sign.
    info.mbApplyMasks = !hiddenMarker;
    // These kinds use the projectile masks, the rest the character masks. Unconscious stars belong
    // here only when loose; over a head they are masked like the character.
    const bool test3D = titbit.mKind == OWtitbitKind::Burst || titbit.mKind == OWtitbitKind::Dust ||
                        titbit.mKind == OWtitbitKind::ZoneIcon ||
                        (titbit.mKind == OWtitbitKind::UnconsciousStars && titbit.mpElement == nullptr);
    info.mlMaskKind =
        static_cast<int32_t>(test3D ? OWrenderingMaskKind::Projectile : OWrenderingMaskKind::Character);
    const OWMessenger* messenger = OWMessenger::GetInstance();
    info.mbOutlineHiddenPart = !hiddenMarker && messenger != nullptr && messenger->IsOutlineDisplay();
    if (titbit.mKind == OWtitbitKind::JumpMark)
        info.mFlags = ZEFlags<OWrenderingFlag>(OWrenderingFlag::WipeShadow);
    // Fills the work surface, which Blend then reads, so it must come before the blit.
    sprite.CreateTargetSprite(info);

    ZEGeoBoundingBox2D source;
    ZEGeoBoundingBox2D destination;
    if (!sprite.GenerateBlitBox(view, zoom, source, destination))
        return true;
    Blend(titbit, surface, source, destination);
    return true;
}

bool OWTitbits::RefreshTitbitChain(OWElementActorPC* pc)
{
    const OWDrawManager* drawing = OWDrawManager::mpDrawManager;
    if (pc == nullptr || drawing == nullptr)
        return true;
    // Each link starts where the previous one ended. With marks in the first and third slots, the
    // chain runs from the character to the first mark and from there to the third.
    ZEGeoPoint2D start = pc->mSprite.mpointMapPosition;
    float phase = mfChainPhase;
    for (const uint32_t id : pc->mulQuickActionValue) {
        if (id == kNoID)
            continue;
        const auto found =
            std::find_if(mlistTitbits.begin(), mlistTitbits.end(), [&](const OWtitbitInfo& each) {
                return each.mulID == id && each.muwValue != kRunningCopyValue;
            });
        // An id whose titbit is gone is passed over, and the line goes straight on to the next
        // mark found.
        if (found == mlistTitbits.end())
            continue;
        const ZEGeoPoint2D end = found->mpElement != nullptr
                                     ? MapPointOf(*found->mpElement)
                                     : ZEGeoPoint2D(found->mPoint.x, found->mPoint.y - found->mPoint.z);
        drawing->DrawDottedLine(start, end, phase, kChainStep, kChainDotHalfSize, kChainColour);
        start = end;
    }
    return true;
}

bool OWTitbits::RenderText(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t flags)
{
    ZESimpleTextRenderer renderer;
    renderer.Render(*mpTextFont, text, box, ZETextLayoutFlags::FromBits(flags), 0, false);
    return true;
}

bool OWTitbits::RenderText(const std::wstring& text, const ZEGeoPoint2D& point)
{
    ZESimpleTextRenderer renderer;
    return renderer.Render(*mpTextFont, text, point, ZETextLayoutFlags(ZETextLayout::Left));
}

namespace {

// The four diagonal neighbours, one pixel away. The text itself is drawn last and covers the
// middle, leaving only a rim of the outline font.
const ZEGeoVector2D kOutlineOffsets[] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};

}   // namespace

bool OWTitbits::RenderTextBackground(const std::wstring& text, const ZEGeoPoint2D& point)
{
    ZESimpleTextRenderer renderer;
    // The outline font may be absent, in which case the text appears without its rim; the text
    // font must be loaded.
    if (mpOutlineFont != nullptr)
        for (const ZEGeoVector2D& offset : kOutlineOffsets)
            renderer.Render(*mpOutlineFont, text, point + offset, ZETextLayoutFlags(ZETextLayout::Left));
    renderer.Render(*mpTextFont, text, point, ZETextLayoutFlags(ZETextLayout::Left));
    return true;
}

bool OWTitbits::RenderTextBackground(const std::wstring& text, const ZEGeoBoundingBox2D& box, uint32_t flags)
{
    const ZETextLayoutFlags layout = ZETextLayoutFlags::FromBits(flags);
    if (layout.Has(ZETextLayout::Centred)) {
        const float width = box.GetMax().x - box.GetMin().x;
        // Centring is done here and handed to the form that takes a point, so only the box's sides
        // and top count and the other layout flags have no effect. In a box from x 100 to 300 a
        // text 60 wide starts at 170; one 260 wide starts at 70 and overhangs both sides equally.
        const float left = box.GetMin().x + (width - static_cast<float>(GetTextWidth(text))) * 0.5f;
        return RenderTextBackground(text, ZEGeoPoint2D(left, box.GetMin().y));
    }
    ZESimpleTextRenderer renderer;
    if (mpOutlineFont != nullptr)
        for (const ZEGeoVector2D& offset : kOutlineOffsets)
            renderer.Render(*mpOutlineFont, text, box + offset, layout, 0, false);
    renderer.Render(*mpTextFont, text, box, layout, 0, false);
    return true;
}

int32_t OWTitbits::GetTextWidth(const std::wstring& text) const
{
    return mpTextFont->GetWidth(text);
}

uint32_t OWTitbits::GetTextHeight() const
{
    return mpTextFont->GetHeight();
}
