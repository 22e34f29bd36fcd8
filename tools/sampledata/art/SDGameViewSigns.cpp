/*
 * Draws the signs the game view lays over its scene and panels, from minimap symbols to mood
 * bubbles, and stores them as picture resources under fixed ids. The helpers in the unnamed
 * namespace are pure drawing: they take an index, a state or a mood and return canvases, keeping
 * nothing between calls. SDGameViewSigns::Add runs them in turn and hands the canvases to Out,
 * which converts them to raw pictures, gives them to the resource writer and, if there is a
 * contact sheet, shows them there too. A picture's place in its vector is its frame or symbol
 * number, so the loops' order is part of the result.
 */
#include "sampledata/art/SDGameViewSigns.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDInterfaceIds.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDPortraitWindowArt.h"
#include "sampledata/art/SDShapes.h"
#include "sampledata/art/SDWidgetArt.h"
#include "sampledata/resources/SDResourceWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

constexpr int32_t kMinimapButton = 61;
constexpr int32_t kMinimapSymbols = 30;
constexpr int32_t kRequiredCharacters = 242;
constexpr int32_t kRequiredActions = 243;
constexpr int32_t kOptionalPlaces = 244;
constexpr int32_t kSelectedMarker = 276;
constexpr int32_t kGroundMark = 68;
constexpr int32_t kPuff = 32;
constexpr int32_t kSplash = 33;
constexpr int32_t kUnusedEffect = 200;
constexpr int32_t kUnusedDot = 118;
constexpr int32_t kDetectionMeter = 54;
constexpr int32_t kJumpMark = 208;
constexpr int32_t kAppleSmell = 220;
constexpr int32_t kCarriedScroll = 221;
constexpr int32_t kShieldPosition = 249;
constexpr int32_t kHiddenCharacters = 250;
// The first of a run of ids: Add stores production type 0 here and type 11 at 295, one collection
// each, so the run must stay free of other resources.
constexpr int32_t kFirstProduction = 284;

// The sizes the game view's code places these by.
constexpr int kButtonSize = 60;
constexpr int kSymbolSize = 5;
// The sum of the ranges in Symbol: three for the first side, one blip, three for each of four
// further sides, and five single signs, 3 + 1 + 12 + 5 = 21.
constexpr int kSymbolCount = 21;
constexpr int kRequirementWidth = 40;
constexpr int kRequirementHeight = 45;
// Counts the unknown picture at index 0, so the actions themselves are 1 to 10.
constexpr int kRequiredActionCount = 11;
// Two pixels wider than a requirement place, while Add gives the marker the same height as the
// place.
constexpr int kMarkerWidth = 42;
constexpr int kSelectionWidth = 40;
constexpr int kSelectionHeight = 24;
// The pulse divides by this count less one so that the last frame reaches full strength; it must
// therefore stay above one. The frame counts of the ground mark, the effects and the jump mark are
// bound in the same way.
constexpr int kSelectionFrames = 9;
constexpr int kGroundMarkWidth = 24;
constexpr int kGroundMarkHeight = 14;
constexpr int kGroundMarkFrames = 6;
constexpr int kStarWidth = 24;
constexpr int kStarHeight = 16;
// Unlike the pulse, the stars divide by the full count: the frame after the last would equal the
// first, so the circling loops without a repeated frame.
constexpr int kStarFrames = 8;
// The icons and effects are drawn with literal coordinates for a 24 pixel square, such as the
// centre at 12, so a new size here needs new coordinates there.
constexpr int kIconSize = 24;
constexpr int kEffectFrames = 6;
constexpr int kDotSize = 4;
// The meter, bubbles, jump mark, small signs, hoods and production signs all use literal
// coordinates for this size, with their centre at 10.
constexpr int kSignSize = 20;
// With the phases below this gives 16 × 8 = 128 pictures in one collection.
constexpr int kMeterSizes = 16;
constexpr int kMeterPhases = 8;
constexpr int kEmoticonFrames = 4;
constexpr int kJumpFrames = 8;
constexpr int kSmallSignFrames = 4;
constexpr int kHiddenCount = 9;
// Must not exceed the number of entries in the sign table of Production, which is indexed without
// a check.
constexpr int kProductionCount = 12;

// Signs keyed onto the dark view are laid over a dark matte, so their soft edges show no fringe.
constexpr SDColour kMatte = SDColour::FromBytes(8, 8, 8);
// A little lighter than the matte. Besides rims it fills the hollow of an unconscious symbol and
// the pupil of the meter's eye.
constexpr SDColour kOutline = SDColour::FromBytes(20, 20, 20);

// The one way from canvases to resources, so that whatever is stored is also shown on the sheet
// under the same id. It keeps a reference and a plain pointer and owns neither, so both must
// outlive it; Add makes one on its stack for the length of the call.
class Out
{
public:
    // The sheet may be null, which turns off the showing and leaves the storing as it is.
    Out(SDResourceWriter& resources, SDContactSheet* sheet) : mResources(resources), mpSheet(sheet) {}

    // For frames with soft or empty edges, which are laid over the matte. Frames that must keep
    // their own black go through Pictures, already converted.
    void Collection(int32_t id, const std::vector<SDCanvas>& frames)
    {
        std::vector<ZEPictureSixteen> pictures;
        pictures.reserve(frames.size());
        for (const SDCanvas& frame : frames)
            pictures.push_back(frame.ToPicture(ZEPictureCompression::Raw, kMatte));
        Pictures(id, pictures);
    }

    // Takes finished pictures, so the caller decides about the matte; the selection rings come
    // this way.
    void Pictures(int32_t id, const std::vector<ZEPictureSixteen>& pictures)
    {
        mResources.AddCollection(id, pictures);
        Show(id, pictures);
    }

    void Picture(int32_t id, const SDCanvas& canvas)
    {
        const ZEPictureSixteen picture = canvas.ToPicture(ZEPictureCompression::Raw, kMatte);
        mResources.AddPicture(id, picture);
        Show(id, {picture});
    }

    // The states are told apart by their position alone, so the caller must pass them in the order
    // the button resource expects; Add passes disabled, idle, focused, pushed.
    void Button(int32_t id, const std::vector<SDCanvas>& states)
    {
        std::vector<SDResourceWriter::Slot> slots;
        std::vector<ZEPictureSixteen> pictures;
        pictures.reserve(states.size());
        for (const SDCanvas& state : states)
            pictures.push_back(state.ToPicture(ZEPictureCompression::Raw, kMatte));
        // Both lists are needed: the writer takes slots, while the sheet takes the plain pictures.
        slots.assign(pictures.begin(), pictures.end());
        mResources.AddStatePictures(id, ZEResourceType::Button, slots);
        Show(id, pictures);
    }

private:
    // Each frame of a set gets the same label, the id, and the frames follow one another in their
    // stored order.
    void Show(int32_t id, const std::vector<ZEPictureSixteen>& pictures)
    {
        if (mpSheet != nullptr)
            for (const ZEPictureSixteen& picture : pictures)
                mpSheet->Add(std::to_string(id), picture);
    }

    SDResourceWriter& mResources;
    SDContactSheet* mpSheet;
};

// Spreads count colours evenly around the colour wheel by three cosines a third of a turn apart.
// Index 0 gives red at full and green and blue at about 0.25; index equal to count would come
// round to the same colour, so callers stay below it.
SDColour Hue(int index, int count)
{
    // The max keeps a count of zero from dividing by zero.
    const float t = float(index) / float(std::max(1, count));
    const float r = 0.5f + 0.5f * std::cos(2 * kPi * t);
    const float g = 0.5f + 0.5f * std::cos(2 * kPi * (t - 0.3333f));
    const float b = 0.5f + 0.5f * std::cos(2 * kPi * (t - 0.6667f));
    return SDColour{r, g, b, 1.0f};
}

SDRect Box(const SDCanvas& canvas, float inset)
{
    return canvas.GetBounds().Inset(inset);
}

// The minimap's button: a folded map on a wooden board, lit when the pointer is over it and sunk when it
// is pressed.
SDCanvas MinimapButton(SDButtonState state)
{
    // Disabled falls through to 1.0 and so looks the same as idle.
    const float shade = state == SDButtonState::Focused  ? 1.25f
                        : state == SDButtonState::Pushed ? 0.8f
                                                         : 1.0f;
    const float sink = state == SDButtonState::Pushed ? 1.0f : 0.0f;
    SDCanvas canvas(kButtonSize, kButtonSize);
    const SDRect box = Box(canvas, 1);
    canvas.FillRoundedBox(box, 8, SDPalette::kWood.Shade(shade));
    canvas.StrokeRoundedBox(box, 8, 2, SDPalette::kGold.Shade(shade));
    // The sink moves the map by one pixel and leaves the board where it is, which makes the map
    // seem pressed into it. Unpressed, the map spans 12 to 48 on both axes.
    const SDRect map = Box(canvas, 12).Moved(sink, sink);
    // The top and bottom edges step by three pixels at each third, alternately, which gives the
    // zigzag of a folded sheet; the creases below stand at the same thirds, x = 24 and x = 36 when
    // unpressed.
    canvas.FillPolygon({{map.x0, map.y0 + 3},
                        {map.x0 + map.Width() / 3, map.y0},
                        {map.x0 + 2 * map.Width() / 3, map.y0 + 3},
                        {map.x1, map.y0},
                        {map.x1, map.y1 - 3},
                        {map.x0 + 2 * map.Width() / 3, map.y1},
                        {map.x0 + map.Width() / 3, map.y1 - 3},
                        {map.x0, map.y1}},
                       SDPalette::kParchment.Shade(shade));
    for (const float third : {1.0f / 3, 2.0f / 3})
        canvas.Line({map.x0 + map.Width() * third, map.y0 + 1}, {map.x0 + map.Width() * third, map.y1 - 1}, 1,
                    SDPalette::kParchmentEdge);
    canvas.Polyline({{map.x0 + 5, map.y1 - 8},
                     {map.x0 + 14, map.y0 + 14},
                     {map.x1 - 12, map.y0 + 20},
                     {map.x1 - 6, map.y0 + 8}},
                    2, SDPalette::kBlood);
    // Ends the route on its last point, so the two coordinates must change together.
    canvas.FillCircle({map.x1 - 6, map.y0 + 8}, 2.5f, SDPalette::kBlood);
    return canvas;
}

// The minimap's symbols: who is alive, dead or unconscious in the colour of their side, then the blip,
// the animal, the object, the highlight, the projectile and the scroll.
SDCanvas Symbol(int symbol)
{
    SDCanvas canvas(kSymbolSize, kSymbolSize);
    const SDPoint centre{kSymbolSize * 0.5f, kSymbolSize * 0.5f};
    const SDColour sides[] = {SDColour::FromBytes(60, 220, 60), SDColour::FromBytes(230, 40, 30),
                              SDColour::FromBytes(250, 210, 60), SDColour::FromBytes(70, 140, 250),
                              SDColour::FromBytes(240, 240, 240)};
    // State 0 is a filled square with a dark rim, 1 a cross and 2 a hollow square. The shapes
    // differ as well as the shades, so at five pixels the state can be read without comparing
    // colours.
    const auto person = [&](int side, int state) {
        const SDColour colour = sides[side];
        if (state == 0) {
            canvas.FillRect(canvas.GetBounds(), kOutline);
            canvas.FillRect(Box(canvas, 1), colour);
        } else if (state == 1) {
            canvas.Line({0.5f, 0.5f}, {4.5f, 4.5f}, 1.2f, colour.Shade(0.7f));
            canvas.Line({4.5f, 0.5f}, {0.5f, 4.5f}, 1.2f, colour.Shade(0.7f));
        } else {
            canvas.FillRect(canvas.GetBounds(), colour.Shade(0.55f));
            canvas.FillRect(Box(canvas, 1.5f), kOutline);
        }
    };
    // The first side has symbols 0 to 2 and the blip at 3 breaks the run, so the other four sides
    // start at 4. Symbol 9, for example, gives side 1 + 5 / 3 = 2 and state 5 % 3 = 2: the yellow
    // side, unconscious.
    if (symbol < 3)
        person(0, symbol);
    else if (symbol == 3)
        canvas.FillCircle(centre, 2.2f, SDPalette::kGrey);
    else if (symbol < 16)
        person(1 + (symbol - 4) / 3, (symbol - 4) % 3);
    else if (symbol == 16)
        canvas.FillEllipse(centre, 2.5f, 1.6f, SDPalette::kWoodLight);
    else if (symbol == 17)
        canvas.FillPolygon({{2.5f, 0}, {5, 2.5f}, {2.5f, 5}, {0, 2.5f}}, SDPalette::kGoldLight);
    else if (symbol == 18)
        canvas.StrokeRoundedBox(Box(canvas, 0.5f), 1, 1, SDPalette::kWhite);
    else if (symbol == 19)
        canvas.FillCircle(centre, 1.2f, SDPalette::kWhite);
    else
        canvas.FillRoundedBox({0, 1, 5, 4}, 1, SDPalette::kParchment);
    return canvas;
}

// The speaker of the dialogue portraits whose head a character's place shows, by its picture index:
// the required characters and the free places of the team number the gang in two different orders.
constexpr std::array<int, 7> kRequiredSpeakers = {-1, 0, 4, 5, 1, 2, 3};
// Entry 0 of both tables stands for the unknown place and is never looked up. The same head has
// different indexes in the two: speaker 4 is picture 2 of the required characters but picture 8 of
// the free places. Add takes the number of pictures from the tables' sizes, so an entry added here
// adds a picture.
constexpr std::array<int, 10> kOptionalSpeakers = {-1, 1, 3, 6, 7, 8, 0, 5, 4, 2};
constexpr int kHeadInset = 4;

// A place of the requirements window: a framed medallion with the head of the character it asks for or
// holds, or with the sign of the action it asks for; the first picture of each set is the unknown one.
SDCanvas Medallion(int index, int32_t set)
{
    SDCanvas canvas(kRequirementWidth, kRequirementHeight);
    const SDRect box = Box(canvas, 1);
    canvas.FillRoundedBox(box, 5, SDPalette::kWoodDark);
    // Index 0 skips the head, which also keeps the -1 of the tables from reaching Head.
    if (index != 0 && set != kRequiredActions) {
        // The tables are arrays of different sizes and so of different types; the spans give both
        // branches one type.
        const auto& speakers = set == kRequiredCharacters ? std::span<const int>(kRequiredSpeakers)
                                                          : std::span<const int>(kOptionalSpeakers);
        // The head is asked for at 32×37, the place less the inset on each side, and so lands
        // centred.
        canvas.Draw(SDPortraitWindowArt::Head(speakers[size_t(index)], kRequirementWidth - 2 * kHeadInset,
                                              kRequirementHeight - 2 * kHeadInset),
                    kHeadInset, kHeadInset);
    }
    // Drawn after the head so that the gold frame covers the head's edges.
    canvas.StrokeRoundedBox(box, 5, 2, SDPalette::kGold);
    // Characters and the unknown place are finished here; what follows is for actions 1 to 10.
    if (index == 0 || set != kRequiredActions)
        return canvas;
    const SDPoint centre = box.Centre();
    canvas.FillCircle(centre, 14, Hue(index, kRequiredActionCount).Shade(0.5f));
    const struct
    {
        int index;
        SDActionSign sign;
    } signs[] = {{1, SDActionSign::Bow},
                 {5, SDActionSign::Lever},
                 {7, SDActionSign::Hit},
                 {9, SDActionSign::Eat},
                 {3, SDActionSign::HelpToClimb}};
    // An action without an entry in the table matches nothing and keeps its plain coloured disc,
    // whose hue still tells it from the others.
    for (const auto& s : signs)
        if (s.index == index)
            SDPortraitWindowArt::DrawSign(canvas, s.sign,
                                          {centre.x - 10, centre.y - 10, centre.x + 10, centre.y + 10});
    return canvas;
}

// The ring under a selected character. It is blended by one of its own colour channels (green for the
// everyday row, red for a swordfight's), so it is drawn in that channel on black, which the blend leaves
// out, and grows brighter as it pulses. The black keeps every frame at the full size, by which the
// ring is centred.
std::vector<SDCanvas> SelectionMark(bool fighting)
{
    // Half the thickness of the ring, as a share of the ellipse's radius.
    constexpr float kRingWidth = 0.24f;
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kSelectionFrames; ++frame) {
        // Runs from 0 in the first frame to 1 in the ninth.
        const float pulse = float(frame) / float(kSelectionFrames - 1);
        SDCanvas canvas(kSelectionWidth, kSelectionHeight, SDColour{0, 0, 0, 1});
        // One pixel less than half the canvas, so the ring fades out before the edge.
        const float rx = kSelectionWidth * 0.5f - 1.0f;
        const float ry = kSelectionHeight * 0.5f - 1.0f;
        for (int y = 0; y < kSelectionHeight; ++y)
            for (int x = 0; x < kSelectionWidth; ++x) {
                // Measured from the pixel's centre and divided by the radius, so the ellipse
                // becomes a unit circle and one distance serves both axes.
                const float dx = (float(x) + 0.5f - kSelectionWidth * 0.5f) / rx;
                const float dy = (float(y) + 0.5f - kSelectionHeight * 0.5f) / ry;
                // Brightest at distance 1 - 0.24 = 0.76, falling evenly to nothing at 0.52 and at
                // 1.0. Pixels at or beyond those limits keep the canvas's opaque black.
                const float ring =
                    1.0f - std::abs(std::sqrt(dx * dx + dy * dy) - (1.0f - kRingWidth)) / kRingWidth;
                if (ring <= 0.0f)
                    continue;
                // Never full green alone, which is the colour every picture leaves out.
                const float strength = std::min(1.0f, ring * (0.45f + 0.55f * pulse));
                // The middle of the ring has strength 0.45 in the first frame and 1.0 in the last.
                // The small shares of the other two channels keep the colour from being a pure
                // one.
                canvas.Set(x, y,
                           fighting ? SDColour{strength, 0.12f * strength, 0.08f, 1}
                                    : SDColour{0.12f * strength, strength, 0.16f * strength + 0.04f, 1});
            }
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// The mark where the gang is sent: a ring on the ground that closes in on the point. The first frame is
// the largest, since the mark's surface takes its size.
std::vector<SDCanvas> GroundMark()
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kGroundMarkFrames; ++frame) {
        SDCanvas canvas(kGroundMarkWidth, kGroundMarkHeight);
        const float t = float(frame) / float(kGroundMarkFrames - 1);
        const SDPoint centre{kGroundMarkWidth * 0.5f, kGroundMarkHeight * 0.5f};
        // The outer half-width goes from 12 to 5 and the half-height from 7 to 3 over the six
        // frames.
        const float rx = kGroundMarkWidth * 0.5f - 7 * t;
        const float ry = kGroundMarkHeight * 0.5f - 4 * t;
        canvas.Fill(
            canvas.GetBounds(),
            [&](SDPoint p) {
                // The distance to the line, less one, is negative up to one pixel on either side,
                // which makes a band two pixels wide. The ellipse is taken one pixel smaller so
                // that the band's outer edge lies at rx and ry.
                return SDCoverage(std::fabs(SDDistanceToEllipse(p, centre, rx - 1, ry - 1)) - 1);
            },
            [](SDPoint) { return SDPalette::kGoldLight; });
        canvas.FillCircle(centre, 1.2f, SDPalette::kGoldLight);
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// Stars that circle a head, more of them for a longer knock.
std::vector<SDCanvas> Stars(int count)
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kStarFrames; ++frame) {
        SDCanvas canvas(kStarWidth, kStarHeight);
        for (int star = 0; star < count; ++star) {
            // The first term spaces the stars evenly and the second turns them all by an eighth of
            // a circle per frame. The path is 9 by 5, flattened to look like a circle seen from
            // the side.
            const float angle = 2 * kPi * float(star) / float(count) + 2 * kPi * float(frame) / kStarFrames;
            const SDPoint c{kStarWidth * 0.5f + 9.0f * std::cos(angle),
                            kStarHeight * 0.5f + 5.0f * std::sin(angle)};
            const float r = 3.4f;
            std::vector<SDPoint> points;
            for (int k = 0; k < 10; ++k) {
                // Ten corners 36 degrees apart, alternately at the full and at 0.45 of the radius,
                // make a five-pointed star; taking off a quarter turn puts the first point at the
                // top, as y grows downwards.
                const float a = kPi * float(k) / 5 - kPi / 2;
                const float radius = k % 2 == 0 ? r : r * 0.45f;
                points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
            }
            canvas.FillPolygon(points, SDPalette::kGoldLight);
        }
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// An action mark over the place or the one it is for: a disc with the action's sign.
SDCanvas ActionIcon(int icon)
{
    SDCanvas canvas(kIconSize, kIconSize);
    const SDPoint c{kIconSize * 0.5f, kIconSize * 0.5f};
    const SDRect inner{3, 3, kIconSize - 3.0f, kIconSize - 3.0f};
    // A dark disc with the wooden one a pixel smaller on top, which leaves a rim of one pixel. It
    // must be drawn before any sign, as it would cover it.
    const auto disc = [&] {
        canvas.FillCircle(c, 11.5f, kOutline);
        canvas.FillCircle(c, 10.5f, SDPalette::kWoodDark);
    };
    const SDColour ink = SDPalette::kParchmentLight;
    const struct
    {
        int icon;
        SDActionSign sign;
    } signs[] = {{8, SDActionSign::Ale},       {10, SDActionSign::Stone},      {12, SDActionSign::Hit},
                 {14, SDActionSign::Bow},      {21, SDActionSign::Shield},     {24, SDActionSign::Listen},
                 {25, SDActionSign::Strangle}, {26, SDActionSign::Net},        {29, SDActionSign::Wasp},
                 {30, SDActionSign::Purse},    {31, SDActionSign::Lever},      {33, SDActionSign::Eat},
                 {34, SDActionSign::Beggar},   {37, SDActionSign::Apple},      {44, SDActionSign::Whistle},
                 {45, SDActionSign::Heal},     {52, SDActionSign::HelpToClimb}};
    // The table is tried first and returns at once, so a number listed here never reaches the
    // switch below; an icon must be in one or the other.
    for (const auto& s : signs)
        if (s.icon == icon) {
            disc();
            SDPortraitWindowArt::DrawSign(canvas, s.sign, inner);
            return canvas;
        }
    const auto foot = [&](float x, float y) {
        canvas.FillEllipse({x, y}, 2.2f, 3.4f, ink);
        canvas.FillCircle({x, y - 4.6f}, 1.4f, ink);
    };
    // Both directions share the shaft, drawn from the base of the head to the far end: for up the
    // tip is at 5, the base at 13 and the shaft ends at 19.
    const auto arrow = [&](bool up) {
        const float tip = up ? 5 : 19, base = up ? 13 : 11;
        canvas.FillPolygon({{12, tip}, {18, base}, {6, base}}, ink);
        canvas.Line({12, base}, {12, up ? 19.0f : 5.0f}, 4, ink);
    };
    disc();
    switch (icon) {
    case 0: foot(9, 15), foot(15, 10); break;
    case 1:
        // The same footprints as icon 0, moved to the right to leave room for the three strokes
        // behind them.
        foot(11, 15), foot(17, 9);
        for (const float y : {8.0f, 12.0f, 16.0f})
            canvas.Line({4, y}, {7, y}, 1.2f, ink);
        break;
    case 4: arrow(true); break;
    case 5: arrow(false); break;
    case 9:
    case 11:
        canvas.Line({6, 18}, {17, 7}, 2.2f, SDPalette::kStone.Shade(1.4f));
        canvas.Line({5, 13}, {11, 19}, 2, SDPalette::kGold);
        // Icon 11 is the blade of icon 9 with a red drop added.
        if (icon == 11)
            canvas.FillPolygon({{16, 16}, {20, 16}, {18, 20}}, SDPalette::kBlood.Shade(1.4f));
        break;
    case 32:
        canvas.StrokeCircle({9, 12}, 4, 1.8f, SDPalette::kParchmentDark);
        canvas.StrokeCircle({15, 12}, 4, 1.8f, SDPalette::kParchmentDark);
        break;
    case 36:
        for (const auto& [x, y] : {std::pair{9.0f, 15.0f}, std::pair{15.0f, 15.0f}, std::pair{12.0f, 9.0f}})
            canvas.FillCircle({x, y}, 3.2f, SDPalette::kGold);
        break;
    case 49:
    case 53:
        canvas.FillPolygon({{8, 5}, {17, 13}, {12.5f, 13.5f}, {15, 19}, {13, 20}, {10.5f, 14.5f}, {8, 17}},
                           ink);
        // Icon 53 is the pointer of icon 49 with a green ring at its upper right.
        if (icon == 53)
            canvas.StrokeCircle({17, 7}, 3, 1.5f, SDPalette::kForestLight);
        break;
    case 50:
        canvas.FillRoundedBox({6, 7, 18, 17}, 2, SDPalette::kParchment);
        canvas.FillCircle({6, 12}, 2.5f, SDPalette::kParchmentDark);
        canvas.FillCircle({18, 12}, 2.5f, SDPalette::kParchmentDark);
        break;
    case 51:
        canvas.StrokeCircle({10.5f, 10.5f}, 4.5f, 2, ink);
        canvas.Line({14, 14}, {19, 19}, 2.6f, ink);
        break;
    // A number with no drawing of its own still gets a disc with a dot, so the collection has no
    // gap and later icons keep their places.
    default: canvas.FillCircle(c, 3, ink); break;
    }
    return canvas;
}

// A puff of dust (its opacity in the blue channel, as the blend reads it) and a splash of water, which is
// also the mark at the feet of the one the view follows.
std::vector<SDCanvas> Effect(bool splash)
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kEffectFrames; ++frame) {
        const float t = float(frame) / float(kEffectFrames - 1);
        SDCanvas canvas(kIconSize, kIconSize);
        // Goes from 1.0 to 0.25 and is used as the blue of both effects. It must stay in the blue
        // channel, where the blend looks for the opacity; the canvas's own alpha is left at 1.
        const float fade = 1.0f - 0.75f * t;
        if (splash) {
            canvas.StrokeCircle({12, 16}, 3 + 7 * t, 1.6f, SDColour{0.35f, 0.6f, fade, 1});
            for (int drop = 0; drop < 5; ++drop) {
                // Five angles from 0.15 to 0.85 of a half turn, even on both sides of straight up.
                const float a = kPi * (0.15f + 0.175f * float(drop));
                // The t squared term is the fall. The middle drop starts at y = 15, is highest
                // near 10.5 at t = 0.75 and is back at 11 in the last frame, while the outer ones
                // come down below where they started.
                canvas.FillCircle({12 - 9 * t * std::cos(a), 15 - 12 * t * std::sin(a) + 8 * t * t}, 1.3f,
                                  SDColour{0.5f, 0.7f, fade, 1});
            }
        } else {
            for (int cloud = 0; cloud < 4; ++cloud) {
                // Four clouds a quarter turn apart, turning slightly as t grows. In the first
                // frame the spread is zero and all four lie on one spot; then they part, rise by
                // three pixels and double their radius to six.
                const float a = kPi * 0.5f * float(cloud) + t;
                canvas.FillCircle({12 + 6 * t * std::cos(a), 13 + 4 * t * std::sin(a) - 3 * t}, 3 + 3 * t,
                                  SDColour{0.86f, 0.84f - 0.1f * t, fade, 1});
            }
        }
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// Each dot is a little larger than the one before. Six of them reach a radius of 1.95, just inside
// the four pixel canvas centred on 2, so a higher count would be cut off at the edges.
std::vector<SDCanvas> Dots(int count, const SDColour& colour)
{
    std::vector<SDCanvas> frames;
    for (int k = 0; k < count; ++k) {
        SDCanvas canvas(kDotSize, kDotSize);
        canvas.FillCircle({2, 2}, 1.2f + 0.15f * float(k), colour);
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// The detection meter over a soldier who has noticed something: an eye whose ring fills as the
// suspicion grows (frame 8 x size + phase), blinking through its phases.
std::vector<SDCanvas> DetectionMeter()
{
    std::vector<SDCanvas> frames;
    // Size must be the outer loop and phase the inner one, or the frame numbers given above would
    // no longer hold: size 3 in phase 2 is frame 26.
    for (int size = 0; size < kMeterSizes; ++size)
        for (int phase = 0; phase < kMeterPhases; ++phase) {
            SDCanvas canvas(kSignSize, kSignSize);
            const SDPoint c{10, 10};
            canvas.FillCircle(c, 9.5f, kOutline);
            // The plus one gives the smallest size a visible arc, a sixteenth of the ring, and
            // closes the ring at size 15.
            const float filled = 2 * kPi * float(size + 1) / kMeterSizes;
            const SDColour warm =
                SDMix(SDPalette::kGoldLight, SDPalette::kBlood.Shade(1.5f), float(size) / 15);
            for (int step = 0; step < 48; ++step) {
                const float a = 2 * kPi * float(step) / 48;
                if (a > filled)
                    break;
                // Sine for x and minus cosine for y start the ring at the top and fill it
                // clockwise. The beads are 7.5 degrees apart and overlap into a line.
                canvas.FillCircle({c.x + 7.5f * std::sin(a), c.y - 7.5f * std::cos(a)}, 1.4f, warm);
            }
            // Fully open in phase 0 and down to 0.35 in phase 4. The absolute cosine repeats after
            // eight phases, so the blink loops smoothly.
            const float open = 0.35f + 0.65f * std::abs(std::cos(kPi * float(phase) / kMeterPhases));
            canvas.FillEllipse(c, 4.5f, 3.2f * open, SDPalette::kWhite);
            // The pupil shrinks less than the white but still fits it: at the narrowest it has a
            // radius of 1.04 against a half-height of 1.12.
            canvas.FillCircle(c, 1.6f * std::min(1.0f, open + 0.3f), kOutline);
            frames.push_back(std::move(canvas));
        }
    return frames;
}

// A speech bubble over a head with the mark of the mood, bobbing through its frames.
enum class Mood
{
    Suspicious,
    Alarmed,
    Asleep,
    Displeased,
    Pleased,
    Angry,
    Drunk,
};

std::vector<SDCanvas> Emoticon(Mood mood)
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kEmoticonFrames; ++frame) {
        SDCanvas canvas(kSignSize, kSignSize);
        // Odd frames are one pixel lower. The mark moves along because it is placed from c, while
        // the tail's tip stays at y = 19 and keeps pointing at the same spot.
        const float bob = frame % 2 == 0 ? 0.0f : 1.0f;
        const SDRect bubble{1, 1 + bob, 19, 15 + bob};
        canvas.FillRoundedBox(bubble, 5, kOutline);
        canvas.FillRoundedBox(bubble.Inset(1), 4, SDColour::FromBytes(245, 240, 225));
        canvas.FillPolygon({{5, 14 + bob}, {10, 14 + bob}, {4, 19}}, SDColour::FromBytes(245, 240, 225));
        const SDPoint c{10, 8 + bob};
        const SDColour ink = SDPalette::kInk;
        switch (mood) {
        case Mood::Suspicious:
            canvas.Polyline({{c.x - 3, c.y - 2},
                             {c.x - 1, c.y - 4.5f},
                             {c.x + 2.5f, c.y - 4},
                             {c.x + 3, c.y - 1.5f},
                             {c.x, c.y + 0.5f},
                             {c.x, c.y + 2}},
                            1.6f, ink);
            canvas.FillCircle({c.x, c.y + 4.5f}, 1.1f, ink);
            break;
        case Mood::Alarmed:
            canvas.Line({c.x, c.y - 4.5f}, {c.x, c.y + 1.5f}, 2.4f, SDPalette::kBlood);
            canvas.FillCircle({c.x, c.y + 4.5f}, 1.3f, SDPalette::kBlood);
            break;
        case Mood::Asleep:
            // A large Z and a small one to its upper right. The small one rises two pixels in odd
            // frames, while the bubble sinks by one, so the two seem to drift apart.
            for (const float s : {1.0f, 0.6f}) {
                const float x = c.x - 4 + (s < 1 ? 6 : 0),
                            y = c.y - 2 - (s < 1 ? 2.0f * float(frame % 2) : 0);
                canvas.Polyline(
                    {{x, y - 3 * s}, {x + 4 * s, y - 3 * s}, {x, y + 2 * s}, {x + 4 * s, y + 2 * s}}, 1.2f,
                    SDPalette::kSky.Shade(0.6f));
            }
            break;
        case Mood::Displeased:
        case Mood::Pleased:
        case Mood::Angry: {
            // One face serves three moods. With lift 1 the mouth's ends are at c.y + 1 and its
            // middle at c.y + 3.5, a smile since y grows downwards; with -1 they are at c.y + 3
            // and c.y + 0.5, a frown.
            const float lift = mood == Mood::Pleased ? 1.0f : -1.0f;
            canvas.FillCircle({c.x - 3, c.y - 2}, 1, ink);
            canvas.FillCircle({c.x + 3, c.y - 2}, 1, ink);
            canvas.Polyline(
                {{c.x - 3.5f, c.y + 2 - lift}, {c.x, c.y + 2 + lift * 1.5f}, {c.x + 3.5f, c.y + 2 - lift}},
                1.3f, mood == Mood::Angry ? SDPalette::kBlood : ink);
            if (mood == Mood::Angry) {
                // The brows slope down towards the nose, which with the red mouth sets the angry
                // face apart from the displeased one.
                canvas.Line({c.x - 5, c.y - 5}, {c.x - 1.5f, c.y - 3.5f}, 1.3f, SDPalette::kBlood);
                canvas.Line({c.x + 5, c.y - 5}, {c.x + 1.5f, c.y - 3.5f}, 1.3f, SDPalette::kBlood);
            }
            break;
        }
        case Mood::Drunk:
            // Each ring is 0, 2 or 4 pixels up, and each frame moves it on one step. The cycle has
            // three steps and the bubble four frames, so frame 3 has the ring heights of frame 0,
            // one pixel lower with the bob.
            for (int bubbleDot = 0; bubbleDot < 3; ++bubbleDot)
                canvas.StrokeCircle(
                    {c.x - 4 + 4 * float(bubbleDot), c.y + 1 - float((bubbleDot + frame) % 3) * 2}, 1.4f, 1,
                    SDPalette::kGoldDark);
            break;
        }
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// The jump mark under the pointer over a jump zone: an arrow that rises and lands.
std::vector<SDCanvas> JumpMark()
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kJumpFrames; ++frame) {
        SDCanvas canvas(kSignSize, kSignSize);
        // Zero in the first and last of the eight frames, so the arrow starts and ends on the
        // ground; the highest are frames 3 and 4, at about 3.9. Half of it is used, so the arrow
        // rises by nearly two pixels.
        const float rise = 4 * std::sin(kPi * float(frame) / (kJumpFrames - 1));
        canvas.FillEllipse({10, 16}, 7, 3, SDPalette::kGoldDark);
        canvas.FillEllipse({10, 16}, 5, 1.8f, kOutline);
        canvas.FillPolygon({{10, 2 - rise * 0.5f + 2}, {16, 9 - rise * 0.5f + 2}, {4, 9 - rise * 0.5f + 2}},
                           SDPalette::kGoldLight);
        // The foot of the shaft stays at y = 14, so the shaft grows as the head rises and never
        // parts from the ground ring.
        canvas.Line({10, 9 - rise * 0.5f + 2}, {10, 14}, 3, SDPalette::kGoldLight);
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// Little signs that wave over a head: the smell of an apple, a carried scroll, the point of a shield.
std::vector<SDCanvas> SmallSign(int32_t id)
{
    std::vector<SDCanvas> frames;
    for (int frame = 0; frame < kSmallSignFrames; ++frame) {
        SDCanvas canvas(kSignSize, kSignSize);
        // Gives 0, 1, 0, -1 over the four frames, one whole swing that loops.
        const float wave = std::sin(kPi * 0.5f * float(frame));
        if (id == kAppleSmell) {
            canvas.FillCircle({10, 14}, 4.5f, SDPalette::kBlood.Shade(1.4f));
            canvas.FillEllipse({12, 9}, 2, 1, SDPalette::kForestLight);
            for (const float x : {5.0f, 10.0f, 15.0f})
                canvas.Polyline({{x, 8}, {x + wave, 5}, {x - wave, 2}}, 1,
                                SDPalette::kForestLight.WithAlpha(0.8f));
        } else if (id == kCarriedScroll) {
            canvas.FillRoundedBox({4, 6 + wave, 16, 14 + wave}, 2, SDPalette::kParchment);
            canvas.FillCircle({4, 10 + wave}, 2.5f, SDPalette::kParchmentDark);
            canvas.FillCircle({16, 10 + wave}, 2.5f, SDPalette::kParchmentDark);
            canvas.Line({8, 10 + wave}, {13, 10 + wave}, 1, SDPalette::kBlood);
        } else {
            // Any id other than the two above ends here. Its shape stays still and its red
            // brightens and darkens, from 0.9 to 1.3 of the colour.
            const SDRect shield{4, 3, 16, 18};
            canvas.FillPolygon({{shield.x0, shield.y0},
                                {shield.x1, shield.y0},
                                {shield.x1, 11},
                                {10, shield.y1},
                                {shield.x0, 11}},
                               SDPalette::kBlood.Shade(1.1f + 0.2f * wave));
            canvas.StrokeCircle({10, 9}, 2.5f, 1.2f, SDPalette::kGoldLight);
        }
        frames.push_back(std::move(canvas));
    }
    return frames;
}

// The marker of a gang member lying hidden: a hood in the member's colour.
SDCanvas HiddenMember(int member)
{
    SDCanvas canvas(kSignSize, kSignSize);
    const SDColour colour = Hue(member, kHiddenCount).Shade(0.8f);
    canvas.FillCircle({10, 10}, 9.5f, kOutline);
    canvas.FillPolygon({{3, 18}, {17, 18}, {14, 11}, {6, 11}}, colour);
    canvas.FillCircle({10, 7.5f}, 4.8f, colour);
    // The face is smaller than the hood and set one pixel lower, so more of the member's colour
    // shows above it. It has to come last to lie on top.
    canvas.FillCircle({10, 8.5f}, 2.8f, SDPalette::kSkin);
    return canvas;
}

// The work of a production zone, shown over one who stands in it.
SDCanvas Production(int type)
{
    SDCanvas canvas(kSignSize, kSignSize);
    canvas.FillCircle({10, 10}, 9.5f, kOutline);
    canvas.FillCircle({10, 10}, 8.5f, SDPalette::kParchmentDark);
    const SDActionSign signs[] = {SDActionSign::Bow,   SDActionSign::Purse, SDActionSign::Stone,
                                  SDActionSign::Apple, SDActionSign::Ale,   SDActionSign::Eat,
                                  SDActionSign::Heal,  SDActionSign::Net,   SDActionSign::Wasp,
                                  SDActionSign::Bow,   SDActionSign::Hit,   SDActionSign::Heal};
    // The type indexes the table directly and must be 0 to 11.
    SDPortraitWindowArt::DrawSign(canvas, signs[type], {3, 3, 17, 17});
    // Types 9 and 11 repeat the signs of 0 and 6, so the last three get a ring to tell them apart,
    // red for 11 and gold for 9 and 10.
    if (type >= 9)
        canvas.StrokeCircle({10, 10}, 8.5f, 1.2f, type == 11 ? SDPalette::kBlood : SDPalette::kGoldLight);
    return canvas;
}

}   // namespace

// Draws and stores the whole set in one pass. The groups do not depend on each other, but inside a
// group the order of the pictures is what the game view's numbers refer to. With a null sheet the
// same resources are written and nothing is shown.
void SDGameViewSigns::Add(SDResourceWriter& resources, SDContactSheet* sheet)
{
    Out out(resources, sheet);
    std::vector<SDCanvas> button;
    for (const auto state :
         {SDButtonState::Disabled, SDButtonState::Idle, SDButtonState::Focused, SDButtonState::Pushed})
        button.push_back(MinimapButton(state));
    out.Button(kMinimapButton, button);
    std::vector<SDCanvas> symbols;
    symbols.reserve(kSymbolCount);
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        symbols.push_back(Symbol(symbol));
    out.Collection(kMinimapSymbols, symbols);

    const struct
    {
        int32_t id;
        int count;
    } places[] = {{kRequiredCharacters, static_cast<int>(kRequiredSpeakers.size())},
                  {kRequiredActions, kRequiredActionCount},
                  {kOptionalPlaces, static_cast<int>(kOptionalSpeakers.size())}};
    for (const auto& set : places) {
        std::vector<SDCanvas> pictures;
        pictures.reserve(static_cast<size_t>(set.count));
        // Starts at 0, so the unknown picture comes first in each of the three sets.
        for (int index = 0; index < set.count; ++index)
            pictures.push_back(Medallion(index, set.id));
        out.Collection(set.id, pictures);
    }
    SDCanvas marker(kMarkerWidth, kRequirementHeight);
    // A frame with nothing inside it, so the place it is laid over stays visible.
    marker.StrokeRoundedBox(Box(marker, 1), 6, 2, SDPalette::kGoldLight);
    out.Picture(kSelectedMarker, marker);

    // The rings are opaque all over: the blend takes their opacity from a colour channel.
    for (const bool fighting : {false, true}) {
        std::vector<ZEPictureSixteen> ring;
        // Converted without the matte, unlike the other signs, since there is no transparent edge
        // to lay over anything.
        for (const SDCanvas& frame : SelectionMark(fighting))
            ring.push_back(frame.ToPicture(ZEPictureCompression::Raw));
        out.Pictures(fighting ? SDInterfaceId::kSelectionMarkFighting : SDInterfaceId::kSelectionMark, ring);
    }
    out.Collection(kGroundMark, GroundMark());

    // The stars of the stunned and of the dizzy, fuller the longer they last: 13 has the fewest.
    const int32_t stars[] = {13, 12, 11, 10, 9};
    // Level 0 stores one star under 13 and level 4 five stars under 9. The plus one means there is
    // no empty set.
    for (int level = 0; level < 5; ++level)
        out.Collection(stars[level], Stars(level + 1));
    std::vector<SDCanvas> icons;
    icons.reserve(kActionIconCount);
    for (int icon = 0; icon < kActionIconCount; ++icon)
        icons.push_back(ActionIcon(icon));
    out.Collection(kActionIcons, icons);
    out.Collection(kPuff, Effect(false));
    out.Collection(kSplash, Effect(true));
    out.Collection(kUnusedEffect, Dots(kEffectFrames, SDPalette::kSky));
    out.Collection(kUnusedDot, Dots(1, SDPalette::kSky));
    out.Collection(kDetectionMeter, DetectionMeter());
    const struct
    {
        int32_t id;
        Mood mood;
    } moods[] = {{55, Mood::Suspicious}, {56, Mood::Alarmed}, {57, Mood::Asleep}, {120, Mood::Displeased},
                 {122, Mood::Pleased},   {119, Mood::Angry},  {121, Mood::Drunk}};
    for (const auto& m : moods)
        out.Collection(m.id, Emoticon(m.mood));
    out.Collection(kJumpMark, JumpMark());
    for (const int32_t id : {kAppleSmell, kCarriedScroll, kShieldPosition})
        out.Collection(id, SmallSign(id));
    std::vector<SDCanvas> hidden;
    hidden.reserve(kHiddenCount);
    for (int member = 0; member < kHiddenCount; ++member)
        hidden.push_back(HiddenMember(member));
    out.Collection(kHiddenCharacters, hidden);
    // Each type is a collection of its own with a single picture, not a frame of a shared one, so
    // type 3 is found under 287.
    for (int type = 0; type < kProductionCount; ++type)
        out.Collection(kFirstProduction + type, {Production(type)});
}
