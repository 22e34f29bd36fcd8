// The mission file of the sample campaign's Rescue mission, read as the mission starts.
#include "FuzzMission.h"

FuzzTarget MakeFuzzTarget()
{
    return MakeMissionTarget("Data/Levels/Rescue.owm", false);
}
