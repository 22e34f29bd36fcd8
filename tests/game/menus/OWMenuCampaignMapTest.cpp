/*
 * Checks the campaign map's status line against texts and campaign values chosen by the test.
 * UseTexts swaps the string table, the test sets values in a small campaign, and StatusLine builds
 * a new map each time, so that nothing remains from an earlier case.
 */
#include "MenuTestBed.h"
#include "MenuTextFile.h"

#include "game/actors/pc/PCCampaign.h"
#include "game/campaign/OWCampaign.h"
#include "game/core/OWCampaignVocabulary.h"
#include "game/menus/OWFrontMenuIds.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuScreen.h"

#include <memory>
#include <string>

namespace {

constexpr unsigned kRansomText = 244;
constexpr unsigned kScoreText = 64;
constexpr unsigned kWarCrimesText = 243;

}   // namespace

class MenuCampaignMap : public MenuTestBed
{
protected:
    MenuCampaignMap() : mpCampaign(MakeSmallCampaign(mFolder)) {}

    // The map's status line is made of these texts; the pictures stay the test bed's.
    void UseTexts(const std::wstring& ransom)
    {
        // The old manager is destroyed before its successor is made, so the two never exist
        // together. The pictures must be attached again because they went with it.
        mpResources.reset();
        WriteMenuTextFile(mFolder / "map-texts.res",
                          {{kRansomText, ransom}, {kScoreText, L"Score"}, {kWarCrimesText, L"Crimes"}});
        mpResources = std::make_unique<ZEResourceManager>();
        mpResources->AttachResourceFile(mFolder / "pictures.res");
        mpResources->AttachResourceFile(mFolder / "map-texts.res");
    }

    std::wstring StatusLine()
    {
        OWMenuScreen screen(0, OWFrontMenuPicture::kOptionsBackdrop, 0, nullptr);
        OWMenuCampaignMap map(nullptr, &screen);
        // Brings the crimes part up to date before the line is read.
        map.UpdateWarCrime();
        return map.GetStatusLine();
    }

    std::unique_ptr<OWCampaign> mpCampaign;
};

TEST_F(MenuCampaignMap, TheStatusLineShowsRansomScoreAndTheWarCrimeRatio)
{
    UseTexts(L"Ransom %d");
    mpCampaign->SetValue(OWCampaignValue::Ransom, 120);
    mpCampaign->SetValue(OWCampaignValue::Score, 7);
    // The ratio is crimes out of crimes and spared together: 3 of 12 is 25%, and 1 of 3 is cut to
    // 33%. With both at zero it shows 0%.
    const struct
    {
        int32_t crimes;
        int32_t spared;
        const wchar_t* ratio;
    } cases[] = {{0, 0, L"0%"}, {3, 9, L"25%"}, {1, 2, L"33%"}};
    for (const auto& c : cases) {
        mpCampaign->SetValue(OWCampaignValue::EnemiesLeftAlive, c.crimes);
        mpCampaign->SetValue(OWCampaignValue::EnemiesDead, c.spared);
        EXPECT_EQ(StatusLine(), std::wstring(L"Ransom 120 -  Score : 7  -  Crimes : ") + c.ratio)
            << c.crimes << " of " << c.crimes + c.spared;
    }
}

TEST_F(MenuCampaignMap, TheStatusLineIsCutToTheCharactersItsBufferHolds)
{
    // Both formatting buffers hold 256 wide characters, the terminator among them.
    UseTexts(std::wstring(300, L'x'));
    // The ransom text alone overfills the buffer, so 255 characters and the terminator remain and
    // neither score nor crimes appear.
    EXPECT_EQ(StatusLine(), std::wstring(255, L'x'));
}
