// Inert until the sound engine is built: the jingles the campaign asks for.
#include "game/sound/OWSound.h"

void OWSound::PlayJingle(OWjingle) {}
