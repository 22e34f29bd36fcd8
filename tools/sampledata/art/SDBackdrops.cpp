/*
 * Paints whole pictures in code by layering scenery, noise textures, ornaments and lettering on a
 * canvas that is returned to the caller. Forest() lays the ground for three of the menu backdrops,
 * the credits backdrop and the start picture, which differ by its offset and dusk. Menu() adds a
 * vignette, the panel and, for two kinds, a title, and FileNotFound() writes on its finished Files
 * picture. Credits() sets the entries of CreditLines() on a canvas of its own and joins them with
 * a soft-edged band. Later strokes cover earlier ones, so the order of calls within a function
 * matters.
 */
#include "sampledata/art/SDBackdrops.h"

#include "sampledata/art/SDMaterials.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDScenery.h"
#include "sampledata/art/SDTextPainter.h"

#include <algorithm>

namespace {

// Added outside the menu area, so a panel from x 192 to 832 has its frame from 178 to 846.
constexpr float kFrame = 14.0f;
constexpr float kTitleBoxWidth = 500.0f;
constexpr float kBannerHalfWidth = 150.0f;
constexpr float kBannerHeight = 34.0f;
constexpr int kTitleSize = 40;
constexpr int kCreditHeadingSize = 17;
constexpr int kCreditLineSize = 15;
constexpr int kCreditLineStep = 24;
constexpr float kCreditsBandInset = 40.0f;
constexpr float kCreditsBandFade = 80.0f;
// Each forest scene starts from this seed, so they share the same woods. Offsets 1 and 2 are taken
// by the nearer tree lines and 9 by the fireflies.
constexpr uint32_t kForestSeed = 1201;
// Offsets in use are 0 to 3 for the panels by menu kind, 7 for the stone wall, 11 for the slide
// and 21 for the settings banner. A new texture needs a free one to get a pattern of its own.
constexpr uint32_t kPanelSeed = 1307;

// Lines that start with this are headings of the credits.
constexpr char kHeadingMark = '#';

// The menus use the whole of their 640 x 480, up to its edges, so the frame lies around it: on the
// smallest screen the panel fills the screen, on larger ones it is framed.
void MenuPanel(SDCanvas& canvas, const SDRect& area, bool felt, uint32_t seed)
{
    const SDValueNoise noise(seed);
    const SDRect framed = area.Inset(-kFrame);
    // The shadow is made on a scratch canvas of the same size, so its coordinates match and it can
    // be drawn at 0, 0. It goes down before the panel, which must cover all but its rim.
    SDCanvas shade(canvas.GetWidth(), canvas.GetHeight());
    shade.FillRect(framed.Inset(-6).Moved(0, 6), SDPalette::kBlack.WithAlpha(0.7f));
    canvas.Draw(shade.Shadow(18, SDPalette::kBlack.WithAlpha(0.8f)), 0, 0);
    const SDRect inside = area;
    canvas.Fill(
        inside, [](SDPoint) { return 1.0f; },
        [&](SDPoint p) {
            const SDColour base = felt ? SDMaterials::Felt(noise, p) : SDMaterials::DarkWood(noise, p, true);
            const SDPoint c = inside.Centre();
            // Distance from the centre as a share of the panel's size: 0 in the middle, 0.5 at the
            // middle of a side and about 0.71 in a corner. The wood or felt is thus shaded by
            // 1.15, 0.85 and about 0.73.
            const float d = SDLength((p.x - c.x) / inside.Width(), (p.y - c.y) / inside.Height());
            return base.Shade(1.15f - d * 0.6f);
        });
    SDOrnaments::WoodFrame(canvas, framed, kFrame, noise);
}

// The menus write their titles in dark red at the top of a box 500 wide from the panel's left edge, so
// they get a strip of parchment there to stand on.
void TitleBanner(SDCanvas& canvas, const SDRect& area, uint32_t seed)
{
    const SDValueNoise noise(seed);
    const float centre = area.x0 + kTitleBoxWidth * 0.5f;
    // With the menu area at 192, 144 this gives 292 to 592 across and 145 to 178 down.
    const SDRect banner{centre - kBannerHalfWidth, area.y0 + 1, centre + kBannerHalfWidth,
                        area.y0 + kBannerHeight};
    // The ribbon's ends fold back behind it.
    for (const float side : {-1.0f, 1.0f}) {
        // The side of -1 or 1 mirrors one set of offsets. On the left, with the edge at 292, the
        // tail reaches out to 266, its notch cuts back to 276, and its root at 300 is hidden under
        // the parchment.
        const float edge = side < 0 ? banner.x0 : banner.x1;
        canvas.FillPolygon({{edge - side * 8, banner.y0 + 6},
                            {edge + side * 26, banner.y0 + 6},
                            {edge + side * 16, banner.y1 - 9},
                            {edge + side * 26, banner.y1 + 4},
                            {edge - side * 8, banner.y1 + 4}},
                           SDPalette::kParchmentEdge);
    }
    // Drawn between the tails and the parchment, so that the banner's shadow falls on the tails
    // too.
    SDCanvas shade(canvas.GetWidth(), canvas.GetHeight());
    shade.FillRect(banner.Moved(0, 3), SDPalette::kBlack.WithAlpha(0.6f));
    canvas.Draw(shade.Shadow(6, SDPalette::kBlack.WithAlpha(0.7f)), 0, 0);
    SDOrnaments::ParchmentPanel(canvas, banner, 2, noise);
    canvas.StrokeRoundedBox(banner, 2, 1, SDPalette::kParchmentEdge);
}

}   // namespace

// Centres the menu on the screen: 192, 144 to 832, 624. The panel, the titles and the missing-page
// line are all placed from this rectangle.
SDRect SDBackdrops::MenuArea()
{
    const float x = float(kScreenWidth - kMenuWidth) * 0.5f;
    const float y = float(kScreenHeight - kMenuHeight) * 0.5f;
    return {x, y, x + float(kMenuWidth), y + float(kMenuHeight)};
}

// Paints from the sky forward to the nearest trees. The offset is scaled by depth, 0.05 for the
// moon, 0.2 for the hills, then 0.45, 0.75 and 1 for the tree lines, so an offset of 400 moves
// them by 20, 80, 180, 300 and 400. Heights are shares of the canvas height, which lets the scene
// fit canvases of other sizes.
void SDBackdrops::Forest(SDCanvas& canvas, float offsetX, float dusk)
{
    const SDValueNoise noise(kForestSeed);
    const float h = float(canvas.GetHeight());
    const float horizon = h * 0.62f;
    const SDColour top = SDMix(SDColour::FromBytes(34, 46, 66), SDColour::FromBytes(10, 14, 26), dusk);
    const SDColour glow = SDMix(SDColour::FromBytes(236, 170, 96), SDColour::FromBytes(120, 70, 60), dusk);
    SDScenery::Sky(canvas, top, glow, horizon);
    SDScenery::Stars(canvas, noise, horizon * 0.7f, dusk);
    SDScenery::Moon(canvas, {float(canvas.GetWidth()) * 0.74f - offsetX * 0.05f, h * 0.2f}, h * 0.055f,
                    SDPalette::kParchmentLight);
    SDScenery::Hills(canvas, noise, horizon, h * 0.12f, SDMix(glow, top, 0.55f).Shade(0.7f), offsetX * 0.2f);
    SDScenery::TreeLine(canvas, noise, horizon + h * 0.05f, h * 0.16f, h * 0.045f,
                        SDMix(SDPalette::kForestDark, top, 0.45f), offsetX * 0.45f);
    // The nearer lines have noise of their own; with the shared one, all three would be built from
    // the same values.
    SDScenery::TreeLine(canvas, SDValueNoise(kForestSeed + 1), horizon + h * 0.16f, h * 0.26f, h * 0.075f,
                        SDPalette::kForestDark.Shade(0.8f), offsetX * 0.75f);
    SDScenery::TreeLine(canvas, SDValueNoise(kForestSeed + 2), h * 0.98f, h * 0.45f, h * 0.14f,
                        SDPalette::kForestDeep.Shade(0.6f), offsetX);
}

SDCanvas SDBackdrops::Menu(SDMenuBackdrop kind)
{
    SDCanvas canvas(kScreenWidth, kScreenHeight);
    switch (kind) {
    case SDMenuBackdrop::Main: Forest(canvas, 0, 0.55f); break;
    // The offsets are far apart so that the menus look out on different stretches of the same
    // forest.
    case SDMenuBackdrop::Settings: Forest(canvas, 400, 0.95f); break;
    case SDMenuBackdrop::Options: Forest(canvas, 900, 0.25f); break;
    case SDMenuBackdrop::Files: {
        const SDValueNoise stone(kPanelSeed + 7);
        canvas.Fill(
            canvas.GetBounds(), [](SDPoint) { return 1.0f; },
            [&](SDPoint p) {
                // Courses of ashlar, each block a little different.
                constexpr float kCourse = 48.0f;
                constexpr float kBlock = 96.0f;
                // Odd rows are shifted by half a block. The point 100, 60 is in row 1, so its
                // shift is 48, bx is 52 and by is 12, and it belongs to block 1 of that row.
                const float row = std::floor(p.y / kCourse);
                const float shift = std::fmod(row, 2.0f) * kBlock * 0.5f;
                const float bx = std::fmod(p.x + shift, kBlock);
                const float by = std::fmod(p.y, kCourse);
                // Distance to the nearest edge of the block, 12 for that point. Below 2 it counts
                // as joint, and as both neighbours give 2, the joints are 4 wide.
                const float joint = std::min({bx, kBlock - bx, by, kCourse - by});
                // The cell is picked by whole block and row, so the tone is constant across one
                // block.
                const float tone = stone.Cell(int32_t((p.x + shift) / kBlock), int32_t(row)) * 0.25f;
                const SDColour block = SDMaterials::Stone(stone, p).Shade(0.7f + tone);
                return joint < 2.0f ? block.Shade(0.5f) : block;
            });
        break;
    }
    }
    // Comes before the panel, so that only the scenery is darkened towards the edges.
    SDOrnaments::Vignette(canvas, 0.6f);
    const bool felt = kind == SDMenuBackdrop::Main || kind == SDMenuBackdrop::Options;
    MenuPanel(canvas, MenuArea(), felt, kPanelSeed + uint32_t(kind));
    // A banner only where every menu on the backdrop has a title to stand on it: the graphics and sound
    // options. The players' list shares the options' backdrop and has none, and the load, save and
    // shortcut lists start right at the top of the menu, where a banner would lie.
    if (kind == SDMenuBackdrop::Settings)
        TitleBanner(canvas, MenuArea(), kPanelSeed + 20 + uint32_t(kind));
    // The main menu has its title in gold straight on the felt, in place of a banner.
    if (kind == SDMenuBackdrop::Main) {
        const SDRect area = MenuArea();
        SDOrnaments::Rule(canvas, {area.x0 + 60, area.y0 + 14}, {area.x1 - 60, area.y0 + 14},
                          SDPalette::kGoldDark);
        const SDTrueTypeFace face(SDTypeface::SerifBold, kTitleSize);
        SDTextPainter(face).PaintCentredWithShadow(canvas, "Tarlen Kestrow", {area.Centre().x, area.y0 + 58},
                                                   SDPalette::kGold, SDPalette::kBlack.WithAlpha(0.8f), 3);
    }
    return canvas;
}

// Builds on the complete Files backdrop, panel included, and writes near the panel's foot, at y
// 568.
SDCanvas SDBackdrops::FileNotFound()
{
    SDCanvas canvas = Menu(SDMenuBackdrop::Files);
    const SDRect area = MenuArea();
    const SDTrueTypeFace face(SDTypeface::SerifItalic, 20);
    SDTextPainter(face).PaintCentred(canvas, "A page is missing from the chronicle...",
                                     {area.Centre().x, area.y1 - 56}, SDPalette::kParchmentDark);
    return canvas;
}

SDCanvas SDBackdrops::CreditsBackdrop()
{
    SDCanvas canvas(kScreenWidth, kScreenHeight);
    Forest(canvas, 1500, 1.0f);
    SDScenery::Fireflies(canvas, SDValueNoise(kForestSeed + 9), {0, 380, 1024, 740}, 40, 0.3f);
    SDOrnaments::Vignette(canvas, 0.7f);
    return canvas;
}

// The list is built on the first call and shared after that. The order is the order on screen, a
// leading # marks a heading, and an empty entry leaves a gap of one line.
const std::vector<std::string>& SDBackdrops::CreditLines()
{
    static const std::vector<std::string> lines = {
        "#Tarlen Kestrow",
        "A tale of the Brackfell outlaws",
        "",
        "#Design and programming",
        "The Brackfell company",
        "",
        "#Pictures, letters and films",
        "Drawn by the generator, stroke by stroke",
        "Lettering in the DejaVu faces",
        "",
        "#Sounds and music",
        "Made by the generator, note by note",
        "",
        "#The gang",
        "Tarlen Kestrow, the hooded archer",
        "Bramlet, the strong arm",
        "Dunmolt, the brewer",
        "Quellin, the trickster",
        "Penwick, the quick blade",
        "Ysmere, the healer",
        "",
        "#With thanks to",
        "The peasants of Greymarch",
        "The woodcutters of Wyke",
        "Everyone who keeps the forest wild",
        "",
        "#Built with",
        "SDL, Ogg, Vorbis and Theora",
        "zlib, bzip2 and Boost",
        "",
        "",
        "Long live the forest!",
    };
    return lines;
}

ZEPictureSixteen SDBackdrops::Credits()
{
    SDCanvas text(kCreditsWidth, kCreditsHeight);
    const SDTrueTypeFace heading(SDTypeface::SerifBold, kCreditHeadingSize);
    const SDTrueTypeFace line(SDTypeface::Serif, kCreditLineSize);
    // Starts at 100, below the 80 over which the band fades in. Seven headings at 31.2 and the
    // plain lines at 24 bring the last entry to about 894, still above 920, where the lower fade
    // begins. Nothing here grows the canvas, so added entries have to fit that space.
    float y = kCreditsBandFade + 20;
    const float centre = float(kCreditsWidth) * 0.5f;
    for (const std::string& entry : CreditLines()) {
        if (!entry.empty() && entry.front() == kHeadingMark) {
            SDTextPainter(heading).PaintCentred(text, entry.substr(1), {centre, y}, SDPalette::kGold);
            SDOrnaments::Rule(text, {centre - 90, y + 15}, {centre + 90, y + 15}, SDPalette::kGoldDark);
            y += float(kCreditLineStep) * 1.3f;
        } else {
            // Empty entries come here as well and only move y on.
            SDTextPainter(line).PaintCentred(text, entry, {centre, y}, SDPalette::kTextLight);
            y += float(kCreditLineStep);
        }
    }
    // The band behind the text darkens the backdrop; the rest of the backdrop is left alone.
    // It fades in at its ends and sides, so that it has no hard edge where it moves over the backdrop.
    SDCanvas band(kCreditsWidth, kCreditsHeight);
    const SDRect bandBox{0, 0, float(kCreditsWidth), float(kCreditsHeight)};
    band.Fill(
        bandBox,
        [&](SDPoint p) {
            // Both measures run from 0 at an edge to 1 at the end of its fade, and the smaller one
            // wins. At 20, 500 they are 0.5 and 6.25, so the band has half strength there; the
            // clamp keeps the interior at 1.
            const float across = std::min(p.x, bandBox.x1 - p.x) / kCreditsBandInset;
            const float along = std::min(p.y, bandBox.y1 - p.y) / kCreditsBandFade;
            return std::clamp(std::min(across, along), 0.0f, 1.0f);
        },
        [](SDPoint) { return SDPalette::kBlack; });
    return text.ToPicture(ZEPictureCompression::Zlib, SDPalette::kWoodDeep, band);
}

SDCanvas SDBackdrops::Start()
{
    SDCanvas canvas(kScreenWidth, kScreenHeight);
    Forest(canvas, 200, 0.35f);
    // The hero stands on a rock above the trees, against the last of the light.
    const SDColour silhouette = SDColour::FromBytes(6, 10, 8);
    const float x = float(kScreenWidth) * 0.24f;
    // The ellipse is centred on the bottom edge, so only its upper half shows, up to y 528. The
    // polygon breaks its smooth top into a crag.
    canvas.FillEllipse({x, float(kScreenHeight) * 1.0f}, 300, 240, silhouette);
    canvas.FillPolygon(
        {{x - 150, 560}, {x - 60, 522}, {x + 40, 530}, {x + 120, 556}, {x + 60, 600}, {x - 120, 600}},
        silhouette);
    // The point at 534 lies just inside the rock, whose top is near 527 here. With one colour for
    // both, figure and rock merge into one outline.
    SDScenery::Archer(canvas, {x, 534}, 250, silhouette);
    SDOrnaments::Vignette(canvas, 0.7f);
    const SDTrueTypeFace title(SDTypeface::SerifBold, 64);
    const SDTrueTypeFace subtitle(SDTypeface::SerifItalic, 24);
    // The titles are moved 120 right of the menu's centre, to x 632, away from the archer, and
    // come after the vignette so that it does not dim them.
    const SDRect area = MenuArea();
    SDTextPainter(title).PaintCentredWithShadow(canvas, "Tarlen Kestrow",
                                                {area.Centre().x + 120, area.y0 + 110}, SDPalette::kGold,
                                                SDPalette::kBlack.WithAlpha(0.85f), 4);
    SDTextPainter(subtitle).PaintCentredWithShadow(
        canvas, "Outlaws of Brackfell forest", {area.Centre().x + 120, area.y0 + 165}, SDPalette::kTextLight,
        SDPalette::kBlack.WithAlpha(0.8f), 2);
    return canvas;
}

// The positions are plain numbers for a slide of 640 by 480, centred on x 320, and do not follow
// the slide constants.
SDCanvas SDBackdrops::IntroSlide()
{
    SDCanvas canvas(kSlideWidth, kSlideHeight);
    const SDValueNoise noise(kPanelSeed + 11);
    canvas.FillRect(canvas.GetBounds(), SDPalette::kWoodDeep);
    SDOrnaments::Scroll(canvas, {60, 30, 580, 450}, noise);
    const SDTrueTypeFace heading(SDTypeface::SerifBold, 26);
    const SDTrueTypeFace body(SDTypeface::Serif, 17);
    SDTextPainter(heading).PaintCentred(canvas, "The year of the long winter", {320, 100},
                                        SDPalette::kBloodDark);
    SDOrnaments::Rule(canvas, {200, 126}, {440, 126}, SDPalette::kInkFaded);
    const SDTextPainter painter(body);
    const std::string story = "The lords of Greymarch tax the villages until the granaries stand empty. "
                              "Those who cannot pay are taken to the castle cells.\n"
                              "In the forest of Brackfell one man gathers the hunted and the poor: "
                              "Tarlen Kestrow, the hooded archer.";
    // Lines wrap at 420 inside a scroll 520 wide, which leaves 50 on either side. The loop does
    // not look at the scroll's foot at 450, so the length of the story decides how far down it
    // runs.
    float y = 160;
    for (const std::string& line : painter.Wrap(story, 420)) {
        painter.PaintCentred(canvas, line, {320, y}, SDPalette::kInk);
        y += 28;
    }
    return canvas;
}
