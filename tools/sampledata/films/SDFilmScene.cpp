/*
 * Paints and scores a short film, prologue or epilogue, from arithmetic alone. The constructor
 * paints the costly parts once: five scenery layers, each wider than the picture by the distance
 * it will travel, and the two lines of text. Frame slides the layers over each other at different
 * speeds and adds fireflies, words and fades; Sound computes a plucked tune over a drone. Both
 * work only from the frame or sample number they are given, so they can be called in any order and
 * the film can be made in pieces.
 */
#include "sampledata/films/SDFilmScene.h"

#include "sampledata/art/SDOrnaments.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDScenery.h"
#include "sampledata/art/SDTextPainter.h"
#include "sampledata/art/SDValueNoise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kPan = 260.0f;   // pixels the nearest layer moves over the whole film
constexpr float kFade = 0.8f;    // seconds of fading in from black and out to it
constexpr uint32_t kFilmSeed = 8101;
constexpr int kTitleSize = 44;
constexpr int kLongTitleSize = 34;
constexpr int kSubtitleSize = 20;

constexpr float kTwoPi = 6.2831853f;
constexpr float kConcertA = 440.0f;
constexpr float kNoteSeconds = 0.5f;
constexpr float kPluckDecay = 3.2f;
constexpr float kMelodyVolume = 0.22f;
constexpr float kDroneVolume = 0.07f;
// Semitones from A4: an A minor pentatonic line for the prologue, a brighter one for the epilogue.
constexpr std::array<int, 12> kPrologueTune = {0, 3, 5, 7, 10, 7, 5, 3, 0, -2, 0, 0};
constexpr std::array<int, 12> kEpilogueTune = {7, 5, 3, 5, 7, 10, 12, 10, 7, 5, 7, 0};

// Eases from 0 to 1 and is flat at both ends; outside the range the clamp holds it there. A
// quarter of the way gives about 0.16, halfway 0.5. The two limits must differ, since their
// distance is the divisor.
float Smoothstep(float from, float to, float t)
{
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Twelve semitones double the pitch: 12 gives 880 Hz and -24 gives 110 Hz.
float Frequency(int semitones)
{
    return kConcertA * std::pow(2.0f, float(semitones) / 12.0f);
}

}   // namespace

namespace {

// The font face is needed only while the label is painted. The result is a canvas that Frame can
// draw again and again at any opacity.
SDCanvas Words(SDTypeface typeface, int size, const char* text, const SDColour& colour, int shadow)
{
    const SDTrueTypeFace face(typeface, size);
    return SDTextPainter(face).Label(text, colour, SDPalette::kBlack.WithAlpha(0.8f), shadow);
}

}   // namespace

SDFilmScene::SDFilmScene(Kind kind, const SDFilmShape& shape)
    : mKind(kind), mShape(shape),
      mTitle(Words(SDTypeface::SerifBold, kind == Kind::Epilogue ? kLongTitleSize : kTitleSize,
                   kind == Kind::Epilogue ? "The forest keeps its own" : "Tarlen Kestrow", SDPalette::kGold,
                   3)),
      mSubtitle(Words(SDTypeface::SerifItalic, kSubtitleSize,
                      kind == Kind::Epilogue ? "Greymarch is free. The outlaws go home to Brackfell."
                                             : "Brackfell forest, in the year of the long winter",
                      SDPalette::kTextLight, 2))
{
    const bool dawn = kind == Kind::Epilogue;
    // Used for the mix of both sky colours and for the stars, so one number sets the hour of the
    // scene.
    const float dusk = dawn ? 0.05f : 0.6f;
    const int w = shape.miWidth;
    const int h = shape.miHeight;
    // A layer moves by kPan times its share, so it needs that much extra width or its right edge
    // would come into view. A share of 0.75 moves 195 pixels and gets w + 197; the two spare
    // pixels cover rounding.
    const auto layer = [&](float share) { return SDCanvas(w + int(std::ceil(kPan * share)) + 2, h); };
    const SDValueNoise noise(kFilmSeed);
    const float fh = float(h);
    const float horizon = fh * 0.62f;
    const SDColour top = SDMix(SDColour::FromBytes(60, 90, 120), SDColour::FromBytes(10, 14, 26), dusk);
    const SDColour glow = SDMix(SDColour::FromBytes(250, 200, 130), SDColour::FromBytes(120, 70, 60), dusk);

    Layer sky{layer(0.05f), 0.05f};
    SDScenery::Sky(sky.mCanvas, top, glow, horizon);
    SDScenery::Stars(sky.mCanvas, noise, horizon * 0.7f, dusk);
    if (dawn)
        sky.mCanvas.FillCircle({float(w) * 0.3f, horizon - fh * 0.02f}, fh * 0.07f, SDPalette::kGoldLight);
    else
        SDScenery::Moon(sky.mCanvas, {float(w) * 0.86f, fh * 0.1f}, fh * 0.05f, SDPalette::kParchmentLight);
    Layer hills{layer(0.2f), 0.2f};
    SDScenery::Hills(hills.mCanvas, noise, horizon, fh * 0.12f, SDMix(glow, top, 0.55f).Shade(0.7f), 0);
    Layer far{layer(0.45f), 0.45f};
    SDScenery::TreeLine(far.mCanvas, noise, horizon + fh * 0.05f, fh * 0.16f, fh * 0.045f,
                        SDMix(SDPalette::kForestDark, top, 0.45f), 0);
    // A seed of its own, as for the near layer, keeps the tree lines from repeating one another's
    // outline.
    Layer middle{layer(0.75f), 0.75f};
    SDScenery::TreeLine(middle.mCanvas, SDValueNoise(kFilmSeed + 1), horizon + fh * 0.16f, fh * 0.26f,
                        fh * 0.075f, SDPalette::kForestDark.Shade(dawn ? 1.2f : 0.8f), 0);
    Layer near{layer(1.0f), 1.0f};
    const SDColour silhouette = SDColour::FromBytes(8, 14, 10);
    SDScenery::TreeLine(near.mCanvas, SDValueNoise(kFilmSeed + 2), fh * 1.02f, fh * 0.3f, fh * 0.16f,
                        SDPalette::kForestDeep.Shade(0.6f), 0);
    if (!dawn) {
        // The archer waits where the pan ends.
        const float x = float(w) * 0.3f + kPan;
        // The near layer moves the full 260 pixels, so adding kPan to x puts the archer at three
        // tenths of the width when the prologue ends. On a picture 640 wide he is painted at 452
        // and comes to rest at 192.
        near.mCanvas.FillEllipse({x, fh * 1.05f}, fh * 0.45f, fh * 0.31f, silhouette);
        SDScenery::Archer(near.mCanvas, {x, fh * 0.76f}, fh * 0.34f, silhouette);
    }
    // Back to front: Frame draws in this order, and each layer covers those before it.
    maLayers.push_back(std::move(sky));
    maLayers.push_back(std::move(hills));
    maLayers.push_back(std::move(far));
    maLayers.push_back(std::move(middle));
    maLayers.push_back(std::move(near));
}

float SDFilmScene::PanAt(float seconds) const
{
    const float length = float(mShape.miFrames) / float(mShape.miFramesPerSecond);
    return kPan * Smoothstep(0, length, seconds);
}

SDCanvas SDFilmScene::Frame(int frame) const
{
    const float seconds = float(frame) / float(mShape.miFramesPerSecond);
    const float length = float(mShape.miFrames) / float(mShape.miFramesPerSecond);
    // The epilogue runs the same pan backward, from kPan to 0. Both directions stay within the
    // extra width of the layers.
    const float pan = mKind == Kind::Prologue ? PanAt(seconds) : kPan - PanAt(seconds);
    SDCanvas canvas(mShape.miWidth, mShape.miHeight, SDPalette::kBlack);
    for (const Layer& layer : maLayers)
        canvas.Draw(layer.mCanvas, -int(std::lround(pan * layer.mfShare)), 0);
    SDScenery::Fireflies(canvas, SDValueNoise(kFilmSeed + 5),
                         {0, float(mShape.miHeight) * 0.55f, float(mShape.miWidth), float(mShape.miHeight)},
                         24, seconds / length);
    // The subtitle starts to appear at 2.6 seconds, just when the title has reached full strength.
    const float title = Smoothstep(1.2f, 2.6f, seconds);
    const float subtitle = Smoothstep(2.6f, 3.8f, seconds);
    const SDPoint centre{float(mShape.miWidth) * 0.5f, float(mShape.miHeight) * 0.2f};
    const auto place = [&](const SDCanvas& words, float y, float opacity) {
        if (opacity > 0)
            canvas.Draw(words, int(std::lround(centre.x - float(words.GetWidth()) * 0.5f)),
                        int(std::lround(y - float(words.GetHeight()) * 0.5f)), opacity);
    };
    place(mTitle, centre.y, title);
    place(mSubtitle, centre.y + 48, subtitle);
    // The product of a fade in and a fade out, 0 at the very first frame. It is applied last, so
    // the words and fireflies darken together with the scenery.
    const float light = Smoothstep(0, kFade, seconds) * (1.0f - Smoothstep(length - kFade, length, seconds));
    canvas.Shade([&](SDPoint) { return light; });
    return canvas;
}

// Fills the given buffers from firstSample on. There must be at least one channel, and each one
// written must be as long as the first, whose size sets the count. firstSample must not be
// negative, because the note number is unsigned.
void SDFilmScene::Sound(long firstSample, std::vector<std::vector<float>>& channels) const
{
    // The reference can bind to either tune only because both arrays have the same type, so the
    // two must keep the same number of notes.
    const auto& tune = mKind == Kind::Prologue ? kPrologueTune : kEpilogueTune;
    const float rate = float(mShape.miSoundRate);
    const float length = float(mShape.miFrames) / float(mShape.miFramesPerSecond);
    const size_t count = channels.front().size();
    for (size_t i = 0; i < count; ++i) {
        // Time counts from the start of the film, not of the buffer, so neighbouring buffers join
        // without a break.
        const float t = float(firstSample + long(i)) / rate;
        // At 1.3 seconds this is note 2, begun 0.3 seconds ago. Twelve notes of half a second last
        // six seconds; after that only the drone sounds.
        const auto note = size_t(t / kNoteSeconds);
        const float sinceNote = t - float(note) * kNoteSeconds;
        float melody = 0;
        if (note < tune.size()) {
            // A plucked string: a few harmonics, each dying away faster than the one below.
            const float f = Frequency(tune[note]);
            for (int harmonic = 1; harmonic <= 4; ++harmonic)
                melody += std::sin(kTwoPi * f * float(harmonic) * sinceNote) *
                          std::exp(-kPluckDecay * float(harmonic) * sinceNote) / float(harmonic);
            melody *= std::min(1.0f, sinceNote * 200.0f);   // no click at the attack
        }
        // Two low tones, 110 Hz and a fifth above it at about 165 Hz. They run on t rather than
        // sinceNote, so they do not restart with each note.
        const float drone =
            std::sin(kTwoPi * Frequency(-24) * t) + 0.6f * std::sin(kTwoPi * Frequency(-17) * t);
        const float swell = Smoothstep(0, 1.5f, t) * (1.0f - Smoothstep(length - 1.0f, length, t));
        // The melody leans a little to the left and the drone sits in the middle. Even with all
        // harmonics at their peak the sum stays below about 0.53, so it cannot clip at 1.
        const float left = (kMelodyVolume * melody * 0.9f + kDroneVolume * drone) * swell;
        const float right = (kMelodyVolume * melody * 0.7f + kDroneVolume * drone) * swell;
        channels[0][i] = left;
        // With one channel this overwrites the left value just stored with the average of both
        // sides. Channels after the second are left as they were.
        channels[channels.size() > 1 ? 1 : 0][i] = channels.size() > 1 ? right : (left + right) * 0.5f;
    }
}
