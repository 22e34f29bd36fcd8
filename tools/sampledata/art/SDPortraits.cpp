/*
 * Paints a speaker's portrait in code from one row of a table that gives colours, headwear, beard,
 * long hair and build. The parts hang on one fixed head centre and are painted back to front, so
 * the order of the calls decides what hides what: ground, shoulders, what lies behind the head,
 * face, headgear, frame. The mouth number reaches the lips alone, which keeps the rest of a
 * speaker's face the same from picture to picture. Nothing is kept between calls but the constant
 * table.
 */
#include "sampledata/art/SDPortraits.h"

#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"

#include <algorithm>
#include <array>

namespace {

// Picks the branch in Headgear. Hood and Coif also have a back part, painted by BehindHead before
// the face.
enum class Headwear
{
    None,
    Hood,
    Cap,
    StrawHat,
    Scarf,
    Helmet,
    PlumedHelmet,
    Coif,
    Coronet,
};

// One row of the table. The rows are filled by position, so a change in the order of the fields
// must be made in each row too; the two neighbouring bools would swap without a compile error.
struct Speaker
{
    const char* mstrName{};
    SDColour mSkin;
    SDColour mHair;
    SDColour mClothes;
    Headwear mHeadwear{};
    // Not read for Headwear::None, where Headgear paints with mHair.
    SDColour mHeadwearColour;
    bool mbBeard{};
    bool mbLongHair{};
    float mfBuild{};   // width of the shoulders and the face; 1 is average
};

constexpr SDColour kFair = SDColour::FromBytes(232, 190, 150);
constexpr SDColour kTanned = SDColour::FromBytes(196, 146, 104);
constexpr SDColour kRuddy = SDColour::FromBytes(222, 160, 130);
constexpr SDColour kBrownHair = SDColour::FromBytes(92, 58, 30);
constexpr SDColour kRedHair = SDColour::FromBytes(160, 70, 30);
constexpr SDColour kBlackHair = SDColour::FromBytes(30, 24, 22);
constexpr SDColour kBlondHair = SDColour::FromBytes(210, 170, 90);
constexpr SDColour kGreyHair = SDColour::FromBytes(170, 166, 160);
constexpr SDColour kSteel = SDColour::FromBytes(150, 156, 164);
constexpr SDColour kPurple = SDColour::FromBytes(96, 40, 90);
constexpr SDColour kBlue = SDColour::FromBytes(50, 70, 120);
constexpr SDColour kSackcloth = SDColour::FromBytes(130, 110, 80);
constexpr SDColour kLinen = SDColour::FromBytes(226, 216, 190);

const std::array<Speaker, SDPortraits::kSpeakers>& Speakers()
{
    using namespace SDPalette;
    // A row's place is its speaker number. One row too many fails to compile, but a missing one
    // leaves an empty row at the end whose null name Name() would turn into a string, so kSpeakers
    // and the rows must change together.
    static const std::array<Speaker, SDPortraits::kSpeakers> speakers = {{
        {"Tarlen", kFair, kBrownHair, kForest, Headwear::Hood, kForest, true, false, 1.0f},
        {"Bramlet", kRuddy, kRedHair, kWood, Headwear::None, kWood, true, false, 1.25f},
        {"Dunmolt", kRuddy, kBrownHair, kSackcloth, Headwear::Cap, kWoodDark, true, false, 1.2f},
        {"Ysmere", kFair, kBlackHair, kLinen, Headwear::Hood, kLinen, false, true, 0.9f},
        {"Quellin", kFair, kBlondHair, kBlood, Headwear::Cap, kForestLight, false, false, 0.95f},
        {"Penwick", kTanned, kBlackHair, kWoodDeep, Headwear::None, kWoodDeep, false, false, 0.85f},
        {"Fellhand A", kTanned, kBrownHair, kSackcloth, Headwear::StrawHat, kGold, false, false, 1.05f},
        {"Fellhand B", kFair, kRedHair, kBlue, Headwear::Scarf, kParchmentDark, false, true, 0.9f},
        {"Fellhand C", kTanned, kGreyHair, kWood, Headwear::None, kWood, true, false, 1.0f},
        {"Guard", kRuddy, kBrownHair, kBlood, Headwear::Helmet, kSteel, false, false, 1.1f},
        {"Officer", kFair, kBlackHair, kBloodDark, Headwear::PlumedHelmet, kSteel, true, false, 1.1f},
        {"Knight", kFair, kBlondHair, kSteel, Headwear::Coif, kSteel, false, false, 1.2f},
        {"Lord of Greymarch", kFair, kGreyHair, kPurple, Headwear::Coronet, kGold, true, false, 1.05f},
        {"Beggar", kTanned, kGreyHair, kSackcloth, Headwear::Hood, kSackcloth, true, false, 0.9f},
        {"Villager", kRuddy, kBrownHair, kForestLight, Headwear::Scarf, kLinen, false, true, 0.9f},
        {"Old man", kTanned, kGreyHair, kWoodDark, Headwear::None, kWoodDark, true, true, 0.95f},
    }};
    return speakers;
}

constexpr float kFrameWidth = 7.0f;
// The centre of the face, halfway across the picture; y grows downwards. Moving it moves the face
// and headgear, but some heights in Shoulders are absolute and would stay behind.
constexpr SDPoint kHead{60, 74};
// Half the width and, below, half the height of the face, as they are used as radii: the face runs
// from y 43 to 105.
constexpr float kHeadWidth = 25.0f;
constexpr float kHeadHeight = 31.0f;

// The neck comes first and ends at y 118, just where the clothes begin: their ellipse is centred
// at 170, below the picture, with a half height of 52. The darker inner ellipse begins at 132,
// where the point of the collar lies.
void Shoulders(SDCanvas& canvas, const Speaker& s)
{
    const float w = 50.0f * s.mfBuild;
    canvas.FillRect({kHead.x - 8, kHead.y + 18, kHead.x + 8, kHead.y + 44}, s.mSkin.Shade(0.85f));
    canvas.FillEllipse({kHead.x, 170}, w, 52, s.mClothes);
    canvas.FillEllipse({kHead.x, 176}, w * 0.8f, 44, s.mClothes.Shade(0.85f));
    canvas.Polyline({{kHead.x - 14, 118}, {kHead.x, 132}, {kHead.x + 14, 118}}, 3, s.mClothes.Shade(0.6f));
}

// Must run after Shoulders, so that hair and hood fall over the clothes, and before Face, which
// covers their middle.
void BehindHead(SDCanvas& canvas, const Speaker& s)
{
    const float w = kHeadWidth * s.mfBuild;
    if (s.mbLongHair)
        canvas.FillRoundedBox({kHead.x - w - 6, kHead.y - 20, kHead.x + w + 6, kHead.y + 46}, 14, s.mHair);
    // The hood is painted over long hair and reaches 14 beyond the face against the hair's 6, so
    // it hides the hair. Its darker shade sets it off from the front edge that Headgear adds.
    if (s.mHeadwear == Headwear::Hood) {
        canvas.FillEllipse({kHead.x, kHead.y - 2}, w + 14, kHeadHeight + 14, s.mHeadwearColour.Shade(0.8f));
        canvas.FillPolygon({{kHead.x - w - 14, kHead.y + 10},
                            {kHead.x + w + 14, kHead.y + 10},
                            {kHead.x + w + 30, kHead.y + 60},
                            {kHead.x - w - 30, kHead.y + 60}},
                           s.mHeadwearColour.Shade(0.8f));
    }
    if (s.mHeadwear == Headwear::Coif)
        canvas.FillEllipse({kHead.x, kHead.y + 2}, w + 10, kHeadHeight + 12, s.mHeadwearColour);
}

// Expects a mouth already within 0 to kMouths - 1; Portrait clamps it.
void Face(SDCanvas& canvas, const Speaker& s, int mouth)
{
    const float w = kHeadWidth * s.mfBuild;
    canvas.FillEllipse(kHead, w, kHeadHeight, s.mSkin);
    // The ears are centred 2 inside the edge of the face with a half width of 4, so 2 pixels stand
    // out at the widest point.
    canvas.FillEllipse({kHead.x - w + 2, kHead.y + 4}, 4, 7, s.mSkin.Shade(0.9f));
    canvas.FillEllipse({kHead.x + w - 2, kHead.y + 4}, 4, 7, s.mSkin.Shade(0.9f));
    // Cheeks a little warmer.
    canvas.FillCircle({kHead.x - w * 0.5f, kHead.y + 10}, 6, SDPalette::kBlood.WithAlpha(0.12f));
    canvas.FillCircle({kHead.x + w * 0.5f, kHead.y + 10}, 6, SDPalette::kBlood.WithAlpha(0.12f));
    // Mirrors eye, pupil and brow. With a build of 1 the eyes lie at x 50 and 70.
    for (const float side : {-1.0f, 1.0f}) {
        const SDPoint eye{kHead.x + side * w * 0.4f, kHead.y - 2};
        canvas.FillEllipse(eye, 4.5f, 3, SDPalette::kParchmentLight);
        canvas.FillCircle({eye.x + side * 0.5f, eye.y}, 2.2f, SDPalette::kInk);
        canvas.Line({eye.x + side * 5, eye.y - 7}, {eye.x - side * 5, eye.y - 8.5f}, 2.2f,
                    s.mHair.Shade(0.8f));
    }
    canvas.Polyline({{kHead.x, kHead.y - 2}, {kHead.x - 3, kHead.y + 11}, {kHead.x + 2, kHead.y + 12}}, 1.6f,
                    s.mSkin.Shade(0.7f));
    // The beard has to come before the mouth, and a patch of skin is laid over it so that the lips
    // don't sit on hair.
    if (s.mbBeard) {
        canvas.FillPolygonWith({{kHead.x - w + 2, kHead.y + 6},
                                {kHead.x + w - 2, kHead.y + 6},
                                {kHead.x + w * 0.6f, kHead.y + 28},
                                {kHead.x, kHead.y + 38},
                                {kHead.x - w * 0.6f, kHead.y + 28}},
                               [&](SDPoint) { return s.mHair; });
        canvas.FillEllipse({kHead.x, kHead.y + 19}, 10, 6, s.mSkin);
    }
    // The mouth opens from a line to a round "o" as the speech grows loud.
    const float open = float(mouth) * 1.6f;
    const SDPoint lips{kHead.x, kHead.y + 19};
    // A closed mouth needs its own line, as the inner ellipse below would have no height at 0.
    if (mouth == 0)
        canvas.Polyline({{lips.x - 7, lips.y - 1}, {lips.x, lips.y + 1}, {lips.x + 7, lips.y - 1}}, 2,
                        SDPalette::kBloodDark);
    else {
        // The mouth narrows as it opens: the half width and half height go from 6.6 by 2.4 at
        // mouth 1 to 5.4 by 7.2 at mouth 4.
        canvas.FillEllipse(lips, 7 - float(mouth) * 0.4f, open + 0.8f, SDPalette::kBloodDark);
        canvas.FillEllipse({lips.x, lips.y + open * 0.45f}, 4 - float(mouth) * 0.3f, open * 0.4f,
                           SDPalette::kBlood);
    }
}

// What covers the crown, as hair, a scarf or a hood does: out to the sides of the face, down to the
// low line, and up over the head; its lower edge frames the face. Heights are from the head's centre.
struct Cover
{
    float mfSpread;   // beyond the face's width, at the low line
    // Negative heights lie above the head's centre, positive ones below.
    float mfLow;
    float mfShoulderSpread;   // beyond the face's width, at the temples
    float mfShoulder;
    float mfRise;         // above the top of the head
    float mfInnerInset;   // of the face's edge, where the cover meets the face
    float mfInner;
    bool mbPeaked;   // the inner edge rises to a point over the forehead, as a hood's does
};

// Goes from the low left corner over the crown to the low right one and back along the inner edge.
// For kHair and a face of half width 25 the points are (34,70), (39,48), (60,40), (81,48),
// (86,70), (79,58) and (41,58).
std::vector<SDPoint> CoverOutline(const Cover& c, float w)
{
    const float x = kHead.x;
    const float y = kHead.y;
    std::vector<SDPoint> outline = {
        {x - w - c.mfSpread, y + c.mfLow}, {x - w - c.mfShoulderSpread, y + c.mfShoulder},
        {x, y - kHeadHeight - c.mfRise},   {x + w + c.mfShoulderSpread, y + c.mfShoulder},
        {x + w + c.mfSpread, y + c.mfLow}, {x + w - c.mfInnerInset, y + c.mfInner}};
    // The peak must stand between the two inner points, or the outline would cross itself.
    if (c.mbPeaked)
        outline.push_back({x, y - kHeadHeight + 6});
    outline.push_back({x - w + c.mfInnerInset, y + c.mfInner});
    return outline;
}

constexpr Cover kHair{1, -4, -4, -26, 3, 6, -16, false};
constexpr Cover kHood{8, 14, 6, -24, 10, 4, -12, true};
constexpr Cover kScarf{5, 6, 2, -22, 6, 4, -14, false};

// Runs after Face, since it covers the top of the head. Hair on the crown is painted for
// Headwear::None only; with other headwear, mHair shows in brows, beard and long hair.
void Headgear(SDCanvas& canvas, const Speaker& s)
{
    const float w = kHeadWidth * s.mfBuild;
    const SDColour c = s.mHeadwearColour;
    switch (s.mHeadwear) {
    case Headwear::None: canvas.FillPolygon(CoverOutline(kHair, w), s.mHair); break;
    // The coif borrows the outline of the hair; together with the ellipse from BehindHead it
    // closes round the face.
    case Headwear::Coif: canvas.FillPolygon(CoverOutline(kHair, w), c); break;
    case Headwear::Hood: canvas.FillPolygon(CoverOutline(kHood, w), c); break;
    case Headwear::Scarf: canvas.FillPolygon(CoverOutline(kScarf, w), c); break;
    case Headwear::Cap:
        canvas.FillEllipse({kHead.x, kHead.y - 22}, w + 4, 14, c);
        canvas.FillRect({kHead.x - w - 4, kHead.y - 22, kHead.x + w + 4, kHead.y - 16}, c.Shade(0.8f));
        canvas.Polyline({{kHead.x + w - 4, kHead.y - 28}, {kHead.x + w + 14, kHead.y - 50}}, 3,
                        SDPalette::kBlood);
        break;
    case Headwear::StrawHat:
        // The brim goes first so that the crown and its band lie on it.
        canvas.FillEllipse({kHead.x, kHead.y - 20}, w + 22, 8, c);
        canvas.FillEllipse({kHead.x, kHead.y - 28}, w - 2, 13, c.Shade(0.9f));
        canvas.Line({kHead.x - w + 2, kHead.y - 22}, {kHead.x + w - 2, kHead.y - 22}, 3, SDPalette::kBlood);
        break;
    case Headwear::Helmet:
    case Headwear::PlumedHelmet:
        // The plume comes before the helmet, which then overlaps its root.
        if (s.mHeadwear == Headwear::PlumedHelmet)
            canvas.Polyline(
                {{kHead.x, kHead.y - 40}, {kHead.x + 10, kHead.y - 56}, {kHead.x + 26, kHead.y - 60}}, 7,
                SDPalette::kBlood);
        canvas.FillEllipse({kHead.x, kHead.y - 14}, w + 4, 24, c);
        canvas.FillRect({kHead.x - w - 4, kHead.y - 14, kHead.x + w + 4, kHead.y - 6}, c.Shade(0.85f));
        canvas.FillRect({kHead.x - 2.5f, kHead.y - 10, kHead.x + 2.5f, kHead.y + 10}, c.Shade(0.9f));
        canvas.Line({kHead.x - w, kHead.y - 28}, {kHead.x - w * 0.3f, kHead.y - 36}, 2,
                    SDPalette::kWhite.WithAlpha(0.5f));
        break;
    case Headwear::Coronet:
        canvas.FillRect({kHead.x - w + 2, kHead.y - 30, kHead.x + w - 2, kHead.y - 22}, c);
        // Five points spaced 0.4 of the half width apart. Their feet reach 1 pixel into the band,
        // which leaves no gap between them.
        for (int i = -2; i <= 2; ++i) {
            const float x = kHead.x + float(i) * w * 0.4f;
            canvas.FillPolygon({{x - 4, kHead.y - 29}, {x, kHead.y - 40}, {x + 4, kHead.y - 29}}, c);
        }
        canvas.FillCircle({kHead.x, kHead.y - 26}, 2.5f, SDPalette::kBlood);
        break;
    }
}

}   // namespace

std::string SDPortraits::Name(int speaker)
{
    // A number out of range gives the nearest row: -1 the first, 16 the last. Portrait picks its
    // row the same way, so name and face agree.
    return Speakers()[size_t(std::clamp(speaker, 0, kSpeakers - 1))].mstrName;
}

SDCanvas SDPortraits::Portrait(int speaker, int mouth)
{
    const Speaker& s = Speakers()[size_t(std::clamp(speaker, 0, kSpeakers - 1))];
    SDCanvas canvas(kWidth, kHeight);
    // The seed depends on the speaker and not on the mouth, so the grain of the ground stands
    // still while the mouth moves.
    const SDValueNoise noise(uint32_t(5000 + speaker));
    // A painted miniature: a dark green ground lit behind the head, in a wooden frame.
    canvas.Fill(
        canvas.GetBounds(), [](SDPoint) { return 1.0f; },
        [&](SDPoint p) {
            // The ground is lightest at the head's centre and reaches the deep green about 85
            // pixels away (110 / 1.3), before the corners.
            const float d = SDLength(p.x - kHead.x, p.y - kHead.y) / 110.0f;
            return SDMix(SDPalette::kForestLight, SDPalette::kForestDeep, std::clamp(d * 1.3f, 0.0f, 1.0f))
                .Shade(0.9f + noise.Smooth(p.x * 0.05f, p.y * 0.05f) * 0.2f);
        });
    Shoulders(canvas, s);
    BehindHead(canvas, s);
    Face(canvas, s, std::clamp(mouth, 0, kMouths - 1));
    Headgear(canvas, s);
    // The frame goes on last, as broad shoulders run to the picture's edge: at a build of 1.25
    // their half width is 62.5, more than half the picture.
    SDOrnaments::WoodFrame(canvas, canvas.GetBounds(), kFrameWidth, noise);
    return canvas;
}
