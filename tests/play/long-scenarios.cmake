# Read by CTest after the scenarios are discovered.
set_tests_properties(CampaignThrough.ANewPlayerPlaysTheCampaignToItsEpilogue PROPERTIES TIMEOUT 900 COST 100000)
# The hideout's workers walk to their sectors in real time: over a minute.
set_tests_properties(HideoutProduction.WorkersLeftInTheWorkshopsMakeGoodsWhileTheGangWinsTheAmbush
                     PROPERTIES TIMEOUT 600 COST 50000)
