// The compiled script of the sample campaign's Rescue mission, loaded as the mission starts and run
// through its opening and first frames.
#include "FuzzMission.h"

FuzzTarget MakeFuzzTarget()
{
    return MakeMissionTarget("Data/Levels/Rescue.scb", true);
}
