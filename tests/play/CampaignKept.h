#pragma once
// The campaign as it was before a scenario that settles it (a mission ended, blazons bought): kept in a
// file and read back when the scenario is over, so that the later scenarios play on in it.
#include "support/TemporaryFolder.h"

#include <string>

class CampaignKept
{
public:
    CampaignKept();
    ~CampaignKept();
    CampaignKept(const CampaignKept&) = delete;
    CampaignKept& operator=(const CampaignKept&) = delete;

private:
    TemporaryFolder mFolder;
    std::string mPath;
};
