#include "play/HeardPC.h"
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"

#include <thread>

using namespace std::chrono_literals;

TEST_F(Scenario, APortraitSelectsItsCharacterAndItsButtonArmsTheAction)
{
    ASSERT_EQ(Play(kYardMission), 0);
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    ASSERT_NE(hero, nullptr);
    // A hero of a start slot is set up without its portrait as yet: its set-up makes it.
    if (hero->GetPortrait() == nullptr)
        hero->Initialize();
    OWWidgetPortrait& portrait = *hero->GetPortrait();
    Game().AddPortrait(&portrait);
    Run(200ms);

    // The select message goes through the messenger's filters to the engine and the game, which open
    // the portrait on the selection.
    HeardPC heard;
    hero->SetActive(true);
    ClickAt(portrait.mFace.GetBox().GetMin() + ZEGeoVector2D(20, 20));
    Frame();
    EXPECT_TRUE(heard.Got(OWsubTypePCMessage::MSG_SELECT_CHARACTER_WITH_ECHO, hero, 0));

    // Far enough from the first click not to make a double click of the two.
    std::this_thread::sleep_for(700ms);
    Run(1s);

    // A button of the open portrait arms its action: the messenger's for a selected hero, the hero's own
    // otherwise.
    portrait.Open();
    uint16_t slot = 0;
    while (slot < OWWidgetPortrait::kSlotCount && !portrait.IsActionWidgetEnabled(slot))
        ++slot;
    ASSERT_LT(slot, OWWidgetPortrait::kSlotCount) << "the hero has an action at hand";
    const OWaction action = hero->GetAction(slot);
    hero->SetActive(true);
    ClickAt(portrait.mActionButtons[slot].GetBox().GetMin() + ZEGeoVector2D(10, 10));
    Frame();
    EXPECT_TRUE(portrait.mActionButtons[slot].IsSelected());
    EXPECT_TRUE(hero->GetCurrentAction() == action ||
                OWMessenger::GetInstance()->GetCurrentAction() == action)
        << static_cast<int>(action);
}
