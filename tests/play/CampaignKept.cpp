/*
 * The constructor writes the global campaign through Serialize and the destructor runs the same
 * call over the same file opened for reading, so both set the same version first.
 */
#include "play/CampaignKept.h"

#include "game/campaign/OWCampaign.h"
#include "zelibng/files/ZEFile.h"

#include <gtest/gtest.h>

CampaignKept::CampaignKept() : mPath((mFolder.Path() / "campaign").string())
{
    ZEFile file;
    EXPECT_EQ(file.Open(mPath, ZEfileMode::Write), ZEFile::kNoError);
    file.SetVersion(OWCampaign::kVersion);
    EXPECT_TRUE(OWCampaign::mpCampaign->Serialize(file));
}

CampaignKept::~CampaignKept()
{
    ZEFile file;
    EXPECT_EQ(file.Open(mPath, ZEfileMode::Read), ZEFile::kNoError);
    file.SetVersion(OWCampaign::kVersion);
    EXPECT_TRUE(OWCampaign::mpCampaign->Serialize(file));
}
