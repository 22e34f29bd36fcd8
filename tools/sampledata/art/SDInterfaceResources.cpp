/*
 * Has the interface's pictures painted, gives them their resource ids and writes them to one file.
 * Write makes the resource writer and hands it to Add, which runs the groups of pictures in turn,
 * most of them through one Collector. The Collector turns canvases into pictures, passes them to
 * the writer and, if there is a contact sheet, shows them there under the same id. The art classes
 * do the painting, while the tables here settle ids, order and matte. In a set of state pictures
 * the position tells the state, so the order in the lists must be kept.
 */
#include "sampledata/art/SDInterfaceResources.h"

#include "game/hud/OWHudIds.h"
#include "game/menus/OWFrontMenuIds.h"
#include "sampledata/art/SDBackdrops.h"
#include "sampledata/art/SDCampaignArt.h"
#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDCursorArt.h"
#include "sampledata/art/SDGameViewSigns.h"
#include "sampledata/art/SDHudArt.h"
#include "sampledata/art/SDInterfaceIds.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDPanelArt.h"
#include "sampledata/art/SDPortraitWindowArt.h"
#include "sampledata/art/SDPortraits.h"
#include "sampledata/art/SDWidgetArt.h"
#include "sampledata/resources/SDResourceWriter.h"

#include <cstdio>
#include <filesystem>

namespace {

// Pictures of more pixels than this are zlib-compressed; smaller ones are stored raw.
constexpr int kLargePicture = 64 * 64;
// The software cursor's plain shadowed kind, and how many 25 ms steps a frame lasts.
constexpr uint16_t kCursorShadowed = 2;
// Four steps of 25 ms make 100 ms a frame.
constexpr uint16_t kCursorFrameLength = 4;
constexpr uint16_t kPointerHotSpot = 1;

// Green is for yes and for starting the mission, red for no, and the plain brown for the other
// round buttons.
constexpr SDColour kYesField = SDColour::FromBytes(44, 96, 50);
constexpr SDColour kNoField = SDColour::FromBytes(130, 32, 26);
constexpr SDColour kPlainField = SDColour::FromBytes(84, 56, 34);

// Where most of the interface's pictures are seen: on the wood and felt of the menus.
constexpr SDColour kMenuMatte = SDPalette::kWoodDark;

// The one way from a painted canvas to the writer for the groups in this file. It owns neither the
// writer nor the sheet, so both must outlive it; the sheet may be null, the writer may not.
class Collector
{
public:
    Collector(SDResourceWriter& resources, SDContactSheet* sheet) : mResources(resources), mpSheet(sheet) {}

    static ZEPictureSixteen Picture(const SDCanvas& canvas, const SDColour& matte = kMenuMatte)
    {
        // Counts pixels, not bytes, and the limit itself is still small: 64 by 64 stays raw, 64 by
        // 65 is compressed.
        const bool large = canvas.GetWidth() * canvas.GetHeight() > kLargePicture;
        return canvas.ToPicture(large ? ZEPictureCompression::Zlib : ZEPictureCompression::Raw, matte);
    }

    void Show(int32_t id, const ZEPictureSixteen& picture)
    {
        // The pictures of a set all get the set's id as their label, so on the sheet they are told
        // apart by their order.
        if (mpSheet != nullptr)
            mpSheet->Add(std::to_string(id), picture);
    }

    void AddPicture(int32_t id, const ZEPictureSixteen& picture)
    {
        // Full-screen pictures are read when a menu needs them, not all at the start.
        ZEFlags<SDResourceFlag> flags;
        // Sixteen times 4096 is 65536 pixels. A bar of 800 by 80 has 64000 and gets no flag, while
        // one of 1024 by 80 has 81920 and is kept out of memory. Collections, state sets and
        // cursors do not go through this test.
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
        // One slot for each picture in the same order; nothing here checks that their number fits
        // the type, so the caller must pass a full set.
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

// Paint is anything that takes a button state and gives a canvas, either a static function of an
// art class or a lambda. It is called four times before this returns, so a lambda may capture a
// caller's locals by reference.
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
    // Already a finished picture, so it skips Picture and keeps the compression it came with.
    out.AddPicture(kCredits, SDBackdrops::Credits());
    out.AddPicture(kScroll, Collector::Picture(SDPanelArt::Scroll()));
    out.AddPicture(kSmallPopup, Collector::Picture(SDPanelArt::SmallPopup()));
    out.AddPicture(kThumbnail, Collector::Picture(SDPanelArt::Thumbnail()));
    out.AddPicture(SDInterfaceId::kBriefingSeparator,
                   Collector::Picture(SDPanelArt::Separator(), SDPalette::kParchment));
    // The tick is at index 0 and the cross at index 1.
    out.AddCollection(SDInterfaceId::kMarks,
                      {Collector::Picture(SDPanelArt::Mark(true), SDPalette::kParchment),
                       Collector::Picture(SDPanelArt::Mark(false), SDPalette::kParchment)});
}

void AddWidgets(Collector& out)
{
    using namespace OWFrontMenuPicture;
    out.AddStates(kTextButton, ZEResourceType::Button, ButtonStates(&SDWidgetArt::TextButton));
    // The buttons that differ only in sign and field colour. They take the parchment as matte,
    // unlike the text button above, which keeps the menus' wood.
    const struct
    {
        int32_t id{};
        SDIcon icon{};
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
    // The caret is not a state but rides along as the sixth picture, after the five states of the
    // field.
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

    // These six are parts of the bar and not states: top, middle and bottom of the track, then the
    // same for the knob.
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
    // Calls ToPicture itself, because Picture has no way to pass on the shadow, and so has to name
    // the compression as well.
    pointer.mFrames.push_back(SDWidgetArt::Pointer().ToPicture(ZEPictureCompression::Raw, kMenuMatte,
                                                               SDWidgetArt::PointerShadow()));
    out.AddCursor(SDInterfaceId::kPointer, pointer);
    for (const int32_t id : SDCursorArt::Ids())
        out.AddCursor(id, SDCursorArt::Cursor(id));
}

void AddPortraits(Collector& out)
{
    // The speaker indexes kPortraits, which holds 16 ids, so kSpeakers must not grow past that
    // without new ids. Within a collection the index is the mouth.
    for (int speaker = 0; speaker < SDPortraits::kSpeakers; ++speaker) {
        std::vector<ZEPictureSixteen> mouths;
        mouths.reserve(SDPortraits::kMouths);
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
    // Towns and crossings count up separately in the order of Places(), so a list of town, town,
    // crossing would get 125, 126 and 130. There is room for five towns, 125 to 129, before the
    // crossings' ids begin. Reordering the places changes which picture an id stands for.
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
        // A place of -1 becomes a null target, so these two arrows still get a picture under their
        // ids. Other values index Places() directly and must stay below its size.
        const SDMapPlace* target = arrow.miPlace < 0 ? nullptr : &places[size_t(arrow.miPlace)];
        out.AddPicture(arrow.mlPicture,
                       Collector::Picture(SDCampaignArt::Arrow({arrow.mfX, arrow.mfY}, target), map));
    }
    out.AddPicture(SDInterfaceId::kShortDescription, Collector::Picture(SDCampaignArt::Summary()));
    std::vector<ZEPictureSixteen> turns;
    turns.reserve(SDCampaignArt::kTurnsShown);
    // Starts at 0, so the index in the collection is the number of turns left.
    for (int left = 0; left < SDCampaignArt::kTurnsShown; ++left)
        turns.push_back(Collector::Picture(SDCampaignArt::TurnsLeft(left), map));
    out.AddCollection(SDInterfaceId::kTurnsLeft, turns);
    // The same three kinds are painted at two sizes; the index is 0 for missing, 1 for held and 2
    // for the castle in both collections.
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

// The bottom bar of the game view, one for each screen width, and the buttons around it. The buttons
// that are hidden while they cannot be used have a blank disabled picture.
namespace Hud {

constexpr SDColour kMatte = SDPalette::kWoodDark;

// Does the work of ButtonStates but can swap the disabled picture for a blank one. The blank still
// takes the first slot, so the other states keep their places.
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
    // Ids and widths are parallel arrays: entry i of one belongs to entry i of the other, and the
    // widths must not be fewer. The beam fills its whole canvas and goes to ToPicture without a
    // matte.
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
        // Painted even when a blank will replace it, because the pictures here differ in size and
        // the blank has to take its width and height from the real one.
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
        // The drawing is the same for each face; only the id differs.
        out.AddPicture(face.sword, Collector::Picture(Art::Sword(), kMatte));
    }
    using A = SDActionSign;
    // A set covers three ids in a row starting at first: 76 gives the bow 76, the hit 77 and the
    // purse 78. The same sign may appear in several sets under different ids.
    const struct
    {
        int32_t first;
        std::vector<A> signs;
    } actions[] = {
        {76, {A::Bow, A::Hit, A::Purse}},    {43, {A::HitHard, A::Whistle, A::HelpToClimb}},
        {79, {A::Ale, A::Wasp, A::Guzzle}},  {82, {A::Bow, A::Heal, A::Listen}},
        {85, {A::Apple, A::Net, A::Beggar}}, {88, {A::Stone, A::Strangle, A::Shield}},
    };
    // Indexed by slot, so a set must not have more than three signs. The widths add up to 112, the
    // width of a portrait in the bar.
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
    // Two buttons of 56 fill the same 112 pixels as the three above.
    for (const auto& button : peasants)
        out.AddStates(button.id, ZEResourceType::ToggleButton, Action(button.sign, 56));
    out.AddStates(165, ZEResourceType::Button, Button(&Art::Amulet, true));
    out.AddStates(209, ZEResourceType::Button, Button(&Art::Guard, true));
    out.AddStates(224, ZEResourceType::Button, Button(&Art::Trumpet, true));
    out.AddStates(14, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::QuickActionSlot(false, s); }, true));
    // Unlike 14, this slot keeps a painted picture when it is disabled.
    out.AddStates(15, ZEResourceType::Button,
                  Button([](SDButtonState s) { return Art::QuickActionSlot(true, s); }, false));
    out.AddPicture(218, Collector::Picture(Art::PopupPanel(24), kMatte));
    out.AddPicture(219, Collector::Picture(Art::PopupPanel(42), kMatte));
    // Mind the order: false goes with 217 and true with 216.
    out.AddPicture(217, Collector::Picture(Art::Pip(false), SDPalette::kParchment));
    out.AddPicture(216, Collector::Picture(Art::Pip(true), SDPalette::kParchment));
}

}   // namespace PortraitWindow
}   // namespace

void SDInterfaceResources::Add(SDResourceWriter& resources, SDContactSheet* sheet)
{
    Collector out(resources, sheet);
    AddBackdrops(out);
    AddWidgets(out);
    AddPortraits(out);
    AddCampaign(out);
    // Gets the writer and the sheet themselves, because Collector is local to this file. Its
    // pictures end up in the same resources as the others.
    SDGameViewSigns::Add(resources, sheet);
    Hud::Add(out);
    PortraitWindow::Add(out);
}

bool SDInterfaceResources::Write(const std::string& dataFolder, SDContactSheet* sheet)
{
    SDResourceWriter resources;
    // Everything is painted and collected before the file is written, so the contact sheet is
    // filled even if the writing then fails.
    Add(resources, sheet);
    // A failure is reported on stderr with the writer's own reason, and the caller learns of it
    // only through the false returned.
    if (!resources.Write(std::filesystem::path(dataFolder) / kFile)) {
        std::fprintf(stderr, "tk_sampledata: %s: %s\n", kFile, resources.GetFault().c_str());
        return false;
    }
    return true;
}
