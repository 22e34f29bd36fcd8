#include "sampledata/art/SDPanelArt.h"

#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDIcons.h"
#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"

namespace {

constexpr uint32_t kPanelSeed = 7001;

}   // namespace

SDCanvas SDPanelArt::Scroll()
{
    SDCanvas canvas(kScrollWidth, kScrollHeight);
    SDOrnaments::Scroll(canvas, canvas.GetBounds(), SDValueNoise(kPanelSeed));
    return canvas;
}

SDCanvas SDPanelArt::SmallPopup()
{
    SDCanvas canvas(kPopupWidth, kPopupHeight);
    const SDValueNoise noise(kPanelSeed + 1);
    const SDRect box = canvas.GetBounds();
    // The sheet lies a little inside the frame, on the dark of its rebate, so that its ragged edge
    // does not cover the frame's gold line.
    canvas.FillRect(box.Inset(8), SDPalette::kWoodDeep);
    SDOrnaments::WoodFrame(canvas, box, 10, noise);
    SDOrnaments::ParchmentPanel(canvas, box.Inset(13), 1, noise);
    SDOrnaments::Rule(canvas, {70, 24}, {330, 24}, SDPalette::kInkFaded);
    return canvas;
}

SDCanvas SDPanelArt::Thumbnail()
{
    // A glimpse of the forest, standing for a mission or a save that has no picture of its own.
    SDCanvas canvas(kThumbnailWidth, kThumbnailHeight);
    SDBackdrops::Forest(canvas, 700, 0.4f);
    SDOrnaments::WoodFrame(canvas, canvas.GetBounds(), 5, SDValueNoise(kPanelSeed + 2));
    return canvas;
}

SDCanvas SDPanelArt::Mark(bool tick)
{
    SDCanvas canvas(kMarkSize, kMarkSize);
    const SDRect box = canvas.GetBounds().Inset(1);
    SDIcons::Draw(canvas, tick ? SDIcon::Tick : SDIcon::Cross, box.Moved(0.7f, 0.7f),
                  SDPalette::kParchmentLight);
    SDIcons::Draw(canvas, tick ? SDIcon::Tick : SDIcon::Cross, box,
                  tick ? SDPalette::kForest.Shade(0.9f) : SDPalette::kBlood);
    return canvas;
}

SDCanvas SDPanelArt::Separator()
{
    SDCanvas canvas(kSeparatorWidth, kSeparatorHeight);
    const float y = float(kSeparatorHeight) * 0.5f;
    canvas.Fill(
        canvas.GetBounds(), [&](SDPoint p) { return SDCoverage(std::fabs(p.y - y) - 1.0f); },
        [&](SDPoint p) {
            // Fading out at both ends, as a scribe lifts the pen.
            const float t = std::min(p.x, float(kSeparatorWidth) - p.x) / 60.0f;
            return SDPalette::kInkFaded.WithAlpha(std::min(1.0f, t));
        });
    canvas.FillPolygon({{200, 0}, {204, y}, {200, 6}, {196, y}}, SDPalette::kInk);
    return canvas;
}
