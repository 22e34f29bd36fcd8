// The player records a quick action with the keys and plays it back later: the hero only crouches when
// the recording is played.
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"

using namespace std::chrono_literals;

TEST_F(Scenario, ARecordedCrouchIsPlayedBackWithItsKey)
{
    ASSERT_EQ(Play(kYardMission), 0);
    ASSERT_GT(Engine().marrayPCs.Size(), 0u);
    OWElementActorPC* hero = Engine().marrayPCs.Get(0);
    Run(400ms);
    ASSERT_EQ(hero->mSprite.mPosture, OWposture::Upright);

    Tap(SDLK_q);   // everyone
    Run(200ms);
    ASSERT_TRUE(Engine().IsSelected(hero));
    Tap(SDLK_a);   // record
    Run(200ms);
    ASSERT_TRUE(OWMessenger::GetInstance()->IsRecording());
    Tap(SDLK_c);   // crouch, kept for later
    Run(1s);
    EXPECT_EQ(hero->mulQuickActionKind[0], OWquickitos::Crouch);
    EXPECT_EQ(hero->mSprite.mPosture, OWposture::Upright) << "a recorded order is not carried out";

    Tap(SDLK_SPACE);   // play the first quick action
    ASSERT_TRUE(RunUntil([&] { return hero->mSprite.mPosture == OWposture::Crouched; }, 4s));
    EXPECT_FALSE(hero->HasQuickAction(0)) << "a played quick action leaves its slot";
}
