# Read by CTest after the scenarios are discovered.
set_tests_properties(CampaignThrough.ANewPlayerPlaysTheCampaignToItsEpilogue PROPERTIES TIMEOUT 900 COST 100000)
