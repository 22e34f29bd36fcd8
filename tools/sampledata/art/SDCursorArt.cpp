/*
 * Draws the mouse cursors from simple shapes. A table ties each cursor id to a sign, a tint and
 * whether the sign is crossed out, so that a permitted action and its refusal can share one
 * drawing. Cursor looks the id up, paints the sign, crosses it out if need be, derives a shadow
 * from the result and packs both into a single-frame cursor. Ids reads the same table, so what it
 * lists is what Cursor can draw.
 */
#include "sampledata/art/SDCursorArt.h"

#include "game/core/OWPointerVocabulary.h"
#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPalette.h"

#include <cmath>
#include <stdexcept>

namespace {

// The plain shadowed kind of software cursor, and how many 25 ms steps its one frame lasts.
constexpr uint16_t kCursorShadowed = 2;
// Four steps of 25 ms make 100 ms.
constexpr uint16_t kCursorFrameLength = 4;
// The signs mix this centre with fixed coordinates that run up to about 30, so changing the size
// alone would pull their parts away from each other.
constexpr float kCentre = SDCursorArt::kSize / 2.0f;
constexpr int kShadowOffset = 2;

// What is pictured, apart from its colour and the crossing out. DrawSign needs a case for each
// value; its switch has no default, so a sign without one would leave the cursor empty.
enum class Sign
{
    Self,
    Feet,
    Ladder,
    Shoulders,
    JumpUp,
    JumpDown,
    Door,
    Key,
    Target,
    ArcTarget,
    Sword,
    FinishOff,
    Carry,
    Fist,
    Purse,
    Rope,
    Coin,
    Heal,
    Search,
    Noose,
    Mug,
    Net,
    Wasp,
    Apple,
    Stone,
    Eye,
    Lever,
    Record,
    Scroll,
    Shield,
    BigShield,
    ShieldPoint,
    BigShieldPoint,
};

// One row of the table. The defaults serve the common case, a permitted action in gold, so most
// rows name only the id and the sign.
struct Look
{
    OWcursor mId;
    Sign mSign;
    bool mbRefused = false;
    // Handed to DrawSign as its main colour. Signs painted wholly in their own colours, such as
    // the apple, the mug or the scroll, ignore it.
    SDColour mTint = SDPalette::kGold;
};

// For the bow cursors these two tints are the only difference from the ordinary target, so they
// have to stay easy to tell from gold and from each other.
constexpr SDColour kVip = SDColour::FromBytes(200, 150, 230);
constexpr SDColour kCivilian = SDColour::FromBytes(120, 180, 230);
constexpr SDColour kRefusal = SDColour::FromBytes(210, 40, 30);

// Built on the first call and never changed afterwards, so the references that Find hands out stay
// good. The order of the rows is the order in which Ids lists them.
const std::vector<Look>& Looks()
{
    static const std::vector<Look> looks = {
        {OWcursor::ActOnSelf, Sign::Self},
        {OWcursor::HiddenGo, Sign::Feet},
        {OWcursor::HiddenNoGo, Sign::Feet, true},
        {OWcursor::NoGo, Sign::Feet, true, SDPalette::kGrey},
        {OWcursor::Climb, Sign::Ladder},
        {OWcursor::Jump, Sign::JumpUp},
        {OWcursor::JumpDown, Sign::JumpDown},
        {OWcursor::ClimbOntoShoulders, Sign::Shoulders},
        {OWcursor::Door, Sign::Door},
        {OWcursor::DoorLocked, Sign::Door, true},
        {OWcursor::Lockpick, Sign::Key},
        {OWcursor::NoLockpick, Sign::Key, true},
        {OWcursor::Bow, Sign::Target},
        {OWcursor::NoBow, Sign::Target, true},
        {OWcursor::BowVip, Sign::Target, false, kVip},
        {OWcursor::BowCivilian, Sign::Target, false, kCivilian},
        {OWcursor::BowArcVip, Sign::ArcTarget, false, kVip},
        {OWcursor::BowArcCivilian, Sign::ArcTarget, false, kCivilian},
        {OWcursor::BowArc, Sign::ArcTarget},
        {OWcursor::BowRefused, Sign::Target, true, SDPalette::kGrey},
        {OWcursor::Sword, Sign::Sword},
        {OWcursor::FinishOff, Sign::FinishOff},
        {OWcursor::Carry, Sign::Carry},
        {OWcursor::Tie, Sign::Rope},
        {OWcursor::Pay, Sign::Coin},
        {OWcursor::NoPay, Sign::Coin, true},
        {OWcursor::Search, Sign::Search},
        {OWcursor::Scroll, Sign::Scroll},
        {OWcursor::ChooseView, Sign::Eye},
        {OWcursor::RecordNPC, Sign::Record, false, kCivilian},
        {OWcursor::RecordPC, Sign::Record},
        {OWcursor::Hit, Sign::Fist},
        {OWcursor::NoHit, Sign::Fist, true},
        {OWcursor::Purse, Sign::Purse},
        {OWcursor::NoPurse, Sign::Purse, true},
        {OWcursor::Heal, Sign::Heal},
        {OWcursor::NoHeal, Sign::Heal, true},
        {OWcursor::Strangle, Sign::Noose},
        {OWcursor::NoStrangle, Sign::Noose, true},
        {OWcursor::Ale, Sign::Mug},
        {OWcursor::NoAle, Sign::Mug, true},
        {OWcursor::Net, Sign::Net},
        {OWcursor::NoNet, Sign::Net, true},
        {OWcursor::Wasp, Sign::Wasp},
        {OWcursor::NoWasp, Sign::Wasp, true},
        {OWcursor::Apple, Sign::Apple},
        {OWcursor::NoApple, Sign::Apple, true},
        {OWcursor::Stone, Sign::Stone},
        {OWcursor::NoStone, Sign::Stone, true},
        {OWcursor::Lever, Sign::Lever},
        {OWcursor::NoLever, Sign::Lever, true},
        {OWcursor::Shield, Sign::Shield},
        {OWcursor::NoShield, Sign::Shield, true},
        {OWcursor::ShieldPoint, Sign::ShieldPoint},
        {OWcursor::BigShield, Sign::BigShield},
        {OWcursor::NoBigShield, Sign::BigShield, true},
        {OWcursor::BigShieldPoint, Sign::BigShieldPoint},
    };
    return looks;
}

// Searches from the top, so if an id stood in two rows the first would count. An id without a row
// throws, so a missing cursor cannot pass unnoticed as an empty picture.
const Look& Find(int32_t id)
{
    for (const Look& look : Looks())
        if (int32_t(look.mId) == id)
            return look;
    throw std::out_of_range("no cursor of id " + std::to_string(id));
}

SDPoint At(float x, float y)
{
    return {x, y};
}

// Scale stretches the shield about the canvas's centre: at 1 it reaches 9 to each side, 10 up and
// 12 down, at 1.3 it reaches 11.7, 13 and 15.6. The line widths stay the same.
void DrawShield(SDCanvas& canvas, float scale, const SDColour& colour)
{
    const float w = 9 * scale;
    const float top = kCentre - 10 * scale;
    const float bottom = kCentre + 12 * scale;
    // Clockwise from the top left corner, with the point at the bottom as the fourth.
    const std::vector<SDPoint> outline = {At(kCentre - w, top), At(kCentre + w, top),
                                          At(kCentre + w, kCentre + 2 * scale), At(kCentre, bottom),
                                          At(kCentre - w, kCentre + 2 * scale)};
    canvas.FillPolygon(outline, colour);
    // The first corner is repeated at the end because Polyline does not close a shape by itself.
    canvas.Polyline({outline[0], outline[1], outline[2], outline[3], outline[4], outline[0]}, 1.5f,
                    SDPalette::kWoodDeep);
    canvas.Line(At(kCentre, top + 2), At(kCentre, bottom - 3), 1.5f, SDPalette::kWoodDeep);
}

// The arms run from 6 to 14 from the centre and so cross the ring at 9, leaving a gap around the
// dot. The loop mirrors one pair of arms to the other side.
void DrawTarget(SDCanvas& canvas, const SDColour& colour)
{
    canvas.StrokeCircle(At(kCentre, kCentre), 9, 2.5f, colour);
    canvas.FillCircle(At(kCentre, kCentre), 2.5f, colour);
    for (const float d : {-1.0f, 1.0f}) {
        canvas.Line(At(kCentre + d * 6, kCentre), At(kCentre + d * 14, kCentre), 2, colour);
        canvas.Line(At(kCentre, kCentre + d * 6), At(kCentre, kCentre + d * 14), 2, colour);
    }
}

// Later shapes cover earlier ones, so the order within a case matters: bodies first, then outlines
// and details. Y grows downwards, as everywhere on the canvas.
void DrawSign(SDCanvas& canvas, Sign sign, const SDColour& c)
{
    const SDColour& ink = SDPalette::kWoodDeep;
    switch (sign) {
    case Sign::Self:
        canvas.StrokeCircle(At(kCentre, kCentre), 10, 3, c);
        canvas.FillCircle(At(kCentre, kCentre), 4, c);
        break;
    case Sign::Feet:
        canvas.FillEllipse(At(11, 19), 4, 7, c);
        canvas.FillEllipse(At(21, 13), 4, 7, c);
        break;
    case Sign::Ladder:
    case Sign::Shoulders:
        // Both signs share the rails and rungs. For the shoulders the rails begin at 12, which
        // leaves room for the head, whose lower edge is at 11.
        canvas.Line(At(10, 30), At(10, sign == Sign::Ladder ? 2 : 12), 2.5f, c);
        canvas.Line(At(22, 30), At(22, sign == Sign::Ladder ? 2 : 12), 2.5f, c);
        // The ladder gets rungs at 6, 12, 18 and 24, the shorter one at 16, 22 and 28.
        for (float y = sign == Sign::Ladder ? 6 : 16; y < 30; y += 6)
            canvas.Line(At(10, y), At(22, y), 2, c);
        if (sign == Sign::Shoulders)
            canvas.FillCircle(At(kCentre, 6), 5, SDPalette::kSkin);
        break;
    case Sign::JumpUp:
    case Sign::JumpDown: {
        // Flips the whole drawing about the centre line. With -1 the path starts 10 below the
        // centre and rises to 6 above it; with 1 it starts above and dips below.
        const float dir = sign == Sign::JumpUp ? -1.0f : 1.0f;
        canvas.Polyline(
            {At(4, kCentre - dir * 10), At(kCentre, kCentre + dir * 6), At(28, kCentre - dir * 4)}, 3, c);
        canvas.FillPolygon({At(28, kCentre + dir * 4), At(29, kCentre - dir * 10), At(20, kCentre - dir * 6)},
                           c);
        break;
    }
    case Sign::Door:
        // The wooden leaf goes down first, so that the tinted frame and the handle lie on top of
        // it.
        canvas.FillRect({9, 4, 23, 30}, SDPalette::kWood);
        canvas.StrokeRoundedBox({9, 4, 23, 30}, 1, 2, c);
        canvas.FillCircle(At(20, 18), 1.8f, c);
        break;
    case Sign::Key:
        canvas.StrokeCircle(At(10, 10), 6, 3, c);
        canvas.Line(At(14, 14), At(28, 28), 3, c);
        // The two bits of the key stand at right angles to its slanting shaft.
        canvas.Line(At(23, 23), At(19, 27), 2.5f, c);
        canvas.Line(At(27, 27), At(24, 30), 2.5f, c);
        break;
    case Sign::Target: DrawTarget(canvas, c); break;
    case Sign::ArcTarget:
        DrawTarget(canvas, c);
        canvas.Polyline({At(2, 20), At(8, 6), At(16, 2), At(24, 6)}, 2, SDPalette::kTextLight);
        break;
    case Sign::Sword:
    case Sign::FinishOff: {
        // The same weapon in two poses: point down in the middle, or slanting up to the right.
        const bool down = sign == Sign::FinishOff;
        const SDPoint tip = down ? At(kCentre, 30) : At(28, 4);
        const SDPoint hilt = down ? At(kCentre, 10) : At(10, 22);
        // The thin grey line over the broad white one makes the ridge along the blade.
        canvas.Line(hilt, tip, 3.5f, SDPalette::kWhite);
        canvas.Line(hilt, tip, 1, SDPalette::kGrey);
        if (down)
            canvas.Line(At(8, 10), At(24, 10), 3, c);
        else
            canvas.Line(At(6, 18), At(14, 26), 3, c);
        // The grip runs from the hilt away from the tip. It is drawn after the crossguard and
        // covers the middle of it.
        canvas.Line(hilt, down ? At(kCentre, 3) : At(5, 27), 3, ink);
        break;
    }
    case Sign::Carry:
        canvas.Line(At(3, 10), At(29, 10), 3, c);
        canvas.FillEllipse(At(kCentre, 20), 9, 7, SDPalette::kWood);
        canvas.Line(At(kCentre, 10), At(kCentre, 14), 2, c);
        break;
    case Sign::Fist:
        canvas.FillRoundedBox({7, 9, 25, 25}, 5, SDPalette::kSkin);
        // Lines at 11, 15.5 and 20 part the fist into four fingers; the next step, 24.5, is past
        // the limit.
        for (float x = 11; x < 24; x += 4.5f)
            canvas.Line(At(x, 10), At(x, 16), 1.2f, ink);
        canvas.Line(At(7, 20), At(16, 20), 1.2f, ink);
        break;
    case Sign::Purse:
        // The bag and its flared neck share one colour and melt into one shape, and the tinted
        // string is tied over the place where they meet.
        canvas.FillCircle(At(kCentre, 19), 10, SDPalette::kWood);
        canvas.FillPolygon({At(11, 4), At(21, 4), At(18, 11), At(14, 11)}, SDPalette::kWood);
        canvas.Line(At(12, 10), At(20, 10), 2, c);
        break;
    case Sign::Rope:
        for (const float x : {11.0f, 21.0f})
            canvas.StrokeCircle(At(x, kCentre), 6, 2.5f, c);
        canvas.Line(At(2, 26), At(30, 26), 2.5f, c);
        break;
    case Sign::Coin:
        canvas.FillCircle(At(kCentre, kCentre), 11, c);
        canvas.StrokeCircle(At(kCentre, kCentre), 8, 1.5f, SDPalette::kGoldDark);
        break;
    case Sign::Heal:
        canvas.FillRect({12, 4, 20, 28}, SDPalette::kForestLight);
        canvas.FillRect({4, 12, 28, 20}, SDPalette::kForestLight);
        break;
    case Sign::Search:
        canvas.StrokeCircle(At(13, 13), 8, 3, c);
        canvas.Line(At(19, 19), At(29, 29), 4, ink);
        break;
    case Sign::Noose:
        canvas.StrokeCircle(At(kCentre, 20), 8, 3, c);
        canvas.Line(At(kCentre, 12), At(kCentre, 2), 3, c);
        break;
    case Sign::Mug:
        canvas.FillRect({8, 8, 22, 28}, SDPalette::kWood);
        canvas.FillRect({8, 6, 22, 11}, SDPalette::kWhite);
        canvas.StrokeCircle(At(24, 18), 4, 2.5f, SDPalette::kWood);
        break;
    case Sign::Net:
        // Five lines each way, at 6, 11, 16, 21 and 26. These values are exact in floating point,
        // so the last one is reliably reached.
        for (float v = 6; v <= 26; v += 5) {
            canvas.Line(At(v, 4), At(v, 28), 1.5f, c);
            canvas.Line(At(4, v), At(28, v), 1.5f, c);
        }
        break;
    case Sign::Wasp:
        canvas.FillEllipse(At(kCentre, kCentre), 11, 7, c);
        // Three black stripes laid over the tinted body; the wing comes after them and overlaps
        // its top.
        for (const float x : {12.0f, 17.0f, 22.0f})
            canvas.Line(At(x, 10), At(x, 22), 2, SDPalette::kBlack);
        canvas.FillEllipse(At(14, 7), 5, 3, SDPalette::kSky);
        break;
    case Sign::Apple:
        canvas.FillCircle(At(kCentre, 18), 10, SDPalette::kBlood);
        canvas.Line(At(kCentre, 8), At(18, 3), 2, SDPalette::kWood);
        canvas.FillEllipse(At(21, 6), 4, 2, SDPalette::kForestLight);
        break;
    case Sign::Stone:
        canvas.FillEllipse(At(kCentre, 18), 11, 8, SDPalette::kStone);
        canvas.FillEllipse(At(13, 15), 4, 2, SDPalette::kGrey);
        break;
    case Sign::Eye:
        canvas.FillEllipse(At(kCentre, kCentre), 13, 7, SDPalette::kWhite);
        // The tint colours the iris only, between the white and the pupil.
        canvas.FillCircle(At(kCentre, kCentre), 5, c);
        canvas.FillCircle(At(kCentre, kCentre), 2, SDPalette::kBlack);
        break;
    case Sign::Lever:
        canvas.FillRect({6, 24, 26, 29}, SDPalette::kStoneDark);
        canvas.Line(At(kCentre, 25), At(24, 6), 3, SDPalette::kWood);
        canvas.FillCircle(At(24, 6), 3.5f, c);
        break;
    case Sign::Record:
        canvas.StrokeCircle(At(kCentre, kCentre), 11, 2.5f, c);
        canvas.FillCircle(At(kCentre, kCentre), 6, SDPalette::kBlood);
        break;
    case Sign::Scroll:
        canvas.FillRect({8, 8, 24, 24}, SDPalette::kParchment);
        canvas.FillEllipse(At(kCentre, 8), 10, 3, SDPalette::kParchmentDark);
        canvas.FillEllipse(At(kCentre, 24), 10, 3, SDPalette::kParchmentDark);
        canvas.Line(At(11, 14), At(21, 14), 1, SDPalette::kInk);
        canvas.Line(At(11, 18), At(21, 18), 1, SDPalette::kInk);
        break;
    case Sign::Shield: DrawShield(canvas, 1.0f, c); break;
    // The big shield is told from the small one by its wood colour as well as its size, so the
    // tint of its row has no effect.
    case Sign::BigShield: DrawShield(canvas, 1.3f, SDPalette::kWood); break;
    case Sign::ShieldPoint:
    case Sign::BigShieldPoint:
        // Only the ring changes between the two signs; the marks above and below it take the tint
        // in both.
        canvas.StrokeCircle(At(kCentre, kCentre), 6, 2,
                            sign == Sign::ShieldPoint ? c : SDPalette::kWoodLight);
        canvas.Line(At(kCentre, 2), At(kCentre, 10), 2, c);
        canvas.Line(At(kCentre, 22), At(kCentre, 30), 2, c);
        break;
    }
}

void CrossOut(SDCanvas& canvas)
{
    canvas.StrokeCircle(At(kCentre, kCentre), 13, 3, kRefusal);
    // The half diagonal of a ring of radius 13, about 9.2 each way, so the stroke ends on the ring
    // itself, running from top left to bottom right.
    const float d = 13 * std::sqrt(0.5f);
    canvas.Line(At(kCentre - d, kCentre - d), At(kCentre + d, kCentre + d), 3, kRefusal);
}

}   // namespace

std::vector<int32_t> SDCursorArt::Ids()
{
    std::vector<int32_t> ids;
    for (const Look& look : Looks())
        ids.push_back(int32_t(look.mId));
    return ids;
}

SDCursor SDCursorArt::Cursor(int32_t id)
{
    const Look& look = Find(id);
    SDCanvas sign(kSize, kSize);
    DrawSign(sign, look.mSign, look.mTint);
    // The crossing out comes before the shadow is taken, so that the ring and its stroke cast one
    // too.
    if (look.mbRefused)
        CrossOut(sign);
    SDCanvas shadow(kSize, kSize);
    // The shadow is moved two pixels right and down on a canvas of its own, and Draw cuts off what
    // leaves it. A radius of 1 gives the smallest blur, one neighbour to each side.
    shadow.Draw(sign.Shadow(1.0f, SDPalette::kBlack), kShadowOffset, kShadowOffset);

    SDCursor cursor;
    cursor.muwFlags = kCursorShadowed;
    // The hot spot is the middle of the picture, the point that the target, the rings and the
    // crossing out are centred on.
    cursor.muwHotSpotX = uint16_t(kCentre);
    cursor.muwHotSpotY = uint16_t(kCentre);
    cursor.muwFrameLength = kCursorFrameLength;
    // The sign's soft edges are mixed with dark wood. The shadow shows only around the sign, since
    // it is applied where the picture is still transparent.
    cursor.mFrames.push_back(sign.ToPicture(ZEPictureCompression::Raw, SDPalette::kWoodDark, shadow));
    return cursor;
}
