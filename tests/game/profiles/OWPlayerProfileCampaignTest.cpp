/*
 * Checks what a player profile takes from the current campaign: most figures are taken over as
 * they stand, while playing time adds up over repeated synchronisations. SynchronizeWithCampaign
 * is handed no campaign, so the OWCampaign object has to exist before the call.
 */
#include "ProfileTables.h"

#include "game/campaign/OWCampaign.h"
#include "game/profiles/OWPlayerProfile.h"

class ProfileAndCampaign : public ProfileTables
{};

TEST_F(ProfileAndCampaign, SynchronisingTakesTheFiguresAndAddsThePlayingTime)
{
    OWCampaign campaign(Folder());
    campaign.SetValue(OWCampaignValue::Score, 1234);
    campaign.SetValue(OWCampaignValue::Ransom, 560);
    campaign.SetValue(OWCampaignValue::EnemiesLeftAlive, 1);
    campaign.SetValue(OWCampaignValue::EnemiesDead, 2);
    campaign.SetValue(OWCampaignValue::PlayingTime, 300);

    OWPlayerProfile profile;
    profile.SynchronizeWithCampaign();
    EXPECT_EQ(profile.GetScore(), 1234);
    EXPECT_EQ(profile.GetRansom(), 560);
    EXPECT_EQ(profile.GetSparedPercentage(), 33);
    EXPECT_EQ(profile.GetProgression(), static_cast<std::int32_t>(campaign.GetProgression()));
    EXPECT_EQ(profile.GetPlayingTime(), 300);

    // With nobody alive or dead the percentage is 0, not a division by zero, and the unchanged 300
    // is added again to make 600.
    campaign.SetValue(OWCampaignValue::EnemiesLeftAlive, 0);
    campaign.SetValue(OWCampaignValue::EnemiesDead, 0);
    profile.SynchronizeWithCampaign();
    EXPECT_EQ(profile.GetSparedPercentage(), 0);
    EXPECT_EQ(profile.GetPlayingTime(), 600);
}
