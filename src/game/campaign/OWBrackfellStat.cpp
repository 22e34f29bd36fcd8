/*
 * Builds one text out of the campaign's production sectors and the figures given at construction.
 * GetText walks the sectors and sends workshops to GetProductionText and the rest, relic places
 * apart, to GetTrainHealText; both append a sentence to the string they are given, or nothing at
 * all. An empty result therefore tells GetText that no sector has anything to report. GetScoreText
 * closes the text with the profile's figures.
 */
#include "game/campaign/OWBrackfellStat.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/campaign/OWTextFormat.h"
#include "game/core/Toolbox.h"

namespace {

// The report's sentences.
enum MenuText : unsigned
{
    // The values are menu text ids that Menu hands to Toolbox::GetMenuText, so they must match the
    // game's text table.
    kHeadingText = 72,
    kNothingDoneText = 329,
    kScoreText = 79,
    kSparedText = 81,
    kPlayingTimeText = 83,
    kWorkersText = 86,
    kOneWorkerText = 98,
    kWorkersPluralText = 99,
    kSpecialistText = 87,
    kStockFullText = 71,
    kArcheryText = 69,
    kFightingText = 68,
    kInfirmaryText = 70,
};

// The amount sentence of each workshop, by type.
const unsigned kWorkshopTexts[] = {89, 97, 94, 90, 95, 92, 93, 96, 91};

const wchar_t* const kLineEnd = L"\n";
const wchar_t* const kSentenceEnd = L".\n";

std::wstring Menu(unsigned id)
{
    return Toolbox::GetMenuText(id);
}

}   // namespace

std::wstring OWBrackfellStat::GetText() const
{
    std::wstring text = Menu(kHeadingText);
    std::wstring lines;
    for (const OWSectorProduction& sector : OWCampaign::mpCampaign->GetProductionSectors()) {
        if (sector.IsWorkshop())
            GetProductionText(sector, lines);
        else if (sector.GetType() != OWSectorProductionType::RelicPlace)
            GetTrainHealText(sector, lines);
    }
    if (!lines.empty())
        text += kLineEnd + lines;
    else
        text += L" " + Menu(kNothingDoneText) + kLineEnd;
    // Both branches above end their line, so this adds the empty line before the score.
    text += kLineEnd;
    GetScoreText(text);
    return text;
}

std::wstring OWBrackfellStat::GetAmmoText(const OWSectorProduction& sector)
{
    // The type serves as index into the nine workshop texts, so its value must lie between 0 and
    // 8; GetText comes here only behind IsWorkshop.
    const auto type = static_cast<size_t>(sector.GetType());
    return OWFormatText(Menu(kWorkshopTexts[type]), {static_cast<int32_t>(sector.GetProducedAmount())});
}

void OWBrackfellStat::GetProductionText(const OWSectorProduction& sector, std::wstring& text)
{
    // A workshop that made nothing stays out of the report, even when it had workers.
    if (sector.GetProducedAmount() == 0)
        return;
    text += GetAmmoText(sector);
    const size_t workers = sector.GetOccupantCount();
    if (workers != 0) {
        text += L" " + Menu(kWorkersText) + L" " + std::to_wstring(workers) + L" " +
                Menu(workers == 1 ? kOneWorkerText : kWorkersPluralText);
        const OWPCDescription* specialist = sector.GetSpecialist();
        // A specialist who worked alone is not named; with two or more workers the name follows
        // the count.
        if (specialist != nullptr && workers > 1)
            text += OWFormatText(Menu(kSpecialistText), {specialist->mStatus.mName});
    }
    if (sector.MaxAmountReached())
        text += L" " + Menu(kStockFullText);
    text += kSentenceEnd;
}

void OWBrackfellStat::GetTrainHealText(const OWSectorProduction& sector, std::wstring& text)
{
    const size_t workers = sector.GetOccupantCount();
    // Leaving here on zero also keeps the unsigned subtraction below from wrapping round.
    if (workers == 0)
        return;
    const unsigned id = sector.GetType() == OWSectorProductionType::ArcheryTraining    ? kArcheryText
                        : sector.GetType() == OWSectorProductionType::FightingTraining ? kFightingText
                                                                                       : kInfirmaryText;
    const OWPCDescription* specialist = sector.GetSpecialist();
    // The specialist is one of the occupants and gets a sentence of his own: four occupants with a
    // specialist give 3 here, without one 4.
    const auto others = static_cast<int32_t>(specialist != nullptr ? workers - 1 : workers);
    text += OWFormatText(Menu(id), {others});
    if (specialist != nullptr)
        text += L" " + OWFormatText(Menu(kSpecialistText), {specialist->mStatus.mName});
    text += kSentenceEnd;
}

void OWBrackfellStat::GetScoreText(std::wstring& text) const
{
    text += OWFormatText(Menu(kScoreText), {mFigures.mlScore}) + kLineEnd;
    text += OWFormatText(Menu(kSparedText), {mFigures.mlSparedPercentage}) + kLineEnd;
    text += OWFormatText(Menu(kPlayingTimeText), {Toolbox::SecondToTime(mFigures.mulPlayingTime)}) + kLineEnd;
}
