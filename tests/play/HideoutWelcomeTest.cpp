// The camp as a player comes home to it: after the news from the camp it says what to do there and
// where the campaign map opens, and the in-game menu keeps that as the camp's first aim.
#include "play/Scenario.h"
#include "play/ShownTexts.h"

#include "game/hud/OWShortBriefings.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "support/MenuInput.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEWidget.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

bool ReadsPart(const std::vector<std::wstring>& texts, const std::wstring& part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::wstring& text) { return text.find(part) != std::wstring::npos; });
}

}   // namespace

TEST_F(Scenario, TheCampWelcomesTheGangAndSaysWhereTheCampaignMapOpens)
{
    std::vector<std::vector<std::wstring>> pages;
    {
        // Each page that the camp opens with is read, then closed with Return.
        MenuInput input(Input());
        for (int page = 0; page < 4; ++page)
            input.Then([&pages] { pages.push_back(ShownTexts()); }).Tap(SDLK_RETURN);
        input.Play();
        ASSERT_EQ(Play("Hideout"), 0);
        Run(3s);
    }
    ASSERT_EQ(Result(), 0);
    const auto welcome = std::find_if(pages.begin(), pages.end(), [](const std::vector<std::wstring>& texts) {
        return ReadsPart(texts, L"Welcome home to Brackfell.");
    });
    ASSERT_NE(welcome, pages.end()) << "the camp never says what to do there";
    // The news from the camp, whose text its page draws itself, comes first.
    EXPECT_NE(welcome, pages.begin()) << "the welcome hides the news from the camp";
    EXPECT_TRUE(ReadsPart(*welcome, L"open the campaign map with the door button in the top right corner"));

    // What the welcome names is where it says: the camp's door button stands in the top right corner.
    const ZEWidget* door = Game().mpQuitMissionButton;
    ASSERT_NE(door, nullptr);
    const auto width = static_cast<float>(ZEDrawManager::mpDrawManager->GetScreenWidth());
    const auto height = static_cast<float>(ZEDrawManager::mpDrawManager->GetScreenHeight());
    EXPECT_GT(door->GetBox().GetMin().x, width * 3 / 4);
    EXPECT_LT(door->GetBox().GetMax().y, height / 4);

    // The in-game menu lists the camp's first aim.
    EXPECT_TRUE(Engine().GetShortBriefings().HasShortBriefing(0));
    OWShortBriefings::ShortBriefing aim;
    aim.mulID = 0;
    EXPECT_EQ(Engine().GetShortBriefings().GetShortBriefingText(aim),
              L"Choose the next mission on the campaign map");
    Stop();
}
