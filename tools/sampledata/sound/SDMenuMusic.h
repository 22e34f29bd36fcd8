// The music of the menus: a quiet loop for lute, a soft pad and a recorder in D dorian, made so that
// its end runs seamlessly into its start, notes and echoes included.
#pragma once

#include "sampledata/sound/SDMusic.h"

SDStereo SDMenuMusic();
