// What a developer sees of the brains over the game view: one NPC's thought log, the remarks said in the
// level, and a suspicion bar above an NPC. The drawings read the brains and change nothing in them,
// except that the remark texts age and go.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWDrawManager.h"
#include "game/hud/OWTitbits.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cwchar>

namespace {

// DisplayLog and DisplayScreenRemarks format one line after another into a local buffer and hand
// it to RenderInBox, moving y down by one line step per line shown. DisplayOnScreenInfo works in
// map coordinates instead: ToScreen clips and scales its boxes before FillBox and DrawOutline draw
// them through the engine's draw manager. Those two expect boxes already in screen coordinates.
// Timer lines compare their stored end with the shared frame counter that Frame reads.
constexpr size_t kLineLength = 256;
constexpr uint32_t kLeftText = 1;   // the text layout's flags
constexpr uint32_t kCentredText = 2;
constexpr int kLogRightMargin = 30;
constexpr int kRemarksRightMargin = 50;
constexpr float kTop = 30.0f;
constexpr float kLineStep = 16.0f;
constexpr float kBoxHeight = 20.0f;
constexpr float kEventLeft = 20.0f;
constexpr float kDetailLeft = 50.0f;
constexpr float kTimerLeft = 5.0f;
constexpr float kRemarksLeft = 20.0f;
constexpr float kBarRise = 55.0f;
constexpr float kBarHalfLength = 20.0f;
constexpr float kBarHalfHeight = 2.0f;
// The bar is full at this level; the factor 0.001 in DisplayOnScreenInfo has to match it.
constexpr uint16_t kFullSuspicion = 1000;
constexpr double kLightFactor = 1.5;
constexpr double kDarkFactor = 0.7;
// Beyond this many characters a sprite profile's name is cut: a line that does not fit its buffer is not
// formatted at all, and the remark would be lost with the name.
constexpr int kSpeakerChars = 160;

enum class Align
{
    Left,
    Centred,
};

// Without an active profile the width counts as 0, which puts the callers' right edges below zero.
int ScreenWidth()
{
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile
               ? ZENarrow<int>(const_cast<OWPlayerProfile*>(profile)->GetGraphicConfig().GetScreenSize().x)
               : 0;
}

void RenderInBox(const wchar_t* text, const ZEGeoBoundingBox2D& box, Align align)
{
    // Without a titbits manager the text is simply dropped, so callers need no check of their own.
    OWTitbits* titbits = OWTitbits::mpTitbitsManager;
    if (!titbits)
        return;
    titbits->RenderText(text, box, align == Align::Centred ? kCentredText : kLeftText);
}

uint8_t Scaled(uint8_t channel, double factor)
{
    // The cap comes before the narrowing: 200 * 1.5 is 300, which would otherwise wrap to 44 and
    // turn a light shade dark.
    const auto value = static_cast<int>(channel * factor);
    return static_cast<uint8_t>(std::min(value, 255));
}

uint8_t Depth(const ZEDrawManager* drawManager)
{
    return static_cast<uint8_t>(drawManager->GetBitDepth());
}

uint32_t Frame()
{
    // With no counter connected the frame reads as 0, and the timers in the log then show their
    // end frame itself.
    return OWArtificialIntelligence::mpUniversalFrameCounter
               ? *OWArtificialIntelligence::mpUniversalFrameCounter
               : 0;
}

// The text of one log line; a speech's end tells how long it lasted when its start is listed too.
void FormatLogLine(const OWlogLine& line, const uint32_t* spokenAt, wchar_t* text)
{
    // The line type decides what this number is: a stimulus, a substate, a decision, a remark, a
    // refusal code or a count of frames.
    const int value = line.muwLineValue;
    switch (line.mLineType) {
    case OWlogLineType::Stimulus:
        std::swprintf(text, kLineLength, L"Event in frame %i: %s", static_cast<int>(line.mulLineFrame),
                      StimulusToString(static_cast<OWstimulusType>(value)));
        return;
    case OWlogLineType::Refused: std::swprintf(text, kLineLength, L"     refused! Code #%i", value); return;
    case OWlogLineType::State:
        std::swprintf(text, kLineLength, L"State change: %s",
                      SubstateToString(static_cast<OWsubstate>(value)));
        return;
    case OWlogLineType::Decision:
        std::swprintf(text, kLineLength, L"Decision: %s", DecisionToString(static_cast<OWdecision>(value)));
        return;
    case OWlogLineType::Said:
        std::swprintf(text, kLineLength, L"Speak: \"%s\"",
                      OWArtificialIntelligence::RemarkToString(static_cast<OWremark>(value)));
        return;
    case OWlogLineType::NotSaid:
        std::swprintf(text, kLineLength, L"Speak impossible! Code #%i", value);
        return;
    case OWlogLineType::SpeakFinished:
        // A null pointer means that no start of a speech was listed before this line. With a start
        // at frame 1200 and an end at 1290, the text says 90 frames.
        if (spokenAt)
            std::swprintf(text, kLineLength, L"Speak finished after %i frames",
                          static_cast<int>(line.mulLineFrame - *spokenAt));
        else
            std::swprintf(text, kLineLength, L"Speak finished after ??? frames");
        return;
    case OWlogLineType::Timer: std::swprintf(text, kLineLength, L"Timer launched: %i frames", value); return;
    // The buffer is shared by successive lines, so an unknown type must write something too, or
    // the previous line's text would be shown again.
    default: std::swprintf(text, kLineLength, L"unknown log entry"); return;
    }
}

// A map box on the screen, or an empty box when the view shows none of it.
ZEGeoBoundingBox2D ToScreen(const ZEGeoBoundingBox2D& box, const OWDrawManager& view)
{
    ZEGeoBoundingBox2D shown = box.Clip(view.GetViewBox());
    if (!shown.IsSomewhere())
        return shown;
    // The offset goes first, while the box is still in map units. With the view's corner at (100,
    // 50) and zoom 2, the map point (110, 60) lands at (20, 20).
    shown -= ZEGeoVector2D(view.GetViewBox().GetMin());
    shown *= view.GetZoom();
    return shown;
}

}   // namespace

// Lists the log from top to bottom, followed by the two timers if they run. When no state change
// is among the entries, a heading with the current substate stands in for it.
void OWArtificialIntelligence::DisplayLog() const
{
    const float right = static_cast<float>(ScreenWidth() - kLogRightMargin);
    bool hasStateChange = false;
    for (const OWlogLine& line : mlistLog)
        hasStateChange = hasStateChange || line.mLineType == OWlogLineType::State;
    wchar_t text[kLineLength];
    float y = kTop;
    unsigned int first = 0;
    if (!hasStateChange) {
        std::swprintf(text, kLineLength, L"[%s]", SubstateToString(mSubstate));
        RenderInBox(text, {kEventLeft, y, right, y + kBoxHeight}, Align::Left);
        // The heading takes the place of the oldest entry, so the list keeps its length. An empty
        // log is no problem: the loop starts at 1 and ends at once.
        first = 1;
        y = kTop + kLineStep;
    }
    bool spoken = false;
    uint32_t spokenAt = 0;
    for (unsigned int i = first; i < mlistLog.Size(); ++i) {
        const OWlogLine& line = mlistLog[i];
        // The latest listed start is remembered for the end that follows it. A start in the entry
        // left out for the heading is not seen, so its end shows question marks.
        if (line.mLineType == OWlogLineType::Said) {
            spoken = true;
            spokenAt = line.mulLineFrame;
        }
        FormatLogLine(line, spoken ? &spokenAt : nullptr, text);
        // Stimuli begin further left than the rest, so the reactions to an event appear indented
        // beneath it.
        const float left = line.mLineType == OWlogLineType::Stimulus ? kEventLeft : kDetailLeft;
        RenderInBox(text, {left, y, right, y + kBoxHeight}, Align::Left);
        y += kLineStep;
    }
    if (mbTimerRunning) {
        // The difference is unsigned but shown as signed: an end at 500 seen in frame 503 appears
        // as -3.
        std::swprintf(text, kLineLength, L"Timer: %i", static_cast<int>(mulTimerEnd - Frame()));
        RenderInBox(text, {kTimerLeft, y, right, y + kBoxHeight}, Align::Left);
        y += kLineStep;
    }
    if (mbMacroTimerRunning) {
        std::swprintf(text, kLineLength, L"Macro Timer: %i", static_cast<int>(mulMacroTimerEnd - Frame()));
        RenderInBox(text, {kTimerLeft, y, right, y + kBoxHeight}, Align::Left);
    }
}

// Each call ages the remarks by one step, so this has to be called once per frame for
// muwFramesLeft to count frames. While the speech display is off, the remarks neither age nor go.
void OWArtificialIntelligence::DisplayScreenRemarks()
{
    if (!mbSpeechDisplay)
        return;
    const float right = static_cast<float>(ScreenWidth() - kRemarksRightMargin);
    float y = kTop;
    wchar_t text[kLineLength];
    for (unsigned int i = 0; i < mlistScreenRemarks.Size();) {
        OWscreenRemark* remark = mlistScreenRemarks[i];
        // The count is read before it is lowered: a remark starting at 3 is shown by three calls
        // and removed by the fourth. The wrap below 0 does no harm, as the remark is deleted right
        // then.
        const uint16_t left = remark->muwFramesLeft--;
        if (left == 0) {
            // The object is freed while the list still holds its pointer, then the entry goes.
            // Neither i nor y moves on, because the next remark slides into this place and takes
            // this line on the screen.
            delete remark;
            mlistScreenRemarks.Delete(i);
            continue;
        }
        std::swprintf(text, kLineLength, L"(%.*s) %s", kSpeakerChars, remark->mstrSpeaker.c_str(),
                      RemarkToString(remark->mRemark));
        RenderInBox(text, {kRemarksLeft, y, right, y + kBoxHeight}, Align::Centred);
        y += kLineStep;
        ++i;
    }
}

void OWArtificialIntelligence::DisplayOnScreenInfo()
{
    const OWDrawManager* view = OWDrawManager::mpDrawManager;
    if (!view || !view->GetEngineDrawManager())
        return;
    ZEDrawManager* drawManager = view->GetEngineDrawManager();
    const ZEGeoPoint2D& sprite = mpBrainOwner->mSprite.mpointSpritePosition;
    const ZEGeoPoint2D p(sprite.x, sprite.y - kBarRise);
    // The bar shows the higher of the two levels, the owner's suspicion or this brain's own
    // detection level.
    uint16_t level = std::max(mpBrainOwner->muwMaxSuspectLevel, muwCharlyDetectionLevel);
    if (level > kFullSuspicion - 1)
        level = kFullSuspicion;
    // The length runs from 0 to 40 map units; a level of 500 gives 20, half the frame.
    const float length = static_cast<float>(level * 0.001 * (2 * kBarHalfLength));
    // The filling spans 2 units of height, while the frame below spans 4, so a full bar covers
    // half of the frame. Both are clipped separately, since one may be in view without the other.
    ZEGeoBoundingBox2D bar =
        ToScreen({p.x - kBarHalfLength, p.y - kBarHalfHeight, p.x + length - kBarHalfLength, p.y}, *view);
    if (bar.IsSomewhere())
        FillBox(&bar, 255, 0, 0, drawManager, false);
    ZEGeoBoundingBox2D frame = ToScreen(
        {p.x - kBarHalfLength, p.y - kBarHalfHeight, p.x + kBarHalfLength, p.y + kBarHalfHeight}, *view);
    if (frame.IsSomewhere())
        DrawOutline(&frame, 255, 255, 255, drawManager, 0, false);
}

void OWArtificialIntelligence::FillBox(ZEGeoBoundingBox2D* box, uint8_t red, uint8_t green, uint8_t blue,
                                       ZEDrawManager* drawManager, bool bevel)
{
    const uint8_t depth = Depth(drawManager);
    const uint16_t base = Color(red, green, blue, depth);
    const uint16_t light =
        Color(Scaled(red, kLightFactor), Scaled(green, kLightFactor), Scaled(blue, kLightFactor), depth);
    const uint16_t dark =
        Color(Scaled(red, kDarkFactor), Scaled(green, kDarkFactor), Scaled(blue, kDarkFactor), depth);
    // The fill comes first, as the edge lines lie on the box's own border and would be painted
    // over.
    drawManager->Fill(0, box, base, {});
    if (!bevel)
        return;
    const ZEGeoPoint2D& lo = box->GetMin();
    const ZEGeoPoint2D& hi = box->GetMax();
    // The sides at the larger coordinates are dark and those at the smaller ones light, which
    // makes the box look raised. The light lines come last and win at shared corners.
    drawManager->DrawLine(0, {lo.x, hi.y}, {hi.x, hi.y}, dark);
    drawManager->DrawLine(0, {hi.x, hi.y}, {hi.x, lo.y}, dark);
    drawManager->DrawLine(0, {lo.x, hi.y}, {lo.x, lo.y}, light);
    drawManager->DrawLine(0, {lo.x, lo.y}, {hi.x, lo.y}, light);
}

void OWArtificialIntelligence::DrawOutline(ZEGeoBoundingBox2D* box, uint8_t red, uint8_t green, uint8_t blue,
                                           ZEDrawManager* drawManager, uint8_t margin, bool shadow)
{
    const uint8_t depth = Depth(drawManager);
    const uint16_t colour = Color(red, green, blue, depth);
    const uint16_t dark =
        Color(Scaled(red, kDarkFactor), Scaled(green, kDarkFactor), Scaled(blue, kDarkFactor), depth);
    const float m = static_cast<float>(margin);
    // The outline lies one unit outside the box at its minimum corner but directly on it at its
    // maximum. With margin 2, a box from 10 to 20 gets an outline from 7 to 22.
    const ZEGeoBoundingBox2D outline(box->GetMin().x - m - 1.0f, box->GetMin().y - m - 1.0f,
                                     box->GetMax().x + m, box->GetMax().y + m);
    // The shadow is shifted by one unit and drawn first, so that the outline stays on top where
    // they cross.
    if (shadow)
        drawManager->DrawBoundingBox(0, outline + ZEGeoVector2D(1.0f, 1.0f), dark, 0);
    drawManager->DrawBoundingBox(0, outline, colour, 0);
}
