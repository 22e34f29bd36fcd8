/*
 * Paints the figures of all persons into the bank and writes one script per person. Persons are
 * first reduced to their distinct looks; each look is drawn once, on worker threads, and its
 * frames enter the bank afterwards on the calling thread. Poses that a look lacks are then filled
 * from another look, and only after that are the scripts built. Drawing, filling and script
 * building all find a drawing through DrawingOf, so its layout holds them together.
 */
#include "sampledata/figures/SDCharacterSprites.h"

#include "sampledata/art/SDContactSheet.h"
#include "sampledata/art/SDPixel565.h"
#include "sampledata/bank/SDSpriteBank.h"
#include "sampledata/bank/SDSpriteScriptFile.h"
#include "sampledata/figures/SDAnimationRows.h"
#include "sampledata/figures/SDFigureLook.h"
#include "sampledata/figures/SDFigurePainter.h"
#include "sampledata/tables/SDProfileTables.h"

#include <atomic>
#include <cmath>
#include <future>
#include <iostream>
#include <numbers>

namespace {

constexpr size_t kKeyColumn = 0;
constexpr size_t kNameColumn = 1;
constexpr size_t kCharacterHeaderRows = 1;   // the same for soldiers and civilians
// Measured along the ground; the vertical part is shortened by the ground scale in ProfileOf.
constexpr float kReach = 20;                 // the reference point lies this far ahead of the feet
constexpr size_t kDrawingThreads = 3;

// Where each drawing of a look lies in its list: pose by pose, sample by sample, facing by facing.
int FirstSampleOf(SDPoseKind kind)
{
    // Adds up the samples of all kinds before this one: if the first two had 2 and 8, the third
    // would begin at 10. This relies on the kinds being numbered from 0 without gaps.
    int first = 0;
    for (int k = 0; k < static_cast<int>(kind); ++k)
        first += SDSamplesOf(static_cast<SDPoseKind>(k));
    return first;
}

int DrawingsPerLook()
{
    // Count stands after the last kind, so its first sample is the number of all samples.
    return FirstSampleOf(SDPoseKind::Count) * SDFigure::kFacings;
}

// With sixteen facings, a pose that begins at 10 has its sample 3 in facing 5 at (10 + 3) * 16 + 5
// = 213. Nothing is checked here: too large a sample lands in the next pose.
size_t DrawingOf(SDPoseKind kind, int sample, int facing)
{
    return static_cast<size_t>(FirstSampleOf(kind) + sample) * SDFigure::kFacings +
           static_cast<size_t>(facing);
}

// The drawings of the look's own poses; the others stay empty.
std::vector<SDBankFrame> DrawLook(const SDFigureLook& look)
{
    // The list has its full length even for a look with few poses, so the positions are the same
    // for all looks. An entry without data means "not drawn"; it cannot be mistaken for a blank
    // drawing, as EncodeCropped gives even that one pixel.
    std::vector<SDBankFrame> frames(static_cast<size_t>(DrawingsPerLook()));
    for (int k = 0; k < kSDPoseKindCount; ++k) {
        const auto kind = static_cast<SDPoseKind>(k);
        if (!look.Draws(kind))
            continue;
        for (int sample = 0; sample < SDSamplesOf(kind); ++sample) {
            const SDPose pose = SDPoseAt(kind, sample);
            for (int facing = 0; facing < SDFigure::kFacings; ++facing)
                frames[DrawingOf(kind, sample, facing)] =
                    SDSpriteBank::EncodeCropped(SDFigure::Paint(look, pose, facing));
        }
    }
    return frames;
}

// A drawing as the bank holds it.
struct Placed
{
    uint32_t mulBankIndex = 0;
    int16_t mswLeft = 0;
    int16_t mswTop = 0;
};

// Makes 283 animations times sixteen facings, 4528 rows, which fits the sixteen-bit row count of
// the script. The list must have an entry for every position that DrawingOf can give. The rows run
// animation by animation and, within each, facing by facing.
SDScriptProfile ProfileOf(const std::string& name, const std::vector<Placed>& drawings)
{
    SDScriptProfile profile;
    profile.mstrName = name;
    profile.muwWidest = profile.muwTallest = SDFigure::kCanvasSize;
    profile.mlOffsetX = SDFigure::kFootX;
    profile.mlOffsetY = SDFigure::kFootY;
    for (uint16_t animation = 0; animation < kSDAnimationCount; ++animation) {
        const SDRowPlan plan = SDPlanOf(animation);
        for (int facing = 0; facing < SDFigure::kFacings; ++facing) {
            SDScriptRow row;
            row.muwAnimation = animation;
            row.muwActionFrame = plan.muwActionFrame;
            // A facing is a step of 22.5 degrees. Sine goes to x and minus cosine to y, so facing
            // 0 looks up the canvas and facing 4, at 90 degrees, puts the point 20 to the right of
            // the feet at their own height.
            const float theta =
                static_cast<float>(facing) * 2 * std::numbers::pi_v<float> / SDFigure::kFacings;
            row.mlPointX = static_cast<int32_t>(std::lround(SDFigure::kFootX + kReach * std::sin(theta)));
            row.mlPointY = static_cast<int32_t>(
                std::lround(SDFigure::kFootY - kReach * std::cos(theta) * SDFigure::kGroundScale));
            for (size_t j = 0; j < plan.maSamples.size(); ++j) {
                // All facings of an animation share one plan; only the drawing and its place
                // differ between them.
                const Placed& drawing = drawings[DrawingOf(plan.mKind, plan.maSamples[j], facing)];
                SDScriptFrame frame;
                frame.mulBankIndex = drawing.mulBankIndex;
                frame.muwWait = plan.muwWait;
                frame.mswDistance = plan.mswDistance;
                frame.mswLeft = drawing.mswLeft;
                frame.mswTop = drawing.mswTop;
                // Frames that are not in the list keep sound 0; a walk therefore sounds on frames
                // 2 and 6 only.
                for (const uint8_t step : plan.maStepFrames)
                    if (step == j)
                        frame.muwSound = kSDStepSound;
                row.maFrames.push_back(frame);
            }
            profile.maRows.push_back(std::move(row));
        }
    }
    return profile;
}

// Each look in its sixteen facings, standing and walking, and then in its poses, all seen from the
// south-east.
void Show(SDContactSheet& sheet, const SDFigureLook& look)
{
    constexpr int kCellWidth = 56;
    constexpr int kCellHeight = 84;
    // Cuts the cell from the middle of the canvas, dropping equal margins left and right. The cell
    // must lie within the canvas, since the copy below does not check it.
    constexpr int kCellLeft = (SDFigure::kCanvasSize - kCellWidth) / 2;
    constexpr int kCellTop = 4;
    constexpr int kColumns = 8;
    constexpr int kShownFacing = 5;
    struct Shown
    {
        SDPoseKind mKind;
        int miSample;
        int miFacing;
    };
    std::vector<Shown> cells;
    cells.reserve(size_t{SDFigure::kFacings} * 2);
    for (int facing = 0; facing < SDFigure::kFacings; ++facing)
        cells.push_back({SDPoseKind::Stand, 0, facing});
    // Takes every second facing and moves the stride on with each, so the eight cells of this row
    // show walk samples 0 to 7 as well as a full turn.
    for (int facing = 0; facing < SDFigure::kFacings; facing += 2)
        cells.push_back({SDPoseKind::Walk, facing / 2, facing});
    for (const auto& [kind, sample] : std::vector<std::pair<SDPoseKind, int>>{{SDPoseKind::Run, 1},
                                                                              {SDPoseKind::Crouch, 0},
                                                                              {SDPoseKind::Creep, 1},
                                                                              {SDPoseKind::Climb, 0},
                                                                              {SDPoseKind::Jump, 1},
                                                                              {SDPoseKind::Sit, 0},
                                                                              {SDPoseKind::Fall, 1},
                                                                              {SDPoseKind::Lie, 0},
                                                                              {SDPoseKind::Tied, 0},
                                                                              {SDPoseKind::Carry, 0},
                                                                              {SDPoseKind::BodyHeld, 0},
                                                                              {SDPoseKind::Reach, 1},
                                                                              {SDPoseKind::Throw, 0},
                                                                              {SDPoseKind::Guard, 0},
                                                                              {SDPoseKind::StrikeThrust, 2},
                                                                              {SDPoseKind::StrikeLeft, 1},
                                                                              {SDPoseKind::StrikeOverhead, 1},
                                                                              {SDPoseKind::Parry, 0},
                                                                              {SDPoseKind::AimBow, 1},
                                                                              {SDPoseKind::ShieldHold, 0},
                                                                              {SDPoseKind::Beg, 0},
                                                                              {SDPoseKind::Hurt, 0},
                                                                              {SDPoseKind::Wave, 0},
                                                                              {SDPoseKind::Drink, 1}})
        cells.push_back({kind, sample, kShownFacing});
    // Rounds up to whole rows. The lists above give 16 + 8 + 24 = 48 cells, thus six rows.
    const int rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
    ZEPicture plain(uint16_t(kColumns * kCellWidth), uint16_t(rows * kCellHeight), ZEPicturePixel::RGB16);
    ZEPictureSixteen picture;
    picture.Clone(plain);
    // The whole sheet is cleared first, because the cells of poses that the look does not draw are
    // skipped below and stay as they are here.
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
            picture.SetPixel16(uint16_t(x), uint16_t(y), SDPixel565::kTransparent);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!look.Draws(cells[i].mKind))
            continue;   // the game shows another look's drawing there
        const ZEPictureSixteen drawing =
            SDFigure::Paint(look, SDPoseAt(cells[i].mKind, cells[i].miSample), cells[i].miFacing);
        // Cells run from left to right and then down: cell 20 is in column 4 of row 2, at 224,
        // 168.
        const int x0 = static_cast<int>(i % kColumns) * kCellWidth;
        const int y0 = static_cast<int>(i / kColumns) * kCellHeight;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                picture.SetPixel16(uint16_t(x0 + x), uint16_t(y0 + y),
                                   drawing.GetPixel16(uint16_t(kCellLeft + x), uint16_t(kCellTop + y)));
    }
    sheet.Add("figure: " + look.mstrName, picture);
}

}   // namespace

// Lists characters, soldiers, civilians and last the blip, which is in no table. The order decides
// which look is met first, and with it the order of the frames in the bank. Every row after the
// header must have both the key and the name column.
std::vector<SDPersonSprite> SDPersonSprites()
{
    std::vector<SDPersonSprite> persons;
    for (const SDCsvTable& table : {SDCharacterTable(), SDSoldierTable(), SDCivilianTable()})
        for (size_t row = kCharacterHeaderRows; row < table.GetRows().size(); ++row)
            persons.push_back({table.GetRows()[row][kKeyColumn], table.GetRows()[row][kNameColumn]});
    persons.push_back({kSDBlipFile, kSDBlipProfile});
    return persons;
}

bool SDWriteCharacterSprites(const std::filesystem::path& data, SDSpriteBank& bank, SDContactSheet* sheet)
{
    // One look per person; persons of one look share its drawings.
    const std::vector<SDPersonSprite> persons = SDPersonSprites();
    std::vector<const SDFigureLook*> looks;
    std::vector<size_t> lookOfPerson;
    for (const SDPersonSprite& person : persons) {
        // Looks are compared by address: two persons share drawings only if the lookup answers the
        // same object for both, not if two looks merely have equal contents. The pointers are used
        // to the end of this method, so the looks must stay in place until then.
        const SDFigureLook* look =
            person.mstrFile == kSDBlipFile ? &SDBlipLook() : &SDLookOf(person.mstrFile);
        size_t index = 0;
        while (index < looks.size() && looks[index] != look)
            ++index;
        if (index == looks.size())
            looks.push_back(look);
        // Runs parallel to the persons: entry p is the look of person p.
        lookOfPerson.push_back(index);
    }

    // The looks are drawn a few at a time beside one another, and go into the bank in their order.
    std::vector<std::vector<SDBankFrame>> drawn(looks.size());
    // Each worker draws the next number until none is left, so no look is painted twice and each
    // worker writes only to its own entries of the list, which already has its full size. No lock
    // is needed for that, but painting must not change anything that the threads share.
    std::atomic<size_t> next{0};
    // Declared after everything the workers refer to. If an exception leaves this method, the
    // futures are destroyed first, and a future from std::async waits for its thread.
    std::vector<std::future<void>> workers;
    for (size_t w = 0; w < kDrawingThreads; ++w)
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t l = next++; l < looks.size(); l = next++)
                drawn[l] = DrawLook(*looks[l]);
        }));
    // Waits for all drawing to end before the results are read; get also passes on an exception
    // thrown in a worker.
    for (std::future<void>& worker : workers)
        worker.get();
    std::vector<std::vector<Placed>> placed(looks.size());
    for (size_t l = 0; l < looks.size(); ++l) {
        // Adding in the order of the looks, and not as they finish, gives the same bank indexes on
        // every run. An empty frame still gets an entry, so that DrawingOf finds its place in this
        // list too.
        for (const SDBankFrame& frame : drawn[l])
            placed[l].push_back(frame.mData.empty() ? Placed{}
                                                    : Placed{bank.Add(frame), frame.mswLeft, frame.mswTop});
        // The bank has its own copy by now, so the memory of this look's frames is given back
        // early.
        drawn[l].clear();
    }
    // A pose that a look is not drawn in is lent by a look of its family that is, else by any.
    for (size_t l = 0; l < looks.size(); ++l)
        for (int k = 0; k < kSDPoseKindCount; ++k) {
            const auto kind = static_cast<SDPoseKind>(k);
            if (looks[l]->Draws(kind))
                continue;
            size_t donor = 0;
            // Looks for the first look that both draws the pose and has the same family.
            while (donor < looks.size() &&
                   !(looks[donor]->Draws(kind) && looks[donor]->mFamily == looks[l]->mFamily))
                ++donor;
            if (donor == looks.size())
                donor = 0;
            // Copies index and place together, sample by sample and facing by facing; the bank
            // itself does not grow.
            for (int sample = 0; sample < SDSamplesOf(kind); ++sample)
                for (int facing = 0; facing < SDFigure::kFacings; ++facing)
                    placed[l][DrawingOf(kind, sample, facing)] =
                        placed[donor][DrawingOf(kind, sample, facing)];
        }

    bool written = true;
    for (size_t p = 0; p < persons.size(); ++p) {
        const std::filesystem::path path = data / "Characters" / (persons[p].mstrFile + ".ows");
        // Persons of one look get the same rows; only the profile's name and the file differ. A
        // failure is reported and remembered, and the remaining persons are still written.
        if (!SDWriteSpriteScript(path, SDSpriteBank::kStamp,
                                 {ProfileOf(persons[p].mstrProfile, placed[lookOfPerson[p]])})) {
            std::cerr << path.string() << ": cannot be written\n";
            written = false;
        }
    }
    // One entry per look, not per person. The figures are painted anew for it, since the frames
    // drawn above were cropped and have been cleared.
    if (sheet != nullptr)
        for (const SDFigureLook* look : looks)
            Show(*sheet, *look);
    return written;
}
