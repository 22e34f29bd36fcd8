#include "sampledata/art/SDInterfaceResources.h"

#include "game/hud/OWHudIds.h"
#include "game/menus/OWFrontMenuIds.h"
#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDCampaignArt.h"
#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDHudArt.h"
#include "sampledata/art/SDInterfaceIds.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDPanelArt.h"
#include "sampledata/art/SDPortraitWindowArt.h"
#include "sampledata/art/SDPortraits.h"
#include "sampledata/art/SDWidgetArt.h"
#include "sampledata/resources/SDResourceWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Pictures of more pixels than this are zlib-compressed; smaller ones are stored raw.
constexpr int kLargePicture = 64 * 64;
// The software cursor's plain shadowed kind, and how many 25 ms steps a frame lasts.
constexpr uint16_t kCursorShadowed = 2;
constexpr uint16_t kCursorFrameLength = 4;
constexpr uint16_t kPointerHotSpot = 1;

constexpr SDColour kYesField = SDColour::FromBytes(44, 96, 50);
constexpr SDColour kNoField = SDColour::FromBytes(130, 32, 26);
constexpr SDColour kPlainField = SDColour::FromBytes(84, 56, 34);

// Where most of the interface's pictures are seen: on the wood and felt of the menus.
constexpr SDColour kMenuMatte = SDPalette::kWoodDark;

class Collector
{
public:
    Collector(SDResourceWriter& resources, SDContactSheet* sheet) : mResources(resources), mpSheet(sheet) {}

    static ZEPictureSixteen Picture(const SDCanvas& canvas, const SDColour& matte = kMenuMatte)
    {
        const bool large = canvas.GetWidth() * canvas.GetHeight() > kLargePicture;
        return canvas.ToPicture(large ? ZEPictureCompression::Zlib : ZEPictureCompression::Raw, matte);
    }

    void Show(int32_t id, const ZEPictureSixteen& picture)
    {
        if (mpSheet != nullptr)
            mpSheet->Add(std::to_string(id), picture);
    }

    void AddPicture(int32_t id, const ZEPictureSixteen& picture)
    {
        // Full-screen pictures are read when a menu needs them, not all at the start.
        ZEFlags<SDResourceFlag> flags;
        if (picture.GetWidth() * picture.GetHeight() > kLargePicture * 16)
            flags = SDResourceFlag::KeepOutOfMemory;
        mResources.AddPicture(id, picture, flags);
        Show(id, picture);
    }

    void AddCollection(int32_t id, const std::vector<ZEPictureSixteen>& pictures)
    {
        mResources.AddCollection(id, pictures);
        for (const auto& picture : pictures)
            Show(id, picture);
    }

    void AddStates(int32_t id, ZEResourceType type, const std::vector<ZEPictureSixteen>& pictures)
    {
        std::vector<SDResourceWriter::Slot> slots(pictures.begin(), pictures.end());
        mResources.AddStatePictures(id, type, slots);
        for (const auto& picture : pictures)
            Show(id, picture);
    }

    void AddCursor(int32_t id, const SDCursor& cursor)
    {
        mResources.AddCursor(id, cursor);
        for (const auto& frame : cursor.mFrames)
            Show(id, frame);
    }

private:
    SDResourceWriter& mResources;
    SDContactSheet* mpSheet;
};

template <class Paint>
std::vector<ZEPictureSixteen> ButtonStates(Paint paint, const SDColour& matte = kMenuMatte)
{
    std::vector<ZEPictureSixteen> states;
    for (const auto state :
         {SDButtonState::Disabled, SDButtonState::Idle, SDButtonState::Focused, SDButtonState::Pushed})
        states.push_back(Collector::Picture(paint(state), matte));
    return states;
}

void AddBackdrops(Collector& out)
{
    using namespace OWFrontMenuPicture;
    out.AddPicture(kMainBackdrop, Collector::Picture(SDBackdrops::Menu(SDMenuBackdrop::Main)));
    out.AddPicture(kSettingsBackdrop, Collector::Picture(SDBackdrops::Menu(SDMenuBackdrop::Settings)));
    out.AddPicture(kOptionsBackdrop, Collector::Picture(SDBackdrops::Menu(SDMenuBackdrop::Options)));
    out.AddPicture(kFilesBackdrop, Collector::Picture(SDBackdrops::Menu(SDMenuBackdrop::Files)));
    out.AddPicture(kFileNotFoundBackdrop, Collector::Picture(SDBackdrops::FileNotFound()));
    out.AddPicture(kCreditsBackdrop, Collector::Picture(SDBackdrops::CreditsBackdrop()));
    out.AddPicture(kCredits, SDBackdrops::Credits());
    out.AddPicture(kScroll, Collector::Picture(SDPanelArt::Scroll()));
    out.AddPicture(kSmallPopup, Collector::Picture(SDPanelArt::SmallPopup()));
    out.AddPicture(kThumbnail, Collector::Picture(SDPanelArt::Thumbnail()));
    out.AddPicture(SDInterfaceId::kBriefingSeparator,
                   Collector::Picture(SDPanelArt::Separator(), SDPalette::kParchment));
    out.AddCollection(SDInterfaceId::kMarks,
                      {Collector::Picture(SDPanelArt::Mark(true), SDPalette::kParchment),
                       Collector::Picture(SDPanelArt::Mark(false), SDPalette::kParchment)});
}

// The mark is blended by one of its own colour channels (green for the everyday row, red for the
// swordfight's), so the ring is drawn in that channel on black, and grows brighter as it pulses.
std::vector<ZEPictureSixteen> SelectionMarkFrames(const SDColour& colour)
{
    constexpr int kWidth = 52;
    constexpr int kHeight = 26;
    constexpr int kFrames = 9;
    constexpr float kRingWidth = 0.22f;
    std::vector<ZEPictureSixteen> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float pulse = float(frame) / float(kFrames - 1);
        SDCanvas canvas(kWidth, kHeight, SDColour{0, 0, 0, 1});
        const float rx = kWidth * 0.5f - 1.0f;
        const float ry = kHeight * 0.5f - 1.0f;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float dx = (float(x) + 0.5f - kWidth * 0.5f) / rx;
                const float dy = (float(y) + 0.5f - kHeight * 0.5f) / ry;
                const float ring =
                    1.0f - std::abs(std::sqrt(dx * dx + dy * dy) - (1.0f - kRingWidth)) / kRingWidth;
                if (ring > 0.0f)
                    canvas.Set(x, y, colour.Shade(std::min(1.0f, ring * (0.45f + 0.55f * pulse))));
            }
        frames.push_back(canvas.ToPicture(ZEPictureCompression::Raw));
    }
    return frames;
}

void AddSelectionMark(Collector& out)
{
    out.AddCollection(SDInterfaceId::kSelectionMark, SelectionMarkFrames(SDColour::FromBytes(40, 255, 60)));
    out.AddCollection(SDInterfaceId::kSelectionMarkFighting,
                      SelectionMarkFrames(SDColour::FromBytes(255, 50, 30)));
}

void AddWidgets(Collector& out)
{
    using namespace OWFrontMenuPicture;
    out.AddStates(kTextButton, ZEResourceType::Button, ButtonStates(&SDWidgetArt::TextButton));
    const struct
    {
        int32_t id;
        SDIcon icon;
        SDColour field;
    } roundButtons[] = {
        {kYesButton, SDIcon::Tick, kYesField},
        {kNoButton, SDIcon::Cross, kNoField},
        {SDInterfaceId::kLoadButton, SDIcon::Book, kPlainField},
        {SDInterfaceId::kRestartButton, SDIcon::Restart, kPlainField},
        {SDInterfaceId::kMoneyBlazonButton, SDIcon::Coins, kPlainField},
        {SDInterfaceId::kPeasantsBlazonButton, SDIcon::Pitchfork, kPlainField},
        {SDInterfaceId::kOtherMissionBlazonButton, SDIcon::Scroll, kPlainField},
        {SDInterfaceId::kStartMissionButton, SDIcon::Pennant, kYesField},
    };
    for (const auto& button : roundButtons)
        out.AddStates(button.id, ZEResourceType::Button,
                      ButtonStates(
                          [&](SDButtonState state) {
                              return SDWidgetArt::RoundButton(button.icon, button.field, state);
                          },
                          SDPalette::kParchment));
    out.AddStates(kIntroFilm, ZEResourceType::Button,
                  ButtonStates([](SDButtonState state) { return SDWidgetArt::FilmButton(false, state); }));
    out.AddStates(kOutroFilm, ZEResourceType::Button,
                  ButtonStates([](SDButtonState state) { return SDWidgetArt::FilmButton(true, state); }));

    std::vector<ZEPictureSixteen> field;
    for (const auto state : {SDFieldState::Disabled, SDFieldState::Idle, SDFieldState::Focused,
                             SDFieldState::Editing, SDFieldState::Pressed})
        field.push_back(Collector::Picture(SDWidgetArt::Field(state)));
    field.push_back(Collector::Picture(SDWidgetArt::Caret()));
    out.AddStates(kChoice, ZEResourceType::InputField, field);

    std::vector<ZEPictureSixteen> toggle;
    for (const auto state : {SDToggleState::Disabled, SDToggleState::Off, SDToggleState::OffFocused,
                             SDToggleState::On, SDToggleState::OnFocused})
        toggle.push_back(Collector::Picture(SDWidgetArt::Toggle(state)));
    out.AddStates(kDifficultyChoice, ZEResourceType::ToggleButton, toggle);

    std::vector<ZEPictureSixteen> notch;
    for (const auto state : {SDNotchState::Disabled, SDNotchState::UnlitIdle, SDNotchState::UnlitFocused,
                             SDNotchState::UnlitPushed, SDNotchState::LitIdle, SDNotchState::LitFocused,
                             SDNotchState::LitPushed})
        notch.push_back(Collector::Picture(SDWidgetArt::Notch(state)));
    out.AddStates(kSliderNotch, ZEResourceType::RadioButton, notch);

    std::vector<ZEPictureSixteen> bar;
    for (const auto part :
         {SDScrollBarPart::BarTop, SDScrollBarPart::BarMiddle, SDScrollBarPart::BarBottom,
          SDScrollBarPart::KnobTop, SDScrollBarPart::KnobMiddle, SDScrollBarPart::KnobBottom})
        bar.push_back(Collector::Picture(SDWidgetArt::ScrollBar(part)));
    out.AddStates(kListScrollBar, ZEResourceType::Slider, bar);

    SDCursor pointer;
    pointer.muwFlags = kCursorShadowed;
    pointer.muwHotSpotX = kPointerHotSpot;
    pointer.muwHotSpotY = kPointerHotSpot;
    pointer.muwFrameLength = kCursorFrameLength;
    pointer.mFrames.push_back(SDWidgetArt::Pointer().ToPicture(ZEPictureCompression::Raw, kMenuMatte,
                                                               SDWidgetArt::PointerShadow()));
    out.AddCursor(SDInterfaceId::kPointer, pointer);
}

void AddPortraits(Collector& out)
{
    for (int speaker = 0; speaker < SDPortraits::kSpeakers; ++speaker) {
        std::vector<ZEPictureSixteen> mouths;
        for (int mouth = 0; mouth < SDPortraits::kMouths; ++mouth)
            mouths.push_back(Collector::Picture(SDPortraits::Portrait(speaker, mouth)));
        out.AddCollection(SDInterfaceId::kPortraits[size_t(speaker)], mouths);
    }
}

void AddCampaign(Collector& out)
{
    const SDColour map = SDPalette::kParchment;
    out.AddPicture(SDInterfaceId::kCampaignMap, Collector::Picture(SDCampaignArt::Map()));
    const auto& places = SDCampaignArt::Places();
    int32_t town = SDInterfaceId::kFirstTown;
    int32_t crossing = SDInterfaceId::kFirstCrossing;
    for (const SDMapPlace& place : places) {
        if (place.mbTown)
            out.AddStates(
                town++, ZEResourceType::Button,
                ButtonStates([&](SDButtonState state) { return SDCampaignArt::Town(place, state); }, map));
        else
            out.AddStates(crossing++, ZEResourceType::Button, ButtonStates(&SDCampaignArt::Crossing, map));
    }
    out.AddStates(SDInterfaceId::kCloseMap, ZEResourceType::Button,
                  ButtonStates(&SDWidgetArt::CloseButton, map));
    out.AddPicture(SDInterfaceId::kMapFlag, Collector::Picture(SDCampaignArt::Flag(), map));
    out.AddPicture(SDInterfaceId::kCrossingMarker, Collector::Picture(SDCampaignArt::Marker(false), map));
    out.AddPicture(SDInterfaceId::kTownMarker, Collector::Picture(SDCampaignArt::Marker(true), map));
    for (const auto& arrow : SDInterfaceId::kArrows) {
        const SDMapPlace* target = arrow.miPlace < 0 ? nullptr : &places[size_t(arrow.miPlace)];
        out.AddPicture(arrow.mlPicture,
                       Collector::Picture(SDCampaignArt::Arrow({arrow.mfX, arrow.mfY}, target), map));
    }
    out.AddPicture(SDInterfaceId::kShortDescription, Collector::Picture(SDCampaignArt::Summary()));
    std::vector<ZEPictureSixteen> turns;
    for (int left = 0; left < SDCampaignArt::kTurnsShown; ++left)
        turns.push_back(Collector::Picture(SDCampaignArt::TurnsLeft(left), map));
    out.AddCollection(SDInterfaceId::kTurnsLeft, turns);
    const struct
    {
        int32_t id;
        int width;
        int height;
    } blazons[] = {{SDInterfaceId::kBlazons, 32, 42}, {SDInterfaceId::kSmallBlazons, 9, 14}};
    for (const auto& set : blazons) {
        std::vector<ZEPictureSixteen> kinds;
        for (const auto kind : {SDBlazon::Missing, SDBlazon::Held, SDBlazon::Castle})
            kinds.push_back(Collector::Picture(SDCampaignArt::Blazon(kind, set.width, set.height), map));
        out.AddCollection(set.id, kinds);
    }
}

// The pictures of the game view's own windows and signs: the minimap's button and symbols, the
// requirements window, and the rows of the signs drawn over the map.
namespace GameView {

constexpr int32_t kMinimapButton = 61;
constexpr int32_t kMinimapSymbols = 30;
constexpr int32_t kRequiredCharacters = 242;
constexpr int32_t kRequiredActions = 243;
constexpr int32_t kOptionalPlaces = 244;
constexpr int32_t kSelectedMarker = 276;
constexpr int kSymbolCount = 21;
constexpr int kHighlightSymbol = 18;

constexpr SDColour kMatte = SDColour::FromBytes(8, 8, 8);

SDColour Hue(int index, int count)
{
    const float t = float(index) / float(std::max(1, count));
    const float r = 0.5f + 0.5f * std::cos(6.2831853f * t);
    const float g = 0.5f + 0.5f * std::cos(6.2831853f * (t - 0.3333f));
    const float b = 0.5f + 0.5f * std::cos(6.2831853f * (t - 0.6667f));
    return SDColour{r, g, b, 1.0f};
}

SDCanvas MinimapButton(float shade)
{
    SDCanvas canvas(60, 34);
    const SDRect box{1, 1, 59, 33};
    canvas.FillRoundedBox(box, 6, SDPalette::kWood.Shade(shade));
    canvas.StrokeRoundedBox(box, 6, 2, SDPalette::kGold.Shade(shade));
    canvas.FillRect({12, 9, 48, 25}, SDPalette::kParchment.Shade(shade));
    canvas.Line({16, 21}, {26, 13}, 2, SDPalette::kInk);
    canvas.Line({26, 13}, {34, 19}, 2, SDPalette::kInk);
    canvas.Line({34, 19}, {44, 12}, 2, SDPalette::kInk);
    return canvas;
}

SDCanvas Symbol(int symbol)
{
    if (symbol == kHighlightSymbol) {
        SDCanvas ring(13, 13);
        ring.StrokeCircle({6.5f, 6.5f}, 5, 2, SDPalette::kGoldLight);
        return ring;
    }
    SDCanvas canvas(7, 7);
    canvas.FillCircle({3.5f, 3.5f}, 3, Hue(symbol, kSymbolCount));
    canvas.StrokeCircle({3.5f, 3.5f}, 3, 1, SDColour::FromBytes(20, 20, 20));
    return canvas;
}

// A place of the requirements window: a framed medallion, its colour telling who or what it names; the
// first picture of each set is the unknown one.
SDCanvas Medallion(int index, int count, bool empty)
{
    SDCanvas canvas(40, 40);
    const SDRect box{1, 1, 39, 39};
    canvas.FillRoundedBox(box, 5, SDPalette::kWoodDark);
    canvas.StrokeRoundedBox(box, 5, 2, SDPalette::kGold);
    if (!empty)
        canvas.FillCircle({20, 20}, 13, Hue(index, count));
    return canvas;
}

std::vector<SDCanvas> Frames(int count, int width, int height, const SDColour& colour)
{
    std::vector<SDCanvas> frames;
    for (int k = 0; k < count; ++k) {
        SDCanvas canvas(width, height);
        const float grow = 0.6f + 0.4f * float(k % 4) / 3.0f;
        canvas.FillEllipse({width * 0.5f, height * 0.5f}, width * 0.45f * grow, height * 0.45f * grow,
                           colour.Shade(0.8f + 0.1f * float(k % 3)));
        frames.push_back(std::move(canvas));
    }
    return frames;
}

SDCanvas Star(int frame, int size)
{
    SDCanvas canvas(size * 3, size * 2);
    for (int star = 0; star < 3; ++star) {
        const float angle = 2.0944f * float(star) + 0.5f * float(frame);
        const SDPoint centre{size * 1.5f + size * std::cos(angle), size + size * 0.5f * std::sin(angle)};
        canvas.FillCircle(centre, 2.0f, SDPalette::kGoldLight);
    }
    return canvas;
}

// An emoticon over a head: a bubble with a mark in it.
SDCanvas Bubble(const SDColour& colour, int frame)
{
    SDCanvas canvas(16, 16);
    canvas.FillCircle({8, 8}, 7, SDColour::FromBytes(245, 240, 225));
    canvas.StrokeCircle({8, 8}, 7, 1.5f, colour);
    canvas.FillRect({7, 3.0f + float(frame % 2), 9, 10}, colour);
    canvas.FillCircle({8, 12.5f}, 1.2f, colour);
    return canvas;
}

void AddSigns(Collector& out)
{
    auto add = [&](int32_t id, const std::vector<SDCanvas>& frames) {
        std::vector<ZEPictureSixteen> pictures;
        for (const SDCanvas& frame : frames)
            pictures.push_back(Collector::Picture(frame, kMatte));
        out.AddCollection(id, pictures);
    };
    // The stars of the stunned and of the dizzy, fuller the longer they last.
    const int32_t stars[] = {13, 12, 11, 10, 9};
    for (int level = 0; level < 5; ++level) {
        std::vector<SDCanvas> frames;
        for (int frame = 0; frame < 8; ++frame)
            frames.push_back(Star(frame, 6 + level));
        add(stars[level], frames);
    }
    // The action marks, one picture per icon.
    std::vector<SDCanvas> marks;
    for (int icon = 0; icon < 40; ++icon) {
        SDCanvas canvas(16, 20);
        canvas.FillPolygon({{2, 2}, {14, 2}, {8, 18}}, Hue(icon, 40));
        canvas.StrokeCircle({8, 7}, 3, 1, SDColour::FromBytes(20, 20, 20));
        marks.push_back(std::move(canvas));
    }
    add(16, marks);
    add(32, Frames(6, 12, 12, SDColour::FromBytes(170, 170, 170)));
    add(33, Frames(6, 14, 10, SDColour::FromBytes(120, 160, 220)));
    // The detection meter fills in eight steps at each of its sizes.
    std::vector<SDCanvas> meter;
    for (int size = 0; size < 4; ++size)
        for (int step = 0; step < 8; ++step) {
            SDCanvas canvas(18, 8);
            canvas.FillRect({0, 0, 18, 8}, SDColour::FromBytes(30, 30, 30));
            canvas.FillRect({1, 1, 1.0f + 2.0f * float(step + 1), 7}, Hue(size, 8));
            meter.push_back(std::move(canvas));
        }
    add(54, meter);
    const int32_t bubbles[] = {55, 56, 57, 119, 120, 121, 122};
    for (int kind = 0; kind < 7; ++kind)
        add(bubbles[kind], {Bubble(Hue(kind, 7), 0), Bubble(Hue(kind, 7), 1)});
    add(118, Frames(2, 10, 10, SDPalette::kSky));
    add(200, Frames(6, 14, 10, SDColour::FromBytes(120, 160, 220)));
    add(208, Frames(16, 20, 10, SDPalette::kGold));
    add(220, Frames(4, 12, 12, SDColour::FromBytes(200, 60, 40)));
    SDCanvas scroll(16, 12);
    scroll.FillRoundedBox({1, 2, 15, 10}, 2, SDPalette::kParchment);
    scroll.StrokeRoundedBox({1, 2, 15, 10}, 2, 1, SDPalette::kParchmentEdge);
    add(221, {scroll});
    add(249, Frames(4, 14, 14, SDColour::FromBytes(220, 40, 40)));
    std::vector<SDCanvas> hidden;
    for (int pc = 0; pc < 9; ++pc)
        hidden.push_back(Medallion(pc + 1, 10, false));
    add(250, hidden);
    for (int32_t icon = 284; icon <= 295; ++icon)
        add(icon, Frames(2, 14, 14, Hue(icon - 284, 12)));
}

void Add(Collector& out)
{
    std::vector<ZEPictureSixteen> button;
    for (const float shade : {1.0f, 1.0f, 1.25f, 0.8f})
        button.push_back(Collector::Picture(MinimapButton(shade), kMatte));
    out.AddCollection(kMinimapButton, button);
    std::vector<ZEPictureSixteen> symbols;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        symbols.push_back(Collector::Picture(Symbol(symbol), kMatte));
    out.AddCollection(kMinimapSymbols, symbols);
    const struct
    {
        int32_t id;
        int count;
    } places[] = {{kRequiredCharacters, 7}, {kRequiredActions, 11}, {kOptionalPlaces, 10}};
    for (const auto& set : places) {
        std::vector<ZEPictureSixteen> pictures;
        for (int index = 0; index < set.count; ++index)
            pictures.push_back(Collector::Picture(Medallion(index, set.count, index == 0), kMatte));
        out.AddCollection(set.id, pictures);
    }
    SDCanvas marker(42, 42);
    marker.StrokeRoundedBox({1, 1, 41, 41}, 6, 2, SDPalette::kGoldLight);
    out.AddPicture(kSelectedMarker, Collector::Picture(marker, kMatte));
    AddSigns(out);
}

}   // namespace GameView

// The bottom bar of the game view, one for each screen width, and the buttons around it. The buttons
// that are hidden while they cannot be used have a blank disabled picture.
namespace Hud {

constexpr SDColour kMatte = SDPalette::kWoodDark;

std::vector<ZEPictureSixteen> Button(SDHudSign sign, bool hiddenWhenDisabled)
{
    std::vector<ZEPictureSixteen> states;
    for (const auto state :
         {SDButtonState::Disabled, SDButtonState::Idle, SDButtonState::Focused, SDButtonState::Pushed}) {
        const bool blank = hiddenWhenDisabled && state == SDButtonState::Disabled;
        states.push_back(
            Collector::Picture(blank ? SDHudArt::Blank() : SDHudArt::Button(sign, state), kMatte));
    }
    return states;
}

std::vector<ZEPictureSixteen> Toggle(SDHudSign sign)
{
    std::vector<ZEPictureSixteen> states;
    for (const auto state : {SDToggleState::Disabled, SDToggleState::Off, SDToggleState::OffFocused,
                             SDToggleState::On, SDToggleState::OnFocused})
        states.push_back(Collector::Picture(SDHudArt::Toggle(sign, state), kMatte));
    return states;
}

void Add(Collector& out)
{
    using namespace OWHudPicture;
    for (size_t i = 0; i < kBottomBars.size(); ++i)
        out.AddPicture(kBottomBars[i],
                       SDHudArt::Bar(kBottomBarWidths[i]).ToPicture(ZEPictureCompression::Zlib));
    const struct
    {
        int32_t id;
        SDHudSign sign;
        bool hidden;
    } buttons[] = {
        {kZoomIn, SDHudSign::ZoomIn, false},
        {kZoomOut, SDHudSign::ZoomOut, false},
        {kPortraitsLeft, SDHudSign::PortraitsLeft, true},
        {kPortraitsRight, SDHudSign::PortraitsRight, true},
        {kViewCone, SDHudSign::ViewCone, false},
        {kRecord, SDHudSign::Record, false},
        {kStartQuickActions, SDHudSign::StartQuickActions, false},
        {kStartMission, SDHudSign::StartMission, true},
        {kQuitMission, SDHudSign::QuitMission, true},
    };
    for (const auto& button : buttons)
        out.AddStates(button.id, ZEResourceType::Button, Button(button.sign, button.hidden));
    out.AddStates(kStandUp, ZEResourceType::ToggleButton, Toggle(SDHudSign::StandUp));
    out.AddStates(kCrouch, ZEResourceType::ToggleButton, Toggle(SDHudSign::Crouch));
}

}   // namespace Hud

// The portraits of the bottom bar and the information popup.
namespace PortraitWindow {

using Art = SDPortraitWindowArt;
constexpr SDColour kMatte = SDPalette::kWoodDark;

template <class Paint> std::vector<ZEPictureSixteen> Button(Paint paint, bool blankWhenDisabled)
{
    std::vector<ZEPictureSixteen> states;
    for (const auto state :
         {SDButtonState::Disabled, SDButtonState::Idle, SDButtonState::Focused, SDButtonState::Pushed}) {
        const bool blank = blankWhenDisabled && state == SDButtonState::Disabled;
        const SDCanvas picture = paint(state);
        states.push_back(
            Collector::Picture(blank ? SDCanvas(picture.GetWidth(), picture.GetHeight()) : picture, kMatte));
    }
    return states;
}

std::vector<ZEPictureSixteen> Action(SDActionSign sign, int width)
{
    std::vector<ZEPictureSixteen> states;
    for (const auto state : {SDToggleState::Disabled, SDToggleState::Off, SDToggleState::OffFocused,
                             SDToggleState::On, SDToggleState::OnFocused})
        states.push_back(Collector::Picture(Art::Action(sign, width, state), kMatte));
    return states;
}

void Add(Collector& out)
{
    out.AddStates(39, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::Gauge(true, s); }, true));
    out.AddStates(40, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::Gauge(false, s); }, true));
    out.AddStates(41, ZEResourceType::Button, Button(&Art::Strip, false));
    // The faces, by the speaker of the dialogue portraits whose head they show.
    const struct
    {
        int32_t face;
        int speaker;
        int32_t sword;
    } faces[] = {{71, 0, 299}, {42, 1, 302},  {72, 2, 303},  {73, 3, 304}, {74, 4, 300},
                 {75, 5, 301}, {113, 6, 305}, {114, 7, 306}, {115, 8, 307}};
    for (const auto& face : faces) {
        out.AddStates(face.face, ZEResourceType::Button,
                      Button([&](SDButtonState s) { return Art::Face(face.speaker, s); }, false));
        out.AddPicture(face.sword, Collector::Picture(Art::Sword(), kMatte));
    }
    using A = SDActionSign;
    const struct
    {
        int32_t first;
        std::vector<A> signs;
    } actions[] = {
        {76, {A::Bow, A::Hit, A::Purse}},    {43, {A::HitHard, A::Whistle, A::HelpToClimb}},
        {79, {A::Ale, A::Wasp, A::Guzzle}},  {82, {A::Bow, A::Heal, A::Listen}},
        {85, {A::Apple, A::Net, A::Beggar}}, {88, {A::Stone, A::Strangle, A::Shield}},
    };
    constexpr int kThreeWidths[] = {40, 32, 40};
    for (const auto& set : actions)
        for (size_t slot = 0; slot < set.signs.size(); ++slot)
            out.AddStates(set.first + int32_t(slot), ZEResourceType::ToggleButton,
                          Action(set.signs[slot], kThreeWidths[slot]));
    // The peasants' two wider buttons.
    const struct
    {
        int32_t id;
        A sign;
    } peasants[] = {{192, A::BigShield}, {193, A::Eat}, {116, A::Bow},
                    {117, A::Lever},     {194, A::Hit}, {195, A::Heal}};
    for (const auto& button : peasants)
        out.AddStates(button.id, ZEResourceType::ToggleButton, Action(button.sign, 56));
    out.AddStates(165, ZEResourceType::Button, Button(&Art::Amulet, true));
    out.AddStates(209, ZEResourceType::Button, Button(&Art::Guard, true));
    out.AddStates(224, ZEResourceType::Button, Button(&Art::Trumpet, true));
    out.AddStates(14, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::QuickActionSlot(false, s); }, true));
    out.AddStates(15, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::QuickActionSlot(true, s); }, false));
    out.AddPicture(218, Collector::Picture(Art::PopupPanel(24), kMatte));
    out.AddPicture(219, Collector::Picture(Art::PopupPanel(42), kMatte));
    out.AddPicture(217, Collector::Picture(Art::Pip(false), SDPalette::kParchment));
    out.AddPicture(216, Collector::Picture(Art::Pip(true), SDPalette::kParchment));
}

}   // namespace PortraitWindow
}   // namespace

void SDInterfaceResources::Add(SDResourceWriter& resources, SDContactSheet* sheet)
{
    Collector out(resources, sheet);
    AddBackdrops(out);
    AddSelectionMark(out);
    AddWidgets(out);
    AddPortraits(out);
    AddCampaign(out);
    GameView::Add(out);
    Hud::Add(out);
    PortraitWindow::Add(out);
}

bool SDInterfaceResources::Write(const std::string& dataFolder, SDContactSheet* sheet)
{
    SDResourceWriter resources;
    Add(resources, sheet);
    if (!resources.Write(std::filesystem::path(dataFolder) / kFile)) {
        std::fprintf(stderr, "tk_sampledata: %s: %s\n", kFile, resources.GetFault().c_str());
        return false;
    }
    return true;
}
